// A past trading day as a key reads it through the feed: the trading dates of item 47 (months newest first), the
// day's fields and its trades and minutes on request, and nothing for a day the symbol did not trade.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/tests/MarketFeedFixture.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/StockKey.h"

namespace feedhistdaily_test {

constexpr int kDatesItem = 47;

class MarketFeedHistDailyTest : public MarketFeedFixture<31> {};

std::vector<int> ReadDates(CStockKey& key) {
  std::vector<int> dates;
  for (int row = 0; row < key.GetDBItemCount(kDatesItem, "x"); ++row) {
    const std::vector<std::string>* texts = key.GetDBItemStringArrayAt(kDatesItem, row, "x");
    if (texts == nullptr || texts->empty()) continue;
    size_t start = 0;
    const std::string& text = (*texts)[0];
    while (start < text.size()) {
      size_t end = text.find(',', start);
      if (end == std::string::npos) end = text.size();
      dates.push_back(std::atoi(text.substr(start, end - start).c_str()));
      start = end + 1;
    }
  }
  return dates;
}

TEST_F(MarketFeedHistDailyTest, AKeyReadsTheTradingDatesAndAPastDayOfThem) {
  CStockKey key;
  ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "", 0, 0));
  ASSERT_TRUE(key.UpdateDBData(kDatesItem, "x"));
  const std::vector<int> dates = ReadDates(key);
  ASSERT_GT(dates.size(), 200u);
  for (size_t i = 1; i < dates.size(); ++i) ASSERT_GT(dates[i - 1], dates[i]) << i;
  // Each row is one month.
  for (int row = 0; row < key.GetDBItemCount(kDatesItem, "x"); ++row) {
    const std::string& text = (*key.GetDBItemStringArrayAt(kDatesItem, row, "x"))[0];
    EXPECT_EQ(text.substr(0, 6), text.substr(text.size() - 8, 6)) << text;
  }
  key.RemoveDBDataType(kDatesItem);
  EXPECT_EQ(key.GetDBItemCount(kDatesItem, "x"), 0);

  EXPECT_EQ(key.GetHistDailyTickCurrentIndex(1), -1);
  ASSERT_TRUE(key.AddHistDailyDataRequest(1, dates[3]));
  ASSERT_TRUE(key.UpdateHistDailyData());
  EXPECT_EQ(key.GetHistDailyDate(), dates[3]);
  const int ticks = key.GetHistDailyTickCurrentIndex(1);
  ASSERT_GT(ticks, 100);
  EXPECT_EQ(key.GetHistDailyTickCurrentIndex(50), ticks);
  int previous = 0;
  for (int i = 0; i < ticks; ++i) {
    const int time = key.GetHistDailyTickField(1, i, kTickFieldTime);
    ASSERT_GT(time, previous) << i;
    previous = time;
    const int price = key.GetHistDailyTickField(1, i, kFieldLast);
    ASSERT_GE(price, key.GetHistDailyField(kFieldLow));
    ASSERT_LE(price, key.GetHistDailyField(kFieldHigh));
  }
  EXPECT_EQ(key.GetHistDailyTickField(1, ticks - 1, kFieldLast), key.GetHistDailyField(kFieldLast));
  EXPECT_EQ(key.GetHistDailyTickField(1, 0, kFieldLast), key.GetHistDailyField(kFieldOpen));
  std::string text;
  const int change = key.GetHistDailyFieldString(kFieldChange, text, 1);
  EXPECT_EQ(change, key.GetHistDailyField(kFieldLast) - key.GetHistDailyField(kFieldReference));
  if (change > 0) { EXPECT_EQ(text[0], '+'); }
  if (change < 0) { EXPECT_EQ(text[0], '-'); }
  EXPECT_GT(key.GetHistDailyField(kFieldLimitUp), key.GetHistDailyField(kFieldReference));
  EXPECT_LT(key.GetHistDailyField(kFieldLimitDown), key.GetHistDailyField(kFieldReference));
  EXPECT_EQ(key.GetHistDailyFieldString(999, text), kMissingInt);
  EXPECT_EQ(text, "--");
  EXPECT_EQ(key.GetHistDailyTickFieldString(1, ticks, kFieldLast, text), kMissingInt);

  // A weekend day has no record: the key holds no day after asking for it.
  ASSERT_TRUE(key.AddHistDailyDataRequest(1, 20200104));
  EXPECT_FALSE(key.UpdateHistDailyData());
  EXPECT_EQ(key.GetHistDailyTickCurrentIndex(1), -1);
  key.ClearHistDailyData();
  EXPECT_EQ(key.GetHistDailyDate(), 0);
  EXPECT_FALSE(key.AddHistDailyDataRequest(1, 0));
}

// The day's time sections, one a session that traded, are the times of its first and last trade (a minute's trade
// at the minute's end); a session over midnight belongs to the next day's trades.
TEST_F(MarketFeedHistDailyTest, APastDaysTimeSectionsAreItsSessionsFirstAndLastTrades) {
  constexpr int kHour = 3600;
  constexpr int kMinute = 60;
  struct Case {
    const char* id;
    std::vector<std::pair<int, int>> sections;
  };
  const std::vector<Case> cases = {
      {"2330.TW", {{9 * kHour + kMinute, 13 * kHour + 30 * kMinute}}},
      {"HSI.HK", {{9 * kHour + 31 * kMinute, 12 * kHour}, {13 * kHour + kMinute, 16 * kHour}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CStockKey key;
    ASSERT_TRUE(key.Setup(c.id, 0, nullptr, "", 0, 0));
    int start = 0;
    int end = 0;
    EXPECT_FALSE(key.GetHistDailyTimeSection(0, start, end)) << "no day held";
    ASSERT_TRUE(key.UpdateDBData(kDatesItem, "x"));
    const std::vector<int> dates = ReadDates(key);
    ASSERT_FALSE(dates.empty());
    ASSERT_TRUE(key.AddHistDailyDataRequest(1, dates[0]));
    ASSERT_TRUE(key.UpdateHistDailyData());
    std::vector<std::pair<int, int>> sections;
    for (int i = 0; key.GetHistDailyTimeSection(i, start, end); ++i) sections.emplace_back(start, end);
    EXPECT_EQ(sections, c.sections);
    EXPECT_FALSE(key.GetHistDailyTimeSection(-1, start, end));
  }
}

}  // namespace feedhistdaily_test
