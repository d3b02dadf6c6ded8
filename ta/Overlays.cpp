/*
 * Calculates and draws the indicators that lie over the price bars: moving averages, alligator,
 * percentage channel, Bollinger bands, parabolic SAR and CDP levels. Calculate makes a full pass
 * into m_outputs, while the Recalculate methods hand a ranged form of the same routine to
 * RecalcPattern. The slots hold more than visible lines: the bands keep a running sum there and
 * the SAR its whole state. A ranged run therefore continues from the slots of the bar before its
 * start, which must already be calculated. Drawing reads the slots afterwards and leaves out
 * values that fail the validity checks.
 */
#include "ta/Overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "ta/TAOwner.h"
#include "ta/TARoutines.h"
#include "ta/ValueChecks.h"

namespace {

// The cast comes before the addition, so the sum is formed in double: it cannot overflow an
// integer, and halves survive, as in 101 and 100 giving 100.5.
double Median(const CTABar& bar) { return (static_cast<double>(bar.GetHigh()) + bar.GetLow()) / 2; }

// The closes of the present bars among the last n, with their sum and the sum of their squares kept exactly in
// integers: the window moves by one bar at a time without rounding, so a band's deviation follows from the two
// sums instead of a pass over the window.
class ExactCloseWindow {
 public:
  explicit ExactCloseWindow(int n) : m_n(n) {}
  // Makes the window end at bar i; a step to the next bar costs one bar in and one out.
  void MoveTo(const TABarList& bars, int i) {
    // With n = 3, a step from bar 4 to bar 5 adds bar 5 and removes bar 2. Any other move counts
    // the window again, so a jump costs time but not correctness.
    if (i == m_end + 1) {
      Add(bars, i, 1);
      if (i - m_n >= 0) Add(bars, i - m_n, -1);
    } else {
      m_count = 0;
      m_sum = 0;
      m_squares = 0;
      for (int j = std::max(0, i - m_n + 1); j <= i; ++j) Add(bars, j, 1);
    }
    m_end = i;
  }
  int Count() const { return m_count; }
  int64_t Sum() const { return m_sum; }
  // n times the sum of squares less the square of the sum (n squared times the population variance), rounded
  // once to a double.
  double Spread() const {
    // For the closes 1, 2, 3 this is 3 * 14 - 6 * 6 = 6, and the root of 6 over 3 is the
    // deviation, about 0.816. The result has that meaning only when Count() equals n, which the
    // caller has to check.
    const __int128 spread = static_cast<__int128>(m_n) * m_squares - static_cast<__int128>(m_sum) * m_sum;
    // The common case converts in one instruction; both conversions round the same way.
    if (spread <= INT64_MAX) return static_cast<double>(static_cast<int64_t>(spread));
    return static_cast<double>(spread);
  }

 private:
  void Add(const TABarList& bars, int j, int sign) {
    const CTABar& bar = bars[static_cast<size_t>(j)];
    if (!IsBarPresent(bar)) return;
    // The close is widened to 64 bits before it is squared, since the square of a 32-bit price may
    // not fit in 32 bits.
    const int64_t c = bar.GetClose();
    m_count += sign;
    m_sum += sign * c;
    m_squares += sign * static_cast<__int128>(c * c);
  }

  int m_n;
  // No bar index from 0 up equals -2 + 1, so the first MoveTo always builds the window from
  // scratch.
  int m_end = -2;
  int m_count = 0;
  int64_t m_sum = 0;
  __int128 m_squares = 0;
};

}  // namespace

// ---- drawing shared by the overlays ----

bool CTAOverlayBase::OverlayPointValid(const TADrawBlock& block, int bar) const {
  if (!block.klines || bar < 0 || bar >= static_cast<int>(block.klines->size())) return false;
  const CTABar& b = (*block.klines)[static_cast<size_t>(bar)];
  // Without symbol information the checks run with type 1 and subtype 0. All four prices of the
  // bar have to pass, even though an overlay may depend on just one of them.
  const int type = block.attr ? block.attr->symbolType : 1;
  const int sub = block.attr ? block.attr->subType : 0;
  return IsValidFieldValue(b.GetOpen(), type, sub) && IsValidFieldValue(b.GetHigh(), type, sub) &&
         IsValidFieldValue(b.GetLow(), type, sub) && IsValidFieldValue(b.GetClose(), type, sub);
}

void CTAOverlayBase::DrawOverlayLines(TADrawBlock& block) {
  if (!block.dc) return;
  const bool logScale = m_owner && m_owner->IsLogScale();
  double M = block.upper, m = block.lower;
  if (logScale) {
    M = std::log(M);
    m = std::log(m);
  }
  const int lastBar = std::min(block.last, block.dataCount - 1);
  // The visible range, the loaded data, the calculated bars and the output list can differ in
  // length; the shortest one sets the end, which keeps the indexing below in bounds.
  const int end = std::min({lastBar, m_barCount - 1, static_cast<int>(m_outputs.size()) - 1});
  for (int line = 0; line < GetLineCount(); ++line) {
    std::vector<int> indexes;
    std::vector<double> values;
    for (int b = std::max(block.first, 0); b <= end; ++b) {
      double v = m_outputs[static_cast<size_t>(b)].GetValue(static_cast<unsigned>(line));
      if (!IsValidValue(v, line) || !OverlayPointValid(block, b)) continue;
      if (logScale) {
        // A logarithm exists only for positive values; written as a negated test, this also drops
        // a NaN.
        if (!(v > 0)) continue;
        v = std::log(v);
      }
      // The two lists stay parallel, and a dropped bar leaves a gap in the indexes, so each value
      // still carries its own bar position.
      indexes.push_back(b);
      values.push_back(v);
    }
    // The logarithms are mapped linearly: the bounds were turned into logarithms above.
    DrawPolyline(indexes, values, block.first, block.last, M, m, block.dc, block.chart, GetLineColor(line),
                 block.penWidth, false);
  }
}

void CTAOverlayBase::Draw(TADrawBlock& block) { DrawOverlayLines(block); }

// ---- moving averages ----

bool CTADataMA::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  const int N = static_cast<int>(bars.size());
  if (N == 0) return false;
  const int n = GetParam(0);
  const int basis = GetParam(2);
  m_lastPrice = GetBasisPrice(bars[static_cast<size_t>(N - 1)], basis);
  if (GetParam(1) == 0) {
    // This is the bar just before the window that ends at the newest bar: with 10 bars and a
    // period of 3 the window is 7 to 9 and the price comes from bar 6. With too few bars the
    // marker is stored instead.
    m_beforeWindowPrice = n < N && N - n - 1 >= 0 ? GetBasisPrice(bars[static_cast<size_t>(N - n - 1)], basis)
                                                  : MISSING_VALUE;
  }
  return CalcMovingAverage(bars, m_outputs, GetParams(), 0, N);
}

bool CTADataMA::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                            int changed, int width) {
  return RecalcPattern(attr, bars, positions, refIndex, changed, width, true, [&](int start, int end) {
    return CalcMovingAverage(bars, m_outputs, GetParams(), start, end);
  });
}

// Mode 1, the exponential average, asks for twice its period, so a period of 20 requires 40 bars;
// the other modes ask for the period itself.
int CTADataMA::GetRequiredBars() const { return GetParam(1) == 1 ? 2 * GetParam(0) : GetParam(0); }

bool CTADataMA::IsLastValueChanged(const TABarList& bars) {
  const int N = m_barCount;
  if (N <= 0 || N > static_cast<int>(bars.size())) return true;
  const double x = GetBasisPrice(bars[static_cast<size_t>(N - 1)], GetParam(2));
  if (GetParam(1) == 0) return x != m_lastPrice && x != m_beforeWindowPrice;
  if (x == m_lastPrice) return false;
  m_lastPrice = x;
  return true;
}

COLORREF CTADataMA::GetLineColor(int) const {
  const int id = GetIndexID();
  // Ids inside the moving average range map to consecutive colours by subtracting a fixed offset,
  // so the order of the ids and of the colours must stay in step.
  return GetColor(id >= ta::IND_MA_FIRST && id <= ta::IND_MA_LAST ? id - ta::CLR_MA_OFFSET : ta::CLR_TEXT);
}

std::string CTADataMA::GetName(int line, int) const {
  const int id = GetIndexID();
  if (id < ta::IND_MA_FIRST || id > ta::IND_MA_LAST) return std::string();
  std::string prefix;
  switch (GetParam(1)) {
    case 0: prefix = LoadString(ta::IDS_MA_SIMPLE); break;
    case 1: prefix = LoadString(ta::IDS_MA_EXPONENTIAL); break;
    case 2: prefix = LoadString(ta::IDS_MA_WEIGHTED); break;
    default: break;
  }
  return StrFormat("%s%d", prefix.c_str(), GetParam(line));
}

void CTADataMA::Draw(TADrawBlock& block) {
  // A chart area lower than 30 is left untouched, without even the no-data notice.
  if (block.chart.Height() < 30) return;
  if (!block.klines || !block.hasData || !HasValidOutput(block.first, block.last)) {
    DrawNoData(block.dc, block.scale, block.font);
    return;
  }
  DrawOverlayLines(block);
}

// ---- alligator ----

namespace {

struct JawPeriods {
  int shift;
  int period;
};
// Each row is one output line: its shift in bars, then its smoothing period. The first line
// smooths over 13 bars and appears 8 bars later.
constexpr JawPeriods kAlligator[3] = {{8, 13}, {5, 8}, {3, 5}};

bool CalcAlligator(const TABarList& bars, TAOutputList& outputs, int start, int end) {
  if (bars.empty()) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  for (int n = std::max(start, 0); n < last; ++n) {
    double line[3];
    for (int j = 0; j < 3; ++j) {
      const int s = kAlligator[j].shift, m = kAlligator[j].period;
      line[j] = MISSING_VALUE;
      // The seed exists at this one index. For the first line that is bar 20, which smooths the
      // medians of bars 0 to 12; bar 21 then continues with bar 13. Smoothing starts from the
      // median of bar 0 and moves by 1/m of the distance per bar.
      if (n == s + m - 1) {
        double value = Median(bars[0]);
        for (int t = 1; t < m; ++t) {
          if (!IsBarPresent(bars[static_cast<size_t>(t)])) continue;
          value = value + (Median(bars[static_cast<size_t>(t)]) - value) / m;
        }
        line[j] = value;
      } else if (n > s + m - 1 && IsBarPresent(bars[static_cast<size_t>(n - s)])) {
        // Each step builds on the output of the bar before, so bars must be processed in rising
        // order.
        const double previous = outputs[static_cast<size_t>(n - 1)].GetValue(static_cast<unsigned>(j));
        // A line that could not be formed on the bar before stays missing rather than smoothing the marker.
        if (previous != MISSING_VALUE) {
          line[j] = previous + (Median(bars[static_cast<size_t>(n - s)]) - previous) / m;
        }
      }
    }
    CTAOutput& out = outputs[static_cast<size_t>(n)];
    // All three slots are written on each bar, including the marker, so values from an earlier
    // pass do not linger.
    for (unsigned j = 0; j < 3; ++j) out.SetValue(line[j], j);
  }
  return true;
}

}  // namespace

CTADataAlligator::CTADataAlligator(const CTAIndexArgument& argument, ITAOwner* owner)
    : CTAOverlayBase(argument, owner) {
  m_argument.m_params.resize(std::max<size_t>(m_argument.m_params.size(), 3), 0);
  // Each number is the shift plus the period of a line: 8 + 13, 5 + 8 and 3 + 5. CalcAlligator
  // reads kAlligator and not these parameters, so the two have to be changed together.
  m_argument.m_params[0] = 21;
  m_argument.m_params[1] = 13;
  m_argument.m_params[2] = 8;
}

bool CTADataAlligator::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  return CalcAlligator(bars, m_outputs, 0, static_cast<int>(bars.size()));
}

bool CTADataAlligator::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                                   int changed, int width) {
  // The false means that IsLastValueChanged is not consulted before the ranged run.
  return RecalcPattern(attr, bars, positions, refIndex, changed, width, false,
                       [&](int start, int end) { return CalcAlligator(bars, m_outputs, start, end); });
}

std::string CTADataAlligator::GetName(int line, int) const {
  return LoadString(ta::IDS_ALLIGATOR_FIRST + static_cast<unsigned>(line));
}

// ---- channel and bands ----

CTABandBase::CTABandBase(const CTAIndexArgument& argument, ITAOwner* owner, int baseColour)
    : CTAOverlayBase(argument, owner), m_baseColour(baseColour) {}

int CTABandBase::GetRequiredBars() const { return GetParamCount() < 2 ? 0 : GetParam(0); }

// Parameter 3 counts the bands on each side, so 2 gives five lines: two upper, the middle, two
// lower. A negative count yields 0 lines.
int CTABandBase::GetLineCount() const { return std::max(0, 2 * GetParam(3) + 1); }

bool CTABandBase::RunFull(const TABarList& bars, bool rememberLastClose) {
  const int N = static_cast<int>(bars.size());
  if (N == 0) return false;
  const int n = GetParam(0);
  m_closeBeforeWindow = n < N && N - n - 1 >= 0 ? bars[static_cast<size_t>(N - n - 1)].GetClose() : MISSING_INT;
  // The Bollinger bands ask for the last close to be compared too; the channel does not, so
  // IsLastValueChanged then tests only the close before the window.
  m_checkLastClose = rememberLastClose;
  if (rememberLastClose) m_lastClose = bars[static_cast<size_t>(N - 1)].GetClose();
  return CalcRange(bars, 0, N);
}

bool CTABandBase::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                              int changed, int width) {
  return RecalcPattern(attr, bars, positions, refIndex, changed, width, true,
                       [&](int start, int end) { return CalcRange(bars, start, end); });
}

bool CTABandBase::IsLastValueChanged(const TABarList& bars) {
  const int N = m_barCount;
  if (N <= 0 || N > static_cast<int>(bars.size())) return true;
  const int32_t close = bars[static_cast<size_t>(N - 1)].GetClose();
  return close != m_closeBeforeWindow && (!m_checkLastClose || close != m_lastClose);
}

// Lines with the same offset from the middle share a colour. With two bands a side and both widths
// 100, the keys run 200, 100, 100, 200, so the outer lines get the first colour after the base and
// the inner ones the second. Colours are numbered in order of first appearance, which is why the
// loop passes over all lines whichever one is asked for.
COLORREF CTABandBase::GetLineColor(int line) const {
  const int k = GetParam(3);
  if (line == k) return GetColor(m_baseColour);
  std::map<int, int> colours;
  int next = m_baseColour + 1;
  int mine = m_baseColour;
  for (int j = 0; j <= 2 * k; ++j) {
    if (j == k) continue;
    const int key = j < k ? std::abs(j - k) * GetParam(1) : std::abs(j - k) * GetParam(2);
    auto it = colours.find(key);
    if (it == colours.end()) it = colours.emplace(key, next++).first;
    if (j == line) mine = it->second;
  }
  return GetColor(mine);
}

// Gives the sum of the closes in the window ending at bar i, derived from the sum stored with bar
// i - 1. False tells the caller to write nothing for this bar. True with the missing marker as the
// sum means that the rebuild met an absent bar; the caller then stores the marker, and the next
// bar tries a rebuild again.
inline bool CTABandBase::WindowSumAt(const TABarList& bars, int i, int n, double& sum) const {
  auto close = [&](int j) { return static_cast<double>(bars[static_cast<size_t>(j)].GetClose()); };
  // The sum sits directly behind the 2k + 1 visible lines, so a change in the number of bands also
  // moves this slot.
  const unsigned sumSlot = static_cast<unsigned>(2 * GetParam(3) + 1);
  // A running sum that a skipped bar left unset is rebuilt from the window's closes, all present.
  auto rebuild = [&](int from) {
    double s = 0;
    for (int j = from; j <= i; ++j) {
      if (!IsBarPresent(bars[static_cast<size_t>(j)])) return MISSING_VALUE;
      s += close(j);
    }
    return s;
  };
  if (i == 0) {
    sum = close(0);
    return true;
  }
  const double prev = m_outputs[static_cast<size_t>(i - 1)].GetValue(sumSlot);
  // Until the window is full the sum only grows and nothing leaves it.
  if (i < n) {
    sum = prev == MISSING_VALUE ? rebuild(0) : prev + close(i);
    return true;
  }
  if (!IsBarPresent(bars[static_cast<size_t>(i - n)])) return false;
  // With n = 3 and i = 5, the close of bar 2 leaves and that of bar 5 enters.
  sum = prev == MISSING_VALUE ? rebuild(i - n + 1) : prev - close(i - n) + close(i);
  return true;
}

bool CTADataMAChannel::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  return RunFull(bars, false);
}

bool CTADataMAChannel::CalcRange(const TABarList& bars, int start, int end) {
  const int n = GetParam(0), k = GetParam(3);
  if (bars.empty() || n <= 0 || k < 0) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  for (int i = std::max(start, 0); i < last; ++i) {
    // An absent bar is passed over without writing, so its slots keep what they held.
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    double s;
    if (!WindowSumAt(bars, i, n, s)) continue;
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    // The average needs n bars: with n = 5 the first one stands at bar 4. Earlier bars get blank
    // lines but still store their sum.
    const bool formed = i >= n - 1 && s != MISSING_VALUE;
    const double M = formed ? s / n : MISSING_VALUE;
    for (int j = 0; j <= 2 * k; ++j) {
      double v = MISSING_VALUE;
      if (formed) {
        const int d = std::abs(j - k);
        if (j < k) v = (100 + d * GetParam(1)) * M / 100;
        else if (j == k) v = M;
        else v = (100 - d * GetParam(2)) * M / 100;
      }
      out.SetValue(v, static_cast<unsigned>(j));
    }
    // Stored even while the lines are blank, because the next bar extends this sum instead of
    // adding up the window again.
    out.SetValue(s, static_cast<unsigned>(2 * k + 1));
  }
  return true;
}

std::string CTADataMAChannel::GetName(int line, int) const {
  const int k = GetParam(3);
  const int d = std::abs(line - k);
  if (line < k) return StrFormat("%s%s%d%s", LoadString(ta::IDS_BAND_UPPER).c_str(), "_", GetParam(1) * d, "%");
  if (line == k) return StrFormat("%s%d", LoadString(ta::IDS_BAND_AVERAGE).c_str(), GetParam(0));
  return StrFormat("%s%s%d%s", LoadString(ta::IDS_BAND_LOWER).c_str(), "_", GetParam(2) * d, "%");
}

CTADataBBands::CTADataBBands(const CTAIndexArgument& argument, ITAOwner* owner)
    : CTABandBase(argument, owner, ta::CLR_BBANDS_BASE) {}

bool CTADataBBands::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  return RunFull(bars, true);
}

bool CTADataBBands::CalcRange(const TABarList& bars, int start, int end) {
  const int n = GetParam(0), k = GetParam(3);
  if (bars.empty() || n <= 0 || k < 0) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  // The widths are given in hundredths of a deviation, so 200 means 2.0.
  const double up = GetParam(1) / 100.0, down = GetParam(2) / 100.0;
  ExactCloseWindow window(n);
  for (int i = std::max(start, 0); i < last; ++i) {
    // The window moves before the bar is tested, so that an absent bar still counts as a step;
    // skipping the move would force a full recount at the next bar.
    window.MoveTo(bars, i);
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    double s;
    if (!WindowSumAt(bars, i, n, s)) continue;
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    const bool formed = i >= n - 1 && s != MISSING_VALUE;
    double M = MISSING_VALUE, D = 0;
    if (formed) {
      M = s / n;
      // Both conditions matter: the count shows that no bar is absent, and the equal sums show
      // that M and the exact spread describe the same closes. Otherwise the deviation is taken
      // directly around M.
      if (window.Count() == n && static_cast<double>(window.Sum()) == s) {
        // Every bar of the window is present and the running sum is the exact one: the deviation is the root
        // of the exact spread over n.
        D = std::sqrt(window.Spread()) / n;
      } else {
        double squares = 0;
        for (int j = i - n + 1; j <= i; ++j) {
          if (!IsBarPresent(bars[static_cast<size_t>(j)])) continue;
          const double dev = bars[static_cast<size_t>(j)].GetClose() - M;
          squares += dev * dev;
        }
        D = std::sqrt(squares / n);
      }
    }
    for (int j = 0; j <= 2 * k; ++j) {
      double v = MISSING_VALUE;
      if (formed) {
        const int d = std::abs(j - k);
        // With M = 100, D = 4 and a factor of 2.0, the first upper band lies at 108 and the second
        // at 116.
        if (j < k) v = M + up * d * D;
        else if (j == k) v = M;
        else v = M - down * d * D;
      }
      out.SetValue(v, static_cast<unsigned>(j));
    }
    out.SetValue(s, static_cast<unsigned>(2 * k + 1));
  }
  return true;
}

std::string CTADataBBands::GetName(int line, int) const {
  const int k = GetParam(3);
  const int d = std::abs(line - k);
  // The label shows the distance in deviations: a width of 200 reads 2.00 on the inner band and
  // 4.00 on the next one out.
  if (line < k) return StrFormat("%s%.2f", LoadString(ta::IDS_BAND_UPPER).c_str(), GetParam(1) / 100.0 * d);
  if (line == k) {
    return StrFormat("%s%s%d", LoadString(ta::IDS_BBAND_PREFIX).c_str(), LoadString(ta::IDS_BAND_AVERAGE).c_str(),
                     GetParam(0));
  }
  return StrFormat("%s%.2f", LoadString(ta::IDS_BAND_LOWER).c_str(), GetParam(2) / 100.0 * d);
}

// ---- parabolic SAR ----

bool CTADataSAR::CalcRange(const TABarList& bars, int start, int end) {
  if (bars.empty()) return false;
  // The factors are held in thousandths, matching the division by 1000 below. Parameters 2, 2 and
  // 2 become 20, 20 and 200, that is 0.02, 0.02 and 0.2.
  const double af0 = GetParam(0) * 10.0, afStep = GetParam(1) * 10.0, afMax = GetParam(2) * 100.0;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  for (int i = std::max(start, 0); i < last; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) continue;
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    if (i == 0) {
      // The starting direction is taken from the second bar, so bar 0 stays unwritten until a
      // present second bar exists. Equal highs count as falling.
      if (bars.size() < 2 || !IsBarPresent(bars[1])) continue;
      const bool rising = bars[1].GetHigh() > bar.GetHigh();
      const double sar = rising ? bar.GetLow() : bar.GetHigh();
      const double ep = rising ? bar.GetHigh() : bar.GetLow();
      // The slots are the SAR shown, the SAR carried to the next bar, the acceleration factor, the
      // extreme price and the trend sign. Only slot 0 is drawn; the other four are the state that
      // the next bar reads.
      const double values[5] = {sar, sar, af0, ep, rising ? 1.0 : -1.0};
      for (unsigned s = 0; s < 5; ++s) out.SetValue(values[s], s);
      continue;
    }
    const CTAOutput& prev = m_outputs[static_cast<size_t>(i - 1)];
    double carried = prev.GetValue(1), af = prev.GetValue(2), ep = prev.GetValue(3), trend = prev.GetValue(4);
    if (carried == MISSING_VALUE || af == MISSING_VALUE || ep == MISSING_VALUE || trend == MISSING_VALUE) {
      // The state of a skipped bar does not exist: the SAR cannot be carried over it.
      for (unsigned s = 0; s < 5; ++s) out.SetValue(MISSING_VALUE, s);
      continue;
    }
    // Uses the extreme and factor as they stood after the previous bar, so this must come before
    // the updates below. From 100 towards an extreme of 110 with factor 20, the SAR moves to
    // 100.2.
    const double sar = (ep - carried) * af / 1000 + carried;
    auto raise = [&]() { af = af < afMax ? af + afStep : afMax; };
    if (trend > 0) {
      if (bar.GetHigh() > ep) {
        ep = bar.GetHigh();
        raise();
      }
      // Touching the low is enough to reverse. The extreme, already updated with this bar's high,
      // becomes the carried SAR, while the bar still shows the old one: with SAR 105, low 104 and
      // extreme 112, slot 0 holds 105 and the next bar starts from 112.
      if (sar >= bar.GetLow()) {
        carried = ep;
        ep = bar.GetLow();
        af = af0;
        trend = -1;
      } else {
        carried = sar;
      }
    } else {
      // Mirror of the rising case: a new low speeds the fall up, and a SAR at or below the high
      // turns the trend upwards.
      if (bar.GetLow() < ep) {
        ep = bar.GetLow();
        raise();
      }
      if (sar <= bar.GetHigh()) {
        carried = ep;
        ep = bar.GetHigh();
        af = af0;
        trend = 1;
      } else {
        carried = sar;
      }
    }
    const double values[5] = {sar, carried, af, ep, trend};
    for (unsigned s = 0; s < 5; ++s) out.SetValue(values[s], s);
  }
  return true;
}

bool CTADataSAR::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  return CalcRange(bars, 0, static_cast<int>(bars.size()));
}

bool CTADataSAR::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                             int changed, int width) {
  return RecalcPattern(attr, bars, positions, refIndex, changed, width, false,
                       [&](int start, int end) { return CalcRange(bars, start, end); });
}

std::string CTADataSAR::GetName(int, int) const {
  // The divisors differ because the parameters have different scales: 2, 2 and 2 print as 0.020,
  // 0.020 and 0.200, the values the formula works with.
  return StrFormat("%s(%.3f, %.3f, %.3f)", LoadString(ta::IDS_SAR).c_str(), GetParam(0) / 100.0,
                   GetParam(1) / 100.0, GetParam(2) / 10.0);
}

void CTADataSAR::Draw(TADrawBlock& block) {
  if (!block.dc) return;
  const bool logScale = m_owner && m_owner->IsLogScale();
  const COLORREF colour = GetColor(ta::CLR_SAR);
  const int lastBar = std::min(block.last, block.dataCount - 1);
  const int end = std::min({lastBar, m_barCount - 1, static_cast<int>(m_outputs.size()) - 1});
  for (int b = std::max(block.first, 0); b <= end; ++b) {
    const double v = m_outputs[static_cast<size_t>(b)].GetValue(0);
    if (!IsValidValue(v, 0)) continue;
    const int x = BarToX(block.chart, b, block.first, block.last);
    int y;
    if (logScale) {
      if (!(v > 0)) continue;
      y = ValueToYLinear(std::log(v), block.chart.top, block.chart.bottom, std::log(block.upper),
                         std::log(block.lower));
    } else {
      y = ValueToYLinear(v, block.chart.top, block.chart.bottom, block.upper, block.lower);
    }
    // Each bar gets its own small cross and nothing joins the points, so a bar without a valid
    // value leaves just an empty place.
    DrawSegment(block.dc, x - 1, y, x + 2, y, colour, 1);
    DrawSegment(block.dc, x, y - 1, x, y + 2, colour, 1);
  }
}

// ---- CDP ----

bool CTADataCDP::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  if (bars.empty()) return false;
  const int last = std::min(static_cast<int>(bars.size()), static_cast<int>(m_outputs.size()));
  // The first bar has no predecessor to derive levels from, so its five slots are blanked.
  if (last > 0 && IsBarPresent(bars[0])) {
    for (unsigned s = 0; s < 5; ++s) m_outputs[0].SetValue(MISSING_VALUE, s);
  }
  for (int i = 1; i < last; ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)]) || !IsBarPresent(bars[static_cast<size_t>(i - 1)])) continue;
    const CTABar& p = bars[static_cast<size_t>(i - 1)];
    const double H = p.GetHigh(), L = p.GetLow(), C = p.GetClose();
    const double cdp = (H + L + 2 * C) / 4;
    const double values[5] = {cdp + (H - L), 2 * cdp - L, cdp, 2 * cdp - H, cdp - (H - L)};
    for (unsigned s = 0; s < 5; ++s) m_outputs[static_cast<size_t>(i)].SetValue(values[s], s);
  }
  return true;
}

std::string CTADataCDP::GetName(int line, int) const {
  // The names are consecutive string ids, in the same order as the five values written by
  // Calculate.
  return LoadString(ta::IDS_CDP_FIRST + static_cast<unsigned>(line));
}
