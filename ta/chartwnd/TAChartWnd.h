#pragma once
// CTAChartWnd: the K-line chart window of the K-chart pane. From top to bottom it shows a title line, the main
// chart, up to five indicator sub charts and a sixth sub chart that is the news area, with a value axis down the
// right side and a time axis along the bottom. The window owns the geometry of these areas and the splitting of
// the height between them; the chart object it owns holds the bars and indicators and draws them.
//
// The areas' heights live in the settings as shares (YRatio) per frequency: a layout reads them, shares the
// height out equally when they no longer fit the areas shown, and stores the shares back.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/Rect.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/ui/ScrollInfo.h"
#include "ta/kchart/BarWindowNumbers.h"
#include "news/TANewsHost.h"
#include "news/TANewsWnd.h"
#include "platform/ui/ToolTip.h"
#include "ta/chartwnd/DRInfo.h"
#include "ta/kchart/KReadoutTypes.h"

class CKChartModeData;
class CKChartSubParam;
class CTAObj;

class CTAChartWnd : public CTABaseWnd, public ITANewsHost {
  DECLARE_DYNCREATE(CTAChartWnd, CTABaseWnd)
  CTAChartWnd();
  ~CTAChartWnd() override;

  using AreaRects = std::array<CRect, chartwnd::kAreaCount>;

  // ---- Overrides of the base --------------------------------------------------------------------------------
  void SetNeedRecalc() override;
  void OnShowTitleChanged() override;
  void OnSettingsChanged() override;
  void OnColorsChanged() override;
  void OnShowToolPane(BOOL shown) override;
  BOOL IsChartKeyMessage(const MSG* message) const override;
  BOOL HasVScrollBar() const override { return FALSE; }
  void GetAreaRect(int area, CRect* rect) const override;
  void MagnifyFocusArea() override;
  void SwitchFocusArea(BOOL forward) override;

  // ---- Layout --------------------------------------------------------------------------------------------------
  // Title, axes and the chart region from the client rectangle.
  void CalcLayout(const CRect& client);
  // The seven areas inside the chart region; forceSave stores the shares even when the count did not change.
  void CalcChartAreas(const CRect& region, AreaRects& areas, CRect& newsRect, BOOL forceSave);
  // Stores the areas' shares of their summed height in the settings of the current frequency.
  void SaveYRatios(CKChartModeData* data, const AreaRects& areas);
  // Lays the window out again over the data it has.
  void RelayoutKeepData();
  void RelayoutForEditBar() override { RelayoutKeepData(); }
  // The number of areas the last layout of the current frequency produced; 0 without one.
  int GetChartCount() const;
  void MoveNewsWindow(const CRect& rect);

  const CRect& GetTitleLineRect() const { return m_titleRect; }
  const CRect& GetValueAxisRect() const { return m_valueAxisRect; }
  const CRect& GetTimeAxisRect() const { return m_timeAxisRect; }
  const CRect& GetChartRegion() const { return m_chartRect; }
  const AreaRects& GetAreaRects() const { return m_areaRects; }
  const CRect& GetNewsRect() const { return m_newsRect; }
  int GetSelectedArea() const { return m_selectedArea; }
  CTAObj* GetTAObj() const { return m_taObj.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  // The frequency of these settings: the one the key's data are read with.
  int CurrentFreq() const;
  // The main chart takes part in the layout: it has a type and is not hidden by a maximised sub chart.
  BOOL HasMainArea(CKChartModeData* data, int freq) const;
  // The share of an area: the stored ratio, else its height setting over the total (stored unless maximised).
  double AreaShare(double ratio, int y, int total) const;
  void DistributeRemainder(int count, int minHeight, std::array<int, chartwnd::kAreaCount>& heights, BOOL hasMain,
                           int pool) const;
  int SumOfY(CKChartModeData* data, int freq, BOOL hasMain) const;
  void InvalidateArea(int area);

  CToolYValueWnd m_valueLabel;
  CToolYValueWnd m_timeLabel;
  // The bar the inspector marks (date and time key; date 0: none) and the frame last drawn around it.
  int m_markedDate = 0;
  int m_markedTimeKey = 0;
  CRect m_markedRect;
  void DrawBarMark(CDC* dc);
  void ClearBarMark();
  std::unique_ptr<CTAObj> m_taObj;
  std::map<int, int> m_chartCounts;
  CRect m_titleRect;
  CRect m_valueAxisRect;
  CRect m_timeAxisRect;
  CRect m_chartRect;
  AreaRects m_areaRects{};
  CRect m_newsRect;
  BOOL m_hasMovingAverage = TRUE;
  BOOL m_lastHasMain = TRUE;
  int m_selectedArea = 0;

  // ---- visible range, loading, zoom and live updates ----------------------------------------------------------
  // The window keeps which bar slots it shows (slot 0 the oldest bar; past the newest bar lie the right margin's
  // empty slots and the slots lines shifted back may use) and the order in which the chart object loads, pages,
  // calculates and measures. Every path that changes the range ends with the object's window applied, the
  // indicators calculated over the new range and the value ranges measured.
 public:
  void OnSymbolChanged() override;
  void OnFrequencyChanged() override;
  void OnReload() override;
  void OnLoginState(int state) override;
  void OnIndicatorsChanged() override;
  void OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) override;
  void OnTimeRangeCommand(UINT command) override;
  void OnDataNotify(int type, const void* payload, BOOL keyHandled) override;
  BOOL CalcKChartInfo(BOOL force, BOOL* changed) override;
  BOOL OnStockUpdate(CStockKey* key) override;
  void ScrollChart(int count) override;
  void ReloadBars() override;
  void RecalcAll() override;

  // Bar slots that fit a chart region of that width at the current bar width.
  int CalcVisibleBars(int width) const;
  // The right margin for a view of that many slots, stored back into the settings.
  int CalcRightMargin(int freq, int visible);
  // Loads the newest bars and shows them; FALSE (and no slots) when anything fails.
  BOOL PrepareChart(CStockKey* key, int freq, BOOL reload);
  // Fits the range to the slots, keeping its right end where it can; the old last slot less the new one.
  int ClampRange();
  // Full indicator runs over a range of slots; FALSE for an empty range or without a key.
  BOOL CalcCurrentTA(int first, int last);
  // The runs after `added` new bars, continued where the outputs allow.
  BOOL CalcCurrentTAInstant(int first, int last, int added);
  // Asks the chart object for the server indicator data the settings need.
  BOOL RequestChartTAData(CTAStockKey* key);
  // Scrolls the range by n slots (back when negative) within the scroll bar's range; FALSE when nothing moved or
  // a step failed.
  BOOL Scroll(int n);
  // Scrolls whole pages of n toward its sign; what is left of n (less than a page) stays in n.
  BOOL ScrollByPages(int& n, const SCROLLINFO& info);
  // The pane's horizontal scroll bar from the range: one position a slot, a page the visible slots.
  void UpdateScrollBar();
  // The scroll information the range last gave the pane's bar (the pane's own when it keeps one).
  SCROLLINFO GetChartScrollInfo() const;
  // Rebuilds the indicators from changed settings over the bars already loaded.
  BOOL RebuildIndicators(CTAStockKey* key, CKChartModeData* data);
  // Follows the market: merges the newest trades and bars, moves the range when the view is at the end, and
  // repaints the least it can. forced: the caller asks for it, not a notification.
  BOOL DoUpdateTick(BOOL forced);
  // After a reload: the view's end as the scroll bar had it decides whether a tool holding the mouse lets go.
  void ToolsAfterReload(int viewEnd);
  // Re-anchors the pane's stored figures of the frequency in use after the data changed. After a shift (new
  // bars, a reload) a figure changed since the page was loaded finds its points' bars again by date and time; a
  // point whose bar is not in the data moves by the history bars. Otherwise only points without a bar index are
  // looked up, and figures whose points all have one get their dates from them.
  void SyncToolAnchors(BOOL afterShift);
  // The stored horizontal-line figures (type 11) of the main chart at the frequency in use repaint the main chart.
  void InvalidateMainChartFigures();
  // After ticks and reloads: a horizontal line being drawn, and the stored ones of the main chart, repaint.
  void RepaintHorizontalLines();
  // The chart titles' rectangles of every area, the previous ones kept for the tick repaint.
  void CalcTATitleRect();
  // The time axis labels of the range; relabel chooses the kind of label afresh.
  void BuildTimeLabels(BOOL relabel);

  // The numbers the chart object's window takes for the range first..last.
  BarWindowNumbers CalcWindowParams(int first, int last) const;

  int GetTotalSlots() const { return m_totalSlots; }
  int GetVisibleBars() const { return m_visibleBars; }
  int GetFirstVisible() const { return m_firstVisible; }
  int GetLastVisible() const { return m_lastVisible; }
  int GetReserveWidth() const { return m_reserveWidth; }
  const CRect& GetLatestBarsRect() const { return m_latestBarsRect; }
  const std::array<CRect, chartwnd::kAreaCount>& GetChartTitleRects() const { return m_titleRects; }

 private:
  // The key as the chart object reads it: the pane's key when it is one for technical analysis, else a key of the
  // window's own on the same symbol, brought up to the store's quote and trades; null without a key.
  CTAStockKey* GetTAKey() const { return TAKeyOf(GetStockKey()); }
  CTAStockKey* TAKeyOf(CStockKey* key) const;
  // Shift reserve of the indicators for the current view and margin.
  int ShiftReserve(int margin) const;
  // totalSlots from bars, margin and reserve; visibleBars shrinks to it when everything fits.
  void SetTotalSlots(int margin, BOOL shrinkVisible);
  // Applies the chart object's window for the current range, requests its server data, refreshes the newest
  // bars when the view is at the end and calculates; scrollCount is what the object pages by.
  BOOL ApplyRange(CTAStockKey* key, int scrollCount, BOOL atEndInclusive);
  // The resize path of the range: the view's width changed.
  void ResizeRange(int cx);
  // Loads after a full set-up of the settings: history, newest bars, scroll bar and database requests.
  void LoadAfterRecalc();
  // Asks the key for the ex-rights (44) and K-signal (46) database data the settings show.
  void RequestDBData(CStockKey* key, CKChartModeData* data, BOOL exRights, BOOL signals);
  // Applies the zoom level now stored in the settings: range, window and calculation.
  BOOL ApplyZoom(CTAStockKey* key);
  // Whether the pane asks its chart windows to hold their repaints now.
  BOOL IsRepaintDeferred() const;
  // The news window shows the newest bar's news again when the news area is shown.
  void RefreshNews(BOOL force);
  // The current tool of this window lets go of the mouse and is handed the newest value again.
  void ResetToolAfterReload();
  // Whether the key's trades moved since the window last followed them.
  BOOL HasNewTrades(CStockKey* key);
  // Fits the range to a layout made from changed settings and calculates it again.
  void ApplySettingsRange();
  int LatestSeriesCount(CStockKey* key) const;
  void WriteTimedLine(const char* format, int milliseconds) const;
  // A tick chart's list notification: the ticks from `first` on are converted into bars again and the chart is
  // calculated afresh over the range.
  BOOL UpdateListTicks(CTAStockKey* key, int first);
  // Server indicator data arrived (payload: symbol, data type, frequency, parameter text): the shown sub charts
  // of that data type and text load it again; TRUE when one did.
  BOOL ReloadServerData(const void* payload);

  int m_totalSlots = 0;
  int m_visibleBars = 0;
  int m_firstVisible = 0;
  int m_lastVisible = 0;
  int m_savedLastVisible = 0;
  int m_reserveWidth = 0;
  CRect m_latestBarsRect;
  std::array<CRect, chartwnd::kAreaCount> m_prevTitleRects{};
  std::array<CRect, chartwnd::kAreaCount> m_titleRects{};
  std::array<double, chartwnd::kAreaCount> m_areaHighs{};
  std::array<double, chartwnd::kAreaCount> m_areaLows{};
  std::array<int, chartwnd::kAreaCount> m_areaDecimals{};
  BOOL m_instantCalcAllowed = TRUE;
  BOOL m_kSignalsEnabled = FALSE;
  SCROLLINFO m_scrollInfo;
  mutable std::unique_ptr<CTAStockKey> m_ownKey;
  // The trade series' count and revision the window last followed.
  int m_seenTrades = -1;
  unsigned long long m_seenTradeRevision = 0;

 public:
  // ---- Painting, mouse, keys, tools, news and export ----------------------------------------------------------
  // The whole picture into a device context: title line, main chart, sub charts, news frame, time axis,
  // selection frame and the drawing tools.
  void DrawChart(CDC* dc, const CRect& client);
  // Draws for printing; sign (+1 or -1) multiplies the offsets of the news window drawn into the context.
  void PrintTo(CDC* dc, int sign) override;
  // Places the news window in its area and the tools' value labels where the current tool says.
  void MoveNewsAndToolLabels();
  // What a tool shows on the axes: the value at a bar (its offset in the chart object's window) of an area, on
  // the value axis and the bar's date on the time axis; shown clears them.
  void ShowToolValueLabels(int area, int barOffset, double value, BOOL shown);
  void UpdateToolLabels();
  const CToolYValueWnd& GetValueLabel() const { return m_valueLabel; }
  const CToolYValueWnd& GetTimeLabel() const { return m_timeLabel; }
  // The pane's inspector at the newest bar, or at the bar this chart's inspector tool inspects while it is current.
  void UpdateInspector();

  // Mouse, keys and splitters.
  // The splitter (the 2-pixel zone under area i) holding the point, -1 none; kept as the hit splitter.
  int HitTestSplitter(CPoint point);
  void BeginSplitterDrag(int index);
  // Ends a drag; with apply the boundary moves to the tracker and the areas' shares are stored.
  void EndSplitterDrag(BOOL apply);
  BOOL IsSplitterDragging() const { return m_splitterDragging; }
  const CRect& GetDragTracker() const { return m_dragTracker; }
  void SelectArea(int index);
  BOOL OnChartKey(UINT key, UINT repeat, UINT flags) override;
  void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
  void UpdateInspectorLayout();

  // Drawing-tool services.
  unsigned GetToolFlags() const override;
  int GetAreaFreq(int area) override;
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  BOOL NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy, int* newArea,
                    BOOL* leftTop, BOOL* leftBottom) override;
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL PlaceOffscreen(int area, const ToolData* record, const ToolPoint* point, CPoint* out, BOOL* visible,
                      BOOL clamp) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  // The inspector's bar is framed from its high to its low (in the cross-hair colour) while it is on screen at
  // the chart's frequency; FALSE, and no frame, otherwise (a point dated -1 takes the frame away).
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  // The frame around the marked bar now; FALSE when no bar is marked or it is off screen.
  BOOL GetBarMarkRect(CRect* rect);
  void OnToolChanged(int oldType, int newType) override;
  void OnToolEnded(int type) override;
  // The bar under a tracked point: the symbol's name, the bar's date (and time), its prices and volume.
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  BOOL MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) override;
  BOOL RefreshStoredPoint(int area, ToolPoint* point) override { return UpdateBarIndex(area, point); }
  void GetTimeAxisStrip(CRect* strip) override;
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaCount() const override;
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  void NormalizeAreaKey(std::string& key) const override;
  int HitTestArea(CPoint point, void* areaInfo, BOOL byYOnly) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetBarWidth() const override;
  // The main chart's type at the chart's frequency (0 the close line, other types drawn from high and low).
  int GetMainChartType() const override;
  std::string GetToolSymbol() const override;
  // The bars from one stored point's bar to the other's, their four prices in the bar values.
  void CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int timeKey1, int date2,
                            int timeKey2) override;
  BOOL SupportsInspector() const override { return TRUE; }
  // The inspector's lines: the bar's date, name and prices with the point's value, then the indicators of the area.
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  // The frame's inspector bar is shown beside the chart while the pane does not show its own inspector strip.
  BOOL GetInspectOption() const override;
  BOOL SupportsCrossLine() const override { return TRUE; }
  void InvalidateChart(int area, const std::string& key) override;
  // The key under which a stored tool records the sub chart of these settings shown as area k.
  static std::string FormatAreaKey(const CKChartSubParam& sub, int area);
  // The value a tool is handed: area 0 the close of the first or newest bar, area k the k-th shown sub chart's
  // edge value. FALSE without settings or such a sub chart.
  BOOL GetToolValue(int area, double& value, int& date, int& timeValue, BOOL last) const;
  // Hands the current tool of this window the newest value of the area under it (after reloads, zooms and
  // ticks); the inspector tool's edit then ends.
  void HandToolValue();
  void RefreshInspectorTool() override;
  void ActivateInspectorTool(BOOL on) override;
  // Closes the ex-rights balloon while the frequency shows the marks.
  void OnRefresh() override;

  // News area.
  // Hands the news window the symbol, date and span the chart shows; force hands them even when unchanged.
  void UpdateNewsWindow(CStockKey* key, CKChartModeData* data, BOOL force);
  CTANewsWnd* GetNewsWnd() const { return m_newsWnd.get(); }
  // The strip's text font (the settings' font kind 0) and the chart's symbol key.
  CFontRef GetNewsTextFont() override;
  CStockKey* GetChartStockKey() override;
  void SetNewsNotifyDate(int date) { m_newsNotifyDate = date; }

  // Export: the chart's data as a table of texts (row 0 the titles); FALSE when nothing was filled.
  virtual BOOL ExportChartData(std::string& symbol, KExportTable& table, int& rows, int& columns);
  // The table to the spreadsheet stand-in as a CSV file; FALSE when there was nothing to send or it failed.
  BOOL ExportToSpreadsheet();

 protected:
  void OnPaint(CDC& dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Children of this block, made when the window is created and let go when it is destroyed.
  BOOL CreatePaintChildren();
  void DestroyPaintChildren();
  void OnMouseLeave();
  void DrawTracker(const CRect& rect);
  void SetSplitterCursor(int index);
  // The visible slots and the pixels right of the last bar, as the range part of the window keeps them.
  void GetPaintRange(int& first, int& last, int& gap) const;
  void DrawTitleLine(CDC* dc);
  void DrawMainChart(CDC* dc, const CRect& client);
  void DrawSubCharts(CDC* dc, const CRect& client);
  void DrawFramesOnly(CDC* dc);
  void DrawSelectionFrame(CDC* dc, int subChartsDrawn);
  void DrawToolFeedback(CDC* dc);
  // An area's rectangle, the bars' gap and whether its prices lie on a logarithmic scale, laid out afresh;
  // FALSE for an area that takes no tool.
  BOOL ToolAreaGeometry(int area, CRect& rect, int& gap, BOOL& logScale);
  // While printing beside the pane's shown inspector, an area reaches over the inspector's width.
  void WidenForPrintedInspector(CRect& rect) const;
  // The area the point lies in (its title excluded when asked), -1 none.
  int AreaAtPoint(CPoint point) const;

  std::unique_ptr<CTANewsWnd> m_newsWnd;
  CDRInfoMgr m_drInfo;
  CRect m_dragBounds;
  CRect m_dragTracker;
  int m_splitterHit = -1;
  int m_titleHover = -1;
  BOOL m_splitterDragging = FALSE;
  BOOL m_splitterHot = FALSE;
  BOOL m_printing = FALSE;
  int m_newsDate = 0;
  int m_newsNotifyDate = 0;
  int m_newsSpan = 0;
  // What the tools' value labels show: the area (-1 none), the shown flag and the one before.
  int m_labelArea = -1;
  int m_labelOffset = 0;
  double m_labelValue = 0;
  BOOL m_labelShown = FALSE;
  BOOL m_labelShownBefore = FALSE;
};
