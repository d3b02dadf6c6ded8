#include "ta/RSIMACD.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TARoutines.h"

namespace {

int P(const TAParams& params, size_t i) { return i < params.size() ? params[i] : 0; }

// One RSI step for a period p from the previous smoothed moves; writes the new moves and gives the line value.
inline double RsiStep(int i, int p, double d, double& u, double& dn) {
  u = (std::max(d, 0.0) - u) / p + u;
  dn = (std::max(-d, 0.0) - dn) / p + dn;
  if (i < p) return MISSING_VALUE;
  if (u + dn == 0) return 0;
  return u / (u + dn) * 100;
}

inline void WriteRsi(CTAOutput& out, double line1, double line2, double u1, double u2, double d1, double d2) {
  const double values[7] = {line1, line2, MISSING_VALUE, u1, u2, d1, d2};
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
  double u1 = 0.0, d1 = 0.0, u2 = 0.0, d2 = 0.0;
  for (int i = 0; i < N; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) {
      u1 = d1 = u2 = d2 = 0.0;
      continue;
    }
    const size_t k = static_cast<size_t>(i);
    if (i == 0) {
      // Up and down start equal: the close of the period's last bar over 400.
      u1 = d1 = bars[static_cast<size_t>(p1 - 1)].GetClose() / 400.0;
      u2 = d2 = bars[static_cast<size_t>(p2 - 1)].GetClose() / 400.0;
      const double l1 = i < p1 ? MISSING_VALUE : (u1 + d1 == 0 ? 0 : u1 / (u1 + d1) * 100);
      const double l2 = i < p2 ? MISSING_VALUE : (u2 + d2 == 0 ? 0 : u2 / (u2 + d2) * 100);
      WriteRsi(outputs[0], l1, l2, u1, u2, d1, d2);
      continue;
    }
    const int32_t c0 = bars[k - 1].GetClose(), c1 = bar.GetClose();
    if (c0 == MISSING_INT || c1 == MISSING_INT) {
      // A missing close moves nothing and shows nothing.
      WriteRsi(outputs[k], MISSING_VALUE, MISSING_VALUE, u1, u2, d1, d2);
      continue;
    }
    const double d = static_cast<double>(c1 - static_cast<int64_t>(c0));
    const double l1 = RsiStep(i, p1, d, u1, d1);
    const double l2 = RsiStep(i, p2, d, u2, d2);
    WriteRsi(outputs[k], l1, l2, u1, u2, d1, d2);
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
    double u1 = prevPresent ? prev.GetValue(3) : 0.0, u2 = prevPresent ? prev.GetValue(4) : 0.0;
    double d1 = prevPresent ? prev.GetValue(5) : 0.0, d2 = prevPresent ? prev.GetValue(6) : 0.0;
    if (u1 == MISSING_VALUE || u2 == MISSING_VALUE || d1 == MISSING_VALUE || d2 == MISSING_VALUE) return false;
    const int32_t c0 = bars[k - 1].GetClose(), c1 = bar.GetClose();
    if (c0 == MISSING_INT || c1 == MISSING_INT) {
      WriteRsi(outputs[k], MISSING_VALUE, MISSING_VALUE, u1, u2, d1, d2);
      continue;
    }
    const double d = static_cast<double>(c1 - static_cast<int64_t>(c0));
    const double l1 = RsiStep(i, p1, d, u1, d1);
    const double l2 = RsiStep(i, p2, d, u2, d2);
    WriteRsi(outputs[k], l1, l2, u1, u2, d1, d2);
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
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  // The three averages this run wrote on the bar before, when it wrote them; otherwise they are read from that
  // output.
  double f0 = MISSING_VALUE, s0 = MISSING_VALUE, sig0 = MISSING_VALUE;
  bool carrying = false;
  for (int i = std::max(start, 0); i < last; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(bar)) {
      carrying = false;
      continue;
    }
    const double x = GetBasisPrice(bar, BASIS_WEIGHTED);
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
    carrying = true;
  }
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
