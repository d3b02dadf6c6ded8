// Paging of the chart object's bar window: bars fetched around an anchor bar from the quote library's history
// and today's bars, the current week's, month's or longer period's bar assembled from the last history bar and
// today's bar, the window installed, reloaded, resized and scrolled, and the test whether two dates fall into
// one bar.
#include <algorithm>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/TAObj.h"

namespace {

constexpr int kPageNoDate = 19700101;
constexpr int kPageBackward = 1;  // the library's direction towards older bars
constexpr int kPageForward = 0;
constexpr int kPageLastMinuteOfHour = 59;
constexpr int kPageHalfYearly = 15;

// Today: the quote's end date, its trading date when that is missing; 0 when both are.
int PageToday(const CStockKey& key) {
  int date = key.GetEndDate();
  if (date == kMissingValue) date = key.GetTradingDate();
  return date == kMissingValue || date < 0 ? 0 : date;
}

// The date a bar is keyed by: its trading date when it has one.
int PageKeyDate(const KBar& bar) { return bar.tradingDate > 0 ? bar.tradingDate : bar.date; }

bool PageIsDayOrLonger(int freq) {
  return CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq) || CFrequencyUtility::IsQHY(freq);
}

bool PageIsValidFreq(int freq) {
  return CFrequencyUtility::IsTick(freq) || CFrequencyUtility::IsMin(freq) || PageIsDayOrLonger(freq);
}

int PageMonths(int date) { return date / 10000 * 12 + date / 100 % 100; }

// A new array of capacity records (zeroed) holding the first count of bars.
CLibArray<KBar> PageArray(const KBar* bars, int count, int capacity) {
  CLibArray<KBar> out(new (std::nothrow) KBar[static_cast<size_t>(std::max(capacity, 1))]());
  if (out && bars != nullptr && count > 0) std::copy(bars, bars + std::min(count, capacity), out.get());
  return out;
}

}  // namespace

bool CTAObj::IsSamePeriod(const CStockKey* key, int a, int b, BOOL loose) const {
  if (a == 0 || b == 0 || a == kPageNoDate || b == kPageNoDate) return true;
  const int freq = GetFreq(key);
  if (CFrequencyUtility::IsQHY(freq)) return IsTodayInLastBarMonth(key, freq) != FALSE;
  const bool histCoversBoth = m_histEndDate >= a && m_histEndDate >= b;
  if (CFrequencyUtility::IsWAdjustW(freq)) return IsSameDayWeekMonthBar(freq, a, b) || (loose && histCoversBoth);
  // With the loose flag the month number alone decides, as the chart has always compared it.
  if (CFrequencyUtility::IsMAdjustM(freq))
    return IsSameDayWeekMonthBar(freq, a, b) || (loose && (a / 100 % 100 == b / 100 % 100 || histCoversBoth));
  if (CFrequencyUtility::IsDAdjustD(freq)) return a == b || (loose && histCoversBoth);
  return false;
}

void CTAObj::CopyRtBarRange(KBar* target, int limit, int first, int last) const {
  if (limit <= 0 || target == nullptr || !m_rtBars) return;
  const int end = std::min({last, first + limit - 1, m_rtCapacity - 1});
  for (int i = std::max(first, 0); i <= end; ++i) target[i - first] = m_rtBars[static_cast<size_t>(i)];
}

BOOL CTAObj::GetBarKey(const CStockKey* key, const KBar* bars, int index, int& date, int& time, int& sequence) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (bars == nullptr || index < 0 || !main || index >= main->GetCapacity() || !PageIsValidFreq(GetFreq(key)))
    return FALSE;
  date = PageKeyDate(bars[index]);
  time = bars[index].time;
  sequence = bars[index].sequence;
  return TRUE;
}

int CTAObj::FindRtBarPosition(int date, int time, int sequence, int& kind) const {
  if (!m_rtBars || m_rtCount <= 0) return -1;
  if (date == -1) {
    kind = kRtMatchBefore;
    return m_rtCount - 1;
  }
  for (int i = 0; i < m_rtCount; ++i) {
    const KBar& bar = m_rtBars[static_cast<size_t>(i)];
    if ((date == bar.tradingDate || date == bar.date) && time == bar.time && (sequence == -1 || sequence == bar.sequence)) {
      kind = kRtMatchExact;
      return i;
    }
  }
  for (int i = m_rtCount - 1; i >= 0; --i) {
    const KBar& bar = m_rtBars[static_cast<size_t>(i)];
    const int barDate = PageKeyDate(bar);
    if ((barDate == date && bar.time < time) || (barDate > 0 && barDate < date)) {
      kind = kRtMatchBefore;
      return i;
    }
  }
  return -1;
}

int CTAObj::CopyRtBars(int date, int time, int sequence, int count, BOOL backward, BOOL inclusive, int expectedKind,
                       CLibArray<KBar>& out) const {
  out.reset();
  if (!m_rtBars || m_rtCount <= 0 || count <= 0) return 0;
  int kind = 0;
  int p = FindRtBarPosition(date, time, sequence, kind);
  if (p >= 0 && kind != expectedKind) return 0;
  int first = 0;
  int n = 0;
  if (backward) {
    if (!inclusive && p >= 0 && kind == kRtMatchExact) --p;
    if (p < 0) return 0;
    n = std::min(count, p + 1);
    first = p - n + 1;
  } else {
    if (!inclusive && p >= 0 && kind == kRtMatchExact) ++p;
    first = std::max(p, 0);
    n = std::min(m_rtCount - first, count);
  }
  if (n <= 0) return 0;
  out = PageArray(m_rtBars.get() + first, n, n);
  return out ? n : 0;
}

// The library's bars next to the anchor in an array of at least capacity records (the bars' count when 0).
int CTAObj::FetchLibraryBars(CTAStockKey* key, int date, int time, int sequence, int count, int direction,
                             BOOL inclusive, CLibArray<KBar>& out, int capacity) const {
  CLibArray<KBar> bars;
  const int n = std::max(0, key->GetNewKData(GetDataFreq(key, GetFreq(key)), date, time, sequence, count, direction,
                                             inclusive, bars));
  if (capacity <= n) {
    out = std::move(bars);
    return n;
  }
  out = PageArray(bars.get(), n, capacity);
  return n;
}

int CTAObj::FetchBars(CTAStockKey* key, int date, int time, int sequence, int count, BOOL backward, BOOL inclusive,
                      CLibArray<KBar>& out) {
  out.reset();
  if (key == nullptr || count <= 0) return 0;
  const int freq = GetFreq(key);
  const bool intraday = CFrequencyUtility::IsTick(freq) || CFrequencyUtility::IsMin(freq);
  if (!intraday && !PageIsDayOrLonger(freq)) return 0;
  if (intraday) {
    return backward ? FetchIntradayBarsBackward(key, date, time, sequence, count, inclusive, out)
                    : FetchIntradayBarsForward(key, date, time, sequence, count, inclusive, out);
  }
  return backward ? FetchPeriodBarsBackward(key, date, time, sequence, count, inclusive, out)
                  : FetchPeriodBarsForward(key, date, time, sequence, count, inclusive, out);
}

// The kind of real-time match an intraday anchor expects: a minute bar the library builds itself is dated by
// its start, so an anchor at its last minute (hh:59) finds it as the bar before rather than an exact one.
int CTAObj::ExpectedRtMatch(const CStockKey* key, int time) const {
  if (key->IsServerSupport(GetFreq(key))) return kRtMatchExact;
  return time / 100 % 100 == kPageLastMinuteOfHour ? kRtMatchBefore : kRtMatchExact;
}

int CTAObj::FetchIntradayBarsBackward(CTAStockKey* key, int date, int time, int sequence, int count,
                                      BOOL inclusive, CLibArray<KBar>& out) {
  CLibArray<KBar> realtime;
  const int r = CopyRtBars(date, time, sequence, count, TRUE, inclusive, ExpectedRtMatch(key, time), realtime);
  if (r > 0) {
    date = PageKeyDate(realtime[0]);
    time = realtime[0].time;
    sequence = realtime[0].sequence;
    count -= r;
    inclusive = FALSE;
  }
  CLibArray<KBar> history;
  const int h = count > 0 ? FetchLibraryBars(key, date, time, sequence, count, kPageBackward, inclusive, history) : 0;
  if (h + r == 0) return 0;
  out = PageArray(history.get(), h, h + r);
  if (!out) return 0;
  if (r > 0) std::copy(realtime.get(), realtime.get() + r, out.get() + h);
  return h + r;
}

int CTAObj::FetchIntradayBarsForward(CTAStockKey* key, int date, int time, int sequence, int count,
                                     BOOL inclusive, CLibArray<KBar>& out) {
  CLibArray<KBar> history;
  const int h = FetchLibraryBars(key, date, time, sequence, count, kPageForward, inclusive, history);
  if (h > 0) {
    date = PageKeyDate(history[static_cast<size_t>(h - 1)]);
    time = history[static_cast<size_t>(h - 1)].time;
    sequence = history[static_cast<size_t>(h - 1)].sequence;
    count -= h;
    inclusive = FALSE;
  }
  CLibArray<KBar> realtime;
  const int r = count > 0 ? CopyRtBars(date, time, sequence, count, FALSE, inclusive, ExpectedRtMatch(key, time),
                                       realtime)
                          : 0;
  if (h + r == 0) return 0;
  out = PageArray(history.get(), h, h + r);
  if (!out) return 0;
  if (r > 0) std::copy(realtime.get(), realtime.get() + r, out.get() + h);
  return h + r;
}

int CTAObj::FetchPeriodBarsBackward(CTAStockKey* key, int date, int time, int sequence, int count, BOOL inclusive,
                                    CLibArray<KBar>& out) {
  // The array keeps room for today's bar, which the merge may add after the history.
  const int h = FetchLibraryBars(key, date, time, sequence, count, kPageBackward, inclusive, out, count);
  if (!out) return 0;
  const bool shift = inclusive && h > 0 && out[static_cast<size_t>(h - 1)].date < date;
  return MergeRtBarBackward(key, out.get(), h, count, shift ? TRUE : FALSE);
}

int CTAObj::FetchPeriodBarsForward(CTAStockKey* key, int date, int time, int sequence, int count, BOOL inclusive,
                                   CLibArray<KBar>& out) {
  const int h = FetchLibraryBars(key, date, time, sequence, count, kPageForward, inclusive, out, count);
  if (!out) return 0;
  const int n = MergeRtBarForward(key, out.get(), h, count);
  if (n == 0) out.reset();
  return n;
}

int CTAObj::MergeRtBarBackward(CTAStockKey* key, KBar* bars, int count, int capacity, BOOL shift) {
  return MergeRtBar(key, bars, count, capacity, shift != FALSE, true);
}

int CTAObj::MergeRtBarForward(CTAStockKey* key, KBar* bars, int count, int capacity) {
  return MergeRtBar(key, bars, count, capacity, false, false);
}

int CTAObj::MergeRtBar(CTAStockKey* key, KBar* bars, int count, int capacity, bool shift, bool backward) {
  if (key == nullptr || bars == nullptr || !key->IsQuoteValid()) return count;
  const int freq = GetFreq(key);
  if (!PageIsDayOrLonger(freq)) return count;
  const bool qhy = CFrequencyUtility::IsQHY(freq);
  if (IsHistoryUpToDate(key) && !qhy) return count;
  CLibArray<KBar> newestArray;
  const bool haveNewest = key->GetNewKData(GetDataFreq(key, freq), -1, 0, 0, 1, 1, 0, newestArray) == 1;
  if (count == 0) {
    // A symbol without history shows today's bar alone.
    if (!haveNewest && capacity > 0 && m_rtBars) {
      bars[0] = m_rtBars[0];
      return 1;
    }
    return 0;
  }
  if (!haveNewest || !m_rtBars || !IsLastBarCurrent(key, bars[count - 1])) return count;
  const KBar& newest = newestArray[0];
  const KBar& rt = m_rtBars[0];
  const int r = newest.date;
  const int v = PageToday(*key);
  if (v == 0) return count;
  // Today's bar starts a new bar: after the history when there is room, else (backward with the shift flag) in
  // place of the oldest bar.
  const auto addNew = [&]() {
    int at = -1;
    if (count < capacity) {
      at = count++;
    } else if (backward && shift) {
      ShiftBarsLeft(bars, count, 1, sizeof(KBar));
      at = count - 1;
    }
    if (at >= 0) {
      bars[at] = rt;
      if (qhy) SetPeriodEndDate(key, bars[at]);
    }
  };
  const auto updateInPlace = [&](bool volume) {
    KBar& last = bars[count - 1];
    last.open = newest.open;
    last.high = std::max(rt.high, newest.high);
    last.low = std::min(rt.low, newest.low);
    last.close = rt.close;
    if (volume) last.volume = m_periodBaseVolume + rt.volume;
  };
  if (CFrequencyUtility::IsDAdjustD(freq)) {
    addNew();
  } else if (CFrequencyUtility::IsWAdjustW(freq) || CFrequencyUtility::IsMAdjustM(freq)) {
    if (IsSameDayWeekMonthBar(freq, v, r)) {
      updateInPlace(true);
    } else {
      addNew();
    }
  } else if (PageMonths(v) - PageMonths(r) > 0) {
    addNew();
  } else {
    updateInPlace(m_histEndDate < v || !IsHistoryUpToDate(key));
  }
  return count;
}

BOOL CTAObj::InstallBars(CTAStockKey* key, BarWindowNumbers& numbers, const KBar* bars, int count) {
  return InstallBarWindow(key, numbers, bars, count, false);
}

BOOL CTAObj::InstallBarsAt(CTAStockKey* key, BarWindowNumbers& numbers, const KBar* bars, int count) {
  return InstallBarWindow(key, numbers, bars, count, true);
}

BOOL CTAObj::InstallBarWindow(CTAStockKey* key, BarWindowNumbers& numbers, const KBar* bars, int count, bool apply) {
  if (key == nullptr || bars == nullptr || count <= 0) return FALSE;
  // Fewer bars than the window holds: they fill it from its first record, the lead first, then the shown bars,
  // then the forward ones.
  numbers.leadCount = std::min(numbers.leadCount, count);
  numbers.shownCount = std::min(numbers.shownCount, count - numbers.leadCount);
  numbers.forwardCount = std::min(numbers.forwardCount, count - numbers.leadCount - numbers.shownCount);
  const int records = numbers.RecordCount();
  if (records <= 0) return FALSE;
  if (!StoreDataSet(key, 0, std::string(), bars, std::min(count, records), kHistKindBar, numbers)) return FALSE;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const auto* window = static_cast<const KBar*>(main->GetDataArray());
  m_lastBarDate = PageKeyDate(window[std::max(0, numbers.DataCount() - 1)]);
  if (apply) return ApplyWindow(records, numbers, key);
  return SetDisplayBars(window, records, key);
}

BOOL CTAObj::GetWindowBarKey(const CStockKey* key, int index, int& date, int& time, int& sequence) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return FALSE;
  return GetBarKey(key, static_cast<const KBar*>(main->GetDataArray()), index, date, time, sequence);
}

BOOL CTAObj::ReloadBarWindow(CTAStockKey* key, BarWindowNumbers& numbers) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (key == nullptr || !main) return FALSE;
  const int wanted = numbers.DataCount();
  int date = 0;
  int time = 0;
  int sequence = 0;
  if (wanted <= 0 || !GetWindowBarKey(key, main->GetFilledCount() - 1, date, time, sequence)) return FALSE;
  std::tie(date, time) = ToBarEndTime(key, date, time);
  CLibArray<KBar> bars;
  int n = FetchBars(key, date, time, sequence, wanted, TRUE, TRUE, bars);
  if (n > 0 && n < wanted) {
    // Too few bars before the anchor: the window starts at the oldest of them instead.
    const KBar oldest = bars[0];
    n = FetchBars(key, PageKeyDate(oldest), oldest.time, oldest.sequence, wanted, FALSE, TRUE, bars);
  }
  if (n <= 0) return FALSE;
  return InstallBarsAt(key, numbers, bars.get(), n);
}

BOOL CTAObj::ResizeBarWindow(CTAStockKey* key, BarWindowNumbers& numbers) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (key == nullptr || !main) return FALSE;
  const int records = numbers.RecordCount();
  if (records > main->GetCapacity()) return GrowBarWindow(key, numbers);
  if (records < main->GetCapacity()) return ShrinkBarWindow(key, numbers);
  return ApplyWindow(records, numbers, key);
}

BOOL CTAObj::GrowBarWindow(CTAStockKey* key, BarWindowNumbers& numbers) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || numbers.RecordCount() <= main->GetCapacity()) return FALSE;
  return ReloadBarWindow(key, numbers);
}

BOOL CTAObj::ShrinkBarWindow(CTAStockKey* key, BarWindowNumbers& numbers) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || numbers.RecordCount() >= main->GetCapacity()) return FALSE;
  return ReloadBarWindow(key, numbers);
}

BOOL CTAObj::ScrollBarsBack(CTAStockKey* key, BarWindowNumbers& numbers, int bars) {
  return ScrollBars(key, numbers, bars, true);
}

BOOL CTAObj::ScrollBarsForward(CTAStockKey* key, BarWindowNumbers& numbers, int bars) {
  return ScrollBars(key, numbers, bars, false);
}

// Moves the window by at most the visible slots less one at a time: the step finds the bar that becomes the
// window's first (last) one, then fetches the whole window from it.
BOOL CTAObj::ScrollBars(CTAStockKey* key, BarWindowNumbers& numbers, int bars, bool back) {
  if (key == nullptr) return FALSE;
  // Every step asks for the whole window again: a step clipped at the history's start (too few bars for the lead)
  // must not shrink the windows of the steps after it.
  const BarWindowNumbers wanted = numbers;
  while (bars > 0) {
    const int step = std::min(bars, wanted.slotCount - 1);
    if (step < 1) return TRUE;
    const std::shared_ptr<CHistData> main = GetMainDataSet();
    if (!main) return FALSE;
    int date = 0;
    int time = 0;
    int sequence = 0;
    if (!GetWindowBarKey(key, back ? 0 : main->GetFilledCount() - 1, date, time, sequence)) return FALSE;
    CLibArray<KBar> found;
    const int n = FetchBars(key, date, time, sequence, step, back ? TRUE : FALSE, FALSE, found);
    if (n <= 0) return FALSE;
    const KBar anchor = back ? found[0] : found[static_cast<size_t>(n - 1)];
    CLibArray<KBar> window;
    numbers = wanted;
    const int m = FetchBars(key, PageKeyDate(anchor), anchor.time, anchor.sequence, numbers.DataCount(),
                            back ? FALSE : TRUE, TRUE, window);
    if (m <= 0 || !InstallBars(key, numbers, window.get(), m)) return FALSE;
    bars -= step;
  }
  return TRUE;
}

const KBar& CTAObj::GetRtBar(int i) const { return m_rtBars[static_cast<size_t>(i)]; }

// The history's end as the window knows it: the later of the library's acknowledged date and the newest history
// bar's, that bar's alone without an acknowledgement or for quarters to years; the period's history volume with
// it for day and longer bars.
void CTAObj::NoteHistoryEnd(const CStockKey* key, const KBar& newest) {
  const int freq = GetFreq(key);
  const int ack = key->GetHistAckDate(freq);
  m_histEndDate = ack == kPageNoDate || ack == 0 || CFrequencyUtility::IsQHY(freq) ? newest.date
                                                                                 : std::max(ack, newest.date);
  if (PageIsDayOrLonger(freq)) m_periodBaseVolume = newest.volume;
}

BOOL CTAObj::ReloadCompareHistory(CTAStockKey* key, const BarWindowNumbers& numbers, const CHistData* set) {
  if (key == nullptr) return FALSE;
  const int freq = GetFreq(key);
  if (CFrequencyUtility::IsTick(freq) || !PageIsValidFreq(freq)) return FALSE;
  const int records = numbers.RecordCount();
  if (set == nullptr || set->GetFilledCount() <= 0 || set->GetFilledCount() > set->GetCapacity())
    return ApplyWindow(records, numbers, key);
  const KBar& last = static_cast<const KBar*>(set->GetDataArray())[set->GetFilledCount() - 1];
  const int wanted = numbers.DataCount();
  if (records <= 0 || wanted <= 0) return FALSE;
  CLibArray<KBar> history;
  const int h = std::min(
      std::max(0, key->GetNewHistData(GetDataFreq(key, freq), PageKeyDate(last), last.time, wanted, 0, history, 1, 1)),
      records);
  std::vector<KBar> window;
  try {
    window.assign(static_cast<size_t>(records), KBar{});
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  if (h > 0) {
    std::copy(history.get(), history.get() + h, window.begin());
    NoteHistoryEnd(key, history[static_cast<size_t>(h - 1)]);
  }
  // Today's bars go in unless the history already ends with the newest of them.
  const bool historyHoldsToday =
      h > 0 && m_rtBars && m_rtCount > 0 && m_rtBars[static_cast<size_t>(m_rtCount - 1)].date == history[static_cast<size_t>(h - 1)].date &&
      m_rtBars[static_cast<size_t>(m_rtCount - 1)].time == history[static_cast<size_t>(h - 1)].time;
  if (!historyHoldsToday && !PlaceRealtimeBars(key, window.data(), numbers)) return FALSE;
  if (!StoreDataSet(key, 0, std::string(), window.data(), records, kHistKindBar, numbers)) return FALSE;
  return ApplyWindow(records, numbers, key);
}
