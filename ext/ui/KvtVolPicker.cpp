#include "ext/ui/KvtVolPicker.h"

#include <algorithm>

namespace {

// Whole units (lots, contracts, board lots) a trader most often types.
constexpr int kUnitSteps[] = {1, 2, 3, 5, 10, 20, 50};
// Odd shares of a Taiwan stock: fewer than one lot of 1000.
constexpr int kOddShareSteps[] = {1, 10, 50, 100, 500, 999};

}  // namespace

CKvtVolPicker::CKvtVolPicker(int type, int lot) : m_type(type), m_lot(std::max(lot, 1)) {}

std::vector<int> CKvtVolPicker::Choices() const {
  std::vector<int> choices;
  switch (m_type) {
    case kTypeStockLots:
    case kTypeFutures:
    case kTypeOptions:
    case kTypeEmergingList:
    case kTypeEmerging:
      choices.assign(std::begin(kUnitSteps), std::end(kUnitSteps));
      break;
    case kTypeStockOdd:
      choices.assign(std::begin(kOddShareSteps), std::end(kOddShareSteps));
      break;
    case kTypeHongKong:
      for (int units : kUnitSteps) choices.push_back(units * m_lot);
      break;
    case kTypeHongKongOdd:
      // Below one board lot: a tenth, a half and all but one share of it, without repeats for small lots.
      for (int shares : {m_lot / 10, m_lot / 2, m_lot - 1})
        if (shares >= 1 && (choices.empty() || choices.back() < shares)) choices.push_back(shares);
      break;
    default:
      break;
  }
  return choices;
}
