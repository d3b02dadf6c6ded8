#include "ta/RSIMACD.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::P;

// The smoothed up and down moves of both periods side by side, lane 0 the first period and lane 1 the second, so
// that one vector division serves the two periods; each lane does exactly the operations of a scalar step.
typedef double RsiLanes __attribute__((vector_size(16)));

struct RsiMoves {
  RsiLanes up;
  RsiLanes down;
};

// The two line values of the moves: missing before a period's first bar, 0 when there was no move at all.
inline void RsiLines(int i, int p1, int p2, const RsiMoves& m, double& line1, double& line2) {
  const RsiLanes sum = m.up + m.down;
  const RsiLanes line = m.up / sum * 100;
  line1 = i < p1 ? MISSING_VALUE : (sum[0] == 0 ? 0 : line[0]);
  line2 = i < p2 ? MISSING_VALUE : (sum[1] == 0 ? 0 : line[1]);
}

// One RSI step after a close-to-close change d: the new smoothed moves of both periods and their line values.
inline void RsiStep(int i, int p1, int p2, double d, RsiMoves& m, double& line1, double& line2) {
  const RsiLanes periods = {static_cast<double>(p1), static_cast<double>(p2)};
  const double rise = std::max(d, 0.0), fall = std::max(-d, 0.0);
  const RsiLanes rises = {rise, rise}, falls = {fall, fall};
  m.up = (rises - m.up) / periods + m.up;
  m.down = (falls - m.down) / periods + m.down;
  RsiLines(i, p1, p2, m, line1, line2);
}

inline void WriteRsi(CTAOutput& out, double line1, double line2, const RsiMoves& m) {
  const double values[7] = {line1, line2, MISSING_VALUE, m.up[0], m.up[1], m.down[0], m.down[1]};
  for (unsigned s = 0; s < 7; ++s) out.SetValue(values[s], s);
}

}  // namespace

bool CalcRSI(const TABarList& bars, TAOutputList& outputs, const TAParams& params) {
  const int N = static_cast<int>(std::min(bars.size(), outputs.size()));
  const int p1 = P(params, 0), p2 = P(params, 1);
  if (N == 0) return false;
  if (p1 <= 0 || p2 <= 0) return false;
  if (N < std::max(p1, p2)) return true;
  // The smoothed moves after the bar before; a bar that is not present leaves zero moves to the bar after it.
  const RsiMoves none = {{0.0, 0.0}, {0.0, 0.0}};
  RsiMoves moves = none;
  double line1 = MISSING_VALUE, line2 = MISSING_VALUE;
  for (int i = 0; i < N; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) {
      moves = none;
      continue;
    }
    const size_t k = static_cast<size_t>(i);
    if (i == 0) {
      // Up and down start equal: the close of the period's last bar over 400.
      const RsiLanes seed = {bars[static_cast<size_t>(p1 - 1)].GetClose() / 400.0,
                             bars[static_cast<size_t>(p2 - 1)].GetClose() / 400.0};
      moves = {seed, seed};
      RsiLines(i, p1, p2, moves, line1, line2);
      WriteRsi(outputs[0], line1, line2, moves);
      continue;
    }
    const int32_t c0 = bars[k - 1].GetClose(), c1 = bar.GetClose();
    if (c0 == MISSING_INT || c1 == MISSING_INT) {
      // A missing close moves nothing and shows nothing.
      WriteRsi(outputs[k], MISSING_VALUE, MISSING_VALUE, moves);
      continue;
    }
    RsiStep(i, p1, p2, static_cast<double>(c1 - static_cast<int64_t>(c0)), moves, line1, line2);
    WriteRsi(outputs[k], line1, line2, moves);
  }
  return true;
}

bool RecalcRSI(const TABarList& bars, int barCount, TAOutputList& outputs, const TAParams& params, int start,
               int end) {
  const int p1 = P(params, 0), p2 = P(params, 1);
  if (bars.empty() || barCount < std::max(p1, p2) || start == 0 || start < 0 || p1 <= 0 || p2 <= 0) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  for (int i = start; i < last; ++i) {
    const size_t k = static_cast<size_t>(i);
    const CTABar& bar = bars[k];
    if (!IsBarPresent(bar)) continue;
    // A bar before that was not present kept zero moves in the full run: read it the same way here.
    const bool prevPresent = IsBarPresent(bars[k - 1]);
    const CTAOutput& prev = outputs[k - 1];
    RsiMoves moves = {{prevPresent ? prev.GetValue(3) : 0.0, prevPresent ? prev.GetValue(4) : 0.0},
                      {prevPresent ? prev.GetValue(5) : 0.0, prevPresent ? prev.GetValue(6) : 0.0}};
    for (int lane = 0; lane < 2; ++lane) {
      if (moves.up[lane] == MISSING_VALUE || moves.down[lane] == MISSING_VALUE) return false;
    }
    const int32_t c0 = bars[k - 1].GetClose(), c1 = bar.GetClose();
    if (c0 == MISSING_INT || c1 == MISSING_INT) {
      WriteRsi(outputs[k], MISSING_VALUE, MISSING_VALUE, moves);
      continue;
    }
    double line1, line2;
    RsiStep(i, p1, p2, static_cast<double>(c1 - static_cast<int64_t>(c0)), moves, line1, line2);
    WriteRsi(outputs[k], line1, line2, moves);
  }
  return true;
}

bool CTADataRSI::CalcFull(const TABarList& bars) { return CalcRSI(bars, m_outputs, GetParams()); }

bool CTADataRSI::CalcRange(const TABarList& bars, int start, int end) {
  return RecalcRSI(bars, m_barCount, m_outputs, GetParams(), start, end);
}

int CTADataRSI::GetRequiredBars() const { return std::max(GetParam(0), GetParam(1)) + 1; }

std::string CTADataRSI::GetName(int line, int) const {
  return StrFormat("%s%s%d", NameText().c_str(), " ", GetParam(line));
}

bool CalcMACD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1), p3 = P(params, 2);
  if (bars.empty() || p1 == 0 || p2 == 0 || p3 == 0) return false;
  const int warm = std::max(p1, p2);
  // The three averages this run wrote on the bar before, while the walk carries them.
  double f0 = MISSING_VALUE, s0 = MISSING_VALUE, sig0 = MISSING_VALUE;
  tacalc::WalkCarried(bars, start, tacalc::Last(bars, outputs, end), [&](int i, bool carrying) {
    const double x = GetBasisPrice(bars[static_cast<size_t>(i)], BASIS_WEIGHTED);
    double f = x, s = x, dif = 0, sig = 0;
    if (i > 0) {
      if (!carrying) {
        const CTAOutput& prev = outputs[static_cast<size_t>(i - 1)];
        f0 = prev.GetValue(3);
        s0 = prev.GetValue(4);
        sig0 = prev.GetValue(5);
      }
      // After a bar that was not present the averages have nothing to follow: they start again from this bar.
      if (f0 != MISSING_VALUE && s0 != MISSING_VALUE && sig0 != MISSING_VALUE) {
        f = (x - f0) * 2 / (p1 + 1) + f0;
        s = (x - s0) * 2 / (p2 + 1) + s0;
        dif = f - s;
        sig = (dif - sig0) * 2 / (p3 + 1) + sig0;
      }
    }
    const bool warming = i < warm;
    outputs[static_cast<size_t>(i)].SetValues({warming ? MISSING_VALUE : dif, warming ? MISSING_VALUE : sig,
                                               warming ? MISSING_VALUE : dif - sig, f, s, sig});
    f0 = f;
    s0 = s;
    sig0 = sig;
    return true;
  });
  return true;
}

bool CTADataMACD::CalcRange(const TABarList& bars, int start, int end) {
  return CalcMACD(bars, m_outputs, GetParams(), start, end);
}

COLORREF CTADataMACD::GetLineColor(int line) const {
  return GetColor(line >= 0 && line <= 2 ? ta::CLR_LINE_FIRST + line : ta::CLR_MACD_OTHER);
}

std::string CTADataMACD::GetName(int line, int) const {
  switch (line) {
    case 0: {
      const std::string periods = StrFormat("%d-%d", GetParam(0), GetParam(1));
      return StrFormat("%s%s", LoadString(ta::IDS_MACD_DIF).c_str(), periods.c_str());
    }
    case 1: return StrFormat("%s%d", LoadString(ta::IDS_MACD_SIGNAL).c_str(), GetParam(2));
    case 2: return LoadString(ta::IDS_MACD_OSC);
    default: return std::string();
  }
}
