#include "ta/objects/ScaleSteps.h"

#include <cmath>
#include <cstdint>

#include "config/ValueTests.h"
#include "ta/objects/ChartObjConstants.h"

namespace {

// The most decimals a step's decimal part is looked for in.
constexpr int kMaxStepDecimals = 9;
// Spans and the steps they are labelled in, largest first; a span above the last bound takes its step.
struct SpanStep {
  int64_t from;
  double step;
};
constexpr SpanStep kSpanSteps[] = {{10000, 2000}, {5000, 1000}, {1000, 500}, {500, 100}, {100, 10}, {21, 5}};

// Rounds an integer to a multiple of s (not 0) in the direction. A negative value rounds up towards zero and down
// away from it, as a positive one rounds up away from zero and down towards it.
int64_t RoundInteger(int64_t i, int64_t s, int direction) {
  const int64_t r = i % s;
  if (r == 0) return i;
  if (direction == kRoundUp) return r > 0 ? i + s - r : i - r;
  return r > 0 ? i - r : i - (r + s);
}

template <class Better>
double ScanExtreme(const std::vector<double>& values, Better better) {
  if (values.empty()) return 0;
  double result = values.front();
  for (size_t i = 1; i < values.size(); ++i) {
    if (values[i] == kMissingDouble || result == kMissingDouble || better(values[i], result)) result = values[i];
  }
  return result;
}

}  // namespace

double MissingAwareMax(const std::vector<double>& values) {
  return ScanExtreme(values, [](double a, double b) { return a > b; });
}

double MissingAwareMin(const std::vector<double>& values) {
  return ScanExtreme(values, [](double a, double b) { return a < b; });
}

void RoundToStep(double* value, double step, int direction) {
  if (value == nullptr || step == 0) return;
  step = std::fabs(step);
  const double v = *value;
  const auto s = static_cast<int64_t>(step);
  int64_t whole = static_cast<int64_t>(v);
  if (s != 0) whole = RoundInteger(whole, s, direction);
  const double fraction = step - static_cast<double>(s);
  if (fraction != 0) {
    int d = 0;
    double scale = 1;
    while (d < kMaxStepDecimals && std::trunc(scale * step) / scale != step) {
      ++d;
      scale *= 10;
    }
    const auto f = static_cast<int64_t>(scale * step - scale * static_cast<double>(s));
    auto decimals = static_cast<int64_t>(scale * (v - std::trunc(v)));
    if (f != 0) decimals = RoundInteger(decimals, f, direction);
    *value = static_cast<double>(decimals) / scale + static_cast<double>(whole);
    return;
  }
  const double r = static_cast<double>(whole);
  if (direction == kRoundUp)
    *value = v > r ? r + static_cast<double>(s) : r;
  else
    *value = r > v ? r - static_cast<double>(s) : r;
}

double StepForSpan(double low, double high) {
  const auto span = static_cast<int64_t>(high - low);
  for (const SpanStep& row : kSpanSteps)
    if (span >= row.from) return row.step;
  return 1;
}

std::vector<double> MakeScaleTicks(const std::vector<double>& values, double unit, int count) {
  if (values.empty() || count <= 0) return {};
  const double largest = MissingAwareMax(values);
  const double smallest = MissingAwareMin(values);
  if (largest == kMissingDouble || smallest == kMissingDouble) return {};
  double hi = largest;
  double lo = smallest;
  RoundToStep(&hi, unit, kRoundUp);
  RoundToStep(&lo, unit, kRoundDown);
  int n = count;
  if (lo >= hi) {
    lo -= chartobj::kFlatRangeShare * std::fabs(lo);
    hi += chartobj::kFlatRangeShare * std::fabs(hi);
    n = chartobj::kFlatTickCount;
  }
  if (n == 1) return {lo};
  std::vector<double> ticks(static_cast<size_t>(n));
  const double step = (hi - lo) / (n - 1);
  ticks.front() = lo;
  for (int k = 1; k <= n - 2; ++k) {
    double t = lo + k * step;
    RoundToStep(&t, unit, kRoundDown);
    ticks[static_cast<size_t>(k)] = t;
  }
  ticks.back() = hi;
  // Two ticks have no inner one to move to zero.
  if (hi > 0 && lo < 0 && n > 2) {
    int z = 1;
    while (z < n - 1 && ticks[static_cast<size_t>(z)] < 0) ++z;
    if (z == n - 1) --z;
    ticks[static_cast<size_t>(z)] = 0;
    for (int j = 1; j < z; ++j) {
      double t = lo + j * (-lo / z);
      RoundToStep(&t, unit, kRoundDown);
      ticks[static_cast<size_t>(j)] = t;
    }
    if (n - z > 1) {
      for (int j = 1; z + j <= n - 2; ++j) {
        double t = j * (hi / (n - z - 1));
        RoundToStep(&t, unit, kRoundDown);
        ticks[static_cast<size_t>(z + j)] = t;
      }
    }
  }
  return ticks;
}
