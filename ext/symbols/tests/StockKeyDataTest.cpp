// What a bound key takes from the store beside quotes and ticks: a series whose newest entries are replaced
// (only growth keeps the readers' revision), the trading sections, and database items and information records
// asked of the data service.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"

namespace {

const std::string kDataKeyId = "TXF00.TF";

QuoteFields DataKeyTick(int price) {
  QuoteFields tick;
  tick[514].number = price;
  return tick;
}

std::vector<QuoteFields> DataKeyTicks(std::initializer_list<int> prices) {
  std::vector<QuoteFields> ticks;
  for (int p : prices) ticks.push_back(DataKeyTick(p));
  return ticks;
}

std::vector<int> DataKeyPrices(const CStockKey& key) {
  std::vector<int> prices;
  std::string text;
  for (int i = 0; i < key.GetTickCurrentIndex(50); ++i) prices.push_back(key.GetTickFieldString(50, i, 514, text));
  return prices;
}

class StockKeyDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(3, kDataKeyId, "TXF00", kDataKeyId), CStockAttr(kDataKeyId, 3, 6));
    ASSERT_TRUE(key.Setup(kDataKeyId, 0, nullptr, "", 0, 0));
  }
  void TearDown() override {
    CQuoteStore::SetDataService({});
    CStockKey::SetInfoArray(2, {});
    CQuoteStore::Clear();
  }
  CStockKey key;
};

TEST_F(StockKeyDataTest, ReplacingTheNewestEntriesRenewsTheSeriesOnlyWhenOneChanged) {
  const struct {
    const char* what;
    int from;
    std::initializer_list<int> ticks;
    std::vector<int> expected;
    bool renewed;
  } cases[] = {
      {"the newest grew", 2, {35, 40}, {10, 20, 35, 40}, true},
      {"the newest as it was, one more", 2, {30, 40}, {10, 20, 30, 40}, false},
      {"appended past the end", 7, {40}, {10, 20, 30, 40}, false},
      {"nothing new", 2, {30}, {10, 20, 30}, false},
      {"fewer: a new day", 0, {5}, {5}, true},
      {"cut short", 1, {}, {10}, true},
  };
  for (const auto& c : cases) {
    CQuoteStore::ClearTicks(kDataKeyId, 50);
    CQuoteStore::ReplaceTicksFrom(kDataKeyId, 50, 0, DataKeyTicks({10, 20, 30}));
    ASSERT_TRUE(key.UpdateTick(50, 0, 0));
    const std::uint64_t before = key.GetTickRevision(50);
    CQuoteStore::ReplaceTicksFrom(kDataKeyId, 50, c.from, DataKeyTicks(c.ticks));
    ASSERT_TRUE(key.UpdateTick(50, 0, 0));
    EXPECT_EQ(DataKeyPrices(key), c.expected) << c.what;
    EXPECT_EQ(key.GetTickRevision(50) != before, c.renewed) << c.what;
  }
}

TEST_F(StockKeyDataTest, TradingSectionsComeWithTheQuote) {
  key.SetTradeTime(0, 9001330);
  ASSERT_TRUE(key.UpdateQuote());
  EXPECT_EQ(key.GetTradeTime(0), 9001330) << "a store without sections leaves the key's";
  CQuoteStore::SetTradeTimes(kDataKeyId, {15002400, 500, 8451345});
  ASSERT_TRUE(key.UpdateQuote());
  const std::vector<int> four = {key.GetTradeTime(0), key.GetTradeTime(1), key.GetTradeTime(2), key.GetTradeTime(3)};
  EXPECT_EQ(four, (std::vector<int>{15002400, 500, 8451345, kMissingInt}));
  CQuoteStore::SetTradeTimes(kDataKeyId, {8451345});
  ASSERT_TRUE(key.UpdateQuote());
  EXPECT_EQ(key.GetTradeTime(0), 8451345);
  EXPECT_EQ(key.GetTradeTime(1), kMissingInt);
  // A full copy keeps them.
  const CStockKey copy = key;
  EXPECT_EQ(copy.GetTradeTime(0), 8451345);
}

TEST_F(StockKeyDataTest, DatabaseItemsAndInformationRecordsAreAskedOfTheService) {
  std::vector<std::string> asked;
  QuoteDataService service;
  service.dbData = [&](const std::string& id, int kind, const std::string& filter) {
    asked.push_back(id + "/" + std::to_string(kind) + "/" + filter);
    if (kind == 2) CQuoteStore::SetDBItems(id, kind, filter, {{"AH", "23225"}, {"AL", "22825"}});
  };
  service.infoData = [&](int kind) {
    asked.push_back("info/" + std::to_string(kind));
    CStockKey::SetInfoArray(kind, {{"AH", "CDP high"}, {"AL", "CDP low"}});
  };

  // Without a service the key holds what the store has: nothing.
  ASSERT_TRUE(key.UpdateDBData(2, ""));
  EXPECT_EQ(key.GetDBItemCount(2), 0);
  EXPECT_FALSE(CStockKey::AddInfoData(2));

  CQuoteStore::SetDataService(service);
  ASSERT_TRUE(key.UpdateDBData(2, ""));
  ASSERT_TRUE(key.UpdateDBData(47, "202612"));
  ASSERT_TRUE(CStockKey::AddInfoData(2));
  EXPECT_EQ(asked, (std::vector<std::string>{"TXF00.TF/2/", "TXF00.TF/47/202612", "info/2"}));
  ASSERT_EQ(key.GetDBItemCount(2, ""), 2);
  EXPECT_EQ(key.GetDBItemCount(47, "202612"), 0);
  ASSERT_NE(key.GetDBItemStringArrayAt(2, 1), nullptr);
  EXPECT_EQ(*key.GetDBItemStringArrayAt(2, 1), (std::vector<std::string>{"AL", "22825"}));
  EXPECT_EQ(key.GetDBItemStringArrayAt(2, 2), nullptr);
  EXPECT_EQ(key.GetDBItemStringArrayAt(2, -1), nullptr);
  EXPECT_EQ(key.GetDBItemStringArrayAt(2, 0, "other filter"), nullptr);
  // A kind read as one block: the rows' first texts in order; released, the key holds none until asked again.
  std::string block = "stale";
  ASSERT_TRUE(key.GetDBBlockData(2, block));
  EXPECT_EQ(block, "AHAL");
  EXPECT_FALSE(key.GetDBBlockData(47, block, "202612"));
  EXPECT_TRUE(block.empty());
  key.ReleaseDBData(2);
  EXPECT_FALSE(key.GetDBBlockData(2, block));
  ASSERT_TRUE(key.UpdateDBData(2, ""));
  EXPECT_TRUE(key.GetDBBlockData(2, block));

  std::vector<std::string> record = {"stale"};
  ASSERT_TRUE(key.GetInfoStringArray(2, "AL", record));
  EXPECT_EQ(record, (std::vector<std::string>{"AL", "CDP low"}));
  EXPECT_FALSE(key.GetInfoStringArray(2, "NH", record));
  EXPECT_TRUE(record.empty());

  // The store dropping the items empties the key's at its next request; an unbound key asks nothing.
  CQuoteStore::SetDBItems(kDataKeyId, 2, "", {});
  QuoteDataService quiet;
  CQuoteStore::SetDataService(quiet);
  ASSERT_TRUE(key.UpdateDBData(2, ""));
  EXPECT_EQ(key.GetDBItemCount(2), 0);
  EXPECT_FALSE(CStockKey().UpdateDBData(2, ""));
}

// A reload clears the buffers a mask names and takes them again whole: the series and items of the other
// buffers stay as they were, what is taken again counts as new although the store did not change, and an item
// released before is not asked again.
TEST_F(StockKeyDataTest, AReloadDropsTheNamedBuffersAndTakesThemAgainWhole) {
  constexpr int kOtherSeries = 30;
  int dbAsks = 0;
  QuoteDataService service;
  service.dbData = [&](const std::string& id, int kind, const std::string& filter) {
    ++dbAsks;
    CQuoteStore::SetDBItems(id, kind, filter, {{"row"}}, {20261216});
  };
  CQuoteStore::SetDataService(service);
  for (int series : {kKeySeriesTrades, kKeySeriesMinutes, kOtherSeries})
    CQuoteStore::ReplaceTicksFrom(kDataKeyId, series, 0, DataKeyTicks({10, 20}));
  const struct {
    const char* what;
    int mask;
  } cases[] = {
      {"the trades", kKeyBufferTrades},
      {"the minutes", kKeyBufferMinutes},
      {"the other series", kKeyBufferOtherSeries},
      {"the database items", kKeyBufferDBItems},
      {"everything", kKeyBufferAll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int series : {kKeySeriesTrades, kKeySeriesMinutes, kOtherSeries}) ASSERT_TRUE(key.UpdateTick(series, 0, 0));
    ASSERT_TRUE(key.UpdateDBData(17, ""));
    ASSERT_TRUE(key.UpdateDBData(44, ""));
    key.ReleaseDBData(44);
    // Taken a second time from an unchanged store: nothing is new.
    for (int series : {kKeySeriesTrades, kKeySeriesMinutes, kOtherSeries}) ASSERT_TRUE(key.UpdateTick(series, 0, 0));
    const struct {
      int series;
      int buffer;
    } held[] = {{kKeySeriesTrades, kKeyBufferTrades},
                {kKeySeriesMinutes, kKeyBufferMinutes},
                {kOtherSeries, kKeyBufferOtherSeries}};
    key.ClearBuffer(c.mask);
    for (const auto& h : held)
      EXPECT_EQ(key.GetTickCurrentIndex(h.series), (c.mask & h.buffer) != 0 ? 0 : 2) << "series " << h.series;
    EXPECT_EQ(key.GetDBItemCount(17), (c.mask & kKeyBufferDBItems) != 0 ? 0 : 1);
    dbAsks = 0;
    ASSERT_TRUE(key.UpdateData(c.mask));
    for (const auto& h : held) {
      EXPECT_EQ(key.GetTickCurrentIndex(h.series), 2) << "series " << h.series;
      EXPECT_EQ(key.IsTickUpdated(h.series) != FALSE, (c.mask & h.buffer) != 0) << "series " << h.series;
    }
    EXPECT_EQ(key.GetDBItemCount(17), 1);
    EXPECT_EQ(key.GetDBItemDateAt(17, 0), 20261216);
    EXPECT_EQ(dbAsks, (c.mask & kKeyBufferDBItems) != 0 ? 1 : 0) << "only kind 17: kind 44 was released";
    EXPECT_EQ(key.GetDBItemCount(44), 0);
  }
  // A key bound to no symbol takes nothing.
  CStockKey unbound;
  unbound.ClearBuffer(kKeyBufferAll);
  EXPECT_FALSE(unbound.UpdateData(kKeyBufferAll));
}

}  // namespace
