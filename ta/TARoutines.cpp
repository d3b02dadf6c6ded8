/*
 * Turns bar prices into moving averages and window extremes, writing each average into the output
 * record with the bar's own index. CalcMovingAverage picks one of three averages by parameter. The
 * simple and exponential ones read back what they stored for bar i - 1, so a run that starts late
 * needs the earlier records intact. The weighted average and the extremes keep no state and rescan
 * their window. CalcSeriesSMA averages derived values instead of bars and keeps its own
 * bookkeeping in slots 3 and 4.
 */
#include "ta/TARoutines.h"

#include <algorithm>
#include <cfloat>

#include "ta/CalcSupport.h"
#include "ta/ValueChecks.h"

namespace {

using tacalc::Last;
using tacalc::P;
using tacalc::WalkCarried;
using tacalc::WriteLine;

// Sum of the basis over [from, to] when every bar there is present; MISSING_VALUE otherwise. Used to restart a
// running sum after a gap, so that a left bar never carries its stale slot into later sums.
double WindowSum(const TABarList& bars, int from, int to, int basis) {
  double sum = 0.0;
  for (int j = from; j <= to; ++j) {
    if (!IsBarPresent(bars[static_cast<size_t>(j)])) return MISSING_VALUE;
    sum += GetBasisPrice(bars[static_cast<size_t>(j)], basis);
  }
  return sum;
}

}  // namespace

double GetBlendedBasisPrice(const CTABar& bar, int basis) {
  const int32_t o = bar.GetOpen(), h = bar.GetHigh(), l = bar.GetLow(), c = bar.GetClose();
  double v = 0.0;
  switch (basis) {
    case BASIS_TYPICAL:
      // The cast comes first so that the sum is done in double and cannot overflow int32. High 12,
      // low 9 and close 12 give 33 / 3 = 11.
      v = h == MISSING_INT || l == MISSING_INT || c == MISSING_INT ? 0.0 : (static_cast<double>(h) + l + c) / 3;
      break;
    case BASIS_WEIGHTED:
      v = h == MISSING_INT || l == MISSING_INT || c == MISSING_INT ? 0.0 : (2.0 * c + h + l) * 0.25;
      break;
    case BASIS_AVERAGE:
      v = o == MISSING_INT || h == MISSING_INT || l == MISSING_INT || c == MISSING_INT
              ? 0.0
              : (static_cast<double>(o) + h + l + c) * 0.25;
      break;
    case BASIS_VOLUME: v = bar.GetVolume(); break;
    default: v = 0.0; break;
  }
  // A missing volume also becomes 0.0, so callers can add the result without testing for the
  // marker.
  return v == MISSING_VALUE ? 0.0 : v;
}

bool CalcSMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  const int basis = P(params, 2);
  if (bars.empty() || n == 0) return false;
  if (n < 0) return false;
  // The running sum this run wrote on the bar before, while the walk carries it.
  double carried = MISSING_VALUE;
  WalkCarried(bars, start, Last(bars, outputs, end), [&](int i, bool carrying) {
    const double p = GetBasisPrice(bars[static_cast<size_t>(i)], basis);
    double s;
    // While the window fills there is nothing to drop. The sum is stored from bar 0 on, although
    // the average first appears at bar n - 1.
    if (i < n) {
      if (i == 0) {
        s = p;
      } else {
        const double prev = carrying ? carried : outputs[static_cast<size_t>(i - 1)].GetValue(1);
        s = prev == MISSING_VALUE ? WindowSum(bars, 0, i, basis) : prev + p;
      }
    } else {
      // The price of bar i - n is about to leave the sum, so that bar must be present. If not, the
      // step ends before the record or the carried sum is touched.
      if (!IsBarPresent(bars[static_cast<size_t>(i - n)])) return false;
      const double prev = carrying ? carried : outputs[static_cast<size_t>(i - 1)].GetValue(1);
      // With n = 3 and closes 10, 11, 12, 13 the sum at bar 2 is 33; bar 3 makes it 33 - 10 + 13 =
      // 36, an average of 12.
      s = prev == MISSING_VALUE ? WindowSum(bars, i - n + 1, i, basis)
                                : prev - GetBasisPrice(bars[static_cast<size_t>(i - n)], basis) + p;
    }
    WriteLine(outputs[static_cast<size_t>(i)], i < n - 1 || s == MISSING_VALUE ? MISSING_VALUE : s / n, s);
    carried = s;
    return true;
  });
  return true;
}

bool CalcEMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  const int basis = P(params, 2);
  if (bars.empty() || n <= 0) return false;
  // The average this run wrote on the bar before, while the walk carries it.
  double carried = MISSING_VALUE;
  WalkCarried(bars, start, Last(bars, outputs, end), [&](int i, bool carrying) {
    double e;
    if (i < n - 1) {
      e = MISSING_VALUE;
    } else {
      double prev = MISSING_VALUE;
      // Bar n - 1 ignores any earlier record, so prev stays missing and the seed branch runs.
      if (i != n - 1) prev = carrying ? carried : outputs[static_cast<size_t>(i - 1)].GetValue(0);
      if (prev == MISSING_VALUE) {
        // The seed (and the restart after a gap): the plain mean of the last n bars, all present.
        const double sum = WindowSum(bars, i - n + 1, i, basis);
        e = sum == MISSING_VALUE ? MISSING_VALUE : sum / n;
      } else {
        // With n = 3, closes 10, 11, 12 seed 11; a next close of 15 gives (2 * 15 + 2 * 11) / 4 =
        // 13.
        e = (2 * GetBasisPrice(bars[static_cast<size_t>(i)], basis) + (n - 1) * prev) / (n + 1);
      }
    }
    WriteLine(outputs[static_cast<size_t>(i)], e);
    carried = e;
    return true;
  });
  return true;
}

bool CalcWMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  const int basis = P(params, 2);
  if (bars.empty() || n <= 0) return false;
  // The weights 1 to n add up to this. It is widened before multiplying because n * (n + 1) can
  // exceed int for a large period.
  const long long divisor = static_cast<long long>(n) * (n + 1) / 2;
  const int last = Last(bars, outputs, end);
  for (int i = std::max(start, 0); i < last; ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    double v = MISSING_VALUE;
    if (i >= n - 1) {
      double sum = 0.0;
      // Weight w belongs to bar i - n + w, so w = n is bar i itself. Closes 10, 11, 12 give (10 +
      // 22 + 36) / 6 = 11.33.
      for (int w = 1; w <= n; ++w) sum += w * GetBasisPrice(bars[static_cast<size_t>(i - n + w)], basis);
      v = sum / static_cast<double>(divisor);
    }
    WriteLine(outputs[static_cast<size_t>(i)], v);
  }
  return true;
}

bool CalcMovingAverage(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  switch (P(params, 1)) {
    case 0: return CalcSMA(bars, outputs, params, start, end);
    case 1: return CalcEMA(bars, outputs, params, start, end);
    case 2: return CalcWMA(bars, outputs, params, start, end);
    default: return false;
  }
}

bool CalcSeriesSMA(const std::vector<double>& values, int first, TAOutputList& outputs, unsigned slot, int n,
                   int start, int end) {
  if (values.empty() || n <= 0) return false;
  double s = 0.0;
  for (size_t k = 0; k < values.size(); ++k) {
    const int e = start + static_cast<int>(k);
    if (e >= end || e >= static_cast<int>(outputs.size())) break;
    const double v = values[k];
    double result;
    if (v == MISSING_VALUE) {
      result = MISSING_VALUE;
    } else {
      if (e < first + n) {
        // Until n inputs have been seen the sum only grows. It restarts from the value itself at
        // bar `first`, whatever slot 4 held before.
        s = e > first ? outputs[static_cast<size_t>(e - 1)].GetValue(4) : v;
        if (e > first && s != MISSING_VALUE) s += v;
      } else {
        const double h = e > 0 ? outputs[static_cast<size_t>(e - 1)].GetValue(4) : MISSING_VALUE;
        // Slot 3 of bar e - n holds the input that leaves the window, so those records must still
        // carry the inputs of earlier runs.
        const double l = outputs[static_cast<size_t>(e - n)].GetValue(3);
        if (h == MISSING_VALUE) {
          s = MISSING_VALUE;
        } else {
          s = l != MISSING_VALUE ? h - l + v : h;
        }
      }
      // With first = 2 and n = 3, bars 2 and 3 stay missing and bar 4 shows the first average.
      result = (e < first + n - 1 || s == MISSING_VALUE) ? MISSING_VALUE : s / n;
    }
    CTAOutput& out = outputs[static_cast<size_t>(e)];
    out.SetValue(result, slot);
    out.SetValue(v, 3);
    out.SetValue(s, 4);
  }
  return true;
}

// A negative start is clamped to 0, but an end past the bars is refused. Absent bars are skipped.
double GetHighest(const TABarList& bars, int start, int end, int basis) {
  if (end > static_cast<int>(bars.size())) return MISSING_VALUE;
  double r = DBL_MIN;
  for (int i = std::max(start, 0); i < end; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) continue;
    const double p = GetBasisPrice(bar, basis);
    if (!(r > p)) r = p;
  }
  return r;
}

// If the range holds no present bar the result is DBL_MAX, not MISSING_VALUE, so callers must know
// that the window has data.
double GetLowest(const TABarList& bars, int start, int end, int basis) {
  if (end > static_cast<int>(bars.size())) return MISSING_VALUE;
  double r = DBL_MAX;
  for (int i = std::max(start, 0); i < end; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) continue;
    const double p = GetBasisPrice(bar, basis);
    if (!(r < p)) r = p;
  }
  return r;
}
