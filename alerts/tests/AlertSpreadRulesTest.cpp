// Prices in the alert list show the decimals their tick-size rule's tick has at that price, cut to them: a rule of
// the test's own, the quote library's real table, and the library failing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "alerts/AlertSpreadRules.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/SpreadTable.h"

namespace {

HQSpreadRule BandRule(std::int16_t number, std::int16_t shift) {
  HQSpreadRule rule;
  std::memset(&rule, 0, sizeof rule);
  rule.number = number;
  rule.shift = shift;
  return rule;
}

TEST(AlertSpreadRulesTest, ATickShowsTheDecimalsItHas) {
  // Four decimals under a rule of shift 2: ticks 5, 50 and 100 (0.05, 0.5, 1) show 2, 1 and 0 decimals.
  auto* rules = new HQSpreadRule[2];
  rules[0] = BandRule(7, 2);
  rules[0].bands[0] = {0, 1000, 5};         // below 10.00
  rules[0].bands[1] = {1000, 10000, 50};    // below 100.00
  rules[0].bands[2] = {10000, kHQSpreadOpenBound, 100};
  rules[1] = BandRule(8, 2);
  rules[1].fixedTick = 10;  // one step whatever the price
  CAlertSpreadRules table;
  table.Adopt(rules, 2);
  ASSERT_EQ(table.Count(), 2);
  ASSERT_NE(table.Find(7), nullptr);
  EXPECT_EQ(table.Find(9), nullptr);
  struct Row {
    int rule;
    double price;
    int shown;
    std::string text;
  };
  for (const Row& row : {Row{7, 9.8765, 2, "9.87"}, Row{7, 10.0, 1, "10.0"}, Row{7, 57.59, 1, "57.5"},
                         Row{7, 100.0, 0, "100"}, Row{7, 123456.78, 0, "123456"}, Row{8, 3.14159, 1, "3.1"}}) {
    const HQSpreadRule* rule = table.Find(row.rule);
    const long long v = static_cast<long long>(row.price * 10000 + 0.5);
    EXPECT_EQ(CAlertSpreadRules::ShownDecimals(*rule, v, 4), row.shown) << row.price;
    EXPECT_EQ(AlertPriceText(row.price, 4, rule), row.text) << row.price;
  }
  // Without a rule, or in a band-less rule with no band holding the price (tick 1 of shift 2), the decimals fall
  // back: the symbol's own, or the shift's.
  EXPECT_EQ(AlertPriceText(57.59, 4, nullptr), "57.5900");
  const HQSpreadRule empty = BandRule(9, 2);
  EXPECT_EQ(AlertPriceText(57.59, 4, &empty), "57.59");
}

TEST(AlertSpreadRulesTest, TheLibrarysTableShowsPricesAsTheExchangeTradesThem) {
  HQTestReset(1);
  CAlertSpreadRules table;
  table.Load();
  ASSERT_GT(table.Count(), 0);
  const HQSpreadRule* twStock = table.Find(kSpreadTableTwStock);
  ASSERT_NE(twStock, nullptr);
  // Taiwan's listed stocks: 0.01 below 10, 0.05 below 50, 0.1 below 100, 0.5 below 500, 1 below 1000, then 5.
  struct Row {
    double price;
    std::string text;
  };
  for (const Row& row : {Row{9.99, "9.99"}, Row{25.05, "25.05"}, Row{75.3, "75.3"}, Row{250.5, "250.5"},
                         Row{600, "600"}, Row{1005, "1005"}, Row{99999, "99999"}})
    EXPECT_EQ(AlertPriceText(row.price, 2, twStock), row.text) << row.price;
  const HQSpreadRule* index = table.Find(kSpreadTableIndex);
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(AlertPriceText(17234.56, 2, index), "17234.56");

  // A library that fails leaves the table empty; the list then shows the symbols' own decimals.
  HQTestSetFail(HQOp::GetSpreadRule, true);
  table.Load();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Find(kSpreadTableTwStock), nullptr);
  HQTestReset(1);
}

}  // namespace
