/*
 * Works out how well margin positions are covered, for one position as a percentage and for a
 * whole account as a fraction. Both turn the integer quote into a price through PriceAtDecimals
 * and multiply it by the quantity.
 */
#include "trade/MarginPositionRecord.h"

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/core/StrFormat.h"
#include "trade/OrderReportRecord.h"

namespace {

// Divides by ten once per decimal place: 12345 with 2 decimals becomes 123.45.
double PriceAtDecimals(int value, const CStockAttr* attr) {
  double price = value;
  if (attr != nullptr)
    for (int i = 0; i < attr->GetDecimalPt(); ++i) price /= 10;
  return price;
}

}  // namespace

double ComputeMaintenanceRatio(const MarginPositionRecord& record, const CStockAttr* attr, int currentPrice) {
  // A symbol without a current price has no worth to reckon with: the ratio stays empty rather than 0 % or a
  // division by a worth of 0.
  if (currentPrice == kMissingInt) return 0;
  const double value = PriceAtDecimals(currentPrice, attr) * record.quantity;
  // A price of 50 for 1000 shares is worth 50000; against a collateral of 40000 that gives 125.
  if (record.kind == kReportCreditMarginPurchase && record.collateral != 0) return value / record.collateral * 100;
  if (record.kind == kReportCreditShortSale && value != 0) return (record.guarantee + record.collateral) / value * 100;
  return 0;
}

std::string FormatMaintenanceRatio(double ratio) { return ratio == 0 ? std::string() : StrFormat("%.2f%%", ratio); }

double GetAccountRatio(const std::vector<MarginPositionRecord>& positions, CStockkeyPoolMgr& pool) {
  double numerator = 0;
  double denominator = 0;
  for (const MarginPositionRecord& position : positions) {
    // The position carries a trade code, so it is turned into the display id before the pool is
    // asked.
    const CStockKey* key = pool.GetPoolStockKey(GetDisplaySymbolId(position.symbol));
    const int last = key != nullptr ? key->GetField(kFieldLast) : kMissingInt;
    const double worth =
        (last == kMissingInt ? 0 : PriceAtDecimals(last, key != nullptr ? &key->GetAttr() : nullptr)) * position.quantity;
    if (position.kind == kReportCreditMarginPurchase) {
      numerator += worth;
      denominator += position.collateral;
    } else if (position.kind == kReportCreditShortSale) {
      // A short sale without a price still adds its guarantee and collateral here, while its worth
      // adds 0 to the divisor.
      numerator += position.guarantee + position.collateral;
      denominator += worth;
    }
  }
  return denominator != 0 ? numerator / denominator : 0;
}
