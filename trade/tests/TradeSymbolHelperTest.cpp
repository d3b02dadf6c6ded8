// A click on a quote field carried to the trade input: only with market data, for a symbol and field the active
// trade service trades, the order built with the side, price and quantity the click and the input's order say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "platform/ui/Cursor.h"
#include "trade/TradePaneBase.h"
#include "trade/TradeSymbolHelper.h"
#include "trade/tests/OneTradeService.h"

namespace {

// The trade input as the mini trade dialog will be: it keeps the orders it is handed and may hold one.
class OrderInput : public CTradePaneBase {
 public:
  COrder* GetCurrentOrder() override { return current.symbolId.empty() ? nullptr : &current; }
  void OnTradeOrder(COrder* order) override { taken.push_back(*order); }
  COrder current;
  std::vector<COrder> taken;
};

class TradeSymbolHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.Start("SF", 0x3));
    CTradeSymbolHelper::SetQuoteConnState([this] { return quoteState; });
    helper.SetTarget(&input);
    stock = CStockKey(CStockAttr("2330.TW", 1, 1));
    stock.SetField(6, 5700000, "570.00");
    stock.SetField(17, 5750000, "575.00");
    stock.SetField(27, 5760000, "576.00");
    stock.SetField(48, 5755000, "575.50");
    futures = CStockKey(CStockAttr("TXF00.TF", 3, 6));
    futures.SetField(27, 170100000, "17010");
  }
  void TearDown() override { CTradeSymbolHelper::SetQuoteConnState(nullptr); }
  OneTradeService service;
  int quoteState = 2;
  OrderInput input;
  CTradeSymbolHelper helper;
  CStockKey stock;
  CStockKey futures;
};

}  // namespace

TEST_F(TradeSymbolHelperTest, ClicksAreTakenOnlyForTradableSymbolsAndFields) {
  const struct {
    const char* name;
    int field;
    int quoteState;
    bool withTarget;
    bool taken;
  } kCases[] = {
      {"a bid price", 17, 2, true, true},
      {"while online", 17, 3, true, true},
      {"an odd-share field", 226, 2, true, true},
      {"a field outside the trade fields", 12, 2, true, false},
      {"without market data", 17, 0, true, false},
      {"without a target", 17, 2, false, false},
  };
  SetCursorFolder(std::string(VK_SOURCE_DIR) + "/res/cursors");
  const HCURSOR tradeCursor = LoadCursorResource(CTradeSymbolHelper::kTradeCursor);
  ASSERT_NE(tradeCursor, nullptr);
  for (const auto& c : kCases) {
    quoteState = c.quoteState;
    helper.SetTarget(c.withTarget ? &input : nullptr);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(helper.SendSymbolToTrade(&stock, c.field, 1) != FALSE, c.taken) << c.name << " (check)";
    EXPECT_EQ(GetCursor() == tradeCursor, c.taken) << c.name << ": the trade cursor shows for a click taken";
    input.taken.clear();
    EXPECT_EQ(helper.SendSymbolToTrade(&stock, c.field, 0) != FALSE, c.taken) << c.name;
    EXPECT_EQ(input.taken.size(), c.taken ? 1u : 0u) << c.name;
  }
  SetCursorFolder(std::string());
  helper.SetTarget(&input);
  quoteState = 2;
  EXPECT_FALSE(helper.SendSymbolToTrade(nullptr, 17, 0));
  // A market the service does not trade, and a symbol without a trade id.
  CStockKey hk(CStockAttr("0005.HK", 7, 16));
  EXPECT_FALSE(helper.SendSymbolToTrade(&hk, 17, 0));
  CStockKey unknown(CStockAttr("NOPE.TW", 1, 1));
  EXPECT_FALSE(helper.SendSymbolToTrade(&unknown, 17, 0));
}

TEST_F(TradeSymbolHelperTest, TheOrderTakesTheClickedSidePriceAndQuantity) {
  ASSERT_TRUE(helper.SendSymbolToTrade(&stock, 17, 0));  // a bid price: a buy
  ASSERT_EQ(input.taken.size(), 1u);
  COrder o = input.taken.back();
  EXPECT_EQ(o.symbolId, "2330.TW");
  EXPECT_EQ(o.symbolId2, "");
  EXPECT_EQ(o.dealType, kDealTypeStock);
  EXPECT_EQ(o.side, kOrderSideBuy);
  EXPECT_DOUBLE_EQ(o.price, 575.0);
  EXPECT_EQ(o.quantity, 0) << "securities start without a quantity";
  EXPECT_EQ(o.tradeType, kOrderTradeUnchosen);
  EXPECT_EQ(o.orderType, -1);
  EXPECT_EQ(o.openClose, 2);
  EXPECT_EQ(o.condition, kOrderConditionROD);

  // An ask of a futures contract: a sell of one contract, unless the input holds more of the same.
  ASSERT_TRUE(helper.SendSymbolToTrade(&futures, 27, 0));
  EXPECT_EQ(input.taken.back().side, kOrderSideSell);
  EXPECT_EQ(input.taken.back().quantity, 1);
  EXPECT_DOUBLE_EQ(input.taken.back().price, 17010);
  input.current = input.taken.back();
  input.current.symbolId = "txf00.tf";
  input.current.quantity = 4;
  ASSERT_TRUE(helper.SendSymbolToTrade(&futures, 27, 0));
  EXPECT_EQ(input.taken.back().quantity, 4);
  input.current.side = kOrderSideBuy;
  ASSERT_TRUE(helper.SendSymbolToTrade(&futures, 28, 0));
  EXPECT_EQ(input.taken.back().quantity, 1) << "another side: not the input's quantity";

  // Odd-share fields trade odd shares; a field without a value falls back on the last price, then the reference.
  ASSERT_TRUE(helper.SendSymbolToTrade(&stock, 227, 0));
  EXPECT_EQ(input.taken.back().side, kOrderSideSell);
  EXPECT_EQ(input.taken.back().tradeType, kOrderTradeOdd);
  EXPECT_DOUBLE_EQ(input.taken.back().price, 575.5);
  stock.SetField(48, 0, "--");
  ASSERT_TRUE(helper.SendSymbolToTrade(&stock, 18, 0));
  EXPECT_DOUBLE_EQ(input.taken.back().price, 570.0);
  stock.SetField(6, 0, "--");
  ASSERT_TRUE(helper.SendSymbolToTrade(&stock, 18, 0));
  EXPECT_EQ(input.taken.back().price, CTradeSymbolHelper::kNoPrice);
  // A field that names no side takes the input's default.
  ASSERT_TRUE(helper.SendSymbolToTrade(&stock, 82, 0));
  EXPECT_EQ(input.taken.back().side, kOrderSideNone);
}

TEST_F(TradeSymbolHelperTest, TheTradeSettingsDecideTheSideOfAClick) {
  const struct {
    int mode;
    char clicked, side;
  } kModes[] = {{CTradePriceSetting::kClickSideAsClicked, 'B', 'B'}, {CTradePriceSetting::kClickSideOpposite, 'B', 'S'},
                {CTradePriceSetting::kClickSideOpposite, 'S', 'B'}, {CTradePriceSetting::kClickSideNone, 'S', 'N'}};
  for (const auto& m : kModes) {
    CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
    setting.clickSide[CTradePriceSetting::kConfirmStock] = m.mode;
    DealMgr()->SetTradeSetting(setting);
    EXPECT_EQ(COrderUtil::GetTradeSetBS(kDealTypeStock, m.clicked), m.side) << m.mode << m.clicked;
    EXPECT_EQ(COrderUtil::GetTradeSetBS(kDealTypeFutures, m.clicked), m.clicked) << "futures keep their own mode";
  }
  EXPECT_EQ(COrderUtil::GetTradeSetBS(kDealTypeStock, 'X'), 'N');
}

TEST(OrderUtilIdsTest, TwoLegIdsSplitAndJoin) {
  const struct {
    const char* id;
    bool splits;
    const char *leg1, *leg2;
  } kIds[] = {{"TXFL4/TXFM4.TF", true, "TXFL4.TF", "TXFM4.TF"}, {"TXF00.TF", false, "", ""},
              {"A/B", false, "", ""}, {"/B.TF", false, "", ""}, {"A/.TF", false, "", ""}, {"A/B/C.TF", false, "", ""}};
  for (const auto& c : kIds) {
    std::string leg1 = "x", leg2 = "y";
    EXPECT_EQ(COrderUtil::FutureMID2TwoID(c.id, &leg1, &leg2), c.splits) << c.id;
    EXPECT_EQ(leg1, c.leg1) << c.id;
    EXPECT_EQ(leg2, c.leg2) << c.id;
    if (!c.splits) continue;
    std::string joined;
    ASSERT_TRUE(COrderUtil::MakeFutureMProdID(leg1, leg2, &joined));
    EXPECT_EQ(joined, c.id);
  }
  std::string out = "x";
  EXPECT_FALSE(COrderUtil::MakeFutureMProdID("TXFL4.TF", "2330.TW", &out));
  EXPECT_EQ(out, "");
}
