/*
 * Computes market breadth figures from the extra fields of the bars. Calculate sends two
 * indicators to CalcOTI and CalcSTIX, which write the outputs themselves; the others fill up to
 * three working lists that go to WriteLists at the end. M marks a position without a value, and
 * the formulas test for it before they calculate, because it is an ordinary number that arithmetic
 * would quietly absorb. A bar whose date is 0 counts as absent.
 */
#include "ta/Breadth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/HistData.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TAOwner.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::M;

bool Missing(std::initializer_list<double> values) {
  for (double v : values) {
    if (v == MISSING_VALUE) return true;
  }
  return false;
}

// The index is checked here, so callers may pass one outside the list; Ex below has no such check
// and needs a valid index.
bool PresentBar(const TABarList& bars, int i) {
  return i >= 0 && i < static_cast<int>(bars.size()) && bars[static_cast<size_t>(i)].GetDate() != 0;
}

double Ex(const TABarList& bars, int i, unsigned k) { return bars[static_cast<size_t>(i)].GetExtra(k); }

}  // namespace

// For three indicators the first parameter is fixed here and replaces whatever the argument
// brought. The resize makes room for it when the argument came without parameters and keeps
// further ones.
CTABreadthBase::CTABreadthBase(const CTAIndexArgument& argument, ITAOwner* owner) : CTAProductBase(argument, owner) {
  int fixed = 0;
  switch (GetIndexID()) {
    case ta::IND_PRODUCT_UP_DOWN: fixed = 420; break;
    case ta::IND_BREADTH_ARMS: fixed = 1; break;
    case ta::IND_BREADTH_OTI: fixed = 10; break;
    default: break;
  }
  if (fixed) {
    m_argument.m_params.resize(std::max<size_t>(m_argument.m_params.size(), 1), 0);
    m_argument.m_params[0] = fixed;
  }
}

int CTABreadthBase::GetChartKind() const {
  switch (GetIndexID()) {
    case ta::IND_PRODUCT_DECLARE: return 6;
    case ta::IND_PRODUCT_GDP: return 10;
    case ta::IND_PRODUCT_UP_DOWN: case ta::IND_PRODUCT_UP_DOWN_LIMIT: return 16;
    case ta::IND_BREADTH_BB_RATIO: return 2;
    default: return 1;
  }
}

int CTABreadthBase::GetRequiredBars() const {
  const int id = GetIndexID();
  // These two add up from the index GetYearStartIndex gives and not over a window of n bars, so
  // the parameter says nothing about the history they need.
  if (id == ta::IND_BREADTH_ADL || id == ta::IND_PRODUCT_UP_DOWN_FALL) return 500;
  return CTASubBase::GetRequiredBars();
}

COLORREF CTABreadthBase::GetLineColor(int line) const {
  const int id = GetIndexID();
  if (id != ta::IND_PRODUCT_UP_DOWN && id != ta::IND_PRODUCT_UP_DOWN_LIMIT) return CTASubBase::GetLineColor(line);
  switch (line) {
    case 0: return GetColor(265);
    case 1: return GetColor(266);
    case 2: return GetColor(264);
    default: return GetColor(ta::CLR_TEXT);
  }
}

std::string CTABreadthBase::GetName(int line, int symbolType) const {
  auto pick = [&](unsigned a, unsigned b, unsigned c) {
    return line == 0 ? LoadString(a) : line == 1 ? LoadString(b) : line == 2 ? LoadString(c) : std::string();
  };
  switch (GetIndexID()) {
    case ta::IND_PRODUCT_DECLARE: return pick(41156, 41157, 41158);
    case ta::IND_PRODUCT_UP_DOWN: return pick(41163, 41164, 41152);
    case ta::IND_PRODUCT_UP_DOWN_LIMIT: return pick(39257, 39258, 41152);
    case ta::IND_BREADTH_BB_RATIO:
      if (line == 0) return LoadString(44187);
      if (line == 1) return StrFormat("%s%d", LoadString(44217).c_str(), GetParam(0));
      return std::string();
    case ta::IND_BREADTH_STIX: return StrFormat("%s%d", LoadString(44189).c_str(), GetParam(line));
    default: return CTAProductBase::GetName(line, symbolType);
  }
}

// Keeps four running sums over the last n bars and compares two ratios of them: sums of 600, 400,
// 300 and 600 give 1.5 / 0.5 = 3. Values start at bar n - 1, the first with a full window.
bool CalcOTI(const TABarList& bars, TAOutputList& outputs, const TAParams& params) {
  if (bars.empty()) return false;
  const int n = params.empty() ? 0 : params[0];
  const int count = static_cast<int>(std::min(bars.size(), outputs.size()));
  std::vector<std::array<double, 4>> sums(static_cast<size_t>(count), std::array<double, 4>{0, 0, 0, 0});
  for (int i = 0; i < count; ++i) {
    if (!PresentBar(bars, i)) continue;
    auto& s = sums[static_cast<size_t>(i)];
    bool missing = false;
    for (unsigned k = 0; k < 4; ++k) {
      const double e = Ex(bars, i, k);
      const double prev = i > 0 ? sums[static_cast<size_t>(i - 1)][k] : 0;
      double v;
      if (i < n) {
        v = i == 0 ? e : prev + e;
      } else {
        // The window slides by dropping one bar and adding one: with n = 10, bar 10 takes bar 0
        // out, leaving bars 1 to 10.
        v = prev - Ex(bars, i - n, k) + e;
        if (Ex(bars, i - n, k) == M) missing = true;
      }
      if (e == M || prev == M) missing = true;
      // M is stored as the sum itself, so the next bar finds it in prev and is missing too; a sum
      // that had absorbed M could not be repaired by subtracting it later.
      s[k] = missing ? M : v;
    }
    double value = M;
    if (!missing) {
      if (i == n - 1) {
        value = (s[0] == 0 || s[1] == 0 || s[2] == 0 || s[3] == 0) ? 0.0 : (s[0] / s[1]) / (s[2] / s[3]);
      } else if (i >= n) {
        // s[0] may be zero here and gives 0, as it is no divisor; the other three each end up in a
        // denominator.
        value = (s[1] == 0 || s[2] == 0 || s[3] == 0) ? 1.0 : (s[0] / s[1]) / (s[2] / s[3]);
      }
    }
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    out.SetValue(value, 0);
    out.SetValue(M, 1);
    out.SetValue(M, 2);
  }
  return true;
}

// Smooths the share of field 0 in fields 0 and 1, in percent, exponentially with a weight of 2 /
// (n + 1). With n = 21, a previous value of 50 and a new share of 61 the result is (20 * 50 + 2 *
// 61) / 22 = 51.
bool CalcSTIX(const TABarList& bars, TAOutputList& outputs, const TAParams& params) {
  if (bars.empty()) return false;
  const int n = params.empty() ? 0 : params[0];
  const int count = static_cast<int>(std::min(bars.size(), outputs.size()));
  std::vector<double> value(static_cast<size_t>(count), M);
  int g = 0, s = 0, f = 0;
  bool seenPresent = false;
  for (int i = 0; i < count; ++i) {
    if (!PresentBar(bars, i)) {
      g = i;
      continue;
    }
    if (!seenPresent) {
      seenPresent = true;
      f = i;
      s = i;
    }
    const double e0 = Ex(bars, i, 0), e1 = Ex(bars, i, 1);
    const double r = Missing({e0, e1}) ? M : (e0 + e1 == 0 ? 50 : 100 * e0 / (e0 + e1));
    // After an absent bar at g the start s is pushed along until i reaches g + n: with n = 21 and
    // a gap at 5, bars 6 to 25 stay missing and bar 26 starts afresh. If absent bars lead right up
    // to the first present one, g is s - 1 and the smoothing starts at once.
    if (g != s - 1 && i < g + n) {
      s = i + 1;
      continue;
    }
    if (i == s) {
      value[static_cast<size_t>(i)] = r;
    } else {
      const double prev = value[static_cast<size_t>(i - 1)];
      value[static_cast<size_t>(i)] = prev == M || r == M ? M : ((n - 1) * prev + 2 * r) / (n + 1);
    }
  }
  for (int i = 0; i < count; ++i) {
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    // The first n bars from f on are calculated but withheld, as they still lean on the starting
    // value.
    out.SetValue(i < f + n ? M : value[static_cast<size_t>(i)], 0);
    out.SetValue(M, 1);
    out.SetValue(M, 2);
  }
  return true;
}

bool CTABreadthBase::Calculate(const CTASymbolInfo*, const TABarList& bars, int positions, int, int) {
  if (bars.empty()) return false;
  const int id = GetIndexID();
  if (id == ta::IND_BREADTH_OTI) return CalcOTI(bars, m_outputs, GetParams());
  if (id == ta::IND_BREADTH_STIX) return CalcSTIX(bars, m_outputs, GetParams());
  const int c = Positions(bars, positions);
  // The lists start out as M, so a case that skips a bar leaves it missing without further work.
  std::vector<double> a(static_cast<size_t>(c), M), b(static_cast<size_t>(c), M), d(static_cast<size_t>(c), M);
  const int n = GetParam(0);
  for (int i = 0; i < c; ++i) {
    const bool present = PresentBar(bars, i);
    const double e0 = Ex(bars, i, 0), e1 = Ex(bars, i, 1), e2 = Ex(bars, i, 2), e3 = Ex(bars, i, 3);
    const size_t k = static_cast<size_t>(i);
    switch (id) {
      case ta::IND_PRODUCT_DECLARE:
        if (present) {
          a[k] = e0;
          b[k] = e1;
          d[k] = e2;
        }
        break;
      case ta::IND_PRODUCT_PERSON_BUY:
      case ta::IND_PRODUCT_PERSON_SELL:
        if (present) a[k] = id == ta::IND_PRODUCT_PERSON_BUY ? e0 : e1;
        b[k] = d[k] = 0.0;
        break;
      case ta::IND_PRODUCT_UP_DOWN:
      case ta::IND_PRODUCT_UP_DOWN_LIMIT:
        if (present) {
          a[k] = e0;
          b[k] = e1;
          d[k] = Missing({e0, e1}) ? M : e0 - e1;
        }
        break;
      case ta::IND_BREADTH_ABI:
        if (present) a[k] = Missing({e0, e1}) ? M : std::fabs(e0 - e1);
        b[k] = d[k] = 0.0;
        break;
      case ta::IND_PRODUCT_GDP:
        a[k] = e0 == 0 || e1 == 0 || Missing({e0, e1}) ? M : 100 * e0 / e1;
        b[k] = d[k] = 0.0;
        break;
      case ta::IND_BREADTH_ARMS:
        if (present) {
          // Fields 1 and 2 are divisors, so a zero in either gives the neutral 1. Otherwise 300,
          // 200, 300 and 100 give 1.5 * (100 / 300) = 0.5.
          if (e1 == 0 || e2 == 0) {
            a[k] = 1.0;
          } else {
            a[k] = Missing({e0, e1, e2, e3}) ? M : (e0 / e1) * (e3 / e2);
          }
        }
        break;
      case ta::IND_PRODUCT_ADR:
      case ta::IND_PRODUCT_OBOS: {
        b[k] = d[k] = 0.0;
        if (!present || i < n - 1 || n <= 0) break;
        double s0 = 0, s1 = 0;
        bool missing = false;
        for (int j = i - n + 1; j <= i; ++j) {
          const double x0 = Ex(bars, j, 0), x1 = Ex(bars, j, 1);
          if (Missing({x0, x1})) missing = true;
          s0 += x0;
          s1 += x1;
        }
        // A zero declining sum gives no ratio rather than an infinity.
        if (!missing) a[k] = id == ta::IND_PRODUCT_OBOS ? s0 - s1 : (s1 == 0 ? M : s0 / s1);
        break;
      }
      case ta::IND_BREADTH_BB_RATIO:
        if (present) a[k] = Missing({e0, e1}) ? M : (e0 + e1 == 0 ? 50 : 100 * e0 / (e0 + e1));
        break;
      default: break;
    }
  }
  if (id == ta::IND_PRODUCT_ADR || id == ta::IND_PRODUCT_OBOS) {
    int f = 0;
    while (f < c && !PresentBar(bars, f)) ++f;
    if (f == c) f = 0;
    // Clears positions whose window would reach back before the first present bar: with f = 3 and
    // n = 10 these are bars 3 to 11, and bar 12, covering 3 to 12, keeps its value.
    for (int i = f; i <= f + n - 2 && i < c; ++i) a[static_cast<size_t>(i)] = M;
  }
  if (id == ta::IND_BREADTH_BB_RATIO) {
    for (int i = 0; i < c; ++i) {
      if (i < n - 1 || n <= 0 || !PresentBar(bars, i) || a[static_cast<size_t>(i - n + 1)] == M) continue;
      double sum = 0;
      for (int j = i - n + 1; j <= i; ++j) {
        const double v = a[static_cast<size_t>(j)];
        if (v == M) {
          // Zero serves as the signal for a missing ratio in the window; it becomes M below.
          sum = 0;
          break;
        }
        sum += v;
      }
      b[static_cast<size_t>(i)] = sum == 0 ? M : sum / n;
    }
  }
  if (id == ta::IND_PRODUCT_UP_DOWN_FALL || id == ta::IND_BREADTH_ADL) {
    // Without an owner or its history the calculation fails before WriteLists is reached.
    const std::shared_ptr<CHistData> data = m_owner ? m_owner->GetHistData() : nullptr;
    if (!data) return false;
    const int start = GetYearStartIndex(bars);
    const int end = std::min(data->GetEnd(), c);
    // M means that nothing has been added yet. Changes of +120 and -50 give 120 and then 70; a bar
    // with a missing field shows no value and leaves the sum as it was.
    double running = M;
    for (int i = start; i < end; ++i) {
      if (!PresentBar(bars, i)) continue;
      const double e0 = Ex(bars, i, 0), e1 = Ex(bars, i, 1);
      if (Missing({e0, e1})) continue;
      // After a bar that was not present the sum carries on from the last present bar.
      running = running == M ? e0 - e1 : running + (e0 - e1);
      a[static_cast<size_t>(i)] = running;
    }
  }
  WriteLists(bars, c, a, b, d);
  return true;
}
