#pragma once
// CTickBAChartWnd: the tick pane's chart of the day's bid and ask totals minute by minute (kind 12): two running
// totals (three for the index types) as lines over the trading sessions and the histogram of their difference
// under them, with a legend, value labels and hour marks. Index-like symbols choose between the whole market's
// totals and the market less two of its parts with two buttons (the pane's SubMarket setting). It takes the
// drawing tools and the inspector over its two areas: the lines and the histogram. A trade extends the newest
// minute and repaints only the newest strip unless the value range changed.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/BAMinuteRecords.h"
#include "tick/MarketChoiceButtons.h"
#include "tick/TickBAChartBase.h"

class CKVTwoStateBtn;

class CTickBAChartWnd : public CTickBAChartBase {
  DECLARE_DYNCREATE(CTickBAChartWnd, CTickBAChartBase)
  CTickBAChartWnd();
  ~CTickBAChartWnd() override;

  // ---- What the pane calls ------------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  // Empties the records (the range 0..0) and repaints at once; the next tick notification brings them back.
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // ---- What the tools ask --------------------------------------------------------------------------------------
  // Area 0 the lines, area 1 the histogram's lower half; any other the lines and the histogram.
  BOOL GetChartRect(CRect* rect, int area) const override;
  int GetAreaFreq(int area) override;
  // The record nearest the pixel's x and the value at its y; the point's time key is the record's minute and
  // its four values the record's two (or three) series and their difference.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  // A stored point of the day on the record of its minute.
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  void GetTimeAxisStrip(CRect* strip) override { *strip = m_timeBand; }
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  void UpdateAtLatest(int area, int date, int index) override;
  // The inspector's one line of a record: the symbol, the minute, each series and the difference.
  std::string GetInspectorText(int record) const;
  // The labels that follow the cursor: the minute under the time band, the value beside the label column.
  void ShowCursorLabels(int area, double value, int seconds, int record, BOOL show);

  // ---- Values ----------------------------------------------------------------------------------------------------
  // "%.*f" with one decimal or none; the index type shows ten thousands.
  std::string FormatValue(double value, BOOL oneDecimal) const { return FormatValueOf(SymbolType(), value, oneDecimal); }
  static std::string FormatValueOf(int symbolType, double value, BOOL oneDecimal);
  UINT GetUnitStringId() const { return UnitStringIdOf(SymbolType()); }
  // The unit of the values by symbol type (2, 6 and 9 have their own).
  static UINT UnitStringIdOf(int symbolType);
  // The series' label ids (two or three) and the difference's legend label.
  std::vector<UINT> GetSeriesLabels() const;
  UINT GetDifferenceLabel() const;

  // ---- State for the pane and tests ------------------------------------------------------------------------------
  const CBAMinuteRecords& GetRecords() const { return m_records; }
  int GetSubMarket() const { return m_subMarket; }
  const CRect& GetPlotRect() const { return m_plot; }
  const CRect& GetHistogramBand() const { return m_histogram; }
  const CRect& GetTimeBand() const { return m_timeBand; }
  const CRect& GetLabelColumn() const { return m_labelColumn; }
  CKVTwoStateBtn* GetButton(int index) const { return m_buttons.Get(index); }
  // What the last paint drew: the hour labels, the value labels, each line's points and the bars' count.
  const std::vector<std::string>& GetHourLabels() const { return m_hourLabels; }
  const std::vector<std::string>& GetValueLabels() const { return m_valueLabels; }
  const std::vector<std::vector<CPoint>>& GetDrawnLines() const { return m_drawnLines; }
  int GetDrawnBars() const { return m_drawnBars; }
  bool WasCaptionDrawn() const { return m_captionDrawn; }
  // The strip the last tick notification invalidated (empty after a whole repaint).
  const CRect& GetLatestStrip() const { return m_latestStrip; }
  // The x of an hour on the time axis and of a record.
  int RecordX(int record) const { return m_records.RecordToX(record, m_plot); }
  BOOL IsSupported() const;
  // Lays the window out for the client rectangle (what painting does first).
  void Layout(CDC* dc);
  // Paints the chart into the DC within the clip box; a box that starts right of the paint caches' x draws the
  // lines and bars from the caches' record on, as the strip a tick invalidates does.
  void DrawRegion(CDC* dc, const CRect& clip);

 protected:
  bool AreaOf(int area, CRect& rect, double& low, double& high) const override;
  CRect GetInspectorToggleRect() const override { return m_plot; }
  void FollowCursor(int area, const CToolLogicPoint& point, BOOL shown) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  struct PaintCache {
    int record = -1;
    int x = 0;
  };
  int SymbolType() const;
  void ResetCaches();
  void RequestTicks();
  void FullRebuild();
  BOOL Extend();
  void RepaintAfterBuild(bool whole, bool rangeChanged);
  void InvalidateLatest();
  void NotifyToolOfNewest();
  void ShowButtons(BOOL show);
  void SetSubMarket(int subMarket);
  void PlaceButtons(int rowTop, int rowHeight);
  int GetValueLabelWidth(CDC* dc) const;
  std::string GridLabel(double value) const;
  void DrawUnsupportedCaption(CDC* dc, const CRect& client);
  void DrawLegend(CDC* dc);
  void DrawPlot(CDC* dc);
  void DrawValueGrid(CDC* dc);
  void DrawTimeAxis(CDC* dc);
  void DrawDiffBars(CDC* dc, const CRect& clip);
  void DrawLines(CDC* dc, const CRect& clip);
  void DrawTools(CDC* dc);
  COLORREF Colour(int index) const;
  std::string SymbolName() const;
  int AreaValueToY(int area, double value) const;
  double AreaYToValue(int area, int y) const;

  CBAMinuteRecords m_records;
  PaintCache m_lineCache;
  PaintCache m_barCache;
  int m_subMarket = CBAMinuteRecords::kSubMarketNet;
  CMarketChoiceButtons m_buttons;
  CRect m_plot;
  CRect m_histogram;
  CRect m_timeBand;
  CRect m_labelColumn;
  CRect m_legendRow;
  CRect m_latestStrip;
  std::vector<std::string> m_hourLabels;
  std::vector<std::string> m_valueLabels;
  std::vector<std::vector<CPoint>> m_drawnLines;
  int m_drawnBars = 0;
  bool m_captionDrawn = false;
};
