/*
 * Computes the DMI lines and their oscillator, the true range with its average, and the HLO ratio
 * from integer bar prices. For DMI, output slots 0 to 2 hold the visible lines, slot 3 the running
 * ADX and slots 4 to 6 the smoothed values. A full run seeds bar 0 and steps forward, while a
 * ranged run reloads the state from the bar before its start. The warm-up bars are blanked after
 * the stepping and keep slots 3 to 6, so the chain stays unbroken.
 */
#include "ta/Directional.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::P;

// The missing marker is an ordinary integer and would otherwise enter the differences as a price.
bool HasPrices(const CTABar& bar) {
  return bar.GetHigh() != MISSING_INT && bar.GetLow() != MISSING_INT && bar.GetClose() != MISSING_INT;
}

// The true range of bar i against bar j, in integers.
int64_t TrueRange(const CTABar& bar, const CTABar& prev) {
  // Widened to 64 bits so the differences cannot overflow. With high 110 and low 105, a previous
  // close of 100 gives 10, one of 120 gives 15, and one of 107 gives 5.
  const int64_t h = bar.GetHigh(), l = bar.GetLow(), c = prev.GetClose();
  if (h < c) return c - l;
  if (c < l) return h - c;
  return h - l;
}

// The smoothed upward move, downward move and true range that pass from bar to bar; slots 4, 5 and
// 6 store them in this order.
struct DmiState {
  float p = 0, m = 0, t = 0;
};

// One DMI step of bar i: the single-precision smoothing and the double lines. A zero smoothed true range leaves
// the lines missing and the ADX where it was, rather than dividing by it.
void DmiStep(const TABarList& bars, TAOutputList& outputs, int i, int n, DmiState& s) {
  const CTABar& bar = bars[static_cast<size_t>(i)];
  const CTABar& prev = bars[static_cast<size_t>(i - 1)];
  CTAOutput& out = outputs[static_cast<size_t>(i)];
  // The running ADX comes from the previous output and not from the state, so bar i - 1 must be
  // finished first.
  const double a0 = outputs[static_cast<size_t>(i - 1)].GetValue(3);
  if (!HasPrices(bar) || !HasPrices(prev) || a0 == MISSING_VALUE) {
    // Missing prices move nothing: the working values carry over and the lines stay missing.
    const double values[7] = {MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, a0, s.p, s.m, s.t};
    for (unsigned k = 0; k < 7; ++k) out.SetValue(values[k], k);
    return;
  }
  int64_t u = static_cast<int64_t>(bar.GetHigh()) - prev.GetHigh();
  int64_t d = static_cast<int64_t>(prev.GetLow()) - bar.GetLow();
  if (u < 0) u = 0;
  if (d < 0) d = 0;
  // Just the larger of the two moves counts: 8 up and 3 down become 8 and 0, and equal moves
  // cancel to 0 and 0.
  if (u < d) {
    u = 0;
  } else if (d < u) {
    d = 0;
  } else {
    u = d = 0;
  }
  const int64_t tr = TrueRange(bar, prev);
  const float fn = static_cast<float>(n);
  // Each value moves one n-th of the way to the new one: with n = 14, an old 2 and a new 16 give
  // 3.
  s.p = (static_cast<float>(u) - s.p) / fn + s.p;
  s.t = (static_cast<float>(tr) - s.t) / fn + s.t;
  s.m = (static_cast<float>(d) - s.m) / fn + s.m;
  double pdi = MISSING_VALUE, mdi = MISSING_VALUE, adxLine = MISSING_VALUE, a = a0;
  if (s.t != 0) {
    pdi = static_cast<double>(s.p) * 100 / static_cast<double>(s.t);
    mdi = static_cast<double>(s.m) * 100 / static_cast<double>(s.t);
    float dx = 0;
    // Lines of 30 and 10 give 20 * 100 / 40 = 50. When both are zero, dx stays 0 and the division
    // is avoided.
    if (pdi + mdi != 0) dx = std::fabs(static_cast<float>((pdi - mdi) * 100 / (pdi + mdi)));
    // Smoothed in the same way: from 20 with n = 10, a dx of 50 gives 23.
    a = (static_cast<double>(dx) - a0) / n + a0;
    adxLine = a;
  }
  const double values[7] = {pdi, mdi, adxLine, a, s.p, s.m, s.t};
  for (unsigned k = 0; k < 7; ++k) out.SetValue(values[k], k);
}

// Starts the recursion at bar 0 from its close. A close of 1000000 gives 100 for both moves and
// 500 for the range, a ratio of 20 percent that matches the 20 put in slot 3. A missing close
// returns false before anything is written.
bool DmiSeed(const TABarList& bars, TAOutputList& outputs, DmiState& s) {
  const int32_t c0 = bars[0].GetClose();
  if (c0 == MISSING_INT) return false;
  const float seed = static_cast<float>(c0 / 10000.0);
  s.p = seed;
  s.m = seed;
  s.t = 5 * seed;
  CTAOutput& out = outputs[0];
  out.SetValue(20, 3);
  out.SetValue(s.p, 4);
  out.SetValue(s.m, 5);
  out.SetValue(s.t, 6);
  return true;
}

// Clears the visible lines of bars 0 to n - 2, so n = 14 blanks 0 to 12. It has to follow the
// stepping, which fills those lines.
void BlankWarmUp(TAOutputList& outputs, int n) {
  for (int i = 0; i <= n - 2 && i < static_cast<int>(outputs.size()); ++i) {
    for (unsigned k = 0; k < 3; ++k) outputs[static_cast<size_t>(i)].SetValue(MISSING_VALUE, k);
  }
}

// Restores the state saved at bar i, which must be a valid index. If any part is missing it
// returns false and leaves s unchanged.
bool ReadState(const TAOutputList& outputs, int i, DmiState& s) {
  const CTAOutput& out = outputs[static_cast<size_t>(i)];
  if (out.GetValue(4) == MISSING_VALUE || out.GetValue(5) == MISSING_VALUE || out.GetValue(6) == MISSING_VALUE) {
    return false;
  }
  s.p = static_cast<float>(out.GetValue(4));
  s.m = static_cast<float>(out.GetValue(5));
  s.t = static_cast<float>(out.GetValue(6));
  return true;
}

// The DMI lines over [start, end); with `twoBar` a bar is computed only when it and the bar before are dated,
// and a bar that is not keeps the working values so that the next computed bar (and a ranged run) resumes.
void DmiRange(const TABarList& bars, TAOutputList& outputs, int n, int start, int end, DmiState& s, bool twoBar) {
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  // Starts no earlier than bar 1, because every step looks at the bar before.
  for (int i = std::max(start, 1); i < last; ++i) {
    if (twoBar && !(IsBarPresent(bars[static_cast<size_t>(i)]) && IsBarPresent(bars[static_cast<size_t>(i - 1)]))) {
      CTAOutput& out = outputs[static_cast<size_t>(i)];
      out.SetValue(outputs[static_cast<size_t>(i - 1)].GetValue(3), 3);
      out.SetValue(s.p, 4);
      out.SetValue(s.m, 5);
      out.SetValue(s.t, 6);
      continue;
    }
    DmiStep(bars, outputs, i, n, s);
  }
}

}  // namespace

// Seeding comes first, since the step for bar 1 reads slot 3 of bar 0.
bool CalcDMI(const TABarList& bars, TAOutputList& outputs, const TAParams& params) {
  const int n = P(params, 0);
  if (bars.empty() || outputs.empty() || n <= 0) return false;
  DmiState s;
  if (!DmiSeed(bars, outputs, s)) return false;
  DmiRange(bars, outputs, n, 1, static_cast<int>(bars.size()), s, false);
  BlankWarmUp(outputs, n);
  return true;
}

bool RecalcDMI(const TABarList& bars, int barCount, TAOutputList& outputs, const TAParams& params, int start,
               int end) {
  const int n = P(params, 0);
  // A start of 0 is refused: there is no earlier output to resume from, and seeding belongs to the
  // full run.
  if (bars.empty() || barCount < n || start <= 0 || n <= 0) return false;
  DmiState s;
  if (!ReadState(outputs, start - 1, s)) return false;
  DmiRange(bars, outputs, n, start, end, s, false);
  BlankWarmUp(outputs, std::min(n, end));
  return true;
}

namespace {

// Rewrites slots 0 to 2 in place as difference, first line and second line, dropping the ADX line.
// It expects raw DMI lines; a second pass over a finished bar would take the difference for the
// first line.
void OscLines(TAOutputList& outputs, const TABarList& bars, int from, int to, int n, bool onlyDated) {
  for (int i = std::max(from, n - 1); i < to && i < static_cast<int>(outputs.size()); ++i) {
    if (onlyDated && !IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    // Both lines are read before slot 0 is overwritten.
    const double x = out.GetValue(0), y = out.GetValue(1);
    // A bar whose lines were not formed shows nothing, not the difference of two markers.
    const bool formed = x != MISSING_VALUE && y != MISSING_VALUE;
    out.SetValue(formed ? x - y : MISSING_VALUE, 0);
    out.SetValue(formed ? x : MISSING_VALUE, 1);
    out.SetValue(formed ? y : MISSING_VALUE, 2);
  }
}

}  // namespace

bool CalcDMIOsc(const TABarList& bars, TAOutputList& outputs, const TAParams& params) {
  const int n = P(params, 0);
  if (bars.empty() || outputs.empty() || n <= 0) return false;
  // Bar 0 supplies the seed, so without a date there the whole run fails.
  if (!IsBarPresent(bars[0])) return false;
  DmiState s;
  if (!DmiSeed(bars, outputs, s)) return false;
  DmiRange(bars, outputs, n, 1, static_cast<int>(bars.size()), s, true);
  BlankWarmUp(outputs, n);
  OscLines(outputs, bars, 0, static_cast<int>(bars.size()), n, false);
  return true;
}

bool RecalcDMIOsc(const TABarList& bars, int barCount, TAOutputList& outputs, const TAParams& params, int start,
                  int end) {
  const int n = P(params, 0);
  if (bars.empty() || barCount < n || start <= 0 || n <= 0) return false;
  DmiState s;
  if (!ReadState(outputs, start - 1, s)) return false;
  DmiRange(bars, outputs, n, start, end, s, true);
  BlankWarmUp(outputs, std::min(n, end));
  // The full run transforms every bar from n - 1 on; undated bars of the range show nothing either way.
  OscLines(outputs, bars, start, end, n, false);
  return true;
}

// Parameter 0 is how many bars back the close is taken from, 1 being the previous bar. The first b
// bars have no such close and use high minus low. Bars without a date or prices keep their output.
bool CalcTrueRange(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int b = P(params, 0);
  if (bars.empty()) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  for (int i = std::max(start, 0); i < last; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar) || !HasPrices(bar)) continue;
    double tr;
    if (i < b) {
      tr = static_cast<double>(static_cast<int64_t>(bar.GetHigh()) - bar.GetLow());
    } else {
      const CTABar& prev = bars[static_cast<size_t>(i - b)];
      if (!IsBarPresent(prev) || !HasPrices(prev)) continue;
      tr = static_cast<double>(TrueRange(bar, prev));
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(tr, 0);
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

bool CalcATR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  if (bars.empty() || n <= 0) return false;
  // The range is taken against the previous bar whatever the period; n serves the averaging alone.
  CalcTrueRange(bars, outputs, {1}, start, end);
  std::vector<double> ranges;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  // The first entry belongs to bar max(start, 0) and not to bar 0. An empty range makes the
  // function return false.
  for (int i = std::max(start, 0); i < last; ++i) ranges.push_back(outputs[static_cast<size_t>(i)].GetValue(0));
  if (ranges.empty()) return false;
  return CalcSeriesSMA(ranges, 0, outputs, 0, n, std::max(start, 0), end);
}

bool CalcHLO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  if (bars.empty()) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  for (int i = std::max(start, 0); i < last; ++i) {
    // Bar 0 is skipped even for a period of 1, as it has no previous close.
    if (i < n - 1 || i < 1) continue;
    const CTABar& bar = bars[static_cast<size_t>(i)];
    const CTABar& prev = bars[static_cast<size_t>(i - 1)];
    if (!IsBarPresent(bar) || !IsBarPresent(prev) || !HasPrices(bar) || !HasPrices(prev)) continue;
    const int64_t tr = TrueRange(bar, prev);
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    // Places the high relative to the previous close, in percent of the true range: high 110, low
    // 100 and close 104 give 60. A high below that close gives a negative value, and a zero range
    // gives 0 instead of a division.
    out.SetValue(tr == 0 ? 0 : static_cast<double>(static_cast<int64_t>(bar.GetHigh()) - prev.GetClose()) / tr * 100,
                 0);
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  BlankWarmUp(outputs, n);
  return true;
}

// The line picks one of the consecutive string ids, and every line shows the same period,
// parameter 0.
std::string CTADataDMI::GetName(int line, int) const {
  return StrFormat("%s%d", LoadString(ta::IDS_DMI_FIRST + static_cast<unsigned>(line)).c_str(), GetParam(0));
}

std::string CTADataDMIOsc::GetName(int line, int) const {
  return StrFormat("%s%d", NameText().c_str(), GetParam(line));
}

std::string CTADataATR::GetName(int line, int) const {
  return StrFormat("%s%d", NameText().c_str(), GetParam(line));
}

// Starts at the first bar past the warm-up; the bars before it are blanked inside CalcHLO.
bool CTADataHLO::CalcFull(const TABarList& bars) {
  return CalcHLO(bars, m_outputs, GetParams(), GetParam(0) - 1, static_cast<int>(m_outputs.size()));
}
