#pragma once
// CTAObj: the model behind every K-line chart. For one symbol and one bar frequency it holds the bar window and
// the server indicator data sets, today's bars, the indicator calculators of the main chart and the sub charts,
// and the geometry, value ranges and labels of the seven chart areas that its drawing fills and the windows read
// back. It reads the K-chart settings at every step and is the owner the indicator engine asks for colours, the
// bar data set, the log scale and the volume unit. Used on the user-interface thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/HistData.h"
#include "ext/symbols/KBarRecord.h"
#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/TABar.h"
#include "ta/TAOwner.h"
#include "ta/TASubBase.h"
#include "ta/TASymbolInfo.h"
#include "ta/kchart/BarWindowNumbers.h"

class CBalloonHelp;
class CColorSet;
class CDC;
class CKChartMainParam;
class CKChartModeData;
class CKChartSubParam;
class CModeData;
class CStockAttr;
class CStockKey;
class CTAStockKey;
struct MABackInfo;

namespace kchart {
// Area 0 is the main chart, 1 to 6 the sub charts.
inline constexpr int kAreaCount = 7;
// The display bars never hold fewer records than this, so small windows never reallocate while scrolling.
inline constexpr int kMinDisplayBars = 500;
// The volume extremes before any visible bar was seen.
inline constexpr double kNoMaxVolume = -1e9;
inline constexpr double kNoMinVolume = 1e9;
// What the main-chart drawing passes when it has no y for the highest-price (lowest-price) label.
inline constexpr int kNoHighLabelY = INT32_MIN;
inline constexpr int kNoLowLabelY = INT32_MAX;
}  // namespace kchart

// One K signal day of the symbol: its MAS and KD codes (1, -1, 999 or -999) and prices.
struct KSignalRecord {
  std::string date;  // YYYYMMDD
  int masCode = 0;
  int kdCode = 0;
  float masPrice = 0.0F;
  float kdPrice = 0.0F;
};

// The rectangles of the drawn signal images are ordered by height, then width, then top, then left.
struct SignalMarkLess {
  bool operator()(const CRect& a, const CRect& b) const;
};
// A drawn signal image's balloon texts: title and body.
using SignalMarkTexts = std::pair<std::string, std::string>;

// What the main-chart drawing hands to PlaceHighLabel / PlaceLowLabel: the bar array, the visible x range, the
// area's top and bottom, the marked bar's left and right x, the main chart type, the label's y and the y to use
// when there is none.
struct PriceLabelPlace {
  CDC* dc = nullptr;
  const CStockAttr* attr = nullptr;
  const KBar* bars = nullptr;
  int visibleLeft = 0;
  int visibleRight = 0;
  int areaTop = 0;
  int areaBottom = 0;
  int barLeft = 0;
  int barRight = 0;
  int chartType = 0;
  int y = 0;
  int fallbackY = 0;
};

class CTAObj : public CObject, public ITAOwner {
  DECLARE_DYNCREATE(CTAObj, CObject)

 public:
  CTAObj();
  ~CTAObj() override;
  CTAObj(const CTAObj&) = delete;
  CTAObj& operator=(const CTAObj&) = delete;

  // ---- Accessors (no checking: area indexes are 0-6) ----
  int GetBarCount() const { return m_barCount; }
  int GetRealtimeBarCount() const { return m_rtCount; }
  CRect GetTitleRect(int area) const { return m_titleRects[area]; }
  CRect GetLatestBarRect() const { return m_latestBarRect; }
  double GetAreaMax(int area) const { return m_areaMax[area]; }
  void SetAreaMax(int area, double value) { m_areaMax[area] = value; }
  double GetAreaMin(int area) const { return m_areaMin[area]; }
  void SetAreaMin(int area, double value) { m_areaMin[area] = value; }
  int GetLotSize() const { return m_lotSize; }
  void SetModeData(CModeData* modeData) { m_modeData = modeData; }
  // The mode data when it is K-chart mode data, else null.
  CKChartModeData* GetKChartModeData() const;
  int GetHistEndDate() const { return m_histEndDate; }
  void SetHistEndDate(int date) { m_histEndDate = date; }
  void SetLastBarDate(int date) { m_lastBarDate = date; }
  void SetColorSet(CColorSet* colorSet) { m_colorSet = colorSet; }
  void SetRightMarginBars(int count) { m_rightMarginBars = count; }
  void SetLogScale(BOOL value) { m_logScale = value != FALSE ? 1 : 0; }
  BOOL IsWindowShifted() const { return m_windowShifted; }
  void SetWindowShifted(BOOL value) { m_windowShifted = value != FALSE ? 1 : 0; }
  BOOL HasVolume() const { return m_hasVolume; }
  // Area 0: the mode data shows a main chart for its frequency and an overlay's last output changed; area n: the
  // n-th sub chart's indicator's last output changed (false without one).
  BOOL IsAreaLastOutputChanged(int area, CKChartModeData* modeData) const;
  // Empties the outputs of every calculator of both lists.
  void ClearIndicatorOutputs();

  // ---- Data sets: looked up by (type, parameter text); type 0 is the main set (the bar window) ----
  std::shared_ptr<CHistData> GetMainDataSet() const;
  // index (when given) receives the set's position in m_dataSets, -1 when none.
  std::shared_ptr<CHistData> FindDataSet(int type, const std::string& param = std::string(),
                                         int* index = nullptr) const;

  // ---- The symbol's attributes as the indicators read them ----
  // Fills m_symbolInfo from the key's attributes (type, sub type, decimals, tick decimals at its last price,
  // control-cost multiplier); nothing without a key.
  void UpdateSymbolInfo(const CStockKey* key);
  const CTASymbolInfo& GetSymbolInfo() const { return m_symbolInfo; }

  // ---- ITAOwner ----
  COLORREF GetColor(int index) const override;
  std::shared_ptr<CHistData> GetHistData() const override { return GetMainDataSet(); }
  bool IsLogScale() const override { return m_logScale != 0; }
  // The lot size; 1 before a load set it, so volume texts never come out as 0.
  int GetVolumeUnit() const override { return m_lotSize > 0 ? m_lotSize : 1; }
  int GetVolumeSource() const override { return m_hasVolume; }

  // ---- Helpers of the drawing ----
  // A zeroed reusable buffer of at least n bars (grown to 2n when short); null when it cannot be allocated (the
  // old buffer stays).
  KBar* EnsureScratchBars(int n);
  // Place the highest-price (lowest-price) label over (under) its bar inside the visible range and the area; 1
  // when placed (stored in m_highLabelRect / m_lowLabelRect), 0 for a chart type without such labels.
  int PlaceHighLabel(const PriceLabelPlace& place);
  int PlaceLowLabel(const PriceLabelPlace& place);
  // Sets rect.right to rect.left plus the width of the symbol's title in the mode data's larger font.
  void MeasureSymbolTitle(CDC& dc, CModeData* modeData, CRect& rect) const;
  // The bar body inside its slot: one pixel off the left, right and bottom, and the gap split over both sides;
  // out is untouched for an empty slot.
  static void GetBarInnerRect(const CRect& rect, int gap, CRect& out);

  // Closes the K-signal balloon: destroys its window if it still has one and deletes it.
  void CloseSignalBalloon();

  // ---- Members, in the order the windows, the drawing tools and the indicator runs rely on ----
  // The windows and the drawing code read and write these as the chart's model; the operations keep the
  // invariants (0 <= m_rtCount <= m_rtCapacity, m_rtBars null exactly when m_rtCapacity is 0, m_barCount is
  // m_histCount or m_histCount + m_rtCount, every calculator non-null and in one list only).
  std::vector<std::shared_ptr<CHistData>> m_dataSets;
  std::vector<std::shared_ptr<CTASubBase>> m_mainIndicators;
  std::vector<std::shared_ptr<CTASubBase>> m_subIndicators;
  std::vector<std::shared_ptr<MABackInfo>> m_maBackInfos;
  std::vector<KBar> m_displayBars;
  TABarList m_taInput;
  std::shared_ptr<KBar[]> m_rtBars;
  int m_rtCapacity = 0;
  int m_rtConverted = 0;
  CModeData* m_modeData = nullptr;  // not owned
  int m_compactLabelKind = -1;
  int m_hasVolume = 1;
  std::vector<std::pair<int, std::string>> m_compactTimeLabels;  // (x, text)
  std::vector<std::pair<int, std::string>> m_priceAxisLabels;    // (y, text)
  std::vector<int> m_timeLabelXs;
  std::vector<std::pair<std::string, BOOL>> m_timeLabels;  // (text, bold)
  std::vector<CRect> m_timeLabelRects;
  int m_lastBarDate = 0;
  int m_histEndDate = 0;
  double m_periodBaseVolume = 0.0;
  int m_lotSize = 0;
  int m_rtWindowFirst = 0;
  int m_rtWindowLast = 0;
  int m_rtWindowStart = -1;
  int m_cursorIndex = 0;
  double m_maxVolume = kchart::kNoMaxVolume;
  double m_minVolume = kchart::kNoMinVolume;
  std::array<double, kchart::kAreaCount> m_areaMax{};
  std::array<double, kchart::kAreaCount> m_areaMin{};
  std::array<double, kchart::kAreaCount> m_areaRawMax{};
  std::array<double, kchart::kAreaCount> m_areaRawMin{};
  std::array<int, kchart::kAreaCount> m_areaDecimals{};
  int m_barCount = 0;
  int m_histCount = 0;
  int m_rtCount = 0;
  // The cursor's value label: two integers the window passes through, the area and the value at the cursor.
  std::array<int, 2> m_cursorPass{};
  int m_cursorArea = 0;
  double m_cursorValue = 0.0;
  CRect m_latestBarRect;
  std::array<CRect, kchart::kAreaCount> m_titleRects{};
  CRect m_cursorAreaRect;
  int m_rightMarginBars = 0;
  int m_currentTickIndex = 0;
  CColorSet* m_colorSet = nullptr;  // not owned
  int m_highBarIndex = 0;
  int m_lowBarIndex = 0;
  CRect m_highLabelRect;
  CRect m_lowLabelRect;
  std::uint8_t m_logScale = 0;
  std::uint8_t m_windowShifted = 0;
  std::array<int, 2> m_duelState{};  // linked flag, the other chart's bar count
  std::map<CRect, SignalMarkTexts, SignalMarkLess> m_signalMarks;
  CPoint m_balloonPoint;
  CRect m_balloonRect;
  CBalloonHelp* m_signalBalloon = nullptr;  // owned
  std::map<std::string, KSignalRecord> m_kSignals;
  std::shared_ptr<KBar[]> m_scratchBars;
  int m_scratchCapacity = 0;
  std::shared_ptr<KBar[]> m_fullHistory;
  int m_fullHistoryCount = 0;
  std::string m_titleSymbol;
  CRect m_titleNameRect;
  // The symbol's attributes handed to the calculators (UpdateSymbolInfo).
  CTASymbolInfo m_symbolInfo;

 private:
  int PlacePriceLabel(const PriceLabelPlace& place, bool high);

  // ---- TAObjLists.cpp, TAObjServerData.cpp: the calculator lists and the server data sets ----
 public:
  // Fills both lists from the K-chart settings of the mode data (main chart when shown, sub charts 0-4), or,
  // without them, the frequency's default overlays and one volume sub chart. The lists are appended to.
  int BuildIndicators(CTAStockKey* key);
  // Appends one calculator per shown overlay; 0 without key or settings.
  int BuildMainIndicators(CTAStockKey* key, const CKChartMainParam* main);
  // Appends the sub chart's calculator when it is shown (1 also when hidden); 0 without key or settings.
  int AddSubIndicator(CTAStockKey* key, const CKChartSubParam* sub);
  void ClearIndicators();
  // The largest of the calculators' required bars, forward shifts and backward shifts (0 when none); the
  // backward shift limited to the slots left of the right margin: max(0, min(b, slots - margin - 1)).
  int GetMaxRequiredBars() const;
  int GetMaxForwardShift() const;
  int GetBackShiftSlots(int slotCount, int rightMargin) const;
  // Stores records (count of them, of a record kind) as the data set of the indicator's server data type (id 0:
  // the main set) and text, replacing one of the same type and text; FALSE when memory runs out.
  BOOL StoreDataSet(CTAStockKey* key, int id, const std::string& param, const void* records, int count, int kind,
                    const BarWindowNumbers& numbers);
  // Withdraws the set's registrations from the key for every frequency, then erases it; FALSE for a bad index.
  BOOL RemoveDataSet(CTAStockKey* key, int index);
  // Asks the library for the indicator's server data over the bar window and stores it aligned bar by bar;
  // TRUE with nothing changed for data the symbol or frequency does not have, FALSE without a bar window.
  BOOL LoadTAData(CTAStockKey* key, int id, const std::string& param);
  // Refreshes every server data set from the symbol's newest values; FALSE at the first failure.
  BOOL UpdateDataSets(CTAStockKey* key);

 private:
  void WithdrawDataSet(CTAStockKey* key, const CHistData& set) const;

  // ---- TAObjLoad.cpp: the frequency in use, history loading and the bar window ----
 public:
  // The frequency code the chart uses: daily without mode data; ticks become days for main chart types 4 and 6
  // and for delayed Hong Kong type-16 symbols; adjusted codes become plain ones without adjusted data.
  int GetFreq(const CStockKey* key) const;
  // The code history is asked in (the exchange's own day-based codes 24-29 for symbol type 1 with ShowTSEKData).
  static int GetDataFreq(const CStockKey* key, int freq);
  // Whether the user value "REALTIMEEXCHAUTH" lists exchange 7.
  static BOOL HasRealtimeExchAuth();
  // Resets the data, learns the history count, lot size and today's bars; 1 when loaded, 0 without key or with
  // a count of 0. The window itself is built by PrepareWindow.
  int LoadHistory(CColorSet* colorSet, CTAStockKey* key, int count, BOOL withdraw);
  // Clears the lists, today's bars and every data set (withdrawing their registrations when asked).
  void ResetData(CTAStockKey* key, BOOL withdraw);
  // Builds the bar window from the newest bars, or pages an existing one (a negative scroll count back, a
  // positive one forward) and re-applies it (same numbers) or re-dimensions it around its last bar; then hands
  // it to the drawing.
  BOOL PrepareWindow(CTAStockKey* key, const BarWindowNumbers& numbers, int scrollCount, BOOL followLatest);
  BOOL ResizeWindow(CTAStockKey* key, const BarWindowNumbers& numbers);
  // Pages the window back (negative count) or forward and applies it.
  BOOL ScrollWindow(CTAStockKey* key, const BarWindowNumbers& numbers, int scrollCount);
  // Gives the main set the numbers (dating its empty slots) and copies its records into the display bars.
  BOOL ApplyWindow(int records, const BarWindowNumbers& numbers, const CStockKey* key);
  // Copies count records into the display bars and repairs them for drawing.
  BOOL SetDisplayBars(const KBar* bars, int count, const CStockKey* key);
  void GetCursorDate(const CStockKey* key, int firstVisible, int fallbackDate, int& date, BOOL moveToLast);
  void GetDaysFromCursorBar(int date, int freq, int& days) const;
  void GetWindowIndexRange(int& first, int& last) const;
  // The sequence of a tick bar, the time of a minute bar, 0 otherwise.
  int GetBarIntradayKey(const CStockKey* key, const KBar* bars, int index) const;
  // The last second of a minute bar the library builds itself and dates by its start; other bars unchanged.
  std::pair<int, int> ToBarEndTime(const CStockKey* key, int date, int time) const;
  static int GetPeriodEndDate(int freq, int date);
  // Every history bar of a frequency into m_fullHistory; the refresh reloads only when the library's bars moved.
  BOOL LoadFullHistory(const CStockKey* key, int freq);
  BOOL RefreshFullHistory(const CStockKey* key, int freq);

 private:
  // The newest count bars of the frequency in use (ticks as one-price bars); the number handed over.
  int FetchNewestBars(CTAStockKey* key, int count, int flag, CLibArray<KBar>& out) const;
  BOOL BuildNewWindow(CTAStockKey* key, const BarWindowNumbers& numbers);

  // ---- TAObjRealtime.cpp, TAObjPaging.cpp (c31live): today's bars, their merge into the window, paging ----
 public:
  // How FindRtBarPosition matched: the bar itself, or the newest bar before the key.
  static constexpr int kRtMatchExact = 1;
  static constexpr int kRtMatchBefore = 2;

  // Builds today's bars for the frequency in use; the number of bars added since the last call.
  int UpdateRealtimeBars(CTAStockKey* key);
  int BuildDayBar(CTAStockKey* key);
  int BuildMinuteBars(CTAStockKey* key);
  int BuildTickBars(CTAStockKey* key, int series, int count);
  // The records a tick array gets for n ticks: n + 1000 while n / 10 is at most 1000, else n + n / 100.
  static int GetTickBarCapacity(int ticks);
  void ConvertTicks(CTAStockKey* key, KBar* target, int series, int date, int first, int end);
  // Puts today's bars into the records of a window being built.
  BOOL PlaceRealtimeBars(CTAStockKey* key, KBar* records, const BarWindowNumbers& numbers);
  // Absorbs today's bars (newBars of them new since the last call) into the window; without a window builds one
  // of the numbers from them. The display bars' refresh answers.
  BOOL UpdateRealtime(CTAStockKey* key, int newBars, const BarWindowNumbers& numbers);
  // Converts ticks first..first+count-1 again and copies the window's share of today's bars into it.
  BOOL UpdateTickBars(CTAStockKey* key, int series, int first, int count);
  BOOL IsHistoryUpToDate(const CStockKey* key) const;
  BOOL IsTodayInLastBarMonth(const CStockKey* key, int freq) const;
  // Whether the bar has the key of the library's newest bar of the history frequency.
  BOOL IsLastBarCurrent(const CStockKey* key, const KBar& bar) const;
  void SetPeriodEndDate(const CStockKey* key, KBar& bar) const;
  static void ShiftBarsLeft(void* array, int length, int count, int recordSize);
  void CopyRtBarRange(KBar* target, int limit, int first, int last) const;
  // Whether two dates fall into one bar of the frequency in use (either date 0 or 19700101: true).
  bool IsSamePeriod(const CStockKey* key, int a, int b, BOOL loose) const;

  // Paging: arrays handed out are the caller's, oldest bar first.
  BOOL GetBarKey(const CStockKey* key, const KBar* bars, int index, int& date, int& time, int& sequence) const;
  // The index of today's bar at the key (kind kRtMatchExact) or of the newest one before it (kRtMatchBefore;
  // date -1: the newest bar); -1 when none.
  int FindRtBarPosition(int date, int time, int sequence, int& kind) const;
  const KBar& GetRtBar(int i) const;
  int CopyRtBars(int date, int time, int sequence, int count, BOOL backward, BOOL inclusive, int expectedKind,
                 CLibArray<KBar>& out) const;
  // count bars before (backward) or after the anchor bar, the anchor itself when inclusive; history and today's
  // bars joined, the current period's bar merged for day and longer frequencies.
  int FetchBars(CTAStockKey* key, int date, int time, int sequence, int count, BOOL backward, BOOL inclusive,
                CLibArray<KBar>& out);
  int FetchIntradayBarsBackward(CTAStockKey* key, int date, int time, int sequence, int count, BOOL inclusive,
                                CLibArray<KBar>& out);
  int FetchIntradayBarsForward(CTAStockKey* key, int date, int time, int sequence, int count, BOOL inclusive,
                               CLibArray<KBar>& out);
  int FetchPeriodBarsBackward(CTAStockKey* key, int date, int time, int sequence, int count, BOOL inclusive,
                              CLibArray<KBar>& out);
  int FetchPeriodBarsForward(CTAStockKey* key, int date, int time, int sequence, int count, BOOL inclusive,
                             CLibArray<KBar>& out);
  // Merges today's bar into an array of history bars ending with the library's newest bar (bars has room for
  // capacity records); the new count.
  int MergeRtBarBackward(CTAStockKey* key, KBar* bars, int count, int capacity, BOOL shift);
  int MergeRtBarForward(CTAStockKey* key, KBar* bars, int count, int capacity);
  // Hand an array of bars to the window (the numbers clipped to the bars received); InstallBarsAt re-applies
  // the window with the new numbers.
  BOOL InstallBars(CTAStockKey* key, BarWindowNumbers& numbers, const KBar* bars, int count);
  BOOL InstallBarsAt(CTAStockKey* key, BarWindowNumbers& numbers, const KBar* bars, int count);
  // The window of the numbers ending at the current window's last bar (from its oldest when history is short).
  BOOL ReloadBarWindow(CTAStockKey* key, BarWindowNumbers& numbers);
  BOOL ResizeBarWindow(CTAStockKey* key, BarWindowNumbers& numbers);
  BOOL ScrollBarsBack(CTAStockKey* key, BarWindowNumbers& numbers, int bars);
  BOOL ScrollBarsForward(CTAStockKey* key, BarWindowNumbers& numbers, int bars);

 private:
  BOOL PlaceRealtimeIntoEmptyWindow(CTAStockKey* key, const BarWindowNumbers& numbers);
  void UpdateDayBar(CTAStockKey* key, CHistData& main);
  BOOL UpdatePeriodBar(CTAStockKey* key, CHistData& main, bool weekOrMonth);
  void MergeTodayIntoPeriodBar(CTAStockKey* key, KBar& bar, bool weekOrMonth);
  BOOL UpdateIntradayBars(CTAStockKey* key, int newBars, const BarWindowNumbers& numbers);
  BOOL RebuildAroundRealtime(CTAStockKey* key, int newBars, const BarWindowNumbers& numbers);
  int ExpectedRtMatch(const CStockKey* key, int time) const;
  int FetchLibraryBars(CTAStockKey* key, int date, int time, int sequence, int count, int direction, BOOL inclusive,
                       CLibArray<KBar>& out, int capacity = 0) const;
  int MergeRtBar(CTAStockKey* key, KBar* bars, int count, int capacity, bool shift, bool backward);
  BOOL InstallBarWindow(CTAStockKey* key, BarWindowNumbers& numbers, const KBar* bars, int count, bool apply);
  BOOL GetWindowBarKey(const CStockKey* key, int index, int& date, int& time, int& sequence) const;
  BOOL GrowBarWindow(CTAStockKey* key, BarWindowNumbers& numbers);
  BOOL ShrinkBarWindow(CTAStockKey* key, BarWindowNumbers& numbers);
  BOOL ScrollBars(CTAStockKey* key, BarWindowNumbers& numbers, int bars, bool back);
};
