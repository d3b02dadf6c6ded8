#pragma once
// CTickChartHKModuleWnd: the Hong Kong module's intraday chart in a tick pane: the day's ticks over its two
// sessions as a price line coloured by direction with the benchmark lines scaled onto it, per-minute volume bars,
// the price and volume scales at the left, hour marks along the time axis, two labels that follow the inspector,
// tips naming the lines under the cursor and the drawing tools of an intraday chart. It draws the tick series
// itself on every paint; every geometry, scale and search comes from the chart calculators and the map.

#include <memory>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "pages/tools/ToolYValueWnd.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartBenchmark.h"
#include "tick/chartcalc/TickChartCalcPrice.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartCalcTime.h"
#include "tick/chartcalc/TickChartCalcVol.h"
#include "tick/chartcalc/TickChartDataBase.h"
#include "tick/chartcalc/TickChartFont.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/TickChartHKLineCache.h"

class CToolTipCtrl;
struct HKPriceMapping;

class CTickChartHKModuleWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickChartHKModuleWnd, CTickChildWnd)
  CTickChartHKModuleWnd();
  ~CTickChartHKModuleWnd() override;

  // On the Hong Kong page, the tick pane above the page (the walk of FindPaneAboveHKPage).
  CWnd* GetParentPane() const override;
  // The chart stands outside the page's panes: it takes drawing tools while its main frame shows a document's view.
  BOOL IsActiveDocPane() const override { return IsActiveViewReady(); }
  BOOL IsActiveViewReady() const;

  // ---- the drawing tools' view of the chart (TickChartHKTools.cpp) ----
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int unused) const override;
  int GetAreaCount() const override { return 2; }
  // Areas 0 (price) and 1 (volume) are keyed "1" and "2"; any other area gets "1" and 0.
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  int GetDefaultArea() const override { return 0; }
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetAreaFreq(int area) override;
  // A pixel to the tick drawn at its column (its index the offset and the time key) and the price (area 0) or row
  // (area 1) there; FALSE outside the area's rows or without a tick.
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  // A stored point of this trading date: its tick index limited to the ticks; FALSE for another date.
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL FormatAreaValue(int area, double value, std::string& out) override;
  // The modify tool's drag: the point goes to the tick under its moved column and its value by the rows crossed.
  BOOL MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) override;
  BOOL SupportsInspector() const override { return TRUE; }
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  // The inspector moved: the two cursor labels follow its point.
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  void UpdateAtLatest(int area, int date, int index) override;
  void GetTimeAxisStrip(CRect* strip) override;

  // ---- the tick pane's calls ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override { ReloadChart(); }
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  BOOL IsChartWnd() override { return TRUE; }

  // Recomputes everything for the current symbol and repaints.
  virtual void ReloadChart();
  // The key's field n, or the missing value without a key.
  static int GetKeyField(const CStockKey* key, int n);
  // The trading date of a key (its quote time's local day) as YYYYMMDD; 0 without one.
  static int TradeDateOf(const CStockKey* key);
  // Hands the newest tick to the drawing tools.
  void SyncToolsToLatest(int flag);

  // ---- tips ----
  // The tip's tool id of a point of the price panel (0: no tip), its rectangle in toolRect.
  UINT_PTR HitTestTip(CPoint point, CRect* toolRect) const;
  // The names of the lines an id carries, one a line.
  std::string GetTipText(UINT_PTR id) const;

  // ---- what the chart shows, for its owner and tests ----
  struct Shown {
    int sessionStart[2] = {-1, -1};
    int sessionEnd[2] = {-1, -1};
    int top = 0, bottom = 0;
    int labels[chartcalc::kPriceLabelSlots] = {};
    int priceLabelWidth = 0;
    int volumeLabels[chartcalc::kVolumeLabelSlots] = {};
    int maxVolume = 0;
    int volumeLabelWidth = 0;
    std::vector<UINT> minuteTimes, minuteVolumes;
  };
  const Shown& GetShown() const { return m_shown; }
  const CBenchKeys& GetBenchmarkKeys() const { return m_benchKeys; }
  const CRect& GetLastChartRect() const { return m_chartRect; }
  // The layout of the client area as the last paint laid it out; false when it does not fit.
  bool GetLayout(CTickChartCalcRect::Rects& rects) const;
  const CToolYValueWnd& GetTimeLabel() const { return m_timeLabel; }
  const CToolYValueWnd& GetValueLabel() const { return m_valueLabel; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The benchmark keys of the settings' list with their feed subscriptions, and their release.
  void LoadBenchmarkKeys();
  void ReleaseBenchmarkKeys();
  // The steps of a full recompute.
  void ResetComputed();
  void BindCalculators(CStockKey* key, CTickModeData* data);
  void ReadSessions();
  void ComputePrice(bool relabel);
  void ComputeVolume();
  void CopyVolume();
  void CopyPriceLabels();
  void FullRecompute();
  void ToolUpdate();
  // New trades of the chart's own symbol: what they change and the rectangle to repaint.
  void OnOwnTicks(const CRect& client, CRect& dirty);
  void AddNewestStrip(const CStockKey& key, CRect& dirty) const;
  // The price panel's mapping now; false when the range or the reference is not valid.
  bool PriceMapping(const CRect& panel, HKPriceMapping& mapping) const;
  // Whether a benchmark is drawn: same trading date, overlapping sessions, ticks.
  bool IsBenchmarkDrawn(const CStockKey& symbol, const CStockKey& benchmark) const;
  bool ShowBenchmarks() const;

  // Drawing (TickChartHKDraw.cpp).
  void PaintAll(CDC* dc, bool withTools);
  void DrawTimeAxis(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawPriceScale(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawVolumeScale(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawVolumeBars(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawBenchmarkLines(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawPriceLine(CDC* dc, const CTickChartCalcRect::Rects& r);
  std::string PriceLabelText(int price) const;
  std::string VolumeText(int volume) const;

  // Tools (TickChartHKTools.cpp).
  bool AreaRect(int area, CRect& rect) const;
  // The x range of the ticks with a valid time in an area (minute starts in area 1) and their indices.
  bool GetDataXRange(int area, CRect& range, int& first, int& last) const;
  int TickTime(int index) const;
  int TickPrice(int index) const;
  int TickCount() const;
  void MoveCursorLabels(int area, const ToolPoint& point);
  void HideCursorLabels();
  void EnsureToolTips();

  CBenchKeys m_benchKeys;
  Shown m_shown;
  std::string m_tipTextA;
  std::string m_tipTextW;
  CToolYValueWnd m_timeLabel;
  CToolYValueWnd m_valueLabel;
  CRect m_timeLabelPlace, m_valueLabelPlace;
  // The inspector's last point and its area (-1: none).
  ToolPoint m_anchor;
  int m_anchorArea = -1;
  CTickChartMap m_map;
  CTickChartCalcPrice m_price;
  CTickChartCalcRect m_rect;
  CTickChartCalcVol m_vol;
  CTickChartBenchmark m_bench;
  CTickChartCalcTime m_time;
  CTickChartFont m_font;
  CRect m_chartRect;
  // The lines' strokes from the last paint, extended by the new ticks.
  CTickChartHKLineCache m_lines;
  std::unique_ptr<CToolTipCtrl> m_toolTips;
};
