#pragma once
// CTLBChartWnd: the line-break chart of a K-chart pane (main chart type 6). It shows the boxes of its CTATLBObj
// in equal slots under a title row, with a price axis on the right and a time axis below; it loads history in
// steps of 200 bars until it holds three screens of boxes, follows the market, scrolls on the pane's bar into
// more history, zooms with the pane's bar widths and carries the drawing tools' figures on its boxes (area key
// "5").

#include <memory>
#include <string>
#include <vector>

#include "pages/tools/ToolYValueWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/multichart/TATLBObj.h"

struct ToolPoint;
class CTAObj;

class CTLBChartWnd : public CTABaseWnd {
  DECLARE_DYNCREATE(CTLBChartWnd, CTABaseWnd)
  CTLBChartWnd();
  ~CTLBChartWnd() override;

  // Makes the class known by name, so the K-chart pane finds it for main chart type 6.
  static bool Register();

  // ---- what the pane calls ----
  void SetNeedRecalc() override;
  void OnDataNotify(int type, const void* payload, BOOL keyHandled) override;
  void OnSymbolChanged() override;
  void OnReload() override;
  void OnSettingsChanged() override { OnSymbolChanged(); }
  void OnShowTitleChanged() override { OnSymbolChanged(); }
  // An adjusted day, week or month frequency of a symbol without adjusted data becomes the plain one in the
  // settings too; then the chart loads as for a new symbol.
  void OnFrequencyChanged() override;
  void OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) override;
  void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
  void OnTimeRangeCommand(UINT command) override { OnZoomCommand(command); }
  BOOL IsChartKeyMessage(const MSG* message) const override;
  BOOL HasVScrollBar() const override { return FALSE; }
  void PrintTo(CDC* dc, int scale) override;
  void GetAreaRect(int area, CRect* rect) const override;
  void RecalcAll() override { Load(); }
  BOOL OnStockUpdate(CStockKey* key) override;
  void ScrollChart(int count) override;
  // The keyboard type's keys: scrolling by boxes or pages and to either end, the chart alone or back, the next
  // area; handled only in type 1, as the K-line chart reports them.
  BOOL OnChartKey(UINT key, UINT repeat, UINT flags) override;
  // Shows the chart alone in the settings' chart states of its frequency, or every chart again.
  void MagnifyFocusArea() override;
  void ReloadBars() override {
    if (ReloadViewBars()) Invalidate(FALSE);
  }
  // The next area becomes the active one (the chart has one area, so it stays the box chart).
  void SwitchFocusArea(BOOL forward) override;
  void ActivateInspectorTool(BOOL on) override;
  void OnColorsChanged() override;
  void HideSymbolEditBar(int value) override;

  // ---- the drawing tools ----
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaCount() const override { return 1; }
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  int GetDefaultArea() const override { return 0; }
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetBarWidth() const override;
  int GetAreaFreq(int area) override { return area == 0 ? Frequency() : -1; }
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  // An arrow key moves a placed point by boxes (the view scrolling at its ends) or by pixels of price.
  BOOL NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy, int* newArea,
                    BOOL* leftTop, BOOL* leftBottom) override;
  // One point per box, at its close, from the box keyed (date1, key1) to the one keyed (date2, key2).
  void CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int key1, int date2, int key2) override;
  void UpdateAtLatest(int area, int date, int index) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  BOOL RefreshStoredPoint(int area, ToolPoint* point) override { return UpdateBarIndex(area, point); }
  BOOL MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) override;
  BOOL MoveFigure(CBaseTool& tool, ToolData& record, int area, CPoint from, CPoint to) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  // The inspector follows the mouse without a button while the page shows its cross line.
  BOOL SupportsCrossLine() const override { return TRUE; }
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  BOOL SupportsInspector() const override { return TRUE; }
  void InvalidateChart(int /*area*/, const std::string& /*key*/) override { Invalidate(FALSE); }

  // ---- what the window shows (read by tests and the pane's print) ----
  const CTATLBObj& GetObj() const { return *m_pTLB; }
  int GetVisibleSlots() const { return m_nVisibleSlots; }
  int GetRightSpace() const { return m_nRightSpace; }
  int GetSlotCount() const { return m_nSlotCount; }
  int GetFirstIndex() const { return m_nFirstIndex; }
  int GetLastIndex() const { return m_nLastIndex; }
  int GetRequestedBars() const { return m_nRequestedBars; }
  int GetActiveArea() const { return m_nActiveArea; }
  // The column of the newest boxes down to the time axis, which a live update that changes neither the range,
  // the view nor the boxes' count and newest direction repaints with the title alone.
  const CRect& GetLatestSlotRect() const { return m_rcLatestSlot; }
  const CRect& GetTitleBand() const { return m_rcTitle; }
  // The title line's items as its last paint laid them out (item code and room), in screen order.
  const std::vector<std::pair<int, CRect>>& GetTitleItems() const;
  BOOL IsHistoryComplete() const { return m_bHistoryComplete; }
  const CRect& GetChartRectangle() const { return m_rcChart; }
  const CRect& GetValueAxisRect() const { return m_rcValueAxis; }
  const CRect& GetTimeAxisRect() const { return m_rcTimeAxis; }
  // The drawing rectangle the slots share (the chart less its slot margin).
  CRect DrawingRect() const;
  // The box of the slot under x: -1 left of the drawing rectangle; past its right the last visible box with
  // beyond set.
  int SlotAtX(int x, bool* beyond) const;
  // The x centre of box index i in view.
  int SlotX(int i) const;
  // V and R for a chart width and bar width (V 200 for an empty client).
  static int CalcVisibleSlots(int chartWidth, int barWidth, bool emptyClient);
  static int CalcRightSpace(int visible);
  // The cursor's labels: its price beside the price axis at its height, its box's date under the time axis at
  // its slot; both hidden without show or for a point on no visible box.
  void ShowCursorLabels(const ToolPoint& point, BOOL show);
  const CToolYValueWnd& GetValueLabel() const { return m_wndValueLabel; }
  const CToolYValueWnd& GetDateLabel() const { return m_wndDateLabel; }
  // The model's cursor moves to the newest bar, unless a drawing tool is in use.
  void SyncCursorToLatest();
  // The model's cursor goes to the newest visible box, and on to the newest bar while the settings show the
  // sixth sub chart.
  void ResetToolCursor();
  // Paints the whole chart into a DC of the client's size.
  void PaintChart(CDC* dc);
  // Places the pane's stored figures of the chart's frequency on their boxes after the boxes changed: after a
  // load the points not yet placed that lie on a box in view; after the history arrived anew (afterShift) every
  // point of a figure the page does not hold as stored, on its box when in view, else moved by the history's
  // bars.
  virtual void AdjustToolData(BOOL afterShift);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void RelayoutForEditBar() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int Frequency() const;
  void Layout(const CRect& client);
  void ComputeSlots();
  // Loads the symbol: 200 bars more per step until three screens of boxes or the whole history are held.
  BOOL Load();
  BOOL RequestMoreBars();
  BOOL EnsureEnoughBoxes();
  void ResetRequests();
  void CalcSlotMargin();
  BOOL CalcRanges(BOOL reset);
  void UpdateScrollBar();
  // Moves the view by n boxes (negative: older), loading more history near the oldest box; FALSE when it
  // did not move.
  BOOL ScrollBy(int n);
  void FitSlots();
  void OnZoomCommand(UINT command);
  void LiveUpdate();
  // Whether the settings show the sixth sub chart for the chart's frequency.
  bool IsLastSubChartShown() const;
  void UpdateLatestSlotRect();
  // Re-reads the window's bars after a layout change and extends them to enough boxes.
  BOOL ReloadViewBars();
  // The current tool of this pane takes the newest box while the view shows it; one holding the mouse lets go
  // when the view's last slot moved from oldLast under it.
  void HandOverToLiveTool(int oldLast);
  // A regression channel runs to the newest box: the chart is repainted while one is drawn, and the plot under
  // the stored ones of the chart's frequency.
  void InvalidateRegressionFigures();
  // While the pane holds its charts' repaints (the page's split bars are dragged) the tools wait too.
  bool IsPaneMagnified() const;
  // After a new symbol or the zoom reset the pane's current tool starts over at the newest visible box, as when
  // the tools are switched on here; a tool working on another pane stays there.
  void RestartToolsAtNewestBox();
  bool LastBoxPoint(CToolLogicPoint& point) const;
  int FindBox(int date, int timeKey) const;
  int BoxTimeKey(const TLBBox& box) const;
  void FillPoint(int index, CToolLogicPoint& point) const;
  void DrawTitle(CDC* dc);
  void UpdateInspector();
  void DrawTimeAxis(CDC* dc);
  // The box offset from the first visible box of the box a point names (by its date and time key, else its
  // index); 0 for a point on no box.
  int CursorOffset(const ToolPoint& point) const;
  // Puts the rows of the box a point names into the pane's inspector.
  void ShowInspectorRows(const ToolPoint& point);

  std::unique_ptr<CTATLBObj> m_pTLB;
  CToolYValueWnd m_wndValueLabel;
  CToolYValueWnd m_wndDateLabel;
  std::unique_ptr<CTAObj> m_taObj;
  CRect m_rcTitle;
  CRect m_rcChart;
  CRect m_rcValueAxis;
  CRect m_rcTimeAxis;
  int m_nVisibleSlots = 0;
  int m_nRightSpace = 3;
  int m_nSlotCount = 0;
  int m_nFirstIndex = 0;
  int m_nLastIndex = 0;
  int m_nSlotMargin = 0;
  BOOL m_bFollowLatest = TRUE;
  int m_nRequestedBars = 0;
  BOOL m_bHistoryComplete = FALSE;
  std::vector<int> m_vecRequestedBars;
  int m_nActiveArea = 0;
  CRect m_rcLatestSlot;
  double m_dAreaMax = 0;
  double m_dAreaMin = 0;
};
