#include "market/breadth/AdvScales.h"

#include <algorithm>
#include <cmath>

#include "market/breadth/AdvViews.h"

namespace adv {

namespace {

constexpr int kLineGap = 2;
constexpr int kLevelChoices[] = {11, 5, 3, 1};
// A range wider than this steps its levels ten times wider.
constexpr double kWideRange = 1000;
constexpr int kWideFactor = 10;
// The index's level unit: 5 above this value, else 2.
constexpr double kLargeIndex = 10000;
constexpr int kLargeUnit = 5;
constexpr int kSmallUnit = 2;
// The bars' step: 5 for a narrow range (below 100), else the unit; the breadth bars step 5 or 500.
constexpr double kNarrowBars = 100;
constexpr int kNarrowBarStep = 5;
constexpr int kWideBreadthBarStep = 500;
// How far a new extreme pushes a range, by view.
constexpr double kIndexUp = 1.0005, kIndexDown = 0.9995;
constexpr double kBreadthUp = 1.0003, kBreadthDown = 0.9997;
constexpr double kRatioUp = 1.05, kRatioDown = 0.95;
constexpr double kScalePercent = 100.0;
// Points from the area's left and right edges the line's x runs within.
constexpr int kPointInset = 3;

bool IsUnitView(int advId) { return advId == kFirstAdvID || (advId >= 7 && advId <= 10); }

// Raised to the next whole number when it has a positive fractional part.
double RaiseFraction(double v) { return v - std::trunc(v) > 0 ? std::trunc(v) + 1 : v; }

// The four steps that raise a maximum above a base: at least half a level above it, more than 1 above it, at
// least S above it and a whole multiple of S above it. Each step is taken at once rather than one unit at a time
// (the raise of a large index or volume would otherwise take millions of steps).
double RaiseMaximum(double max, double base, int half, int s) {
  if (half > 0 && (max - base) / half < 1) max += std::ceil(half - (max - base));
  if (max - base <= 1) max += std::floor(1 - (max - base)) + 1;
  const double whole = std::floor(max - base);
  if (whole < s) max += s - whole;
  const long long w = static_cast<long long>(std::floor(max - base));
  if (s > 0 && w % s != 0) max += static_cast<double>(s - w % s);
  return max;
}

// The base raised to a multiple of the unit.
int RaiseToMultiple(int base, int unit) {
  if (unit <= 0) return base;
  const int rest = ((base % unit) + unit) % unit;
  return rest == 0 ? base : base + unit - rest;
}

}  // namespace

int LevelCount(int height, int fontHeight) {
  const int lines = height / (fontHeight + kLineGap);
  if (lines <= 1) return 0;
  for (int n : kLevelChoices)
    if (n <= lines) return n;
  return 1;
}

int RoundIndexScale(AdvRanges& r, int advId, int n, int part, int reference, const std::vector<MinuteLines>& lines,
                    int* percentSpan) {
  const int f = r.indexMax - r.indexMin > kWideRange ? kWideFactor : 1;
  r.indexMax = RaiseFraction(r.indexMax);
  r.indexMin = RaiseFraction(r.indexMin);
  if (IsRatioView(advId)) {
    r.indexMin = 0;
    r.indexMax = kScalePercent;
    return n;
  }
  int unit = 1;
  if (IsUnitView(advId)) unit = r.indexMax > kLargeIndex ? kLargeUnit : kSmallUnit;
  const bool minute = IsMinuteView(advId);
  if (part == kPartBars) {
    r.indexBarMax = std::ceil(r.indexBarMax);
    if (minute) {
      if (n == 1) return n;
      r.indexBarMax = std::max(r.indexBarMax, 1.0);
      return n;
    }
    const int step = r.indexBarMax - r.indexBarMin < kNarrowBars ? kNarrowBarStep : unit;
    if (n == 1) return n;
    const double low = static_cast<double>(step) * (n - 1);
    if (std::floor(r.indexBarMax) < low) r.indexBarMax += low - std::floor(r.indexBarMax);
    // int(max / (n - 1)) changes every n - 1 units, so a multiple of the step is at most step x (n - 1) away.
    for (int guard = 0; guard <= step * (n - 1); ++guard) {
      if (static_cast<long long>(r.indexBarMax / (n - 1)) % step == 0) break;
      r.indexBarMax += 1;
    }
    return n;
  }
  if (minute) {
    const double ref = reference;
    // Without a valid index quote there is no reference to measure the lines against: the range is 0 to 0 and
    // the chart draws no series or labels.
    if (ref <= 0) {
      if (percentSpan != nullptr) *percentSpan = 0;
      r.indexMax = r.indexMin = 0;
      return n;
    }
    double p = 0;
    for (const MinuteLines& l : lines)
      if (l.line0 != 0 && l.line1 != 0)
        p = std::max({p, std::fabs(l.line0 - ref) / ref * kScalePercent, std::fabs(l.line1 - ref) / ref * kScalePercent});
    if (p - std::trunc(p) > 0) p += 1;
    if (static_cast<int>(p) == 0) p += 1;
    double hi = ref + ref * p / kScalePercent, lo = ref - ref * p / kScalePercent;
    for (const MinuteLines& l : lines) {
      if (l.line0 > hi || l.line0 < lo || l.line1 > hi || l.line1 < lo) {
        p += 1;
        hi = ref + ref * p / kScalePercent;
        lo = ref - ref * p / kScalePercent;
      }
    }
    const int span = static_cast<int>(p);
    if (percentSpan != nullptr) *percentSpan = span;
    const int t = reference * span / static_cast<int>(kScalePercent);
    r.indexMax = reference + t;
    r.indexMin = reference - t;
    return n;
  }
  int base = advId == kFirstAdvID ? std::max(reference, 0) : 0;
  if (n == 1) return n;
  base = RaiseToMultiple(base, unit);
  const int half = (n - 1) / 2;
  if (half <= 0) return n;
  // The remainder repeats every half x unit x f units of the minimum, so the loop ends within that many.
  for (int guard = 0; guard <= half * unit * f && r.indexMin > 0; ++guard) {
    if ((static_cast<long long>(base - r.indexMin) / half) % (unit * f) == 0) break;
    r.indexMin -= 1;
  }
  r.indexMax = RaiseMaximum(r.indexMax, base, half, unit * half * f);
  return n;
}

int RoundBreadthScale(AdvRanges& r, int advId, int n, int part) {
  const int f = r.breadthMax - r.breadthMin > kWideRange ? kWideFactor : 1;
  r.breadthMax = std::ceil(r.breadthMax);
  r.breadthMin = std::floor(r.breadthMin);
  if (IsRatioView(advId)) return n;
  int unit = 1;
  if (IsUnitView(advId)) unit = r.breadthMax > kLargeIndex ? kLargeUnit : kSmallUnit;
  if (part == kPartBars) {
    const int k = r.breadthBarMax - r.breadthBarMin < kNarrowBars ? kNarrowBarStep : kWideBreadthBarStep;
    r.breadthBarMax = std::ceil(r.breadthBarMax);
    if (n == 1) return n;
    const long long step = static_cast<long long>(k) * (n - 1);
    const long long whole = static_cast<long long>(std::floor(r.breadthBarMax));
    if (whole < step) r.breadthBarMax += static_cast<double>(step - whole);
    const long long now = static_cast<long long>(std::floor(r.breadthBarMax));
    if (now % step != 0) r.breadthBarMax += static_cast<double>(step - now % step);
    return n;
  }
  if (n == 1) return n;
  const int base = RaiseToMultiple(static_cast<int>(r.breadthRef), unit);
  const int half = (n - 1) / 2;
  const int s = unit * half * f;
  if (s <= 0) return n;
  for (int guard = 0; guard <= s && r.breadthMin > 0; ++guard) {
    if (static_cast<long long>(base - r.breadthMin) % s == 0) break;
    r.breadthMin -= 1;
  }
  r.breadthMax = RaiseMaximum(r.breadthMax, base, half, s);
  if (advId == kFirstAdvID) {
    const double d1 = std::trunc(base - r.breadthMin), d2 = std::trunc(r.breadthMax - base);
    if (d1 < d2 && r.breadthMin != 0)
      r.breadthMin = base - d2;
    else if (d2 < d1)
      r.breadthMax = base + d1;
  }
  return n;
}

void WidenIndex(AdvRanges& r, int advId, double c, int t, bool bar) {
  if (!(c > 0)) return;
  if (bar) {
    r.indexBarMax = std::max(r.indexBarMax, c);
    r.indexBarMin = std::min(r.indexBarMin, c);
    return;
  }
  const bool ratio = IsRatioView(advId);
  const double up = ratio ? 1 : kIndexUp, down = ratio ? 1 : kIndexDown;
  if (advId >= 7 && advId <= 10 && t == 0) r.indexMin = c;
  if (c > r.indexMax) r.indexMax = c * up;
  if (c < r.indexMin) r.indexMin = c * down;
}

void WidenBreadth(AdvRanges& r, int advId, int i, double a, double b) {
  const bool ratio = IsRatioView(advId);
  const double up = ratio ? kRatioUp : kBreadthUp, down = ratio ? kRatioDown : kBreadthDown;
  if (ratio && i == 0) {
    if (a > 0 && b > 0) {
      r.breadthMax = std::max(a, b) * kRatioUp;
      r.breadthMin = std::min(a, b) * kRatioDown;
    } else if (a > 0) {
      r.breadthMax = a * kRatioUp;
      r.breadthMin = a * kRatioDown;
    } else if (b > 0) {
      r.breadthMax = b * kRatioUp;
      r.breadthMin = b * kRatioDown;
    }
  }
  const bool counts = advId == 9 || advId == 10;
  if (a > 0 || (counts && a == 0)) {
    if (a > r.breadthMax) r.breadthMax = a * up;
    if (a < r.breadthMin) r.breadthMin = a * down;
  }
  if (b > 0) {
    if (advId == kFirstAdvID) {
      r.breadthBarMax = std::max(r.breadthBarMax, b);
      r.breadthBarMin = std::min(r.breadthBarMin, b);
    } else {
      if (b > r.breadthMax) r.breadthMax = b * up;
      if (b < r.breadthMin) r.breadthMin = b * down;
    }
  }
}

int ValueToY(double v, double lo, double hi, int top, int bottom) {
  if (!HasHeight(lo, hi)) return bottom - 1;
  const int y = static_cast<int>(bottom + 1 - (bottom - top) * (v - lo) / (hi - lo));
  if (y >= bottom) return bottom - 1;
  if (y <= top) return top + 1;
  return y;
}

int PointToX(int i, int a, int b, int left, int right) {
  if (b == a) return left + 1;
  return left + 1 + static_cast<int>(static_cast<double>(right - (left + 1) - kPointInset) * (i - a) / (b - a));
}

double LevelValue(int k, int n, double lo, double hi) {
  if (n <= 1) return lo;
  return (hi - lo) / (n - 1) * k + lo;
}

double RatioLevelValue(int k, int n, double lo, double hi) {
  if (n <= 1) return 0;
  return std::trunc(hi - lo) * k / (n - 1) + std::trunc(lo);
}

}  // namespace adv
