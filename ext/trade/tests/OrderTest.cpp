// The order record: its XML form read back whole, what it refuses to read, and the checks before a send.

#include <gtest/gtest.h>

#include <string>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/Order.h"

namespace {

COrder FullOrder() {
  COrder o;
  o.orderNo = "B0007";
  o.account = "A001";
  o.accountName = "王大明 & <子>";
  o.account2 = "KEY'7\"";
  o.tsid = "SIMO";
  o.symbolId = "TXO17000L4.TF";
  o.symbolName = "台指選";
  o.symbolId2 = "TXO17100L4.TF";
  o.symbolName2 = "台指選2";
  o.oid = "S000007";
  o.bookNo = "B0007";
  o.marketInfo = "HKEX";
  o.message = "委託成功";
  o.orderKey = "k-3";
  o.dealType = 3;
  o.source = kOrderSourceMarket;
  o.priceKind = kOrderPriceMarket;
  o.orderType = 4;
  o.tradeType = 10;
  o.openClose = 1;
  o.condition = kOrderConditionIOC;
  o.time = 1766046600;
  o.tdate = 20261218;
  o.price = 0.1 + 0.2;  // a value with no short decimal form
  o.price2 = -12.5;
  o.currentPrice = 17012.25;
  o.decimals = 3;
  o.side = kOrderSideSell;
  o.side2 = kOrderSideBuy;
  o.status = kOrderStatusFilled;
  o.flag = kOrderFlagAccepted | kOrderFlagPreOrder;
  o.quantity = 7;
  o.filled = 5;
  o.cancelled = 2;
  o.checked = TRUE;
  return o;
}

void ExpectSame(const COrder& a, const COrder& b) {
  EXPECT_EQ(a.GetXML(), b.GetXML());
  EXPECT_EQ(a.orderNo, b.orderNo);
  EXPECT_EQ(a.accountName, b.accountName);
  EXPECT_EQ(a.price, b.price);  // exactly
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.condition, b.condition);
  EXPECT_EQ(a.checked, b.checked);
}

}  // namespace

TEST(OrderTest, TheXmlFormReadsBackAsTheSameOrder) {
  for (const COrder& original : {FullOrder(), COrder()}) {
    COrder read = FullOrder();
    read.orderNo = "stale";
    ASSERT_TRUE(read.ReadXML(original.GetXML())) << original.GetXML();
    ExpectSame(read, original);
  }
}

// The account's trade key is the login's session: the XML form, which order files and kept buckets store, never
// carries it, and reading one leaves the order without a key (the login in force gives it at the send).
TEST(OrderTest, TheXmlFormCarriesNoTradeKey) {
  const COrder original = FullOrder();
  ASSERT_FALSE(original.account2.empty());
  EXPECT_EQ(original.GetXML().find("KEY"), std::string::npos) << original.GetXML();
  COrder read;
  ASSERT_TRUE(read.ReadXML("<Order Account='A001' Account2='stale-key' Symbol='2330.TW'/>"));
  EXPECT_EQ(read.account, "A001");
  EXPECT_TRUE(read.account2.empty());
}

TEST(OrderTest, OnlyAnOrderElementIsRead) {
  const COrder before = FullOrder();
  for (const char* text : {"", "not xml", "<Fill OrderNo='1'/>", "<Order OrderNo='1'"}) {
    COrder order = before;
    EXPECT_FALSE(order.ReadXML(text)) << text;
    EXPECT_EQ(order.GetXML(), before.GetXML()) << "unchanged after " << text;
  }
  // Missing attributes keep a new order's values.
  COrder order = FullOrder();
  ASSERT_TRUE(order.ReadXML("<Order Symbol='2330.TW' Quantity='3000'/>"));
  EXPECT_EQ(order.symbolId, "2330.TW");
  EXPECT_EQ(order.quantity, 3000);
  EXPECT_EQ(order.orderNo, "");
  EXPECT_EQ(order.side, COrder().side);
  EXPECT_EQ(order.orderType, kOrderTypeNone);
  EXPECT_EQ(order.tradeType, kOrderTradeRegular);
}

TEST(OrderTest, TheChecksBeforeASend) {
  // The limits as the quote store keeps them: whole units of the symbol's last decimal (two here).
  CStockKey key;
  key.SetField(10, 63800, "638.00");  // limit-up
  key.SetField(11, 52200, "522.00");  // limit-down
  auto base = [] {
    COrder o;
    o.account = "A001";
    o.symbolId = "2330.TW";
    o.side = kOrderSideBuy;
    o.quantity = 1000;
    o.price = 580;
    return o;
  };
  const struct {
    const char* name;
    void (*change)(COrder&);
    bool withKey;
    int expected;
  } kCases[] = {
      {"a whole order", [](COrder&) {}, true, kOrderValid},
      {"no symbol", [](COrder& o) { o.symbolId.clear(); }, true, kOrderCheckNoSymbol},
      {"no account", [](COrder& o) { o.account.clear(); }, true, kOrderCheckNoAccount},
      {"no side", [](COrder& o) { o.side = kOrderSideNone; }, true, kOrderCheckNoSide},
      {"no quantity", [](COrder& o) { o.quantity = 0; }, true, kOrderCheckNoQuantity},
      {"no price", [](COrder& o) { o.price = 0; }, true, kOrderCheckNoPrice},
      {"above the limit-up", [](COrder& o) { o.price = 638.5; }, true, kOrderCheckAboveLimit},
      {"at the limit-up", [](COrder& o) { o.price = 638; }, true, kOrderValid},
      {"below the limit-down", [](COrder& o) { o.price = 521.9; }, true, kOrderCheckBelowLimit},
      {"no key: no limits", [](COrder& o) { o.price = 9999; }, false, kOrderValid},
      {"a market order has no price", [](COrder& o) { o.priceKind = kOrderPriceMarket; o.price = 0; }, true, kOrderValid},
      {"a two-leg order without leg 2", [](COrder& o) { o.dealType = kDealTypeFuturesCombo; }, true, kOrderCheckNoLeg2},
  };
  for (const auto& c : kCases) {
    COrder order = base();
    c.change(order);
    EXPECT_EQ(order.IsValid(c.withKey ? &key : nullptr, nullptr, kOrderActionNew), c.expected) << c.name;
  }
  // A contract priced without decimals keeps its limits in whole points.
  CStockAttr points("TXF00.TF", 2, 3);
  points.SetDecimalPt(0);
  CStockKey contract(points);
  contract.SetField(10, 18700, "18700");
  COrder futures = base();
  futures.dealType = kDealTypeFutures;
  futures.price = 18700;
  EXPECT_EQ(futures.IsValid(&contract, nullptr, kOrderActionNew), kOrderValid);
  futures.price = 18701;
  EXPECT_EQ(futures.IsValid(&contract, nullptr, kOrderActionNew), kOrderCheckAboveLimit);
}

// The quantities the market takes: whole trading units of the symbol (its lot in the market data, or the key's
// trade unit), shares for odd-share orders, contracts for futures; an emerging-market order below one unit.
TEST(OrderTest, TheQuantityIsAWholeNumberOfTradingUnits) {
  CStockKey boardLot;
  boardLot.SetField(128, 100);
  const struct {
    const char* name;
    int dealType;
    int tradeType;
    const char* symbol;
    int quantity;
    bool withKey;
    bool valid;
  } kCases[] = {
      {"two lots", kDealTypeStock, kOrderTradeRegular, "2330.TW", 2000, false, true},
      {"a lot and a half", kDealTypeStock, kOrderTradeRegular, "2330.TW", 1500, false, false},
      {"below a lot", kDealTypeStock, kOrderTradeRegular, "2330.TW", 999, false, false},
      {"nothing", kDealTypeStock, kOrderTradeRegular, "2330.TW", 0, false, false},
      {"the fixed-price session counts lots", kDealTypeStock, kOrderTradeFixed, "2330.TW", 1500, false, false},
      {"odd shares", kDealTypeStock, kOrderTradeOdd, "2330.TW", 1500, false, true},
      {"a symbol the market data lacks", kDealTypeStock, kOrderTradeRegular, "NOPE.TW", 1500, false, false},
      {"emerging below a unit", kDealTypeEmerging, kOrderTradeRegular, "NOPE.TW", 500, false, true},
      {"emerging above a unit", kDealTypeEmerging, kOrderTradeRegular, "NOPE.TW", 1500, false, false},
      {"contracts", kDealTypeFutures, kOrderTradeRegular, "TXF00.TF", 3, false, true},
      {"the key's board lot", kDealTypeHongKong, kOrderTradeRegular, "0700.HK", 300, true, true},
      {"not the key's board lot", kDealTypeHongKong, kOrderTradeRegular, "0700.HK", 350, true, false},
  };
  for (const auto& c : kCases) {
    COrder order;
    order.dealType = c.dealType;
    order.tradeType = c.tradeType;
    order.symbolId = c.symbol;
    order.quantity = c.quantity;
    EXPECT_EQ(order.CheckVolValid(c.withKey ? &boardLot : nullptr) != FALSE, c.valid) << c.name;
  }
}
