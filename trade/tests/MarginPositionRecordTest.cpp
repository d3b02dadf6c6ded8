// The margin rows' maintenance ratio reckoned anew at the symbol's current price, and its cell text.

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "trade/MarginPositionRecord.h"
#include "trade/OrderReportRecord.h"

TEST(MarginPositionRecordTest, TheRatioAtTheCurrentPriceByTheKindOfThePosition) {
  CStockAttr attr("2330.TW", 1, 1);
  attr.SetDecimalPt(2);
  struct Row {
    const char* name;
    int kind, quantity;
    double collateral, guarantee;
    const CStockAttr* attr;
    int price;
    const char* text;
  };
  const Row kRows[] = {
      {"a margin purchase: its worth over its collateral", kReportCreditMarginPurchase, 2000, 60000, 0, &attr, 5000,
       "166.67%"},
      {"a short sale: guarantee and collateral over its worth", kReportCreditShortSale, 1000, 12000, 18000, &attr, 2000,
       "150.00%"},
      {"no collateral to divide by", kReportCreditMarginPurchase, 2000, 0, 0, &attr, 5000, ""},
      {"a short sale worth nothing", kReportCreditShortSale, 0, 12000, 18000, &attr, 2000, ""},
      {"no current price", kReportCreditMarginPurchase, 2000, 60000, 0, &attr, kMissingInt, ""},
      {"a cash position has no ratio", kReportCreditCash, 2000, 60000, 0, &attr, 5000, ""},
      {"without an attribute the value is the price", kReportCreditMarginPurchase, 10, 400, 0, nullptr, 50, "125.00%"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    MarginPositionRecord record;
    record.kind = row.kind;
    record.quantity = row.quantity;
    record.collateral = row.collateral;
    record.guarantee = row.guarantee;
    EXPECT_EQ(FormatMaintenanceRatio(ComputeMaintenanceRatio(record, row.attr, row.price)), row.text);
  }
}
