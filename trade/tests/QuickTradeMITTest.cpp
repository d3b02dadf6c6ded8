// The market-if-touched pieces of the quick-trade window that need no window: the orders of one price and side
// summed from the GUID map, and the order a MIT click prepares for the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/ZROrder.h"
#include "trade/quicktrade/MITAuthDatas.h"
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

}  // namespace
