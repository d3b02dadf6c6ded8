// An account's holding totals from the positions the login service keeps, at the symbols' last prices.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/login/KvsTrade.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/trade/TradeRecords.h"
#include "trade/HoldingTotals.h"

namespace {

constexpr const char* kTsid = "SIMB";

class HoldingTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [id, price] : {std::pair<const char*, int>{"2330.TW", 60000}, {"1101.TW", 4500}}) {
      CStockAttr attr(id, 1, 1);
      attr.SetDecimalPt(2);
      auto key = std::make_unique<CStockKey>(attr);
      key->SetField(kFieldLast, price);
      pool_.AddPoolStockKey(id, std::move(key));
    }
  }
  void TearDown() override { KVSTradeReset(); }

  CStockkeyPoolMgr pool_;
};

}  // namespace

TEST_F(HoldingTotalsTest, TheColumnsTotalTheSharesHeldOutrightAndOnMarginAtTheirLastPrices) {
  ASSERT_TRUE(KVSSetAccountPositions(kTsid, "9801234", HVP_MARKET_STOCK,
                                     {
                                         // 550 a share: 2000 outright and 1000 on margin, now at 600.
                                         {"2330.TW", 2000, 1000, 0, 1650000},
                                         // 50 a share, now at 45.
                                         {"1101.TW", 1000, 0, 0, 50000},
                                         // A symbol the market data does not know, so no last price: it
                                         // counts at its cost.
                                         {"2317.TW", 1000, 0, 0, 80000},
                                         // A short sale alone: no cost, in neither column.
                                         {"2454.TW", 0, 0, 1000, 0},
                                     }));
  AccountSummaryAmounts totals{};
  ASSERT_TRUE(ComputeHoldingTotals(kTsid, "9801234", pool_, totals));
  const struct {
    const char* name;
    int base;
    double outright, margin;
  } kTotals[] = {
      {"cost", kTotalCost, 1100000 + 50000 + 80000, 550000},
      {"symbols", kTotalSymbols, 3, 1},
      {"market value", kTotalMarketValue, 1200000 + 45000 + 80000, 600000},
      {"shares", kTotalShares, 4000, 1000},
      {"unrealised", kTotalUnrealised, 100000 - 5000, 50000},
      {"return", kTotalReturn, 95000.0 / 1230000 * 100, 50000.0 / 550000 * 100},
  };
  for (const auto& total : kTotals) {
    EXPECT_NEAR(totals[total.base], total.outright, 1e-6) << total.name;
    EXPECT_NEAR(totals[total.base + 1], total.margin, 1e-6) << total.name;
  }
  // The summary's rows in caption order: value, cost, shares, symbols, unrealised gain, return.
  std::vector<std::string> first, second;
  FormatAccountAmountsByRule(0, totals, first, second);
  EXPECT_EQ(first, (std::vector<std::string>{"1325000", "1230000", "4000", "3", "95000", "8"}));
  EXPECT_EQ(second, (std::vector<std::string>{"600000", "550000", "1000", "1", "50000", "9"}));
}

TEST_F(HoldingTotalsTest, AnAccountWithoutKeptHoldingsHasNoTotalsAndOneHoldingNothingHasZeros) {
  AccountSummaryAmounts totals{};
  totals[kTotalCost] = 7;
  EXPECT_FALSE(ComputeHoldingTotals(kTsid, "9801234", pool_, totals));
  EXPECT_EQ(totals[kTotalCost], 7) << "the summary stays as it was";
  ASSERT_TRUE(KVSSetAccountPositions(kTsid, "9801234", HVP_MARKET_STOCK, {}));
  ASSERT_TRUE(ComputeHoldingTotals(kTsid, "9801234", pool_, totals));
  EXPECT_EQ(totals, AccountSummaryAmounts{});
  EXPECT_FALSE(ComputeHoldingTotals(kTsid, "9805678", pool_, totals)) << "another account of the service";
}
