// A batch of a futures order and an option order, sent from the futures and options group's multi-order list
// and handed to the frame's trade pane as the trade views hand it, in the demo program after its trade login:
// each order is confirmed unless its own market skips confirmation, so the user is asked once for the whole
// batch unless both markets skip it, and the broker gets both orders either way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/Order.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "ext/ui/KvtReportCtrl.h"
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
#include "trade/tests/GridCellPick.h"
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

// The grid's send button, the questions answered as the demo's start answers them.
void ClickSend(CVierEvoruM* grid) {
  const ModalResponder previous = SetModalResponder(AnswerDemoStart);
  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
}

// A buy of 100 shares of 0700.HK for the account at the price.
COrder HongKongBuy(const std::string& account, double price) {
  COrder order;
  order.dealType = kDealTypeHongKong;
  order.account = account;
  order.symbolId = "0700.HK";
  order.side = kOrderSideBuy;
  order.quantity = 100;
  order.price = price;
  return order;
}

// The overseas group's Hong Kong broker grid of the trade workspace, shown as the user opens it; null when it
// does not show.
CViewZEPHKTradeM* OpenHongKongGrid(CMainFrame* frame) {
  ClickStatusBarTab(*frame->GetStatusBar(), frame->GetStatusBar()->FindTradeTabKey());
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  EXPECT_NE(workspace, nullptr);
  if (workspace == nullptr) return nullptr;
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":502,1");
  CViewZEPHKTradeM* grid = nullptr;
  const bool shown = PumpMessagesUntil(
      [&] {
        grid = dynamic_cast<CViewZEPHKTradeM*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
        return grid != nullptr && grid->IsWindowVisible();
      },
      kDemoWaitMs);
  if (!shown) {
    CWnd* active = CWnd::FromHandle(workspace->GetActiveViewWnd());
    ADD_FAILURE() << "the Hong Kong grid does not show: " << (active != nullptr ? typeid(*active).name() : "none");
    return nullptr;
  }
  return grid;
}

// The demo after its trade login with the Hong Kong broker grid shown and its account chosen; null when either is
// missing.
CViewZEPHKTradeM* StartWithHongKongGrid(DemoProgram& program) {
  CMainFrame* frame = StartTradeDemo(program);
  if (frame == nullptr || CDemoBroker::Get() == nullptr) {
    ADD_FAILURE() << "the demo's trade login does not complete";
    return nullptr;
  }
  CViewZEPHKTradeM* grid = OpenHongKongGrid(frame);
  if (grid != nullptr && grid->SelectedAccount() == nullptr) {
    ADD_FAILURE() << "the Hong Kong grid has no account";
    return nullptr;
  }
  return grid;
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
  // The futures row closes a position: its open/close cell lists the futures values and shows the one picked.
  int futuresRow = -1;
  for (int row = 0; row < grid->GetRowCount(); ++row)
    if (grid->GetRow(row)->GetOrder()->dealType == kDealTypeFutures) futuresRow = row;
  ASSERT_GE(futuresRow, 0);
  EXPECT_EQ(PickInCell(grid, futuresRow, kMultiColOpenClose, 1), (std::vector<std::string>{"新倉", "平倉", "自動", "當沖"}));
  CKvtReportCtrl* cells = grid->GetGrid();
  const int offsetColumn = grid->ColumnOf(kMultiColOpenClose);
  EXPECT_EQ(cells->GetItemText(futuresRow, offsetColumn), "平倉");
  EXPECT_EQ(cells->GetItemText(1 - futuresRow, offsetColumn), "自動") << "the option row lets the broker decide";
  WindowPicture picture(grid);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "broker-futures-grid.png").string()));
  const size_t booked = broker->FutureOrders().size();
  ClickSend(grid);
  const auto book = broker->FutureOrders();
  ASSERT_EQ(book.size(), booked + 2);
  std::vector<std::string> bookedOffsets;
  for (size_t i = booked; i < book.size(); ++i)
    bookedOffsets.push_back(book[i].comm.rfind(kDemoFuturesContract, 0) == 0 ? "F" + book[i].offset : "O" + book[i].offset);
  std::sort(bookedOffsets.begin(), bookedOffsets.end());
  EXPECT_EQ(bookedOffsets, (std::vector<std::string>{"F1", "O2"})) << "the futures order closes, the option's is the broker's";
  EXPECT_EQ(grid->GetRowCount(), 0) << "the accepted rows leave the grid";
  EXPECT_EQ(bucket->GetOrderCount(), 0) << "and the bucket";
}

// The futures grid's row of a FOK limit order, turned to market and back to a limit in its price cell: the demo
// service's trade-bar setting of the futures combinations has a limit order go ROD, which the cell shows and the
// broker books.
TEST(MultiOrderConfirmEndToEndTest, TheBrokersFuturesRowBackAtALimitGoesRODAsTheServiceSays) {
  DemoProgram program{"broker-futures-condition"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  auto* grid = dynamic_cast<CViewZEPTradeMFutOpt*>(OpenFuturesMultiOrderList(*frame, 3));
  ASSERT_NE(grid, nullptr);
  COrder order = MarketOrder(kDealTypeFutures, std::string(kDemoFuturesContract) + ".TF", kOrderSideBuy);
  order.priceKind = kOrderPriceLimit;
  order.price = 17000;
  order.condition = kOrderConditionFOK;
  ASSERT_TRUE(ListInGrid(grid, {&order}));
  ASSERT_EQ(grid->GetRowCount(), 1);
  CKvtReportCtrl* cells = grid->GetGrid();
  const int condition = grid->ColumnOf(kMultiColCondition);
  EXPECT_EQ(cells->GetItemText(0, condition), "FOK");
  for (int entry : {1, 0}) {  // market, then back at a limit
    PickInCell(grid, 0, kMultiColPrice, entry);
    grid->EndCellEdit(FALSE);
  }
  ASSERT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_EQ(cells->GetItemText(0, condition), "ROD");
  const size_t booked = broker->FutureOrders().size();
  ClickSend(grid);
  const auto book = broker->FutureOrders();
  ASSERT_EQ(book.size(), booked + 1);
  EXPECT_EQ(book.back().cond, "R");
}

// The overseas group's Hong Kong broker grid: one ticked row of 0700.HK under the demo's Hong Kong account goes out
// with one click; the broker books it as typed and neither the grid nor its bucket keeps it. A picture of the grid
// with its row is written for a look by eye.
TEST(MultiOrderConfirmEndToEndTest, TheBrokersHongKongGridSendsItsTickedRow) {
  DemoProgram program{"broker-hk-grid"};
  CViewZEPHKTradeM* grid = StartWithHongKongGrid(program);
  ASSERT_NE(grid, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const std::string account = grid->SelectedAccount()->tradeId;
  EXPECT_EQ(grid->GetAccountBox()->GetCount(), 1) << "one Hong Kong account: no all-accounts item";
  EXPECT_FALSE(grid->GetTimeLabel()->GetWindowText().empty()) << "the clock shows from the start";

  COrder order = HongKongBuy(account, 380);
  ASSERT_TRUE(ListInGrid(grid, {&order}));
  ASSERT_EQ(grid->GetRowCount(), 1);
  EXPECT_TRUE(grid->GetRow(0)->IsChecked());
  const CBucketTabItem* bucket = program.FrameMgr()->GetBucketOrderMgr()->FindTab(grid->GetBucketKey());
  ASSERT_NE(bucket, nullptr) << "the grid keeps its row in the Hong Kong grids' bucket";
  EXPECT_EQ(bucket->GetOrderCount(), 1);
  WindowPicture picture(grid);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "broker-hk-grid.png").string()));
  const size_t booked = broker->Orders().size();
  ClickSend(grid);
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

// A Hong Kong row's price cell's button lists the market button's two choices above the prices: market, shown in
// the cell, and back at a limit, the price the Hong Kong price rule gives a buy from the quote of 0700.HK, which
// the broker then books.
TEST(MultiOrderConfirmEndToEndTest, TheBrokersHongKongRowGoesToMarketAndBackToTheHongKongLimit) {
  DemoProgram program{"broker-hk-market-button"};
  CViewZEPHKTradeM* grid = StartWithHongKongGrid(program);
  ASSERT_NE(grid, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  COrder order = HongKongBuy(grid->SelectedAccount()->tradeId, 1);
  ASSERT_TRUE(ListInGrid(grid, {&order}));
  ASSERT_EQ(grid->GetRowCount(), 1);
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColPrice);
  const std::vector<std::string> offered = PickInCell(grid, 0, kMultiColPrice, 1, true);
  ASSERT_GE(offered.size(), 3u);
  EXPECT_EQ(offered[0], LoadString(kTextLimitPrice));
  EXPECT_EQ(offered[1], LoadString(kTextMarketPrice));
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceMarket);
  EXPECT_EQ(cells->GetItemText(0, column), LoadString(kTextMarketPrice));
  const double limit = COrder::CalcPricePT4HK(CVierEvoruM::PoolKeyOf("0700.HK"), TRUE);
  ASSERT_GT(limit, 0) << "the demo's quote of 0700.HK prices a buy";
  PickInCell(grid, 0, kMultiColPrice, 0, true);
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->priceKind, kOrderPriceLimit);
  EXPECT_DOUBLE_EQ(grid->GetRow(0)->GetOrder()->price, limit);
  const size_t booked = broker->Orders().size();
  ClickSend(grid);
  const auto book = broker->Orders();
  ASSERT_EQ(book.size(), booked + 1);
  EXPECT_DOUBLE_EQ(book.back().price, limit);
}

}  // namespace multi_order_confirm_test
