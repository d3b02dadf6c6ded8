#pragma once
// CBidAskChart: the bid/ask pane's chart, the upper part of its split window: up to three lines over the trading
// session from the pane's rows (the sampled volumes, their changes, their differences or the volumes per order,
// by the chart type 1 to 10), with value grid, hour marks, a strip for the first record when it stands far
// above the others, and a strip of chart-type tabs along the bottom that can step through the types by itself.
// After a data notification it repaints only the newest segment unless the value range changed.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/Rect.h"
#include "tick/bidask/BidAskChildWnd.h"
#include "tick/bidask/BidAskConstants.h"

class CDC;
class CBidAskModeData;
class CBidAskTabCtrl;
class IBidAskPaneHost;

// What the chart tells the tools of one of its areas: its rectangle, the x of the last record and the kind of
// its frequency (3 five minutes, 2 one minute, 0 every update).
struct BidAskChartAreaInfo {
  CRect rect;
  int lastX = 0;
  int freqKind = 0;
};

class CBidAskChart : public CBidAskChildWnd {
  DECLARE_DYNCREATE(CBidAskChart, CBidAskChildWnd)
  CBidAskChart();
  ~CBidAskChart() override;

  // A range rounded to readable steps (min and max whole afterwards).
  static void RoundRange(double& low, double& high);

  // ---- What the pane and the split window call -----------------------------------------------------------------
  void Recalculate();
  // After data notification 4, 5 or 6: what must be repainted (the whole client after a change of range).
  CRect GetUpdateRect(int notifyType);
  void ApplyColors();
  void ApplyFonts();
  void ApplyRotation();
  void ShowTabStrip(BOOL show);
  void RebuildTabs();
  void PreviousType();
  void NextType();
  void DrawTo(CDC* dc, int scale);
  void FollowLatest(BOOL on, BOOL force);
  // The pane's DataType, which names the series whose update count tells of data newer than the rows.
  void SetDataType(int dataType) { m_dataType = dataType; }
  int GetDataType() const { return m_dataType; }

  // ---- What the tools ask --------------------------------------------------------------------------------------
  unsigned GetToolFlags() const override { return bidask::kChartToolFlags; }
  BOOL GetChartRect(CRect* rect, int unused) const override;
  int GetAreaCount() const override { return 2; }
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  int GetDefaultArea() const override { return 0; }
  // -1 outside the plot, 0 over the main plot, 1 over the first record's strip; areaInfo: a BidAskChartAreaInfo.
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  // The tools of both areas are kept for the pane's frequency.
  int GetAreaFreq(int area) override;
  // About one record's spacing in pixels (a minute, five minutes, or the records' mean spacing when every update
  // is a record): the inspector's arrow keys move by it, so each press reaches the next record.
  int GetBarWidth() const override;
  // A pixel's point: the record nearest its x (never past the last record or the key's last update), the value
  // at its y in the axis' units, held inside the area's range; its date is the trading day, its time key the
  // record's time.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  // A point's pixel; a record past the rows fails, or with clamp stays inside the area's right edge.
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  // A stored point of today at the pane's frequency, on the record of its time.
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  void GetTimeAxisStrip(CRect* strip) override;
  BOOL SupportsInspector() const override { return TRUE; }
  // The inspector's rows at a stored point: time, symbol, the chart type's heading and series, the cursor's value.
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  void UpdateAtLatest(int area, int date, int index) override;
  int OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The tools' one-line description of a record: symbol, time and the three series.
  std::string GetToolPointText(const ToolPoint& point) const;
  // The value label left of the plot at the value's height and the time label under the record, or both emptied
  // and hidden.
  void ShowCursorLabels(int area, int record, double value, BOOL shown);
  const CToolYValueWnd& GetValueLabel() const { return m_valueLabel; }
  const CToolYValueWnd& GetTimeLabel() const { return m_timeLabel; }
  // The series whose update count the chart compares its rows with, by DataType (33 the whole market), and the
  // last update it holds (-1 without).
  int GetCountFreq() const;
  int GetLatestTick() const;
  // The trading day of the key's last quote, YYYYMMDD; 0 before any.
  int GetTradeDateKey() const;

  // ---- State for the pane and tests ----------------------------------------------------------------------------
  const std::vector<double>& GetSeries(int n) const { return m_series[static_cast<size_t>(n)]; }
  bool IsSeriesShown(int n) const { return m_visible[static_cast<size_t>(n)]; }
  double GetMainMin() const { return m_mainMin; }
  double GetMainMax() const { return m_mainMax; }
  bool IsStripOn() const { return m_stripOn; }
  const CRect& GetPlotRect() const { return m_plot; }
  const CRect& GetStripRect() const { return m_strip; }
  // The x of a record (the market of counts' first record at the session's start).
  int RecordX(int record) const;
  CBidAskTabCtrl* GetTabCtrl() const { return m_tabs.get(); }
  // The value labels of the last paint, bottom to top.
  const std::vector<std::string>& GetValueLabels() const { return m_valueLabels; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  // The tab strip's rotation switch (code 7).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  IBidAskPaneHost* Host() const;
  CBidAskModeData* Data() const;
  bool IsWholeCountMarket() const;
  // The divisor of the plotted values (1 for the ratio types and the market of counts, 100 otherwise).
  double PlotDivisor() const;
  void Layout(CDC* dc);
  void Draw(CDC* dc, bool full);
  void DrawGrid(CDC* dc, bool full);
  void DrawHours(CDC* dc);
  void DrawLines(CDC* dc, int from, int to);
  int TimeToX(int seconds) const;
  int ValueToY(double value, const CRect& area, double low, double high) const;
  std::string ValueText(double value) const;
  std::string SeriesText(double value) const;
  std::string GetSymbolName() const;
  bool ShowsCountsWhole() const;
  bool AreaGeometry(int area, CRect& rect, double& low, double& high) const;
  int RecordAtX(int x) const;
  int InspectedRecord(const ToolPoint& point) const;
  double YToValue(int y, const CRect& rect, double low, double high) const;
  int ValueToAreaY(double value, const CRect& rect, double low, double high) const;
  void DrawBreakMark(CDC* dc);
  void SetTypeFromTab(int tab);
  void StepType(int step);

  std::unique_ptr<CBidAskTabCtrl> m_tabs;
  CToolYValueWnd m_valueLabel;
  CToolYValueWnd m_timeLabel;
  std::array<std::vector<double>, 3> m_series;
  std::array<bool, 3> m_visible{true, true, true};
  double m_mainMin = 0;
  double m_mainMax = 1.0;
  double m_stripMin = 0;
  double m_stripMax = 1.0;
  bool m_stripOn = false;
  int m_lastRow = 0;
  int m_firstDrawnRow = 0;
  bool m_redrawAll = true;
  int m_gridCount = bidask::kChartMaxGrid;
  bool m_tall = false;
  int m_rotate = 0;
  int m_dataType = 0;
  int m_sessionStart = 0;
  int m_sessionEnd = 0;
  CRect m_whole, m_plot, m_strip;
  std::vector<std::string> m_valueLabels;
};
