#include "tick/bidask/BidAskRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

// The summed columns: main field and the companion taken off it when the orders at the limits do not count (a
// column whose two fields are the same has nothing to take off).
struct SummedColumn {
  int column;
  int main;
  int companion;
};
constexpr SummedColumn kSummedColumns[] = {{1, 40, 351}, {2, 42, 353}, {3, 97, 97},
                                           {5, 41, 352}, {6, 43, 354}, {7, 98, 98}};
// The ratio columns and the pair each divides.
struct RatioColumn {
  int column;
  int numerator;
  int denominator;
};
constexpr RatioColumn kRatioColumns[] = {{9, 1, 5}, {10, 2, 6}, {11, 3, 7}};
constexpr int kSecondsPerMinute = 60;
constexpr int kFiveMinuteStep = 5;

// The bucket of a time (seconds of the day) among buckets of `span` seconds, each closing at its end.
int BucketOf(int seconds, int span) { return (seconds + span - 1) / span; }

}  // namespace

std::vector<int> CBidAskRows::SeriesFromDataType(int dataType) {
  if (dataType == 0) return {bidask::kSeriesTypeWhole};
  std::vector<int> types;
  const std::string digits = std::to_string(dataType);
  int type = bidask::kSeriesTypeLast;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, --type)
    if (*it >= '1' && *it <= '9') types.push_back(type);
  return types;
}

int CBidAskRows::GetSeriesFreq(int type) {
  switch (type) {
    case 1: return bidask::kSeriesFreqPart1;
    case 2: return bidask::kSeriesFreqPart2;
    case 3: return bidask::kSeriesFreqPart3;
    case 4: return bidask::kSeriesFreqPart4;
    default: return bidask::kSeriesFreqWhole;
  }
}

int CBidAskRows::RatioCell(int a, int b) {
  if (a == bidask::kMissingValue || b == bidask::kMissingValue || b == 0) return 0;
  const double ratio = std::trunc(a * 100.0 / b * 100.0 + 0.5);
  // Converting a double beyond the int range is undefined: such a ratio is held at the bound.
  if (ratio >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (ratio <= static_cast<double>(bidask::kMissingValue)) return bidask::kMissingValue + 1;
  return static_cast<int>(ratio);
}

BOOL CBidAskRows::HasSeriesType(int type) const {
  return std::find(m_seriesTypes.begin(), m_seriesTypes.end(), type) != m_seriesTypes.end() ? TRUE : FALSE;
}

int CBidAskRows::ReadFreq(int type) const {
  if (m_useFallback && HasSeriesType(bidask::kSeriesTypeWhole)) return bidask::kFallbackSeriesFreq;
  return GetSeriesFreq(type);
}

int CBidAskRows::SmallestTickIndex(const CStockKey& key) const {
  if (m_seriesTypes.empty()) return 0;
  int smallest = std::numeric_limits<int>::max();
  for (int type : m_seriesTypes) smallest = std::min(smallest, key.GetTickCurrentIndex(ReadFreq(type)));
  return smallest;
}

void CBidAskRows::RebuildRows(const CStockKey* key) {
  if (key == nullptr) return;
  int count = 0;
  if (!m_seriesTypes.empty()) {
    // Read at the series' own frequencies first: the stand-in is for a series that has nothing yet.
    m_useFallback = false;
    count = SmallestTickIndex(*key);
    if (count == 0) {
      m_useFallback = true;
      count = key->GetTickCurrentIndex(bidask::kFallbackSeriesFreq);
    }
  }
  m_rows.clear();
  for (int i = 0; i < count; ++i) BuildRow(*key, i);
  m_taken = count;
}

void CBidAskRows::AppendLatestRow(const CStockKey* key) {
  if (key == nullptr || m_seriesTypes.empty()) return;
  const int count = SmallestTickIndex(*key);
  if (count <= 0) return;
  // The feed hands a market just bound its day so far in one notification: every update not taken yet counts.
  const int from = m_taken > 0 && m_taken < count ? m_taken : m_rows.empty() ? 0 : count - 1;
  for (int i = from; i < count; ++i) {
    const int time = key->GetTickField(ReadFreq(m_seriesTypes.front()), i, kTickFieldTime);
    if (!m_rows.empty() && (time == bidask::kMissingValue || time < m_rows.back()[0])) continue;
    BuildRow(*key, i);
  }
  m_taken = count;
}

BOOL CBidAskRows::TakeOwnSeries(const CStockKey* key) {
  if (key == nullptr || !m_useFallback) return FALSE;
  bool own = false;
  for (int type : m_seriesTypes) own = own || key->GetTickCurrentIndex(GetSeriesFreq(type)) > 0;
  if (!own) return FALSE;
  m_useFallback = false;
  RebuildRows(key);
  return TRUE;
}

int CBidAskRows::GetRowValue(int row, int column) const {
  if (row < 0 || column < 0 || row >= GetRowCount() || column >= bidask::kRowColumns) return bidask::kMissingValue;
  return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

int CBidAskRows::SumSeriesField(const CStockKey& key, int index, int main, int companion) const {
  const int first = ReadFreq(m_seriesTypes.front());
  const int time = key.GetTickField(first, index, kTickFieldTime);
  if (time == 0 || time == bidask::kMissingValue) return bidask::kMissingValue;
  long long sum = 0;
  int last = bidask::kMissingValue;
  for (int type : m_seriesTypes) {
    const int freq = ReadFreq(type);
    int v = key.GetTickField(freq, index, main);
    if (v == bidask::kMissingValue) return bidask::kMissingValue;
    if (m_upDownLimit == 0 && main != companion) {
      const int off = key.GetTickField(freq, index, companion);
      if (off != bidask::kMissingValue) v -= off;
    }
    sum += v;
    last = v;
  }
  // The stand-in reads the same series for every type: one of them is the value.
  if (m_useFallback) return last;
  // A sum beyond the int range is held at the bound, short of the missing value.
  return static_cast<int>(std::clamp<long long>(sum, bidask::kMissingValue + 1LL, std::numeric_limits<int>::max()));
}

void CBidAskRows::BuildRow(const CStockKey& key, int index) {
  if (m_seriesTypes.empty()) return;
  const int time = key.GetTickField(ReadFreq(m_seriesTypes.front()), index, kTickFieldTime);
  if (time == 0 || time == bidask::kMissingValue) return;
  Row row(bidask::kRowColumns, bidask::kMissingValue);
  row[0] = time;
  for (const SummedColumn& c : kSummedColumns)
    row[static_cast<size_t>(c.column)] = SumSeriesField(key, index, c.main, c.companion);
  for (const RatioColumn& c : kRatioColumns)
    row[static_cast<size_t>(c.column)] =
        RatioCell(row[static_cast<size_t>(c.numerator)], row[static_cast<size_t>(c.denominator)]);

  const int last = m_rows.empty() ? bidask::kMissingValue : m_rows.back()[0];
  bool append;
  if (index == 0 || m_freq == bidask::kFreqEveryTick) {
    append = m_rows.empty() || time != last;
  } else if (m_rows.empty() || last > time) {
    append = true;
  } else if (last == time) {
    append = false;
  } else {
    // A row stands for the bucket closing at the next whole minute (five minutes) at or after its time: within the
    // bucket the newest totals overwrite the row, an update of a later bucket starts one. Keyed on the last row
    // lying on a boundary instead, a market whose updates skip a boundary would run several buckets into one row.
    const int span = (m_freq == bidask::kFreqFiveMinutes ? kFiveMinuteStep : 1) * kSecondsPerMinute;
    append = BucketOf(time, span) != BucketOf(last, span);
  }
  if (append)
    m_rows.push_back(std::move(row));
  else
    m_rows.back() = std::move(row);
}
