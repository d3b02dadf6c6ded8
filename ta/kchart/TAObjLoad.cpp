// The chart object's bar window and history: which frequency it uses, how it learns the symbol's history counts
// and today's bars, how it builds the window of bars the chart shows (lead bars for the indicators, the shown
// bars, forward bars and empty future slots) and hands it to the drawing as repaired display bars, and the date
// queries on the window.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "data/AppHooks.h"
#include "data/StockMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/KBarRepair.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// The frequency used when there is no mode data, and in place of ticks where the chart cannot show
// them.
constexpr int kLoadDailyFreq = 8;
constexpr int kLoadNewestFirstMinute = 17;  // codes 17-22 are always asked for as the newest n bars
constexpr int kLoadNewestLastMinute = 22;
// Treated like 0: a symbol reporting this date has no acknowledged history date.
constexpr int kLoadNoAckDate = 19700101;
// A tick chart of a Hong Kong symbol of type 16 without the real-time entitlement shows day bars.
constexpr int kLoadHongKongExchange = 7;
constexpr int kLoadDelayedTickSymbolType = 16;
// Main chart types that cannot draw ticks: a tick chart of them shows day bars.
constexpr int kLoadChartTypeCompare = 4;
constexpr int kLoadChartTypeOther = 6;
// The login service's user value listing the exchanges the user sees in real time, and the one that counts here.
constexpr const char* kLoadRealtimeAuthValue = "REALTIMEEXCHAUTH";
constexpr int kLoadRealtimeAuthExchange = 7;

bool LoadIsIntraday(int freq) { return freq < CFrequencyUtility::kDaily || freq > CFrequencyUtility::kYearly; }
bool LoadIsDayOrLonger(int freq) {
  return CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq) || CFrequencyUtility::IsQHY(freq);
}
// The trading date counts where a bar has one; a value below 1 means it is not set and the
// calendar date is taken.
int LoadBarDateOf(const KBar& bar) { return bar.tradingDate < 1 ? bar.date : bar.tradingDate; }

}  // namespace

// Settles the frequency the chart really uses, which may differ from the one in the mode data. The
// chart type rule comes before the key test, so it holds without a symbol as well; the rules that
// depend on the symbol are skipped for a null key.
int CTAObj::GetFreq(const CStockKey* key) const {
  if (m_modeData == nullptr) return kLoadDailyFreq;
  int freq = m_modeData->GetFreqType();
  if (CKChartModeData* kchartData = GetKChartModeData()) {
    const int type = kchartData->GetMainChartType(freq);
    if ((type == kLoadChartTypeCompare || type == kLoadChartTypeOther) && CFrequencyUtility::IsTick(freq))
      return kLoadDailyFreq;
  }
  if (key == nullptr) return freq;
  freq = ShownFrequency(freq, key->IsAdjustDataAvailable());
  std::string exchange;
  // The exchange text itself is not used: what counts is that the lookup succeeds, as the day-bar
  // rule below applies to known symbols alone.
  const bool known = g_pStockMgr != nullptr &&
                     g_pStockMgr->LookUpSymbolGetString(kSymAttrExchange, key->GetSymbolID(), std::string(), exchange);
  const CStockAttr& attr = key->GetAttr();
  if (known && attr.GetExchID() == kLoadHongKongExchange && attr.GetSymbolType() == kLoadDelayedTickSymbolType &&
      !HasRealtimeExchAuth() && CFrequencyUtility::IsTick(freq))
    freq = kLoadDailyFreq;
  return freq;
}

// The code under which history is requested can differ from the shown frequency. Counts and
// fetches that belong together must both use this code, or the index ranges would not fit the
// data.
int CTAObj::GetDataFreq(const CStockKey* key, int freq) {
  if (key == nullptr || g_pSysParam == nullptr) return freq;
  return GetHistoryFreqCode(freq, g_pSysParam->GetShowTSEKData() != 0, key->GetAttr().GetSymbolType());
}

// Without the application's hooks the answer is FALSE, so the symbol is handled as one without the
// entitlement.
BOOL CTAObj::HasRealtimeExchAuth() {
  const DataAppHooks* hooks = GetDataAppHooks();
  if (hooks == nullptr || !hooks->getUserValue) return FALSE;
  return CExchAuthUtil::ListsExchange(hooks->getUserValue(kLoadRealtimeAuthValue), kLoadRealtimeAuthExchange);
}

// Fetches up to count of the newest bars in one of three ways: ticks converted into bar records,
// the codes asked for as the newest n bars, or an index range at the end of the held history. The
// caller owns the array in out, which is emptied first. The key must not be null.
int CTAObj::FetchNewestBars(CTAStockKey* key, int count, int flag, CLibArray<KBar>& out) const {
  out.reset();
  const int freq = GetFreq(key);
  if (CFrequencyUtility::IsTick(freq)) {
    // The range ends at the newest tick: with 500 ticks held and 120 wanted it runs from 380 to
    // 500, and with 80 held it starts at 0.
    const int ticks = key->GetHistDataCount(freq);
    CLibArray<KVHistTick> fetched;
    const int n = key->GetNewTickData(std::max(0, ticks - count), ticks, fetched);
    if (n < 1) return 0;
    // A failed allocation gives a null array and so a result of 0, instead of an exception.
    out.reset(new (std::nothrow) KBar[static_cast<size_t>(n)]);
    return out ? TicksToBarRecords(fetched.get(), n, out.get()) : 0;
  }
  if (freq >= kLoadNewestFirstMinute && freq <= kLoadNewestLastMinute)
    return key->GetNewHistData(freq, -1, 0, count, 0, out, 1, flag);
  const int dataFreq = GetDataFreq(key, freq);
  const int held = key->GetHistDataCount(dataFreq);
  return key->GetNewHistData(dataFreq, std::max(0, held - count), held, out);
}

// Starts the object afresh for a symbol and returns 1 even if no bars were found. A count of 0
// leaves the object reset and returns 0.
int CTAObj::LoadHistory(CColorSet* colorSet, CTAStockKey* key, int count, BOOL withdraw) {
  if (key == nullptr) return 0;
  m_histCount = 0;
  m_histEndDate = 0;
  // Has to run before the counts are filled in, because it sets m_barCount to 0 and drops today's
  // bars. It leaves m_histCount and m_histEndDate alone, which is why they are cleared here.
  ResetData(key, withdraw);
  if (count == 0) return 0;
  m_colorSet = colorSet;
  const int freq = GetFreq(key);
  CLibArray<KBar> fetched;
  const int n = FetchNewestBars(key, count, 0, fetched);
  m_histCount = m_barCount = key->GetHistDataCount(GetDataFreq(key, freq));
  const int lot = key->GetDBLotSize(freq);
  m_lotSize = lot == 0 ? 1 : lot;
  // Today's bars must be up to date before m_rtCount is read below.
  UpdateRealtimeBars(key);
  const int last = n > 0 ? fetched[static_cast<size_t>(n - 1)].date : 0;
  if (m_rtCount > 0) {
    m_histEndDate = last;
    const KBar& newest = m_rtBars[static_cast<size_t>(m_rtCount - 1)];
    if (LoadIsIntraday(freq)) {
      // Today's intraday bars count in full or not at all: 300 stored bars and 40 of a later day
      // make 340, but if the stored bars already reach that day the total stays 300.
      m_barCount = last < newest.date ? m_histCount + m_rtCount : m_histCount;
    } else {
      // Today's bar may belong to the period of the last stored bar, such as the running week, and
      // must not be counted twice: 120 stored bars and one of today give 120 in that case,
      // otherwise 121.
      const bool sameBar = last != 0 && m_histCount > 0 && IsSamePeriod(key, newest.date, last, FALSE);
      m_barCount = sameBar ? m_histCount : m_histCount + m_rtCount;
    }
  } else {
    m_barCount = m_histCount;
  }
  // Only the counts and today's bars are kept: PrepareWindow builds the window.
  return 1;
}

// Drops the calculators, today's bars, the data sets and the labels. The sets are withdrawn while
// the list still holds them, so that loop must stay ahead of the clear; without a key or the
// withdraw flag they are just released.
void CTAObj::ResetData(CTAStockKey* key, BOOL withdraw) {
  ClearIndicators();
  m_rtBars.reset();
  m_rtCapacity = m_rtConverted = m_rtCount = 0;
  m_rtWindowFirst = m_rtWindowLast = -1;
  if (withdraw && key != nullptr)
    for (const auto& set : m_dataSets) WithdrawDataSet(key, *set);
  m_dataSets.clear();
  m_priceAxisLabels.clear();
  m_compactTimeLabels.clear();
  m_barCount = 0;
}

// Brings the window to the wanted numbers: it builds one if there is none, otherwise pages it
// first and then either applies it as it is or resizes it. A negative scroll count pages to older
// bars, a positive one to newer bars.
BOOL CTAObj::PrepareWindow(CTAStockKey* key, const BarWindowNumbers& numbers, int scrollCount, BOOL followLatest) {
  if (key == nullptr) return FALSE;
  const int records = numbers.RecordCount();
  // ApplyWindow refuses zero records, so this returns FALSE and leaves the present set unchanged.
  if (records == 0) return ApplyWindow(0, numbers, key);
  if (!GetMainDataSet()) return BuildNewWindow(key, numbers);
  // Paging works on a copy, as it may change the numbers; the result is compared with the numbers
  // the caller asked for.
  BarWindowNumbers paged = numbers;
  if (scrollCount < 0) {
    ScrollBarsBack(key, paged, -scrollCount);
  } else if (scrollCount > 0) {
    ScrollBarsForward(key, paged, scrollCount);
    // A window paged up to today's running week, month or longer period takes today's bar into it again.
    const int freq = GetFreq(key);
    if (followLatest && (CFrequencyUtility::IsWAdjustW(freq) || CFrequencyUtility::IsMAdjustM(freq) ||
                         CFrequencyUtility::IsQHY(freq)))
      UpdateRealtime(key, 0, numbers);
  }
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (main && BarWindowNumbers::Of(*main) == numbers) return ApplyWindow(records, numbers, key);
  BarWindowNumbers wanted = numbers;
  return ResizeBarWindow(key, wanted);
}

// Builds the window from zeroed records: stored bars go to the front, today's bars are placed
// next, and records that neither fills stay empty. The set is stored after both steps and applied
// last, since ApplyWindow works on the stored main set.
BOOL CTAObj::BuildNewWindow(CTAStockKey* key, const BarWindowNumbers& numbers) {
  const int records = numbers.RecordCount();
  const int dataCount = numbers.DataCount();
  std::vector<KBar> window;
  // Running out of memory is reported as FALSE; no set has been stored at that point, so a later
  // PrepareWindow can build the window again.
  try {
    window.assign(static_cast<size_t>(records), KBar{});
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  const int freq = GetFreq(key);
  if (dataCount > 0) {
    CLibArray<KBar> fetched;
    // The limit keeps the copy inside the window even if more bars arrive than it has records.
    const int n = std::min(FetchNewestBars(key, dataCount, 1, fetched), records);
    if (n > 0) {
      std::copy(fetched.get(), fetched.get() + n, window.begin());
      const KBar& newest = fetched[static_cast<size_t>(n - 1)];
      const int ack = key->GetHistAckDate(freq);
      // The history ends at the later of the acknowledged date and the newest bar's date. The
      // acknowledged date is ignored when it is unset and for the periods IsQHY covers.
      m_histEndDate = ack == kLoadNoAckDate || ack == 0 || CFrequencyUtility::IsQHY(freq)
                          ? newest.date
                          : std::max(ack, newest.date);
      if (LoadIsDayOrLonger(freq)) m_periodBaseVolume = newest.volume;
    }
  }
  if (!PlaceRealtimeBars(key, window.data(), numbers)) return FALSE;
  if (!StoreDataSet(key, 0, std::string(), window.data(), records, kHistKindBar, numbers)) return FALSE;
  return ApplyWindow(records, numbers, key);
}

BOOL CTAObj::ResizeWindow(CTAStockKey* key, const BarWindowNumbers& numbers) {
  return PrepareWindow(key, numbers, 0, FALSE);
}

// Unlike PrepareWindow it accepts whatever window the paging leaves, without resizing to the
// wanted numbers, and it builds nothing when there is no main set. A scroll count of 0 applies the
// present window again.
BOOL CTAObj::ScrollWindow(CTAStockKey* key, const BarWindowNumbers& numbers, int scrollCount) {
  if (key == nullptr) return FALSE;
  BarWindowNumbers paged = numbers;
  if (numbers.RecordCount() != 0) {
    if (scrollCount < 0) ScrollBarsBack(key, paged, -scrollCount);
    if (scrollCount > 0) ScrollBarsForward(key, paged, scrollCount);
  }
  // The paging may have clipped the numbers to the bars it found; the window is applied with those.
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  return main ? ApplyWindow(main->GetCapacity(), BarWindowNumbers::Of(*main), key) : FALSE;
}

// The last step of building, paging and resizing to an unchanged size: it writes the counts into
// the main set, renews the display bars and notes the date of the last shown bar.
BOOL CTAObj::ApplyWindow(int records, const BarWindowNumbers& numbers, const CStockKey* key) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  // The set's array stays as it is: numbers that would make it hold another count of records are refused, so
  // nothing is ever read or dated past its end.
  if (!main || records <= 0 || records != main->GetCapacity() || numbers.RecordCount() != records) return FALSE;
  main->SetCounts(numbers.slotCount, numbers.shownCount, numbers.leadCount, numbers.backShiftCount,
                  numbers.forwardCount);
  const auto* bars = static_cast<const KBar*>(main->GetDataArray());
  if (!SetDisplayBars(bars, records, key)) return FALSE;
  // The last shown bar follows the lead bars: with 30 lead and 100 shown bars it is record 129.
  // The lower limit of 0 covers a window with neither.
  m_lastBarDate = LoadBarDateOf(bars[std::max(0, numbers.leadCount + numbers.shownCount - 1)]);
  return TRUE;
}

// The drawing gets its own repaired copy, so the repair does not touch the bars of the data set,
// which the date queries here read.
BOOL CTAObj::SetDisplayBars(const KBar* bars, int count, const CStockKey* key) {
  if (bars == nullptr || count <= 0 || key == nullptr) return FALSE;
  if (static_cast<int>(m_displayBars.size()) > count) m_displayBars.clear();
  // Reserving at least kMinDisplayBars spares new allocations while a small window grows.
  m_displayBars.reserve(static_cast<size_t>(std::max(count, kchart::kMinDisplayBars)));
  m_displayBars.assign(bars, bars + count);
  const CStockAttr& attr = key->GetAttr();
  m_hasVolume = RepairDisplayBars(m_displayBars.data(), count, attr.GetSymbolType(), attr.GetSubType());
  return TRUE;
}

// The date is left as the caller passed it when the cursor lies outside the window, or when there
// are no bars and no fallback date.
void CTAObj::GetCursorDate(const CStockKey* /*key*/, int firstVisible, int fallbackDate, int& date,
                           BOOL moveToLast) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const int bars = main ? main->GetStart() + main->GetCount() : 0;
  if (bars <= 0) {
    if (fallbackDate > 0) date = fallbackDate;
    return;
  }
  if (moveToLast) m_cursorIndex = bars - 1;
  if (m_cursorIndex < 0 || m_cursorIndex >= main->GetCapacity()) return;
  const KBar& bar = static_cast<const KBar*>(main->GetDataArray())[m_cursorIndex];
  // A bar's own date is used unless the cursor is on the last bar and firstVisible has reached the
  // newest one: with 120 bars in m_barCount, 118 still takes the bar's date and 119 goes on. There
  // the fallback date comes first, then the end date of the history, then the bar's date.
  if (m_cursorIndex < bars - 1 || firstVisible < m_barCount - 1) {
    date = bar.date;
  } else if (fallbackDate > 0 && fallbackDate != kLoadNoAckDate) {
    date = fallbackDate;
  } else {
    date = m_histEndDate > 0 ? m_histEndDate : bar.date;
  }
}

// Without bars a given date counts as one day. A cursor outside the records leaves days unchanged,
// so the caller has to set it beforehand.
void CTAObj::GetDaysFromCursorBar(int date, int freq, int& days) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const int records = main ? main->GetCapacity() : 0;
  const int bars = main ? main->GetStart() + main->GetCount() : 0;
  if (bars <= 0) {
    if (date > 0) days = 1;
    return;
  }
  if (m_cursorIndex < 0 || m_cursorIndex >= records) return;
  CountCursorDays(static_cast<const KBar*>(main->GetDataArray()), bars, m_cursorIndex, m_histEndDate, date,
                  LoadIsIntraday(freq), days);
}

// Both ends are inclusive: start 30 and a total of 120 give 30 to 149. Without a main set the
// arguments keep their values.
void CTAObj::GetWindowIndexRange(int& first, int& last) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return;
  first = main->GetStart();
  last = main->GetStart() + main->GetTotal() - 1;
}

// Tells apart bars of the same date: ticks by sequence, because several can share one time, and
// minute bars by time. Longer bars need no key and give 0. The caller must keep index below the
// array's length.
int CTAObj::GetBarIntradayKey(const CStockKey* key, const KBar* bars, int index) const {
  if (bars == nullptr || index < 0) return 0;
  const int freq = GetFreq(key);
  if (CFrequencyUtility::IsTick(freq)) return bars[index].sequence;
  if (CFrequencyUtility::IsMin(freq)) return bars[index].time;
  return 0;
}

// Times of a frequency the server supports are returned as they are; for other frequencies the
// bar's length in minutes is added.
std::pair<int, int> CTAObj::ToBarEndTime(const CStockKey* key, int date, int time) const {
  if (key == nullptr) return {date, time};
  const int freq = GetFreq(key);
  if (key->IsServerSupport(freq)) return {date, time};
  return AddBarMinutes(date, time, CStockKey::TransformToMin(freq));
}

int CTAObj::GetPeriodEndDate(int freq, int date) { return GetPeriodEndOfDate(freq, date); }

// Replaces the held full history. A count of 0 returns before the old bars are touched, while a
// fetch that yields nothing does replace them and returns FALSE.
BOOL CTAObj::LoadFullHistory(const CStockKey* key, int freq) {
  if (key == nullptr) return FALSE;
  const int dataFreq = GetDataFreq(key, freq);
  const int count = key->GetHistDataCount(CStockKey::beta_From(dataFreq));
  if (count == 0) return FALSE;
  CLibArray<KBar> bars;
  const int n = key->GetNewKData(dataFreq, -1, 0, 0, count, 1, 0, bars);
  // Ownership passes from the fetched array to a shared pointer, so whoever still holds the
  // previous history keeps it alive.
  m_fullHistory = std::shared_ptr<KBar[]>(bars.release());
  m_fullHistoryCount = n;
  return m_fullHistory && n > 0 ? TRUE : FALSE;
}

// Avoids a full reload when the held bars still match: the count must be equal, and the first and
// newest bars, fetched singly, must agree in date, trading date, time and sequence. Prices are not
// compared. If a test or fetch fails, everything is loaded again.
BOOL CTAObj::RefreshFullHistory(const CStockKey* key, int freq) {
  if (key == nullptr) return FALSE;
  const int dataFreq = GetDataFreq(key, freq);
  const int count = key->GetHistDataCount(CStockKey::beta_From(dataFreq));
  if (key->IsServerSupport(dataFreq) && m_fullHistory && m_fullHistoryCount == count && count > 0) {
    CLibArray<KBar> first;
    CLibArray<KBar> newest;
    const bool haveFirst = key->GetNewHistData(dataFreq, 0, 1, first) == 1;
    const bool haveNewest = key->GetNewKData(dataFreq, -1, 0, 0, 1, 1, 0, newest) == 1;
    const auto sameKey = [](const KBar& a, const KBar& b) {
      return a.date == b.date && a.tradingDate == b.tradingDate && a.time == b.time && a.sequence == b.sequence;
    };
    if (haveFirst && haveNewest && sameKey(m_fullHistory[0], first[0]) &&
        sameKey(m_fullHistory[static_cast<size_t>(count - 1)], newest[0]))
      return TRUE;
  }
  return LoadFullHistory(key, freq);
}
