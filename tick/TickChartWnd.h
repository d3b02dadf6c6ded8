#pragma once
// CTickChartWnd: the intraday chart of one symbol in the tick pane (kind 1): the day's price line by time, by tick
// index or in seconds buckets, the average line, volume, benchmark symbols, an indicator sub-chart, trade marks,
// alert prices and CDP levels, with the drawing tools on top. It is also the base of the history, pre-market and
// module charts, which override its virtual operations; every read of the symbol key's ticks and quote fields
// goes through the key-access operations GetTickCount .. GetKeyFieldText so a derived chart can serve other data.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ext/trade/Order.h"
#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "ta/IndValue.h"
#include "tick/SecsBuckets.h"
#include "tick/TickChartIndexAxis.h"
#include "tick/TickChartTimeAxis.h"
#include "tick/TickChartTypes.h"
#include "tick/TickChildWnd.h"
#include "tick/chartcalc/TickChartBenchmark.h"
#include "util/SessionTimes.h"

class CDC;
class CStockKey;
class CTickModeData;
class CBenchList;
class CFontRefObject;
class CChartDirectionPens;
class CChartPerf;

class CToolTipCtrl;

class CTickChartWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickChartWnd, CTickChildWnd)
  CTickChartWnd();
  ~CTickChartWnd() override;

  // ---- Window ------------------------------------------------------------------------------------------------
  // Adds WS_CLIPCHILDREN; the pane creates the chart with the style this gives.
  static DWORD PreCreateWindow(DWORD style);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The tool-tip id of a point (0: no tip), its rectangle in toolRect.
  virtual int OnToolHitTest(CPoint point, CRect* toolRect) const;

  // ---- Overrides of the drawing-tool host -------------------------------------------------------------------
  unsigned GetToolFlags() const override;
  BOOL GetChartRect(CRect* rect, int unused) const override;
  int GetAreaCount() const override;
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag = 0) const override;
  int GetDefaultArea() const override { return kChartAreaPrice; }
  // areaInfo: a TickChartAreaInfo or null.
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  int GetBarWidth() const override { return m_nBarWidth; }
  BOOL SupportsInspector() const override { return TRUE; }
  // The chart draws the page's cross line, which the inspector then follows without a button.
  BOOL SupportsCrossLine() const override { return TRUE; }
  BOOL IsToolUsable(int type) const override;
  void UpdateAtLatest(int area, int date, int index) override;
  // The tools' coordinates in their own terms (a stored point keys its tick by the tick's index of the day), the
  // inspector's lines and the inspected tick's mark, answered through the chart's tick points below.
  int GetAreaFreq(int area) override;
  BOOL PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) override;
  BOOL LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) override;
  BOOL StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                       BOOL* visible) override;
  BOOL UpdateBarIndex(int area, ToolPoint* point) override;
  int GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) override;
  BOOL MarkBar(const ToolPoint& point, int freq, int area) override;
  // A tool's arrow-key move: dx ticks (minutes in the volume area, bars in the indicator area) sideways, dy
  // steps down (price ticks in the price area, pixels below it), negative up, as StepToolPoint steps; leftTop and
  // leftBottom tell the edge a vertical step left the area through. FALSE when the point did not move.
  BOOL NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy, int* newArea,
                    BOOL* leftTop, BOOL* leftBottom) override;
  // The tick under a tracked point: the tool point's line of the chart (GetToolPointText).
  void GetStatusText(int area, const CToolLogicPoint* point, std::string& out) override;
  // The tool conversions (their host base takes them over when the tool layer asks for them).
  virtual BOOL PointToToolPoint(int area, CPoint point, TickToolPoint& out) const;
  virtual BOOL ToolPointToPointEx(int area, CPoint& out, const TickToolPoint& point, BOOL clamp, BOOL* inside) const;
  virtual BOOL ToolPointToPoint(int area, const TickToolPoint& point, CPoint& out) const;
  virtual BOOL MakeToolPoint(int area, int date, int bar, double value, TickToolPoint& out, BOOL* inside) const;
  // Steps the point (in and out) by bars or values; result is its new screen point. It sets the at-latest flag
  // from where the point was before the step.
  virtual BOOL StepToolPoint(int area, TickToolPoint& point, CPoint& result, int barSteps, int valueSteps,
                             int* newArea, BOOL* movedDown, BOOL* movedUp);
  virtual bool IsToolPointVisible(const TickToolPoint& point, int frequency, int area) const;
  // The inspector: rows grow as they are written (each benchmark adds three).
  virtual int GetInspectorRows(int area, const TickToolPoint& point, std::vector<InspectorRow>& rows);
  virtual void GetToolPointText(int area, const TickToolPoint& point, std::string& text);
  virtual void ShowToolValueLabels(const TickToolPoint& point, BOOL show);

  // ---- Overrides of the tick child window, in their order ----------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  BOOL IsChartWnd() override;
  void DrawBackground(CDC* dc, int scale) override;
  virtual BOOL IsToolDragEnabled() const { return TRUE; }
  void OnToolLayerActivate(BOOL active) override;
  void OnIndicatorChanged() override;

  // ---- The chart's own virtual operations, in slot order ----------------------------------------------------
  // 1-3: what the pane calls after its dialogs changed the chart's settings, benchmark lists or indicator.
  virtual void ReloadChartSettings();
  virtual void OnBenchmarkListChanged();
  // (3, OnIndicatorChanged, is the tick child window's operation above.)
  // 4-5: the layout.
  virtual bool CalcLayout(CDC* dc, const CRect& client, TickChartLayout& out) const;
  virtual bool CalcAreaLayout(CDC* dc, const CRect& client, TickChartLayout& out) const;
  // 6-10: drawing.
  virtual void DrawTimeAxis(CDC* dc, const CRect& timeAxis, const CRect& chart);
  virtual void DrawPriceLabels(CDC* dc, CStockKey* key, const CRect& upper, const CRect& lower,
                               const PriceScaleParams& scale);
  virtual void DrawPriceLabel(CDC* dc, CStockKey* key, const CRect& strip, int y, int price,
                              const PriceScaleParams& scale);
  virtual void DrawMinPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end);
  virtual void DrawMinVol(CDC* dc, const CRect& volumeArea);
  // 11-14.
  virtual BOOL IsBenchmarkShown() const;
  virtual void FormatPrice(const CStockKey* key, double price, std::string& text) const;
  // The reference price of the key (kChartMissing and found FALSE when there is none).
  virtual int GetRefPrice(const CStockKey* key, BOOL* found) const;
  virtual int GetTailMinutes(const CStockKey* key, const CTickModeData* data) const;
  // 15-17: mappings.
  virtual BOOL NarrowTickRange(const CStockKey* key, int target, int& first, int& last) const;
  virtual BOOL XToMinuteIndex(const CStockKey* key, const CRect& area, int x, int& index) const;
  virtual BOOL XToTickIndex(const CStockKey* key, const CRect& area, int x, int& index) const;
  // 18-19.
  virtual void UpdateShowInd();
  virtual BOOL BuildSessions(const CStockKey* key, const CTickModeData* data);
  // Run at the end of BuildSessions: fits the sessions to the day's trades. A night session that opens the
  // trading day (the sessions before the day's times start over, with their part after midnight) stays on the
  // axis only once it has traded; untraded, it would take most of the width from the session that trades.
  virtual void AdjustSessions(const CStockKey* key);
  // 20: the main symbol's part of a data notification.
  virtual BOOL OnStockNotify(int type, const void* payload, CRect& update, CRect& volume);
  // 21-29: scales and series.
  virtual void ResetVolumeRange();
  virtual bool RecalcScales(CDC* dc, CStockKey* key, BOOL indicatorFromModeData);
  virtual bool SetPriceRangeToLimits(const CStockKey* key);
  virtual bool CalcPriceRange(const CStockKey* key, int& maximum, int& minimum);
  virtual bool CalcTickPriceRange(const CStockKey* key, int firstBar, int lastBar, int& maximum, int& minimum);
  virtual bool CalcPriceScale(CDC* dc);
  virtual bool CalcMaxVolume(BOOL* changed);
  virtual BOOL BuildPriceDiffSeries(const CStockKey* key, int frequency, int first, int end);
  virtual void MergeBenchmarkSessions(const CStockKey* key, const CStockKey* benchmark);
  // 30-34: every access of the chart to the key's ticks and quote fields.
  // The key's current tick count of the frequency; 0 without a key.
  virtual int GetTickCount(const CStockKey* key, int frequency) const;
  // A tick field; kChartMissing without a key.
  virtual int GetTickField(const CStockKey* key, int frequency, int index, int field) const;
  // A tick field and its text; the text is "--" when there is none.
  virtual int GetTickFieldText(const CStockKey* key, int frequency, int index, int field, std::string& text,
                               int flag) const;
  // A quote field; kChartMissing without a key.
  virtual int GetKeyField(const CStockKey* key, int field) const;
  // A quote field and its text; "--" when there is none.
  virtual int GetKeyFieldText(const CStockKey* key, int field, std::string& text, int flag) const;
  // 35-36: ticks every chart leaves out.
  virtual void RebuildExcludedTicks();
  virtual BOOL IsExcludedTick(int index) const;
  // 37-42.
  virtual BOOL HitTestMainLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect, CPoint cursor,
                               const PriceScaleParams& scale, int& entry);
  virtual CRect GetDataSpanRect(const CRect& area, int areaIndex, int* first, int* last) const;
  virtual int FillPriceInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows,
                                     BOOL withValueRow, double value, BOOL valueIsPrice, BOOL volumeArea);
  virtual bool FormatValueAt(int area, const CStockKey* key, double value, int bar, std::string& valueText,
                             std::string& timeText, BOOL withUnit);
  virtual void NotifyLatestTick(BOOL activate);
  virtual BOOL IsLatestToolPoint(int area, int date, int bar) const;

  // ---- Set-up and reloads -----------------------------------------------------------------------------------
  void ResetChartData(BOOL all);
  void ResetPriceRange();
  void ResetIndicatorScale();
  void ResetMaxMinMarks();
  void ResetMaxVolMark();
  BOOL ReloadChartSetup();
  void UpdateChartKind();
  void UpdateVolumeMode();
  BOOL BuildTickTimes(const CStockKey* key);
  int GetBenchmarkIndex() const;

  // ---- Layout and areas ---------------------------------------------------------------------------------------
  BOOL GetChartAreaRect(CDC* dc, CRect& out) const;
  BOOL GetPriceAreaRect(CDC* dc, CRect& out) const;
  BOOL GetVolumeAreaRect(CDC* dc, CRect& out) const;
  BOOL GetIndicatorAreaRect(CDC* dc, CRect& out) const;
  BOOL GetChartAndTimeAxisRects(CDC* dc, CRect& chart, CRect& timeAxis) const;
  // Moves the left edge of each non-empty rectangle 10 pixels right, except on the tick-index chart (any may be
  // null).
  void ApplyLeftInset(CRect* chart, CRect* price, CRect* volume, CRect* indicator) const;
  BOOL UpdateStartIndex(const CStockKey* key, BOOL* changed);
  BOOL ScrollToLatest(const CStockKey* key);
  void UpdateBarWidth(int width);
  // The layout of the current client rectangle with the left inset applied; false when it fails.
  bool CalcInsetLayout(CDC* dc, TickChartLayout& out) const;

  // ---- Coordinate mappings and repaint strips ------------------------------------------------------------------
  int PriceToY(int price, const PriceScaleParams& scale) const;
  double PriceToYDouble(double price, const PriceScaleParams& scale) const;
  int IndValueToY(double value, int top, int bottom) const;
  int TimeToX(const CRect& area, int time, BOOL beyondIsLeft) const;
  int XToTime(int x, int left, int right) const;
  int IndexToX(const CRect& area, int index) const;
  int OffsetToX(const CRect& area, int offset) const;
  int XToOffset(const CRect& area, int x) const;
  int XToIndex(const CRect& area, int x) const;
  int XToOffsetUp(const CRect& area, int x) const;
  int XToIndexUp(const CRect& area, int x) const;
  int TimeToIndexX(const CRect& area, int time) const;
  int FindSession(int time) const;
  BOOL XToIndicatorIndex(const CRect& area, int x, int& index) const;
  BOOL XToIndicatorRecord(const std::vector<TickMinuteRecord>& records, const CRect& area, int x, int& index) const;
  BOOL XToSeriesIndex(const std::vector<ChartTimeValue>& series, const CRect& area, int x, int& index) const;
  BOOL CalcPriceStrip(const CStockKey* key, CRect& out);
  BOOL CalcSecsStrip(CRect& out);
  BOOL CalcVolumeStrip(const CStockKey* key, CRect& out);
  BOOL CalcBenchmarkStrip(const CStockKey* benchmark, size_t number, CRect& out);
  BOOL CalcIndicatorStrip(CRect& out);

  // ---- Drawing order and label recalculation (TickChartDraw.cpp) ------------------------------------------------
  void DrawStateCaption(CDC* dc, const CRect& rect);
  // The price area's scale: the reference line, the labels and their dotted grid lines.
  virtual void DrawPriceScale(CDC* dc, const CRect& strip, const CRect& priceArea);
  void DrawVolumeScale(CDC* dc, const CRect& volumeArea, const CRect& strip, const CRect& mark);
  void DrawChartSeries(CDC* dc, const CRect& priceArea, const CRect& volumeArea, const CRect& chart);
  void DrawVolume(CDC* dc, const CRect& volumeArea);
  void DrawIndicatorArea(CDC* dc, const CRect& indicatorArea);
  std::string GetStateCaption(const CStockKey* key) const;
  int CalcCaptionFontHeight(CDC* dc, const CStockKey* key, int fontHeight, const CRect& rect) const;
  BOOL CalcPriceValue(CRect& out, BOOL* changed);
  BOOL CalcVolSepLabel(CRect& out);
  BOOL CalcVolOverLabel(BOOL priceChanged, CRect& out);
  BOOL CalcBenchLabel(const CStockKey* benchmark, CRect& out, BOOL* changed);
  BOOL CalcIndLabel(const CStockKey* key, CRect& out, int type);

  // ---- Mouse, keys and tips (TickChartInput.cpp) ------------------------------------------------------------------
  // The tip text of a tool id (the names of the lines its mask holds); nmhdr: a std::string that receives the
  // text, or null.
  BOOL OnToolTipNotify(UINT id, void* nmhdr, LRESULT* result);
  int GetPointAreaCode(int x, int y) const;
  unsigned GetLineMask(const CRect& priceArea, const CRect& pointRect, int x, int y, int areaCode);
  BOOL HitTestBenchmarkLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect, CPoint cursor,
                            const PriceScaleParams& scale, int& entry);
  BOOL HitTestTickMainLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect, CPoint cursor,
                           const PriceScaleParams& scale, int& entry);
  BOOL HitTestTickBenchmarkLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect, CPoint cursor,
                                const PriceScaleParams& scale, int& entry);
  static BOOL SegmentHitsRect(int x0, int y0, int x1, int y1, const CRect& rect);
  double ScaleBenchmarkPrice(const CStockKey* benchmark, double price, double benchmarkRef, const CStockKey* key,
                             double keyRef) const;
  void HoverCdpLabel(int x, int y);
  int HitTestCdpLabel(int x, int y) const;
  void SetBalloonColors();
  void DestroyBalloon();

  // ---- Data notifications (TickChartNotify.cpp) ------------------------------------------------------------------
  BOOL OnBenchmarkNotify(CStockKey* benchmark, int type, const void* payload, CRect& out);
  BOOL OnIndicatorNotify(int type, const void* payload, CRect& out);
  BOOL ReloadForSymbol(CStockKey* key, CRect& out);
  BOOL ReloadForQuote(CStockKey* key, CRect& out);
  BOOL ReloadAfterTicks(CStockKey* key, CRect& out);
  BOOL UpdateMainLabels(CStockKey* key, CRect& update, CRect& volume);
  BOOL UpdateTickWindow(CStockKey* key, int flag, CRect& out);
  BOOL ReloadIndicatorNow(CStockKey* key, CRect& out);
  BOOL CheckMarketStateChanged(const CStockKey* key, CRect& out);
  BOOL AreTicksUpdated(const CStockKey* key) const;
  BOOL QuoteLimitsChanged(const CStockKey* key);
  BOOL IndicatorTicksUpdated(const CStockKey* key) const;
  BOOL IsVolumeOverPrice(BOOL priceChanged) const;

  // ---- Benchmark keys, trade marks, alert prices (TickChartMarks.cpp) --------------------------------------------
  BOOL RebuildBenchmarkKeys();
  BOOL IsSameBenchmarkList(const CBenchList& list) const;
  BOOL ReplaceBenchmarkKey(const CStockKey* key);
  int BenchmarkIndexOf(const CStockKey* key) const;
  void ClearBenchmarkKeys();
  void RebuildTradeMarks();
  void ClearTradeRecords();
  void RebuildAlertPrices();
  // The benchmark keys of the list in use (none may be null).
  const std::vector<std::unique_ptr<CStockKey>>& GetBenchmarkKeys() const;

  // ---- Band kinds, value texts, indicator data kinds (TickChartValues.cpp) ---------------------------------------
  BOOL GetPriceScaleKind(const CStockKey* key, int* bandKind, int* rangeMode) const;
  BOOL GetPriceAreaScale(const CStockKey* key, const CRect& priceArea, CRect& upper, CRect& lower, int& top,
                         int& bottom, int& reference, BOOL& oneBand) const;
  // The price-area scale as one record (GetPriceAreaScale's outputs).
  BOOL GetPriceScaleParams(const CStockKey* key, const CRect& priceArea, PriceScaleParams& out) const;
  BOOL IsRangeMode4(const CStockKey* key) const;
  int GetRefPriceText(const CStockKey* key, std::string& text) const;
  void FormatPriceBySpread(const CStockKey* key, double price, std::string& text) const;
  void FormatFieldValue(const CStockKey* key, int value, std::string& text, BOOL oneMoreDigit) const;
  // The text of a price-scale level, one text for its label and for the strip's width, so no label is cut: the
  // change to the reference on the percent scale (empty without a reference: no label), listed stocks by the
  // chart's price text, others by their decimals; "--" for a missing price. The rate charts label their scale
  // as rates.
  virtual std::string PriceLabelText(const CStockKey* key, int price) const;
  // A price's change against a base (not 0) as the ratio labels show it: "%.2f%%" of the base.
  static std::string ChangeRatioText(int price, int base);
  // A volume-scale value as the symbol shows a trade's volume: the key counts in trade units (lots), the text in
  // shares or contracts. shown receives the figure the text shows, back in the key's units.
  std::string VolumeLabelText(const CStockKey* key, double value, double* shown = nullptr) const;
  std::vector<int> GetIndicatorDataKinds(const CStockKey* key, int indicator) const;
  BOOL EnsureIndicatorTicks();
  static BOOL IsAltIndicator(int id);
  static BOOL GetBaseIndicator(int id, int& base);
  BOOL HasVolumeArea() const { return m_nVolumeMode != 0; }
  BOOL IsVolumeSeparate() const { return m_nVolumeMode == 1; }
  BOOL IsVolumeOverlay() const { return m_nVolumeMode == 2; }
  BOOL IsYLabelSplit(BOOL* split) const;
  BOOL IsYScaleLimits(BOOL* limits) const;
  BOOL IsTwoColourLine() const;
  static BOOL IsIndexSymbol(const CStockKey* key);
  BOOL HasIndValueData(BOOL* has) const;
  BOOL IsTickUpdatedNow(const CStockKey* key) const;
  int FindTickIndexNear(const CStockKey* key, int frequency, int count, int seconds) const;

  // ---- Seconds buckets (SecsBuckets) --------------------------------------------------------------------------------
  // Whether the chart keeps seconds buckets at all and reads the named price levels (CDP) its settings ask for;
  // the compact charts outside a tick pane draw neither and so keep and ask for neither.
  virtual BOOL KeepsSecsBuckets() const { return TRUE; }
  virtual BOOL ShowsCdpLevels() const;
  // Without buckets kept, nothing is made and the seconds chart never counts as active.
  void InitChartDrawSecs();
  BOOL IsSecsChartActive() const;
  int FillSecsData(int start, int count);
  BOOL SessionsChanged(const std::vector<UINT>& starts, const std::vector<UINT>& ends) const;
  int GetSecsCount() const;
  const std::vector<CChartData>& GetSecsData() const { return m_secs.GetSecsData(); }
  void StartSecsJob();

  // ---- Price and volume series (TickChartSeries.cpp) -----------------------------------------------------------------
  void DrawPriceSeries(CDC* dc, const CRect& priceArea);
  void DrawSecsPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end);
  void DrawTickPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end);
  void DrawTickVol(CDC* dc, const CRect& volumeArea);
  BOOL FindPriceDiffEntry(int time, int& index) const;
  void LayoutPriceDiff(const CRect& priceArea, const CRect& volumeArea);
  void DrawPriceDiff(CDC* dc);
  void DrawCloseSegment(CDC* dc, int x0, int y0, int x1, int y1);
  void DrawStickSegment(CDC* dc, int x, int yHigh, int yLow, int yOpen, int yClose);
  void DrawRangeSegment(CDC* dc, int x, int yHigh, int yLow, int yClose, int yPrevHigh, int yPrevLow);

  // ---- Average, benchmark and indicator series (TickChartAverage/Benchmark/Indicator.cpp) ------------------------
  BOOL BuildAvgSeries(const CStockKey* key, int frequency, BOOL append, int end);
  BOOL FindAvgEntry(const CStockKey* key, int time, int hint, int& index) const;
  void DrawMinAVG(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end);
  void DrawTickAvg(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end);
  void DrawBenchMark(CDC* dc, CStockKey* benchmark, const PriceScaleParams& scale, int number);
  void DrawTickBenchmark(CDC* dc, CStockKey* benchmark, const PriceScaleParams& scale, int number);
  void WidenSessionsToIndicator();
  // Widens the session table over outside time sections (seconds of the day): the union of both, session i
  // taking union range i while the table has sessions (a range that ends before it starts only moves the
  // session's start earlier). A benchmark's sessions and a past day's actual sections are laid on the table so.
  void FitSessionsToSections(const TradeSessions& sections);
  void DrawIndicator(CDC* dc, const CRect& indicatorArea);
  void DrawIndicatorTitle(CDC* dc, const CRect& indicatorArea);
  BOOL GetIndicatorRange(CDC* dc, const std::vector<TickMinuteRecord>* records, int& start, int& end) const;
  int IndicatorIndexToX(int offset) const;
  BOOL CreateIndicator();
  BOOL RecalcIndicator();
  // The value range of the records a repaint shows, handed to the indicator scale; changed: the scale moved.
  BOOL UpdateIndicatorRange(BOOL* changed = nullptr);

  // ---- Axis labels, grid lines and value marks (TickChartLabels.cpp) -----------------------------------------------
  void DrawAreaBorders(CDC* dc, const TickChartLayout& layout);
  void DrawPriceLabelsSplit(CDC* dc, CStockKey* key, const CRect& upper, const CRect& lower,
                            const PriceScaleParams& scale);
  void DrawRefLine(CDC* dc, const CRect& priceArea, const PriceScaleParams& scale);
  void DrawVolumeLabels(CDC* dc, const CRect& volumeArea, const CRect& strip);
  void DrawVolumeLabelsUnit(CDC* dc, const CRect& volumeArea, const CRect& mark);
  void DrawIndicatorLabels(CDC* dc, const CRect& indicatorArea, const CRect& strip);
  void DrawHourGrid(CDC* dc, const CRect& timeAxis, const CRect& chart);
  void DrawTickTimeGrid(CDC* dc, const CRect& timeAxis, const CRect& chart);
  void DrawMaxMin(CDC* dc, const CRect& priceArea);
  void DrawMaxMinVol(CDC* dc, const CRect& volumeArea);
  void PlaceMaxVolLabel(CDC* dc, const CRect& volumeArea);
  void DrawCdpMarks(CDC* dc, const CRect& priceArea, const CRect& cdpColumn);
  void DrawCdpStars(CDC* dc, const CRect& cdpColumn);
  void DrawAlertLines(CDC* dc, const CRect& priceArea);
  void DrawPriceLineTexts(CDC* dc, const CRect& priceArea);

  // ---- Trade marks drawing (TickChartTrades.cpp) ---------------------------------------------------------------------
  void DrarEvoruMarks(CDC* dc, const TickChartLayout& layout);
  int DrarEvoruGroup(CDC* dc, const TickChartLayout& layout, const std::vector<const COrder*>& records,
                     BOOL firstSide, BOOL bothSides);
  BOOL LayoutTradeGroup(CDC* dc, const TickChartLayout& layout, const std::vector<const COrder*>& records);
  BOOL TradeMarkPoint(const COrder& record, const CRect& priceArea, CPoint& out) const;
  BOOL PlaceTradeBoxes(const CRect& area, CPoint point, CSize box, CRect& first, CRect& second) const;
  BOOL PlaceTradeBoxesSimple(const CRect& area, CPoint point, CSize box, CRect& first, CRect& second) const;

  // ---- Drawing-tool coordinates (TickChartTools.cpp) -----------------------------------------------------------------
  bool PriceToYInScale(double price, CPoint& out, BOOL setY) const;
  double StepToolPrice(double price, int steps, const CRect& priceArea, int* newArea, BOOL* movedDown,
                       BOOL* movedUp) const;
  int NeighbourArea(int area, BOOL upward) const;

  // ---- Inspector rows and value texts (TickChartCursorRows.cpp) -------------------------------------------------------
  // Whether the price rows carry the basis row: the setting on, a symbol set and a futures key that has a basis.
  bool ShowsBaseDifRow(const CStockKey* key) const;
  int FillBenchmarkInspectorRows(int firstRow, const CStockKey* key, int time, std::vector<InspectorRow>& rows);
  int FillIndicatorInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows);
  int FillIndicatorLineRows(int indicator, int colourVariant, int bar, std::vector<InspectorRow>& rows);
  std::vector<std::string> GetIndicatorLineLabels(int indicator) const;
  std::vector<int> GetIndicatorLineColors(int indicator, int colourVariant) const;
  std::vector<std::string> FormatIndicatorLineValues(int indicator, int bar) const;
  BOOL GetIndicatorValueKind(int indicator, const CStockKey* key, std::string& format, int& kind, BOOL& isPrice,
                             BOOL plain) const;
  std::string GetIndicatorUnitText(int indicator, int symbolType) const;
  std::string GetIndicatorName(int indicator) const;
  // A value written by its value kind (1 to 10) and format text; kind 1 takes futures-like symbols' values in
  // units of 10000, a theoretical price shows no decimals (the scale's form). Empty for a kind without a text.
  std::string FormatScaledValue(double value, int kind, const std::string& format) const;
  // A value of the series kinds the symbol key writes (5 to 9: option figures, percentages, basis, inner value,
  // theoretical price with `theoryDigits` decimals); empty for another kind or without a key.
  std::string FormatKeySeriesValue(const CStockKey* key, double value, int kind, int theoryDigits) const;
  // A value of kind 4 with its unit; FALSE (no text) for symbols that have none.
  BOOL FormatValueWithUnit(double value, BOOL plain, std::string& text, std::string& unit) const;
  // An indicator value written by its value kind, and its unit; FALSE when no text was made.
  BOOL FormatIndicatorValue(int indicator, double value, BOOL plain, std::string& text, std::string& unit) const;
  static int ChangeColor(int value);
  static int PriceColor(int reference, int price);
  int TickColor(const CStockKey* key, int bar) const;
  void CalcToolValueLabelTexts(const TickToolPoint& point, std::string& yText, std::string& xText);

  // ---- Price range and price scale (TickChartPriceScale.cpp) ---------------------------------------------------------
  bool RecalcPriceRange(BOOL* changed);
  double PriceAtY(int y, const PriceScaleParams& scale) const;
  bool CalcPriceStepByTick(const CRect& priceArea, int rowHeight, int& step, int& count);
  bool CalcAutoPriceRange(const CStockKey* key, int subMode);
  bool CalcPercentRange(const CStockKey* key, int& maximum, int& minimum, BOOL exact);
  void FitPercentRangeRect(const CStockKey* key, int& maximum, int& minimum, CRect& rect) const;
  bool CalcPriceLabelWidth(CDC* dc);
  void AddRangeMargin(int& maximum, int& minimum) const;
  void AlignType17Range(const CStockKey* key, int& maximum, int& minimum) const;

  // ---- Volume and indicator scales (TickChartVolumeScale.cpp) --------------------------------------------------------
  void RecalcAllScales(CDC* dc, CStockKey* key);
  void RecalcScalesKeepRange(CDC* dc, CStockKey* key);
  bool RecalcPriceRangeOnly(BOOL* changed);
  bool CalcVolumeScale(CDC* dc);
  bool GetVolumeScale(CDC* dc, const CRect& volumeArea, BOOL linear, int& top, int& stepOrPower) const;
  // The volume area and the scale over it that the settings ask for (linear or by decades); false when the
  // area or the scale cannot be had.
  struct VolumeScaleParts {
    CRect area;
    BOOL linear = FALSE;
    int top = 0;
    int stepOrPower = 0;
  };
  bool ReadVolumeScale(CDC* dc, const CTickModeData& data, VolumeScaleParts& out) const;
  static void LinearVolumeStep(int top, int& step);
  static int LogScaleTop(int& value);
  int VolumeToY(double value, const CRect& volumeArea, BOOL linear, int top) const;
  double YToVolume(int y, const CRect& volumeArea, BOOL linear, int top) const;
  bool CalcVolumeLabelWidth(CDC* dc);
  bool CalcIndScaleRange(CDC* dc, BOOL* changed);
  bool CalcIndLabelRows(CDC* dc, const CRect& indicatorArea, int& count, int& rows);
  bool CalcIndScaleLabels(CDC* dc);
  bool CalcIndLabelWidth(CDC* dc, const CStockKey* key);
  double YToIndValue(int y, const CRect& indicatorArea) const;
  int GetIndicatorId() const;
  int GetModeIndicatorId() const;
  int RowHeight() const;

  // ---- CDP levels, data access, small services (TickChartServices.cpp) -----------------------------------------------
  bool LoadCdpLabels(const CStockKey* key);
  bool FindBenchmarkTickRange(const CStockKey* benchmark, int count, int& first, int& last) const;
  int FindTickAfterTime(const CStockKey* key, int from, int to, int time) const;
  bool FindSessionBars(const CStockKey* key, int session, int& first, int& last) const;
  int FillMinuteRecords(const CStockKey* key, int firstTick, int count);
  void FillSpecialIndicator(const CStockKey* key, int indicator);
  bool IsSpecialIndicatorShown() const;
  static void TradeMarkColor(char side, int kind, int& colour);
  static std::string TradeMarkLabel(char side, int kind);
  int DrawPriceLine(CDC* dc, const CRect& priceArea, int price, COLORREF colour, BOOL withoutLabel,
                    const std::string& label);
  bool CalcTextBlockRect(CDC* dc, const CRect& rect, const std::string& text, CRect& out) const;
  bool CalcExtremePriceLabel(CDC* dc, const CStockKey* key, const CTickModeData* data, CFontRefObject* font,
                             const CRect& priceArea, BOOL maximum, CRect& out, std::string& text) const;
  bool GetPriceFieldText(const CStockKey* key, int& price, int kind, int source, std::string& text) const;

  // ---- State the tests and derived charts read ----------------------------------------------------------------
  BOOL IsDrawSecs() const { return m_bDrawSecs; }
  int GetSessionCount() const { return m_nSessionCount; }
  const std::vector<UINT>& GetSessionStarts() const { return m_arSessionStart; }
  const std::vector<UINT>& GetSessionEnds() const { return m_arSessionEnd; }
  int GetStartIndex() const { return m_nStartIndex; }
  void SetStartIndex(int index) { m_nStartIndex = index; }
  const std::vector<UINT>& GetTickTimes() const { return m_arTickTimes; }
  int GetVolumeMode() const { return m_nVolumeMode; }
  BOOL IsShowInd() const { return m_bShowInd; }
  int GetPriceTop() const { return m_nPriceTop; }
  const std::array<int, 10>& GetPriceLabels() const { return m_arPriceLabels; }
  int GetPriceLabelWidth() const { return m_nPriceLabelWidth; }
  const std::array<int, 4>& GetVolumeLabels() const { return m_arVolumeLabels; }
  int GetPriceBottom() const { return m_nPriceBottom; }
  int GetVolumeMax() const { return m_nVolumeMax; }
  int GetTickFreq() const { return m_nTickFreq; }
  int GetMinuteFreq() const { return m_nMinuteFreq; }
  const TickChartDrawCache& GetDrawCache() const { return m_drawCache; }
  double GetIndMax() const { return m_dIndMax; }
  double GetIndMin() const { return m_dIndMin; }
  const std::array<double, 5>& GetIndLabels() const { return m_arIndLabels; }
  CIndValue* GetIndValue() const { return m_pIndValue.get(); }
  CToolYValueWnd& GetYValueWnd() { return m_wndYValue; }
  CToolYValueWnd& GetXValueWnd() { return m_wndXValue; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnShowWindow(BOOL show, UINT status);
  BOOL OnEraseBkgnd(CDC* dc);
  void OnDraw(CDC* dc) override;
  // The chart's drawing steps over a background the caller laid: without the chart area's fill, the market-state
  // caption, the indicator area and the drawing tools (the small charts outside a tick pane).
  void DrawCompactChart(CDC* dc, const TickChartLayout& layout);
  // The strips every benchmark key the notification concerns changed, added to update.
  void AddBenchmarkUpdates(int type, const void* payload, CRect& update);
  // Invalidates the strips a notification changed (a strip across the whole width drops the repaint cache).
  void InvalidateUpdate(const CRect& update);
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  LRESULT OnKvsNotify(WPARAM type, LPARAM payload);
  LRESULT OnTradeCenterNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnSecsBucketsDone(WPARAM wParam, LPARAM lParam);

  // The chart font of every layout measurement: the mode data's digit font one size below the pane's; null
  // without mode data.
  CFontRefObject* GetChartFont(CDC* dc) const;
  // A price label's text in the chart font, right-aligned at the strip's right and centred on y, on its
  // background, clipped to the strip.
  void DrawPriceLabelText(CDC* dc, CFontRefObject& font, const CRect& strip, int y, const std::string& label,
                          COLORREF text, COLORREF back) const;
  // The first session start (time of the day's first minute, 0 when none) the time mapping needs.
  int GetFirstMinuteTime() const;
  // A volume as the information box writes it: the symbol's volume text and its kind label; "--" when missing.
  std::string FormatVolumeText(const CStockKey* key, int value) const;

  // The price scale's labels (TickChartPriceScale.cpp): the symbol's scale class (0 plain, 1 rounded to powers
  // of ten, 2 aligned steps) and the three placements by class, each filling the label table from its start and
  // answering how many it placed; the split of the volume drawn over the price area once the labels stand.
  int PriceScaleClass(const CStockKey* key) const;
  int CalcClass0Levels(const CStockKey* key, const CRect& area, int rowHeight);
  int CalcClass1Levels(const CStockKey* key, const CRect& area, int rowHeight);
  int CalcClass2Levels(const CStockKey* key, const CRect& area, int rowHeight);
  void PlaceVolumeSplit(const CRect& priceArea, int levels);

  // ---- Members, in declaration order ------------------------------------------------------------------------
  // Benchmark lists 0 and 1; only the list of the benchmark index in use is filled. A slot may hold null.
  std::array<std::vector<std::unique_ptr<CStockKey>>, 2> m_arBenchmarkKeys;
  // Holds the benchmark symbols' subscriptions while their keys live.
  CTickChartBenchmark m_benchmark;
  BOOL m_bDrawSecs = FALSE;
  std::vector<UINT> m_arSessionStart;
  std::vector<UINT> m_arSessionEnd;
  int m_nSessionCount = 0;
  int m_nStartIndex = -1;
  int m_nBarWidth = 1;
  std::vector<UINT> m_arTickTimes;
  int m_nPriceTop = 0;
  int m_nPriceBottom = 0;
  std::array<int, 2> m_arPriceLabelResults{};  // written by the price-label drawing, cleared before it
  std::array<int, 10> m_arPriceLabels{};
  int m_nPriceLabelWidth = 0;
  int m_nVolumeMode = 0;
  std::array<int, 4> m_arVolumeLabels{};
  int m_nVolumeSplitY = -1;
  int m_nPriceScaleClass = 0;
  int m_nVolumeMax = 0;
  int m_nVolumeLabelWidth = 0;
  BOOL m_bShowInd = FALSE;
  std::array<double, 5> m_arIndLabels{};
  double m_dIndMax = 0;
  double m_dIndMin = 0;
  // The series of the indicator in use; made when the indicator is, freed when the chart is taken away.
  std::unique_ptr<CIndValue> m_pIndValue;
  int m_nIndLabelWidth = 0;
  std::string m_strTipTextA;
  std::string m_strTipTextW;
  CToolYValueWnd m_wndYValue;
  CToolYValueWnd m_wndXValue;
  TickToolPoint m_lastToolPoint;
  std::vector<std::unique_ptr<COrder>> m_arTradeRecords0;
  std::vector<std::unique_ptr<COrder>> m_arTradeRecords1;
  std::map<TradeMarkKey, std::vector<const COrder*>> m_mapTradeMarks;
  std::vector<std::string> m_arAlertPrices;
  CRect m_rcPriceDiff;
  int m_nPriceDiffMax = 0;
  std::array<int, 2> m_arPriceLabelValues{};
  // The CDP balloon (a CBalloonHelp); null while none shows.
  std::unique_ptr<CWnd> m_pBalloon;
  std::array<CdpLabel, 4> m_cdpLabels;
  int m_nHoverCdpLabel = -1;
  std::array<int, 7> m_avgState{};
  int m_nMinPriceTime = kChartMissing;
  int m_nMinPrice = kChartEmptyMin;
  int m_nMinPriceDrawn = kChartEmptyMin;
  int m_nMaxPriceTime = kChartMissing;
  int m_nMaxPrice = kChartMissing;
  int m_nMaxPriceDrawn = kChartMissing;
  int m_nPriceDiffMidY = 0;
  CRect m_rcMaxPrice;
  CRect m_rcMinPrice;
  CRect m_rcMaxPriceDrawn;
  CRect m_rcMinPriceDrawn;
  CPoint m_ptMaxVol;
  int m_nMaxVol = 0;
  int m_nPrevMaxVol = 0;
  CRect m_rcMaxVol;
  CRect m_rcMaxVolDrawn;
  BOOL m_bMaxVolFound = FALSE;
  std::set<int> m_setExcludedTicks;
  std::vector<ChartTimeValue> m_arPriceDiffMin;
  std::vector<ChartTimeValue> m_arPriceDiffTick;
  int m_nTickFreq = 1;
  int m_nMinuteFreq = 50;
  std::vector<TickMinuteRecord> m_arMinuteRecords;
  std::vector<ChartAvgEntry> m_arAvgSeries;
  int m_nLastMarketState = -1;
  int m_nLastQuoteStatus = -1;
  TickChartDrawCache m_drawCache;
  int m_nLastLimitUp = kChartMissing;
  int m_nLastLimitDown = kChartMissing;
  // The seconds buckets and their worker; the worker is stopped when the window goes or the chart is taken away.
  CSecsBuckets m_secs;

 private:
  // The steps the reload sequences share.
  void RebuildSeries(CStockKey* key);     // series rebuild from the key's ticks
  void ReloadCdpData(CStockKey* key);     // CDP levels when ShowCDP is on
  void RefillSecsData();                  // the seconds buckets when the seconds chart is active
  void RebuildMinuteRecords(CStockKey* key);
  // Benchmark keys, chart setup, seconds buckets, indicator ticks and minute records, in that order.
  void ReloadSetupAndBuckets(CStockKey* key);
  void ResetMarksAndCache();              // extreme marks, last limits, repaint cache
  void NotifyToolsIfCurrent();            // the latest tick to the tools when the current tool is here
  // A new width or setting: the tick-index chart's start and times, then the scales (all of them when the start
  // moved).
  void RefitScales(CStockKey* key);
  int CurrentFrequency() const { return m_bDrawSecs ? m_nTickFreq : m_nMinuteFreq; }

  // Mapping helpers.
  int CountedSessions() const;  // the first four sessions
  int ShownTickCount() const;   // ticks from m_nStartIndex to the newest
  // The axes of the chart's current sessions and shown ticks between these edges; they refer to the window's
  // session and tick-time lists, so they live no longer than one operation.
  CTickChartTimeAxis TimeAxis(int left, int right) const;
  CTickChartIndexAxis IndexAxis(const CRect& area) const;
  BOOL NarrowRange(const CStockKey* key, int frequency, int target, int& first, int& last) const;
  static BOOL NarrowBySamples(const std::function<int(int)>& timeOf, int target, int& first, int& last);
  BOOL LookupTicksByX(const CStockKey* key, int frequency, const CRect& area, int x, int& index) const;
  int LineWidthSetting() const;
  // The repaint strip of one series from its newest point back (see CalcPriceStrip); xOf answers kChartMissing
  // for a point without a valid time.
  BOOL CalcStrip(int newest, const std::function<int(int)>& xOf, const CRect& area, DrawCacheEntry& entry,
                 CRect& out) const;
  BOOL CalcTickPriceStrip(const CStockKey* key, const TickChartLayout& layout, CRect& out);

  // TickChartValues.cpp
  // The range mode of the price scale from YScale and the symbol (0 none, 2 limits, 3 automatic, 4 percent,
  // 5 automatic) and its sub mode (0 none; 1 limits; 2 symmetric, 3 ticked, 4 open steps).
  int GetPriceRangeMode(const CStockKey* key, int* subMode) const;
  // Whether a price counts for the key: present, and at least 1 unless the symbol allows negative prices.
  BOOL IsValidChartPrice(const CStockKey* key, int price) const;
  static BOOL AllowsNegativePrices(const CStockKey* key);
  // 10 to the power of (digits of the value - 4), at least 1: the grain type-1 prices are rounded to.
  static int GetPowerOfTenUnit(int value);

  // TickChartPriceScale.cpp
  // The first bar the price range looks at: the tick-index chart's start, else the first minute.
  int FirstRangeBar() const;
  void WidenByCdpLevels(const CStockKey* key, int& maximum, int& minimum) const;
  void WidenByBenchmarks(const CStockKey* key, int reference, int& maximum, int& minimum);
  BOOL GetValidLimits(const CStockKey* key, int& limitUp, int& limitDown) const;
  void CapByLimits(const CStockKey* key, int& maximum, int& minimum) const;
  void BoundByYScaleLimits(const CStockKey* key, int& maximum, int& minimum) const;
  int BandStep(int distance, int grain, int rows) const;

  // TickChartVolumeScale.cpp
  // Steps 3 and 4 of every scale recalculation: the volume scale, then the indicator scale.
  void RecalcVolumeAndIndicatorScales(CDC* dc, CStockKey* key, BOOL indicatorFromModeData);
  // The indicator scale for the shown bars' value range [minimum, maximum] (0 to 100 for a fixed-percent series):
  // what CalcIndScaleRange does once it has read the range from the indicator series.
  bool ApplyIndScaleRange(CDC* dc, double minimum, double maximum, BOOL fixedPercent, BOOL* changed);
  int VolumeLabelsSeparate(const CRect& volumeArea, BOOL linear, int top, int stepOrPower, int rowHeight);

  // TickChartMarks.cpp: a benchmark key of a symbol, brought up to the chart's tick, annotation and minute series;
  // null when the stock manager makes none.
  std::unique_ptr<CStockKey> MakeBenchmarkKey(const std::string& symbolId) const;
  // TickChartServices.cpp, TickChartLabels.cpp: the labels of price lines waiting to be drawn (DrawPriceLine
  // hands its label over, DrawPriceLineTexts draws and empties the list).
  struct PriceLineText {
    int y = 0;
    int price = kChartMissing;
    std::string title;
  };
  std::vector<PriceLineText> m_arPriceLineTexts;
  // TickChartLabels.cpp: the price labels with their grid; split: on the two-part scale, recording where the
  // labels stand for the volume inside the price area.
  void DrawPriceLevels(CDC* dc, CStockKey* key, const CRect& upper, const CRect& lower, const PriceScaleParams& scale,
                       BOOL split);
  // TickChartLabels.cpp: the volume labels; unit: the variant that leaves out levels reading as the second one.
  void DrawVolumeLevels(CDC* dc, const CRect& volumeArea, const CRect& strip, BOOL unit);
  // TickChartTrades.cpp: the layout of the trade-mark group being placed: its point, the arrow, a price box and a
  // quantity box per record, and the side (right of the point or left) and direction (boxes above or below) tried.
  struct TradeBoxRow {
    CRect price;
    CRect quantity;
    std::string priceText;
    std::string quantityText;
  };
  struct TradeGroupLayout {
    CPoint point;
    CRect arrow;
    std::vector<TradeBoxRow> rows;
    BOOL right = TRUE;
    BOOL up = TRUE;
  };
  TradeGroupLayout m_tradeLayout;

 public:
  // TickChartMarks.cpp, TickChartServices.cpp: what the marks hold, for derived charts and tests.
  const std::map<TradeMarkKey, std::vector<const COrder*>>& GetTradeMarks() const { return m_mapTradeMarks; }
  const std::vector<std::string>& GetAlertPrices() const { return m_arAlertPrices; }
  const std::array<CdpLabel, 4>& GetCdpLabels() const { return m_cdpLabels; }
  const std::vector<TickMinuteRecord>& GetMinuteRecords() const { return m_arMinuteRecords; }
  // TickChartLabels.cpp: an alert's price text as a whole price of a symbol with these decimal places
  // (kChartMissing when it is no number).
  static int AlertTextToPrice(const std::string& text, int decimals);

 private:
  // TickChartSeries.cpp
  // One minute (or bucket) of a drawn line, prices before mapping.
  struct SeriesBar {
    int time = 0;
    int open = 0;
    int high = 0;
    int low = 0;
    int close = 0;
  };
  // Answers FALSE for a minute that is not drawn, else fills the bar (open, high and low already fallen back).
  using SeriesBarFn = std::function<BOOL(int index, SeriesBar& bar)>;
  // The rectangle the price lines map x onto: the width of the scale's rectangles, the height of both.
  static CRect PriceSeriesArea(const PriceScaleParams& scale);
  BOOL IsTimeInSession(int time) const;
  // Where a drawing of one series starts: 0 for a whole drawing, else a point just left of the clip box; -1 when
  // the clip box is empty. xOf answers kChartMissing for a point without a valid time.
  int PartialStartIndex(CDC* dc, const CRect& area, const DrawCacheEntry& entry,
                        const std::function<int(int)>& xOf) const;
  // The y the lead segment of a time-chart line is drawn at: the reference price, else the fallback price.
  int LeadY(const CStockKey* key, const PriceScaleParams& scale, int fallbackPrice) const;
  // Draws the lead from the area's left edge 10 pixels right (not on the tick-index chart) and narrows the area by
  // it.
  void DrawSeriesLead(CDC* dc, CRect& area, int y) const;
  // Draws minutes start .. end - 1 one minute behind in the segment style (firstStick: the first minute of a whole
  // drawing in the stick style); pens (may be null) chooses by the close; accepted sees every drawn minute.
  void DrawMinuteLine(CDC* dc, const CRect& area, const PriceScaleParams& scale, int start, int end, int style,
                      BOOL firstStick, const SeriesBarFn& barOf, CChartDirectionPens* pens,
                      const std::function<void(const SeriesBar&)>& accepted);
  // The price line of minutes or buckets from the lead on, drawn from where a partial repaint starts in the style;
  // xOf places a bar in the area the lead leaves; byMinute floors the first point to its minute. The start drawn
  // from, or -1 when nothing was.
  int DrawPriceBars(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end, DrawCacheEntry& entry,
                    const SeriesBarFn& barOf, const std::function<int(const CRect&, int)>& xOf, int style,
                    BOOL byMinute);
  // The day's highest and lowest price drawn so far, and their times, raised by a drawn minute or bucket.
  void NoteDrawnExtremes(const SeriesBar& bar);
  // The price pens of the mode data's line colour and width.
  std::unique_ptr<CChartDirectionPens> MakePricePens(CDC* dc, int width) const;
  // The minute volume (field 515, else 51) as a double; the missing double when neither is present.
  double MinuteVolume(const CStockKey* key, int index) const;
  void UpdateMaxVol(int volume, CPoint top);
  // x of a minute (or tick) of the key's series on the time chart; kChartMissing without a valid time.
  int SeriesTimeX(const CStockKey* key, int frequency, const CRect& area, int index) const;
  // A point of a line placed by tick index: the first is moved to, a later one joined unless it lies left of the
  // one before; FALSE when the point was left out.
  static BOOL JoinIndexPoint(CDC* dc, int x, int y, bool& moved, int& previousX);
  // The timing line of a series drawn from start to end (written when logging decides it is due).
  void LogSeriesTiming(const CChartPerf& perf, CDC* dc, const std::string& symbol, const std::string& step,
                       int start, int end) const;

  // TickChartIndicator.cpp: the records of the indicator series in use (per tick on the tick-index chart, per
  // minute on the time chart) and their lines.
  int IndicatorRecordCount() const;
  // The record's first field (a time of the day); kChartMissing outside the records.
  int IndicatorRecordTime(int record) const;
  // Value column 0, 1 or 2 of a record; kIndValueMissing outside the records.
  double IndicatorRecordValue(int record, int column) const;
  int IndicatorLineCount() const;
  // How many lines an indicator shows on a symbol type (what its series is made with).
  static int IndicatorLineCountOf(int indicator, int symbolType);
  // The series in use holds a ratio whose scale is fixed to 0 .. 100.
  BOOL IsIndicatorPercent() const;
  int IndicatorLineColumn(int line) const;
  // x of a record in the area (by tick index or by time); kChartMissing for a record without a time.
  int IndicatorRecordX(const CRect& area, int record) const;
  // The indicator area of the current layout, left inset applied; FALSE when there is none.
  BOOL HasIndicatorArea(CRect& area) const;
  // Whether m_pIndValue was made per tick (the tick-index chart) or per minute.
  bool m_indPerTick = false;

  // TickChartAverage.cpp
  BOOL AvgTickCounts(int volume, int time, int price) const;

  // TickChartBenchmark.cpp
  // The reference prices a benchmark line is scaled by: the benchmark's (FALSE when it has none) and the window
  // symbol's (the benchmark's when the window symbol has none).
  BOOL GetBenchmarkRefs(const CStockKey* benchmark, int& benchmarkRef, int& keyRef) const;

  // TickChartSeries.cpp, TickChartAverage.cpp: the series the tests, the inspector and derived charts read.
 public:
  const std::vector<ChartAvgEntry>& GetAvgSeries() const { return m_arAvgSeries; }
  // The price-difference series of the chart in use (per tick on the tick-index chart, per minute otherwise).
  const std::vector<ChartTimeValue>& GetPriceDiffSeries() const {
    return m_bDrawSecs ? m_arPriceDiffTick : m_arPriceDiffMin;
  }
  int GetPriceDiffMax() const { return m_nPriceDiffMax; }
  int GetMaxPriceDrawn() const { return m_nMaxPrice; }
  int GetMinPriceDrawn() const { return m_nMinPrice; }

 private:
  // TickChartTools.cpp
  // Today's trade date (year * 10000 + month * 100 + day) from the key's quote time; 0 without one.
  int GetTradeDateCode(const CStockKey* key) const;
  // The time of a tool point's tick (HHMMSS), 0 when it has none.
  int ToolTimeOf(const TickToolPoint& point) const;
  // The layout, the area's rectangle and the tick count every tool operation starts from; false for an area
  // above 2, without a key or layout, and on a tick-index chart without ticks.
  bool PrepareToolArea(int area, TickChartLayout& layout, CRect& rect, int& count) const;
  // The indicator's shown bars; false when it has none.
  bool GetIndicatorBars(int& first, int& last) const;
  int ToolPriceAt(const CStockKey* key, int bar) const;
  // In the percentage scale, a price held inside the scale's range.
  double ClampToPercentRange(const CStockKey* key, double price) const;
  BOOL ToolPointToX(int area, const TickToolPoint& point, const CRect& rect, int count, BOOL clamp, int& x,
                    BOOL& insideX) const;
  BOOL ToolPointToY(int area, const TickToolPoint& point, const CRect& rect, int& y) const;
  // The time chart's volume area steps whole minutes.
  int StepToolMinute(const CStockKey* key, const CRect& rect, int bar, int steps, int count) const;

  // TickChartCursorRows.cpp
  std::string GetSymbolName(const CStockKey* key) const;
  // Hong Kong symbols whose volume needs the exchange's real-time entitlement.
  BOOL IsVolumeHidden(const CStockKey* key) const;
  std::string MinuteVolumeText(const CStockKey* key, int bar, int minute) const;
  std::string CursorVolumeText(const CStockKey* key, int y) const;
  int ToolBarX(const CStockKey* key, const TickChartLayout& layout, int bar) const;
  // Sizes a value label to its text and moves it to its anchor; FALSE when neither text nor place changed.
  BOOL PlaceValueLabel(CToolYValueWnd& label, CRect& placed, const std::string& text, CPoint anchor,
                       BOOL timeLabel);
  CRect m_rcYValuePlaced;
  CRect m_rcXValuePlaced;

  // TickChartInput.cpp
  // The inspector position (the last tool point's bar) to the pane's other windows.
  void BroadcastInspector();
  BOOL OfferToolMouse(UINT message, UINT flags, CPoint point);
  BOOL IsCrossLineShown() const;
  // The tip control, made on the first mouse move over the shown chart.
  void EnsureToolTips();
  int LinePriceY(const CStockKey* lineKey, int price, const PriceScaleParams& scale) const;
  BOOL HitTestTimeLine(const CStockKey* lineKey, const CRect& priceArea, const CRect& rect, CPoint cursor,
                       const PriceScaleParams& scale, int& entry);
  BOOL HitTestTickLine(const CStockKey* lineKey, const CRect& priceArea, const CRect& rect, CPoint cursor,
                       const PriceScaleParams& scale, int& entry);
  // The benchmark's last tick at or before a time of day; -1 when none.
  int BenchmarkBarAtTime(const CStockKey* benchmark, int time) const;
  std::shared_ptr<CToolTipCtrl> m_toolTips;

 private:
  // TickChartSecs.cpp, TickChartDraw.cpp, TickChartNotify.cpp
  // What the seconds buckets read of the window on every call.
  SecsChartSource SecsSource() const;
  // The fill of the drawing DC with the chart's layers 2 to 9 of the paint order, shared by OnDraw and
  // DrawBackground; timed says whether the slow steps are timed.
  void DrawChartLayers(CDC* dc, const TickChartLayout& layout, BOOL timed);
  // Layers 3 to 9: the axes, scales, borders, CDP marks and the series, over whatever background lies there.
  void DrawScalesAndSeries(CDC* dc, const TickChartLayout& layout, BOOL timed);
  // The market-order and alert-price lines the settings ask for.
  void DrawPriceMarks(CDC* dc, const TickChartLayout& layout);
  // R of a data notification: the extreme-price and max-volume marks that moved, then the line-width raise.
  void AddMovedMarks(CRect& update);
  // Types 4 and 5 of OnStockNotify (the main symbol's ticks), and the steps of a benchmark's new ticks.
  BOOL OnStockTicks(CStockKey* key, int type, CRect& update, CRect& volume);
  BOOL OnBenchmarkTicks(CStockKey* benchmark, int type, CRect& out);
  // The range, scale and label width of the price scale, then the volume steps when volume lies over the price.
  void RecalcBenchmarkScales(BOOL priceChanged);
  // The indicator values brought up to date, its range and labels (the whole client when they moved).
  void ReloadIndicatorValues(CStockKey* key);
  int PriceLabelStep(BOOL benchmark, CRect& out, BOOL* changed);
  // The symbol id of the key, the first text of every timing line.
  std::string StockId() const;
  // The key has ticks of a frequency the chart has not reacted to yet (the pane brings the key up to date before
  // it tells its children); RememberTicks marks what the key holds now as seen.
  BOOL TicksUpdated(const CStockKey* key, int frequency) const;
  void RememberTicks(const CStockKey* key);
  // The latest tick to the tools when the current tool is this chart's and the chart is at the latest.
  void NotifyToolsIfLatest();
  // Tick counts seen per symbol id and frequency.
  std::map<std::pair<std::string, int>, int> m_seenTicks;
};
