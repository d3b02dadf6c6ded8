#include "ta/Stochastic.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/RangeBlock.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::P;
using tacalc::Last;

// The close's place in the high-low range (highest high hh, lowest low ll) of the window ending at bar i in
// percent; `flat` when that range is empty.
inline double RawValue(const TABarList& bars, int i, double hh, double ll, bool& flat) {
  flat = hh == ll;
  if (flat) return MISSING_VALUE;
  return (GetBasisPrice(bars[static_cast<size_t>(i)], BASIS_CLOSE) - ll) / (hh - ll) * 100;
}

// RSV of KD and KDJ: 50 during the warm-up and for a flat range.
inline double KdRsv(const TABarList& bars, int i, int p1, double hh, double ll) {
  if (i < p1 - 1) return 50;
  bool flat = false;
  const double raw = RawValue(bars, i, hh, ll, flat);
  return flat ? 50 : raw;
}

// The K and D (slots 0 and 1) a run wrote on the bar before, when it wrote them there.
struct WrittenKD {
  bool valid = false;
  double k = MISSING_VALUE;
  double d = MISSING_VALUE;
};

// The previous K and D: 50 during the warm-up. A bar before that was not present left no K and D; the
// smoothing then starts again from 50 rather than from the missing marker.
inline void PreviousKD(const TAOutputList& outputs, int i, int p1, const WrittenKD& written, double& k, double& d) {
  k = d = 50;
  if (i < p1 - 1 || i == 0) return;
  double k0 = written.k, d0 = written.d;
  if (!written.valid) {
    const CTAOutput& prev = outputs[static_cast<size_t>(i - 1)];
    k0 = prev.GetValue(0);
    d0 = prev.GetValue(1);
  }
  if (k0 != MISSING_VALUE && d0 != MISSING_VALUE) {
    k = k0;
    d = d0;
  }
}

// Runs onBar(bar, highest high, lowest low) over the bars of [start, end), with the range of the window of the
// last p1 bars; block by block, so the ranges of a block come from one pass over its bars.
template <typename OnBar>
void ForEachRange(const TABarList& bars, const TAOutputList& outputs, int p1, int start, int end, OnBar onBar) {
  constexpr int kBlock = 256;
  CTARangeBlock ranges(p1);
  const int last = Last(bars, outputs, end);
  for (int first = std::max(start, 0); first < last; first += kBlock) {
    const int count = std::min(kBlock, last - first);
    ranges.Fill(bars, first, count);
    for (int j = 0; j < count; ++j) onBar(first + j, ranges.Highest(j), ranges.Lowest(j));
  }
}

// Runs `write`(bar, its RSV, K and D written on the bar before) over the present bars of [start, end) of a K and
// D smoothing; `write` gives back the K and D it wrote.
template <typename Write>
void ForEachSmoothedBar(const TABarList& bars, const TAOutputList& outputs, int p1, int start, int end,
                        Write write) {
  WrittenKD written;
  ForEachRange(bars, outputs, p1, start, end, [&](int i, double hh, double ll) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) {
      written.valid = false;
      return;
    }
    written = write(i, KdRsv(bars, i, p1, hh, ll), written);
  });
}

}  // namespace

bool CalcKD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1), p3 = P(params, 2);
  if (bars.empty() || p1 <= 0 || p2 <= 0 || p3 <= 0) return false;
  ForEachSmoothedBar(bars, outputs, p1, start, end, [&](int i, double rsv, const WrittenKD& written) {
    double k0, d0;
    PreviousKD(outputs, i, p1, written, k0, d0);
    double k = MISSING_VALUE, d = MISSING_VALUE;
    if (i >= p1 - 2) {
      k = ((p2 - 1) * k0 + rsv) / p2;
      d = ((p3 - 1) * d0 + k) / p3;
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(k, 0);
    out.SetValue(d, 1);
    out.SetValue(i >= p1 - 1 ? rsv : MISSING_VALUE, 2);
    return WrittenKD{true, k, d};
  });
  return true;
}

bool CalcFastKD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1);
  if (bars.empty() || p1 <= 0 || p2 <= 0) return false;
  ForEachRange(bars, outputs, p1, start, end, [&](int i, double hh, double ll) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) return;
    const double rsv = KdRsv(bars, i, p1, hh, ll);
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
  });
  return true;
}

bool CalcKDJ(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0), p2 = P(params, 1), p3 = P(params, 2), p4 = P(params, 3);
  if (bars.empty() || p1 <= 0 || p2 <= 0 || p3 <= 0) return false;
  ForEachSmoothedBar(bars, outputs, p1, start, end, [&](int i, double rsv, const WrittenKD& written) {
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    if (i < p1 - 2) {
      for (unsigned s = 0; s < 4; ++s) out.SetValue(MISSING_VALUE, s);
      return WrittenKD{true, MISSING_VALUE, MISSING_VALUE};
    }
    double k0, d0;
    PreviousKD(outputs, i, p1, written, k0, d0);
    const double k = ((p2 - 1) * k0 + rsv) / p2;
    const double d = ((p3 - 1) * d0 + k) / p3;
    double j = MISSING_VALUE;
    if (p4 == 1) j = 3 * k - 2 * d;
    if (p4 == 2) j = 3 * d - 2 * k;
    out.SetValue(k, 0);
    out.SetValue(d, 1);
    out.SetValue(j, 2);
    out.SetValue(i >= p1 - 1 ? rsv : MISSING_VALUE, 3);
    return WrittenKD{true, k, d};
  });
  return true;
}

bool CalcRSV(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int p1 = P(params, 0);
  if (bars.empty() || p1 <= 0) return false;
  ForEachRange(bars, outputs, p1, start, end, [&](int i, double hh, double ll) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) return;
    double v = MISSING_VALUE;
    if (i >= p1 - 1) {
      bool flat = false;
      v = RawValue(bars, i, hh, ll, flat);
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(v, 0);
    out.SetValue(MISSING_VALUE, 1);
    out.SetValue(MISSING_VALUE, 2);
  });
  return true;
}

// ---- KD ----

bool CTADataKD::CalcRange(const TABarList& bars, int start, int end) {
  if (GetIndexID() == ta::IND_KD) return CalcKD(bars, m_outputs, GetParams(), start, end);
  if (GetIndexID() == ta::IND_FAST_KD) return CalcFastKD(bars, m_outputs, GetParams(), start, end);
  return false;
}

int CTADataKD::GetRequiredBars() const { return std::max(ta::FIXED_REQUIRED_BARS, CTASubBase::GetRequiredBars()); }

int CTADataKD::GetChartKind() const {
  if (GetIndexID() == ta::IND_KD) return 3;
  if (GetIndexID() == ta::IND_FAST_KD) return 2;
  return 0;
}

unsigned CTADataKD::NameId() const {
  if (GetIndexID() == ta::IND_KD) return 44102;
  if (GetIndexID() == ta::IND_FAST_KD) return 44103;
  return 0;
}

bool CTADataKD::IncludeInTitle(int line) const {
  if (GetIndexID() == ta::IND_KD && line == 2) return GetLineFlag(3) != 0;
  return true;
}

std::string CTADataKD::GetName(int line, int) const {
  auto text = [](unsigned id) { return LoadString(id); };
  if (GetIndexID() == ta::IND_KD) {
    switch (line) {
      case 0: return StrFormat("%s(%d,%d)", text(ta::IDS_KD_K).c_str(), GetParam(0), GetParam(1));
      case 1: return StrFormat("%s(%d,%d)", text(ta::IDS_KD_D).c_str(), GetParam(0), GetParam(2));
      case 2: return StrFormat("%s%d", text(ta::IDS_KD_RSV).c_str(), GetParam(0));
      default: return std::string();
    }
  }
  if (GetIndexID() == ta::IND_FAST_KD) {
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
  if (GetIndexID() != ta::IND_RSV) return false;
  return CalcRSV(bars, m_outputs, GetParams(), start, end);
}

int CTADataRSV::GetRequiredBars() const { return std::max(ta::FIXED_REQUIRED_BARS, CTASubBase::GetRequiredBars()); }

std::string CTADataRSV::GetName(int line, int) const {
  if (GetIndexID() == ta::IND_RSV && line >= 0 && line <= 2) {
    return StrFormat("%s%d", LoadString(ta::IDS_RSV_FIRST + static_cast<unsigned>(line)).c_str(), GetParam(0));
  }
  return StrFormat("%s%d", "", GetParam(0));
}
