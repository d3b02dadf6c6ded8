// The texts of a key's calculated series (basis, inner value, theoretical price, option figures) and the basis at a
// time of the day, from the feed's field or from the linked underlying.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/StockKey.h"

namespace {

constexpr double kTextsMissing = -2147483648.0;

CStockKey KeyWithDecimals(int decimals) {
  CStockAttr attr("TXF", 3, 6);
  attr.SetDecimalPt(decimals);
  attr.SetSpreadTable(kSpreadTableTwStock);
  return CStockKey(attr);
}

void AddTrade(CStockKey& key, int time, int price, int basis = kMissingInt) {
  QuoteFields tick;
  tick[47].number = time;
  tick[48].number = price;
  if (basis != kMissingInt) tick[66].number = basis;
  key.AddTick(1, tick);
}

TEST(StockKeyValueTextsTest, EachKindShowsItsValueInItsUnits) {
  const CStockKey two = KeyWithDecimals(2);
  const CStockKey none = KeyWithDecimals(0);
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"basis, two decimals", two.GetBaseDifString(-1250), "-12.50"},
      {"basis, whole points", none.GetBaseDifString(37), "37"},
      {"basis missing", two.GetBaseDifString(kTextsMissing), "--"},
      {"inner value", two.GetInnerValueString(1234567), "12345.67"},
      {"inner value missing", two.GetInnerValueString(kTextsMissing), "--"},
      {"theoretical price, 2 digits", two.GetTheoryPriceString(12345, 2), "123.45"},
      // The scale labels ask for no decimals: half a unit rounds away from zero.
      {"theoretical price, 0 digits", two.GetTheoryPriceString(12350, 0), "124"},
      {"theoretical price, 0 digits, below", two.GetTheoryPriceString(12349, 0), "123"},
      {"theoretical price missing", two.GetTheoryPriceString(kTextsMissing, 2), "--"},
      {"delta", two.GetOPTVolatilityString(5125, FALSE), "0.5125"},
      {"negative theta", two.GetOPTVolatilityString(-31251, FALSE), "-3.1251"},
      {"volatility 0.2345 as a percentage", two.GetOPTVolatilityString(2345, TRUE), "23.45"},
      // 12.125 is exact in binary; printf alone would give 12.12.
      {"volatility, half away from zero", two.GetOPTVolatilityString(1212.5, TRUE), "12.13"},
      {"volatility, negative half", two.GetOPTVolatilityString(-1212.5, TRUE), "-12.13"},
      {"a tiny negative is no minus zero", two.GetOPTVolatilityString(-0.1, TRUE), "0.00"},
      {"option figure missing", two.GetOPTVolatilityString(kTextsMissing, TRUE), "--"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

TEST(StockKeyValueTextsTest, TheBasisAtATimeComesFromTheTradeThenFromTheUnderlying) {
  CStockKey futures = KeyWithDecimals(0);
  // The feed's basis rides on the trades.
  AddTrade(futures, 32400, 23000, -15);
  AddTrade(futures, 32460, 23010, -20);
  AddTrade(futures, 32520, 23020, -25);
  EXPECT_EQ(futures.GetBaseDif(32460), -20);
  EXPECT_EQ(futures.GetBaseDif(32500), -20);  // the last trade before the time
  EXPECT_EQ(futures.GetBaseDif(40000), -25);
  EXPECT_EQ(futures.GetBaseDif(32399), kMissingInt);  // before the first trade

  // Without the field, the linked underlying (an index with two decimals) at the same time gives it.
  CStockKey bare = KeyWithDecimals(0);
  AddTrade(bare, 32400, 23000);
  AddTrade(bare, 32460, 23010);
  EXPECT_EQ(bare.GetBaseDif(32460), kMissingInt);  // no underlying yet
  CStockAttr indexAttr("TSE", 3, 2);
  indexAttr.SetDecimalPt(2);
  CStockKey index(indexAttr);
  AddTrade(index, 32400, 2298560);  // 22985.60
  AddTrade(index, 32455, 2299540);  // 22995.40
  bare.SetLinkedKey(&index);
  EXPECT_EQ(bare.GetBaseDif(32400), 22986 - 23000);
  EXPECT_EQ(bare.GetBaseDif(32460), 22995 - 23010);

  // A night session: the evening's trade is found by its own time, not the morning's smaller one after it.
  CStockKey night = KeyWithDecimals(0);
  AddTrade(night, 82800, 23100, 7);  // 23:00
  AddTrade(night, 3600, 23120, 9);   // 01:00, the next calendar day
  EXPECT_EQ(night.GetBaseDif(82800), 7);
  EXPECT_EQ(night.GetBaseDif(3600), 9);
}

TEST(StockKeyValueTextsTest, TheInnerValueStepIsTheTickSizeAtTheValue) {
  const CStockKey key = KeyWithDecimals(2);
  // The Taiwan table: 0.05 from 10 to 50, 0.10 from 50 to 100, 5 from 1000.
  EXPECT_EQ(key.FindInnerValueSpread(4999), 5);
  EXPECT_EQ(key.FindInnerValueSpread(5000), 10);
  EXPECT_EQ(key.FindInnerValueSpread(150000), 500);
  EXPECT_EQ(key.FindInnerValueSpread(kMissingInt), 0);
}

}  // namespace
