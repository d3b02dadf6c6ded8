// What the intraday chart reads through the feed: a futures contract's four trading sections (night session
// first), the price levels and their descriptions asked by a key (named as the chart's CDP level names), and the
// day series (minutes, order totals, trades with their basis) brought up a little at a time exactly as one read
// gives them, also across the futures' new trading day at 15:00.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQBoardTicks.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr unsigned kLevelNameFirst = 39149;  // AH, NH, NL, AL

class MarketFeedLevelsTest : public MarketFeedFixture<9> {
 protected:
  void TearDown() override {
    CStockKey::SetInfoArray(kFeedPriceLevelKind, {});
    MarketFeedFixture::TearDown();
  }
  // The service's whole series, as the store would hold it after one read.
  static void ExpectStoreHoldsTheServiceSeries(const std::string& id, int series) {
    std::vector<HQTickEntry> whole;
    ASSERT_TRUE(HQGetBoardTicks(id, series, 0, &whole));
    std::vector<QuoteFields> held;
    ASSERT_TRUE(CQuoteStore::GetTicks(id, series, held));
    ASSERT_EQ(held.size(), whole.size()) << id << " series " << series;
    for (size_t i = 0; i < whole.size(); ++i) {
      ASSERT_EQ(held[i].size(), whole[i].size()) << series << ":" << i;
      for (const HQTickValue& v : whole[i]) ASSERT_EQ(held[i].at(v.field).number, v.value) << series << ":" << i;
    }
  }
};

TEST_F(MarketFeedLevelsTest, KeysHoldUpToFourTradingSectionsNightSessionFirst) {
  struct Row {
    const char* id;
    std::vector<int> times;
  };
  const Row rows[] = {
      {"TXF00.TF", {15002400, 500, 8451345, kMissingInt}},
      {"2330.TW", {9001330, kMissingInt, kMissingInt, kMissingInt}},
      {"0700.HK", {9301200, 13001600, kMissingInt, kMissingInt}},
  };
  for (const Row& row : rows) {
    CStockKey key;
    ASSERT_TRUE(key.Setup(row.id, 0, nullptr, "", 0, 0)) << row.id;
    std::vector<int> times;
    for (int i = 0; i < 5; ++i) times.push_back(key.GetTradeTime(i));
    EXPECT_EQ(times, (std::vector<int>{row.times[0], row.times[1], row.times[2], row.times[3], kMissingInt}))
        << row.id;
  }
}

TEST_F(MarketFeedLevelsTest, AKeyAsksForThePriceLevelsAndTheirDescriptions) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CStockKey key;
  ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "", 0, 0));
  EXPECT_EQ(key.GetDBItemCount(kFeedPriceLevelKind), 0) << "nothing before it asks";
  ASSERT_TRUE(key.UpdateDBData(kFeedPriceLevelKind, ""));
  ASSERT_TRUE(CStockKey::AddInfoData(kFeedPriceLevelKind));

  HQTextRows service;
  ASSERT_TRUE(HQGetDBItems("2330.TW", kFeedPriceLevelKind, "", &service));
  ASSERT_EQ(key.GetDBItemCount(kFeedPriceLevelKind), static_cast<int>(service.size()));
  std::vector<std::string> cdpNames;
  for (int i = 0; i < key.GetDBItemCount(kFeedPriceLevelKind); ++i) {
    const std::vector<std::string>* item = key.GetDBItemStringArrayAt(kFeedPriceLevelKind, i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(*item, service[static_cast<size_t>(i)]);
    std::vector<std::string> record;
    ASSERT_TRUE(key.GetInfoStringArray(kFeedPriceLevelKind, (*item)[0], record)) << (*item)[0];
    ASSERT_EQ(record.size(), 2u);
    EXPECT_FALSE(record[1].empty());
    for (unsigned id = kLevelNameFirst; id < kLevelNameFirst + 4; ++id)
      if (EqualsNoCase(record[0], LoadString(id))) cdpNames.push_back(record[0]);
  }
  // The chart finds its four CDP levels by their names, highest first.
  EXPECT_EQ(cdpNames, (std::vector<std::string>{"AH", "NH", "NL", "AL"}));
}

TEST_F(MarketFeedLevelsTest, DaySeriesArriveInPiecesAsOneReadGivesThem) {
  HQTestSetRate(100);
  CStockKey key;
  ASSERT_TRUE(key.Setup("TXF00.TF", 0, nullptr, "", 0, 0));
  std::vector<int> minuteCounts;
  for (int step = 0; step < 8; ++step) {
    HQTestAdvance(25000);
    ASSERT_TRUE(ApplyMarketQuote("TXF00.TF"));
    ASSERT_TRUE(key.UpdateTick(kFeedMinuteSeries, 0, 0));
    minuteCounts.push_back(key.GetTickCurrentIndex(kFeedMinuteSeries));
  }
  ASSERT_GT(minuteCounts.back(), 2);
  for (int series : {1, kFeedOrderTotalSeries, kFeedMinuteSeries}) ExpectStoreHoldsTheServiceSeries("TXF00.TF", series);
  std::vector<QuoteFields> held;
  CQuoteStore::GetTicks("TXF00.TF", kFeedMinuteSeries, held);
  ASSERT_EQ(key.GetTickCurrentIndex(kFeedMinuteSeries), static_cast<int>(held.size()));
  std::string text;
  EXPECT_EQ(key.GetTickFieldString(kFeedMinuteSeries, static_cast<int>(held.size()) - 1, 517, text),
            CQuoteStore::Find("TXF00.TF")->fields.at(52).number)
      << "the newest minute, brought up while it formed, holds the day's volume";
  CQuoteStore::GetTicks("TXF00.TF", 1, held);
  EXPECT_NE(held.back().count(66), 0u) << "futures trades carry their basis";
}

TEST_F(MarketFeedLevelsTest, TheFuturesNewTradingDayAtThreeStartsTheirSeriesAgain) {
  HQTestSetRate(20);
  ASSERT_TRUE(HQTestAdvance(4 * 3600 * 1000) > 0);  // 13:00: the day session trades
  ASSERT_TRUE(ApplyMarketQuote("TXF00.TF"));
  std::vector<QuoteFields> before;
  CQuoteStore::GetTicks("TXF00.TF", kFeedMinuteSeries, before);
  ASSERT_GT(before.size(), 60u);
  HQTestAdvance(static_cast<int>(2.5 * 3600 * 1000));  // 15:30: half an hour into the night session
  ASSERT_TRUE(ApplyMarketQuote("TXF00.TF"));
  for (int series : {1, kFeedOrderTotalSeries, kFeedMinuteSeries}) ExpectStoreHoldsTheServiceSeries("TXF00.TF", series);
  std::vector<QuoteFields> after;
  CQuoteStore::GetTicks("TXF00.TF", kFeedMinuteSeries, after);
  ASSERT_FALSE(after.empty());
  EXPECT_LT(after.size(), 31u);
  EXPECT_GT(after.front().at(47).number, 15 * 3600);
}

}  // namespace
