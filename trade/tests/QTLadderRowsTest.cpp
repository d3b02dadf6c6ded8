// The rows of the quick-trade price ladder: centred on the last price without limits and at the first build, from
// limit-up to limit-down after it, market and totals rows, and a quote without any price.
#include <gtest/gtest.h>

#include <vector>

#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "trade/quicktrade/QTLadderRows.h"

namespace qt_ladder_rows_test {

constexpr int M = CQTLadderRows::kMarketPrice;

CStockKey TwStock(int last, int up, int down) {
  CStockAttr attr("2330.TW", 1, 1);
  attr.SetDecimalPt(2);
  attr.SetSpreadTable(kSpreadTableTwStock);
  CStockKey key(attr);
  if (last != kMissingInt) key.SetField(kFieldLast, last);
  if (up != kMissingInt) key.SetField(kFieldLimitUp, up);
  if (down != kMissingInt) key.SetField(kFieldLimitDown, down);
  return key;
}

TEST(QTLadderRowsTest, WithoutLimitsTheRowsAreCentredOnTheLastPrice) {
  for (bool market : {true, false}) {
    SCOPED_TRACE(market);
    CQTLadderRows rows;
    // 500 to 1000 trade in steps of 1.00.
    EXPECT_TRUE(rows.Build(TwStock(58000, kMissingInt, kMissingInt), market, true));
    ASSERT_EQ(rows.GetCount(), 101);
    EXPECT_EQ(rows.GetLastRow(), 50);
    EXPECT_EQ(rows.GetPrice(50), 58000);
    EXPECT_EQ(rows.GetPrice(49), 58100);
    EXPECT_EQ(rows.GetPrice(51), 57900);
    EXPECT_EQ(rows.GetPrice(1), 62900);
    EXPECT_EQ(rows.GetPrice(0), market ? M : 63000);
    EXPECT_EQ(rows.GetPrice(98), 53200);
    EXPECT_EQ(rows.GetPrice(99), market ? M : 53100);
    EXPECT_EQ(rows.GetPrice(100), 0) << "the totals row";
    EXPECT_EQ(rows.IsMarketRow(0), market);
  }
}

TEST(QTLadderRowsTest, TheFirstBuildIsCentredAndTheNextFollowsTheLimits) {
  CQTLadderRows rows;
  const CStockKey key = TwStock(58000, 63800, 52200);
  rows.Build(key, true, true);
  EXPECT_EQ(rows.GetCount(), 101);
  EXPECT_TRUE(rows.Build(key, true, true));
  // A market row, 63800 down to 52200 in steps of 100 (117 prices), a market row and the totals row.
  ASSERT_EQ(rows.GetCount(), 120);
  EXPECT_EQ(rows.GetPrice(0), M);
  EXPECT_EQ(rows.GetPrice(1), 63800);
  EXPECT_EQ(rows.GetPrice(117), 52200);
  EXPECT_EQ(rows.GetPrice(118), M);
  EXPECT_EQ(rows.GetPrice(119), 0);
  EXPECT_EQ(rows.GetLastRow(), 59);
  EXPECT_EQ(rows.GetPrice(rows.GetLastRow()), 58000);
  // The last price moves: the rows stay, the last-price row follows (the first row not above it).
  EXPECT_FALSE(rows.Build(TwStock(57950, 63800, 52200), true, true));
  EXPECT_EQ(rows.GetLastRow(), 60);

  // Without market rows; a range across a band boundary steps by the band below each price.
  CQTLadderRows simulated;
  const CStockKey band = TwStock(1000, 1010, 990);
  simulated.Build(band, false, false);
  simulated.Build(band, false, false);
  EXPECT_EQ(simulated.GetPrices(), (std::vector<int>{1010, 1005, 1000, 999, 998, 997, 996, 995, 994, 993, 992, 991,
                                                     990, 0}));
  EXPECT_EQ(simulated.GetLastRow(), 2);
}

TEST(QTLadderRowsTest, TheReferencePriceStandsInAndNoPriceGivesEmptyRows) {
  CQTLadderRows rows;
  CStockKey key = TwStock(kMissingInt, kMissingInt, kMissingInt);
  key.SetField(kFieldReference, 1500);
  rows.Build(key, false, true);
  EXPECT_EQ(rows.GetPrice(50), 1500);

  CQTLadderRows none;
  none.Build(TwStock(kMissingInt, kMissingInt, kMissingInt), true, true);
  EXPECT_EQ(none.GetPrices(), std::vector<int>(101, 0));
  // With centre mode off, an empty ladder takes the first price that comes; a built one stays where it is.
  none.Build(TwStock(58000, kMissingInt, kMissingInt), true, false);
  EXPECT_EQ(none.GetPrice(50), 58000);
  none.Build(TwStock(59000, kMissingInt, kMissingInt), true, false);
  EXPECT_EQ(none.GetPrice(50), 58000);
  none.Build(TwStock(59000, kMissingInt, kMissingInt), true, true);
  EXPECT_EQ(none.GetPrice(50), 59000);
}

}  // namespace qt_ladder_rows_test
