// Today's bars of the chart object: built from the symbol's live quote (one day bar), its minute series or its
// ticks, placed into a window being built, and absorbed by an existing window on every data notification: new
// bars shift the window, a grown newest bar is rewritten, and today's day bar is merged into the running week,
// month, quarter, half-year or year. Also the date tests that decide between these cases.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/TAObj.h"

namespace {

constexpr int kRtTickSeries = 1;
constexpr int kRtStatusTickPriceA = 52;  // statuses whose last price and volume are the last tick's
constexpr int kRtStatusTickPriceB = 53;
// Tick series kinds whose ticks carry their own trading date.
constexpr int kRtDatedTickTypeA = 7;
constexpr int kRtDatedTickTypeB = 44;
constexpr int kRtDatedTickTypeC = 45;
constexpr int kRtSymbolType12 = 12;
constexpr int kRtSymbolType17 = 17;
// Tested next to 0 and missing dates: a history end or acknowledgement with this value counts as
// having no date.
constexpr int kRtNoDate = 19700101;
// A tick array gets 1000 spare records while n / 10 is at most 1000, else n / 100 of them.
constexpr int kRtTickSpare = 1000;
constexpr int kRtTickSpareRatio = 10;
constexpr int kRtTickLargeRatio = 100;
constexpr int kRtQuarterMonths = 3;
constexpr int kRtHalfYearMonths = 6;
constexpr int kRtYearMonths = 12;
// A frequency number, compared with GetFreq in SetPeriodEndDate, unlike the month counts above it.
constexpr int kRtHalfYearly = 15;

// Relies on the numeric order of the frequencies: kDaily to kYearly are period bars, and whatever
// lies outside that range is intraday.
bool RtIsIntraday(int freq) { return freq < CFrequencyUtility::kDaily || freq > CFrequencyUtility::kYearly; }

// Today: the quote's end date, its trading date when that is missing; 0 when both are.
int RtToday(const CStockKey& key) {
  int date = key.GetEndDate();
  if (date == kMissingValue) date = key.GetTradingDate();
  return date == kMissingValue || date < 0 ? 0 : date;
}

// Packs a second of the day as HHMMSS: 34215 gives 9 hours, 30 minutes and 15 seconds, so 93015.
int RtSecondsToTime(int seconds) { return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60; }

// A raw volume in display units: times the trade unit, divided by the lot size (multiply, then divide).
double RtScaledVolume(long long raw, int unit, int lot) {
  // A lot size of 0 or less counts as 1, and a missing or non-positive unit cancels out against
  // the divisor, so the raw volume comes back unchanged. The division is done in integers and
  // drops the rest: 7 with unit 50 and lot 100 gives 350 / 100 = 3.
  const int divisor = lot > 0 ? lot : 1;
  const int multiplier = unit == kMissingValue || unit <= 0 ? divisor : unit;
  return static_cast<double>(raw * multiplier / divisor);
}

// Bars of equal date and time are not before each other, so PlaceRealtimeBars treats a window that
// already ends at the newest minute as complete.
bool RtIsBefore(const KBar& a, const KBar& b) { return a.date < b.date || (a.date == b.date && a.time < b.time); }

}  // namespace

// Rebuilds or extends m_rtBars for the chart's frequency and returns how many bars were added
// since the last call. It does not touch the window; UpdateRealtime and PlaceRealtimeBars bring
// the bars there.
int CTAObj::UpdateRealtimeBars(CTAStockKey* key) {
  if (key == nullptr || !key->IsQuoteValid()) return 0;
  const int freq = GetFreq(key);
  int bars = 0;
  if (CFrequencyUtility::IsTick(freq)) {
    m_currentTickIndex = key->GetTickCurrentIndex(kRtTickSeries);
    bars = BuildTickBars(key, kRtTickSeries, m_currentTickIndex);
  } else if (CFrequencyUtility::IsMin(freq)) {
    bars = BuildMinuteBars(key);
  } else {
    bars = BuildDayBar(key);
  }
  // The build methods read m_rtCount as the count of the previous call and return it when they
  // keep the old array, so it may only be replaced after they are done.
  const int previous = m_rtCount;
  m_rtCount = std::min(bars, m_rtCapacity);
  if (m_rtCount > 0) {
    const KBar& newest = m_rtBars[static_cast<size_t>(m_rtCount - 1)];
    if (RtIsIntraday(freq)) {
      // Intraday bars add to the total only when their number grew and the history ends before
      // their date: 200 history bars and 7 live ones make 207.
      if (m_histEndDate < newest.date && m_rtCount > previous) m_barCount = m_histCount + m_rtCount;
    } else if (!(m_histEndDate != 0 && m_histCount > 0 && IsSamePeriod(key, newest.date, m_histEndDate, FALSE))) {
      m_barCount = m_histCount + m_rtCount;
    }
  }
  // A count that falls, such as from 240 to 3, is reported as 0 new bars.
  return std::max(0, m_rtCount - previous);
}

// Writes today's bar to m_rtBars[0] first and only then looks at the window to find the count to
// return. The record is therefore fresh even when a later test returns 0, and UpdateDayBar and
// UpdatePeriodBar read it from there.
int CTAObj::BuildDayBar(CTAStockKey* key) {
  if (key == nullptr) return 0;
  // At least one tick is required, which also keeps the index current - 1 used below from going
  // negative.
  const int current = key->GetTickCurrentIndex(kRtTickSeries);
  if (current <= 0 || !key->IsQuoteValid()) return 0;
  const int today = RtToday(*key);
  if (today == 0 || key->GetField(kFieldLast) == kMissingValue) return 0;
  const int status = key->GetField(kFieldStatus);
  const bool fromTick = status == kRtStatusTickPriceA || status == kRtStatusTickPriceB;
  const int last = fromTick ? key->GetTickField(kRtTickSeries, current - 1, kFieldLast) : key->GetField(kFieldLast);
  // An existing array is reused and only its record 0 is written; the single record is allocated
  // when there is none.
  if (!m_rtBars) {
    m_rtBars = std::shared_ptr<KBar[]>(new (std::nothrow) KBar[1]());
    if (!m_rtBars) return 0;
    m_rtCapacity = m_rtConverted = 1;
  }
  KBar bar;
  bar.date = bar.tradingDate = today;
  // An open, high or low of 0 is replaced by the last price, since a 0 would otherwise drag the
  // bar's low and the chart's scale down to zero.
  const auto orLast = [last](int value) { return value == 0 ? last : value; };
  bar.open = orLast(key->GetField(kFieldOpen));
  bar.high = orLast(key->GetField(kFieldHigh));
  bar.low = orLast(key->GetField(kFieldLow));
  const int symbolType = key->GetAttr().GetSymbolType();
  // Symbol type 17 closes at the bid, as ConvertTicks also does for its ticks; the fallback for
  // open, high and low stays the last price.
  bar.close = symbolType == kRtSymbolType17 ? key->GetField(kFieldBid) : last;
  std::string text;
  const int volume = fromTick ? key->GetTickFieldString(kRtTickSeries, current - 1, kFieldTotalVolume, text)
                              : key->GetFieldString(kFieldTotalVolume, text, 0);
  if (volume == kMissingValue) {
    bar.volume = 0;
  } else if (symbolType == kRtSymbolType12) {
    // Type 12 takes the volume from the text, which can carry a fraction, and applies neither
    // trade unit nor lot size.
    bar.volume = std::atof(text.c_str());
  } else {
    bar.volume = RtScaledVolume(volume, key->GetField(kFieldTradeUnit), m_lotSize);
  }
  m_rtBars[0] = bar;

  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return 1;
  // The index of the newest shown bar: a start of 20 and a count of 80 give record 99. It must lie
  // inside the set and carry a date before it can be compared with today.
  const int shownLast = main->GetStart() + main->GetCount() - 1;
  const auto* window = static_cast<const KBar*>(main->GetDataArray());
  if (shownLast < 0 || shownLast >= main->GetCapacity() || !IsPositiveValue(window[shownLast].date)) return 0;
  const int freq = GetFreq(key);
  // A history that reaches today makes a live day, week or month bar needless. Quarters,
  // half-years and years go on.
  if (m_histEndDate >= today && !CFrequencyUtility::IsQHY(freq)) return 0;
  const int lastDate = window[shownLast].date;
  // The bar is not new when the window already ends today. Within the same period the earlier
  // count is kept, and a new period counts as one bar.
  const int result = lastDate == today ? 0 : IsSamePeriod(key, today, lastDate, FALSE) ? m_rtCount : 1;
  // A negative start means that the window holds no live bars yet. The source range is still set,
  // here to the single day bar.
  if (m_rtWindowStart < 0) {
    m_rtWindowStart = -1;
    m_rtWindowFirst = m_rtWindowLast = 0;
  }
  return result;
}

// Converts the whole minute series anew on each call, so a minute that kept trading is corrected
// too. On failure the old array stays in place and its count is returned, which keeps the two in
// step.
int CTAObj::BuildMinuteBars(CTAStockKey* key) {
  if (key == nullptr) return 0;
  const int freq = GetFreq(key);
  key->UpdateMinTickData(freq);
  CLibArray<MinTickRecord> records;
  const int n = key->GetMinTickData(freq, records);
  const int today = RtToday(*key);
  if (n <= 0 || today == 0) return m_rtCount;
  // The new array is filled completely before it replaces m_rtBars, so a failed allocation leaves
  // the previous bars usable.
  std::shared_ptr<KBar[]> bars(new (std::nothrow) KBar[static_cast<size_t>(n)]());
  if (!bars) return m_rtCount;
  const bool type12 = key->GetAttr().GetSymbolType() == kRtSymbolType12;
  const int unit = key->GetField(kFieldTradeUnit);
  const int denominator = type12 ? GetPriceDenominator(key) : 1;
  for (int i = 0; i < n; ++i) {
    const MinTickRecord& r = records[static_cast<size_t>(i)];
    KBar& b = bars[static_cast<size_t>(i)];
    // All bars get the quote's day as their date, while the trading date comes from each record
    // and may differ from it.
    b.date = today;
    b.tradingDate = r.tradingDate;
    b.time = RtSecondsToTime(r.seconds);
    b.open = r.open;
    b.high = r.high;
    b.low = r.low;
    b.close = r.close;
    b.sequence = r.sequence;
    b.volume = RtScaledVolume(r.volume, unit, m_lotSize);
    // Type 12 volumes are additionally divided by the price denominator; a missing or non-positive
    // one is skipped, which also rules out a division by zero.
    if (type12 && denominator != kMissingValue && denominator > 0) b.volume /= denominator;
  }
  m_rtBars = std::move(bars);
  m_rtCapacity = m_rtConverted = n;
  if (m_rtWindowStart < 0) {
    m_rtWindowStart = -1;
    m_rtWindowFirst = 0;
    m_rtWindowLast = n - 1;
  }
  return n;
}

// The spare records let later ticks be converted in place instead of allocating at every tick. 500
// ticks get 1500 records; 20000 ticks exceed the limit with 20000 / 10 = 2000 and get 20200.
int CTAObj::GetTickBarCapacity(int ticks) {
  return ticks / kRtTickSpareRatio <= kRtTickSpare ? ticks + kRtTickSpare : ticks + ticks / kRtTickLargeRatio;
}

// Extends the tick bars step by step: m_rtConverted remembers how many ticks are done, and only
// the rest is converted while the array is large enough.
int CTAObj::BuildTickBars(CTAStockKey* key, int series, int count) {
  if (key == nullptr || count <= 0 || !key->IsQuoteValid()) return 0;
  const int today = RtToday(*key);
  if (today == 0) return 0;
  // The history already covers today.
  if (m_histEndDate >= today) return m_rtCount;
  int first = 0;
  // With 500 ticks converted and counted, an unchanged count of 500 restarts at index 499, while a
  // count of 520 starts at 500.
  if (m_rtBars && m_rtCapacity >= count) {
    // The newest tick is converted again: it may have grown since.
    first = std::max(0, count <= m_rtCount ? m_rtConverted - 1 : m_rtConverted);
  } else {
    // Nothing is carried over from the old array, so first stays 0 and every tick is converted
    // into the new one.
    const int capacity = GetTickBarCapacity(count);
    std::shared_ptr<KBar[]> bars(new (std::nothrow) KBar[static_cast<size_t>(capacity)]());
    if (!bars) return 0;
    m_rtBars = std::move(bars);
    m_rtCapacity = capacity;
  }
  ConvertTicks(key, m_rtBars.get(), series, today, first, count);
  m_rtConverted = count;
  if (m_rtWindowStart < 0) {
    m_rtWindowStart = -1;
    m_rtWindowFirst = 0;
    m_rtWindowLast = count - 1;
  }
  return count;
}

// Converts the ticks from first up to, but not including, end. Tick i goes to target[i], so the
// target must hold at least end records; both callers see to that through m_rtCapacity.
void CTAObj::ConvertTicks(CTAStockKey* key, KBar* target, int series, int date, int first, int end) {
  if (key == nullptr || target == nullptr) return;
  const int symbolType = key->GetAttr().GetSymbolType();
  const int priceField = symbolType == kRtSymbolType17 ? kFieldBid : kFieldLast;
  const int tickType = key->GetTickType(series);
  const bool datedTicks = tickType == kRtDatedTickTypeA || tickType == kRtDatedTickTypeB || tickType == kRtDatedTickTypeC;
  int segDate = 0;
  int sections = 0;
  key->GetSegDataParam(segDate, sections);
  const int unit = key->GetField(kFieldTradeUnit);
  for (int i = std::max(0, first); i < end; ++i) {
    KBar b;
    b.date = date;
    const int seconds = key->GetTickField(series, i, kTickFieldTime);
    b.time = seconds == kMissingValue || seconds < 1 ? 0 : RtSecondsToTime(seconds);
    int tradingDate = datedTicks ? key->GetTickField(series, i, kTickFieldTradingDate) : kMissingValue;
    // Ticks without a date of their own take the segment's date, but only with a single section.
    // With several sections one date could not fit them all, and the trading date stays missing.
    if (tradingDate == kMissingValue && sections <= 1) tradingDate = segDate;
    b.tradingDate = tradingDate;
    // A tick has one price, so the bar is flat: open, high, low and close are equal.
    b.open = b.high = b.low = b.close = key->GetTickField(series, i, priceField);
    std::string text;
    const int volume = key->GetTickFieldString(series, i, kTickFieldVolume, text);
    if (volume == kMissingValue) {
      b.volume = 0;
    } else if (symbolType == kRtSymbolType12) {
      b.volume = std::atof(text.c_str());
    } else {
      b.volume = RtScaledVolume(volume, unit, m_lotSize);
    }
    // The index tells apart ticks that share a second; IsLastBarCurrent compares it for that
    // reason.
    b.sequence = i;
    target[i] = b;
  }
}

// Puts the live bars at the end of the data part of a window under construction, whose newest bar
// belongs in record dataCount - 1. The three m_rtWindow members then tell UpdateTickBars which
// live bars lie where: First and Last index m_rtBars, Start indexes the window.
BOOL CTAObj::PlaceRealtimeBars(CTAStockKey* key, KBar* records, const BarWindowNumbers& numbers) {
  // Having nothing to place is a success; the negative start records that the window holds history
  // only.
  if (m_rtCount <= 0 || !m_rtBars) {
    m_rtWindowStart = -1;
    return TRUE;
  }
  const int dataCount = numbers.DataCount();
  const int recordCount = numbers.RecordCount();
  const int freq = GetFreq(key);
  if (!RtIsIntraday(freq)) {
    if (key == nullptr || !key->IsQuoteValid()) return FALSE;
    const int today = RtToday(*key);
    if (today == 0 || dataCount == 0) return FALSE;
    KBar& last = records[dataCount - 1];
    const KBar& rt = m_rtBars[0];
    bool same = false;
    // Without a usable history there is no bar to merge with, so same stays false and today's bar
    // takes a record of its own.
    if (m_histEndDate != 0 && m_histEndDate != kRtNoDate && m_histCount > 0) {
      if (m_histEndDate >= today && !CFrequencyUtility::IsQHY(freq)) {
        m_rtWindowFirst = m_rtWindowLast = m_rtWindowStart = -1;
        return TRUE;
      }
      same = IsSamePeriod(key, today, last.date, FALSE);
    }
    if (same && IsPositiveValue(last.date)) {
      // The open is left alone because it belongs to the first day of the period; only the
      // extremes, the close and the volume can change today.
      last.high = std::max(last.high, rt.high);
      last.low = std::min(last.low, rt.low);
      last.close = rt.close;
      // The volume is set from the base, not added to the bar, so repeated calls do not count
      // today twice: a base of 900 and 120 today give 1020. It is left alone when the history
      // already contains today.
      if (m_histEndDate < today || !IsHistoryUpToDate(key)) last.volume = m_periodBaseVolume + rt.volume;
    } else {
      // An empty last record is simply filled; otherwise the oldest bar gives way to make room.
      if (IsPositiveValue(last.date)) ShiftBarsLeft(records, dataCount, 1, sizeof(KBar));
      records[dataCount - 1] = rt;
      SetPeriodEndDate(key, records[dataCount - 1]);
    }
    m_rtWindowFirst = m_rtWindowLast = 0;
    m_rtWindowStart = dataCount - 1;
    return TRUE;
  }
  if (dataCount == 0) return FALSE;
  const int k = m_rtCount;
  const KBar& newest = m_rtBars[static_cast<size_t>(k - 1)];
  KBar& last = records[dataCount - 1];
  if (RtIsBefore(last, newest)) {
    // The live bars alone fill the window. With 300 of them and 100 data records, bars 200 to 299
    // are copied, and the window starts with live bar 200.
    if (k >= dataCount) {
      std::fill(records, records + recordCount, KBar{});
      CopyRtBarRange(records, recordCount, k - dataCount, k - 1);
      m_rtWindowFirst = k - dataCount;
      m_rtWindowStart = 0;
    } else {
      if (m_histCount > 0 && m_histCount < dataCount) {
        // Only as much history is pushed out as the live bars need: with 60 history bars, 100 data
        // records and 50 live bars, the history may keep 100 - 50 = 50, so the 10 oldest go.
        const int shift = m_histCount - (dataCount - k);
        if (shift > 0) ShiftBarsLeft(records, recordCount, shift, sizeof(KBar));
      } else if (m_histCount >= dataCount) {
        ShiftBarsLeft(records, recordCount, k, sizeof(KBar));
      }
      CopyRtBarRange(records + (dataCount - k), k, 0, k - 1);
      m_rtWindowFirst = 0;
      m_rtWindowStart = dataCount - k;
    }
    // The records after the data part carry no bars. They are blanked last because the shifts and
    // copies above work on the whole window.
    std::fill(records + dataCount, records + recordCount, KBar{});
    m_rtWindowLast = k - 1;
  } else {
    // The window already ends at the newest live bar or later, so no live range is recorded. A
    // minute bar of the same time still takes the live volume.
    m_rtWindowFirst = m_rtWindowLast = m_rtWindowStart = -1;
    if (CFrequencyUtility::IsMin(freq) && last.time == newest.time) last.volume = newest.volume;
    if (CFrequencyUtility::IsTick(freq) && k > 1 && last.time == m_rtBars[static_cast<size_t>(k - 2)].time)
      last.volume += newest.volume;
  }
  return TRUE;
}

// Brings the live bars into the existing window by the rule of the chart's frequency, then derives
// the display bars from the whole main set. The display step also runs when a branch changed
// nothing; only a failed intraday update skips it.
BOOL CTAObj::UpdateRealtime(CTAStockKey* key, int newBars, const BarWindowNumbers& numbers) {
  if (!m_rtBars) return FALSE;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return PlaceRealtimeIntoEmptyWindow(key, numbers);
  const int freq = GetFreq(key);
  if (CFrequencyUtility::IsQHY(freq)) {
    UpdatePeriodBar(key, *main, false);
  } else if (CFrequencyUtility::IsWAdjustW(freq) || CFrequencyUtility::IsMAdjustM(freq)) {
    UpdatePeriodBar(key, *main, true);
  } else if (CFrequencyUtility::IsDAdjustD(freq)) {
    UpdateDayBar(key, *main);
  } else {
    if (!UpdateIntradayBars(key, newBars, numbers)) return FALSE;
  }
  // The rebuild may have stored a new main set.
  const std::shared_ptr<CHistData> shown = GetMainDataSet();
  return SetDisplayBars(static_cast<const KBar*>(shown->GetDataArray()), shown->GetCapacity(), key);
}

// No window yet: the newest real-time bars fill one of the asked size from its first record. The window's
// real-time range starts at record 0, so later tick refreshes reach it.
BOOL CTAObj::PlaceRealtimeIntoEmptyWindow(CTAStockKey* key, const BarWindowNumbers& numbers) {
  const int records = numbers.RecordCount();
  if (records <= 0 || m_rtCount <= 0) return FALSE;
  std::vector<KBar> window;
  try {
    // The allocation is tried before any member changes, so running out of memory leaves the
    // window state as it was.
    window.assign(static_cast<size_t>(records), KBar{});
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  const int k = m_rtCount;
  // When there are more live bars than records the oldest are left out: 80 bars in 50 records
  // start at bar 30.
  m_rtWindowFirst = records >= k ? 0 : k - records;
  CopyRtBarRange(window.data(), records, m_rtWindowFirst, k - 1);
  m_rtWindowLast = k - 1;
  m_rtWindowStart = 0;
  if (!StoreDataSet(key, 0, std::string(), window.data(), records, kHistKindBar, numbers)) return FALSE;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  return SetDisplayBars(static_cast<const KBar*>(main->GetDataArray()), main->GetCapacity(), key);
}

void CTAObj::UpdateDayBar(CTAStockKey* key, CHistData& main) {
  if (key == nullptr || !key->IsQuoteValid()) return;
  const int today = RtToday(*key);
  const int dataCount = main.GetFilledCount();
  if (today == 0 || dataCount <= 0 || dataCount > main.GetCapacity()) return;
  // A history that already includes today keeps its own bar.
  if (!(m_histEndDate < today || CFrequencyUtility::IsQHY(GetFreq(key)))) return;
  auto* records = static_cast<KBar*>(main.GetDataArray());
  KBar& last = records[dataCount - 1];
  const KBar& rt = m_rtBars[0];
  // Today's bar is rewritten in place, and the fields not assigned here, such as the trading date,
  // keep the record's values.
  if (IsSamePeriod(key, today, last.date, FALSE)) {
    last.date = rt.date;
    last.time = rt.time;
    last.open = rt.open;
    last.high = rt.high;
    last.low = rt.low;
    last.close = rt.close;
    last.volume = rt.volume;
  } else {
    // A new day drops the oldest bar and frees the last data record; m_windowShifted is set on
    // this branch only, as the rewrite above moves no bar.
    ShiftBarsLeft(records, main.GetCapacity(), 1, sizeof(KBar));
    records[dataCount - 1] = rt;
    SetPeriodEndDate(key, records[dataCount - 1]);
    m_windowShifted = 1;
  }
  m_rtWindowFirst = m_rtWindowLast = 0;
  m_rtWindowStart = dataCount - 1;
}

// Merges today into the running period's bar, or opens a new one when today lies past the last
// bar's period. Week and month charts pass true for weekOrMonth; quarters, half-years and years
// pass false.
BOOL CTAObj::UpdatePeriodBar(CTAStockKey* key, CHistData& main, bool weekOrMonth) {
  const int dataCount = main.GetFilledCount();
  if (dataCount <= 0 || dataCount > main.GetCapacity() || key == nullptr || !key->IsQuoteValid()) return FALSE;
  const int today = RtToday(*key);
  if (today == 0) return FALSE;
  // A week or month chart whose history already reaches today shows today's bar as the library's.
  if (weekOrMonth && m_histEndDate >= today) return TRUE;
  auto* records = static_cast<KBar*>(main.GetDataArray());
  KBar& last = records[dataCount - 1];
  if (IsSamePeriod(key, today, last.date, FALSE)) {
    // An undated record holds nothing to merge with, so it takes today's bar whole.
    if (last.date < 1) {
      last = m_rtBars[0];
    } else {
      MergeTodayIntoPeriodBar(key, last, weekOrMonth);
    }
  } else {
    // The base volume belongs to the period that just ended. Left in place, it would be added to
    // today's volume at the next merge.
    m_periodBaseVolume = 0;
    if (IsPositiveValue(last.date)) ShiftBarsLeft(records, dataCount, 1, sizeof(KBar));
    last = m_rtBars[0];
    SetPeriodEndDate(key, last);
    m_windowShifted = 1;
  }
  m_rtWindowFirst = m_rtWindowLast = 0;
  m_rtWindowStart = dataCount - 1;
  return TRUE;
}

// Rebuilds the running bar from the library's newest bar and today's bar instead of from the bar
// shown, so calling it on every notification does not accumulate anything.
void CTAObj::MergeTodayIntoPeriodBar(CTAStockKey* key, KBar& bar, bool weekOrMonth) {
  const int freq = GetFreq(key);
  const bool qhy = CFrequencyUtility::IsQHY(freq);
  const bool upToDate = IsHistoryUpToDate(key) != FALSE;
  // For weeks and months an up-to-date history already contains today, and merging again would
  // count it twice.
  if (upToDate && !qhy) return;
  CLibArray<KBar> newest;
  const bool haveNewest = key->GetNewKData(GetDataFreq(key, freq), -1, 0, 0, 1, 1, 0, newest) == 1;
  // The library holds a later bar than the window's, so this record is not the one today belongs
  // to.
  if (weekOrMonth && haveNewest && RtIsBefore(bar, newest[0])) return;
  const int today = RtToday(*key);
  if (!m_rtBars || today == 0) return;
  const KBar& rt = m_rtBars[0];
  // The open comes from the library and the close from today. With a library range of 98 to 105
  // and today's range of 99 to 107, the result is 98 to 107.
  const auto merge = [&](const KBar& library) {
    bar.open = library.open;
    bar.high = std::max(rt.high, library.high);
    bar.low = std::min(rt.low, library.low);
    bar.close = rt.close;
    bar.volume = m_periodBaseVolume + rt.volume;
  };
  if (!qhy) {
    const bool samePeriod = haveNewest && IsSameDayWeekMonthBar(freq, today, newest[0].date);
    if (samePeriod) {
      merge(newest[0]);
    } else {
      // The library has no bar in today's period yet, so today is all the period consists of.
      bar = rt;
    }
    return;
  }
  if (!IsTodayInLastBarMonth(key, freq) || !haveNewest) return;
  // For the long periods the trading dates decide. An older library bar means that the period
  // shown has no stored data, and today's bar stands alone; equal dates are merged unless today is
  // already included; a newer library bar changes nothing.
  if (newest[0].tradingDate < bar.tradingDate) {
    bar = rt;
  } else if (newest[0].tradingDate == bar.tradingDate && !upToDate) {
    merge(newest[0]);
  }
}

// Returns TRUE also when there is nothing to do; a failure can only come from
// RebuildAroundRealtime.
BOOL CTAObj::UpdateIntradayBars(CTAStockKey* key, int newBars, const BarWindowNumbers& numbers) {
  if (key == nullptr || !key->IsQuoteValid() || RtToday(*key) == 0 || m_rtCount < 1) return TRUE;
  const int k = m_rtCount;
  const KBar& newest = m_rtBars[static_cast<size_t>(k - 1)];
  if (m_histEndDate >= newest.date) return TRUE;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const BarWindowNumbers old = BarWindowNumbers::Of(*main);
  const int dataCount = old.DataCount();
  const int records = main->GetCapacity();
  if (dataCount <= 0 || dataCount > records) return TRUE;
  auto* window = static_cast<KBar*>(main->GetDataArray());
  // No bar was added, so only the newest one can have changed, and it is overwritten where it
  // stands.
  if (newBars < 1) {
    window[dataCount - 1] = newest;
    return TRUE;
  }
  // A changed shown count needs a window of another layout. A change of the lead or forward count
  // alone leaves this window untouched.
  if (numbers.shownCount != old.shownCount) return RebuildAroundRealtime(key, newBars, numbers);
  if (numbers.leadCount != old.leadCount || numbers.forwardCount != old.forwardCount) return TRUE;
  // With 100 data records, 50 live bars and 2 new ones, the window moves left by 2, and live bars
  // 47 to 49 are copied to records 97 to 99.
  if (newBars < dataCount) {
    ShiftBarsLeft(window, records, newBars, sizeof(KBar));
    // The bar that was newest at the last call moved left with the window and may have grown since (its minute
    // kept trading): it is copied again with the new ones, so a window kept up in steps holds what one load
    // at the end would hold.
    const int refreshed = std::min({newBars + 1, k, dataCount});
    CopyRtBarRange(window + (dataCount - refreshed), refreshed, k - refreshed, k - 1);
    m_windowShifted = 1;
    // Live bars already begin at the first record, so the oldest of them leave the window and both
    // ends of the range move on.
    if (m_rtWindowStart == 0) {
      m_rtWindowFirst += newBars;
      m_rtWindowLast += newBars;
    } else if (m_rtWindowStart > 0) {
      // Live bars begin further right and move left with the window. From record 1 with 3 new bars
      // the start would be -2: two live bars have left, so the range now begins at live bar 2 in
      // record 0.
      const int start = m_rtWindowStart - newBars;
      if (start < 0) {
        m_rtWindowStart = 0;
        m_rtWindowFirst = -start;
      } else {
        m_rtWindowStart = start;
      }
      m_rtWindowLast += newBars;
    } else {
      m_rtWindowStart = dataCount - newBars;
      m_rtWindowFirst = 0;
      m_rtWindowLast = newBars - 1;
    }
  } else {
    // At least a windowful of bars is new, so nothing old can stay and the window is refilled from
    // the newest live bars.
    std::fill(window, window + records, KBar{});
    CopyRtBarRange(window, dataCount, std::max(0, k - dataCount), k - 1);
    m_rtWindowStart = 0;
    m_rtWindowFirst = std::max(0, k - dataCount);
    m_rtWindowLast = k - 1;
  }
  return TRUE;
}

// Fits the window to the new bar counts while keeping the history it holds, then lays the live
// bars over its end. The set's own array is reused when the record count is unchanged; otherwise a
// new set is stored.
BOOL CTAObj::RebuildAroundRealtime(CTAStockKey* key, int newBars, const BarWindowNumbers& numbers) {
  const int k = m_rtCount;
  if (k <= 0 || m_histEndDate >= m_rtBars[static_cast<size_t>(k - 1)].date) return TRUE;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const BarWindowNumbers old = BarWindowNumbers::Of(*main);
  const int oldRecords = main->GetCapacity();
  const int records = numbers.RecordCount();
  const int dataCount = numbers.DataCount();
  if (records <= 0 || dataCount > records) return FALSE;
  auto* oldWindow = static_cast<KBar*>(main->GetDataArray());
  std::vector<KBar> fresh;
  KBar* window = oldWindow;
  if (records != oldRecords) {
    try {
      fresh.assign(static_cast<size_t>(records), KBar{});
    } catch (const std::bad_alloc&) {
      return FALSE;
    }
    // A smaller window keeps the newest records: going from 120 to 100 copies records 20 to 119. A
    // larger one keeps them all, starting at record 0.
    if (records < oldRecords) {
      std::copy(oldWindow + (oldRecords - records), oldWindow + oldRecords, fresh.begin());
    } else {
      std::copy(oldWindow, oldWindow + oldRecords, fresh.begin());
    }
    window = fresh.data();
  }
  if (k < dataCount) {
    if (numbers.shownCount < old.shownCount) {
      m_windowShifted = 1;
      if (records == oldRecords) {
        // The window moves by the bars no longer shown plus the new ones: from 80 shown to 70 with
        // 2 new bars, that is 12. This applies at equal size only, since a smaller copy has
        // already dropped its oldest records.
        const int shift = old.shownCount + newBars - numbers.shownCount;
        if (shift > 0) ShiftBarsLeft(window, records, std::min(shift, records), sizeof(KBar));
      }
    }
    CopyRtBarRange(window + (dataCount - k), k, 0, k - 1);
    m_rtWindowStart = dataCount - k;
    m_rtWindowFirst = 0;
  } else {
    CopyRtBarRange(window, dataCount, k - dataCount, k - 1);
    m_rtWindowStart = 0;
    m_rtWindowFirst = k - dataCount;
  }
  std::fill(window + dataCount, window + records, KBar{});
  m_rtWindowLast = k - 1;
  // The array was edited in place, so only the set's counts have to follow.
  if (records == oldRecords) {
    main->SetCounts(numbers.slotCount, numbers.shownCount, numbers.leadCount, numbers.backShiftCount,
                    numbers.forwardCount);
    return TRUE;
  }
  return StoreDataSet(key, 0, std::string(), window, records, kHistKindBar, numbers);
}

// Converts a range of ticks again and, if the window shows some of them, copies the window's live
// range over once more.
BOOL CTAObj::UpdateTickBars(CTAStockKey* key, int series, int first, int count) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (key == nullptr || !main || !m_rtBars) return FALSE;
  const int today = RtToday(*key);
  if (today == 0) return FALSE;
  // Ticks beyond the array's capacity are left out, as ConvertTicks does not check the target's
  // size.
  const int end = std::min(first + count, m_rtCapacity);
  ConvertTicks(key, m_rtBars.get(), series, today, first, end);
  auto* window = static_cast<KBar*>(main->GetDataArray());
  const int records = main->GetCapacity();
  if (m_rtWindowStart < 0) return SetDisplayBars(window, records, key);
  // The converted ticks lie outside the live range shown: with bars 30 to 79 in the window, ticks
  // 10 to 19 change nothing visible.
  if (end <= m_rtWindowFirst || first > m_rtWindowLast) return TRUE;
  CopyRtBarRange(window + m_rtWindowStart, records - m_rtWindowStart, m_rtWindowFirst, m_rtWindowLast);
  return SetDisplayBars(window, records, key);
}

// An acknowledged history date decides alone when it is usable; only without one is the library's
// newest bar compared with today.
BOOL CTAObj::IsHistoryUpToDate(const CStockKey* key) const {
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  const int today = RtToday(*key);
  if (today == 0) return FALSE;
  const int dataFreq = GetDataFreq(key, GetFreq(key));
  const int ack = key->GetHistAckDate(dataFreq);
  if (IsPositiveValue(ack) && ack != kRtNoDate) return ack == today ? TRUE : FALSE;
  CLibArray<KBar> newest;
  return key->GetNewKData(dataFreq, -1, 0, 0, 1, 1, 0, newest) == 1 && newest[0].date == today ? TRUE : FALSE;
}

// Takes the latest date found in the window and the library and tells whether today's month is not
// past it. With nothing to compare it answers TRUE, so the merge is not held back.
BOOL CTAObj::IsTodayInLastBarMonth(const CStockKey* key, int /*freq*/) const {
  int newestDate = 0;
  if (const std::shared_ptr<CHistData> main = GetMainDataSet()) {
    const auto* bars = static_cast<const KBar*>(main->GetDataArray());
    const int dataCount = std::min(main->GetFilledCount(), main->GetCapacity());
    for (int i = 0; i < dataCount; ++i)
      if (IsPositiveValue(bars[i].date)) newestDate = std::max(newestDate, bars[i].date);
  }
  CLibArray<KBar> newest;
  const bool libraryBar =
      key != nullptr && key->GetNewKData(GetDataFreq(key, GetFreq(key)), -1, 0, 0, 1, 1, 0, newest) == 1;
  if (libraryBar) newestDate = std::max(newestDate, newest[0].date);
  if (newestDate <= 0 && !libraryBar) return TRUE;
  const int today = key != nullptr ? RtToday(*key) : 0;
  if (today == 0) return TRUE;
  if (newestDate <= 0) return FALSE;
  // Counts calendar months across years: from December to the following January is 1 * 12 + 1 - 12
  // = 1, a later month. A last bar dated at a period end still ahead gives a negative number and
  // passes.
  const int months = (today / 10000 - newestDate / 10000) * 12 + today / 100 % 100 - newestDate / 100 % 100;
  return months < 1 ? TRUE : FALSE;
}

// Compares the bar with the library's newest one by trading date, or by plain date where that is
// missing. Minute bars must also agree in time, tick bars in time and sequence.
BOOL CTAObj::IsLastBarCurrent(const CStockKey* key, const KBar& bar) const {
  if (key == nullptr) return FALSE;
  const int freq = GetFreq(key);
  CLibArray<KBar> newest;
  if (key->GetNewKData(GetDataFreq(key, freq), -1, 0, 0, 1, 1, 0, newest) != 1) return FALSE;
  const KBar& library = newest[0];
  const int date = library.tradingDate > 0 ? library.tradingDate : library.date;
  const int barDate = bar.tradingDate > 0 ? bar.tradingDate : bar.date;
  if (!IsPositiveValue(date) || !IsPositiveValue(barDate) || date != barDate) return FALSE;
  if (CFrequencyUtility::IsMin(freq)) return library.time == bar.time ? TRUE : FALSE;
  if (CFrequencyUtility::IsTick(freq)) return library.time == bar.time && library.sequence == bar.sequence;
  return TRUE;
}

// Dates a quarter, half-year or year bar by its period's end, working from the library's newest
// bar. Other frequencies have no month count and keep their date.
void CTAObj::SetPeriodEndDate(const CStockKey* key, KBar& bar) const {
  const int freq = GetFreq(key);
  const int periodMonths = freq == CFrequencyUtility::kQuarterly ? kRtQuarterMonths
                           : freq == kRtHalfYearly                ? kRtHalfYearMonths
                           : freq == CFrequencyUtility::kYearly   ? kRtYearMonths
                                                                  : 0;
  if (periodMonths == 0 || key == nullptr) return;
  CLibArray<KBar> newest;
  if (key->GetNewKData(GetDataFreq(key, freq), -1, 0, 0, 1, 1, 0, newest) != 1 || !IsPositiveValue(newest[0].date))
    return;
  const int e = newest[0].date;
  int d = bar.date;
  // Today lies before the library's newest date, so the bar takes over that date.
  if (d < e) {
    d = e;
  } else if (d == e && !IsHistoryUpToDate(key)) {
    const int month = d / 100 % 100 + periodMonths;
    // The library's last period is complete without today, so the bar moves one period on and
    // keeps the day number. September plus 3 is December of the same year; December plus 3 is 15,
    // which becomes month 3 of the next year.
    d = month < 13 ? d / 10000 * 10000 + month * 100 + d % 100 : (d / 10000 + 1) * 10000 + periodMonths * 100 + d % 100;
  }
  bar.date = bar.tradingDate = d;
}

// Drops the first count records and zeroes the ones freed at the end: with 5 records and a count
// of 2, records 2 to 4 move to 0 to 2, and 3 and 4 are cleared. Arguments that do not fit leave
// the array unchanged.
void CTAObj::ShiftBarsLeft(void* array, int length, int count, int recordSize) {
  if (array == nullptr || length < 0 || count < 0 || length < count) return;
  auto* bytes = static_cast<std::uint8_t*>(array);
  const size_t size = static_cast<size_t>(recordSize);
  // Source and target overlap whenever count is less than half the length, which memmove allows
  // and memcpy does not.
  std::memmove(bytes, bytes + static_cast<size_t>(count) * size, static_cast<size_t>(length - count) * size);
  std::memset(bytes + static_cast<size_t>(length - count) * size, 0, static_cast<size_t>(count) * size);
}
