#include "trade/MarginPositionRecord.h"

#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "trade/OrderReportRecord.h"

double ComputeMaintenanceRatio(const MarginPositionRecord& record, const CStockAttr* attr, int currentPrice) {
  // A symbol without a current price has no worth to reckon with: the ratio stays empty rather than 0 % or a
  // division by a worth of 0.
  if (currentPrice == kMissingInt) return 0;
  double price = currentPrice;
  if (attr != nullptr)
    for (int i = 0; i < attr->GetDecimalPt(); ++i) price /= 10;
  const double value = price * record.quantity;
  if (record.kind == kReportCreditMarginPurchase && record.collateral != 0) return value / record.collateral * 100;
  if (record.kind == kReportCreditShortSale && value != 0) return (record.guarantee + record.collateral) / value * 100;
  return 0;
}

std::string FormatMaintenanceRatio(double ratio) { return ratio == 0 ? std::string() : StrFormat("%.2f%%", ratio); }
