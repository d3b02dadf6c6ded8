/*
 * Computes eight oscillators from the bars into the output records, each as a function over bars,
 * outputs and a range. Most keep working values, such as averages or ratios, in slots beside the
 * shown lines, and a ranged run picks these up from the records before its first bar. Those
 * records must therefore be calculated already, and the bars are walked in ascending order. TRIX
 * is the exception: it rebuilds its averages from bar 0 on each call.
 */
#include "ta/SecondOscillators.h"

#include <algorithm>
#include <cmath>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::P;
using tacalc::Last;
using tacalc::Slot;
using tacalc::WriteLine;

double C(const TABarList& bars, int i) { return GetBasisPrice(bars[static_cast<size_t>(i)], BASIS_CLOSE); }

// Works on a copy padded to three parameters, so that the third can be forced to 0 without
// touching the caller's list. The callers take the average from slot 0.
bool RunSMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  TAParams copy = params;
  copy.resize(std::max<size_t>(copy.size(), 3), 0);
  copy[2] = 0;
  return CalcSMA(bars, outputs, copy, first, end);
}

// Exponential average seeded with the first value. With p = 3, a previous average of 10 and a new
// value of 20 give (2 * 10 + 2 * 20) / 4 = 15.
bool EmaSeries(const std::vector<double>& x, int p, std::vector<double>& y) {
  if (x.empty()) return false;
  y.assign(x.size(), 0.0);
  y[0] = x[0];
  for (size_t i = 1; i < x.size(); ++i) y[i] = ((p - 1) * y[i - 1] + 2 * x[i]) / (p + 1);
  return true;
}

}  // namespace

// Close minus the moving average of k bars earlier. The average arrives in slot 0, which the
// result then takes over, so it is moved to slot 2, where later bars and later ranged runs look
// back for it.
bool CalcDPO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty() || !RunSMA(bars, outputs, params, first, end)) return false;
  const int n = P(params, 0), k = n / 2 + 1;
  for (int i = std::max(first, 0); i < Last(bars, outputs, end); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    const double a = out.GetValue(0);
    const double back = Slot(outputs, i - k, 2);
    // With n = 10, k is 6 and the first value falls on bar 15, which looks back to bar 9, the
    // first bar with ten closes behind its average.
    out.SetValue(i < k + n - 1 || back == MISSING_VALUE ? MISSING_VALUE : C(bars, i) - back, 0);
    out.SetValue(a, 2);
  }
  return true;
}

// The change of the moving average over m bars, with the average moved from slot 0 to slot 2 as in
// CalcDPO.
bool CalcMAM(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty() || !RunSMA(bars, outputs, params, first, end)) return false;
  const int n = P(params, 0), m = P(params, 1);
  for (int i = std::max(first, 0); i < Last(bars, outputs, end); ++i) {
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    const double a = out.GetValue(0);
    const double back = Slot(outputs, i - m, 2);
    // With n = 10 and m = 5 the first value is on bar 14, which compares its average with that of
    // bar 9.
    out.SetValue(i < n + m - 1 || a == MISSING_VALUE || back == MISSING_VALUE ? MISSING_VALUE : a - back, 0);
    out.SetValue(a, 2);
  }
  return true;
}

// Smooths the high-low range twice, takes the ratio of the first average to the second, and sums
// the last m ratios. Slots 1 to 3 keep both averages and the ratio for the bars that follow.
bool CalcMI(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty()) return false;
  const int n = P(params, 0), m = P(params, 1);
  for (int i = std::max(first, 0); i < Last(bars, outputs, end); ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) continue;
    const double r = static_cast<double>(bar.GetHigh()) - bar.GetLow();
    double a1 = r, a2 = r;
    const double p1 = Slot(outputs, i - 1, 1), p2 = Slot(outputs, i - 1, 2);
    // After a bar that was not present the averages start again from this bar's range.
    if (i > 0 && p1 != MISSING_VALUE && p2 != MISSING_VALUE) {
      a1 = ((n - 1) * p1 + 2 * r) / (n + 1);
      a2 = ((n - 1) * p2 + 2 * a1) / (n + 1);
    }
    // A zero second average gives ratio 0 instead of a division by zero.
    const double q = a2 == 0 ? 0 : a1 / a2;
    double mi = MISSING_VALUE;
    auto windowSum = [&](int from, int to) {
      double s = 0;
      for (int j = from; j <= to; ++j) {
        const double v = Slot(outputs, j, 3);
        // One missing ratio voids the whole sum, so a partial sum is not passed off as a full one.
        if (v == MISSING_VALUE) return MISSING_VALUE;
        s += v;
      }
      return s;
    };
    // The first full sum: with n = 25 and m = 9 it is on bar 33 and covers the ratios of bars 25
    // to 33.
    if (i == n + m - 1) {
      const double s = n >= i ? 0 : windowSum(n, i - 1);
      mi = s == MISSING_VALUE ? MISSING_VALUE : s + q;
    } else if (i > n + m - 1) {
      const double prev = Slot(outputs, i - 1, 0), leaving = Slot(outputs, i - m, 3);
      if (prev != MISSING_VALUE && leaving != MISSING_VALUE) {
        // Rolls the sum on by one bar: in the same example bar 34 drops the ratio of bar 25 and
        // adds its own.
        mi = prev - leaving + q;
      } else {
        // Without a previous sum or a leaving ratio to roll from, the window is added up afresh,
        // so the line resumes once m ratios in a row exist.
        const double s = windowSum(i - m + 1, i - 1);
        mi = s == MISSING_VALUE ? MISSING_VALUE : s + q;
      }
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(mi, 0);
    out.SetValue(a1, 1);
    out.SetValue(a2, 2);
    out.SetValue(q, 3);
  }
  return true;
}

// The close as a percentage of the close n bars earlier: 105 after 100 gives 105.
bool CalcMO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty()) return false;
  const int n = P(params, 0);
  for (int i = std::max(first, 0); i < Last(bars, outputs, end); ++i) {
    double v = MISSING_VALUE;
    // A negative n would make i - n point past bar i, so it yields a missing value, as does an
    // absent bar at either end.
    if (i >= n && n >= 0 && IsBarPresent(bars[static_cast<size_t>(i)]) &&
        IsBarPresent(bars[static_cast<size_t>(i - n)])) {
      const double c0 = C(bars, i - n);
      v = c0 == 0 ? 1.0 : 100 * C(bars, i) / c0;
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(v, 0);
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

// Slot 0 is the rate of change over n bars as a fraction, so 110 after 100 gives 0.1; slot 1 is
// its exponential average over m.
bool CalcRC(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty()) return false;
  const int n = P(params, 0), m = P(params, 1);
  for (int i = std::max(first, 0); i < Last(bars, outputs, end); ++i) {
    double rc = MISSING_VALUE, g = MISSING_VALUE;
    if (i >= n && n >= 0 && IsBarPresent(bars[static_cast<size_t>(i)]) &&
        IsBarPresent(bars[static_cast<size_t>(i - n)])) {
      const double c0 = C(bars, i - n);
      rc = c0 == 0 ? 0 : (C(bars, i) - c0) / c0;
      const double prev = Slot(outputs, i - 1, 2);
      // The average starts at bar n, and again after a bar whose average could not be formed.
      g = i == n || prev == MISSING_VALUE ? rc : ((m - 1) * prev + 2 * rc) / (m + 1);
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(rc, 0);
    // The average is held back until it has warmed up, while slot 2 carries it from the start.
    // With n = 12 and m = 10 it starts on bar 12 and shows from bar 22.
    out.SetValue(i < n + m ? MISSING_VALUE : g, 1);
    out.SetValue(g, 2);
  }
  return true;
}

// Line j is the percentage change per bar of a triple exponential average with period parameter j.
// The intermediate averages are not stored in the records, so the range limits only what is
// written, not what is computed.
bool CalcTRIX(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty()) return false;
  const size_t count = std::min(bars.size(), outputs.size());
  std::vector<double> x(count);
  for (size_t i = 0; i < count; ++i) x[i] = GetBasisPrice(bars[i], BASIS_CLOSE);
  std::vector<double> lines[2];
  for (int j = 0; j < 2; ++j) {
    const int p = P(params, static_cast<size_t>(j));
    std::vector<double> t1, t2, t3;
    if (!EmaSeries(x, p, t1) || !EmaSeries(t1, p, t2) || !EmaSeries(t2, p, t3)) return false;
    lines[j].assign(count, MISSING_VALUE);
    for (size_t k = 1; k < count; ++k) {
      // A zero average before gives no rate, not an infinity.
      if (static_cast<int>(k) < p || t3[k - 1] == 0) continue;
      // A triple average going from 200 to 201 gives 0.5.
      lines[j][k] = (t3[k] - t3[k - 1]) / t3[k - 1] * 100;
    }
  }
  for (int k = std::max(first, 0); k < std::min(end, static_cast<int>(count)); ++k) {
    CTAOutput& out = outputs[static_cast<size_t>(k)];
    out.SetValue(lines[0][static_cast<size_t>(k)], 0);
    out.SetValue(lines[1][static_cast<size_t>(k)], 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

// Divides the spread between the highest and lowest close of n bars by the sum of their bar-to-bar
// changes.
bool CalcVHF(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end) {
  if (bars.empty()) return false;
  const int n = P(params, 0);
  const int last = Last(bars, outputs, end);
  // The changes get a pass of their own because the main loop skips absent bars, yet later windows
  // read the change of every bar they cover.
  for (int k = std::max(first, 0); k < last; ++k) {
    outputs[static_cast<size_t>(k)].SetValue(k == 0 ? 0 : std::fabs(C(bars, k) - C(bars, k - 1)), 1);
  }
  for (int i = std::max(first, 0); i < last; ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    double v = MISSING_VALUE;
    // From bar n on, the window starts at bar 1 or later, so the placeholder change of bar 0 stays
    // out of the sum.
    if (i >= n && n > 0) {
      double hi = -1e300, lo = 1e300, s = 0;
      bool missing = false;
      for (int j = i - n + 1; j <= i; ++j) {
        hi = std::max(hi, C(bars, j));
        lo = std::min(lo, C(bars, j));
        const double change = Slot(outputs, j, 1);
        if (change == MISSING_VALUE) missing = true;
        s += change;
      }
      // With n = 3 and closes 10, 12, 11, 14, bar 3 has spread 14 - 11 = 3 and changes 2 + 1 + 3 =
      // 6, which gives 0.5. Closes that never move give 1 instead of 0 / 0.
      if (!missing) v = s == 0 ? 1.0 : std::trunc(hi - lo) / s;
    }
    outputs[static_cast<size_t>(i)].SetValue(v, 0);
  }
  return true;
}

namespace {

// The step of bar i, which needs a bar before it. After a close of 100, a close of 105 with low 98
// adds 7, a close of 95 with high 102 takes off 7, and an equal close adds nothing.
double WadStep(const TABarList& bars, int i) {
  const double c = C(bars, i), p = C(bars, i - 1);
  const CTABar& bar = bars[static_cast<size_t>(i)];
  if (c > p) return c - std::min(static_cast<double>(bar.GetLow()), p);
  if (c < p) return c - std::max(static_cast<double>(bar.GetHigh()), p);
  return 0;
}

}  // namespace

bool CalcWAD(const TABarList& bars, TAOutputList& outputs, int start) {
  if (bars.empty()) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, static_cast<int>(bars.size())); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    // The running total is seeded with 0 on the start bar, so its level depends on where the run
    // began.
    if (i == start) {
      WriteLine(outputs[static_cast<size_t>(i)], 0);
      continue;
    }
    const double prev = Slot(outputs, i - 1, 0);
    // The total cannot be carried over a bar that has none.
    WriteLine(outputs[static_cast<size_t>(i)], prev == MISSING_VALUE ? MISSING_VALUE : prev + WadStep(bars, i));
  }
  return true;
}

bool CalcWADRange(const TABarList& bars, TAOutputList& outputs, int first, int end) {
  // A ranged run continues the total of the record before and does not seed one, so it cannot
  // begin at bar 0.
  if (bars.empty() || first <= 0) return false;
  for (int i = first; i < Last(bars, outputs, end); ++i) {
    if (bars[static_cast<size_t>(i)].GetDate() == 0) continue;
    const double prev = Slot(outputs, i - 1, 0);
    WriteLine(outputs[static_cast<size_t>(i)], prev == MISSING_VALUE ? MISSING_VALUE : prev + WadStep(bars, i));
  }
  return true;
}

// For n = 10 this is 16 bars, just enough for the first value on bar 15.
int CTADataDPO::GetRequiredBars() const { return GetParam(0) + GetParam(0) / 2 + 1; }
// For periods 10 and 5 this is 15 bars, matching the first value on bar 14.
int CTADataMAM::GetRequiredBars() const { return GetParam(0) + GetParam(1); }
int CTADataMI::GetRequiredBars() const { return GetParam(1); }
int CTADataMO::GetRequiredBars() const { return GetParam(0); }

std::string CTADataDPO::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
std::string CTADataMO::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
std::string CTADataMAM::GetName(int, int) const {
  return StrFormat("%d-%d%s", GetParam(0), GetParam(1), NameText().c_str());
}
std::string CTADataMI::GetName(int, int) const {
  return StrFormat("%d-%d%s", GetParam(0), GetParam(1), NameText().c_str());
}
std::string CTADataVHF::GetName(int, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(0)); }

// Slot 2 holds a working average, so a line beyond the first two gets an empty name.
std::string CTADataRC::GetName(int line, int) const {
  if (line == 0) return StrFormat("%s%d", LoadString(44199).c_str(), GetParam(0));
  if (line == 1) return StrFormat("%s(%d, %d)", LoadString(44200).c_str(), GetParam(0), GetParam(1));
  return std::string();
}

std::string CTADataTRIX::GetName(int line, int) const {
  // The line number doubles as the parameter index, as in CalcTRIX.
  if (line == 0 || line == 1) return StrFormat("%s%d", NameText().c_str(), GetParam(line));
  return std::string();
}
