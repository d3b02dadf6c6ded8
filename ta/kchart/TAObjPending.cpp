// Bodies of chart-object operations that one part of the chart needs before the file that owns them exists;
// each is moved to its own file when that file is written.
#include "ta/kchart/TAObj.h"

// ---- c31live (TAObjRealtime.cpp, TAObjPaging.cpp): today's bars, their placing into a new window and the
// same-period test, which the history loading (c31load) calls ----
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/kchart/KBarDates.h"

namespace {

constexpr int kPendTickSeries = 1;
constexpr int kPendFieldStatus = 5;
constexpr int kPendStatusTickPriceA = 52;  // statuses whose last price and volume are the last tick's
constexpr int kPendStatusTickPriceB = 53;
constexpr int kPendFieldOpen = 7;
constexpr int kPendFieldHigh = 8;
constexpr int kPendFieldLow = 9;
constexpr int kPendFieldLast = 48;
constexpr int kPendFieldClose17 = 49;  // the close of symbol type 17
constexpr int kPendFieldVolume = 52;
constexpr int kPendFieldUnit = 128;
constexpr int kPendTickSeconds = 47;
constexpr int kPendTickVolume = 51;
constexpr int kPendTickTradingDate = 535;
constexpr int kPendSymbolType12 = 12;
constexpr int kPendSymbolType17 = 17;
constexpr int kPendNoDate = 19700101;
constexpr int kPendTickCapacityStep = 1000;  // extra tick records while n / 10 is at most 1000
constexpr int kPendTickRatio = 10;
constexpr int kPendTickLargeRatio = 100;     // else n / 100 extra records

bool PendIsIntraday(int freq) { return freq < CFrequencyUtility::kDaily || freq > CFrequencyUtility::kYearly; }

// Today: the quote's end date, its trading date when that is missing; 0 when both are.
int PendToday(const CStockKey& key) {
  int date = key.GetEndDate();
  if (date == kMissingValue) date = key.GetTradingDate();
  return date == kMissingValue || date < 0 ? 0 : date;
}

int PendSecondsToTime(int seconds) { return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60; }

// A raw volume in display units: times the trade unit, divided by the lot size (multiply, then divide).
double PendScaledVolume(long long raw, int unit, int lot) {
  const int divisor = lot > 0 ? lot : 1;
  const int multiplier = unit == kMissingValue || unit <= 0 ? divisor : unit;
  return static_cast<double>(raw * multiplier / divisor);
}

}  // namespace

int CTAObj::UpdateRealtimeBars(CTAStockKey* key) {
  if (key == nullptr || !key->IsQuoteValid()) return 0;
  const int freq = GetFreq(key);
  int bars = 0;
  if (CFrequencyUtility::IsTick(freq)) {
    m_currentTickIndex = key->GetTickCurrentIndex(kPendTickSeries);
    bars = BuildTickBars(key, kPendTickSeries, m_currentTickIndex);
  } else if (CFrequencyUtility::IsMin(freq)) {
    bars = BuildMinuteBars(key);
  } else {
    bars = BuildDayBar(key);
  }
  const int previous = m_rtCount;
  m_rtCount = std::min(bars, m_rtCapacity);
  if (m_rtCount > 0) {
    const KBar& newest = m_rtBars[static_cast<size_t>(m_rtCount - 1)];
    if (PendIsIntraday(freq)) {
      if (m_histEndDate < newest.date && m_rtCount > previous) m_barCount = m_histCount + m_rtCount;
    } else if (!(m_histEndDate != 0 && m_histCount > 0 && IsSamePeriod(key, newest.date, m_histEndDate, FALSE))) {
      m_barCount = m_histCount + m_rtCount;
    }
  }
  return std::max(0, m_rtCount - previous);
}

int CTAObj::BuildDayBar(CTAStockKey* key) {
  if (key == nullptr) return 0;
  const int current = key->GetTickCurrentIndex(kPendTickSeries);
  if (current <= 0 || !key->IsQuoteValid()) return 0;
  const int today = PendToday(*key);
  if (today == 0 || key->GetField(kPendFieldLast) == kMissingValue) return 0;
  const int status = key->GetField(kPendFieldStatus);
  const bool fromTick = status == kPendStatusTickPriceA || status == kPendStatusTickPriceB;
  const int last = fromTick ? key->GetTickField(kPendTickSeries, current - 1, kPendFieldLast) : key->GetField(kPendFieldLast);
  if (!m_rtBars) {
    m_rtBars = std::shared_ptr<KBar[]>(new (std::nothrow) KBar[1]());
    if (!m_rtBars) return 0;
    m_rtCapacity = m_rtConverted = 1;
  }
  KBar bar;
  bar.date = bar.tradingDate = today;
  const auto orLast = [last](int value) { return value == 0 ? last : value; };
  bar.open = orLast(key->GetField(kPendFieldOpen));
  bar.high = orLast(key->GetField(kPendFieldHigh));
  bar.low = orLast(key->GetField(kPendFieldLow));
  const int symbolType = key->GetAttr().GetSymbolType();
  bar.close = symbolType == kPendSymbolType17 ? key->GetField(kPendFieldClose17) : last;
  std::string text;
  const int volume = fromTick ? key->GetTickFieldString(kPendTickSeries, current - 1, kPendFieldVolume, text)
                              : key->GetFieldString(kPendFieldVolume, text, 0);
  if (volume == kMissingValue) {
    bar.volume = 0;
  } else if (symbolType == kPendSymbolType12) {
    bar.volume = std::atof(text.c_str());
  } else {
    bar.volume = PendScaledVolume(volume, key->GetField(kPendFieldUnit), m_lotSize);
  }
  m_rtBars[0] = bar;

  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return 1;
  const int shownLast = main->GetStart() + main->GetCount() - 1;
  const auto* window = static_cast<const KBar*>(main->GetDataArray());
  if (shownLast < 0 || shownLast >= main->GetCapacity() || !IsPositiveValue(window[shownLast].date)) return 0;
  const int freq = GetFreq(key);
  if (m_histEndDate >= today && !CFrequencyUtility::IsQHY(freq)) return 0;
  const int lastDate = window[shownLast].date;
  const int result = lastDate == today ? 0 : IsSamePeriod(key, today, lastDate, FALSE) ? m_rtCount : 1;
  if (m_rtWindowStart < 0) {
    m_rtWindowStart = -1;
    m_rtWindowFirst = m_rtWindowLast = 0;
  }
  return result;
}

int CTAObj::BuildMinuteBars(CTAStockKey* key) {
  if (key == nullptr) return 0;
  const int freq = GetFreq(key);
  key->UpdateMinTickData(freq);
  CLibArray<MinTickRecord> records;
  const int n = key->GetMinTickData(freq, records);
  const int today = PendToday(*key);
  if (n <= 0 || today == 0) return m_rtCount;
  std::shared_ptr<KBar[]> bars(new (std::nothrow) KBar[static_cast<size_t>(n)]());
  if (!bars) return m_rtCount;
  const bool type12 = key->GetAttr().GetSymbolType() == kPendSymbolType12;
  const int unit = key->GetField(kPendFieldUnit);
  const int denominator = type12 ? GetPriceDenominator(key) : 1;
  for (int i = 0; i < n; ++i) {
    const MinTickRecord& r = records[static_cast<size_t>(i)];
    KBar& b = bars[static_cast<size_t>(i)];
    b.date = today;
    b.tradingDate = r.tradingDate;
    b.time = PendSecondsToTime(r.seconds);
    b.open = r.open;
    b.high = r.high;
    b.low = r.low;
    b.close = r.close;
    b.sequence = r.sequence;
    b.volume = PendScaledVolume(r.volume, unit, m_lotSize);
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

int CTAObj::BuildTickBars(CTAStockKey* key, int series, int count) {
  if (key == nullptr || count <= 0 || !key->IsQuoteValid()) return 0;
  const int today = PendToday(*key);
  if (today == 0) return 0;
  // The history already covers today.
  if (m_histEndDate >= today) return m_rtCount;
  int first = 0;
  if (m_rtBars && m_rtCapacity >= count) {
    // The newest tick is converted again: it may have grown since.
    first = std::max(0, count <= m_rtCount ? m_rtConverted - 1 : m_rtConverted);
  } else {
    const int capacity =
        count / kPendTickRatio <= kPendTickCapacityStep ? count + kPendTickCapacityStep : count + count / kPendTickLargeRatio;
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

void CTAObj::ConvertTicks(CTAStockKey* key, KBar* target, int series, int date, int first, int end) {
  if (key == nullptr || target == nullptr) return;
  const int symbolType = key->GetAttr().GetSymbolType();
  const int priceField = symbolType == kPendSymbolType17 ? kPendFieldClose17 : kPendFieldLast;
  const int tickType = key->GetTickType(series);
  const bool datedTicks = tickType == 7 || tickType == 44 || tickType == 45;
  int segDate = 0;
  int sections = 0;
  key->GetSegDataParam(segDate, sections);
  const int unit = key->GetField(kPendFieldUnit);
  for (int i = std::max(0, first); i < end; ++i) {
    KBar b;
    b.date = date;
    const int seconds = key->GetTickField(series, i, kPendTickSeconds);
    b.time = seconds == kMissingValue || seconds < 1 ? 0 : PendSecondsToTime(seconds);
    int tradingDate = datedTicks ? key->GetTickField(series, i, kPendTickTradingDate) : kMissingValue;
    if (tradingDate == kMissingValue && sections <= 1) tradingDate = segDate;
    b.tradingDate = tradingDate;
    b.open = b.high = b.low = b.close = key->GetTickField(series, i, priceField);
    std::string text;
    const int volume = key->GetTickFieldString(series, i, kPendTickVolume, text);
    if (volume == kMissingValue) {
      b.volume = 0;
    } else if (symbolType == kPendSymbolType12) {
      b.volume = std::atof(text.c_str());
    } else {
      b.volume = PendScaledVolume(volume, unit, m_lotSize);
    }
    b.sequence = i;
    target[i] = b;
  }
}

BOOL CTAObj::PlaceRealtimeBars(CTAStockKey* key, KBar* records, const BarWindowNumbers& numbers) {
  if (m_rtCount <= 0 || !m_rtBars) {
    m_rtWindowStart = -1;
    return TRUE;
  }
  const int dataCount = numbers.DataCount();
  const int recordCount = numbers.RecordCount();
  const int freq = GetFreq(key);
  if (!PendIsIntraday(freq)) {
    if (key == nullptr || !key->IsQuoteValid()) return FALSE;
    const int today = PendToday(*key);
    if (today == 0 || dataCount == 0) return FALSE;
    KBar& last = records[dataCount - 1];
    const KBar& rt = m_rtBars[0];
    bool same = false;
    if (m_histEndDate != 0 && m_histEndDate != kPendNoDate && m_histCount > 0) {
      if (m_histEndDate >= today && !CFrequencyUtility::IsQHY(freq)) {
        m_rtWindowFirst = m_rtWindowLast = m_rtWindowStart = -1;
        return TRUE;
      }
      same = IsSamePeriod(key, today, last.date, FALSE);
    }
    if (same && IsPositiveValue(last.date)) {
      last.high = std::max(last.high, rt.high);
      last.low = std::min(last.low, rt.low);
      last.close = rt.close;
      if (m_histEndDate < today || !IsHistoryUpToDate(key)) last.volume = m_periodBaseVolume + rt.volume;
    } else {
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
  const bool older = last.date < newest.date || (last.date == newest.date && last.time < newest.time);
  if (older) {
    if (k >= dataCount) {
      std::fill(records, records + recordCount, KBar{});
      CopyRtBarRange(records, recordCount, k - dataCount, k - 1);
      m_rtWindowFirst = k - dataCount;
      m_rtWindowStart = 0;
    } else {
      if (m_histCount > 0 && m_histCount < dataCount) {
        const int shift = m_histCount - (dataCount - k);
        if (shift > 0) ShiftBarsLeft(records, recordCount, shift, sizeof(KBar));
      } else if (m_histCount >= dataCount) {
        ShiftBarsLeft(records, recordCount, k, sizeof(KBar));
      }
      CopyRtBarRange(records + (dataCount - k), k, 0, k - 1);
      m_rtWindowFirst = 0;
      m_rtWindowStart = dataCount - k;
    }
    std::fill(records + dataCount, records + recordCount, KBar{});
    m_rtWindowLast = k - 1;
  } else {
    m_rtWindowFirst = m_rtWindowLast = m_rtWindowStart = -1;
    if (CFrequencyUtility::IsMin(freq) && last.time == newest.time) last.volume = newest.volume;
    if (CFrequencyUtility::IsTick(freq) && k > 1 && last.time == m_rtBars[static_cast<size_t>(k - 2)].time)
      last.volume += newest.volume;
  }
  return TRUE;
}

BOOL CTAObj::IsHistoryUpToDate(const CStockKey* key) const {
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  const int today = PendToday(*key);
  if (today == 0) return FALSE;
  const int dataFreq = GetDataFreq(key, GetFreq(key));
  const int ack = key->GetHistAckDate(dataFreq);
  if (IsPositiveValue(ack) && ack != kPendNoDate) return ack == today ? TRUE : FALSE;
  CLibArray<KBar> newest;
  return key->GetNewKData(dataFreq, -1, 0, 0, 1, 1, 0, newest) == 1 && newest[0].date == today ? TRUE : FALSE;
}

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
  const int today = key != nullptr ? PendToday(*key) : 0;
  if (today == 0) return TRUE;
  if (newestDate <= 0) return FALSE;
  const int months = (today / 10000 - newestDate / 10000) * 12 + today / 100 % 100 - newestDate / 100 % 100;
  return months < 1 ? TRUE : FALSE;
}

void CTAObj::SetPeriodEndDate(const CStockKey* key, KBar& bar) const {
  const int freq = GetFreq(key);
  const int periodMonths = freq == CFrequencyUtility::kQuarterly ? 3 : freq == 15 ? 6 : freq == 16 ? 12 : 0;
  if (periodMonths == 0 || key == nullptr) return;
  CLibArray<KBar> newest;
  if (key->GetNewKData(GetDataFreq(key, freq), -1, 0, 0, 1, 1, 0, newest) != 1 || !IsPositiveValue(newest[0].date))
    return;
  const int e = newest[0].date;
  int d = bar.date;
  if (d < e) {
    d = e;
  } else if (d == e && !IsHistoryUpToDate(key)) {
    const int month = d / 100 % 100 + periodMonths;
    d = month < 13 ? d / 10000 * 10000 + month * 100 + d % 100 : (d / 10000 + 1) * 10000 + periodMonths * 100 + d % 100;
  }
  bar.date = bar.tradingDate = d;
}

void CTAObj::ShiftBarsLeft(void* array, int length, int count, int recordSize) {
  if (array == nullptr || length < 0 || count < 0 || length < count) return;
  auto* bytes = static_cast<std::uint8_t*>(array);
  const size_t size = static_cast<size_t>(recordSize);
  std::memmove(bytes, bytes + static_cast<size_t>(count) * size, static_cast<size_t>(length - count) * size);
  std::memset(bytes + static_cast<size_t>(length - count) * size, 0, static_cast<size_t>(count) * size);
}

void CTAObj::CopyRtBarRange(KBar* target, int limit, int first, int last) const {
  if (limit <= 0 || target == nullptr || !m_rtBars) return;
  const int end = std::min({last, first + limit - 1, m_rtCapacity - 1});
  for (int i = std::max(first, 0); i <= end; ++i) target[i - first] = m_rtBars[static_cast<size_t>(i)];
}

bool CTAObj::IsSamePeriod(const CStockKey* key, int a, int b, BOOL loose) const {
  if (a == 0 || b == 0 || a == kPendNoDate || b == kPendNoDate) return true;
  const int freq = GetFreq(key);
  if (CFrequencyUtility::IsQHY(freq)) return IsTodayInLastBarMonth(key, freq) != FALSE;
  const bool histCoversBoth = m_histEndDate >= a && m_histEndDate >= b;
  if (CFrequencyUtility::IsWAdjustW(freq)) return IsSameDayWeekMonthBar(freq, a, b) || (loose && histCoversBoth);
  if (CFrequencyUtility::IsMAdjustM(freq))
    return IsSameDayWeekMonthBar(freq, a, b) || (loose && (a / 100 % 100 == b / 100 % 100 || histCoversBoth));
  if (CFrequencyUtility::IsDAdjustD(freq)) return a == b || (loose && histCoversBoth);
  return false;
}
