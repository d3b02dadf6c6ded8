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
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/KReadoutTypes.h"

class CBalloonHelp;
class CColorSet;
class CDC;
class CKChartMainParam;
class CKChartModeData;
class CKChartSubParam;
class CModeData;
class CStockAttr;
class CStockKey;
class CWnd;
class CTAStockKey;
struct MABackInfo;
struct ToolPoint;
struct CToolLogicPoint;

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
  // Keeps the reusable bar buffer at least n bars long: grown to 2n when short, so a history that grows bar by
  // bar seldom moves it, and a grown buffer starts zeroed. The window sizes it to its slot count at every trade;
  // this hands nothing out and so clears nothing, and a trade's cost does not follow the history's length.
  // FALSE when it cannot be grown (the old buffer stays).
  BOOL ReserveScratchBars(int n);
  // The buffer handed out to be written: at least n bars (grown as above), every record zeroed. Only the records
  // of the earlier hand-outs are cleared again; null when it cannot be grown (the old buffer stays).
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
  // Records of m_scratchBars handed out (EnsureScratchBars) since they were last zeroed.
  int m_scratchHandedOut = 0;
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
  // Whether the symbol's exchange offers the server data of indicator id (one product type is not offered on two
  // exchanges).
  static bool IsServerDataOffered(int id, const CStockKey* key);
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

  // ---- TAObjRealtime.cpp, TAObjPaging.cpp today's bars, their merge into the window, paging ----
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
  // The comparison chart's window anew from the history ending at the set's last bar, today's bars placed;
  // an empty set only re-applies the numbers. FALSE for ticks.
  BOOL ReloadCompareHistory(CTAStockKey* key, const BarWindowNumbers& numbers, const CHistData* set);
  // Sets the history's end date and the running period's history volume from the newest history bar.
  void NoteHistoryEnd(const CStockKey* key, const KBar& newest);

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

  // ---- TAObjCalc.cpp: the indicator runs ----
 public:
  // Full runs over the bar window: every overlay (sub-chart indicator) cleared, prepared and calculated. FALSE
  // for an empty range, without bars, or when a calculator fails (the rest keep their old outputs).
  bool CalcMainChartTA(const CStockKey* key, int first, int last);
  bool CalcSubChartTA(const CStockKey* key, int first, int last);
  // The runs after newBars bars were added (the bar before them may have changed too): a calculator whose outputs
  // still match its input continues from the bar before the new ones, any other runs in full.
  bool CalcMainChartTAInstant(const CStockKey* key, int first, int last, int newBars);
  bool CalcSubChartTAInstant(const CStockKey* key, int first, int last, int newBars);
  // The engine's input from K bars: date, time, open, high, low, close and volume of each, nothing else.
  static bool CopyBarsToTAInput(TABarList& target, const std::vector<KBar>& bars);
  // The engine's input from count server records of `width` doubles (the date in the low 32 bits of the first,
  // then up to four values); FALSE without the set or the records. The set reference is let go here.
  static bool CopyTADataToTAInput(TABarList& target, std::shared_ptr<CHistData> set, const void* records, int count,
                                  int width);
  static void ResizeTAInput(TABarList& target, int count);
  int GetMainIndicatorCount() const { return static_cast<int>(m_mainIndicators.size()); }
  // Registers with the key (withdraws from it) the server data that the sub charts of the current frequency
  // read; FALSE at the first missing sub-chart setting.
  bool AddSubChartTADataTypes(CStockKey* key);
  bool RemoveSubChartTADataTypes(CStockKey* key);
  // The walk both do, for any chart on these settings: the server series of each of the six sub charts of the
  // settings' frequency, registered (add) or withdrawn under the chart's frequency freq.
  static bool ChangeSubChartTADataTypes(CStockKey* key, CKChartModeData* modeData, int freq, bool add);

 private:
  // newBars < 0 asks for full runs.
  bool RunOverlays(const CStockKey* key, int first, int last, int newBars);
  bool RunSubCharts(const CStockKey* key, int first, int last, int newBars);
  // Runs one calculator over m_taInput (end records, values of `width`): continued from the bar before the
  // newBars new ones when its outputs allow it (*continued set), else cleared, prepared and calculated in full.
  bool RunCalculator(CTASubBase& calc, int end, int last, int width, int newBars, bool* continued);
  // Fills m_taInput from the display bars unless *holdsBars says it holds them already.
  void FillTAInputFromBars(bool* holdsBars);
 public:
  // ---- TAObjMainDraw.cpp: coordinates, the main chart's frame, grids, price labels and bars ----
  // The centre x of a bar's slot among the visible slots first..last (0 for an empty or negative range).
  static int BarToX(const CRect& rect, int index, int first, int last);
  // A value's y between top (maximum) and bottom (minimum), and back; on natural logarithms when logScale (a
  // logarithm not above 0 counts as 0).
  static int ValueToY(double value, int top, int bottom, double maximum, double minimum, bool logScale);
  static double YToValue(int top, int bottom, int y, double maximum, double minimum, bool logScale);
  // Symbols of type 6, sub type 1 draw nothing at the adjusted weekly and monthly frequencies.
  static bool IsType6Sub1(const CStockAttr* attr);
  static bool IsAdjustedWeekOrMonth(int frequency);
  // The whole main chart of a small K window: frame, background overlays, content.
  void DrawKChart(const KChartDrawArgs& args);
  void DrawMainChartFrame(const KChartDrawArgs& args);
  void DrawMainChartContent(const KChartDrawArgs& args);
  // Candles (or high-low bars) of the visible bars; stores m_latestBarRect.
  void DrawBars(const KChartDrawArgs& args, int style);
  void DrawCandle(CDC* dc, const CRect& body, int wickTop, int wickBottom, int style, COLORREF colour,
                  bool rising) const;
  void DrawCloseLine(const KChartDrawArgs& args);
  // m_latestBarRect from a drawn bar: the bar's slot when the set has one bar, from the second-newest bar's slot
  // to the chart's right edge otherwise.
  void NoteLatestBar(int index, int end, int slotLeft, int bodyWidth, const CRect& main);
  static void DrawLineSegment(CDC* dc, CPoint from, CPoint to, COLORREF colour, int width);
  void DrawTimeGrid(CDC* dc, const CRect& inner) const;
  void DrawPriceGrid(CDC* dc, const CRect& rect) const;
  void DrawPriceLabels(CDC* dc, const CRect& chart, const CRect& scale, COLORREF colour) const;
  // Labels at the given y positions with the values there (formatted by the symbol's spread digits), right-
  // aligned in the scale; with a chart rectangle also a dotted grid line across it at each y.
  void DrawScaleLabels(CDC* dc, const CStockAttr* attr, const CRect* chart, const CRect& scale,
                       const std::vector<UINT>& ys, double maximum, double minimum, bool logScale,
                       COLORREF colour) const;
  void GetPriceGridYs(std::vector<UINT>& ys) const;
  static void DrawFrame(CDC* dc, const CRect& rect, COLORREF colour);
  // Whether the main set, the symbol, the rectangle and the visible range allow any drawing.
  bool CanDrawChart(const KChartDrawArgs& args, const CRect& rect) const;
  // The frequency of the mode data (0 without one).
  int GetChartFrequency() const;
  // The dotted line of the grids: every other pixel in colour 73, the gaps in colour 20.
  void DrawDottedLine(CDC* dc, CPoint from, CPoint to) const;
  // The scale text of a value in raw price units: divided by 10 to the symbol's decimals, printed with "%f"
  // and cut (not rounded) after as many decimals as the spread digits, at the point for 0.
  static std::string FormatScaleValue(const CStockAttr& attr, double value, int spreadDigits);

  // ---- TAObjTimeAxis.cpp: time labels and the time axis ----
  // Builds m_timeLabelXs, m_timeLabels and m_timeLabelRects for the bar rectangle from the bars (or, without
  // bars, the (date, time) pairs): slots firstSlot..lastSlot, bars up to end; lastDate puts the newest bar's
  // full date first on daily charts. Nothing for a frequency outside 1 to 22.
  void BuildTimeLabels(CDC* dc, CModeData* modeData, const KBar* bars, const std::vector<std::pair<int, int>>* pairs,
                       const CRect& barRect, int frequency, int firstSlot, int lastSlot, int end, bool lastDate);
  // The time labels of the main set's visible bars at the chart's frequency.
  void BuildChartTimeLabels(CDC* dc, const CRect& barRect, int first, int last);
  // Draws the placed labels under the axis top with a tick mark each, bold ones in weight 700.
  void DrawTimeAxis(CDC* dc, const CRect& axis, int gap, int first, int last, COLORREF colour, CFont* font);
  // The compact labels' text of a bar: kind 0 year/month, 1 month/day, 2-6 hour:minute (with month/day before it
  // on the first label of a day); empty for another kind.
  static std::string FormatCompactTimeLabel(const KBar& bar, bool firstOfDay, int kind);
  // The first pair in the same period of the frequency as (date, time); -1 when none.
  static int FindBarsInPeriod(const std::vector<std::pair<int, int>>& pairs, int date, int time, int frequency);
  // The compact labels of the small K windows into m_compactTimeLabels (x where each text starts, the text):
  // with chooseKind the boundary kind is chosen from the visible bars first (m_compactLabelKind); labels stop at
  // the right limit, a crowded one gives way to the first label of a new day. FALSE without bars.
  bool BuildCompactTimeLabels(CDC* dc, CModeData* modeData, int fontKind, const CRect& rect, int rightLimit, int gap,
                              bool chooseKind);
  // The first boundary kind (months, days, hours, 30, 15, 5 minutes, minutes) the visible bars cross more than
  // twice; else month-day for daily and longer frequencies, minutes for the others.
  int ChooseCompactLabelKind() const;
  // Whether a bar gets a compact label of the current kind after the last labelled one; firstOfDay is set for
  // the first label of a new day.
  bool IsCompactLabelDue(const KBar& bar, int date, bool labelled, int lastDate, int lastTime,
                         bool& firstOfDay) const;

  // ---- cursor read-outs (TAObjReadout.cpp): the time boundaries the compact labels count ----
  static constexpr int kTimeBoundaryKinds = 7;
  // Counts, over the bars from the first visible one to the window's end, the month, day and hour changes and
  // the 30-, 15- and 5-minute marks and minute changes within a day, added to the caller's zeroed counters;
  // FALSE without a bar array.
  bool CountTimeBoundaries(std::array<int, kTimeBoundaryKinds>& counts) const;

  // ---- TAObjOverlays.cpp: the overlay passes and the indicator areas ----
  // Overlays that draw under the bars, with the full line width, before them; the others after, one pixel
  // thinner.
  void DrawBackgroundOverlays(const KChartDrawArgs& args);
  void DrawOverlays(const KChartDrawArgs& args);
  // The y of each band limit of the first overlay that draws under the bars (empty without one).
  void GetBackgroundBandYs(const CRect& rect, bool logScale, std::vector<UINT>& ys) const;
  // A sub chart (or the volume area of a small K window) drawn through its indicator: frame, time grid, the
  // indicator's grid, scale texts and lines.
  void DrawIndicatorArea(const KIndicatorAreaArgs& args);
  TADrawBlock MakeDrawBlock(CDC* dc, const CRect& chart, const CRect& scale, const CRect& clip, int first, int last,
                            int bodyWidth, CFont* font, int penWidth) const;
  void DrawOverlayPass(const KChartDrawArgs& args, bool underBars);
  // The last loaded bar's value of each overlay line in a box of the line's colour at its y on the price scale;
  // the moving averages only with the all-overlays switch.
  void DrawOverlayValueLabels(const KChartDrawArgs& args);
  // Where value labels go: the rectangle the values map into with its range, the scale the boxes sit on.
  struct ValueLabelPlace {
    CRect values;
    CRect scale;
    double maximum;
    double minimum;
    bool logScale;
    int modeValue;
  };
  // One line's value label: its text, its box's colour and the y of its value.
  struct ValueLabel {
    std::string text;
    COLORREF colour;
    int y;
  };
  // The labels of the line values of one overlay (or indicator) at the bar whose y lies on the scale.
  void CollectValueLabels(const CTASubBase& overlay, int barIndex, const ValueLabelPlace& place,
                          std::vector<ValueLabel>& labels) const;
  // Draws the labels of one area on its scale, stacked in the order of their values so that no label covers
  // another's text, in boxes as wide as the widest of them.
  void DrawValueLabels(CDC* dc, const std::vector<ValueLabel>& labels, const CRect& scale) const;
  // The moving-average back markers: a tent 8 pixels high on the main chart's bottom edge per marker, up to the
  // list's first empty entry, clipped to the main chart.
  void DrawMABackInfo(const KChartDrawArgs& args);
  // The price labels of the highest and the lowest of the visible bars (by close in styles 0 and 4, by high and
  // low in styles 1 and 2), on a halo, when both lie within the visible bars.
  void DrawHighLowMarks(const KChartDrawArgs& args);
  void DrawHighMark(const KChartDrawArgs& args, const PriceLabelPlace& place, const KBar& bar);
  void DrawLowMark(const KChartDrawArgs& args, const PriceLabelPlace& place, const KBar& bar);
  void DrawPriceMarkText(CDC* dc, const CRect& placed, const std::string& text) const;


  // ---- TAObjScale.cpp: the value scales of the chart areas and the bar geometry ----
 public:
  // The main chart's range over the visible bars: room for the high/low labels and the overlay titles, the
  // overlays within their caps, the day's limit prices at the newest daily bar; the range is kept while the data
  // stay strictly inside the one shown (reset rebuilds it). Stores it in area 0, rebuilds the price-axis labels
  // and returns the final range; changes nothing without data, a valid quote or a rectangle.
  void CalcMainChartRange(const CStockKey* key, CModeData* modeData, const CRect& rect, int lastVisible,
                          double& top, double& bottom, bool reset, bool highLowLabels, bool logScale);
  // The range over every bar of the window, without margins or labels (the bottom never below 0).
  void CalcAllBarsRange(const CStockKey* key, const CRect& rect, int lastVisible, double& top, double& bottom,
                        bool reset);
  // Margins, step, decimals and texts of the price-axis labels of the range [bottom, top] in rect; stores the
  // widened range in area 0 and returns it through the references. Nothing stored when no step fits the data.
  void CalcPriceAxisLabels(const CStockKey* key, CModeData* modeData, const CRect& rect, double& top,
                           double& bottom, bool logScale);
  // Range, tick count and decimals of sub chart `area` (1 to the number of sub charts) from its indicator.
  void CalcSubChartScale(CDC* dc, const CStockKey* key, CModeData* modeData, int area, const CRect& rect,
                         int decimals, double& top, double& bottom, int& ticks);
  // The text of a value of an area: a price with the area's decimals on the main chart, the indicator's own text
  // on a sub chart; FALSE for another area or, on the main chart, without a symbol.
  bool FormatChartValue(const CStockAttr* attr, int area, double value, std::string& text);
  // The body width of a bar among count slots in width pixels: the largest odd width not above the slot, less 2
  // when above 3; 0 when either is not positive.
  static int CalcBarBodyWidth(int width, int count);
  // The rectangle the bar slots divide: the gap split over both sides, one pixel off each side and the bottom.
  static CRect GetBarSlotRect(const CRect& area, int gap);
  // A bar's body over the slot's left and right from the y of its open to that of its close, and the y of its
  // high and low.
  static void CalcCandleGeometry(const KBar& bar, const CRect& slot, double topValue, double bottomValue,
                                 bool logScale, CRect& body, int& wickTop, int& wickBottom);
  // The part of the area from the second-newest shown bar's body to the right edge: what a change of the newest
  // bar repaints.
  CRect GetLatestBarsRect(const CRect& area, int first, int last, int gap) const;
  // The first visible index, the last visible slot and the end of the shown bars; all -1 and FALSE without data.
  bool GetVisibleRange(int& first, int& last, int& end) const;

 private:
  // Widens [bottom, top] by the present highs and lows of the main set's records first..last and the volume
  // extremes by their volumes; whether any record counted. Bottom never below 0 with floorAtZero.
  bool WidenByBars(const CStockKey* key, int first, int last, bool floorAtZero, double& top, double& bottom);
  // The day's limit prices of a type-1 symbol's daily-or-longer chart at its newest bar.
  void WidenByLimitPrices(const CStockKey* key, int lastVisible, int lastBar, double& top, double& bottom) const;
  // The height of the mode data's font one size below normal; 0 without one.
  static int SmallTextHeight(CModeData* modeData);

  // ---- TAObjMaMarkers.cpp: the moving-average back markers ----
 public:
  // Rebuilds m_maBackInfos for the main chart's area (left, top, right, bottom, bar gap): one marker per moving
  // average, MA channel or Bollinger overlay whose period fits the visible slots, under the bar `period` bars back
  // from the last real bar. FALSE without a main set or bars.
  bool CalcMABackInfo(int left, int top, int right, int bottom, int gap);
  // Appends the overlay's marker to the list when its period fits the slots first..lastSlot; TRUE when appended.
  bool AddMABackInfo(const CTASubBase& overlay, std::vector<std::shared_ptr<MABackInfo>>& list, const CRect& slots,
                     int first, int lastSlot, int lastBar, int halfBody) const;
  void ClearMABackInfo() { m_maBackInfos.clear(); }

  // ---- TAObjTitles.cpp: the titles of the chart areas and the highest and lowest bar ----
 public:
  // Lays out and draws the overlay titles of the main chart: moving averages side by side on one row, each other
  // overlay on a row of its own, drawn only while the row lies above the chart's bottom; their values are those
  // of the last slot of the data window. The extent is united into `rect` and kept as area 0's title rectangle.
  void CalcMainChartTATitle(CDC* dc, const CStockAttr* attr, CModeData* modeData, const CRect& chart, int decimals,
                            int symbolType, CRect& rect);
  // Lays out and draws the title of sub chart `area` (1 to the number of sub charts) at its top, with the values
  // of the last real bar; drawn only when the title row fits the area. The extent becomes the area's title
  // rectangle and `rect`.
  void CalcSubChartTATitleRect(CDC* dc, const CStockAttr* attr, CModeData* modeData, const CRect& area, int index,
                               int decimals, int symbolType, CRect& rect);
  // The highest and lowest bar from `first` to the end of the set's shown bars and below `limit`: by close for
  // close-based styles (0, 4), by high and low for bar styles (1, 2); the later bar wins a tie. TRUE when both
  // were found; FALSE for another style or without data.
  bool FindHighLowBars(const CHistData* set, const CStockAttr* attr, int first, int unused, int limit, int style);
  int GetHighBarIndex() const { return m_highBarIndex; }
  int GetLowBarIndex() const { return m_lowBarIndex; }
  void SetHighBarIndex(int index) { m_highBarIndex = index; }
  void SetLowBarIndex(int index) { m_lowBarIndex = index; }
  CRect GetHighLabelRect() const { return m_highLabelRect; }
  CRect GetLowLabelRect() const { return m_lowLabelRect; }
  void SetHighLabelRect(int left, int top, int right, int bottom) { m_highLabelRect.SetRect(left, top, right, bottom); }
  void SetLowLabelRect(int left, int top, int right, int bottom) { m_lowLabelRect.SetRect(left, top, right, bottom); }

 private:
  // Lays out one indicator's title in `item` (drawn when `draw`), widening `extent` by what it took.
  void LayoutIndicatorTitle(CTASubBase& calc, CDC* dc, CModeData* modeData, const CRect& item, int barIndex,
                            int decimals, int symbolType, bool draw, CRect& extent);

  // ---- TAObjQuoteLine.cpp: the quote line above the main chart ----
 public:
  // The line of the shown bar (the later of the second and third records) with the object's largest visible
  // volume and lot size.
  void DrawTitleLine(const KTitleLineArgs& args);
  void DrawTitleItems(const KTitleLineArgs& args, double maxVolume, int lotSize);
  // The items the last line drew, in screen order, with the room each took.
  std::vector<std::pair<int, CRect>> m_titleLineItems;
  // The change of the shown bar against the record before it ("+" before a rise; 0 when that record has no
  // dates) and its percent as "(+1.23%)"; "--" for both without the records.
  static void FormatTitleChange(const CStockAttr& attr, const KBar* shown, const KBar* before, std::string& change,
                                std::string& percent);

 private:
  struct TitleLine;
  void DrawTitleItem(const TitleLine& line, int code, bool measureOnly, int& x, bool& fits);
  bool TitleFits(const TitleLine& line, double needed, int x) const;
  void DrawTitleSymbol(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  void DrawTitleDate(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  void DrawTitlePriceItem(const TitleLine& line, int code, bool measureOnly, int& x, bool& fits);
  void DrawTitlePrice(const TitleLine& line, int value, const std::string& text, int x);
  COLORREF DrawMarketStateMark(const TitleLine& line, int& x);
  void DrawTitleVolume(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  void DrawTitleChange(const TitleLine& line, bool measureOnly, int& x, bool& fits);
  static std::string TitlePriceText(const CStockAttr& attr, int value);
  static int TitleTextWidth(CDC* dc, CFont* font, const std::string& text);
  static int TitleTextHeight(CDC* dc, CFont* font, const std::string& text);
  static int DrawTitleText(CDC* dc, CFont* font, const std::string& text, int x, const CRect& line, COLORREF colour,
                           UINT format);


  // ---- TAObjTools.cpp, TAObjExport.cpp, TAObjSignals.cpp, TAObjReadout.cpp: drawing-tool services,
  // export and edge values, K signals, cursor read-outs ----
 public:
  // TAObjTools.cpp. Areas are 0 (main chart) or 1 to the number of sub charts; rectangles are the area's; the
  // bars lie in its slot rectangle (GetBarSlotRect) over the window's visible slots.
  // A pixel to a point: the slot under x (left of the slots 0, right of them the last offset, which also sets
  // pastEnd), that bar's record, and the value at y clamped to the area's range. Always TRUE.
  BOOL PointToToolPoint(const CStockAttr* attr, int area, const CRect& rect, int gap, BOOL logScale, CPoint pt,
                        ToolPoint& out, BOOL& pastEnd);
  // A point to a pixel: TRUE when the offset lies in the data (-first visible to the last offset); with
  // allowOutside (and not its override) the offset is clamped and the pixel computed anyway, else (0, 0).
  BOOL ToolPointToPointClamped(int area, const CRect& rect, int gap, CPoint& pt, const ToolPoint& point,
                               BOOL allowOutside, BOOL allowOverride, BOOL logScale);
  // A point to a pixel with its offset clamped into the data; y is stored only inside the slot rectangle.
  BOOL ToolPointToPoint(int area, const CRect& rect, int gap, CPoint& pt, const ToolPoint& point, BOOL logScale);
  // The point of the bar at a date and time key: status 1 found (0 none, before the window, or, without
  // `unscaled`, while the main scale is still unset). Always TRUE; a date of -10 asks for no search.
  BOOL MakeToolPoint(const CStockAttr* attr, BOOL unscaled, int date, int timeKey, double value, ToolPoint& out,
                     int& status);
  // The keyboard move of a point by bars and pixels; TRUE when the point changed.
  BOOL NudgeToolPoint(const CStockAttr* attr, int area, int areaCount, const CRect& rect, const ToolPoint& old,
                      ToolPoint& out, ToolNudge& move, BOOL logScale);
  // An anchor (its date, time key, value and bar index) to a pixel among the slots first..last; the market data
  // library's index of the anchor's date replaces its own index when the symbol has one. Status 1 and TRUE when
  // placed, 0 and FALSE for an anchor without an index.
  BOOL AnchorToPoint(const CStockAttr* attr, int area, const CRect& rect, int gap, int firstSlot, int lastSlot,
                     int frequency, const ToolPoint& anchor, CPoint& pt, int& status, BOOL logScale);
  // The mouse drag of a point from oldMouse to newMouse (newMouse is pulled back to a slot centre at the window's
  // edges); FALSE when the offset had to be held at an edge.
  BOOL DragToolPoint(int area, int barLimit, const CRect& rect, int gap, const ToolPoint& anchor, ToolPoint& moved,
                     CPoint oldMouse, CPoint& newMouse, ToolDrag& drag, BOOL logScale);
  // Gives the anchor (bar index relative to base) the date and time key of its bar when that lies in the window.
  void ResolveAnchorDate(const CStockAttr* attr, int base, ToolPoint& anchor) const;
  // Whether a visible bar (or dated slot) has the point's date and time key.
  BOOL HasBarAt(const CStockAttr* attr, const ToolPoint& point) const;
  // "name date open high low close volume" of a point, in the resource's format.
  BOOL FormatToolPointText(const CStockAttr* attr, const ToolPoint& point, std::string& text) const;
  void SetCursorToLast();
  // Whether the bar with that date and time key is the window's last record.
  BOOL IsLatestBar(const CStockAttr* attr, int date, int timeKey, BOOL& latest) const;
  // A point (value the close) for every bar from the first anchor's bar to the second's; empty when either is
  // missing or they are in the wrong order.
  BOOL GetBarPointsBetween(std::vector<ToolPoint>& points, const CStockAttr* attr, int date1, int timeKey1,
                           int date2, int timeKey2) const;
  // The offset from the first visible bar of the bar with that date and time key, wherever it lies in the loaded
  // bars (negative before the window); FALSE when no bar has them.
  BOOL FindToolBarOffset(int date, int timeKey, int& offset) const;
  // The newest loaded bar as a tool point (its offset from the first visible bar, date, time key and prices, its
  // close as the price); FALSE without bars.
  BOOL GetLatestToolPoint(ToolPoint& point) const;
  // Whether a bar offset lies among the visible slots.
  BOOL IsToolOffsetShown(int offset) const;
  // The drawing tools' point of a pixel of an area at a frequency: the bar under it (its offset, date, time and
  // time key, its four prices) and the value at its row; FALSE past the last bar or without a dated bar there.
  BOOL PixelToLogicalPoint(const CStockAttr* attr, int frequency, int area, const CRect& rect, int gap,
                           BOOL logScale, CPoint pixel, CToolLogicPoint& out);
  // A point of the chart (its bar counted from the first bar on screen) in the tools' terms at a frequency.
  static CToolLogicPoint LogicalOfToolPoint(const ToolPoint& point, int frequency);
  // And back: the tools' point as a point of the chart, its bar's four values as the point's prices.
  static ToolPoint ToolPointOfLogical(const CToolLogicPoint& point);
  // The pixel of a tools' point; with clamp a bar outside the data is held at the edge. visible tells whether
  // its bar is on screen.
  BOOL LogicalPointToPixel(int area, const CRect& rect, int gap, BOOL logScale, const CToolLogicPoint& point,
                           BOOL clamp, CPoint& out, BOOL* visible);
  // The tools' point of a stored point: the bar of that date and time key, the price; FALSE without such a bar.
  BOOL StoredToLogicalPoint(int frequency, int date, int timeKey, double price, CToolLogicPoint& out,
                            BOOL* visible) const;
  // The time (HHMMSS) a time key stands for at a frequency: the minute bars' own time, 0 for the others.
  static int ToolTimeOfKey(int frequency, int timeKey);
  // The time key of a bar at a frequency: its tick sequence, its minute time, or 0.
  static int GetToolTimeKey(int frequency, const KBar& bar);

 private:
  // The main set's bar records and window numbers; false without a set or records.
  struct ToolWindow;
  bool GetToolWindow(ToolWindow& window) const;
  // The value at y of an area (main chart on its range, a sub chart through its indicator); false for an area
  // without an indicator.
  bool AreaYToValue(int area, const CRect& slots, int y, BOOL logScale, double& value) const;
  bool AreaValueToY(int area, const CRect& slots, double value, BOOL logScale, int& y) const;
  void FillToolPointFromBar(const KBar& bar, int offset, ToolPoint& point) const;
  int FindToolBar(const ToolWindow& window, int from, int to, int date, int timeKey) const;

 public:
  // TAObjExport.cpp
  // The loaded bars as a table of texts: a title row, then one row per bar (date, or date and time, the four
  // prices, then every overlay's and every sub chart's columns); data cells begin with "=". FALSE, table
  // untouched, without bars, slots or symbol.
  BOOL ExportToSafeArray(KExportTable& table, int& rows, int& columns, const CStockAttr* attr);
  // The close, date and time value of the window's first bar or (newest) of its last; FALSE when none.
  BOOL GetEdgeBar(const CStockAttr* attr, int& close, int& date, int& timeValue, BOOL newest) const;
  // The latest valid value of sub chart `index` (0-based) at the edge bar, 0 without its server data set.
  BOOL GetSubChartEdgeValue(const CStockAttr* attr, int index, double& value, int& date, int& timeValue,
                            BOOL newest) const;
  // The x span from bar 0's slot centre to the newest loaded bar's.
  BOOL GetBarSpanRect(const CRect& rect, int gap, CRect& out) const;
  static BOOL HasSideStrip() { return FALSE; }

 private:
  bool FindEdgeBar(int& index, BOOL newest) const;

 public:
  // TAObjSignals.cpp
  // Rebuilds m_kSignals from the key's K-signal items (rows of fewer than five texts are skipped).
  void LoadKSignals(CStockKey* key);
  // Draws the signal images over the visible bars that have a signal day; TRUE when the object has bars.
  BOOL DrawKSignals(CDC* dc, CStockKey* key, CModeData* modeData, const CRect& chart, int first, int last,
                    double maximum, double minimum, int barWidth, BOOL enable);
  void DrawKSignal(CDC* dc, CRect rect, const KSignalRecord& record);
  void DrawSignalImage(CDC* dc, CRect& rect, int imageId, int style);
  // Moves the rectangle down in image heights until it meets no recorded mark.
  void AvoidSignalOverlap(CRect& rect) const;
  // Opens, keeps, replaces or closes the balloon of the mark under the mouse.
  void OnSignalMouseMove(int x, int y, CWnd* parent);

 public:
  // TAObjReadout.cpp
  // The index of the bar in the same tick (date and sequence), minute, day (first such bar), week or month and
  // longer (last such bar) as (date, time); -1 when none.
  static int FindBarIndex(int frequency, int date, int time, const KBar* bars, int count, int unused = 0);
  // The data window's rows of the cursor's bar (date, prices, change, volume), of the overlays at it, and one
  // group per sub chart; each the number of rows added.
  int BuildCursorBarRows(const CStockAttr* attr, const CHistData* main, const ToolPoint& point, KReadoutRows& rows,
                         int chartType);
  int BuildCursorOverlayRows(const CStockAttr* attr, const CHistData* main, const ToolPoint& point,
                             KReadoutRows& rows, int chartType);
  int BuildCursorSubChartRows(const CStockAttr* attr, const CHistData* main, const ToolPoint& point,
                              KReadoutGroups& groups, int chartType);
  // All of them as groups (the bar, the overlays, each sub chart); the number of rows, 0 for a negative offset.
  int GetCursorInfo(const CStockAttr* attr, const ToolPoint& point, KReadoutGroups& groups, int chartType);
  // The inspector's rows of the bar and of the indicators, appended; each the number of rows.
  int FillInspectorBarRows(const CStockAttr* attr, const CHistData* main, BOOL withoutValue, const ToolPoint& point,
                           KReadoutRows& rows, BOOL limitToData, int chartType);
  int FillInspectorIndicatorRows(const CStockAttr* attr, const CHistData* main, int cursorArea,
                                 const ToolPoint& point, KReadoutRows& rows, int unused, int chartType);
  // The inspector's rows of a stored point (its bar found by its date and time key wherever it lies in the loaded
  // bars) appended to lines, which hold at most maxLines; the rows appended.
  int AppendInspectorLines(const CStockAttr* attr, int area, const ToolPoint& point, int chartType, size_t maxLines,
                           KReadoutRows& lines);
  int GetInspectorRows(const CStockAttr* attr, BOOL withoutValue, int cursorArea, const ToolPoint& point,
                       KReadoutRows& rows, BOOL limitToData, int chartType);
  // The value label on the value axis and the date label on the time axis of the cursor; FALSE (labels
  // untouched) without a main set, for a negative area or beyond the window's dated slots.
  BOOL CalcCursorLabels(const CStockAttr* attr, CDC* dc, const KCursorLabelArgs& args, KCursorLabels& labels);
  // The comparison chart's labels: the bar at the point's date and time, the log switch of the settings, minutes
  // for every intraday frequency, the date label at the given bar among the caller's slots; FALSE without the bar.
  BOOL CalcCompareCursorLabels(const CStockAttr* attr, CDC* dc, const KCursorLabelArgs& args, const ToolPoint& point,
                               int barIndex, int firstSlot, int lastSlot, KCursorLabels& labels);
  // Copies the prices of the bar at the point's date and time into the point; false when there is none.
  bool FillToolPointPrices(int area, int frequency, ToolPoint& point) const;
  void SetCursorArea(int area) { m_cursorArea = area; }

 private:
  // The cursor's bar: its index among the real bars (-1 none) and what the rows read of it.
  struct CursorBar;
  CursorBar FindCursorBar(const CHistData* main, const ToolPoint& point);
  CTASymbolInfo ReadoutSymbolInfo(const CStockAttr* attr) const;
  void MainCursorValueLabel(const KCursorLabelArgs& args, bool logScale, int priceDecimals,
                            KCursorLabels& labels) const;
  // The symbol's price decimals; without a symbol the main axis' decimals.
  int PriceDecimalsOf(const CStockAttr* attr) const;
  // Keeps the cursor's value, area, rectangle and the window's integers; the main set when labels can be made.
  std::shared_ptr<CHistData> StoreCursorState(const KCursorLabelArgs& args);
  // The date label's text by frequency class; minutesOnly writes ticks like minutes.
  static std::string CursorDateText(int frequency, int date, int time, bool minutesOnly);
  // Appends a calculator's value-label rows at a bar (-1 none); their number.
  int AppendValueLabelRows(CTASubBase& calc, const CTASymbolInfo& info, int barIndex, KReadoutRows& rows) const;
  // The overlays' rows, with the rule that lines shifted back show values right of the last bar.
  int AppendOverlayRows(const CTASymbolInfo& info, const CursorBar& bar, const ToolPoint& point,
                        KReadoutRows& rows) const;

 public:
  // TAObjCompare.cpp: the comparison chart draws each symbol as a close line over its own chart object.
  // The slot keys are the chart's (date, time) of each slot; bars find their slot by their period.
  using SlotKeys = std::vector<std::pair<int, int>>;
  // Marks this object as linked and keeps the other object's bar count.
  void LinkCompareChart(const CTAObj& other);
  // The close line of the bars that have a slot (a dot for a single slot), with the high and low labels at the
  // given bars when asked; the secondary line is one pixel thinner and in the other colour.
  void DrawCompareLine(CDC* dc, const CStockAttr* attr, CModeData* modeData, const SlotKeys& slots, const CRect& rect,
                       int gap, int first, int last, BOOL secondary, BOOL marks, int highIndex, int lowIndex);
  // The points DrawCompareLine joins: each bar with a slot at its slot's x and its close's y, in bar order.
  std::vector<CPoint> CompareLinePoints(const SlotKeys& slots, const CRect& rect, int gap, int first, int last) const;
  // Places the high and low labels of the line at those bars; FALSE when the high label cannot be placed.
  BOOL DrawCompareHighLowMarks(CDC* dc, const CStockAttr* attr, CModeData* modeData, const SlotKeys& slots,
                               const CRect& rect, int gap, int first, int last, int highIndex, int lowIndex,
                               BOOL logScale);
  void DrawCompareFrame(CDC* dc, const CRect& rect) const;
  // Rebuilds the time labels of the visible bars first..last over the slot rectangle of rect and gap.
  void CalcCompareTimeAxis(CDC* dc, CModeData* modeData, int frequency, const CRect& rect, int first, int last,
                           int gap);
  // A dotted vertical line at each time label's x.
  void DrawCompareSeparators(CDC* dc, const CRect& rect) const;
  // The price grid and labels of this symbol; the labels of the other symbol's scale at the given y positions.
  void DrawComparePriceScale(const KChartDrawArgs& args) const;
  void DrawCompareScaleLabels(const KChartDrawArgs& args, const std::vector<UINT>& ys) const;
  void CopyPriceGridYs(std::vector<UINT>& ys) const { GetPriceGridYs(ys); }

 private:
  // The (slot, bar index) of every complete bar that has a slot, in bar order.
  std::vector<std::pair<int, int>> CollectCompareBars(const SlotKeys& slots) const;
  // The point of a collected (slot, bar index) on the line: the slot's x, the bar's close's y.
  CPoint ComparePointOf(const KBar* bars, const CRect& slotRect, const std::pair<int, int>& entry, int first,
                        int last) const;
  // A label placement at a point of the line, bound to the slots' x range only.
  PriceLabelPlace ComparePlace(CDC* dc, const CStockAttr* attr, const CRect& slotRect, CPoint point) const;
};
