/*
 * Keeps a list of daily value pairs with their difference and turns it into what a two-panel chart
 * needs. LoadDays or SetDays puts the history in place, and UpdateToday then adds or overwrites
 * the newest day. ComputeRanges has to run again after the days or the width change, since the
 * range getters and GetLowerRange answer from the four limits it stored. The day-to-pixel methods
 * work from the list and the width alone.
 */
#include "tick/OpenBADays.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"

namespace {

constexpr int kNiceFloor = 10;
constexpr int kMostValueDivisions = 5;
constexpr int kMostDiffDivisions = 7;
constexpr double kDiffFontShare = 0.66;
constexpr double kLowerMargin = 0.33;
constexpr int kLineOffset = 3;
// The newest records: no trading date lies past this one.
constexpr int kNewestDate = INT_MAX;

// Snaps a count down to the nearest of the allowed ones; a count below the first stays as it is.
int SnapDown(int n, std::initializer_list<int> allowed) {
  int best = n;
  for (int a : allowed)
    if (a <= n) best = a;
  return best;
}

// Counts the steps of unit pixels that fit the height, widening the step to two, three and more
// units until the count is within the limit. A height of 100 with a unit of 12 gives 8, then 4 at
// k = 2, which passes a limit of 5.
int Divisions(int height, double unit, int most, int range) {
  if (unit <= 0) return 0;
  int n = 0;
  for (int k = 1;; ++k) {
    n = static_cast<int>(height / (k * unit));
    if (n <= most) break;
  }
  return std::min(n, std::max(range, 0));
}

}  // namespace

int COpenBADays::NiceCeiling(double x) {
  // Written this way round, the test also turns a NaN into 0.
  if (!(x > 0)) x = 0;
  const double p = x > 0 ? std::log10(static_cast<float>(x)) : 0.0f;
  // m is the power of ten of the leading digit, and the result is the next multiple of it above x:
  // 123 gives m = 100 and (123 + 100) / 100 * 100 = 200. An exact multiple moves up too, so 10
  // gives 20.
  const int m = static_cast<int>(std::pow(10.0f, static_cast<float>(static_cast<int>(p + 1) - 1)));
  const long long whole = static_cast<long long>(x);
  // For a fraction such as 0.5 the exponent is -1 and m truncates to 0, so this test prevents a
  // division by zero.
  long long result = m > 0 ? (whole + m) / m * m : whole;
  while (result < kNiceFloor) result = result > 0 ? result * 2 : 1;
  return static_cast<int>(std::min<long long>(result, INT_MAX));
}

int COpenBADays::PickValueDivisions(int height, int fontHeight, int range) {
  const int n = Divisions(height, fontHeight, kMostValueDivisions, range);
  // A count of 3 becomes 2, while 0, from a range without units, stays 0.
  return SnapDown(n, {1, 2, 4, 5});
}

int COpenBADays::PickDiffDivisions(int height, int fontHeight, int range) {
  const int n = Divisions(height, fontHeight * kDiffFontShare, kMostDiffDivisions, range);
  // An odd number of lines spread evenly over a range symmetric about zero has one on zero itself.
  return SnapDown(n, {1, 3, 5, 7});
}

int COpenBADays::ValueToY(double value, const CRect& panel, double low, double high) {
  if (high == low) return panel.bottom;
  const double y = panel.bottom - (value - low) / (high - low) * panel.Height();
  // The low end lands on bottom - 1, the panel's last pixel row; only an empty range gives bottom.
  return static_cast<int>(std::clamp(y, static_cast<double>(panel.top), static_cast<double>(panel.bottom - 1)));
}

double COpenBADays::YToValue(int y, const CRect& panel, double low, double high) {
  if (panel.Height() <= 0) return low;
  const double v = static_cast<double>(panel.bottom - y) / panel.Height() * (high - low) + low;
  return std::clamp(v, std::min(low, high), std::max(low, high));
}

// ---- the days ------------------------------------------------------------------------------------------------------

void COpenBADays::SetDays(std::vector<OpenBADayRecord> days) {
  m_days = std::move(days);
  m_todayAppended = false;
}

BOOL COpenBADays::LoadDays(const CStockKey* key, bool secondMarket) {
  m_days.clear();
  m_todayAppended = false;
  if (key == nullptr) return FALSE;
  CLibArray<std::uint8_t> records;
  int kind = 0;
  const int count = key->GetNewTAData(kDataType, kFrequency, secondMarket ? "1" : "0", kNewestDate, kMostDays,
                                      records, kind, 1);
  // kind is the number of doubles in a record, and fewer than two cannot fill the pair. Having no
  // records still counts as success, with an empty list.
  if (count <= 0 || kind < 2 || records == nullptr) return TRUE;
  // A record: the date word and a spare word, then its values.
  const size_t size = sizeof(std::int32_t) * 2 + sizeof(double) * static_cast<size_t>(kind);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* at = records.get() + static_cast<size_t>(i) * size;
    std::int32_t date = 0;
    double values[2] = {0, 0};
    std::memcpy(&date, at, sizeof date);
    std::memcpy(values, at + sizeof(std::int32_t) * 2, sizeof values);
    // The difference is truncated after the subtraction: 10.5 and 3.75 are stored as 10 and 3 with
    // a difference of 6, not 7.
    m_days.push_back({date, static_cast<int>(values[0]), static_cast<int>(values[1]),
                      static_cast<int>(values[0] - values[1])});
  }
  return TRUE;
}

BOOL COpenBADays::UpdateToday(int date, double first, double second) {
  if (first == kMissingValue || second == kMissingValue) return FALSE;
  const OpenBADayRecord today{date, static_cast<int>(first), static_cast<int>(second),
                              static_cast<int>(first - second)};
  // The flag is set only together with a push and cleared whenever the list is replaced, so back()
  // exists here.
  if (m_todayAppended) {
    if (m_days.back() == today) return FALSE;
    m_days.back() = today;
    return TRUE;
  }
  if (m_days.empty() || m_days.back().date != date) {
    m_days.push_back(today);
    m_todayAppended = true;
    return TRUE;
  }
  // The history already ends with this date, so its row is overwritten and the flag stays off; a
  // later date can still be appended.
  if (m_days.back() == today) return FALSE;
  m_days.back() = today;
  return TRUE;
}

// ---- what a plot shows ---------------------------------------------------------------------------------------------

int COpenBADays::VisibleCount(int plotWidth) const {
  // One column stays free: a width of 130 has 10 columns and shows at most 9 days. The outer max
  // covers a width below one column, where the capacity less one is -1.
  return std::max(0, std::min(static_cast<int>(m_days.size()), Capacity(plotWidth) - 1));
}

int COpenBADays::DayToX(int day, const CRect& panel, int plotWidth) const {
  const int capacity = Capacity(plotWidth);
  if (capacity == 0) return panel.left + 1;
  // Multiplying before dividing spreads the spare pixels: at a width of 125 with 10 columns, the
  // third day after the first sits 37 pixels on, not 36.
  return panel.left + 1 + panel.Width() * (day - FirstVisible(plotWidth)) / capacity;
}

int COpenBADays::NearestDay(int x, const CRect& panel, int plotWidth) const {
  int best = -1, bestDistance = 0;
  for (int i = FirstVisible(plotWidth); i < static_cast<int>(m_days.size()); ++i) {
    const int distance = std::abs(DayToX(i, panel, plotWidth) + kLineOffset - x);
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

BOOL COpenBADays::ComputeRanges(int plotWidth) {
  m_upperLow = m_upperHigh = m_lowerLow = m_lowerHigh = 0;
  const int first = FirstVisible(plotWidth);
  if (VisibleCount(plotWidth) == 0) return FALSE;
  int low = INT_MAX, high = INT_MIN, diffLow = INT_MAX, diffHigh = INT_MIN;
  for (int i = first; i < static_cast<int>(m_days.size()); ++i) {
    const OpenBADayRecord& d = m_days[static_cast<size_t>(i)];
    low = std::min({low, d.value1, d.value2});
    high = std::max({high, d.value1, d.value2});
    diffLow = std::min(diffLow, d.difference);
    diffHigh = std::max(diffHigh, d.difference);
  }
  m_upperLow = low;
  m_upperHigh = NiceCeiling(high);
  // The larger magnitude sets both ends, which keeps zero in the middle: differences from -35 to
  // 12 give -40 to 40.
  m_lowerHigh = NiceCeiling(std::max(std::fabs(static_cast<double>(diffLow)), std::fabs(static_cast<double>(diffHigh))));
  m_lowerLow = -m_lowerHigh;
  return TRUE;
}

void COpenBADays::GetLowerRange(int divisions, int& low, int& high) const {
  low = high = 0;
  if (divisions < 1) return;
  // The count is taken as lines, with one gap fewer between them. For -40 to 40 and 5 lines d is
  // 20, and the range becomes -46 to 46 after truncation.
  const double d = static_cast<double>(m_lowerHigh - m_lowerLow) / (divisions == 1 ? 1 : divisions - 1);
  if (d == 0) return;
  low = static_cast<int>(m_lowerLow - kLowerMargin * d);
  high = static_cast<int>(m_lowerHigh + kLowerMargin * d);
}
