// The margin rows' maintenance ratio reckoned anew at the symbol's current price, and its cell text.

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "trade/MarginPositionRecord.h"
#include "trade/OrderReportRecord.h"

// Checks the ratio on two levels against fixed figures. The first test gives single records, an
// attribute and a price straight to ComputeMaintenanceRatio and reads the result through
// FormatMaintenanceRatio, so a ratio that can't be had shows as empty text. The second fills a key
// pool and lets GetAccountRatio find the last prices there by symbol. Prices are whole numbers at
// two decimals, so 5000 stands for 50.00.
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
  // The purchase is worth 2000 * 50.00 = 100000, which over 60000 gives 166.67%; the sale gives
  // (18000 + 12000) / (1000 * 20.00) = 150.00%. Without an attribute the price is not scaled: 10 *
  // 50 = 500 over 400.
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

TEST(MarginPositionRecordTest, TheAccountsRatioOverAllItsPositions) {
  CStockkeyPoolMgr pool;
  // 1101.TW gets a key like the others but with the missing value as its last price, so the symbol
  // is found and still can't be valued.
  for (auto [id, price] : {std::pair<const char*, int>{"2330.TW", 5000}, {"2454.TW", 2000}, {"1101.TW", kMissingInt}}) {
    CStockAttr attr(id, 1, 1);
    attr.SetDecimalPt(2);
    auto key = std::make_unique<CStockKey>(attr);
    key->SetField(kFieldLast, price);
    pool.AddPoolStockKey(id, std::move(key));
  }
  const auto position = [](const char* symbol, int kind, int quantity, double collateral, double guarantee) {
    MarginPositionRecord record;
    record.symbol = symbol;
    record.kind = kind;
    record.quantity = quantity;
    record.collateral = collateral;
    record.guarantee = guarantee;
    return record;
  };
  const MarginPositionRecord purchase = position("2330.TW", kReportCreditMarginPurchase, 2000, 60000, 0);
  const MarginPositionRecord sale = position("2454.TW", kReportCreditShortSale, 1000, 12000, 18000);
  const MarginPositionRecord unpriced = position("1101.TW", kReportCreditMarginPurchase, 1000, 40000, 0);
  const MarginPositionRecord cash = position("2330.TW", kReportCreditCash, 1000, 40000, 0);
  struct Row {
    const char* name;
    std::vector<MarginPositionRecord> positions;
    double ratio;
  };
  // One quotient is taken over the sums, not a mean of the ratios: 130000 / 80000 = 1.625. The
  // unpriced purchase adds nothing above the line, yet its collateral of 40000 still counts below
  // it.
  const Row kRows[] = {
      {"a purchase", {purchase}, 100000.0 / 60000.0},
      {"a purchase and a sale", {purchase, sale}, (100000.0 + 30000.0) / (60000.0 + 20000.0)},
      {"a symbol without a price is worth nothing", {purchase, unpriced}, 100000.0 / 100000.0},
      {"cash positions count for nothing", {cash}, 0},
      {"no positions", {}, 0},
  };
  // The last two rows have nothing to divide by and expect exactly 0, not an infinite or undefined
  // value.
  for (const Row& row : kRows) EXPECT_NEAR(GetAccountRatio(row.positions, pool), row.ratio, 1e-9) << row.name;
}
