#include "ta/Stochastic.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TARoutines.h"

namespace {

int P(const TAParams& params, size_t i) { return i < params.size() ? params[i] : 0; }

// The close's place in the high-low range of the last p1 bars in percent; `flat` when that range is empty.
double RawValue(const TABarList& bars, int i, int p1, bool& flat) {
  const double hh = GetHighest(bars, i - p1 + 1, i + 1, BASIS_HIGH);
  const double ll = GetLowest(bars, i - p1 + 1, i + 1, BASIS_LOW);
  flat = hh == ll;
  if (flat) return MISSING_VALUE;
  return (GetBasisPrice(bars[static_cast<size_t>(i)], BASIS_CLOSE) - ll) / (hh - ll) * 100;
}

// RSV of KD and KDJ: 50 during the warm-up and for a flat range.
double KdRsv(const TABarList& bars, int i, int p1) {
  if (i < p1 - 1) return 50;
  bool flat = false;
  const double raw = RawValue(bars, i, p1, flat);
  return flat ? 50 : raw;
}

// The previous K and D: 50 during the warm-up. A bar before that was not present left no K and D; the
// smoothing then starts again from 50 rather than from the missing marker.
void PreviousKD(const TAOutputList& outputs, int i, int p1, double& k, double& d) {
  k = d = 50;
  if (i < p1 - 1 || i == 0) return;
  const CTAOutput& prev = outputs[static_cast<size_t>(i - 1)];
  if (prev.GetValue(0) != MISSING_VALUE && prev.GetValue(1) != MISSING_VALUE) {
    k = prev.GetValue(0);
    d = prev.GetValue(1);
  }
}

int Last(const TABarList& bars, const TAOutputList& outputs, int end) {
  return std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
}

}  // namespace

bool CalcKD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1), p3 = P(params, 2);
  if (bars.empty() || p1 <= 0 || p2 <= 0 || p3 <= 0) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    const double rsv = KdRsv(bars, i, p1);
    double k0, d0;
    PreviousKD(outputs, i, p1, k0, d0);
    double k = MISSING_VALUE, d = MISSING_VALUE;
    if (i >= p1 - 2) {
      k = ((p2 - 1) * k0 + rsv) / p2;
      d = ((p3 - 1) * d0 + k) / p3;
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(k, 0);
    out.SetValue(d, 1);
    out.SetValue(i >= p1 - 1 ? rsv : MISSING_VALUE, 2);
  }
  return true;
}

bool CalcFastKD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1);
  if (bars.empty() || p1 <= 0 || p2 <= 0) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    const double rsv = KdRsv(bars, i, p1);
    double k0 = 50;
    if (i >= p1 - 1 && i > 0) {
      const double prev = outputs[static_cast<size_t>(i - 1)].GetValue(1);
      if (prev != MISSING_VALUE) k0 = prev;
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    if (i < p1 - 2) {
      out.SetValue(MISSING_VALUE, 0);
      out.SetValue(MISSING_VALUE, 1);
    } else {
      out.SetValue(rsv, 0);
      out.SetValue(((p2 - 1) * k0 + rsv) / p2, 1);
    }
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

bool CalcKDJ(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1), p3 = P(params, 2), p4 = P(params, 3);
  if (bars.empty() || p1 <= 0 || p2 <= 0 || p3 <= 0) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    if (i < p1 - 2) {
      for (unsigned s = 0; s < 4; ++s) out.SetValue(MISSING_VALUE, s);
      continue;
    }
    const double rsv = KdRsv(bars, i, p1);
    double k0, d0;
    PreviousKD(outputs, i, p1, k0, d0);
    const double k = ((p2 - 1) * k0 + rsv) / p2;
    const double d = ((p3 - 1) * d0 + k) / p3;
    double j = MISSING_VALUE;
    if (p4 == 1) j = 3 * k - 2 * d;
    if (p4 == 2) j = 3 * d - 2 * k;
    out.SetValue(k, 0);
    out.SetValue(d, 1);
    out.SetValue(j, 2);
    out.SetValue(i >= p1 - 1 ? rsv : MISSING_VALUE, 3);
  }
  return true;
}

bool CalcRSV(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0);
  if (bars.empty() || p1 <= 0) return false;
  for (int i = std::max(start, 0); i < Last(bars, outputs, end); ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) continue;
    double v = MISSING_VALUE;
    if (i >= p1 - 1) {
      bool flat = false;
      v = RawValue(bars, i, p1, flat);
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(v, 0);
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  }
  return true;
}

// ---- KD ----

bool CTADataKD::CalcRange(const TABarList& bars, int start, int end) {
  if (GetIndexID() == 1002) return CalcKD(bars, m_outputs, GetParams(), start, end);
  if (GetIndexID() == 1003) return CalcFastKD(bars, m_outputs, GetParams(), start, end);
  return false;
}

int CTADataKD::GetRequiredBars() const { return std::max(ta::FIXED_REQUIRED_BARS, CTASubBase::GetRequiredBars()); }

int CTADataKD::GetChartKind() const {
  if (GetIndexID() == 1002) return 3;
  if (GetIndexID() == 1003) return 2;
  return 0;
}

unsigned CTADataKD::NameId() const {
  if (GetIndexID() == 1002) return 44102;
  if (GetIndexID() == 1003) return 44103;
  return 0;
}

bool CTADataKD::IncludeInTitle(int line) const {
  if (GetIndexID() == 1002 && line == 2) return GetLineFlag(3) != 0;
  return true;
}

std::string CTADataKD::GetName(int line, int) const {
  auto text = [](unsigned id) { return LoadString(id); };
  if (GetIndexID() == 1002) {
    switch (line) {
      case 0: return StrFormat("%s(%d,%d)", text(ta::IDS_KD_K).c_str(), GetParam(0), GetParam(1));
      case 1: return StrFormat("%s(%d,%d)", text(ta::IDS_KD_D).c_str(), GetParam(0), GetParam(2));
      case 2: return StrFormat("%s%d", text(ta::IDS_KD_RSV).c_str(), GetParam(0));
      default: return std::string();
    }
  }
  if (GetIndexID() == 1003) {
    switch (line) {
      case 0: return StrFormat("%s%d", text(ta::IDS_FASTKD_RSV).c_str(), GetParam(0));
      case 1: return StrFormat("%s(%d,%d)", text(ta::IDS_FASTKD_SMOOTH).c_str(), GetParam(0), GetParam(1));
      case 2: return StrFormat("%s%d", text(ta::IDS_MACD_DIF).c_str(), GetParam(0));
      default: return std::string();
    }
  }
  return std::string();
}

// ---- KDJ ----

bool CTADataKDJ::CalcRange(const TABarList& bars, int start, int end) {
  return CalcKDJ(bars, m_outputs, GetParams(), start, end);
}

bool CTADataKDJ::IncludeInTitle(int line) const { return line != 3 || GetLineFlag(3) != 0; }

std::string CTADataKDJ::GetName(int line, int) const {
  switch (line) {
    case 0: return StrFormat("%s(%d,%d)", LoadString(ta::IDS_KD_K).c_str(), GetParam(0), GetParam(1));
    case 1: return StrFormat("%s(%d,%d)", LoadString(ta::IDS_KD_D).c_str(), GetParam(0), GetParam(2));
    case 2: return StrFormat("%s", LoadString(ta::IDS_KDJ_J).c_str());
    case 3: return StrFormat("%s%d", LoadString(ta::IDS_RSV_FIRST).c_str(), GetParam(0));
    default: return std::string();
  }
}

// ---- RSV ----

bool CTADataRSV::CalcRange(const TABarList& bars, int start, int end) {
  if (GetIndexID() != 1032) return false;
  return CalcRSV(bars, m_outputs, GetParams(), start, end);
}

int CTADataRSV::GetRequiredBars() const { return std::max(ta::FIXED_REQUIRED_BARS, CTASubBase::GetRequiredBars()); }

std::string CTADataRSV::GetName(int line, int) const {
  if (GetIndexID() == 1032 && line >= 0 && line <= 2) {
    return StrFormat("%s%d", LoadString(ta::IDS_RSV_FIRST + static_cast<unsigned>(line)).c_str(), GetParam(0));
  }
  return StrFormat("%s%d", "", GetParam(0));
}
