// The service's price levels and their information table, the day series it adds for the intraday chart (order
// totals, minutes, the futures' basis) at the symbol's decimals, and the trading sections of a night session.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "ext/marketdata/HQBoardTicks.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "sim/market/SimDerivedItems.h"

namespace {

class DBDataTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(5); }
  void TearDown() override { HQTestReset(5); }
};

int FieldOf(const HQTickEntry& entry, int field) {
  for (const HQTickValue& v : entry)
    if (v.field == field) return v.value;
  return static_cast<int>(0x80000000u);
}

TEST_F(DBDataTest, PriceLevelsAndTheirDescriptionsComeAsRowsOfText) {
  HQTextRows levels;
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_PRICE_LEVELS, "", &levels));
  ASSERT_EQ(levels.size(), 9u);
  HQTextRows info;
  ASSERT_TRUE(HQGetInfoData(HQ_INFO_PRICE_LEVELS, &info));
  for (const auto& level : levels) {
    ASSERT_EQ(level.size(), 2u);
    EXPECT_GT(std::stod(level[1]), 0) << level[0];
    bool described = false;
    for (const auto& row : info) described = described || (row[0] == level[0] && !row[1].empty());
    EXPECT_TRUE(described) << level[0];
  }
  // The CDP levels fall from AH to AL.
  EXPECT_EQ(levels[0][0], "AH");
  EXPECT_EQ(levels[4][0], "AL");
  for (size_t i = 1; i < 5; ++i) EXPECT_GE(std::stod(levels[i - 1][1]), std::stod(levels[i][1]));

  HQTextRows none{{"x"}};
  EXPECT_FALSE(HQGetDBItems("NOPE.TW", HQ_DB_PRICE_LEVELS, "", &none));
  EXPECT_FALSE(HQGetDBItems("2330.TW", 45, "", &none));  // a kind the service keeps none of
  EXPECT_FALSE(HQGetInfoData(7, &none));
  HQTestSetFail(HQOp::GetDBData, true);
  EXPECT_FALSE(HQGetDBItems("2330.TW", HQ_DB_PRICE_LEVELS, "", &levels));
  EXPECT_FALSE(HQGetInfoData(HQ_INFO_PRICE_LEVELS, &info));
}

TEST_F(DBDataTest, CreditRatesComeDatedAndOtherKindsUndated) {
  HQTextRows rows;
  std::vector<long> dates;
  ASSERT_TRUE(HQGetDBItems("0005.HK", HQ_DB_CREDIT_RATES, "", &rows, &dates));
  ASSERT_GE(rows.size(), 3u);
  ASSERT_EQ(dates.size(), rows.size());
  EXPECT_LT(dates[0], dates[1]) << "one record of the day before, the rest of today";
  for (size_t i = 1; i < dates.size(); ++i) EXPECT_EQ(dates[i], dates[1]);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 3u);
  // A stock of another market has none; the price levels carry no dates.
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_CREDIT_RATES, "", &rows, &dates));
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(dates.empty());
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_PRICE_LEVELS, "", &rows, &dates));
  EXPECT_EQ(dates, std::vector<long>(rows.size(), 0));
  HQTestSetFail(HQOp::GetDBData, true);
  EXPECT_FALSE(HQGetDBItems("0005.HK", HQ_DB_CREDIT_RATES, "", &rows, &dates));
}

TEST_F(DBDataTest, ExRightsItemsComeDatedForTheStocksThatHaveThem) {
  int with = 0, without = 0;
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW", "2603.TW", "2303.TW", "0005.HK", "0700.HK"}) {
    SCOPED_TRACE(id);
    HQTextRows rows{{"old"}};
    std::vector<long> dates{1};
    ASSERT_TRUE(HQGetDBItems(id, HQ_DB_EX_RIGHTS, "", &rows, &dates));
    ASSERT_EQ(dates.size(), rows.size());
    (rows.empty() ? without : with)++;
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(rows[i].size(), 3u);
      EXPECT_EQ(rows[i][0], std::to_string(dates[i]));
      EXPECT_FALSE(rows[i][1].empty());
      EXPECT_TRUE(rows[i][2] == "1" || rows[i][2] == "2") << rows[i][2];
    }
  }
  EXPECT_GT(with, 0);
  EXPECT_GT(without, 0);
  HQTextRows rows;
  ASSERT_TRUE(HQGetDBItems("TXF00.TF", HQ_DB_EX_RIGHTS, "", &rows));
  EXPECT_TRUE(rows.empty()) << "futures have no ex-rights days";
  HQTestSetFail(HQOp::GetDBData, true);
  EXPECT_FALSE(HQGetDBItems("2330.TW", HQ_DB_EX_RIGHTS, "", &rows));
}

TEST_F(DBDataTest, DaySeriesComeAtTheSymbolsDecimalsFromAnyIndexOn) {
  HQTestSetRate(200);
  HQTestAdvance(20 * 60 * 1000);
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord("TXF00.TF", &quote));
  ASSERT_GT(quote.tickCount, 0);

  std::vector<HQTickEntry> minutes;
  ASSERT_TRUE(HQGetBoardTicks("TXF00.TF", 50, 0, &minutes));
  int count = 0;
  ASSERT_TRUE(HQGetBoardTickCount("TXF00.TF", 50, &count));
  ASSERT_EQ(static_cast<int>(minutes.size()), count);
  ASSERT_GT(count, 10);
  // TXF00 has no decimals: its closes are whole points, the last one the last trade.
  EXPECT_EQ(FieldOf(minutes.back(), 514), static_cast<int>(std::lround(quote.last)));
  EXPECT_EQ(FieldOf(minutes.back(), 517), static_cast<int>(quote.volume));
  EXPECT_NE(FieldOf(minutes.back(), 518), static_cast<int>(0x80000000u));
  std::vector<HQTickEntry> tail;
  ASSERT_TRUE(HQGetBoardTicks("TXF00.TF", 50, count - 2, &tail));
  ASSERT_EQ(tail.size(), 2u);
  EXPECT_EQ(FieldOf(tail[0], 514), FieldOf(minutes[static_cast<size_t>(count - 2)], 514));

  std::vector<HQTickEntry> trades;
  std::vector<HQTickEntry> totals;
  ASSERT_TRUE(HQGetBoardTicks("TXF00.TF", 1, 0, &trades));
  ASSERT_TRUE(HQGetBoardTicks("TXF00.TF", 2, 0, &totals));
  ASSERT_EQ(trades.size(), totals.size());
  ASSERT_TRUE(HQGetBoardTickCount("TXF00.TF", 2, &count));
  EXPECT_EQ(static_cast<size_t>(count), totals.size());
  // The basis of a trade is a price difference at the contract's decimals.
  for (const HQTickEntry& t : trades) ASSERT_LT(std::abs(FieldOf(t, 66)), 5000) << "points, not 1/10000";
  EXPECT_GT(FieldOf(totals.back(), 40), 0);

  // A stock of two decimals: its minutes' prices in hundredths.
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
  ASSERT_TRUE(HQGetBoardTicks("2330.TW", 50, 0, &minutes));
  ASSERT_FALSE(minutes.empty());
  EXPECT_EQ(FieldOf(minutes.back(), 514), static_cast<int>(std::lround(quote.last * 100)));
  EXPECT_EQ(FieldOf(minutes.back(), 518), static_cast<int>(0x80000000u));
}

TEST_F(DBDataTest, AFuturesContractListsItsNightSessionFirst) {
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetBaseAttrs("TXF00.TF,2330.TW", &attrs, &count, 1));
  ASSERT_EQ(count, 2);
  const std::vector<int> futures(attrs[0].sessions, attrs[0].sessions + 4);
  const std::vector<int> stock(attrs[1].sessions, attrs[1].sessions + 4);
  delete[] attrs;
  EXPECT_EQ(futures, (std::vector<int>{15002400, 500, 8451345, 0}));
  EXPECT_EQ(stock, (std::vector<int>{9001330, 0, 0, 0}));
}

}  // namespace

namespace dbdata_attr_test {

TEST(DBDataBasicAttrTest, TheBasicAttributesComeAsOneBodyBlock) {
  HQTestReset(5);
  HQTextRows rows;
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_BASIC_ATTR, "", &rows));
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 1u);
  EXPECT_EQ(rows[0][0].rfind("<body>", 0), 0u);
  EXPECT_NE(rows[0][0].find("2330"), std::string::npos);
  EXPECT_FALSE(HQGetDBItems("NOPE.TW", HQ_DB_BASIC_ATTR, "", &rows));
}

}  // namespace dbdata_attr_test

// The day's volume at each price: kind 1 the days before today undated, kind 9 the same rows dated by the last
// day they cover (the day before, while today trades), both rows of price and volume with the range rows' low
// and high, as the simulated market gives them.
TEST_F(DBDataTest, ThePriceVolumeKindsAreThePastDaysRowsAndKindNineIsDated) {
  HQTextRows days;
  std::vector<long> undated;
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_PRICE_VOLUME_DAYS, "", &days, &undated));
  ASSERT_FALSE(days.empty());
  for (long date : undated) EXPECT_EQ(date, 0);
  HQTextRows dated;
  std::vector<long> dates;
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_PRICE_VOLUME_DATED, "", &dated, &dates));
  EXPECT_EQ(dated, days);
  ASSERT_EQ(dates.size(), dated.size());
  for (long date : dates) {
    EXPECT_GT(date, 20000101);
    EXPECT_EQ(date, dates.front());
  }
  for (const auto& row : days) EXPECT_TRUE(row.size() == 2 || row.size() == 4) << row.size();
  HQTestSetFail(HQOp::GetDBData, true);
  EXPECT_FALSE(HQGetDBItems("2330.TW", HQ_DB_PRICE_VOLUME_DAYS, "", &days, &undated));
}

// A stock's related and comparison lists: item 35's rows name their symbols as a base-attribute query, which the
// service answers with a record a symbol, in the row's order.
TEST_F(DBDataTest, TheDerivedItemsRowsResolveToTheirSymbolsRecords) {
  HQTextRows rows;
  ASSERT_TRUE(HQGetDBItems("2330.TW", kSimDBDerivedItems, "", &rows));
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    ASSERT_EQ(row.size(), 3u);
    HQBaseAttr* records = nullptr;
    int count = 0;
    ASSERT_TRUE(HQGetBaseAttrs(row[2], &records, &count, 1));
    ASSERT_GT(count, 0);
    std::string joined;
    for (int i = 0; i < count; ++i) joined += (i == 0 ? "" : ",") + std::string(records[i].info.id);
    delete[] records;
    EXPECT_EQ(joined, row[2]);
  }
}
