// The Hong Kong broker windows' rows: broker numbers level by level with separators, empty rows for levels
// without brokers, four-digit numbers and the names of the broker-name table's ranges.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "tick/BrokerTableRows.h"
#include "tick/TickConstants.h"

namespace {

CStockKey BrokerTableKey(const std::vector<int>& entries) {
  CStockKey key(CStockAttr("0700.HK", kTickHongKongExchange, kTickHongKongSymbolType, 2));
  for (int value : entries) {
    QuoteFields tick;
    tick[48].number = value;
    key.AddTick(kBrokerQueueExplicitSeries, tick);
  }
  return key;
}

class BrokerTableRowsTest : public testing::Test {
 protected:
  void SetUp() override {
    CStockKey::SetInfoArray(kBrokerNameInfoKind,
                            {{"0100", "0199", "Range One"}, {"0007", "0007", "Seven"}, {"0300"}, {"0400", "0400"}});
  }
  void TearDown() override { CStockKey::SetInfoArray(kBrokerNameInfoKind, {}); }
};

TEST_F(BrokerTableRowsTest, LevelsOfTwoNoneAndOneBrokerGiveSixRows) {
  // Bid levels with 2, 0 and 1 brokers; one ask level with one broker.
  CStockKey key = BrokerTableKey({3, 1, 100, 5, 2, 99, 6, 0, 98, 7, 1, 101, 8, 1, 7, 150, 400, 199});
  CBrokerTableRows rows;
  ASSERT_TRUE(rows.Rebuild(&key));
  EXPECT_EQ(rows.CountRows(0), 6);
  EXPECT_EQ(rows.GetRows(0), (std::vector<std::string>{"0007", "0150", "-1s", "", "-2s", "0400"}));
  EXPECT_EQ(rows.GetNames(0), (std::vector<std::string>{"Seven", "Range One", "-1s", "", "-2s", ""}));
  // A single level with one broker: one row and no separator. The last number of a range matches too.
  EXPECT_EQ(rows.CountRows(1), 1);
  EXPECT_EQ(rows.GetRows(1), (std::vector<std::string>{"0199"}));
  EXPECT_EQ(rows.GetNames(1), (std::vector<std::string>{"Range One"}));
  EXPECT_EQ(rows.CountRows(2), 0);
}

TEST_F(BrokerTableRowsTest, NumbersTakeFourDigitsAndTheirRangesName) {
  const struct {
    int number;
    const char* text;
  } numbers[] = {{7, "0007"}, {32, "0032"}, {12345, "12345"}, {0, "0000"}};
  for (const auto& n : numbers) EXPECT_EQ(CBrokerTableRows::FormatBrokerNumber(n.number), n.text);
  CInfoArray table = CStockKey().GetInfoArray(kBrokerNameInfoKind);
  const struct {
    const char* number;
    const char* name;  // null: no entry
  } names[] = {{"150", "Range One"}, {"0100", "Range One"}, {"0199", "Range One"}, {"7", "Seven"},
               {"0200", nullptr},    {"0300", nullptr}};
  for (const auto& n : names) {
    const CInfoEntry* entry = CBrokerTableRows::FindBrokerName(table, n.number);
    if (n.name == nullptr) {
      EXPECT_EQ(entry, nullptr) << n.number;
    } else {
      ASSERT_NE(entry, nullptr) << n.number;
      EXPECT_EQ((*entry)[2], n.name);
    }
  }
  EXPECT_EQ(CBrokerTableRows::FindBrokerName({}, "0100"), nullptr);
}

TEST_F(BrokerTableRowsTest, NoSeriesOrNoNameTableLeavesTheRowsEmpty) {
  CStockKey empty = BrokerTableKey({});
  CBrokerTableRows rows;
  EXPECT_FALSE(rows.Rebuild(&empty));
  EXPECT_FALSE(rows.Rebuild(nullptr));
  EXPECT_TRUE(rows.GetRows(0).empty());
  CStockKey::SetInfoArray(kBrokerNameInfoKind, {});
  CStockKey key = BrokerTableKey({1, 0, 100, 5, 1, 7});
  EXPECT_TRUE(rows.Rebuild(&key));
  // The queue decodes (one row's worth) but without names no row is built.
  EXPECT_EQ(rows.CountRows(0), 1);
  EXPECT_TRUE(rows.GetRows(0).empty());
  EXPECT_TRUE(rows.GetNames(0).empty());
}

}  // namespace
