// The market-if-touched pieces of the quick-trade window that need no window: the orders of one price and side
// summed from the GUID map, and the order a MIT click prepares for the engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/ZROrder.h"
#include "trade/quicktrade/MITAuthDatas.h"
#include "trade/quicktrade/QTMITUpdate.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "trade/strategy/MITConstants.h"

namespace {

IZROrder* OrderOf(int quantity) {
  COrder order;
  order.quantity = quantity;
  return new CZROrder(order, 100.0);
}

TEST(MITAuthDatasTest, TheTotalSumsTheListedOrdersTheMapStillHoldsAndAGuidIsListedOnce) {
  QTMITOrderMap orders{{"A", OrderOf(2)}, {"B", OrderOf(3)}};
  CMITAuthDatas entry(&orders);
  entry.Add("A");
  entry.Add("B");
  entry.Add("A");
  EXPECT_EQ(entry.GetGuids(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(entry.GetTotal(), 5);
  // A GUID gone from the map counts nothing; the list changing counts again.
  orders.at("B")->Release();
  orders.erase("B");
  entry.Add("C");
  EXPECT_EQ(entry.GetTotal(), 2);
  entry.Remove("A");
  EXPECT_EQ(entry.GetTotal(), 0);
  EXPECT_EQ(entry.GetGuids(), (std::vector<std::string>{"B", "C"}));
  for (auto& order : orders) order.second->Release();
}

TEST(QuickTradeMITOrderTest, TheMITStepsAndTheDealKindSetThePriceTypeAndConditionOfTheOrder) {
  const struct {
    const char* name;
    int deal;
    char side;
    int steps;
    bool simulated;
    int priceKind;
    char condition;
  } rows[] = {
      {"stock at market", kDealTypeStock, kOrderSideBuy, MIT_STEPS_KEEP_PRICE, false, kOrderPriceMarket, kOrderConditionROD},
      {"simulated stock buy", kDealTypeStock, kOrderSideBuy, MIT_STEPS_KEEP_PRICE, true, kOrderPriceLimitUp, kOrderConditionIOC},
      {"simulated stock sell", kDealTypeStock, kOrderSideSell, MIT_STEPS_KEEP_PRICE, true, kOrderPriceLimitDown, kOrderConditionIOC},
      {"stock two ticks", kDealTypeStock, kOrderSideBuy, 2, false, kOrderPriceLimit, kOrderConditionIOC},
      {"futures at market", kDealTypeFutures, kOrderSideBuy, MIT_STEPS_KEEP_PRICE, false, kOrderPriceMarket, kOrderConditionIOC},
      {"futures two ticks", kDealTypeFutures, kOrderSideSell, 2, false, kOrderPriceLimit, kOrderConditionIOC},
      {"option at market", kDealTypeOption, kOrderSideBuy, MIT_STEPS_KEEP_PRICE, true, kOrderPriceMarket, kOrderConditionIOC},
  };
  for (const auto& row : rows) {
    COrder order;
    order.dealType = row.deal;
    order.side = row.side;
    order.priceKind = kOrderPriceLimit;
    // IOC going in: the stock rows that change nothing keep it, the market ones say what they set.
    order.condition = kOrderConditionIOC;
    CQuickTradeWnd4::PrepareMITOrder(&order, row.steps, row.simulated);
    EXPECT_EQ(order.priceKind, row.priceKind) << row.name;
    EXPECT_EQ(order.condition, row.condition) << row.name;
  }
  // A futures market order for the day cannot wait: it is filled or cancelled at once.
  COrder day;
  day.dealType = kDealTypeFutures;
  day.priceKind = kOrderPriceMarket;
  day.condition = kOrderConditionROD;
  CQuickTradeWnd4::PrepareMITOrder(&day, 3, false);
  EXPECT_EQ(day.condition, kOrderConditionIOC);
}

TEST(QuickTradeMITOrderTest, ATouchAtOrAboveTheReferenceComesFromBelow) {
  EXPECT_EQ(CQuickTradeWnd4::TouchDirection(101, 100), MIT_DIRECTION_FROM_BELOW);
  EXPECT_EQ(CQuickTradeWnd4::TouchDirection(100, 100), MIT_DIRECTION_FROM_BELOW);
  EXPECT_EQ(CQuickTradeWnd4::TouchDirection(99.5, 100), MIT_DIRECTION_FROM_ABOVE);
}

// What the ladder does not keep of an update it frees: a refused add, a removal of a GUID it does not know and a
// removal whose price entry is gone (the kept order's touch price no longer has one) answer 0 and free the copy
// the update made; a removal that finds its entry frees the copy and the kept order.
TEST(QTPriceWnd4MITTest, EveryCopyAnUpdateMakesIsKeptOrFreed) {
  CQTPriceWnd4 ladder;
  COrder buy;
  buy.side = kOrderSideBuy;
  buy.quantity = 2;
  buy.symbolId = "TXF00.TF";
  auto* kept = new CZROrder(buy, 100.0);
  ASSERT_EQ(ladder.UpdateMITOrder(kept, "G1", CQTPriceWnd4::kMITAdd), 1);
  const struct {
    const char* name;
    const char* guid;
    int action;
    double keptPrice;  // the kept order's touch price when the update comes
    int answer;
    bool freesKept;
  } rows[] = {
      {"a known GUID added again", "G1", CQTPriceWnd4::kMITAdd, 100.0, 0, false},
      {"an unknown GUID removed", "G9", CQTPriceWnd4::kMITRemove, 100.0, 0, false},
      {"a removal whose price entry is gone", "G1", CQTPriceWnd4::kMITRemove, 101.0, 0, false},
      {"a removal that finds its entry", "G1", CQTPriceWnd4::kMITRemove, 100.0, 1, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    kept->SetUserPrice(row.keptPrice);
    QTMITUpdates updates;
    updates.push_back(std::make_unique<QTMITUpdate>());
    updates.back()->id = row.guid;
    updates.back()->order = new CZROrder(buy, 100.0);
    const int alive = CZROrder::Alive();
    EXPECT_EQ(ladder.OnMITOrderUpdate(row.action, &updates), row.answer);
    EXPECT_EQ(CZROrder::Alive(), alive - (row.freesKept ? 1 : 0)) << "the update's copy was freed";
    EXPECT_EQ(ladder.GetMITOrderCount(), row.freesKept ? 0u : 1u);
  }
  EXPECT_EQ(ladder.GetMITTotal(100.0, kOrderSideBuy), 0);
  EXPECT_EQ(ladder.GetMITGuids(100.0, kOrderSideBuy), std::vector<std::string>{}) << "the emptied entry stays, listing none";
}

}  // namespace
