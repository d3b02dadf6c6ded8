#include "ta/Chip.h"

#include <algorithm>
#include <map>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/HistData.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAOwner.h"
#include "ta/ValueChecks.h"

namespace {

constexpr double M = MISSING_VALUE;

bool AnyMissing(std::initializer_list<double> values) {
  for (double v : values) {
    if (v == M) return true;
  }
  return false;
}

double Diff(double a, double b) { return AnyMissing({a, b}) ? M : a - b; }

// Line names of the ids with a list.
const std::map<int, std::vector<unsigned>>& LineNames() {
  static const std::map<int, std::vector<unsigned>> names = {
      {1, {44129, 41151}},        {2, {44130, 41151}},        {14, {40012, 40014, 41152}},
      {16, {41160, 41161, 41152}}, {17, {44145, 41152}},       {18, {44146, 41152}},
      {19, {39011, 39012, 41152}}, {20, {40209, 40210, 41152}}, {27, {40018, 40020, 41152}},
      {45, {37143, 37144, 41154}}, {47, {43379, 43380, 43381}}, {49, {43383, 43384}},
      {50, {43385, 43386}},        {51, {43387, 43388}},        {52, {43389, 43390, 43391}},
      {53, {43392, 43393, 43394}}, {54, {63725, 63726}},
  };
  return names;
}

}  // namespace

CTAChipBase::CTAChipBase(const CTAIndexArgument& argument, ITAOwner* owner) : CTAProductBase(argument, owner) {
  if (GetIndexID() == 1 || GetIndexID() == 2) {
    m_argument.m_params.resize(std::max<size_t>(m_argument.m_params.size(), 1), 0);
    m_argument.m_params[0] = 1;
  }
}

int CTAChipBase::GetChartKind() const {
  switch (GetIndexID()) {
    case 1: case 2: case 5: case 6: case 7: case 8: case 12: case 17: case 18: case 49: case 50: case 51:
      return 15;
    case 9: case 47: return 3;
    case 14: case 16: case 19: case 20: case 27: case 45: return 14;
    case 37: return GetParam(0) == 2 ? 20 : 1;
    case 48: return 13;
    case 52: case 53: return 19;
    case 54: return 21;
    default: return 1;
  }
}

int CTAChipBase::GetRequiredBars() const {
  switch (GetIndexID()) {
    case 6: case 7: case 8: case 12: return 365;
    case 5: return GetSymbolType() == 2 ? 365 : 1;
    default: return CTASubBase::GetRequiredBars();
  }
}

std::string CTAChipBase::GetName(int line, int symbolType) const {
  const int id = GetIndexID();
  const auto list = LineNames().find(id);
  if (list != LineNames().end()) {
    return line >= 0 && line < static_cast<int>(list->second.size())
               ? LoadString(list->second[static_cast<size_t>(line)])
               : std::string();
  }
  switch (id) {
    case 5: case 6: case 7: case 8: case 12:
      if (line == 0) {
        return LoadString(GetIndicatorInfo(id).nameId) + LoadString(symbolType == 2 ? 41155 : 41153);
      }
      return line == 1 ? LoadString(41154) : std::string();
    case 9: return LoadString(41144u + static_cast<unsigned>(std::max(line, 0)));
    case 48:
      if (line == 0 || line == 1) return StrFormat("%s%d", LoadString(ta::IDS_BAND_AVERAGE).c_str(), GetParam(line));
      return line == 2 ? LoadString(43382) : std::string();
    case 37: case 38: case 39: case 40: case 46: {
      // The symbol or code the parameter text names, as far as this engine knows it (the part before the first
      // comma); the display-name lookups belong to the symbol tables.
      const std::string text = GetArgText();
      return text.substr(0, text.find(','));
    }
    default: return LoadString(GetIndicatorInfo(id).nameId);
  }
}

bool CTAChipBase::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                              int changed, int width) {
  if (GetIndexID() == 48) {
    return RecalcPattern(attr, bars, positions, refIndex, changed, width, false,
                         [&](int start, int end) { return CalcDistri(bars, start, end); });
  }
  return CTASubBase::Recalculate(attr, bars, positions, refIndex, changed, width);
}

bool CTAChipBase::CalcDistri(const TABarList& bars, int start, int end) {
  if (bars.empty()) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  auto datedOutput = [&](int i) { return i >= 0 && IsPositiveValue(m_outputs[static_cast<size_t>(i)].GetDate()); };
  auto eOf = [&](int i) { return Diff(E(bars, i, 1), E(bars, i, 0)); };
  for (int i = std::max(start, 0); i < last; ++i) {
    if (!IsPositiveValue(bars[static_cast<size_t>(i)].GetDate())) continue;
    const double e = eOf(i);
    std::vector<double> values = {M, M, e, 0, 0};
    for (int k = 0; k < 2; ++k) {
      const int L = GetParam(k);
      if (L == 0) continue;
      const unsigned sumSlot = static_cast<unsigned>(3 + k);
      double s;
      if (i < L) {
        if (i < 1) {
          s = e;
        } else if (!datedOutput(i - 1)) {
          continue;
        } else {
          const double prev = m_outputs[static_cast<size_t>(i - 1)].GetValue(sumSlot);
          s = AnyMissing({e}) ? M : e + (prev == M ? 0 : prev);
        }
      } else {
        s = datedOutput(i - 1) ? m_outputs[static_cast<size_t>(i - 1)].GetValue(sumSlot) : 0;
        if (Present(bars, i - L) && IsPositiveValue(bars[static_cast<size_t>(i - L)].GetDate())) {
          s = AnyMissing({s, eOf(i - L), e}) ? M : s - eOf(i - L) + e;
        } else {
          s = AnyMissing({s, e}) ? M : s + e;
        }
      }
      values[static_cast<size_t>(k)] = i < L - 1 || !datedOutput(i - L + 1) || s == M ? M : s / L;
      values[sumSlot] = s;
    }
    m_outputs[static_cast<size_t>(i)].SetValues(values);
  }
  return true;
}

bool CTAChipBase::Calculate(const CTASymbolInfo*, const TABarList& bars, int positions, int, int) {
  if (bars.empty()) return false;
  const int id = GetIndexID();
  const int c = Positions(bars, positions);
  if (id == 48) return CalcDistri(bars, 0, static_cast<int>(bars.size()));
  auto has = [&](int i) { return id == 5 ? IsPositiveValue(bars[static_cast<size_t>(i)].GetDate()) : Present(bars, i); };
  auto x = [&](int i, unsigned k) { return E(bars, i, k); };
  auto write = [&](int i, double a, double b, double d) { WriteOutput(bars, i, a, b, d); };
  auto keepDate = [&](int i, double a, double b, double d) {
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    out.SetValue(a, 0);
    out.SetValue(b, 1);
    out.SetValue(d, 2);
  };
  switch (id) {
    case 1: case 2: {  // value and change
      const unsigned col = id == 1 ? 0 : 1;
      double prev = M;
      int firstWithData = -1;
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          write(i, M, M, 0);
          prev = M;
          continue;
        }
        if (firstWithData < 0) firstWithData = i;
        const double v = x(i, col);
        double change = Diff(v, prev);
        if (i == firstWithData || (GetParam(0) > 1 && i < firstWithData + GetParam(0))) change = M;
        write(i, v, change, 0);
        prev = v;
      }
      return true;
    }
    case 3: case 4: case 13: case 28: case 29: case 30: case 36: case 38: case 39: case 40: case 41: case 42:
    case 43: case 44: case 46: {  // copy
      unsigned col = 0;
      if (id == 3 || (id >= 41 && id <= 43)) col = 2;
      if (id == 4) col = 3;
      if (id == 30) col = 1;
      const bool zeroIsMissing = (id >= 38 && id <= 43) || id == 46;
      for (int i = 0; i < c; ++i) {
        double v = has(i) ? x(i, col) : M;
        if (zeroIsMissing && v == 0) v = M;
        if (id == 28 && v != M) v *= 100;
        write(i, v, 0, 0);
      }
      return true;
    }
    case 5: case 6: case 7: case 8: case 12: {  // year-accumulating net buying
      const std::shared_ptr<CHistData> data = m_owner ? m_owner->GetHistData() : nullptr;
      if (!data) return false;
      std::vector<double> a(static_cast<size_t>(c), M), b(static_cast<size_t>(c), M);
      if (GetSymbolType() == 2 || id == 12) {
        const int s = GetYearStartIndex(bars);
        const int end = id == 5 ? c : std::min(c, data->GetHeldCount());
        double running = M;
        for (int i = s; i < end; ++i) {
          if (!has(i)) continue;
          const double v = id == 12 ? x(i, 3) : x(i, 0);
          b[static_cast<size_t>(i)] = id == 12 ? x(i, 0) : v;
          if (id == 12) {
            a[static_cast<size_t>(i)] = v;
            continue;
          }
          // A bar without data inside the year carries the sum forward.
          running = i == s || running == M ? v : (v == M ? M : v + running);
          a[static_cast<size_t>(i)] = running;
        }
      } else {
        for (int i = 0; i < c; ++i) {
          if (!has(i)) continue;
          a[static_cast<size_t>(i)] = x(i, 1);
          b[static_cast<size_t>(i)] = x(i, 0);
        }
      }
      for (int i = 0; i < c; ++i) write(i, a[static_cast<size_t>(i)], b[static_cast<size_t>(i)], 0);
      return true;
    }
    case 9:
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          write(i, M, M, M);
          continue;
        }
        const double x0 = x(i, 0), x1 = x(i, 1);
        write(i, AnyMissing({x0, x1}) ? M : x1 * 0.5 * 100 + x0 * 0.5 * 100, x0 == M ? M : 100 * x0,
              x1 == M ? M : 100 * x1);
      }
      return true;
    case 14: case 16: case 19: case 20: case 45:
      for (int i = 0; i < c; ++i) {
        if ((id == 19 || id == 20) && i == 0) continue;
        if (!has(i)) {
          keepDate(i, M, M, M);
          continue;
        }
        const double x0 = x(i, 0), x1 = x(i, 1);
        keepDate(i, x0, x1, (id == 14 || id == 16) ? Diff(x1, x0) : Diff(x0, x1));
      }
      return true;
    case 15:
      for (int i = 0; i < c; ++i) {
        const double x0 = x(i, 0), x1 = x(i, 1);
        if (!has(i) || (x0 == 0 && x1 == 0)) continue;
        keepDate(i, AnyMissing({x0, x1}) ? M : x1 / (x1 + x0) * 100, M, M);
      }
      return true;
    case 17: case 18: {
      const unsigned col = id == 17 ? 0 : 1;
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          keepDate(i, M, M, M);
          continue;
        }
        const double v = x(i, col);
        const double prev = i > 0 ? m_outputs[static_cast<size_t>(i - 1)].GetValue(0) : M;
        keepDate(i, v, i == 0 ? 0 : Diff(v, prev), M);
      }
      return true;
    }
    case 21:
      for (int i = 0; i < c; ++i) keepDate(i, has(i) ? x(i, 0) : M, M, M);
      return true;
    case 27:
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          write(i, M, M, M);
          continue;
        }
        write(i, x(i, 0), x(i, 1), i == 0 ? 0 : Diff(x(i, 0), x(i, 1)));
      }
      return true;
    case 37:
      for (int i = 0; i < c; ++i) {
        double v[4];
        for (unsigned k = 0; k < 4; ++k) {
          v[k] = has(i) ? x(i, k) : M;
          if (v[k] == 0) v[k] = M;
        }
        write(i, v[0], v[1], v[2]);
        m_outputs[static_cast<size_t>(i)].SetValue(v[3], 3);
      }
      return true;
    case 47:
      for (int i = 0; i < c; ++i) {
        if (has(i)) write(i, x(i, 0), x(i, 1), x(i, 2));
      }
      return true;
    case 49: case 50: case 51:
      for (int i = 0; i < c; ++i) write(i, has(i) ? x(i, 1) : M, has(i) ? x(i, 0) : M, 0);
      return true;
    case 52: case 53:
      for (int i = 0; i < c; ++i) {
        if (has(i)) {
          write(i, x(i, 0), x(i, 1), x(i, 2));
        } else {
          write(i, M, M, M);
        }
      }
      return true;
    case 54:
      for (int i = 0; i < c; ++i) keepDate(i, Diff(x(i, 0), x(i, 2)), Diff(x(i, 1), x(i, 2)), M);
      return true;
    default: return false;
  }
}

void CTAChipBase::GetLineRange(int first, int last, int line, double& maximum, double& minimum) const {
  if (GetIndexID() != 45) {
    CTASubBase::GetLineRange(first, last, line, maximum, minimum);
    return;
  }
  const int end = std::min({last + 1, static_cast<int>(m_outputs.size()), m_barCount});
  for (int i = std::max(first, 0); i < end; ++i) {
    const double v = m_outputs[static_cast<size_t>(i)].GetValue(static_cast<unsigned>(line));
    if (!IsValidValue(v, line)) continue;
    if (maximum == MISSING_VALUE || !(maximum > v)) maximum = v;
    // The second line is laid out downwards.
    const double low = line == 1 ? -v : v;
    if (minimum == UNSET_MINIMUM || !(minimum < low)) minimum = low;
  }
}

int CTAChipBase::FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                  std::string* cursor, int flag, bool withUnit) {
  // The compared symbol's candle shows open, high, low and close; the bid-ask difference always shows its unit.
  if (GetChartKind() == 20) return FormatCompareLabels(attr, barIndex, priceDecimals, callerInt, cursor);
  return CTASubBase::FormatValueLabel(attr, barIndex, priceDecimals, callerInt, cursor, flag,
                                      GetIndexID() == 54 ? true : withUnit);
}
