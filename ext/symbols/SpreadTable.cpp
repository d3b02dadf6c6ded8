#include "ext/symbols/SpreadTable.h"

#include <cstdint>

#include "sim/market/SimUniverse.h"

namespace {

// 10^n for the small exponents a price scale can differ by.
std::int64_t PowerOfTen(int n) {
  std::int64_t value = 1;
  for (int i = 0; i < n; ++i) value *= 10;
  return value;
}

}  // namespace

int SpreadTableTickSize(int table, int price, int decimals) {
  if (table <= kSpreadTableNone || table > kSpreadTableCurrency || price < 0 || decimals < 0) return 1;
  const auto rule = static_cast<SimTickRule>(table - kSpreadTableTwStock);
  // The tables speak in 1/10000; the symbol's own prices carry `decimals` decimals.
  const int scaleDigits = 4 - decimals;
  const std::int64_t factor = PowerOfTen(scaleDigits >= 0 ? scaleDigits : -scaleDigits);
  const std::int64_t simPrice = scaleDigits >= 0 ? static_cast<std::int64_t>(price) * factor : price / factor;
  const std::int64_t simTick = CSimUniverse::TickSize(rule, simPrice);
  const std::int64_t tick = scaleDigits >= 0 ? simTick / factor : simTick * factor;
  return tick >= 1 ? static_cast<int>(tick) : 1;
}
