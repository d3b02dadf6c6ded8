// A market-if-touched order from the demo start: after the demo's trade login the application interface hands
// out its MIT host; a task placed there on a live symbol waits while the simulated market trades, and when the
// market touches its price the order goes through the trade library, the trade-service plug-in and https to the
// broker the program runs inside itself, without a question; the quick-trade helper's listener hears the task
// added and then touched, the task is gone, and the order is among the trade centre's orders of the day.
#include <atomic>

#include "app/tests/MITTestSupport.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeCenter.h"
#include "sim/broker/SimBroker.h"
#include "trade/strategy/MITHost.h"

namespace {

constexpr int kMitE2ESeed = 7;
constexpr int kMitE2EStepMs = 2000;
constexpr int kMitE2EMarketMs = 60 * 60 * 1000;  // an hour of the market at most
constexpr int kMitE2EPumpMs = 50;

TEST(MITEndToEndTest, ATaskOnTheMITHostIsSentToTheBrokerWhenTheMarketTouchesItsPrice) {
  MitDemo demo;
  ASSERT_TRUE(demo.Start(kMitE2ESeed));
  IZRApp* app = demo.App();
  IMITHost* host = app->GetMITHost();
  ASSERT_NE(host, nullptr) << "the application interface hands out its MIT host";
  IZRHelper* helper = app->GetHelper();
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  std::atomic<int> questions{0};
  std::atomic<int> boxes{0};
  ModalResponder before = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      ++boxes;
      if ((request.type & MB_YESNO) == MB_YESNO) ++questions;
    }
    return AnswerDemoStart(request);
  });
  struct GiveBack {
    ModalResponder responder;
    ~GiveBack() { SetModalResponder(std::move(responder)); }
  } giveBack{std::move(before)};
  MitListener listener(app->GetQTHelper());

  // One tick above the market's last price: the task waits for the market to come up to it.
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord(kMitSymbol, &quote));
  ASSERT_GT(quote.last, 0);
  const double touch = helper->GetNextTickPrice(kMitSymbol, 1, quote.last);
  ASSERT_GT(touch, quote.last);
  const size_t booked = broker->StockOrders().size();
  std::vector<CRefTask*> handles{MitHandle("E2E-1", touch, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(host->AddTasks(&handles), 1);
  ASSERT_TRUE(listener.WaitNotices(1));
  EXPECT_EQ(host->GetTaskCount(), 1);
  EXPECT_EQ(broker->StockOrders().size(), booked) << "nothing goes out before the touch";

  // The market trades on; the trades of the symbol reach the engine as alert records.
  for (int ms = 0; ms < kMitE2EMarketMs && host->GetTaskCount() > 0; ms += kMitE2EStepMs) {
    HQTestAdvance(kMitE2EStepMs);
    PumpMessagesUntil([&] { return host->GetTaskCount() == 0; }, kMitE2EPumpMs);
  }
  ASSERT_EQ(host->GetTaskCount(), 0) << "the market did not come up to " << touch << " within an hour";
  ASSERT_TRUE(listener.WaitNotices(2));
  const std::vector<MitNotice> notices = listener.Notices();
  ASSERT_EQ(MitCodes(notices), (std::vector<int>{MIT_NOTIFY_ADDED, MIT_NOTIFY_TOUCHED}));
  EXPECT_EQ(notices[1].Ids(), "E2E-1");

  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 1) << "the touched order reached the broker";
  EXPECT_EQ(book.back().stock, kMitCode);
  EXPECT_EQ(book.back().account, kDemoStockAccount);
  EXPECT_EQ(book.back().side, "B");
  EXPECT_DOUBLE_EQ(book.back().price, touch) << "steps 0: the touch price is sent";
  EXPECT_EQ(questions, 0) << "no confirmation is asked";

  // The order is among the trade centre's orders of the day.
  CDealMgr* deal = DealMgr();
  ASSERT_NE(deal, nullptr);
  std::vector<std::unique_ptr<COrder>> orders;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        deal->GetTradeCenter()->GetQueryData(std::string(), kDealTypeStock, kTradeQueryOrders, kMitSymbol, orders);
        for (const auto& o : orders)
          if (o->orderNo == book.back().orderNo) return true;
        return false;
      },
      kDemoWaitMs))
      << orders.size() << " orders of the day";
}

// A trade logout ends every waiting task: none may send for an account that is no longer logged in.
TEST(MITEndToEndTest, ATradeLogoutEndsTheWaitingTasks) {
  MitDemo demo;
  ASSERT_TRUE(demo.Start(kMitE2ESeed));
  IMITHost* host = demo.App()->GetMITHost();
  ASSERT_NE(host, nullptr);
  MitListener listener(demo.App()->GetQTHelper());
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord(kMitSymbol, &quote));
  // Far above the market: only the logout can end it.
  std::vector<CRefTask*> handles{MitHandle("LOGOUT-1", quote.last * 2, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(host->AddTasks(&handles), 1);
  ASSERT_TRUE(listener.WaitNotices(1));
  ASSERT_EQ(host->GetTaskCount(), 1);

  demo.Program().FrameMgr()->OnTradeLoginChanged(0, kDemoStockAccount);
  EXPECT_TRUE(PumpMessagesUntil([&] { return host->GetTaskCount() == 0; }, kDemoWaitMs));
}

}  // namespace
