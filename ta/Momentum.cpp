/*
 * Computes the momentum and bias oscillators over a bar list, writing up to three value slots per
 * bar, and builds the names of their lines. The Calc functions refuse an empty list, clamp the
 * start to 0 and skip absent bars; a result whose window is incomplete becomes MISSING_VALUE.
 * CalcMAOsc carries running sums from bar to bar in the outputs themselves, so it depends on the
 * entry before its range. CalcMTM and CalcCCI start scratch arrays ahead of the range so that
 * CalcArraySMA has full windows. The calculator classes at the end pass in their own m_outputs and
 * parameters.
 */
#include "ta/Momentum.h"

#include <algorithm>
#include <cmath>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::P;
using tacalc::Last;

// Looks at the date alone. CalcBias and CalcMAOsc use IsBarPresent instead, so the functions need
// not skip the same bars.
bool DatePresent(const CTABar& bar) { return bar.GetDate() != 0; }

// Converts the integer marker MISSING_INT to MISSING_VALUE, so callers test a single marker. The
// price stays in raw integer units.
double Close(const TABarList& bars, int i) {
  const int32_t c = bars[static_cast<size_t>(i)].GetClose();
  return c == MISSING_INT ? MISSING_VALUE : static_cast<double>(c);
}

// The distance of the close from its p-bar average in percent of the average; missing during the warm-up, for a
// missing close in the window, and for a window whose closes sum to 0.
double Bias(const TABarList& bars, int i, int p) {
  // The period test also protects the division by p below.
  if (p < 1 || i < p - 1) return MISSING_VALUE;
  double s = 0;
  for (int j = i - p + 1; j <= i; ++j) {
    const double c = Close(bars, j);
    if (c == MISSING_VALUE) return MISSING_VALUE;
    s += c;
  }
  if (s == 0) return MISSING_VALUE;
  // Closes of 100, 110 and 120 with p = 3 give s = 330 and an average of 110, hence (120 - 110) *
  // 100 * 3 / 330 = 9.09. The price unit cancels out, so no scaling by decimals is needed.
  return (Close(bars, i) - s / p) * 100 * p / s;
}

}  // namespace

// The averages list must already reach end, and first must not be negative when a window fits.
// With first = 2 and w = 3, entries 2 and 3 become missing and entry 4 is the first mean, over
// values 2 to 4. Entries before first are left alone, and a w of 0 or less changes nothing.
void CalcArraySMA(const std::vector<double>& values, std::vector<double>& averages, int first, int end, int w) {
  if (w <= 0) return;
  if (end - first < w) {
    for (int k = std::max(first, 0); k < end; ++k) averages[static_cast<size_t>(k)] = MISSING_VALUE;
    return;
  }
  for (int k = first; k <= first + w - 2; ++k) averages[static_cast<size_t>(k)] = MISSING_VALUE;
  // Each window is summed on its own, oldest first, so a ranged run that starts its lists later gives exactly
  // the bits of the full run (a running sum would carry a different rounding history).
  for (int k = first + w - 1; k < end; ++k) {
    double sum = 0;
    bool missing = false;
    for (int j = k - w + 1; j <= k; ++j) {
      const double v = values[static_cast<size_t>(j)];
      if (v == MISSING_VALUE) {
        // A missing entry blanks just the windows that contain it; averages resume once it has
        // dropped out.
        missing = true;
        break;
      }
      sum += v;
    }
    averages[static_cast<size_t>(k)] = missing ? MISSING_VALUE : sum / w;
  }
}

bool CalcBias(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    // Slot k takes parameter k as its period, so the three lines are independent and one can be
    // missing while another has a value.
    for (unsigned k = 0; k < 3; ++k) outputs[static_cast<size_t>(i)].SetValue(Bias(bars, i, P(params, k)), k);
  }
  return true;
}

bool CalcBiasDiff(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
    const double a = Bias(bars, i, P(params, 0)), b = Bias(bars, i, P(params, 1));
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(a == MISSING_VALUE || b == MISSING_VALUE ? MISSING_VALUE : a - b, 0);
    // Clears the unused slots, so values from an earlier calculation cannot remain in them.
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

// Slot 0 gets the difference of two averages, while slots 1 and 2 keep the raw closing sums for
// the two periods. The next bar extends these sums, so they must stay unscaled, and a partial run
// relies on the sums stored at start - 1.
bool CalcMAOsc(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  const int p1 = P(params, 0), p2 = P(params, 1);
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) continue;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    const double c = GetBasisPrice(bar, BASIS_CLOSE);
    for (unsigned k = 1; k <= 2; ++k) {
      const int period = k == 1 ? p1 : p2;
      // A period of 0 or less gets no sum, and the formed test below then keeps slot 0 missing.
      if (period <= 0) continue;
      const double prev = i > 0 ? outputs[static_cast<size_t>(i - 1)].GetValue(k) : MISSING_VALUE;
      // A sum that a skipped bar left unset is rebuilt from the window, all present; otherwise it stays missing.
      auto rebuild = [&](int from) {
        double s = 0;
        for (int j = from; j <= i; ++j) {
          if (!IsBarPresent(bars[static_cast<size_t>(j)])) return MISSING_VALUE;
          s += GetBasisPrice(bars[static_cast<size_t>(j)], BASIS_CLOSE);
        }
        return s;
      };
      if (i >= period) {
        if (!IsBarPresent(bars[static_cast<size_t>(i - period)])) continue;
        // Slides the window by dropping the oldest close and adding the new one. With period 3 and
        // closes 10, 20, 30, 40, the sums run 10, 30, 60 and then 60 - 10 + 40 = 90.
        out.SetValue(prev == MISSING_VALUE
                         ? rebuild(i - period + 1)
                         : prev - GetBasisPrice(bars[static_cast<size_t>(i - period)], BASIS_CLOSE) + c,
                     k);
      } else if (i == 0) {
        out.SetValue(c, k);
      } else {
        // While the window is still filling, the sum covers bars 0 to i, hence a rebuild from 0.
        out.SetValue(prev == MISSING_VALUE ? rebuild(0) : c + prev, k);
      }
    }
    const double s1 = out.GetValue(1), s2 = out.GetValue(2);
    // Partial sums exist from bar 0 but are not reported until the longer window is full: periods
    // 3 and 6 give a first value at index 5.
    const bool formed = i >= std::max(p1, p2) - 1 && p1 > 0 && p2 > 0 && s1 != MISSING_VALUE && s2 != MISSING_VALUE;
    out.SetValue(formed ? s1 / p1 - s2 / p2 : MISSING_VALUE, 0);
  }
  return true;
}

// Slot 0 is the close minus the close n bars earlier, and slot 1 its n-bar average. Unlike the
// other functions here, it returns false for a period below 1.
bool CalcMTM(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  const int n = P(params, 0);
  const int last = Last(bars, outputs, end);
  if (n <= 0 || last <= 0) return n > 0;
  // Reaches back just far enough for the average at start. With n = 10 and start = 100, s is 81,
  // the averaging begins at 91 and its first mean lands on 100.
  const int s = std::max(start - 2 * n + 1, 0);
  std::vector<double> x(static_cast<size_t>(last), 0.0), a(static_cast<size_t>(last), MISSING_VALUE);
  for (int i = s; i < last; ++i) {
    if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
    if (i < n) {
      x[static_cast<size_t>(i)] = MISSING_VALUE;
    } else {
      const double c = Close(bars, i), c0 = Close(bars, i - n);
      x[static_cast<size_t>(i)] = c == MISSING_VALUE || c0 == MISSING_VALUE ? MISSING_VALUE : c - c0;
    }
  }
  CalcArraySMA(x, a, n + s, last, n);
  for (int i = std::max(start, 0); i < last; ++i) {
    if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(x[static_cast<size_t>(i)], 0);
    out.SetValue(a[static_cast<size_t>(i)], 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

// Takes the change over the last n bars minus the change over the n bars before. Closes of 100,
// 104 and 110 spaced n apart give 110 - 208 + 100 = 2, which is 6 - 4.
bool CalcACC(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  const int n = P(params, 0);
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
    double v = MISSING_VALUE;
    // The test on n matters because a negative period would pass the first test and then read bars
    // after i.
    if (i >= 2 * n && n >= 0) {
      const double a = Close(bars, i), b = Close(bars, i - n), c = Close(bars, i - 2 * n);
      if (a != MISSING_VALUE && b != MISSING_VALUE && c != MISSING_VALUE) v = a - 2 * b + c;
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(v, 0);
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

bool CalcPsy(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
    for (unsigned k = 0; k < 2; ++k) {
      const int p = P(params, k);
      double v = MISSING_VALUE;
      // Needs i >= p and not p - 1, because the oldest comparison reads the close at i - p.
      if (p > 0 && i >= p) {
        int count = 0;
        for (int j = i - p + 1; j <= i; ++j) {
          const int32_t c = bars[static_cast<size_t>(j)].GetClose(), c0 = bars[static_cast<size_t>(j - 1)].GetClose();
          // An unchanged close is no rise, and neither is a pair with a zero or missing close. The
          // divisor stays p all the same: 9 rises in 12 bars give 75.
          if (c != 0 && c0 != 0 && c != MISSING_INT && c0 != MISSING_INT && c > c0) ++count;
        }
        v = count * 100.0 / p;
      }
      outputs[static_cast<size_t>(i)].SetValue(v, k);
    }
  }
  return true;
}

bool CalcWil(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
    for (unsigned k = 0; k < 3; ++k) {
      const int p = P(params, k);
      double v = MISSING_VALUE;
      if (p >= 1 && i >= p - 1) {
        double hh = -1e300, ll = 1e300;
        bool missing = false;
        for (int j = i - p + 1; j <= i; ++j) {
          const CTABar& b = bars[static_cast<size_t>(j)];
          if (b.GetHigh() == MISSING_INT || b.GetLow() == MISSING_INT) missing = true;
          hh = std::max(hh, b.GetHigh() / 100.0);
          ll = std::min(ll, b.GetLow() / 100.0);
        }
        const double c = Close(bars, i);
        // Runs from 0 at the window's high down to -100 at its low: a high of 120, a low of 100
        // and a close of 115 give -25. A flat window would divide by zero, so it gets the
        // midpoint, -50.
        if (!missing && c != MISSING_VALUE) v = hh == ll ? -50 : (hh - c / 100) * (-100) / (hh - ll);
      }
      outputs[static_cast<size_t>(i)].SetValue(v, k);
    }
  }
  return true;
}

// Works on the mean of high, low and close. Each bar's deviation is taken from the average at that
// same bar, not from the current one, so a value needs averages over a whole further window.
bool CalcCCI(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  if (bars.empty()) return false;
  const int last = Last(bars, outputs, end);
  const int M = std::max({P(params, 0), P(params, 1), P(params, 2)});
  if (last <= 0 || M <= 0) return true;
  std::vector<double> t(static_cast<size_t>(last), 0.0);
  // Filled once, far enough back for the longest period, and then shared by the three passes.
  for (int i = std::max(start - 2 * M + 1, 0); i < last; ++i) {
    const CTABar& b = bars[static_cast<size_t>(i)];
    if (!DatePresent(b)) continue;
    if (b.GetHigh() == MISSING_INT || b.GetLow() == MISSING_INT || b.GetClose() == MISSING_INT) {
      t[static_cast<size_t>(i)] = MISSING_VALUE;
      continue;
    }
    t[static_cast<size_t>(i)] = (static_cast<double>(b.GetHigh()) + b.GetLow() + b.GetClose()) / 3;
  }
  for (unsigned k = 0; k < 3; ++k) {
    const int g = P(params, k);
    if (g <= 0) continue;
    // With g = 14 and start = 100, s is 73, the first average falls on 86 and the first value on
    // 99, so the bar at start is fully formed.
    const int s = std::max(start - 2 * g + 1, 0);
    std::vector<double> a(static_cast<size_t>(last), MISSING_VALUE);
    CalcArraySMA(t, a, s, last, g);
    for (int i = s; i < last; ++i) {
      if (!DatePresent(bars[static_cast<size_t>(i)])) continue;
      double v = MISSING_VALUE;
      if (i >= s + 2 * g - 2) {
        double d = 0;
        bool missing = false;
        for (int j = i - g + 1; j <= i; ++j) {
          const double aj = a[static_cast<size_t>(j)], tj = t[static_cast<size_t>(j)];
          if (aj == MISSING_VALUE || tj == MISSING_VALUE) missing = true;
          d += std::fabs(aj - tj);
        }
        d /= g;
        const double ti = t[static_cast<size_t>(i)], ai = a[static_cast<size_t>(i)];
        // No deviation at all gives 0 instead of a division by zero.
        if (!missing) v = d == 0 ? 0 : (ti - ai) / (0.015 * d);
      }
      // Bars before start are just lead-in; their outputs keep the values they had.
      if (i >= start) outputs[static_cast<size_t>(i)].SetValue(v, k);
    }
  }
  return true;
}

// ---- calculators ----

bool CTADataBias::CalcRange(const TABarList& bars, int start, int end) {
  // The two ids share the class but not the layout: IND_BIAS fills three slots, IND_BIAS_DIFF
  // fills slot 0 and blanks the rest.
  if (GetIndexID() == ta::IND_BIAS) return CalcBias(bars, m_outputs, GetParams(), start, end);
  if (GetIndexID() == ta::IND_BIAS_DIFF) return CalcBiasDiff(bars, m_outputs, GetParams(), start, end);
  return false;
}

// For IND_BIAS the line number selects the period to show. The difference has one name containing
// both periods, so line is ignored there.
std::string CTADataBias::GetName(int line, int) const {
  if (GetIndexID() == ta::IND_BIAS) return StrFormat("%s%d", LoadString(44107).c_str(), GetParam(line));
  // The format text takes two integers and a text; its digits are then shown in the resource's digit glyphs.
  const std::string filled =
      FormatResource(LoadString(41206), {std::to_string(GetParam(0)), std::to_string(GetParam(1)), LoadString(44107)});
  std::string out;
  // Runs after the periods are filled in, so their digits are replaced as well: '0' maps to string
  // 57001 and '9' to 57010.
  for (char ch : filled) {
    if (ch >= '0' && ch <= '9') {
      out += LoadString(57001u + static_cast<unsigned>(ch - '0'));
    } else {
      out += ch;
    }
  }
  return out;
}

// Divides in place, so running it twice over the same values would scale them twice; with 2
// decimals, 150 becomes 1.5. Slots 1 and 2 are left raw for the running sums, and missing values
// are passed over to keep the marker intact.
void CTADataMAOsc::ToPrice(const CTASymbolInfo* attr, int start, int end) {
  const double scale = std::pow(10.0, attr->decimals);
  for (int i = std::max(start, 0); i < end && i < static_cast<int>(m_outputs.size()); ++i) {
    const double v = m_outputs[static_cast<size_t>(i)].GetValue(0);
    if (v != MISSING_VALUE) m_outputs[static_cast<size_t>(i)].SetValue(v / scale, 0);
  }
}

bool CTADataMAOsc::Calculate(const CTASymbolInfo* attr, const TABarList& bars, int, int, int) {
  if (!CalcMAOsc(bars, m_outputs, GetParams(), 0, static_cast<int>(bars.size()))) return false;
  // Without symbol data the decimals are unknown, so slot 0 stays in raw units and RecordNewest is
  // not called.
  if (!attr) return true;
  ToPrice(attr, 0, static_cast<int>(bars.size()));
  // Comes after ToPrice, when slot 0 already holds price units.
  RecordNewest(bars);
  return true;
}

bool CTADataMAOsc::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                               int changed, int width) {
  const int n = m_barCount;
  // Redoes the last changed + 1 bars: n = 100 and changed = 1 cover 98 and 99. The first test
  // keeps the start from going negative; if any condition fails, the base class takes over.
  if (changed < n && IsLastValueChanged(bars) && CalcMAOsc(bars, m_outputs, GetParams(), n - changed - 1, n)) {
    // Covers the same range as the calculation above, since older entries were scaled earlier.
    if (attr) ToPrice(attr, n - changed - 1, n);
    return true;
  }
  return CTASubBase::Recalculate(attr, bars, positions, refIndex, changed, width);
}

std::string CTADataMAOsc::GetName(int, int) const {
  return StrFormat("%d-%d%s", GetParam(0), GetParam(1), NameText().c_str());
}

std::string CTADataMTM::GetName(int line, int) const {
  if (line == 0) return StrFormat("%s%d", LoadString(44110).c_str(), GetParam(0));
  if (line == 1) return StrFormat("%s%d", LoadString(ta::IDS_BAND_AVERAGE).c_str(), GetParam(0));
  return StrFormat("%s%d", "", GetParam(0));
}

// Here and in the three methods below, line is used as the parameter index, so each line shows its
// own period.
std::string CTADataACC::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
std::string CTADataPsy::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
std::string CTADataWil::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
std::string CTADataCCI::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
