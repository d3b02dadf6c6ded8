/*
 * Turns lists of order records into the figures a side bar shows: order counts, open position,
 * floating profit, a contract's multiplier and a strike text. The functions keep no state and
 * change no record. ComputeProfit takes its prices and multipliers through callbacks, so the
 * caller decides where they come from, and ContractMultiplier can serve as the source of the
 * latter.
 */
#include "trade/quicktrade/QTSideBarFigures4.h"

#include <cstdlib>

#include "ext/trade/Order.h"

namespace {

constexpr int kRowOrdered = 0;
constexpr int kRowCancelled = 1;
constexpr int kRowWorking = 2;
constexpr int kRowFilled = 3;
constexpr int kRowState = 4;
// The entry of the contracts' table: the code, its points value, its name.
constexpr std::size_t kMultiplierCode = 0;
constexpr std::size_t kMultiplierValue = 1;
constexpr std::size_t kMultiplierFields = 3;
constexpr int kStrikeStep = 100;

bool IsLong(char side) { return side == 'B' || side == 'O'; }
bool IsShort(char side) { return side == 'S' || side == 'L'; }

}  // namespace

CQTSideBarFigures4::SideCounts CQTSideBarFigures4::CountOrders(const std::vector<COrder*>& orders, int volumeUnit) {
  SideCounts counts;
  for (const COrder* order : orders) {
    if (order == nullptr || (order->side != 'B' && order->side != 'S')) continue;
    std::array<int, kStatRows>& rows = order->side == 'B' ? counts.buy : counts.sell;
    // An order in this state adds to its own row only, so it appears in none of the other four.
    if (order->status == kOrderStateRow4) {
      rows[kRowState] += order->quantity - order->cancelled;
      continue;
    }
    rows[kRowOrdered] += order->quantity;
    rows[kRowCancelled] += order->cancelled;
    // An order of 5000 with 1000 cancelled and 2000 filled leaves 2000 working.
    rows[kRowWorking] += order->quantity - order->cancelled - order->filled;
    rows[kRowFilled] += order->filled;
  }
  // Dividing after the summing lets part units add up: with a unit of 1000, two orders of 500
  // count as 1, where dividing each first would give 0.
  const int unit = volumeUnit < 1 ? 1 : volumeUnit;
  for (auto* rows : {&counts.buy, &counts.sell})
    for (int& value : *rows) value /= unit;
  return counts;
}

CQTSideBarFigures4::Position CQTSideBarFigures4::SumPositions(const std::vector<COrder*>& positions) {
  Position position;
  double cost = 0;
  int quantity = 0;
  for (const COrder* record : positions) {
    if (record == nullptr) continue;
    // The two flags are tested separately, so a record can count in the open quantities, in the
    // average, in both or in neither.
    if ((record->flag & kFlagNotOpen) == 0) {
      if (record->side == 'B') position.openBuy += record->quantity;
      if (record->side == 'S') position.openSell += record->quantity;
    }
    if ((record->flag & kFlagPosition) == 0) continue;
    cost += record->quantity * record->price;
    quantity += record->quantity;
    if (IsLong(record->side)) position.buyPresent = true;
    if (IsShort(record->side)) position.sellPresent = true;
  }
  // The average is weighted by quantity over both sides together: 2 at 100 and 1 at 130 give 110.
  // Mixed() tells the caller when it blends long and short.
  position.average = quantity > 0 ? cost / quantity : 0;
  return position;
}

CQTSideBarFigures4::Profit CQTSideBarFigures4::ComputeProfit(
    const std::vector<COrder*>& positions, const std::function<double(const COrder&)>& currentPrice,
    const std::function<double(const COrder&)>& multiplier) {
  Profit profit;
  if (positions.empty() || positions.front() == nullptr) return profit;
  // The first record alone picks the symbol; records of other symbols are passed over, so the
  // volumes belong to one product.
  const std::string& symbol = positions.front()->symbolId;
  for (const COrder* record : positions) {
    if (record == nullptr || record->symbolId != symbol || (record->flag & kFlagPosition) == 0) continue;
    const double now = currentPrice ? currentPrice(*record) : 0;
    const double factor = multiplier ? multiplier(*record) : 1.0;
    if (IsLong(record->side)) {
      profit.buy += (now - record->price) * factor * record->quantity;
      profit.buyVolume += record->quantity;
    } else if (IsShort(record->side)) {
      // A short of 2 at 100, with the price at 98 and a multiplier of 50, gains 2 * 50 * 2 = 200.
      profit.sell += (record->price - now) * factor * record->quantity;
      profit.sellVolume += record->quantity;
    }
  }
  return profit;
}

double CQTSideBarFigures4::ContractMultiplier(const CInfoArray& table, const std::string& contractCode) {
  double multiplier = 1.0;
  if (contractCode.empty()) return multiplier;
  // The loop runs to the end on purpose, as a later entry of the same code overrides an earlier
  // one. Entries with fewer than three fields are ignored.
  for (const CInfoEntry& entry : table)
    if (entry.size() >= kMultiplierFields && entry[kMultiplierCode] == contractCode)
      multiplier = std::atof(entry[kMultiplierValue].c_str());
  return multiplier;
}

std::string CQTSideBarFigures4::StrikeText(double price) {
  const long long whole = static_cast<long long>(price);
  // The integer division drops the last two digits: 17385.5 becomes 17385 and then "17300".
  return std::to_string(whole / kStrikeStep * kStrikeStep);
}
