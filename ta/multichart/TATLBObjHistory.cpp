// The line-break chart's bars reloaded around the held ones when the window asks for another number of them,
// and a minute chart's live bars merged into a window of another size.
#include "ta/multichart/TATLBObj.h"

#include <algorithm>
#include <new>
#include <utility>

#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/StockKey.h"
#include "ta/multichart/TLBChartConstants.h"

namespace {

// FindCachedBar reports one of these two through its match argument and leaves 0 there when it
// finds nothing, so 0 must stay free.
constexpr int kTLBMatchExact = 1;
constexpr int kTLBMatchBefore = 2;
// Stands in the date argument and asks for the newest cached bar. It shares its value with
// kTLBAnyTag, but that one goes in the tag argument.
constexpr int kTLBNewestKey = -1;
constexpr int kTLBAnyTag = -1;
constexpr int kTLBHistBackward = 1;
constexpr int kTLBHistForward = 0;

bool IsTLBMinuteCode(int freq) { return CFrequencyUtility::IsMin(freq); }
// The day-based codes whose cached bar stands for the newest period once the history ends before it.
bool TakesOneCachedPeriod(int freq) {
  // The last range starts one past kDaily + kAdjustOffset, so that code itself is left out.
  // FetchBars gives it, like kDaily, as many cached bars as are missing instead of a single one.
  return freq == CFrequencyUtility::kDaily + 1 || freq == CFrequencyUtility::kMonthly ||
         (freq >= CFrequencyUtility::kDaily + CFrequencyUtility::kAdjustOffset + 1 && freq <= CFrequencyUtility::kYearly);
}

}  // namespace

// The total w + s alone decides on a reload. With 120 slots held, w = 100 and s = 20 return at
// once whatever v is, while w = 150 needs 170 slots and goes to LoadHistory.
BOOL CTATLBObj::EnsureBars(CStockKey* key, int w, int v, int s) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (key == nullptr || !main) return FALSE;
  if (MainCapacity() != w + s) return LoadHistory(key, w, v, s);
  return TRUE;
}

// The newest dated bar held is the anchor: v + s bars are read back from it, itself included. The
// held bars stay as they are until StoreBars, so a failed read loses nothing.
BOOL CTATLBObj::LoadHistory(CStockKey* key, int w, int v, int s) {
  const KBar* records = MainRecords();
  if (key == nullptr || records == nullptr || MainCapacity() == 0) return FALSE;
  int date = 0;
  int time = 0;
  const int newest = std::max(0, std::min(MainStored(), MainCapacity()) - 1);
  // Slots at the end may be blank, with a date of 0, and can't serve as an anchor. The search
  // stops at index 0 without testing that one.
  int i = newest;
  while (i > 0 && records[i].date == 0) --i;
  if (!GetBarKey(key, records, i, date, time)) return FALSE;
  const int wanted = v + s;
  std::vector<KBar> bars = FetchBars(key, date, time, kTLBAnyTag, wanted, true, true);
  if (bars.empty()) return FALSE;
  // A history that ends before the request is met is read on from the oldest bar it gave.
  if (static_cast<int>(bars.size()) < wanted) {
    if (!GetBarKey(key, bars.data(), 0, date, time)) return FALSE;
    // Asks for the whole number again, not the shortfall, because this read starts with the oldest
    // bar itself and its result replaces the first one. If nothing comes back, the shorter first
    // result is kept.
    std::vector<KBar> newer = FetchBars(key, date, time, kTLBAnyTag, wanted, false, true);
    if (!newer.empty()) bars = std::move(newer);
  }
  return StoreBars(std::move(bars), w, v, s);
}

// Tick and minute bars are known by their trading date when they have one, other bars by their
// plain date. There is no upper bound check, so the index must lie within the records; on failure
// date and time keep their values.
bool CTATLBObj::GetBarKey(const CStockKey* key, const KBar* records, int index, int& date, int& time) const {
  if (records == nullptr || index < 0) return false;
  const KBar& r = records[index];
  const int freq = GetFrequency(key);
  const bool intraday = CFrequencyUtility::IsTick(freq) || IsTLBMinuteCode(freq);
  date = intraday && r.tradingDate > 0 ? r.tradingDate : r.date;
  time = r.time;
  return true;
}

// Looks for an exact match over the whole cache first, then from the end for the newest bar
// strictly before the key. Pairs compare by date and then time. A bar with the right key but
// another tag is no match in either pass. When no bar qualifies, the result is -1 with match 0.
int CTATLBObj::FindCachedBar(int date, int time, int tag, int& match) const {
  match = 0;
  const int n = static_cast<int>(m_vecLiveBars.size());
  if (n == 0) return -1;
  if (date == kTLBNewestKey) {
    match = kTLBMatchBefore;
    return n - 1;
  }
  auto keyOf = [](const KBar& b) { return std::make_pair(b.tradingDate > 0 ? b.tradingDate : b.date, b.time); };
  for (int i = 0; i < n; ++i) {
    const KBar& b = m_vecLiveBars[static_cast<size_t>(i)];
    if (keyOf(b) == std::make_pair(date, time) && (tag == kTLBAnyTag || b.sequence == tag)) {
      match = kTLBMatchExact;
      return i;
    }
  }
  for (int i = n - 1; i >= 0; --i)
    if (keyOf(m_vecLiveBars[static_cast<size_t>(i)]) < std::make_pair(date, time)) {
      match = kTLBMatchBefore;
      return i;
    }
  return -1;
}

// Both sides come out oldest first. With ten live bars, an exact match at index 6, n = 3 and the
// key excluded, the older side copies 3 to 5 and the newer side 7 to 9.
std::vector<KBar> CTATLBObj::CopyCachedBars(int date, int time, int tag, int n, bool older, bool inclusive) const {
  std::vector<KBar> out;
  int match = 0;
  int c = FindCachedBar(date, time, tag, match);
  const int live = static_cast<int>(m_vecLiveBars.size());
  if (live == 0 || n <= 0) return out;
  try {
    if (older) {
      // A kTLBMatchBefore hit already lies before the key, so it needs no step back.
      if (!inclusive && match == kTLBMatchExact) --c;
      if (c < 0) return out;
      const int count = std::min(n, c + 1);
      out.assign(m_vecLiveBars.begin() + (c + 1 - count), m_vecLiveBars.begin() + (c + 1));
    } else {
      // The bars after the key: past an exact match unless it is included, past the bar before the key (which
      // a newer side never repeats), from the newest bar itself for the newest key.
      if ((!inclusive && match == kTLBMatchExact) || (match == kTLBMatchBefore && date != kTLBNewestKey)) ++c;
      // No match leaves c at -1, and the copy then starts with the first live bar.
      const int start = std::max(c, 0);
      const int count = std::min(n, live - start);
      if (count > 0) out.assign(m_vecLiveBars.begin() + start, m_vecLiveBars.begin() + (start + count));
    }
  } catch (const std::bad_alloc&) {
    out.clear();
  }
  return out;
}

// Joins library history with the live cache in time order. Going back, the cache is used first and
// the library supplies what lies before it; going forward, the library comes first and the cache
// fills the end.
std::vector<KBar> CTATLBObj::FetchBars(CStockKey* key, int date, int time, int tag, int n, bool older, bool inclusive) {
  std::vector<KBar> out;
  if (key == nullptr || n <= 0) return out;
  const int freq = GetFrequency(key);
  const int histFreq = GetHistFreq(key, freq);
  const bool dayToYear = freq >= CFrequencyUtility::kDaily && freq <= CFrequencyUtility::kYearly;
  try {
    if (older) {
      std::vector<KBar> cached;
      if (IsTLBMinuteCode(freq))
        cached = CopyCachedBars(date, time, tag, n, true, inclusive);
      else if (dayToYear && (m_nLastHistDate <= 0 || m_nLastHistDate != date))
        cached = CopyCachedBars(date, time, kTLBAnyTag, n, true, inclusive);
      if (!cached.empty()) {
        // The library must go on from the oldest cached bar without repeating it, so the key and
        // tag move there and inclusive is dropped. For n = 100 and 30 cached bars, it is asked for
        // the 70 before them.
        if (!GetBarKey(key, cached.data(), 0, date, time)) return {};
        tag = cached.front().sequence;
        if (freq == CFrequencyUtility::kDaily + CFrequencyUtility::kAdjustOffset && m_nLastHistDate > 0 &&
            date == m_nLastHistDate && m_dLastHistVolume > 0)
          cached.front().volume = m_dLastHistVolume;
        inclusive = false;
      }
      const int rest = n - static_cast<int>(cached.size());
      if (rest > 0) {
        CLibArray<KBar> fetched;
        const int got = key->GetNewKData(histFreq, date, time, tag, rest, kTLBHistBackward, inclusive ? 1 : 0, fetched);
        if (got > 0) out.assign(fetched.get(), fetched.get() + std::min(got, rest));
      }
      out.insert(out.end(), cached.begin(), cached.end());
    } else {
      CLibArray<KBar> fetched;
      // A negative result becomes 0 and a larger one n, so the pointer ranges built from got below
      // hold.
      int got = std::clamp(key->GetNewKData(histFreq, date, time, tag, n, kTLBHistForward, inclusive ? 1 : 0, fetched), 0, n);
      int from = 0;
      // An anchor the library hands back although it was not asked for is not taken twice.
      if (got > 0 && !inclusive) {
        int d = 0;
        int t = 0;
        if (GetBarKey(key, fetched.get(), 0, d, t) && d == date && t == time &&
            (tag == kTLBAnyTag || fetched[0].sequence == tag))
          from = 1;
      }
      if (got > from) out.assign(fetched.get() + from, fetched.get() + got);
      const int missing = n - static_cast<int>(out.size());
      std::vector<KBar> cached;
      // The cache goes on from the last bar the library gave, excluded, or from the caller's own
      // key when it gave none.
      int d = date;
      int t = time;
      int g = tag;
      bool with = inclusive;
      if (!out.empty()) {
        if (!GetBarKey(key, out.data(), static_cast<int>(out.size()) - 1, d, t)) return {};
        g = out.back().sequence;
        with = false;
      }
      if (TakesOneCachedPeriod(freq)) {
        // With n = 50, 49 library bars leave room for the one cached period, while 48 leave a hole
        // of two that a single bar can't close. The bar must also carry the last history date.
        if (missing == 1 && !out.empty()) {
          cached = CopyCachedBars(d, t, kTLBAnyTag, 1, false, false);
          if (!cached.empty() && cached.front().date != m_nLastHistDate) cached.clear();
        }
      } else if (IsTLBMinuteCode(freq) || freq == CFrequencyUtility::kDaily ||
                 freq == CFrequencyUtility::kDaily + CFrequencyUtility::kAdjustOffset) {
        cached = CopyCachedBars(d, t, g, missing, false, with);
      }
      out.insert(out.end(), cached.begin(), cached.end());
    }
  } catch (const std::bad_alloc&) {
    return {};
  }
  if (!out.empty()) MergeAdjustedPeriodBar(out.back(), key, !CFrequencyUtility::IsQHY(freq));
  return out;
}

// The count is taken before the resize, which pads the vector with blank bars up to the total. A
// shortage reduces the start slots first: for w = 100, v = 80 and s = 20, 90 bars give keep 80 and
// skip 10, and 50 bars give keep 50 and skip 0.
BOOL CTATLBObj::StoreBars(std::vector<KBar> bars, int w, int v, int s) {
  const int total = w + s;
  const int count = std::min(static_cast<int>(bars.size()), std::max(total, 0));
  if (total <= 0) return FALSE;
  try {
    bars.resize(static_cast<size_t>(total));
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  const int keep = std::min(v, count);
  const int skip = std::max(0, count - keep);
  if (!AddDataSet(0, std::string(), bars.data(), total, kHistKindBar, keep, skip)) return FALSE;
  return keep > 0 ? TRUE : FALSE;
}

// The first k = v + s slots hold bars and the w - v behind them are blank. Live bars take the end
// of the used part, with older records kept before them when there are fewer than k.
void CTATLBObj::MergeIntradayResize(int added, int w, int v, int s) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  KBar* records = MainRecords();
  if (!main || records == nullptr) return;
  const int oldV = main->GetCount();
  const int oldS = main->GetStart();
  const int total = w + s;
  const int k = v + s;
  const int live = static_cast<int>(m_vecLiveBars.size());
  if (total <= 0 || k <= 0 || k > total) return;
  // The window moves left by the new bars and by the slots it lost, when it keeps its history before them.
  const int moved = v < oldV && s == oldS ? added + oldV - v : 0;
  std::vector<KBar> fresh;
  bool shifted = false;
  try {
    if (MainCapacity() != total) {
      fresh.assign(static_cast<size_t>(total), KBar());
      // With at least total live bars, the last branch fills every used slot from them, so copying
      // the old records would be wasted.
      if (live < total) {
        const int from = std::min(moved, MainCapacity());
        std::copy(records + from, records + std::min(MainCapacity(), from + total), fresh.begin());
        // The copy above already started moved slots in. The flag keeps ShiftRecords from moving
        // the bars a second time.
        shifted = moved > 0;
      }
    }
  } catch (const std::bad_alloc&) {
    return;
  }
  KBar* target = fresh.empty() ? records : fresh.data();
  const int size = fresh.empty() ? MainCapacity() : total;
  if (live < k) {
    if (v < oldV && !shifted) ShiftRecords(target, size, std::min(size, added + oldV - v));
    // With k = 120 and 30 live bars, these fill slots 90 to 119.
    std::copy(m_vecLiveBars.begin(), m_vecLiveBars.end(), target + (k - live));
    std::fill(target + k, target + std::min(size, k + std::max(0, w - v)), KBar());
  } else {
    std::copy(m_vecLiveBars.end() - k, m_vecLiveBars.end(), target);
    std::fill(target + k, target + size, KBar());
  }
  if (!fresh.empty()) {
    if (!AddDataSet(0, std::string(), fresh.data(), total, kHistKindBar, v, s)) return;
  } else if (CHistData::CalcCapacity(w, v, s, 0) != MainCapacity()) {
    return;
  }
  // The data set is fetched again because main was taken before AddDataSet ran. The counts are set
  // before the prices are rebuilt.
  GetMainDataSet()->SetCounts(w, v, s, 0, 0);
  RebuildPrices();
}
