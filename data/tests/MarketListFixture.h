#pragma once
// A user list of a few symbols opened with live quotes over a freshly seeded data service, and the market
// stepped on its driven clock with every step's trades brought into the store.

#include <string>
#include <vector>

#include "data/StockList.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolConstants.h"

template <std::uint64_t Seed>
class MarketListFixture : public MarketFeedFixture<Seed> {
 protected:
  void OpenList(const char* name, const std::vector<std::string>& symbols) {
    symbols_ = symbols;
    std::string joined;
    for (const std::string& id : symbols) joined += (joined.empty() ? "" : ",") + id;
    ASSERT_TRUE(this->mgr.GetSymbolListMgr()->AddSymbolList(name, kListUser, name, joined, 1));
    CListID id(kListUser, name);
    ASSERT_TRUE(this->mgr.CreateStockList(&id, &list, 0));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->RequestQuotes(nullptr, TRUE));
  }
  void TearDown() override {
    if (list != nullptr) list->Release();
    list = nullptr;
    MarketFeedFixture<Seed>::TearDown();
  }
  // The market runs one step and its trades reach the store.
  void StepMarket(int ms) {
    HQTestAdvance(ms);
    for (const std::string& id : symbols_) ApplyMarketTicks(id);
  }

  CStockList* list = nullptr;

 private:
  std::vector<std::string> symbols_;
};
