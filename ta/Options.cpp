/*
 * Places up to four ready-made series values per bar into the output lines of the option and
 * futures indicators. The indicator id steers the work: Group maps it to a letter, and chart kind,
 * names, calculation and labels branch on that letter, so a new id must fit Group first. Calculate
 * takes either the date-checked path of group B or the shared loop that tests bar presence. It
 * starts at bar 0 on each call, because group C carries the previous bar's value in a local
 * variable.
 */
#include "ta/Options.h"

#include <algorithm>
#include <map>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/IndicatorCatalog.h"
#include "ta/ValueChecks.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::M;

// String ids for the first value, the second value and their difference, in the order of the
// output lines.
struct PairNames {
  unsigned line[3];
};

// Group D and F line names by id.
const std::map<int, PairNames>& PairNameTable() {
  static const std::map<int, PairNames> table = {
      {ta::IND_OPTION_TRADE_OI_POS, {{43370, 43371, 43372}}},
      {ta::IND_OPTION_BIG3_COR_SIZE, {{43373, 43374, 43375}}},
      {ta::IND_OPTION_BIG3_COR_OI, {{43376, 43377, 43378}}},
      {ta::IND_OPTION_FOREIGN_SIZE, {{44264, 44265, 44266}}},
      {ta::IND_OPTION_FUND_SIZE, {{44267, 44268, 44269}}},
      {ta::IND_OPTION_DEALER_SIZE, {{44270, 44271, 44272}}},
      {ta::IND_OPTION_FOREIGN_OI, {{44273, 44274, 44275}}},
      {ta::IND_OPTION_FUND_OI, {{44276, 44277, 44278}}},
      {ta::IND_OPTION_DEALER_OI, {{44279, 44280, 44281}}},
      {ta::IND_OPTION_TRADE_VALUE_1, {{44254, 44256, 43395}}},
      {ta::IND_OPTION_TRADE_VALUE_2, {{44255, 44257, 43396}}},
      {ta::IND_OPTION_TRADE_VALUE_3, {{44250, 44252, 43397}}},
      {ta::IND_OPTION_TRADE_VALUE_4, {{44251, 44253, 43398}}},
  };
  return table;
}

// Group E: which extra each id shows.
unsigned TadeOIColumn(int id) {
  // Eight entries, one per id from FIRST to LAST, so the id range must not outgrow the array. The
  // id at offset 4, for example, reads series value 2.
  static const unsigned kColumns[] = {0, 1, 0, 1, 2, 3, 2, 3};
  return id >= ta::IND_OPTION_TRADE_OI_BASE_FIRST && id <= ta::IND_OPTION_TRADE_OI_BASE_LAST
             ? kColumns[id - ta::IND_OPTION_TRADE_OI_BASE_FIRST]
             : 0;
}

}  // namespace

CTAOptionBase::CTAOptionBase(const CTAIndexArgument& argument, ITAOwner* owner) : CTAProductBase(argument, owner) {
  const int id = GetIndexID();
  if (id != ta::IND_OPTION_VIX && id != ta::IND_PRODUCT_OI && id != ta::IND_PRODUCT_BASE_DIF &&
      id != ta::IND_PRODUCT_IN_VALUE && id != ta::IND_PRODUCT_PRICE_DIF) {
    // The resize guarantees that slot 0 exists before it is written; a longer parameter list keeps
    // its other entries.
    m_argument.m_params.resize(std::max<size_t>(m_argument.m_params.size(), 1), 0);
    m_argument.m_params[0] = 1;
  }
}

// The range tests rely on the numeric order of the ids. An id that matches no test falls into
// group D, where GetName returns an empty name unless PairNameTable has a row for it.
char CTAOptionBase::Group() const {
  const int id = GetIndexID();
  if (id >= ta::IND_OPTION_TIME_VALUE && id <= ta::IND_OPTION_OI_PC) return 'A';
  if (id == ta::IND_PRODUCT_BASE_DIF || id == ta::IND_PRODUCT_IN_VALUE || id == ta::IND_PRODUCT_PRICE_DIF ||
      id == ta::IND_OPTION_VIX) {
    return 'B';
  }
  if (id == ta::IND_PRODUCT_OI) return 'C';
  if (id >= ta::IND_OPTION_TRADE_OI_BASE_FIRST && id <= ta::IND_OPTION_TRADE_OI_BASE_LAST) return 'E';
  if (id >= ta::IND_OPTION_TRADE_VALUE_1 && id <= ta::IND_OPTION_TRADE_VALUE_4) return 'F';
  return 'D';
}

int CTAOptionBase::GetChartKind() const {
  switch (Group()) {
    case 'C': return 15;
    case 'D': case 'F': return 13;
    default: return 1;
  }
}

bool CTAOptionBase::EnumLines(std::string*& cursor) { return CTAProductBase::EnumLines(cursor); }

std::string CTAOptionBase::GetName(int line, int) const {
  const int id = GetIndexID();
  const char group = Group();
  if (group == 'C') {
    if (line == 0) return LoadString(44159);
    if (line == 1) return LoadString(41166);
    return std::string();
  }
  if (group == 'D' || group == 'F') {
    const auto it = PairNameTable().find(id);
    if (it == PairNameTable().end() || line < 0 || line > 2) return std::string();
    return LoadString(it->second.line[line]);
  }
  return LoadString(GetIndicatorInfo(id).nameId);
}

bool CTAOptionBase::Calculate(const CTASymbolInfo*, const TABarList& bars, int positions, int, int) {
  if (bars.empty()) return false;
  const int id = GetIndexID();
  const char group = Group();
  const int c = Positions(bars, positions);
  if (group == 'B') {
    for (int i = 0; i < c; ++i) {
      CTAOutput& out = m_outputs[static_cast<size_t>(i)];
      const int32_t date = bars[static_cast<size_t>(i)].GetDate();
      const double e0 = E(bars, i, 0);
      if (id == ta::IND_OPTION_VIX) {
        // Without a positive date the slot is not written at all, unlike the other ids here, which
        // write the missing marker.
        if (IsPositiveValue(date)) out.SetValue(e0, 0);
        continue;
      }
      double v = M;
      if (id == ta::IND_PRODUCT_PRICE_DIF) {
        // The sign is turned, so 25 becomes -25. The marker is kept out of the negation because
        // its negative would no longer compare equal to M.
        if (date != 0 && date != MISSING_INT && e0 != M) v = -e0;
      } else if (date != 0) {
        v = e0;
      }
      out.SetValue(v, 0);
      out.SetValue(M, 1);
      out.SetValue(M, 2);
    }
    return true;
  }
  double previous = M;
  for (int i = 0; i < c; ++i) {
    const bool present = Present(bars, i);
    const double e[4] = {E(bars, i, 0), E(bars, i, 1), E(bars, i, 2), E(bars, i, 3)};
    switch (group) {
      case 'A': WriteOutput(bars, i, present ? e[0] : M, 0.0, 0.0); break;
      case 'C': {
        double change = M;
        // The first bar shows its whole value as the change, and a missing neighbour gives 0.
        // Values 100, absent bar, 130, 150 produce the changes 100, M, 0, 20.
        if (present) change = i == 0 ? e[0] : (previous != M && e[0] != M ? e[0] - previous : 0.0);
        WriteOutput(bars, i, present ? e[0] : M, change, 0.0);
        previous = present ? e[0] : M;
        break;
      }
      case 'D':
      case 'F': {
        double a = e[0], b = e[1];
        // The first two trade value ids take the second pair of series values; the other two stay
        // with the first pair.
        if (group == 'F' && (id == ta::IND_OPTION_TRADE_VALUE_1 || id == ta::IND_OPTION_TRADE_VALUE_2)) {
          a = e[2];
          b = e[3];
        }
        if (!present) {
          WriteOutput(bars, i, M, M, M);
        } else {
          // The difference needs both sides: 120 and 150 give -30, while one missing side blanks
          // only the third line.
          WriteOutput(bars, i, a, b, a == M || b == M ? M : a - b);
        }
        break;
      }
      case 'E': {
        CTAOutput& out = m_outputs[static_cast<size_t>(i)];
        out.SetDate(bars[static_cast<size_t>(i)].GetDate());
        out.SetTime(0);
        out.SetValue(present ? e[TadeOIColumn(id)] : M, 0);
        break;
      }
      default: break;
    }
  }
  return true;
}

int CTAOptionBase::FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                    std::string* cursor, int flag, bool withUnit) {
  const char group = Group();
  if (group != 'D' && group != 'E' && group != 'F') {
    return CTASubBase::FormatValueLabel(attr, barIndex, priceDecimals, callerInt, cursor, flag, withUnit);
  }
  if (!attr || !cursor || (attr->symbolType == 6 && attr->subType == 1)) return 0;
  // The unit is forced on whatever the caller passed, and the base result is dropped in favour of
  // the line count.
  CTASubBase::FormatValueLabel(attr, barIndex, priceDecimals, callerInt, cursor, flag, true);
  return GetLineCount();
}
