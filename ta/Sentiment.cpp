/*
 * Calculates the sentiment and accumulation oscillators and adapts them to their calculator
 * classes. AR and BR pass a ratio lambda to one shared window loop, ADO works on each bar alone,
 * and ADI carries a running sum from bar to bar and then shifts it. The band width calculator owns
 * an inner Bollinger calculator: it reads the bands, derives the widths, and then reuses the band
 * list to hold their average. That reuse makes the order of steps in CalcBandB binding.
 */
#include "ta/Sentiment.h"

#include <algorithm>
#include <cmath>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/Overlays.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::P;
using tacalc::Last;

// Tests only for the missing marker; a price of 0 passes, so callers that divide or skip on zero
// check that themselves.
bool HasPrices(const CTABar& b) {
  return b.GetOpen() != MISSING_INT && b.GetHigh() != MISSING_INT && b.GetLow() != MISSING_INT &&
         b.GetClose() != MISSING_INT;
}

void WriteZeroSlots(CTAOutput& out, double value) {
  out.SetValue(value, 0);
  out.SetValue(0, 1);
  out.SetValue(0, 2);
}

// AR and BR share their frame: a bar before the window is full has no value, a bar without a close reads -1, and
// every other bar takes what its window's ratio gives.
template <typename WindowRatio>
bool CalcWindowRatio(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end,
                     WindowRatio windowRatio) {
  if (bars.empty()) return false;
  const int n = P(params, 0);
  // The loop may start at any bar because each window is summed afresh from the bars; no earlier
  // output is read.
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    // A bar without a date is passed over and its output slots keep what they held.
    if (bar.GetDate() == 0) continue;
    double value;
    // With n = 26, bars 0 to 24 get the missing marker and bar 25 is the first with a full window.
    if (i < n - 1) {
      value = MISSING_VALUE;
    } else if (bar.GetClose() == 0) {
      value = -1;
    } else {
      value = windowRatio(i, n);
    }
    WriteZeroSlots(outputs[static_cast<size_t>(i)], value);
  }
  return true;
}

}  // namespace

// Sums high minus open against open minus low over the window and gives their ratio in percent. A
// single bar with open 100, high 106 and low 96 gives 6 * 100 / 4 = 150. One bar with a missing
// price voids the whole window, and a zero divisor gives 1000.
bool CalcAR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  return CalcWindowRatio(bars, outputs, params, start, end, [&bars](int i, int n) {
    double u = 0, d = 0;
    bool missing = false;
    for (int j = std::max(i - n + 1, 0); j <= i; ++j) {
      const CTABar& b = bars[static_cast<size_t>(j)];
      if (!HasPrices(b)) missing = true;
      // The cast comes before the subtraction, so a missing marker cannot overflow integer
      // arithmetic; the sum it spoils is discarded through the flag.
      u += static_cast<double>(b.GetHigh()) - b.GetOpen();
      d += static_cast<double>(b.GetOpen()) - b.GetLow();
    }
    return missing ? MISSING_VALUE : (d == 0 ? 1000 : u * 100 / d);
  });
}

bool CalcBR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  return CalcWindowRatio(bars, outputs, params, start, end, [&bars](int i, int n) {
    double u = 0, d = 0;
    bool missing = false, empty = true;
    // Each term needs the bar before, so the window never starts below bar 1. For n = 26 the
    // window ending at bar 25 therefore holds 25 terms, and later ones hold 26.
    for (int j = std::max(i - n + 1, 1); j <= i; ++j) {
      const CTABar& b = bars[static_cast<size_t>(j)];
      const CTABar& prev = bars[static_cast<size_t>(j - 1)];
      if (!HasPrices(b) || !HasPrices(prev)) missing = true;
      u += static_cast<double>(b.GetHigh()) - prev.GetClose();
      d += static_cast<double>(prev.GetClose()) - b.GetLow();
      empty = false;
    }
    // A previous close of 100, high 103 and low 98 give 3 * 100 / 2 = 150. The terms are not
    // clamped: a low above the previous close makes its term negative.
    return missing ? MISSING_VALUE : (d == 0 || empty ? 1000 : u * 100 / d);
  });
}

bool CalcADO(const TABarList& bars, TAOutputList& outputs, const TAParams&, int start, int end) {
  if (bars.empty()) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    const CTABar& b = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(b) || b.GetClose() == 0 || !HasPrices(b)) continue;
    const double h = b.GetHigh(), l = b.GetLow(), o = b.GetOpen(), c = b.GetClose();
    // Open 102, high 110, low 100 and close 108 give (8 + 8) / 20 * 100 = 80. A bar whose high
    // equals its low would divide by zero and takes the midpoint 50.
    WriteZeroSlots(outputs[static_cast<size_t>(i)], h == l ? 50 : ((h - o) + (c - l)) / (2 * (h - l)) * 100);
  }
  return true;
}

// Builds the running sum in slot 1 first, then the shifted line in slot 0. The index r belongs to
// the last of the n bars, which ties bar positions to a numbering that continues beyond this list.
bool CalcADI(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int r) {
  const int n = std::min(static_cast<int>(bars.size()), static_cast<int>(outputs.size()));
  if (n == 0) return false;
  const int p = P(params, 0);
  int a = r;
  while (p != 0 && a % p != 0 && a > r - n + 1) --a;
  // Turns the anchor index into a bar position. With n = 100, r = 250 and p = 20, a falls to 240
  // and k = 240 - 250 + 99 = 89. If no multiple lies within the list, a stops at r - n + 1 and k
  // is 0. With p = 0 the last bar is the anchor.
  const int k = a - r + n - 1;
  outputs[0].SetValue(0, 0);
  outputs[0].SetValue(0, 1);
  outputs[0].SetValue(MISSING_VALUE, 2);
  double shift = 0;
  for (int j = 1; j < n; ++j) {
    const CTABar& b = bars[static_cast<size_t>(j)];
    const CTABar& prev = bars[static_cast<size_t>(j - 1)];
    // Each bar continues from the sum of the one before, so the run has to begin at the first bar
    // and go in order.
    double ad = outputs[static_cast<size_t>(j - 1)].GetValue(1);
    // A missing price moves nothing (it is never read as a number).
    if (HasPrices(b) && prev.GetClose() != MISSING_INT) {
      const double c = b.GetClose(), c0 = prev.GetClose();
      // A rise from 100 to 105 with a low of 98 adds 105 - 98 = 7; a fall from 100 to 96 with a
      // high of 103 subtracts 103 - 96 = 7. Equal closes add nothing.
      if (c > c0) ad += c - std::min(static_cast<double>(b.GetLow()), c0);
      if (c < c0) ad -= std::max(static_cast<double>(b.GetHigh()), c0) - c;
    }
    CTAOutput& out = outputs[static_cast<size_t>(j)];
    out.SetValue(0, 0);
    out.SetValue(ad, 1);
    out.SetValue(0, 2);
    if (j == k) shift = -ad;
  }
  // A second pass is needed because the shift is known only once the sum has reached the anchor,
  // yet it also applies to the bars before it.
  for (int j = 1; j < n; ++j) {
    CTAOutput& out = outputs[static_cast<size_t>(j)];
    out.SetValue(out.GetValue(1) + shift, 0);
  }
  return true;
}

std::string CTADataAR::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }
std::string CTADataBR::GetName(int line, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(line)); }

bool CTADataADI::Calculate(const CTASymbolInfo* attr, const TABarList& bars, int, int refIndex, int) {
  if (!CalcADI(bars, m_outputs, GetParams(), refIndex)) return false;
  if (!attr) return true;
  // Prices are integers scaled by the symbol's decimals: with 2 decimals a line value of 350
  // becomes 3.5. Only slot 0 is converted; slot 1 keeps the raw sum.
  const double scale = std::pow(10.0, attr->decimals);
  for (CTAOutput& out : m_outputs) {
    const double v = out.GetValue(0);
    if (v != MISSING_VALUE) out.SetValue(v / scale, 0);
  }
  return true;
}

// ---- band width ----

CTADataBandB::CTADataBandB(const CTAIndexArgument& argument, ITAOwner* owner)
    : CTAOscillator(argument, owner, CMP_CLOSE) {
  // The inner calculator gets the first three parameters; the fourth, the length of the average,
  // stays with this class.
  m_bands = std::make_shared<CTADataBBands>(CTAIndexArgument(ta::IND_BBANDS, argument.m_symbolType, "",
                                                             {GetParam(0), GetParam(1), GetParam(2), 1}, {0, 0, 0, 0}),
                                            owner);
}

CTADataBandB::~CTADataBandB() = default;

int CTADataBandB::GetRequiredBars() const {
  return std::max(ta::FIXED_REQUIRED_BARS, CTASubBase::GetRequiredBars());
}

bool CTADataBandB::CalcBandB(const TABarList& bars, int positions, int start, int end) {
  if (bars.empty() || GetParam(0) == 0) return false;
  const int c = std::min(positions, static_cast<int>(bars.size()));
  m_bands->SetBarCount(m_barCount);
  // When the band list cannot be prepared for the requested range, it is emptied and the run
  // widened to begin at bar 0, so that no band before the range is left without a value.
  if (!m_bands->PrepareOutputs(bars, start, c)) {
    m_bands->ClearOutputs();
    if (!m_bands->PrepareOutputs(bars, 0, c)) return false;
    start = 0;
  }
  if (!m_bands->CalcRange(bars, start, end)) return false;
  TAOutputList& band = m_bands->BandOutputs();
  const int last = std::min({end, c, static_cast<int>(m_outputs.size())});
  // The working closes: the width in thousandths of a percent point, dated like the bars. Bars before the range
  // carry the widths already computed, so a ranged run sees what the full run saw.
  TABarList work(static_cast<size_t>(c));
  auto widthClose = [](double width) {
    // The working bars hold integer closes: a width of 4.5678 is stored as 4567 and reads back as
    // 4.567 after the division below.
    return width == MISSING_VALUE ? MISSING_INT : static_cast<int32_t>(std::trunc(width * 1000));
  };
  for (int i = 0; i < std::min(start, last); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    work[static_cast<size_t>(i)].SetDate(bars[static_cast<size_t>(i)].GetDate());
    work[static_cast<size_t>(i)].SetClose(widthClose(m_outputs[static_cast<size_t>(i)].GetValue(0)));
  }
  for (int i = std::max(start, 0); i < last; ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    const CTAOutput& b = band[static_cast<size_t>(i)];
    const double u = b.GetValue(0), m = b.GetValue(1), d = b.GetValue(2);
    // Bands at 110, 100 and 90 give (110 - 90) / 100 * 100 = 20.
    const double width = u == MISSING_VALUE || d == MISSING_VALUE || m == MISSING_VALUE || m == 0
                             ? MISSING_VALUE
                             : (u - d) / m * 100;
    m_outputs[static_cast<size_t>(i)].SetValue(width, 0);
    work[static_cast<size_t>(i)].SetDate(bars[static_cast<size_t>(i)].GetDate());
    work[static_cast<size_t>(i)].SetClose(widthClose(width));
  }
  // Overwrites slot 0 of the band list with the average, so the upper band must have been read by
  // now.
  CalcEMA(work, band, {GetParam(3), 0, 0, 1}, start, end);
  for (int i = std::max(start, 0); i < last; ++i) {
    const double avg = band[static_cast<size_t>(i)].GetValue(0);
    m_outputs[static_cast<size_t>(i)].SetValue(avg == MISSING_VALUE ? MISSING_VALUE : avg / 1000, 1);
  }
  return true;
}

bool CTADataBandB::Calculate(const CTASymbolInfo*, const TABarList& bars, int positions, int, int) {
  if (GetIndexID() != ta::IND_BAND_B) return false;
  RecordNewest(bars);
  m_positions = positions;
  m_bands->ClearOutputs();
  return CalcBandB(bars, positions, 0, static_cast<int>(bars.size()));
}

bool CTADataBandB::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                               int changed, int width) {
  if (GetIndexID() != ta::IND_BAND_B) return false;
  // CalcRange has no argument for the position count, so it is stored before the base class takes
  // over.
  m_positions = positions;
  return CTAOscillator::Recalculate(attr, bars, positions, refIndex, changed, width);
}

bool CTADataBandB::CalcRange(const TABarList& bars, int start, int end) {
  return CalcBandB(bars, m_positions, start, end);
}

std::string CTADataBandB::GetName(int line, int) const {
  if (line == 0) return StrFormat("%s", LoadString(52003).c_str());
  if (line == 1) return StrFormat("%s%d", LoadString(52004).c_str(), GetParam(3));
  return std::string();
}
