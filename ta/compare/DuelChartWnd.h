#pragma once
// CDuelChartWnd: the two-symbol chart of a K-chart pane (main chart type 4). The pane's symbol and the compare
// symbol of its settings each run as a line through their closes on a value scale of their own (the main one on
// the right, the compare one on the left) over one time axis, the main series' bars; the compare bars find their
// slots by date and time, so a day the compare symbol lacks leaves a gap. Both scales are widened by the larger
// of the two high-to-low ratios, so the two symbols' moves show at comparable heights. Each series has its
// ex-rights marks; the drawing tools live on area key "4".

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/ImageList.h"
#include "ta/chartwnd/DRInfo.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/BarWindowNumbers.h"

class CKVIconButton;
class CToolTipCtrl;
struct CInspectItem;
struct CToolLogicPoint;
struct ToolData;
struct ToolPoint;
class CStockAttr;
class CTAObj;
class CTAStockKey;

class CDuelChartWnd : public CTABaseWnd {
  DECLARE_DYNCREATE(CDuelChartWnd, CTABaseWnd)
  CDuelChartWnd();
  ~CDuelChartWnd() override;

  // Makes the class known by name, so the K-chart pane finds it for main chart type 4.
  static bool Register();

  // ---- what the pane calls ----
  void SetNeedRecalc() override;
  void OnDataNotify(int type, const void* payload, BOOL keyHandled) override;
  void OnSymbolChanged() override;
  void OnReload() override { OnSymbolChanged(); }
  void OnSettingsChanged() override { OnSymbolChanged(); }
  void OnFrequencyChanged() override { OnSymbolChanged(); }
  void OnShowTitleChanged() override { OnSymbolChanged(); }
  BOOL OnStockUpdate(CStockKey* key) override;
  // Another colour scheme: the compare button takes the scheme's picture, the edit bar its colours.
  void OnColorsChanged() override;
  // New settings from the pane: a new symbol or compare symbol loads both anew, the rest reloads over the same
  // symbols (with the ex-rights items asked for when the marks were turned on).
  void OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) override;
  // Home and End are taken and move nothing; a space toggles as on the other charts.
  BOOL OnChartKey(UINT key, UINT repeat, UINT flags) override;
  void PrintTo(CDC* dc, int scale) override;
  void GetAreaRect(int area, CRect* rect) const override;
  BOOL CalcKChartInfo(BOOL force, BOOL* changed) override;
  CStockKey* GetCompareStock() const override;
  void GetCompareTitleRect(CRect* rect) const override;
  BOOL HasVScrollBar() const override { return FALSE; }
  // The frame's edit bar lent over the main title goes home; the title takes its own height again.
  void HideSymbolEditBar(int value) override;
  // The pane's scroll bar and keys move the shown slots through the main series' bars.
  void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
  void ScrollChart(int count) override;
  // Moves the shown span by n slots, held inside the slots there are; FALSE when it did not move.
  BOOL ScrollBy(int n);
  // Moves by n slots in steps of a page of the shown slots, then the rest; TRUE when the view moved.
  BOOL StepScroll(int n);
  // The pane's zoom commands: 8552 narrower bars (not once every bar has its slot), 8553 wider ones while the
  // bars fit, 8554 the default width; a step taken loads the chart again.
  void OnTimeRangeCommand(UINT command) override;
  int GetFirstShownSlot() const { return m_firstShown; }
  int GetLastShownSlot() const { return m_lastShown; }
  int GetTotalSlots() const { return m_totalSlots; }

  // ---- the drawing tools ----
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaCount() const override { return m_plotRect.IsRectEmpty() ? 0 : 1; }
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& /*key*/, int /*flag*/) const override { return 0; }
  int GetDefaultArea() const override { return 0; }
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetBarWidth() const override;
  int GetAreaFreq(int area) override;
  void InvalidateChart(int /*area*/, const std::string& /*key*/) override { Invalidate(FALSE); }
  // The time axis under the plot: where a vertical line writes its date.
  void GetTimeAxisStrip(CRect* strip) override { *strip = m_timeAxisRect; }
  // The tools' points live on the main series' bars, over the plot less the edge margin, on its scale.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL PlaceOffscreen(int area, const ToolData* record, const ToolPoint* point, CPoint* out, BOOL* visible,
                      BOOL clamp) override;
  BOOL MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) override;
  // An arrow key's move of a tool's point: a step past the shown bars scrolls the chart with the point, and the
  // chart is at its newest bar once the point stands on the series' last bar there.
  BOOL NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy, int* newArea,
                    BOOL* leftTop, BOOL* leftBottom) override;
  void CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int timeKey1, int date2,
                            int timeKey2) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  // The inspector's point moved: the chart is at its newest bar while the series' last bar is shown.
  void UpdateAtLatest(int area, int date, int index) override;
  // A stored point's bar index: its bar's offset from the first shown slot.
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  // The bar indexes of the pane's figures of the chart's frequency, found again by their dates: after a scroll
  // only those of points without one; after new history every point's, a point whose bar is not loaded moving
  // with the bars the series grew by.
  void RemapToolData(BOOL newHistory);
  // The inspector reads the main series' bar at a point, then the compare series' bar of the same date.
  BOOL SupportsInspector() const override { return TRUE; }
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  // The inspector marks a bar: the marked value shows beside both value axes while its bar is shown.
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  // The cursor's value (in the main series' price units) beside the right axis and, read on the compare
  // series' scale at the same height, beside the left one; both hidden without show or outside the plot.
  void ShowCursorValues(int area, double value, BOOL show);
  const CToolYValueWnd& GetValueLabel(bool left) const { return left ? m_leftValueLabel : m_rightValueLabel; }
  // The line whose band (its points widened 2 pixels up and down) holds a point: 0 the main line, 1 the compare
  // line, -1 neither; the tip there names that line's symbol.
  int HitTestLineBand(CPoint point) const;
  const CToolTipCtrl* GetLineTip() const { return m_lineTip.get(); }

  // ---- what the window shows (read by tests and the pane's print) ----
  // The (date, time) of each slot: the main series' bars from the first shown one, then empty slots.
  const std::vector<std::pair<int, int>>& GetTimeAxis() const { return m_timeAxis; }
  int GetVisibleSlots() const { return m_visibleSlots; }
  CTAObj* GetMainObj() const { return m_mainObj.get(); }
  CTAObj* GetCompareObj() const { return m_compareObj.get(); }
  // Whether a second series is shown: a compare symbol other than the pane's.
  BOOL HasCompareSeries() const;
  const std::string& GetCompareSymbol() const { return m_compareSymbol; }
  const CRect& GetPlotRect() const { return m_plotRect; }
  const CRect& GetLeftAxisRect() const { return m_leftAxisRect; }
  const CRect& GetRightAxisRect() const { return m_rightAxisRect; }
  const CRect& GetCompareTitleRow() const { return m_compareTitleRect; }
  const CRect& GetMainTitleRow() const { return m_mainTitleRect; }
  const CRect& GetCompareCaption() const { return m_compareCaption; }
  BOOL IsCompareCaptionHot() const { return m_compareHot; }
  const CRect& GetCompareStatusRect() const { return m_compareStatusRect; }
  // Where the titles' alert marks were last registered (main, compare); empty when none is.
  CRect GetAlertMarkRect(bool compare) const { return compare ? m_compareAlert.GetRect() : GetAlertRect(); }
  // The value range each series was drawn with (main, compare): top and bottom.
  std::pair<double, double> GetRange(bool compare) const { return m_ranges[compare ? 1 : 0]; }
  const CDRInfoMgr& GetMarks(bool compare) const { return compare ? m_compareMarks : m_mainMarks; }
  // The bars whose high and low labels the last paint drew (-1 for a label left out), main or compare series,
  // and where the labels stood.
  std::pair<int, int> GetLabelBars(bool compare) const { return m_labelBars[compare ? 1 : 0]; }
  std::pair<CRect, CRect> GetLabelRects(bool compare) const { return m_labelRects[compare ? 1 : 0]; }
  // Paints the whole chart into a DC of the client's size.
  void PaintChart(CDC* dc);
  // The button beside the compare title that lets the user pick another compare symbol (shown while there are
  // two series).
  CKVIconButton* GetCompareButton() const { return m_compareButton.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The edit bar was laid over the main title or taken away: the title band grows or shrinks with it.
  void RelayoutForEditBar() override;
  void OnTimer(UINT_PTR id) override;

 private:
  void Layout(const CRect& client);
  // Loads both series anew; FALSE (nothing shown, the scroll bar reset) without a compare symbol or bars.
  BOOL Reload();
  BOOL LoadCompareKey();
  void ReleaseCompareKey();
  BOOL LoadData();
  // Loads the main series, the compare series or both anew over the window the main series last had; the
  // compare series also when the main series' bars moved.
  BOOL LoadSeries(BOOL main, BOOL compare);
  BOOL LoadMainSeries(CTAStockKey* mainKey);
  BOOL LoadCompareSeries();
  // The main series' window for a span of slots.
  BarWindowNumbers WindowNumbersFor(int first, int last) const;
  // Whether the span shown ends at the last slot (today's bar and the right margin).
  BOOL IsAtLatestSlot() const;
  // Whether every bar of the main series and the right margin fit the slots of bars this wide.
  BOOL BarsFillSlots(int barWidth) const;
  void BuildTimeAxis();
  BOOL CalcValueRanges(BOOL force);
  void ResetScrollBar();
  void UpdateScrollBar();
  void RequestExRights();
  // A quote of the compare symbol relayed by the stock manager: the series takes it.
  void OnCompareQuote(const char* symbol);
  void HideBalloons();
  // A figure being placed stood on bars a reload replaced: its edit ends and the current tool starts again on
  // the main series' new bars.
  void ReanchorTool();
  void DrawTitle(CDC* dc);
  // A title line, underlined while its caption is hovered; the square of its symbol's alert mark after its text
  // (after the compare button on the compare title), empty when the row has no room for it.
  CRect DrawTitleLine(CDC* dc, const CRect& row, CStockKey* key, COLORREF colour, bool statusIcon, bool hot);
  // Both titles' alert marks are let go (no title drawn, or the window going).
  void ReleaseAlertMarks();
  // The mouse at a point: over the compare title's text the caption turns hot (and a timer watches for the mouse
  // leaving without a move reaching this window), elsewhere it cools; a change repaints the compare title.
  void TrackCompareHover(CPoint point);
  // A title line's text: the symbol's name and the frequency.
  std::string TitleText(const std::string& symbol) const;
  // The compare button 2 pixels right of the compare title's text, or hidden with one series.
  void PlaceCompareButton(const std::string& compareSymbol);
  // The button's picture of the colour style in force (the first for a style outside the strip).
  int ButtonImage() const;
  void ShowButtonImage();
  CTAStockKey* MainTAKey();
  int Frequency() const;
  // The plot, the edge margin and the log switch the tools' points are reckoned in; FALSE for another area or
  // before the series are loaded.
  BOOL ToolGeometry(int area, CRect& rect, int& gap, BOOL& logScale) const;
  void HideCursorValues();
  // The compare series' value at the height of a main series' value in the plot.
  double CompareValueAt(double value) const;

  std::unique_ptr<CTAObj> m_mainObj;
  std::unique_ptr<CTAObj> m_compareObj;
  // The compare symbol's key of the stock manager's pool (its subscription) and the key its history is read
  // through; both released on every reload.
  std::string m_compareSymbol;
  CStockKey* m_poolKey = nullptr;
  std::unique_ptr<CTAStockKey> m_compareKey;
  // The pane's key when it has no analysis services of its own.
  std::unique_ptr<CTAStockKey> m_ownMainKey;
  std::vector<std::pair<int, int>> m_timeAxis;
  int m_visibleSlots = 0;
  int m_rightMargin = 0;
  int m_edgeMargin = 0;
  BOOL m_loaded = FALSE;
  // The numbers of the main series' window, which the compare series is placed over.
  BarWindowNumbers m_windowNumbers;
  // The slots there are (the main series' bars and the right margin) and the span shown.
  int m_totalSlots = 0;
  int m_firstShown = 0;
  int m_lastShown = 0;
  std::pair<double, double> m_ranges[2] = {};
  CRect m_titleBand;
  CRect m_mainTitleRect;
  CRect m_compareTitleRect;
  // The compare title's text: a click there hands the compare symbol to the linked panes; hot while hovered.
  CRect m_compareCaption;
  BOOL m_compareHot = FALSE;
  // Where the compare title's trading-state icon was drawn; empty without one.
  CRect m_compareStatusRect;
  // The compare title's alert mark, beside the main title's the base keeps.
  CSymbolAlertRecord m_compareAlert;
  CRect m_plotRect;
  CRect m_leftAxisRect;
  CRect m_rightAxisRect;
  CRect m_timeAxisRect;
  // The high and low bars of a series over the shown slots (-1, -1 without).
  std::pair<int, int> HighLowBars(const CTAObj& obj, const CStockAttr& attr) const;
  // Places both series' high and low labels; a compare label that meets a main one is left out.
  void PlaceHighLowLabels(CDC* dc, BOOL logScale);

  std::pair<int, int> m_labelBars[2] = {{-1, -1}, {-1, -1}};
  std::pair<CRect, CRect> m_labelRects[2];
  CImageList m_buttonImages;
  std::unique_ptr<CKVIconButton> m_compareButton;
  CDRInfoMgr m_mainMarks;
  CDRInfoMgr m_compareMarks;
  // The pointer's place at the last mouse move handled.
  CPoint m_lastMousePoint{-1, -1};
  // The cursor's value labels beside the left (compare) and right (main) axes, and the position last shown.
  CToolYValueWnd m_leftValueLabel;
  CToolYValueWnd m_rightValueLabel;
  int m_cursorArea = -1;
  double m_cursorValue = 0;
  BOOL m_cursorShown = FALSE;
  // The main series' bar count when the figures' bar indexes were last found.
  int m_toolBaseBars = 0;
  // Each line's points as the last paint drew them (main, compare), and the tip over their bands.
  std::vector<CPoint> m_linePoints[2];
  std::unique_ptr<CToolTipCtrl> m_lineTip;
  std::string LineTipText(int id) const;
};
