#pragma once
// A stock manager loaded from a freshly seeded data service, and everything the feed set torn down after.

#include <cstdint>

#include <gtest/gtest.h>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"

template <std::uint64_t Seed>
class MarketFeedFixture : public testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(Seed);
    CQuoteStore::Clear();
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(mgr));
  }
  void TearDown() override {
    mgr.Fini();
    ForgetMarketServices();
    CQuoteStore::Clear();
    HQTestReset(Seed);
  }
  CStockMgr mgr;
};
