// A market-if-touched order from the demo start: after the demo's trade login the application interface hands
// out its MIT host; a task placed there on a live symbol waits while the simulated market trades, and when the
// market touches its price the order goes through the trade library, the trade-service plug-in and https to the
// broker the program runs inside itself, without a question; the quick-trade helper's listener hears the task
// added and then touched, the task is gone, and the order is among the trade centre's orders of the day. Tasks
// touched together all go at once with no box waiting for a click, and an order the library refuses becomes
// the order notice.
#include <atomic>
#include <chrono>

#include "app/tests/MITTestSupport.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeCenter.h"
#include "sim/broker/SimBroker.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/WinActReportDlg.h"
#include "trade/strategy/MITHost.h"

namespace {

constexpr int kMitE2ESeed = 7;
constexpr int kMitE2EStepMs = 2000;
constexpr int kMitE2EMarketMs = 60 * 60 * 1000;  // an hour of the market at most
constexpr int kMitE2EPumpMs = 50;
// Tasks one record touched reach the broker within this of the touch.
constexpr int kMitE2ETogetherMs = 1000;

// The market trades on until no task of the host waits (or an hour of it went by); the trades of the symbol
// reach the engine as alert records.
void TradeUntilNoTaskWaits(IMITHost* host) {
  for (int ms = 0; ms < kMitE2EMarketMs && host->GetTaskCount() > 0; ms += kMitE2EStepMs) {
    HQTestAdvance(kMitE2EStepMs);
    PumpMessagesUntil([&] { return host->GetTaskCount() == 0; }, kMitE2EPumpMs);
  }
}

// Counts the message boxes (and the questions among them) the program opens while it lives, answering them as
// the demo's user does; the responder before it comes back at the end.
class BoxCounter {
 public:
  BoxCounter()
      : before_(SetModalResponder([this](const ModalRequest& request) {
          if (request.kind == ModalRequest::Kind::MessageBox) {
            ++boxes;
            if ((request.type & MB_YESNO) == MB_YESNO) ++questions;
          }
          return AnswerDemoStart(request);
        })) {}
  ~BoxCounter() { SetModalResponder(std::move(before_)); }
  std::atomic<int> boxes{0};
  std::atomic<int> questions{0};

 private:
  ModalResponder before_;
};

// The first notice the frame manager shows (a pop-up, or a card of the return-report list) of a failed order,
// with its status line; null when it shows none.
const COrder* FailureNotice(CFrameMgr* frameMgr, std::string* status) {
  for (const auto& popup : frameMgr->GetActPopups()) {
    if (popup->GetOrder() == nullptr || (popup->GetOrder()->reportFlags & kActReportFailed) == 0) continue;
    for (const PopupItem& item : popup->GetItems())
      if (item.font == PopupItem::kLarge) *status = item.text;
    return popup->GetOrder();
  }
  const CWinActReportDlg* list = frameMgr->GetActReportList();
  for (int row = 0; list != nullptr && row < list->GetShownCount(); ++row) {
    const ActReportData* card = list->GetShownCard(row);
    if (card == nullptr || card->order == nullptr || (card->order->reportFlags & kActReportFailed) == 0) continue;
    *status = card->line1;
    return card->order.get();
  }
  return nullptr;
}

// The demo after its trade login with the application interface's MIT host, the broker, the boxes counted and
// a listener of the quick-trade helper; the price one tick above the market's last is where tasks wait.
class MITEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Start(kMitE2ESeed));
    app_ = demo_.App();
    host_ = app_->GetMITHost();
    ASSERT_NE(host_, nullptr) << "the application interface hands out its MIT host";
    broker_ = CDemoBroker::Get();
    ASSERT_NE(broker_, nullptr);
    counter_ = std::make_unique<BoxCounter>();
    listener_ = std::make_unique<MitListener>(app_->GetQTHelper());
    ASSERT_TRUE(HQGetQuoteRecord(kMitSymbol, &quote_));
    ASSERT_GT(quote_.last, 0);
    touch_ = app_->GetHelper()->GetNextTickPrice(kMitSymbol, 1, quote_.last);
    ASSERT_GT(touch_, quote_.last);
  }
  void TearDown() override {
    listener_.reset();
    counter_.reset();
  }

  MitDemo demo_;
  IZRApp* app_ = nullptr;
  IMITHost* host_ = nullptr;
  CSimBroker* broker_ = nullptr;
  std::unique_ptr<BoxCounter> counter_;
  std::unique_ptr<MitListener> listener_;
  HQQuoteRecord quote_;
  double touch_ = 0;
};

TEST_F(MITEndToEndTest, ATaskOnTheMITHostIsSentToTheBrokerWhenTheMarketTouchesItsPrice) {
  // One tick above the market's last price: the task waits for the market to come up to it.
  const size_t booked = broker_->StockOrders().size();
  std::vector<CRefTask*> handles{MitHandle("E2E-1", touch_, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(host_->AddTasks(&handles), 1);
  ASSERT_TRUE(listener_->WaitNotices(1));
  EXPECT_EQ(host_->GetTaskCount(), 1);
  EXPECT_EQ(broker_->StockOrders().size(), booked) << "nothing goes out before the touch";

  TradeUntilNoTaskWaits(host_);
  ASSERT_EQ(host_->GetTaskCount(), 0) << "the market did not come up to " << touch_ << " within an hour";
  ASSERT_TRUE(listener_->WaitNotices(2));
  const std::vector<MitNotice> notices = listener_->Notices();
  ASSERT_EQ(MitCodes(notices), (std::vector<int>{MIT_NOTIFY_ADDED, MIT_NOTIFY_TOUCHED}));
  EXPECT_EQ(notices[1].Ids(), "E2E-1");

  // The engine sends after its pass has told the touch: the order reaches the broker just after the notice.
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker_->StockOrders().size() == booked + 1; }, kDemoWaitMs))
      << "the touched order reached the broker";
  const std::vector<CSimStockBook::Order> book = broker_->StockOrders();
  EXPECT_EQ(book.back().stock, kMitCode);
  EXPECT_EQ(book.back().account, kDemoStockAccount);
  EXPECT_EQ(book.back().side, "B");
  EXPECT_DOUBLE_EQ(book.back().price, touch_) << "steps 0: the touch price is sent";
  EXPECT_EQ(counter_->questions, 0) << "no confirmation is asked";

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

// Three tasks wait one tick above the market; the trade that touches them touches all three. The two lots go
// to the broker at once, neither waiting for a click on a box nor for the other, and the odd quantity the
// library refuses before sending is told as the order notice, the reason in its status line.
TEST_F(MITEndToEndTest, TasksTouchedTogetherAllGoAtOnceAndARefusalBecomesTheOrderNotice) {
  const size_t booked = broker_->StockOrders().size();
  constexpr int kOddShares = 1500;
  std::vector<CRefTask*> handles{MitHandle("TOGETHER-1", touch_, MIT_DIRECTION_FROM_BELOW),
                                 MitHandle("TOGETHER-ODD", touch_, MIT_DIRECTION_FROM_BELOW, 0, kOrderSideBuy, kOddShares),
                                 MitHandle("TOGETHER-2", touch_, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(host_->AddTasks(&handles), 1);
  ASSERT_TRUE(listener_->WaitNotices(1));

  TradeUntilNoTaskWaits(host_);
  ASSERT_EQ(host_->GetTaskCount(), 0) << "the market did not come up to " << touch_ << " within an hour";
  const auto touched = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker_->StockOrders().size() >= booked + 2; }, kDemoWaitMs))
      << broker_->StockOrders().size() - booked << " of the two lots reached the broker";
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - touched);
  EXPECT_LT(took.count(), kMitE2ETogetherMs) << "both orders went at once";
  ASSERT_TRUE(listener_->WaitNotices(4));
  EXPECT_EQ(MitCodes(listener_->Notices()),
            (std::vector<int>{MIT_NOTIFY_ADDED, MIT_NOTIFY_TOUCHED, MIT_NOTIFY_TOUCHED, MIT_NOTIFY_TOUCHED}));
  const std::vector<CSimStockBook::Order> book = broker_->StockOrders();
  ASSERT_EQ(book.size(), booked + 2) << "the odd quantity never reached the broker";
  for (size_t i = booked; i < book.size(); ++i) {
    EXPECT_EQ(book[i].stock, kMitCode);
    EXPECT_EQ(book[i].qty, 1) << "a lot";
  }

  // The refusal is the order notice: the order's symbol, a failure, the library's reason as its status line.
  CFrameMgr* frameMgr = demo_.Program().FrameMgr();
  std::string status;
  const COrder* notice = nullptr;
  EXPECT_TRUE(PumpMessagesUntil([&] { return (notice = FailureNotice(frameMgr, &status)) != nullptr; }, kDemoWaitMs));
  ASSERT_NE(notice, nullptr) << "no notice shows the refusal";
  EXPECT_EQ(notice->symbolId, kMitSymbol);
  EXPECT_NE(notice->reportFlags & kActReportFailed, 0);
  EXPECT_EQ(status, LoadString(IDS_ORDER_BAD_VOLUME));
  EXPECT_EQ(counter_->boxes, 0) << "no box waits for a click";
}

// A trade logout ends every waiting task: none may send for an account that is no longer logged in.
TEST_F(MITEndToEndTest, ATradeLogoutEndsTheWaitingTasks) {
  // Far above the market: only the logout can end it.
  std::vector<CRefTask*> handles{MitHandle("LOGOUT-1", quote_.last * 2, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(host_->AddTasks(&handles), 1);
  ASSERT_TRUE(listener_->WaitNotices(1));
  ASSERT_EQ(host_->GetTaskCount(), 1);

  demo_.Program().FrameMgr()->OnTradeLoginChanged(0, kDemoStockAccount);
  EXPECT_TRUE(PumpMessagesUntil([&] { return host_->GetTaskCount() == 0; }, kDemoWaitMs));
}

}  // namespace
