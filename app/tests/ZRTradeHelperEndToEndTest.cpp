// The trade helper inside the demo program after its trade login: an order made and sent through the
// application interface's trade helper, as the market-if-touched engine and the plug-ins send theirs (no
// confirmation, no owner window), reaches the broker the program runs inside itself and is booked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/ZRAppImp.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ZROrder.h"
#include "platform/ui/MessageBox.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"

namespace {

// The simulated market's seed and a price above the symbol's price of the day, inside its limits.
constexpr int kMarketSeed = 7;
constexpr double kOrderPrice = 1050;
constexpr int kOrderShares = 1000;

TEST(ZRTradeHelperEndToEndTest, AnOrderSentThroughTheTradeHelperIsBookedWithoutAQuestion) {
  HQTestReset(kMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"zr-trade-helper"};
  int questions = 0;
  std::vector<std::string> boxes;
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      questions += (request.type & MB_YESNO) == MB_YESNO ? 1 : 0;
    }
    return AnswerDemoStart(request);
  }));
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
  ASSERT_TRUE(WaitForDataService());
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_NE(program.FrameMgr(), nullptr);
  IZRTradeHelper* trade = program.FrameMgr()->GetZRApp()->GetTradeHelper();
  ASSERT_NE(trade, nullptr);
  const int questionsBefore = questions;

  IZROrder* order = trade->NewOrder(0);
  ASSERT_NE(order, nullptr);
  COrder& record = static_cast<CZROrder*>(order)->GetDealOrder();
  record.account = kDemoStockAccount;
  record.symbolId = "2330.TW";
  record.dealType = kDealTypeStock;
  record.side = kOrderSideBuy;
  record.quantity = kOrderShares;
  record.price = kOrderPrice;
  record.tradeType = kOrderTradeRegular;
  EXPECT_EQ(trade->CheckOrderTDate(order), 1);
  EXPECT_GT(record.tdate, 0);
  ZRPtrArray orders{order};
  EXPECT_EQ(trade->SendOrders(&orders, kOrderActionNew, nullptr, 1, 0), 1);

  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].stock, "2330");
  EXPECT_EQ(book[0].account, kDemoStockAccount);
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].qty, kOrderShares / 1000);  // lots
  EXPECT_DOUBLE_EQ(book[0].price, kOrderPrice);
  EXPECT_EQ(record.orderNo, book[0].orderNo) << "the broker's answer is written into the caller's order";
  EXPECT_EQ(record.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  EXPECT_EQ(questions, questionsBefore) << "no confirmation is asked";
  order->Release();
}

}  // namespace
