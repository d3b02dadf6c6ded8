// Hong Kong broker queues decoded from their tick series in both layouts, with series whose counts announce more
// than they hold, and the broker rows' names, texts and colours.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "tick/BrokerQueueData.h"
#include "tick/BrokerQueueRow.h"
#include "tick/TickConstants.h"

namespace {

// The lowest int marks a missing value, which keeps it apart from a real 0 such as the broker
// count of an empty level.
constexpr int kQueueMissing = static_cast<int>(0x80000000u);

// Each entry becomes one tick with its value in field 48, so the order of the entries is the index
// order the decoder reads.
CStockKey QueueKey(int exchange, const std::vector<int>& entries, int series) {
  CStockKey key(CStockAttr("0700.HK", exchange, 16, 2));
  for (int value : entries) {
    QuoteFields tick;
    tick[48].number = value;
    key.AddTick(series, tick);
  }
  return key;
}

TEST(BrokerQueueDataTest, ExplicitLayoutGivesStartsNumbersAndCounts) {
  // B=2, A=0; levels (price, quantity, brokers) (100,5,3) and (99,7,0); broker numbers from index 8.
  const std::vector<int> series = {2, 0, 100, 5, 3, 99, 7, 0, 11, 12, 13};
  // The brokers start at index 8 because two header entries and two levels of three entries come
  // before them.
  CStockKey key = QueueKey(kTickHongKongExchange, series, kBrokerQueueExplicitSeries);
  CTickHKBrokerData data;
  ASSERT_TRUE(data.Load(&key, kBrokerQueueExplicitSeries));
  EXPECT_FALSE(data.IsStepped());
  EXPECT_EQ(data.GetBidLevelCount(), 2);
  EXPECT_EQ(data.GetAskLevelCount(), 0);
  EXPECT_EQ(data.GetTotalBrokers(), 3);
  EXPECT_EQ(data.GetLevelStart(0, 0), 0);
  // Level 1 has no brokers but still has a start, just past the three of level 0. Missing is kept
  // for a level or side that does not exist, as in the next two checks.
  EXPECT_EQ(data.GetLevelStart(1, 0), 3);
  EXPECT_EQ(data.GetLevelStart(0, 1), kQueueMissing);
  EXPECT_EQ(data.GetLevelStart(0, 2), kQueueMissing);
  const struct {
    int level, side, position, number;
  } numbers[] = {{0, 0, 0, 11}, {0, 0, 2, 13}, {0, 0, 3, kQueueMissing}, {1, 0, 0, kQueueMissing},
                 {0, 1, 0, kQueueMissing}, {0, 0, -1, kQueueMissing}};
  // Level 0 holds positions 0 to 2. Position 3 must not run on into other entries, and -1 must not
  // read before the list.
  for (const auto& n : numbers)
    EXPECT_EQ(data.GetBrokerNumber(n.level, n.side, n.position), n.number) << n.level << "," << n.position;
  std::string text;
  EXPECT_EQ(data.GetLevelQuantityText(1, 0, text), 7);
  EXPECT_EQ(text, "7");
  // The text is rewritten for a missing level too, so the "7" of the call before does not stay in
  // it.
  EXPECT_EQ(data.GetLevelQuantityText(2, 0, text), kQueueMissing);
  EXPECT_EQ(text, "--");

  // The series ends before the third broker number: nothing is decoded.
  CStockKey shortKey = QueueKey(kTickHongKongExchange, {2, 0, 100, 5, 3, 99, 7, 0, 11, 12}, 9);
  EXPECT_FALSE(data.Load(&shortKey, kBrokerQueueExplicitSeries));
  // The same object held two bid levels from the first load; a failed load has to clear them.
  EXPECT_EQ(data.GetBidLevelCount(), 0);
  EXPECT_EQ(data.GetBrokerCount(0, 0), 0);
}

TEST(BrokerQueueDataTest, ExplicitTrailingEntriesFillBidCountsThenAskCounts) {
  const struct {
    int trailing, bidCounts, askCounts;
  } cases[] = {{0, 0, 0}, {3, 3, 0}, {5, 5, 0}, {8, 5, 3}, {12, 5, 5}};
  for (const auto& c : cases) {
    // One bid and one ask level with one broker each take ten entries: 2 + 2 * 3 + 2. What is
    // added after them is the trailing part.
    std::vector<int> series = {1, 1, 100, 5, 1, 101, 6, 1, 21, 22};
    // The values start at 40, so a count other than zero below means that a trailing entry reached
    // that level.
    for (int i = 0; i < c.trailing; ++i) series.push_back(40 + i);
    CTickHKBrokerData data;
    ASSERT_TRUE(data.Decode(series, true, nullptr)) << c.trailing;
    int bids = 0;
    int asks = 0;
    // Goes one level past the five a side can fill. With 12 trailing entries the last two must
    // land nowhere, which leaves 5 and 5.
    for (int level = 0; level < 6; ++level) {
      bids += data.GetLevelCount(level, 0) != 0 ? 1 : 0;
      asks += data.GetLevelCount(level, 1) != 0 ? 1 : 0;
    }
    EXPECT_EQ(bids, c.bidCounts) << c.trailing;
    EXPECT_EQ(asks, c.askCounts) << c.trailing;
    if (c.trailing >= 8) {
      // The sixth trailing entry, 40 + 5, is the first ask count.
      EXPECT_EQ(data.GetLevelCount(0, 1), 45);
    }
    // The trailing entries must not shift the broker list: 21 belongs to the bid and 22 to the
    // ask.
    EXPECT_EQ(data.GetBrokerNumber(0, 1, 0), 22);
  }
}

TEST(BrokerQueueDataTest, SteppedLayoutStepsPricesAndKeepsFiveQuantities) {
  CStockAttr attr("0700.HK", kTickHongKongExchange, 16, 2);
  attr.SetDecimalPt(2);
  // B=7, A=0: best bid at entry 3, pairs from index 3 for five levels, the broker list at 13.
  std::vector<int> series = {0, 7, 0};
  for (int i = 0; i < 5; ++i) {
    series.push_back(1000 + i);  // quantity
    series.push_back(i + 1);     // count
  }
  series[3] = 10000;  // the best bid shares its entry with the first level's quantity
  // One count per level, seven in all, at indexes 13 to 19. They add up to 4, the number of broker
  // numbers that follow from index 20.
  const std::vector<int> brokerCounts = {1, 0, 2, 0, 0, 0, 1};
  series.insert(series.end(), brokerCounts.begin(), brokerCounts.end());
  series.insert(series.end(), {501, 502, 503, 504});
  CTickHKBrokerData data;
  ASSERT_TRUE(data.Decode(series, false, &attr));
  EXPECT_TRUE(data.IsStepped());
  EXPECT_EQ(data.GetBrokerListIndex(), 13);
  ASSERT_EQ(data.GetBidLevelCount(), 7);
  int withQuantity = 0;
  int previous = kQueueMissing;
  for (int level = 0; level < 7; ++level) {
    std::string text;
    if (data.GetLevelQuantityText(level, 0, text) != kQueueMissing) ++withQuantity;
    // Levels 5 and 6 have no quantity but still get a price, each below the one before, as bids
    // run downwards from the best.
    const int price = data.GetLevel(level, 0)->price;
    if (level == 0) {
      EXPECT_EQ(price, 10000);
    } else {
      EXPECT_LT(price, previous) << level;
    }
    previous = price;
  }
  EXPECT_EQ(withQuantity, 5);
  EXPECT_EQ(data.GetLevelCount(4, 0), 5);
  EXPECT_EQ(data.GetLevelCount(5, 0), 0);
  EXPECT_EQ(data.GetBrokerNumber(0, 0, 0), 501);
  // Level 0 takes 501, level 1 nothing and level 2 takes 502 and 503, so its position 1 is 503.
  // Level 6 gets the last one.
  EXPECT_EQ(data.GetBrokerNumber(2, 0, 1), 503);
  EXPECT_EQ(data.GetBrokerNumber(6, 0, 0), 504);
  EXPECT_EQ(data.GetBrokerNumber(6, 0, 1), kQueueMissing);
}

TEST(BrokerQueueDataTest, CountsPastTheSeriesFailWithoutSizingAnything) {
  // Several counts are chosen so large that plain int arithmetic on them would overflow: a billion
  // levels of three entries, or two billion bids plus two billion asks. A count has to be checked
  // against the series length before anything is reserved or read.
  const struct {
    const char* what;
    bool explicitLayout;
    std::vector<int> series;
  } cases[] = {
      {"explicit bid levels", true, {1000000000, 0, 1, 2, 3}},
      {"explicit ask levels", true, {0, 2000000000}},
      {"explicit broker count", true, {1, 0, 100, 5, 2000000000, 1}},
      {"explicit negative broker count", true, {1, 0, 100, 5, -3, 1}},
      {"stepped levels", false, {0, 2000000000, 2000000000, 1, 2, 3, 4}},
      {"stepped broker count", false, {0, 1, 0, 100, 5, 1999999999, 7}},
      {"stepped too short", false, {0, 1}},
      {"empty", true, {}},
  };
  for (const auto& c : cases) {
    CTickHKBrokerData data;
    EXPECT_FALSE(data.Decode(c.series, c.explicitLayout, nullptr)) << c.what;
    // A failure must leave nothing half decoded: in the broker count cases the level itself is
    // readable, yet no level may remain.
    EXPECT_EQ(data.GetBidLevelCount(), 0) << c.what;
    EXPECT_EQ(data.GetAskLevelCount(), 0) << c.what;
    EXPECT_EQ(data.GetTotalBrokers(), 0) << c.what;
  }
}

TEST(BrokerQueueDataTest, OtherExchangesYieldNothing) {
  // The series is complete and well formed, so only the exchange can make the load fail.
  CStockKey key = QueueKey(1, {1, 0, 100, 5, 1, 7}, kBrokerQueueExplicitSeries);
  CTickHKBrokerData data;
  EXPECT_FALSE(data.Load(&key, kBrokerQueueExplicitSeries));
  EXPECT_EQ(data.GetBidLevelCount(), 0);
}

TEST(BrokerQueueRowTest, NamesTextsAndColours) {
  CStockKey key(CStockAttr("0700.HK", kTickHongKongExchange, 27));
  // The name tables are static and shared by all keys, so this test empties them again once its
  // lookups are done.
  CStockKey::SetInfoArray(5, {{"B01", "大華繼顯證券香港"}, {"B02"}});
  CStockKey::SetInfoArray(1, {{"8001", "Broker One", "extra A", "extra B"}});
  CTickBrokerData row;
  row.SetKind(5);
  row.Assign("B01", 1234.4, 5000);
  // The lookup uses the kind and the id already in the row, so SetKind and Assign come first.
  row.LookupName(&key, FALSE);
  EXPECT_EQ(row.GetName(), "大華繼顯證券香港");
  // The short name is the first four characters of the name, not four bytes, so no multi-byte
  // character is cut.
  EXPECT_EQ(row.GetShortName(), "大華繼顯");
  row.Assign("B99", 1, 5000);
  row.LookupName(&key, FALSE);
  // An id without an entry in the table stands in for its own name.
  EXPECT_EQ(row.GetShortName(), "B99");
  std::vector<std::string> texts;
  row.FormatTexts(texts, FALSE, &key.GetAttr());
  // The attribute's decimals turn 5000 into "50.00".
  EXPECT_EQ(texts, (std::vector<std::string>{"B99", "1", "50.00"}));

  // No kind is set here, and the name comes from table 1. The extended texts put the two extra
  // columns after the name and leave the price out.
  CTickBrokerData other;
  other.Assign("8001", 77, kQueueMissing);
  other.LookupName(&key, TRUE);
  other.FormatTexts(texts, TRUE, nullptr);
  EXPECT_EQ(texts, (std::vector<std::string>{"Broker One", "extra A", "extra B", "77"}));
  CStockKey::SetInfoArray(5, {});
  CStockKey::SetInfoArray(1, {});

  // A price equal to both limits takes the limit-up colours; else against the reference.
  key.SetField(6, 5000);
  key.SetField(10, 5500);
  key.SetField(11, 5500);
  const struct {
    int price, text, back;
  } cases[] = {{5500, 347, 31}, {5100, 28, 20}, {4900, 29, 20}, {5000, 27, 20}, {0, 27, 20}, {kQueueMissing, 27, 20}};
  // Against the reference of 5000, 5100 gives 28 and 4900 gives 29. A price of 0 or a missing one
  // takes the unchanged colour 27; compared as plain numbers, both would count as falls.
  for (const auto& c : cases) {
    CTickBrokerData priced;
    priced.Assign("X", 1, c.price);
    int text = 0;
    int back = 0;
    priced.GetColorIndexes(&key, text, back);
    EXPECT_EQ(text, c.text) << c.price;
    EXPECT_EQ(back, c.back) << c.price;
  }
}

}  // namespace
