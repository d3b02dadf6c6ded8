// A batch of a futures order and an option order, sent from the futures and options group's multi-order list
// and handed to the frame's trade pane as the trade views hand it, in the demo program after its trade login:
// each order is confirmed unless its own market skips confirmation, so the user is asked once for the whole
// batch unless both markets skip it, and the broker gets both orders either way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "controls/tests/WindowPicture.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/Order.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/FuturesMultiOrderList.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"
#include "trade/views/ViewZEPHKTradeM.h"
#include "trade/views/ViewZEPTradeMFutOpt.h"
#include "trade/KvtView.h"
#include "frame/KVStatusBar.h"
#include "frame/tests/StatusBarClick.h"

namespace multi_order_confirm_test {

constexpr const char* kOptionContract = "TXO23000C.TF";

// One contract at market, immediate or cancel, for the demo's futures account.
COrder MarketOrder(int dealType, const std::string& symbol, char side) {
  COrder order;
  order.dealType = dealType;
  order.account = kDemoFuturesAccount;
  order.symbolId = symbol;
  order.side = side;
  order.quantity = 1;
  order.priceKind = kOrderPriceMarket;
  order.condition = kOrderConditionIOC;
  return order;
}

TEST(MultiOrderConfirmEndToEndTest, AFuturesAndOptionsBatchIsAskedUnlessBothMarketsSkipConfirmation) {
  DemoProgram program{"multi-order-confirm"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  CVierEvoruMFutOpt* list = OpenFuturesMultiOrderList(*frame);
  ASSERT_NE(list, nullptr);

  int questions = 0;
  const ModalResponder previous = SetModalResponder([&questions](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && request.text.rfind(kDealTextConfirm, 0) == 0) ++questions;
    return AnswerDemoStart(request);
  });
  const struct {
    const char* name;
    int futuresWord;
    int optionsWord;
    int questions;
  } kWords[] = {
      {"futures skip, options ask", 0x400, 0, 1},
      {"futures ask, options skip", 0, 0x001, 1},
      {"both ask", 0, 0, 1},
      {"both skip", 0x400, 0x001, 0},
  };
  for (const auto& words : kWords) {
    SCOPED_TRACE(words.name);
    // As the trade settings sheet's OK commits the after-order words of the two markets.
    CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
    setting.confirm[CTradePriceSetting::kConfirmFutures] = words.futuresWord;
    setting.confirm[CTradePriceSetting::kConfirmOptions] = words.optionsWord;
    DealMgr()->SetTradeSetting(setting);
    COrder futures = MarketOrder(kDealTypeFutures, std::string(kDemoFuturesContract) + ".TF", kOrderSideBuy);
    COrder option = MarketOrder(kDealTypeOption, kOptionContract, kOrderSideSell);
    std::vector<COrder*> batch{&futures, &option};

    // The list: the two orders listed, checked, and sent with its send button.
    ASSERT_NE(list->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
    ASSERT_EQ(list->GetRowCount(), 2);
    size_t booked = broker->FutureOrders().size();
    questions = 0;
    list->GetButton(kMultiOrderSendId)->Click();
    EXPECT_EQ(questions, words.questions) << "from the list";
    EXPECT_EQ(broker->FutureOrders().size(), booked + 2) << "from the list";
    EXPECT_EQ(list->GetRowCount(), 0) << "the sent orders leave the list";

    // The trade pane: the batch a trade view hands the frame to send.
    booked = broker->FutureOrders().size();
    questions = 0;
    EXPECT_NE(frame->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeCmdSendOrders),
                                 reinterpret_cast<LPARAM>(&batch)),
              0);
    EXPECT_EQ(questions, words.questions) << "from the trade pane";
    EXPECT_EQ(broker->FutureOrders().size(), booked + 2) << "from the trade pane";
  }
  SetModalResponder(previous);
}

// The futures and options group's broker grid: a futures and an option row, ticked as they come, go out with one
// click under the demo's one futures account; the broker books both and neither the grid nor its bucket keeps
// them. A picture of the grid with its rows is written for a look by eye.
TEST(MultiOrderConfirmEndToEndTest, TheBrokersFuturesGridSendsItsTwoTickedRowsTogether) {
  DemoProgram program{"broker-futures-grid"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  auto* grid = dynamic_cast<CViewZEPTradeMFutOpt*>(OpenFuturesMultiOrderList(*frame, 3));
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->SelectedAccount(), nullptr);
  EXPECT_EQ(std::string(grid->SelectedAccount()->tradeId), kDemoFuturesAccount);
  EXPECT_EQ(grid->GetAccountBox()->GetCount(), 1) << "one futures account: no all-accounts item";
  COrder futures = MarketOrder(kDealTypeFutures, std::string(kDemoFuturesContract) + ".TF", kOrderSideBuy);
  COrder option = MarketOrder(kDealTypeOption, kOptionContract, kOrderSideSell);
  std::vector<COrder*> batch{&futures, &option};
  ASSERT_NE(grid->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
  ASSERT_EQ(grid->GetRowCount(), 2);
  for (int row = 0; row < 2; ++row) EXPECT_TRUE(grid->GetRow(row)->IsChecked()) << row;
  const CBucketTabItem* bucket = program.FrameMgr()->GetBucketOrderMgr()->FindTab(grid->GetBucketKey());
  ASSERT_NE(bucket, nullptr) << "the grid keeps its rows in the futures grids' bucket";
  EXPECT_EQ(bucket->GetOrderCount(), 2);
  WindowPicture picture(grid);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "broker-futures-grid.png").string()));
  const size_t booked = broker->FutureOrders().size();
  const ModalResponder previous = SetModalResponder(AnswerDemoStart);
  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
  const auto book = broker->FutureOrders();
  ASSERT_EQ(book.size(), booked + 2);
  EXPECT_EQ(grid->GetRowCount(), 0) << "the accepted rows leave the grid";
  EXPECT_EQ(bucket->GetOrderCount(), 0) << "and the bucket";
}

// The overseas group's Hong Kong broker grid: one ticked row of 0700.HK under the demo's Hong Kong account goes out
// with one click; the broker books it as typed and neither the grid nor its bucket keeps it. A picture of the grid
// with its row is written for a look by eye.
TEST(MultiOrderConfirmEndToEndTest, TheBrokersHongKongGridSendsItsTickedRow) {
  DemoProgram program{"broker-hk-grid"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ClickStatusBarTab(*frame->GetStatusBar(), frame->GetStatusBar()->FindTradeTabKey());
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr);
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":502,1");
  CViewZEPHKTradeM* grid = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        grid = dynamic_cast<CViewZEPHKTradeM*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
        return grid != nullptr && grid->IsWindowVisible();
      },
      kDemoWaitMs))
      << [&] {
           CWnd* active = CWnd::FromHandle(workspace->GetActiveViewWnd());
           return active != nullptr ? std::string(typeid(*active).name()) : std::string("none");
         }();
  ASSERT_NE(grid->SelectedAccount(), nullptr);
  const std::string account = grid->SelectedAccount()->tradeId;
  EXPECT_EQ(grid->GetAccountBox()->GetCount(), 1) << "one Hong Kong account: no all-accounts item";
  EXPECT_FALSE(grid->GetTimeLabel()->GetWindowText().empty()) << "the clock shows from the start";

  COrder order;
  order.dealType = kDealTypeHongKong;
  order.account = account;
  order.symbolId = "0700.HK";
  order.side = kOrderSideBuy;
  order.quantity = 100;
  order.price = 380;
  std::vector<COrder*> batch{&order};
  ASSERT_NE(grid->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
  ASSERT_EQ(grid->GetRowCount(), 1);
  EXPECT_TRUE(grid->GetRow(0)->IsChecked());
  const CBucketTabItem* bucket = program.FrameMgr()->GetBucketOrderMgr()->FindTab(grid->GetBucketKey());
  ASSERT_NE(bucket, nullptr) << "the grid keeps its row in the Hong Kong grids' bucket";
  EXPECT_EQ(bucket->GetOrderCount(), 1);
  WindowPicture picture(grid);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "broker-hk-grid.png").string()));
  const size_t booked = broker->Orders().size();
  const ModalResponder previous = SetModalResponder(AnswerDemoStart);
  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
  const auto book = broker->Orders();
  ASSERT_EQ(book.size(), booked + 1);
  EXPECT_EQ(book.back().account, account);
  EXPECT_NE(book.back().stock.find("0700"), std::string::npos) << book.back().stock;
  EXPECT_EQ(book.back().side, "B");
  EXPECT_EQ(book.back().qty, 100);
  EXPECT_DOUBLE_EQ(book.back().price, 380);
  EXPECT_EQ(grid->GetRowCount(), 0) << "the accepted row leaves the grid";
  EXPECT_EQ(bucket->GetOrderCount(), 0) << "and the bucket";
}

}  // namespace multi_order_confirm_test
