/*
 * Builds the price list from single tick moves, made in whole units of 1/10000 so that remainders
 * are exact. Choices gets its grid prices through Step, which looks up the tick afresh at each
 * price, so a list may cross from one tick band into another.
 */
#include "ext/ui/KvtPricePicker2.h"

#include <cmath>
#include <cstdint>

#include "ext/symbols/SpreadTable.h"

namespace {

// The tick tables speak in 1/10000 of the price.
constexpr int kTableDecimals = 4;
constexpr double kTableScale = 10000.0;
// The highest price the tables take, in their units: what a 32-bit price holds.
constexpr double kMostScaledPrice = 2e9;

int TableOf(int type) {
  switch (type) {
    case CKvtPricePicker2::kTypeStockLots:
    case CKvtPricePicker2::kTypeStockOdd:
    case CKvtPricePicker2::kTypeEmerging:
      return kSpreadTableTwStock;
    case CKvtPricePicker2::kTypeFutures: return kSpreadTableTwFutures;
    case CKvtPricePicker2::kTypeOptions: return kSpreadTableTwOption;
    case CKvtPricePicker2::kTypeHongKong: return kSpreadTableHkStock;
    default: return kSpreadTableNone;
  }
}

// The cast keeps the value because Step first turns away prices above kMostScaledPrice, which is
// under the 32-bit limit of 2147483647.
int TickAt(int table, std::int64_t price) {
  return SpreadTableTickSize(table, static_cast<int>(price), kTableDecimals);
}

}  // namespace

CKvtPricePicker2::CKvtPricePicker2(int type) : m_type(type) {}

bool CKvtPricePicker2::OffersMarket() const {
  return m_type == kTypeStockLots || m_type == kTypeFutures || m_type == kTypeOptions;
}

std::vector<double> CKvtPricePicker2::Choices(double centre) const {
  if (TableOf(m_type) == kSpreadTableNone || !(centre > 0) || centre * kTableScale > kMostScaledPrice) return {};
  // The centre goes down onto the grid of its band: up to the next grid price, and one step back.
  const double onGrid = Step(Step(centre, 1), -1);
  std::vector<double> above;
  double up = onGrid;
  for (int i = 0; i < kStepsEachSide; ++i) above.push_back(up = Step(up, 1));
  std::vector<double> choices;
  if (OffersMarket()) choices.push_back(kMarketValue);
  choices.insert(choices.end(), above.rbegin(), above.rend());
  double down = onGrid;
  for (int i = 0; i <= kStepsEachSide; ++i) {
    choices.push_back(down);
    const double next = Step(down, -1);
    // Step hands back its argument unchanged when nothing lies below, so the exact comparison
    // holds and the lowest price is not listed twice.
    if (next == down) break;
    down = next;
  }
  return choices;
}

double CKvtPricePicker2::Step(double price, int direction) const {
  const int table = TableOf(m_type);
  if (table == kSpreadTableNone || !(price > 0) || price * kTableScale > kMostScaledPrice || direction == 0) return price;
  std::int64_t at = std::llround(price * kTableScale);
  const std::int64_t below = at % TickAt(table, at);
  if (below != 0) return static_cast<double>(direction > 0 ? at - below + TickAt(table, at) : at - below) / kTableScale;
  // A step down asks for the tick just under the price, as a band's first price is reached from
  // below by the lower band's tick. With ticks of 0.01 below 10 and 0.05 from 10, 100000 goes up
  // to 100500 but down to 99900.
  at += direction > 0 ? TickAt(table, at) : -TickAt(table, at - 1);
  return at > 0 ? static_cast<double>(at) / kTableScale : price;
}
