#include "ext/ui/KvtPricePicker2.h"

#include <cmath>
#include <cstdint>

#include "ext/symbols/SpreadTable.h"

namespace {

// The tick tables speak in 1/10000 of the price.
constexpr int kTableDecimals = 4;
constexpr double kTableScale = 10000.0;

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

int TickAt(int table, std::int64_t price) {
  return SpreadTableTickSize(table, static_cast<int>(price), kTableDecimals);
}

}  // namespace

CKvtPricePicker2::CKvtPricePicker2(int type) : m_type(type) {}

bool CKvtPricePicker2::OffersMarket() const {
  return m_type == kTypeStockLots || m_type == kTypeFutures || m_type == kTypeOptions;
}

std::vector<double> CKvtPricePicker2::Choices(double centre) const {
  const int table = TableOf(m_type);
  if (table == kSpreadTableNone || !(centre > 0) || centre * kTableScale > 2e9) return {};
  // The centre goes down onto the grid of its band.
  std::int64_t price = std::llround(centre * kTableScale);
  price -= price % TickAt(table, price);
  std::vector<std::int64_t> above;
  std::int64_t up = price;
  for (int i = 0; i < kStepsEachSide; ++i) above.push_back(up += TickAt(table, up));
  std::vector<double> choices;
  if (OffersMarket()) choices.push_back(kMarketValue);
  for (auto it = above.rbegin(); it != above.rend(); ++it) choices.push_back(static_cast<double>(*it) / kTableScale);
  std::int64_t down = price;
  for (int i = 0; i <= kStepsEachSide && down > 0; ++i) {
    choices.push_back(static_cast<double>(down) / kTableScale);
    // One step down takes the tick of the band just below.
    down -= TickAt(table, down - 1);
  }
  return choices;
}

double CKvtPricePicker2::Step(double price, int direction) const {
  const int table = TableOf(m_type);
  if (table == kSpreadTableNone || !(price > 0) || price * kTableScale > 2e9 || direction == 0) return price;
  std::int64_t at = std::llround(price * kTableScale);
  const std::int64_t below = at % TickAt(table, at);
  if (below != 0) return static_cast<double>(direction > 0 ? at - below + TickAt(table, at) : at - below) / kTableScale;
  at += direction > 0 ? TickAt(table, at) : -TickAt(table, at - 1);
  return at > 0 ? static_cast<double>(at) / kTableScale : price;
}
