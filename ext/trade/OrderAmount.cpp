#include "ext/trade/OrderAmount.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"

namespace {

// The multipliers table's texts: the contract code, its points value.
constexpr std::size_t kMultiplierCode = 0;
constexpr std::size_t kMultiplierValue = 1;

}  // namespace

std::optional<double> ContractPointValue(const std::string& symbolId) {
  QuoteValue code;
  if (symbolId.empty() || !CQuoteStore::GetQuoteField(symbolId, kFieldContractCode, code) || code.text.empty())
    return std::nullopt;
  const CInfoArray table = CStockKey().GetInfoArray(kInfoMultipliers);
  if (table.empty()) {
    // The next confirmation finds it.
    CStockKey::AddInfoData(kInfoMultipliers);
    return std::nullopt;
  }
  for (const CInfoEntry& entry : table) {
    if (entry.size() <= kMultiplierValue || entry[kMultiplierCode] != code.text) continue;
    const double value = std::atof(entry[kMultiplierValue].c_str());
    if (value > 0) return value;
  }
  return std::nullopt;
}

std::optional<double> OrderAmount(const COrder& order) {
  if (order.priceKind == kOrderPriceMarket || order.price <= 0 || order.quantity <= 0) return std::nullopt;
  const double amount = order.price * order.quantity;
  if (!IsFuturesDeal(order.dealType)) return amount;
  const std::optional<double> points = ContractPointValue(order.symbolId);
  if (!points) return std::nullopt;
  return amount * *points;
}

std::string OrderAmountText(const COrder& order) {
  const std::optional<double> amount = OrderAmount(order);
  if (!amount) return std::string();
  const int decimals = order.decimals < 0 ? 0 : order.decimals;
  const double scale = std::pow(10.0, decimals);
  // Whole cents of the price's decimals: no rounding error shows as a stray last digit.
  const double rounded = std::round(*amount * scale) / scale;
  return COrderUtil::ConvertNumber(StrFormat("%.*f", decimals, rounded), -1);
}
