/*
 * Turns the product series behind an indicator id into the value lines a chart draws, together
 * with their names, chart kind and axis range. Calculate picks a branch by GetIndexID, reads
 * columns of the series through E and stores the results in m_outputs. The distribution index goes
 * through CalcDistri instead, which rolls its sums from one output to the next, so its bars have
 * to be handled in ascending order and a ranged run can resume. M marks a missing value; it is an
 * ordinary number, so it is tested before arithmetic that would otherwise turn it into a plausible
 * result.
 */
#include "ta/Chip.h"

#include <algorithm>
#include <map>
#include <vector>

#include "controls/StockValueFormat.h"
#include "data/HistData.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAOwner.h"
#include "ta/ValueChecks.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::M;

// Compares with == because M is a plain double marker; a value that has already been scaled or
// added to is no longer recognised as missing.
bool AnyMissing(std::initializer_list<double> values) {
  for (double v : values) {
    if (v == M) return true;
  }
  return false;
}

// A missing operand makes the difference missing, so callers can chain it without testing first.
double Diff(double a, double b) { return AnyMissing({a, b}) ? M : a - b; }

// Line names of the ids with a list.
const std::map<int, std::vector<unsigned>>& LineNames() {
  // Built on the first call and kept for the life of the program, so the returned reference and
  // iterators into it stay valid. A list's position is the line number; an id without an entry is
  // named by the switch in GetName.
  static const std::map<int, std::vector<unsigned>> names = {
      {ta::IND_PRODUCT_BUY, {44129, 41151}},
      {ta::IND_PRODUCT_SELL, {44130, 41151}},
      {ta::IND_PRODUCT_IN_OUT_VOLUME, {40012, 40014, 41152}},
      {ta::IND_PRODUCT_AVG_IN_OUT, {41160, 41161, 41152}},
      {ta::IND_PRODUCT_OPEN_BID, {44145, 41152}},
      {ta::IND_PRODUCT_OPEN_ASK, {44146, 41152}},
      {ta::IND_PRODUCT_BID_ASK, {39011, 39012, 41152}},
      {ta::IND_PRODUCT_AVG_BID_ASK, {40209, 40210, 41152}},
      {ta::IND_PRODUCT_UP_DOWN_VOL, {40018, 40020, 41152}},
      {ta::IND_PRODUCT_BUY_SELL_COUNT, {37143, 37144, 41154}},
      {ta::IND_CONTROLLER_BID_ASK, {43379, 43380, 43381}},
      {ta::IND_MASS_ORDER, {43383, 43384}},
      {ta::IND_REAL_ORDER, {43385, 43386}},
      {ta::IND_MAJOR_ORDER, {43387, 43388}},
      {ta::IND_BUY_ORDER3, {43389, 43390, 43391}},
      {ta::IND_SELL_ORDER3, {43392, 43393, 43394}},
      {ta::IND_PRODUCT_BID_ASK_DIFF, {63725, 63726}},
  };
  return names;
}

}  // namespace

// For the buy and sell ids the first parameter is forced to 1 whatever the argument held. The list
// grows to at least one entry before the write, and further parameters are kept.
CTAChipBase::CTAChipBase(const CTAIndexArgument& argument, ITAOwner* owner) : CTAProductBase(argument, owner) {
  if (GetIndexID() == ta::IND_PRODUCT_BUY || GetIndexID() == ta::IND_PRODUCT_SELL) {
    m_argument.m_params.resize(std::max<size_t>(m_argument.m_params.size(), 1), 0);
    m_argument.m_params[0] = 1;
  }
}

int CTAChipBase::GetChartKind() const {
  switch (GetIndexID()) {
    case ta::IND_PRODUCT_BUY:
    case ta::IND_PRODUCT_SELL:
    case ta::IND_PRODUCT_FOREIGN:
    case ta::IND_PRODUCT_FUND:
    case ta::IND_PRODUCT_DEALER:
    case ta::IND_PRODUCT_INST:
    case ta::IND_PRODUCT_MAJOR_PLAYER:
    case ta::IND_PRODUCT_OPEN_BID:
    case ta::IND_PRODUCT_OPEN_ASK:
    case ta::IND_MASS_ORDER:
    case ta::IND_REAL_ORDER:
    case ta::IND_MAJOR_ORDER: return 15;
    case ta::IND_PRODUCT_INST_PERCENT: case ta::IND_CONTROLLER_BID_ASK: return 3;
    case ta::IND_PRODUCT_IN_OUT_VOLUME:
    case ta::IND_PRODUCT_AVG_IN_OUT:
    case ta::IND_PRODUCT_BID_ASK:
    case ta::IND_PRODUCT_AVG_BID_ASK:
    case ta::IND_PRODUCT_UP_DOWN_VOL:
    case ta::IND_PRODUCT_BUY_SELL_COUNT: return 14;
    // The symbol price becomes kind 20 when its first parameter is 2, and FormatValueLabel keys on
    // that number to show four prices instead of one value.
    case ta::IND_PRODUCT_SYMBOL_PRICE: return GetParam(0) == 2 ? 20 : 1;
    case ta::IND_DISTRI_INDEX: return 13;
    case ta::IND_BUY_ORDER3: case ta::IND_SELL_ORDER3: return 19;
    case ta::IND_PRODUCT_BID_ASK_DIFF: return 21;
    default: return 1;
  }
}

int CTAChipBase::GetRequiredBars() const {
  switch (GetIndexID()) {
    case ta::IND_PRODUCT_FUND:
    case ta::IND_PRODUCT_DEALER:
    case ta::IND_PRODUCT_INST:
    case ta::IND_PRODUCT_MAJOR_PLAYER: return 365;
    // Follows the split in Calculate: symbol type 2 sums from the start of the year and needs the
    // long history, while other types copy values bar by bar.
    case ta::IND_PRODUCT_FOREIGN: return GetSymbolType() == 2 ? 365 : 1;
    default: return CTASubBase::GetRequiredBars();
  }
}

namespace {

std::string PlayerSuffix(int symbolType) {
  return LoadString(symbolType == 2 ? ta::IDS_PLAYER_SUFFIX_TYPE2 : ta::IDS_PLAYER_SUFFIX);
}

}  // namespace

// Ids in LineNames are settled first, and a line outside their list gives an empty string instead
// of falling through to the switch.
std::string CTAChipBase::GetName(int line, int symbolType) const {
  const int id = GetIndexID();
  const auto list = LineNames().find(id);
  if (list != LineNames().end()) {
    return line >= 0 && line < static_cast<int>(list->second.size())
               ? LoadString(list->second[static_cast<size_t>(line)])
               : std::string();
  }
  switch (id) {
    case ta::IND_PRODUCT_FOREIGN:
    case ta::IND_PRODUCT_FUND:
    case ta::IND_PRODUCT_DEALER:
    case ta::IND_PRODUCT_INST:
    case ta::IND_PRODUCT_MAJOR_PLAYER:
      if (line == 0) {
        return LoadString(GetIndicatorInfo(id).nameId) + PlayerSuffix(symbolType);
      }
      return line == 1 ? LoadString(41154) : std::string();
    case ta::IND_PRODUCT_INST_PERCENT: return LoadString(41144u + static_cast<unsigned>(std::max(line, 0)));
    case ta::IND_DISTRI_INDEX:
      if (line == 0 || line == 1) return StrFormat("%s%d", LoadString(ta::IDS_BAND_AVERAGE).c_str(), GetParam(line));
      return line == 2 ? LoadString(43382) : std::string();
    case ta::IND_PRODUCT_SYMBOL_PRICE: {
      // The compared symbol is the parameter text's part before the first comma.
      const std::string text = GetArgText();
      // Without a comma find returns npos, and substr then takes the whole text.
      return GetSymbolDisplayName(text.substr(0, text.find(',')), std::string(), FALSE, TRUE);
    }
    case ta::IND_PRODUCT_FIN_INDEX: return GetInfoNameOfType(GetArgText(), ta::kInfoTableFinIndex);
    case ta::IND_PRODUCT_INTL_COMMODITIES: return GetInfoNameOfType(GetArgText(), ta::kInfoTableCommodities);
    case ta::IND_PRODUCT_INTL_FUTURES: return GetInfoNameOfType(GetArgText(), ta::kInfoTableFutures);
    case ta::IND_PRODUCT_RAW_MATERIAL: return GetInfoNameOfType(GetArgText(), ta::kInfoTableRawMaterial);
    default: return LoadString(GetIndicatorInfo(id).nameId);
  }
}

std::string CTAChipBase::GetShortName(int line, int symbolType) const {
  switch (GetIndexID()) {
    case ta::IND_PRODUCT_FOREIGN:
    case ta::IND_PRODUCT_FUND:
    case ta::IND_PRODUCT_DEALER:
    case ta::IND_PRODUCT_INST:
    case ta::IND_PRODUCT_MAJOR_PLAYER:
      return line == 0 ? PlayerSuffix(symbolType) : GetName(line, symbolType);
    case ta::IND_PRODUCT_FIN_INDEX:
    case ta::IND_PRODUCT_INTL_COMMODITIES:
    case ta::IND_PRODUCT_INTL_FUTURES:
    case ta::IND_PRODUCT_RAW_MATERIAL:
      return LoadString(ta::IDS_INFO_INDEX_SHORT);
    default:
      return GetName(line, symbolType);
  }
}

// The distribution index hands RecalcPattern its own range step, because the sums it stores in the
// outputs let it continue from the bar before the range. The other ids take the base class path.
bool CTAChipBase::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                              int changed, int width) {
  if (GetIndexID() == ta::IND_DISTRI_INDEX) {
    return RecalcPattern(attr, bars, positions, refIndex, changed, width, false,
                         [&](int start, int end) { return CalcDistri(bars, start, end); });
  }
  return CTASubBase::Recalculate(attr, bars, positions, refIndex, changed, width);
}

// Fills five slots per bar: two moving averages, the bar's own difference, and in slots 3 and 4
// the running sums behind the averages. Bar i reads the sums of output i - 1, so a range gives
// correct results when the output before start is already calculated.
bool CTAChipBase::CalcDistri(const TABarList& bars, int start, int end) {
  if (bars.empty()) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  // Looks at the date of the output, not of the bar. A negative index counts as undated, which
  // spares the callers a bounds test for i - 1.
  auto datedOutput = [&](int i) { return i >= 0 && IsPositiveValue(m_outputs[static_cast<size_t>(i)].GetDate()); };
  auto eOf = [&](int i) { return Diff(E(bars, i, 1), E(bars, i, 0)); };
  for (int i = std::max(start, 0); i < last; ++i) {
    // An undated bar leaves its output as it was.
    if (!IsPositiveValue(bars[static_cast<size_t>(i)].GetDate())) continue;
    const double e = eOf(i);
    // The averages start as missing and the sums as 0, so a period of 0 leaves its line blank and
    // its sum at zero.
    double values[5] = {M, M, e, 0, 0};
    for (int k = 0; k < 2; ++k) {
      const int L = GetParam(k);
      if (L == 0) continue;
      const unsigned sumSlot = static_cast<unsigned>(3 + k);
      double s;
      if (i < L) {
        // While fewer than L bars lie behind, the window grows and nothing drops out. Bar 0 starts
        // the sum with its own difference.
        if (i < 1) {
          s = e;
        } else if (!datedOutput(i - 1)) {
          // Leaves this period's line missing and its stored sum at 0, from which the next bar
          // goes on; the other period is still processed.
          continue;
        } else {
          const double prev = m_outputs[static_cast<size_t>(i - 1)].GetValue(sumSlot);
          // A missing earlier sum counts as 0 here, so the sum starts again after a gap instead of
          // staying missing.
          s = AnyMissing({e}) ? M : e + (prev == M ? 0 : prev);
        }
      } else {
        s = datedOutput(i - 1) ? m_outputs[static_cast<size_t>(i - 1)].GetValue(sumSlot) : 0;
        if (Present(bars, i - L) && IsPositiveValue(bars[static_cast<size_t>(i - L)].GetDate())) {
          // Full window: the oldest difference leaves and the newest enters. With L = 3 and
          // differences 2, 4, 6, 8, bar 2 holds the sum 12 and the average 4, and bar 3 holds 12 -
          // 2 + 8 = 18 and the average 6. Unlike in the growing phase, a missing sum stays
          // missing.
          s = AnyMissing({s, eOf(i - L), e}) ? M : s - eOf(i - L) + e;
        } else {
          s = AnyMissing({s, e}) ? M : s + e;
        }
      }
      // The average needs L bars and a dated output at the window's first bar. The sum is stored
      // even when the average is withheld, because the next bar builds on it.
      values[static_cast<size_t>(k)] = i < L - 1 || !datedOutput(i - L + 1) || s == M ? M : s / L;
      values[sumSlot] = s;
    }
    m_outputs[static_cast<size_t>(i)].SetValues(values, 5);
  }
  return true;
}

// Returns false for no bars, an id without a branch, or absent history data. The branches work on
// the first c bars, except that the distribution index runs over the whole list.
bool CTAChipBase::Calculate(const CTASymbolInfo*, const TABarList& bars, int positions, int, int) {
  if (bars.empty()) return false;
  const int id = GetIndexID();
  const int c = Positions(bars, positions);
  if (id == ta::IND_DISTRI_INDEX) return CalcDistri(bars, 0, static_cast<int>(bars.size()));
  // Foreign buying takes a bar with a valid date as usable, while the other ids ask Present.
  auto has = [&](int i) {
    return id == ta::IND_PRODUCT_FOREIGN ? IsPositiveValue(bars[static_cast<size_t>(i)].GetDate()) : Present(bars, i);
  };
  auto x = [&](int i, unsigned k) { return E(bars, i, k); };
  auto write = [&](int i, double a, double b, double d) { WriteOutput(bars, i, a, b, d); };
  // Sets slots 0 to 2 directly and touches nothing else in the output, unlike write, which goes
  // through WriteOutput.
  auto keepDate = [&](int i, double a, double b, double d) {
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    out.SetValue(a, 0);
    out.SetValue(b, 1);
    out.SetValue(d, 2);
  };
  switch (id) {
    case ta::IND_PRODUCT_BUY: case ta::IND_PRODUCT_SELL: {  // value and change
      const unsigned col = id == ta::IND_PRODUCT_BUY ? 0 : 1;
      double prev = M;
      int firstWithData = -1;
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          write(i, M, M, 0);
          // Forgetting the earlier value keeps a change from spanning a gap: for 100, no data,
          // 130, 120 the changes are missing, missing, missing and -10.
          prev = M;
          continue;
        }
        if (firstWithData < 0) firstWithData = i;
        const double v = x(i, col);
        double change = Diff(v, prev);
        // The first bar with data has nothing to compare with. A parameter of 3 with the first
        // data at bar 4 blanks the changes of bars 4 to 6.
        if (i == firstWithData || (GetParam(0) > 1 && i < firstWithData + GetParam(0))) change = M;
        write(i, v, change, 0);
        prev = v;
      }
      return true;
    }
    case ta::IND_PRODUCT_BUY_SELL:
    case ta::IND_PRODUCT_EQUAL:
    case ta::IND_PRODUCT_INCOME:
    case ta::IND_PRODUCT_SECTOR_VOL_PERCENT:
    case ta::IND_PRODUCT_REAL_BID:
    case ta::IND_PRODUCT_REAL_ASK:
    case ta::IND_PRODUCT_STRONG_WEAK:
    case ta::IND_PRODUCT_FIN_INDEX:
    case ta::IND_PRODUCT_INTL_COMMODITIES:
    case ta::IND_PRODUCT_INTL_FUTURES:
    case ta::IND_PRODUCT_FOREIGN_PERCENT:
    case ta::IND_PRODUCT_FUND_PERCENT:
    case ta::IND_PRODUCT_DEALER_PERCENT:
    case ta::IND_PRODUCT_BUY_SELL_USE:
    case ta::IND_PRODUCT_RAW_MATERIAL: {  // copy
      // Chooses the source column of a plain copy. The range test relies on the numeric order of
      // the ids, so renumbering them or inserting one between these bounds changes which column is
      // read.
      unsigned col = 0;
      if (id == ta::IND_PRODUCT_BUY_SELL ||
          (id >= ta::IND_PRODUCT_FOREIGN_PERCENT && id <= ta::IND_PRODUCT_DEALER_PERCENT)) {
        col = 2;
      }
      if (id == ta::IND_PRODUCT_EQUAL) col = 3;
      if (id == ta::IND_PRODUCT_REAL_ASK) col = 1;
      // For these ids a zero is shown as missing. This too is a range over id numbers and depends
      // on their order.
      const bool zeroIsMissing = (id >= ta::IND_PRODUCT_FIN_INDEX && id <= ta::IND_PRODUCT_DEALER_PERCENT) ||
                                 id == ta::IND_PRODUCT_RAW_MATERIAL;
      for (int i = 0; i < c; ++i) {
        double v = has(i) ? x(i, col) : M;
        if (zeroIsMissing && v == 0) v = M;
        // Turns a fraction into percent, 0.25 into 25. The test keeps the marker from being
        // multiplied into a number that no longer equals M.
        if (id == ta::IND_PRODUCT_SECTOR_VOL_PERCENT && v != M) v *= 100;
        write(i, v, 0, 0);
      }
      return true;
    }
    case ta::IND_PRODUCT_FOREIGN:
    case ta::IND_PRODUCT_FUND:
    case ta::IND_PRODUCT_DEALER:
    case ta::IND_PRODUCT_INST:
    case ta::IND_PRODUCT_MAJOR_PLAYER: {  // year-accumulating net buying
      const std::shared_ptr<CHistData> data = m_owner ? m_owner->GetHistData() : nullptr;
      if (!data) return false;
      // Starting from M means that bars skipped below, including those before the year start, are
      // still written as missing.
      std::vector<double> a(static_cast<size_t>(c), M), b(static_cast<size_t>(c), M);
      // The major players take this branch for every symbol type, but their columns are copied and
      // not summed.
      if (GetSymbolType() == 2 || id == ta::IND_PRODUCT_MAJOR_PLAYER) {
        const int s = GetYearStartIndex(bars);
        // Apart from foreign buying, the loop stops at the filled part of the history, and later
        // bars stay missing.
        const int end = id == ta::IND_PRODUCT_FOREIGN ? c : std::min(c, data->GetFilledCount());
        double running = M;
        for (int i = s; i < end; ++i) {
          if (!has(i)) continue;
          const double v = id == ta::IND_PRODUCT_MAJOR_PLAYER ? x(i, 3) : x(i, 0);
          b[static_cast<size_t>(i)] = id == ta::IND_PRODUCT_MAJOR_PLAYER ? x(i, 0) : v;
          if (id == ta::IND_PRODUCT_MAJOR_PLAYER) {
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
    case ta::IND_PRODUCT_INST_PERCENT:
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
    case ta::IND_PRODUCT_IN_OUT_VOLUME:
    case ta::IND_PRODUCT_AVG_IN_OUT:
    case ta::IND_PRODUCT_BID_ASK:
    case ta::IND_PRODUCT_AVG_BID_ASK:
    case ta::IND_PRODUCT_BUY_SELL_COUNT:
      for (int i = 0; i < c; ++i) {
        // Bar 0 of these two ids is skipped, so its output keeps what it held.
        if ((id == ta::IND_PRODUCT_BID_ASK || id == ta::IND_PRODUCT_AVG_BID_ASK) && i == 0) continue;
        if (!has(i)) {
          keepDate(i, M, M, M);
          continue;
        }
        const double x0 = x(i, 0), x1 = x(i, 1);
        // The sign of the third value depends on the id: columns 30 and 50 give 20 for the in and
        // out volumes and -20 for the others.
        keepDate(
            i, x0, x1,
            (id == ta::IND_PRODUCT_IN_OUT_VOLUME || id == ta::IND_PRODUCT_AVG_IN_OUT) ? Diff(x1, x0) : Diff(x0, x1));
      }
      return true;
    case ta::IND_PRODUCT_IN_OUT:
      for (int i = 0; i < c; ++i) {
        const double x0 = x(i, 0), x1 = x(i, 1);
        // Two zero columns would divide 0 by 0, so the output is left as it was. Otherwise 30 and
        // 70 give 70 percent.
        if (!has(i) || (x0 == 0 && x1 == 0)) continue;
        keepDate(i, AnyMissing({x0, x1}) ? M : x1 / (x1 + x0) * 100, M, M);
      }
      return true;
    case ta::IND_PRODUCT_OPEN_BID: case ta::IND_PRODUCT_OPEN_ASK: {
      const unsigned col = id == ta::IND_PRODUCT_OPEN_BID ? 0 : 1;
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          keepDate(i, M, M, M);
          continue;
        }
        const double v = x(i, col);
        // Reads the value this loop has just stored for the bar before, so it must run upwards.
        // After a missing value the change is missing too, and bar 0 shows 0.
        const double prev = i > 0 ? m_outputs[static_cast<size_t>(i - 1)].GetValue(0) : M;
        keepDate(i, v, i == 0 ? 0 : Diff(v, prev), M);
      }
      return true;
    }
    case ta::IND_PRODUCT_AVG_TRADE:
      for (int i = 0; i < c; ++i) keepDate(i, has(i) ? x(i, 0) : M, M, M);
      return true;
    case ta::IND_PRODUCT_UP_DOWN_VOL:
      for (int i = 0; i < c; ++i) {
        if (!has(i)) {
          write(i, M, M, M);
          continue;
        }
        write(i, x(i, 0), x(i, 1), i == 0 ? 0 : Diff(x(i, 0), x(i, 1)));
      }
      return true;
    case ta::IND_PRODUCT_SYMBOL_PRICE:
      for (int i = 0; i < c; ++i) {
        double v[4];
        for (unsigned k = 0; k < 4; ++k) {
          v[k] = has(i) ? x(i, k) : M;
          // A zero price counts as no price, so the candle is not drawn down to zero.
          if (v[k] == 0) v[k] = M;
        }
        write(i, v[0], v[1], v[2]);
        // write carries three values, so the fourth price goes into slot 3 separately.
        m_outputs[static_cast<size_t>(i)].SetValue(v[3], 3);
      }
      return true;
    case ta::IND_CONTROLLER_BID_ASK:
      for (int i = 0; i < c; ++i) {
        // Bars without data are left alone here, whereas the three-line order ids below overwrite
        // them with M.
        if (has(i)) write(i, x(i, 0), x(i, 1), x(i, 2));
      }
      return true;
    case ta::IND_MASS_ORDER: case ta::IND_REAL_ORDER: case ta::IND_MAJOR_ORDER:
      for (int i = 0; i < c; ++i) write(i, has(i) ? x(i, 1) : M, has(i) ? x(i, 0) : M, 0);
      return true;
    case ta::IND_BUY_ORDER3: case ta::IND_SELL_ORDER3:
      for (int i = 0; i < c; ++i) {
        if (has(i)) {
          write(i, x(i, 0), x(i, 1), x(i, 2));
        } else {
          write(i, M, M, M);
        }
      }
      return true;
    case ta::IND_PRODUCT_BID_ASK_DIFF:
      // Both lines are measured from column 2. There is no test for data, as Diff turns a missing
      // column into a missing result.
      for (int i = 0; i < c; ++i) keepDate(i, Diff(x(i, 0), x(i, 2)), Diff(x(i, 1), x(i, 2)), M);
      return true;
    default: return false;
  }
}

// Widens the caller's maximum and minimum instead of resetting them, so several lines can be
// gathered into one range.
void CTAChipBase::GetLineRange(int first, int last, int line, double& maximum, double& minimum) const {
  if (GetIndexID() != ta::IND_PRODUCT_BUY_SELL_COUNT) {
    CTASubBase::GetLineRange(first, last, line, maximum, minimum);
    return;
  }
  // last is inclusive, hence the + 1.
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

// The choice follows the chart kind, so the symbol price gets candle labels just when its first
// parameter is 2; flag and withUnit play no part there.
int CTAChipBase::FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                  std::string* cursor, int flag, bool withUnit) {
  // The compared symbol's candle shows open, high, low and close; the bid-ask difference always shows its unit.
  if (GetChartKind() == 20) return FormatCompareLabels(attr, barIndex, priceDecimals, callerInt, cursor);
  return CTASubBase::FormatValueLabel(attr, barIndex, priceDecimals, callerInt, cursor, flag,
                                      GetIndexID() == ta::IND_PRODUCT_BID_ASK_DIFF ? true : withUnit);
}
