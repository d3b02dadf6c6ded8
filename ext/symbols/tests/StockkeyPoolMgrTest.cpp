// The key pools' quote lists against the real quote store: which IDs a list subscribes (in the store and at the
// data service handed down), that its keys hold the current quotes, that a changed or emptied text replaces the
// subscription in place, that a notification updates only the key it names; and the remaining-days and
// year-period measures of the calculators.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/OptCalcEngine.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/WarrantCalcEngine.h"

namespace {


// A recording data service: handle -> the text it subscribes now.
struct PoolServiceLog {
  std::map<int, std::string> subscribed;
  int next = 100;
};

class StockkeyPoolMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    for (const char* id : {"1101.TW", "2330.TW", "2454.TW"}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id, 1), CStockAttr(id, 1, 1));
      CQuoteStore::SetField(id, kFieldLast, 1000, "10.00");
    }
    PoolQuoteService service;
    service.subscribe = [this](const std::string& ids) {
      log_.subscribed[log_.next] = ids;
      return log_.next++;
    };
    service.update = [this](int handle, const std::string& ids) { log_.subscribed[handle] = ids; };
    service.unsubscribe = [this](int handle) { log_.subscribed.erase(handle); };
    service.subscribeKey = [this](const std::string& id) {
      log_.subscribed[log_.next] = "key " + id;
      return log_.next++;
    };
    CStockkeyPoolMgr::SetQuoteService(service);
  }
  void TearDown() override {
    CStockkeyPoolMgr::SetQuoteService({});
    CQuoteStore::Clear();
  }
  PoolServiceLog log_;
};

TEST_F(StockkeyPoolMgrTest, AQuoteListSubscribesItsIdsAndChangesInPlace) {
  CStockkeyPoolMgr pool;
  EXPECT_EQ(pool.AddQuoteListWithData("", 1, 0, 1), 0) << "no id, no list";
  const int list = pool.AddQuoteListWithData("1101.TW,2330.TW", 1, 0, 1);
  ASSERT_NE(list, 0);
  EXPECT_TRUE(CQuoteStore::IsSubscribed("1101.TW"));
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2454.TW"));
  ASSERT_EQ(log_.subscribed.size(), 1u);
  EXPECT_EQ(log_.subscribed.begin()->second, "1101.TW,2330.TW");
  ASSERT_NE(pool.FindPoolStockKey("2330.TW"), nullptr);
  EXPECT_EQ(pool.FindPoolStockKey("2330.TW")->GetField(kFieldLast), 1000) << "the key holds the quote";

  // A new text replaces the old one under the same list and service handle; a key kept gets the newest quote.
  CQuoteStore::SetField("2330.TW", kFieldLast, 1010, "10.10");
  ASSERT_TRUE(pool.UpdateQuoteListWithData(list, "2330.TW,2454.TW", 1, 0));
  EXPECT_FALSE(CQuoteStore::IsSubscribed("1101.TW"));
  EXPECT_TRUE(CQuoteStore::IsSubscribed("2454.TW"));
  ASSERT_EQ(log_.subscribed.size(), 1u);
  EXPECT_EQ(log_.subscribed.begin()->second, "2330.TW,2454.TW");
  EXPECT_EQ(pool.GetQuoteListText(list), "2330.TW,2454.TW");
  EXPECT_EQ(pool.FindPoolStockKey("2330.TW")->GetField(kFieldLast), 1010);

  // The empty text keeps the list but subscribes nothing; removal ends both subscriptions.
  ASSERT_TRUE(pool.UpdateQuoteListWithData(list, "", 1, 0));
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2330.TW"));
  EXPECT_EQ(log_.subscribed.begin()->second, "");
  ASSERT_TRUE(pool.UpdateQuoteListWithData(list, "1101.TW", 1, 0));
  EXPECT_TRUE(CQuoteStore::IsSubscribed("1101.TW"));
  EXPECT_TRUE(pool.RemoveQuoteListWithData(list));
  EXPECT_FALSE(pool.RemoveQuoteListWithData(list));
  EXPECT_FALSE(pool.UpdateQuoteListWithData(list, "1101.TW", 1, 0));
  EXPECT_FALSE(CQuoteStore::IsSubscribed("1101.TW"));
  EXPECT_TRUE(log_.subscribed.empty());
}

// A key added to the pool is subscribed once, at the store and at the service, until it leaves the pool (by
// itself, with the pool emptied, or with the pool gone); a key a quote list made carries no subscription of its own.
TEST_F(StockkeyPoolMgrTest, AnAddedKeyIsSubscribedUntilItLeavesThePool) {
  {
    CStockkeyPoolMgr pool;
    EXPECT_EQ(pool.AddPoolStockKey("NOPE.TW", 0, 1, 1, 0), nullptr);
    EXPECT_TRUE(log_.subscribed.empty()) << "an unknown symbol subscribes nothing";
    ASSERT_NE(pool.AddPoolStockKey("2330.TW", 0, 1, 1, 0), nullptr);
    ASSERT_NE(pool.AddPoolStockKey("2330.TW", 0, 1, 1, 0), nullptr);
    ASSERT_NE(pool.AddPoolStockKey("1101.TW", 0, 1, 1, 0), nullptr);
    ASSERT_EQ(log_.subscribed.size(), 2u) << "one subscription a key";
    EXPECT_TRUE(CQuoteStore::IsSubscribed("2330.TW"));
    EXPECT_TRUE(pool.IsPoolKeySubscribed("2330.TW"));
    ASSERT_NE(pool.GetPoolStockKey("2454.TW"), nullptr);
    EXPECT_FALSE(pool.IsPoolKeySubscribed("2454.TW"));

    EXPECT_TRUE(pool.RemovePoolStockKey("2330.TW"));
    EXPECT_FALSE(CQuoteStore::IsSubscribed("2330.TW"));
    ASSERT_EQ(log_.subscribed.size(), 1u);
    EXPECT_EQ(log_.subscribed.begin()->second, "key 1101.TW");
    pool.ClearPoolStockKey();
    EXPECT_TRUE(log_.subscribed.empty());
    EXPECT_FALSE(CQuoteStore::IsSubscribed("1101.TW"));
    ASSERT_NE(pool.AddPoolStockKey("2454.TW", 0, 1, 1, 0), nullptr);
    EXPECT_EQ(log_.subscribed.size(), 1u);
    // A key made elsewhere (a chart's analysis key) is subscribed as well, once however often it is put in.
    for (int put = 0; put < 2; ++put) {
      auto made = std::make_unique<CStockKey>();
      ASSERT_TRUE(made->Setup("1101.TW", 0, nullptr, std::string(), 1, 0));
      pool.AddPoolStockKey("1101.TW", std::move(made));
    }
    EXPECT_TRUE(CQuoteStore::IsSubscribed("1101.TW"));
    EXPECT_TRUE(pool.IsPoolKeySubscribed("1101.TW"));
    EXPECT_EQ(log_.subscribed.size(), 2u);
    EXPECT_EQ(std::prev(log_.subscribed.end())->second, "key 1101.TW");
  }
  EXPECT_TRUE(log_.subscribed.empty()) << "the pool's end ends its keys' subscriptions";
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2454.TW"));
}

TEST_F(StockkeyPoolMgrTest, NotificationsAndRefreshesUpdateOnlyTheKeysTheyName) {
  CStockkeyPoolMgr pool;
  const int list = pool.AddQuoteListWithData("1101.TW,2330.TW", 1, 0, 1);
  ASSERT_NE(list, 0);
  CQuoteStore::SetField("1101.TW", kFieldLast, 1100, "11.00");
  CQuoteStore::SetField("2330.TW", kFieldLast, 1200, "12.00");
  EXPECT_EQ(pool.DoHQSDataNotify(kHqsQuote, "2330.TW"), 1);
  EXPECT_EQ(pool.FindPoolStockKey("2330.TW")->GetField(kFieldLast), 1200);
  EXPECT_EQ(pool.FindPoolStockKey("1101.TW")->GetField(kFieldLast), 1000) << "not named, not updated";
  EXPECT_EQ(pool.DoHQSDataNotify(kHqsQuote, "2454.TW"), 0) << "a symbol the pool lacks";
  EXPECT_EQ(pool.DoHQSDataNotify(kHqsQuote, nullptr), 0);
  // A changed information table is every key's, yet no key takes its quote again for it.
  CQuoteStore::SetField("2330.TW", kFieldLast, 1300, "13.00");
  const std::uint16_t table = 14;
  EXPECT_NE(pool.FindPoolStockKey("2330.TW")->OnHQSDataNotify(kHqsInfoTable, &table), 0);
  EXPECT_EQ(pool.DoHQSDataNotify(kHqsInfoTable, &table), 0);
  EXPECT_EQ(pool.FindPoolStockKey("2330.TW")->GetField(kFieldLast), 1200);

  EXPECT_EQ(pool.UpdateStocksData(1, "1101.TW,2454.TW"), 1) << "only keys the pool holds";
  EXPECT_EQ(pool.FindPoolStockKey("1101.TW")->GetField(kFieldLast), 1100);

  // Emptying the keys leaves the list subscribed; its next change makes the keys again.
  pool.ClearPoolStockKey();
  EXPECT_EQ(pool.GetCount(), 0);
  EXPECT_TRUE(CQuoteStore::IsSubscribed("1101.TW"));
  ASSERT_TRUE(pool.UpdateQuoteListWithData(list, "1101.TW", 1, 0));
  ASSERT_NE(pool.FindPoolStockKey("1101.TW"), nullptr);
  CStockKey* added = pool.AddPoolStockKey("2454.TW", 0, 1, 0, 0);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added, pool.FindPoolStockKey("2454.TW"));
  EXPECT_EQ(added->GetField(kFieldLast), 1000);
  EXPECT_EQ(pool.AddPoolStockKey("9999.TW", 0, 1, 0, 0), nullptr) << "unknown to the store";
}

TEST(CalcEngineDaysTest, RemainingDaysAndYearPeriods) {
  // 2026-12-17 12:00 UTC as the quote time.
  constexpr int kQuoteTime = 1797508800;
  struct Case {
    int expiry;  // 0: none
    int days;
  };
  const Case cases[] = {{20261217, 0}, {20261218, 1}, {20270117, 31}, {20261216, -1}, {0, kMissingInt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expiry);
    CStockKey key(CStockAttr("03001.HK", 7, 1));
    key.SetField(kFieldQuoteTime, kQuoteTime);
    if (c.expiry != 0) key.SetField(kFieldExpiry, c.expiry);
    EXPECT_EQ(CWarrantCalcEngine::GetRemDay(&key), c.days);
  }
  EXPECT_EQ(CWarrantCalcEngine::GetRemDay(nullptr), kMissingInt);

  const struct {
    int days;
    double years;
  } periods[] = {{365, 1.0}, {73, 0.2}, {0, 1e-10}, {-1, kMissingDoubleValue}, {kMissingInt, kMissingDoubleValue}};
  for (const auto& p : periods) EXPECT_DOUBLE_EQ(COptCalcEngine::CalcYearPeriod(p.days), p.years) << p.days;
}

}  // namespace
