// Tick sizes and next valid prices of the quote library's symbol attributes, against the exchanges' tables.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "sim/market/SimUniverse.h"

namespace {

// Prices here are whole numbers of a symbol's smallest unit, so 1045.00 at two decimals is 104500.
// Each table-driven row gives a new attribute its decimals and table, then compares the step and
// the neighbouring prices with expected numbers. One test runs the table lookup against the
// simulated market's own tick sizes instead. The rest cover missing prices and the text form.
struct SpreadCase {
  int table;
  int decimals;
  int price;
  int tick;
  int upper;
  int lower;
};

TEST(SpreadTableTest, TickSizesAndNextPricesFollowTheTablesBands) {
  const SpreadCase cases[] = {
      // Taiwan stocks in cents: 0.01 below 10, 0.05 from 10, 0.5 from 100 ... 5 from 1000.
      {kSpreadTableTwStock, 2, 999, 1, 1000, 998},
      {kSpreadTableTwStock, 2, 1000, 5, 1005, 999},
      {kSpreadTableTwStock, 2, 1003, 5, 1005, 1000},  // off the grid: to the nearest grid prices
      {kSpreadTableTwStock, 2, 104500, 500, 105000, 104000},
      {kSpreadTableTwStock, 2, 100000, 500, 100500, 99900},  // below 1000 the step is 1
      // Hong Kong in thousandths: 0.01 below 10, 0.02 from 10.
      {kSpreadTableHkStock, 3, 10000, 20, 10020, 9990},
      {kSpreadTableHkStock, 3, 249, 1, 250, 248},
      // The cross-rate currencies in 1/10000: 0.0001 below 10, 0.01 from 100.
      {kSpreadTableCurrency, 4, 10842, 1, 10843, 10841},
      {kSpreadTableCurrency, 4, 1493500, 100, 1493600, 1493400},
      // No table: one smallest unit.
      {kSpreadTableNone, 2, 1234, 1, 1235, 1233},
      {kSpreadTableTwStock, 2, 0, 1, 1, 0},
  };
  for (const SpreadCase& c : cases) {
    CStockAttr attr("X", 1, 1);
    attr.SetDecimalPt(c.decimals);
    attr.SetSpreadTable(c.table);
    SCOPED_TRACE(std::to_string(c.table) + " at " + std::to_string(c.price));
    EXPECT_EQ(attr.FindSpread(c.price), c.tick);
    EXPECT_EQ(attr.FindUpperPrice(c.price), c.upper);
    // The step down can differ from the tick: 1000 has a tick of 5, yet its lower price is 999,
    // because the band beneath steps by 1. At 0 the lower price stays 0 instead of turning
    // negative.
    EXPECT_EQ(attr.FindLowerPrice(c.price), c.lower);
  }
}

TEST(SpreadTableTest, OneTickStepsAndTheGridCheckOfTheQuickTradeLadder) {
  const struct {
    int table;
    int price;
    // These add or take one tick without moving to the grid: 1003 gives 1008 and 998, where
    // FindUpperPrice and FindLowerPrice give 1005 and 1000.
    int upper1;
    int lower1;
    bool onTick;
  } cases[] = {
      {kSpreadTableTwStock, 999, 1000, 998, true},   // the band below 10: 0.01
      {kSpreadTableTwStock, 1000, 1005, 999, true},  // a band's first price steps down by the band under it
      {kSpreadTableTwStock, 1003, 1008, 998, false},
      {kSpreadTableTwStock, 100000, 100500, 99900, true},
      {kSpreadTableTwStock, 100100, 100600, 99600, false},
      {kSpreadTableTwStock, 1, 2, 0, true},
      {kSpreadTableTwStock, 0, 1, 0, false},
      {kSpreadTableNone, 1234, 1235, 1233, true},
  };
  for (const auto& c : cases) {
    CStockAttr attr("X", 1, 1);
    attr.SetDecimalPt(2);
    attr.SetSpreadTable(c.table);
    SCOPED_TRACE(std::to_string(c.table) + " at " + std::to_string(c.price));
    EXPECT_EQ(attr.FindUpperPrice1(c.price), c.upper1);
    EXPECT_EQ(attr.FindLowerPrice1(c.price), c.lower1);
    // A price on the grid comes back from CheckUpperPrice unchanged. The test for a positive price
    // makes the row at 0 count as off the grid, whatever the call returns there.
    EXPECT_EQ(attr.CheckUpperPrice(c.price) == c.price && c.price > 0, c.onTick);
  }
  CStockAttr attr("X", 1, 1);
  for (int missing : {kMissingInt}) {
    // The missing marker has to pass through untouched; adding a step would turn it into an
    // ordinary-looking price.
    EXPECT_EQ(attr.FindUpperPrice1(missing), missing);
    EXPECT_EQ(attr.FindLowerPrice1(missing), missing);
    EXPECT_EQ(attr.CheckUpperPrice(missing), missing);
  }
}

TEST(SpreadTableTest, EverySymbolsStepMatchesTheSimulatedMarketAtItsOwnDecimals) {
  const CSimUniverse universe;
  for (const SimSymbol& s : universe.Symbols()) {
    std::int64_t unit = kSimPriceScale;
    // After the loop, unit is the number of simulator price units in one smallest unit of this
    // symbol.
    for (int d = 0; d < s.decimals; ++d) unit /= 10;
    const int price = static_cast<int>(s.basePrice / unit);
    // Table numbers must follow the simulator's rules in the same order, shifted by one;
    // reordering either list breaks this mapping.
    const int table = static_cast<int>(s.rule) + 1;
    const std::int64_t expected = CSimUniverse::TickSize(s.rule, s.basePrice) / unit;
    // A simulator tick finer than the symbol's smallest unit divides down to 0, and the table must
    // then answer 1.
    ASSERT_EQ(SpreadTableTickSize(table, price, s.decimals), expected > 0 ? expected : 1) << s.id;
  }
}

TEST(SpreadTableTest, MissingPricesStayMissingAndPrintAsDashes) {
  CStockAttr attr("2330.TW", 1, 1);
  attr.SetDecimalPt(2);
  attr.SetSpreadTable(kSpreadTableTwStock);
  EXPECT_EQ(attr.FindUpperPrice(kMissingInt), kMissingInt);
  EXPECT_EQ(attr.FindLowerPrice(kMissingInt), kMissingInt);
  EXPECT_EQ(attr.GetPriceString(kMissingInt), "--");
  EXPECT_EQ(attr.GetPriceString(104500), "1045.00");
  EXPECT_EQ(attr.GetPriceString(-150), "-1.50");
}

// Prices are written in whole numbers; printf of the scaled value is the reference they must match.
TEST(SpreadTableTest, PriceTextsMatchPrintfOfTheScaledValue) {
  // Small values test the padding and the sign: -5 at two decimals must read -0.05, although its
  // whole part is 0.
  const int prices[] = {0, 1, -1, 5, -5, 9, 10, 99, 100, 101, -150, 104500, 999999, 1000000, 2147483647,
                        -2147483647, 123456789};
  CStockAttr attr("2330.TW", 1, 1);
  for (int decimals = 0; decimals <= 6; ++decimals) {
    attr.SetDecimalPt(decimals);
    // A double holds these ten-digit integers exactly, so printf rounds the quotient back to the
    // same digits.
    double divisor = 1;
    for (int i = 0; i < decimals; ++i) divisor *= 10;
    for (int price : prices) {
      char reference[64];
      std::snprintf(reference, sizeof reference, "%.*f", decimals, price / divisor);
      EXPECT_EQ(attr.GetPriceString(price), reference) << price << " with " << decimals << " decimals";
    }
  }
}

}  // namespace
