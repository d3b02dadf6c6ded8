#pragma once
// CTATLBObj: the model of a line-break chart. It reads a symbol's history and today's live bars from its key,
// keeps the price array the boxes are built from, turns the closes into boxes (a new box only when a close
// carries the trend past the last box or reverses past the extreme of the last N boxes) and offers the scales
// and pixel mappings the window, its read-outs and the drawing tools share. It draws nothing itself.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/HistData.h"
#include "ext/symbols/KBarRecord.h"
#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/objects/InspItem.h"
#include "ta/kchart/HistDataSets.h"

class CDC;
class CFont;

class CColorSet;
class CKChartModeData;
class CModeData;
class CStockKey;

// One box of the chart. Prices are in the symbol's integer units.
struct TLBBox {
  int startDate = 0;
  int endDate = 0;
  int startSecondDate = 0;
  int endSecondDate = 0;
  int startTime = 0;
  int endTime = 0;
  double volume = -2147483648.0;
  int barWord = static_cast<int>(0x80000000u);
  int close = static_cast<int>(0x80000000u);
  int open = static_cast<int>(0x80000000u);
  int high = static_cast<int>(0x80000000u);
  int low = static_cast<int>(0x80000000u);
  // [0] top, [1] bottom, [2] direction (1 up, 2 down).
  std::vector<double> values;

  // A box completed by a bar: its end and start fields the bar's, its last six fields the bar's.
  static TLBBox FromBar(const KBar& bar);
  // Value k, or the missing value when the box has no such value.
  double GetValue(int k) const;
  double Top() const { return GetValue(0); }
  double Bottom() const { return GetValue(1); }
  double Direction() const { return GetValue(2); }
};

class CTATLBObj : public CObject {
  DECLARE_DYNCREATE(CTATLBObj, CObject)
  CTATLBObj() = default;
  ~CTATLBObj() override = default;
  CTATLBObj(const CTATLBObj&) = delete;
  CTATLBObj& operator=(const CTATLBObj&) = delete;

  // ---- set by the window ----
  void SetModeData(CModeData* mode) { m_pModeData = mode; }
  void SetColorSet(CColorSet* colours) { m_pColorSet = colours; }
  void SetLogScale(bool on) { m_bLogScale = on; }
  bool IsLogScale() const { return m_bLogScale; }
  void SetRightSpace(int slots) { m_nRightSpace = slots; }
  int GetRightSpace() const { return m_nRightSpace; }
  void SetFirstVisible(int index) { m_nFirstVisible = index < 0 ? 0 : index; }
  int GetFirstVisible() const { return m_nFirstVisible; }
  CKChartModeData* GetKChartModeData() const;
  CColorSet* GetColorSet() const { return m_pColorSet; }

  // ---- read by the window ----
  int GetBoxCount() const { return static_cast<int>(m_vecBoxes.size()); }
  const std::vector<TLBBox>& GetBoxes() const { return m_vecBoxes; }
  int GetTotalBarCount() const { return m_nTotalBars; }
  int GetHistBarCount() const { return m_nHistBars; }
  int GetLiveBarCount() const { return m_nLiveBars; }
  int GetLastHistDate() const { return m_nLastHistDate; }
  double GetLastHistVolume() const { return m_dLastHistVolume; }
  int GetLotSize() const { return m_nLotSize; }
  const std::vector<KBar>& GetPrices() const { return m_vecPrices; }
  const std::vector<KBar>& GetLiveBars() const { return m_vecLiveBars; }
  // The held bars: the first set of kind 0, T = W + S records of which the first V + S are stored bars (its
  // total W, count V, start S; the records after them zero).
  std::shared_ptr<CHistData> GetMainDataSet() const { return FindHistDataSet(m_vecDataSets, 0, std::string(), nullptr); }
  const HistDataSetList& GetDataSets() const { return m_vecDataSets; }
  // Replaces the set of the type id's data kind and name by count records placed as W = count - S, V, S.
  BOOL AddDataSet(int typeId, const std::string& name, const void* records, int count, int kind, int v, int s);
  // Empties the set list and the live bars; with unsubscribe each set's registration with the key is withdrawn.
  void RemoveAllDataSets(CStockKey* key, BOOL unsubscribe);
  // Every set after the main one brought up to date from the key; TRUE with the main set alone.
  BOOL IsDataReady(CStockKey* key) const;
  BOOL IsTickUpdated(const CStockKey* key, int freq) const;

  // ---- frequency and loading ----
  // The chart's frequency: the mode data's (daily without K-chart mode data; a tick code of types 4 and 6 is
  // daily), an adjusted code without adjusted data its plain code.
  int GetFrequency(const CStockKey* key) const;
  // The code history is asked in: the exchange's own day-based codes for a type-1 symbol with ShowTSEKData.
  static int GetHistFreq(const CStockKey* key, int freq);
  // Clears the held data, reads the history count, the newest history date and today's live bars.
  BOOL LoadSymbol(CColorSet* colours, CStockKey* key, BOOL load, BOOL unsubscribe);
  // Holds T = W + S records: the newest S + V history bars with today's live bar merged, then the price array.
  BOOL LoadBars(CStockKey* key, int w, int v, int s);
  BOOL ApplyDataWindow(int total, int w, int v, int s);
  // A window of another extent than the held set's reloads the bars around the newest held bar: the library's
  // history joined with the live bars held (which stand for the newest bars); the same extent reloads nothing.
  BOOL EnsureBars(CStockKey* key, int w, int v, int s);
  BOOL BuildPriceArray(const KBar* records, int count);
  void ClearData(CStockKey* key, BOOL unsubscribe);

  // ---- indicator data ----
  // Registers with the key (withdraws from it) the server series the settings' sub charts read, under the
  // chart's frequency, as the K-line chart on the same settings does; FALSE at the first missing sub chart.
  BOOL AddTADataTypes(CStockKey* key) const;
  BOOL RemoveTADataTypes(CStockKey* key) const;

  // ---- live bars ----
  // Rebuilds today's live bars; the number added since the last call.
  int UpdateLiveBars(CStockKey* key);
  // Merges the live bars into the held bars and rebuilds the price array; 0 without live bars.
  BOOL MergeLiveBars(CStockKey* key, int added, int w, int v, int s);
  // A quarterly, half-yearly or yearly live bar takes the end date of its period.
  void SetPeriodEndDate(CStockKey* key, KBar& record) const;
  BOOL IsTodayInHistory(CStockKey* key) const;
  BOOL IsSameAdjustedPeriod(CStockKey* key, int a, int b, BOOL lenient) const;
  BOOL IsPeriodOpen(CStockKey* key, int freq) const;
  // Moves records k .. count - 1 to the front and zeroes the last k.
  static void ShiftRecords(KBar* records, int count, int k);
  // Today's date: the quote's end date, else its trading date; kMissing when neither is known.
  static int TodayOf(const CStockKey* key);

  // ---- boxes ----
  int BuildBoxes();
  int UpdateBoxes(CStockKey* key);
  void TrimBoxesAfterLiveBar(CStockKey* key);
  // The line count of the settings; kNoLineCount without K-chart mode data.
  int GetLineCount() const;

  // ---- scales and mappings ----
  static int SlotCenterX(const CRect& rect, int i, int first, int last);
  static int PriceToY(double value, const CRect& rect, double max, double min, bool log);
  static double YToPrice(const CRect& rect, int y, double max, double min, bool log);
  static CRect DeflateChartRect(const CRect& rect, int gap);
  static int ChooseBoxWidth(int width, int count);
  // The margin a price range gets on each side; tick for an empty range.
  static double PriceMargin(double range, int tick);
  // The visible boxes' range with the price limits, kept while the view stays inside it; then the axis labels.
  void CalcMainRange(CStockKey* key, CKChartModeData* mode, const CRect& rect, int lastIndex, int slots,
                     double* max, double* min, BOOL reset);
  // The axis margins, step and labels over max..min; stores area 0's scale and decimals.
  void CalcPriceScale(CStockKey* key, CKChartModeData* mode, const CRect& rect, double* max, double* min);
  static std::string FormatScaledValue(const CStockKey* key, double value, int decimals);
  BOOL FormatAreaValue(const CStockKey* key, int area, double value, std::string& out) const;
  double GetScaleMax(int area) const { return ValidArea(area) ? m_dScaleMax[area] : 0.0; }
  double GetScaleMin(int area) const { return ValidArea(area) ? m_dScaleMin[area] : 0.0; }
  void SetScaleMax(int area, double v) {
    if (ValidArea(area)) m_dScaleMax[area] = v;
  }
  void SetScaleMin(int area, double v) {
    if (ValidArea(area)) m_dScaleMin[area] = v;
  }
  int GetDecimals(int area) const { return ValidArea(area) ? m_nDecimals[area] : 0; }
  double GetVolumeMax() const { return m_dVolumeMax; }
  const std::vector<std::pair<int, std::string>>& GetPriceLabels() const { return m_vecPriceLabels; }

  // ---- painting ----
  // Colour n of the colour set (0 without one).
  COLORREF GetColor(int index) const;
  // Up boxes colour 28, down boxes 29, anything else (no box, no direction) 21.
  COLORREF GetBoxColor(int index) const;
  // The lighter core of a box: each channel half way to the background's.
  static COLORREF MixCore(COLORREF box, COLORREF background);
  // The rectangle box i fills in slot range first..last of the drawing rectangle, on area 0's scale.
  CRect BoxRect(int i, const CRect& drawing, int first, int last, int boxWidth) const;
  void DrawBoxes(CDC* dc, const CRect& drawing, int first, int last, int boxWidth) const;
  // The part of the chart the newest boxes take in the view first..last, from the left edge of the box before
  // the newest to the chart's right: empty without a box in view. barWidth is the settings' (1 draws 1-pixel
  // boxes).
  CRect GetLatestSlotRect(const CRect& chart, int gap, int first, int last, int barWidth) const;
  // The price labels beside the chart and their dotted grid lines; a label meeting the last drawn one is skipped.
  void DrawPriceAxis(CDC* dc, const CStockKey* key, const CRect& chart, const CRect& axis, bool grid, CFont* font) const;
  static bool IsChartSuppressed(const CStockKey* key);
  // The caption at the chart's top left: the chart's name with its line count, then the state of the last
  // visible box, both in that box's colour.
  std::pair<std::string, std::string> CaptionTexts(int lastVisible) const;
  void DrawTLBCaption(CDC* dc, const CRect& chart, int lastVisible, CFont* font) const;

  // ---- time axis ----
  // One placed label: its text, bold or not, the x of its box's slot and the rectangle it was laid out in.
  struct TimeLabel {
    std::string text;
    bool bold = false;
    int x = 0;
    CRect rect;
  };
  // Chooses the boxes first..last - 1 that get a label under the chart, by frequency, so that no two meet; the
  // label of a new year or day on an intraday chart pushes out a lesser one placed just before it. measure gives
  // a text's width in the axis font. A code outside 1 to 22 keeps the labels as they were.
  void LayoutTimeAxis(const std::function<int(const std::string&)>& measure, const CRect& rect, int freq, int first,
                      int last);
  const std::vector<TimeLabel>& GetTimeLabels() const { return m_vecTimeLabels; }
  // Draws the labels with their ticks into the time-axis strip.
  void DrawTimeAxisLabels(CDC* dc, const CRect& strip, int margin, int first, int last, COLORREF colour,
                          CFont* font) const;

  // ---- read-outs ----
  // The text id of box i's state: up or down after a box of the same direction, a turn, or the missing value
  // for a box without a direction; 0 outside the list.
  UINT GetBoxStateId(int index) const;
  // The box a cursor date and time fall in, by frequency: the day, the Sunday-to-Saturday week (the last such
  // box), the month of the year (the last such box), else the minute; -1 when none. dateKind 4 reads a box's
  // trading date.
  int FindBoxByTime(int freq, int date, int time, int dateKind) const;
  // The status line of the box at a cursor offset from the first visible box (clamped to the last visible one):
  // name, date, the cursor's four bar values and the volume; empty without boxes.
  std::string FormatStatusText(const CStockKey* key, int offset, int visibleCount, const int barValues[4]) const;
  // The rows the pane's inspector shows of the box a cursor date and time fall in (found by end date): the date
  // as the frequency writes it, the box's open, high, low and close, the change from the box before, the volume
  // with its unit, and the box's state in its colour; without such a box the cursor's own date and missing
  // values. Appends them and returns the count; 0 without boxes or bars, for a negative offset from the first
  // visible box, or for a symbol whose chart is suppressed.
  int GetCursorInfoList(const CStockKey* key, int offset, int date, int timeKey, std::vector<CInspectItem>& rows) const;
  // The lines the inspector bar shows of that box: its end date (its time on minute charts), the symbol's name,
  // the box's open, high, low and close, the value at the cursor unless omitted, the state under the line count,
  // where the box starts and ends, and its top and bottom. Same refusals.
  int GetToolTipList(const CStockKey* key, bool omitValue, int offset, int date, int timeKey, double cursorValue,
                     std::vector<CInspectItem>& rows) const;

  // ---- the cursor ----
  // The held bar the cursor stands on.
  int GetCursorIndex() const { return m_nCursorIndex; }
  // The cursor goes to the newest visible box: the first visible index plus the held set's visible count, less one.
  void ResetCursorIndex();
  // The date the cursor names (with toLast it first moves to the newest held bar): its bar's date before the
  // newest bar or while the view's index is short of the newest bar; on the newest bar the quote's date when it
  // is positive and not the epoch, else the newest history date, else the bar's own. With no held bars a positive
  // quote date. Nothing without the main set, or for a cursor outside the held records.
  void GetCursorDate(const CStockKey* key, int index, int quoteDate, int& out, BOOL toLast);
  // The days up to date from the cursor's bar, as the news under a chart's cursor counts them (KBarDates'
  // CountCursorDays); with no held bars 1 for a positive date. Nothing without the main set or for a cursor
  // outside its records.
  void GetCursorDayCount(int date, int freq, int& out) const;

 private:
  static bool ValidArea(int area) { return area >= 0 && area < 7; }
  // One step of the box rule for a bar; false when the bar is not valid for it.
  void ApplyBoxTest(const KBar& bar, int lines);
  static bool IsValidBar(const KBar& bar);
  int BuildTodayBar(CStockKey* key);
  int BuildMinuteBars(CStockKey* key);
  void MergeDailyBar(CStockKey* key);
  void MergeIntradayBars(int added, int w, int v, int s);
  void MergePeriodBar(CStockKey* key, bool strict);
  void MergeAdjustedPeriodBar(KBar& record, CStockKey* key, bool strict) const;
  void MergeLiveBarIntoHistory(CStockKey* key, KBar* records, int size, int m);
  // The main set's records, their number (its capacity) and the stored bars among them (V + S).
  KBar* MainRecords() const;
  int MainCapacity() const;
  int MainStored() const;
  BOOL RebuildPrices();
  // ---- reloading around the held bars ----
  BOOL LoadHistory(CStockKey* key, int w, int v, int s);
  // The key a record is found by: its trading date on tick and minute charts (its date when it has none), its
  // date otherwise, and its time; FALSE without records or for a negative index.
  bool GetBarKey(const CStockKey* key, const KBar* records, int index, int& date, int& time) const;
  // The live bar keyed (date, time, tag): match 1 for that bar, 2 for the newest before it (date -1: the newest
  // bar); -1 when none.
  int FindCachedBar(int date, int time, int tag, int& match) const;
  // Up to n live bars older than (or from) the key, ending with the key's bar when inclusive.
  std::vector<KBar> CopyCachedBars(int date, int time, int tag, int n, bool older, bool inclusive) const;
  // Up to n bars before or after the key, oldest first: the library's history joined with the live bars.
  std::vector<KBar> FetchBars(CStockKey* key, int date, int time, int tag, int n, bool older, bool inclusive);
  // The bars become the held set of W + S records with V = min(V, count) shown after the others.
  BOOL StoreBars(std::vector<KBar> bars, int w, int v, int s);
  // A minute chart's live bars merged into a window of another size: a new array when its records change.
  void MergeIntradayResize(int added, int w, int v, int s);
  // The newest record of the history frequency; false when the library has none.
  bool NewestHistRecord(const CStockKey* key, int freq, KBar& out) const;

  HistDataSetList m_vecDataSets;
  std::vector<KBar> m_vecPrices;
  std::vector<KBar> m_vecLiveBars;
  CModeData* m_pModeData = nullptr;
  std::vector<std::pair<int, std::string>> m_vecPriceLabels;
  int m_nLastHistDate = 0;
  double m_dLastHistVolume = 0.0;
  int m_nLotSize = 1;
  int m_nCursorIndex = 0;
  double m_dVolumeMax = -1e9;
  double m_dScaleMax[7] = {};
  double m_dScaleMin[7] = {};
  double m_dRangeMax[7] = {};
  double m_dRangeMin[7] = {};
  int m_nDecimals[7] = {};
  int m_nTotalBars = 0;
  int m_nHistBars = 0;
  int m_nLiveBars = 0;
  int m_nRightSpace = 0;
  CColorSet* m_pColorSet = nullptr;
  bool m_bLogScale = false;
  std::vector<TLBBox> m_vecBoxes;
  int m_nFirstVisible = 0;
  std::vector<TimeLabel> m_vecTimeLabels;
};
