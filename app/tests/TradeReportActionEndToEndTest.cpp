// Order actions from the trade report pane in the running program, on the offscreen platform with the broker
// the program starts inside itself: after the demo trade login, three orders typed into the trade workspace's
// order bar head the order report; the user ticks two and presses the cancel button (740), answers the
// library's question, and the broker cancels both; their notices clear the ticks and show them cancelled. The
// third's change-price button (6903) opens the securities change dialog, where the user types the new price
// by the dialog's controls; the broker moves the order and its notice shows the new price in the row. Then the
// Window menu's floating command (5091) shows the floating report window, whose own reports list the same
// orders as they stand now.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "app/tests/ReportColumnIndex.h"
#include "app/tests/ReportRowClicks.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/OrderModifyDlg.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "frame/tests/StatusBarClick.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/KvtView.h"
#include "trade/reportpane/TradeReportDlg.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ReportRowOrder.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "trade/reports/ViewDetailDlg.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kActionStock = "2330";
// Well below the market's price of the day, which the test's clock never moves: the orders keep working.
constexpr const char* kActionPrice = "960";
constexpr double kChangedPrice = 955;
constexpr int kActionShares = 2000;


TEST(TradeReportActionEndToEndTest, TickedOrdersAreCancelledAndARowsPriceIsChangedThroughItsDialog) {
  HQTestReset(7);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"trade-report-actions-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  CKVStatusBar* statusBar = frame->GetStatusBar();
  ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
  if (::testing::Test::HasFatalFailure()) return;
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return workspace->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  CTradeDlg* dlg = workspace->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  CDealHelper* helper = dlg->GetDealHelper();
  CTradePaneManager* panes = frame->GetTradePaneManager();
  CTradePane* pane = panes->FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(pane, nullptr);
  auto* reportPane = dynamic_cast<CTradeReportPane*>(pane->GetReportPane().get());
  ASSERT_NE(reportPane, nullptr);
  CTradeReportPaneImpl* impl = reportPane->GetImpl();
  if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) {
    ASSERT_TRUE(statusBar->GetTradeButtons()->GetReportToggle()->ClickAsUser());
  }
  CKvtReportCtrl& orders = impl->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.IsVirtualMode(); }, kDemoWaitMs)) << "the order report answered";
  CTradeAuthMatchReportInterface* report = impl->GetOrderReport();
  ASSERT_NE(report, nullptr);

  // Every box and dialog of the actions is answered here, as a user would: yes to the library's question, OK
  // to its reports, the new price typed into the change dialog.
  std::vector<ModalRequest> questions;
  int changeDialogs = 0;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      if ((request.type & MB_YESNO) == MB_YESNO) {
        questions.push_back(request);
        return IDYES;
      }
      return IDOK;
    }
    if (auto* change = dynamic_cast<COrderModifyStock*>(request.dialog)) {
      ++changeDialogs;
      change->GetDlgItemAs<CEdit>(IDC_ORDER_MODIFY_VALUE)->TypeText("955");
      change->GetDlgItemAs<CButton>(IDOK)->Click();
      return change->GetEndResult();
    }
    return IDOK;
  });

  // Three orders typed into the order bar; each heads the report after its notice.
  std::vector<std::string> numbers;
  for (int i = 0; i < 3; ++i) {
    dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
    dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kActionStock);
    dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kActionPrice);
    dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kActionShares));
    dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
    ASSERT_EQ(helper->GetLastResult(), 1) << "order " << i;
    numbers.push_back(helper->GetLastSent().orderNo);
    ASSERT_TRUE(PumpMessagesUntil([&] { return RowOfOrder(report, orders, numbers.back()) >= 0; }, kDemoWaitMs))
        << "order " << numbers.back() << " reached the report";
  }
  const int questionsBefore = static_cast<int>(questions.size());

  // The user ticks the first two by their check boxes and presses the cancel button.
  const CReportColumn* check = orders.GetColumn(ColumnOf(orders, CQuickStockAuthQuery::kCheck));
  for (int i = 0; i < 2; ++i) {
    const int row = RowOfOrder(report, orders, numbers[static_cast<size_t>(i)]);
    ASSERT_TRUE(orders.ClickRowAsUser(row, check));
    EXPECT_TRUE(report->IsRowChecked(row)) << "ticked " << numbers[static_cast<size_t>(i)];
  }
  const int cancelPosts = broker->RequestCount("trade/eModifyOrder.aspx");
  reportPane->GetDlgItemAs<CButton>(IDC_TRADE_REPORT_CANCEL)->Click();
  ASSERT_EQ(static_cast<int>(questions.size()), questionsBefore + 1) << "one question for both orders";
  EXPECT_NE(questions.back().text.find(numbers[0]), std::string::npos) << questions.back().text;
  EXPECT_NE(questions.back().text.find(numbers[1]), std::string::npos) << questions.back().text;
  EXPECT_EQ(questions.back().text.find(numbers[2]), std::string::npos) << "the unticked order is not asked about";
  EXPECT_EQ(broker->RequestCount("trade/eModifyOrder.aspx"), cancelPosts + 2);
  const auto bookState = [&](const std::string& orderNo) {
    for (const CSimStockBook::Order& o : broker->StockOrders())
      if (o.orderNo == orderNo) return o.state;
    return -1;
  };
  EXPECT_EQ(bookState(numbers[0]), CSimStockBook::kStateCancelled);
  EXPECT_EQ(bookState(numbers[1]), CSimStockBook::kStateCancelled);
  EXPECT_EQ(bookState(numbers[2]), CSimStockBook::kStateNew);

  // The broker's notices reach the report: the cancelled orders show their cancelled quantity, with no tick
  // and no buttons left.
  const int cancelledColumn = ColumnOf(orders, CQuickStockAuthQuery::kCancelled);
  const auto shownCancelled = [&](const std::string& orderNo) {
    const int row = RowOfOrder(report, orders, orderNo);
    const ReportRowOrderPtr order = row >= 0 ? report->GetRowOrder(row) : nullptr;
    return order != nullptr && order->order.cancelled == kActionShares && !report->IsRowChecked(row);
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return shownCancelled(numbers[0]) && shownCancelled(numbers[1]); },
                                kDemoWaitMs));
  EXPECT_NE(orders.GetItemText(RowOfOrder(report, orders, numbers[0]), cancelledColumn), "0");
  EXPECT_FALSE(ClickRowButton(orders, RowOfOrder(report, orders, numbers[0]), kReportCmdCancel))
      << "a cancelled order has no cancel button";

  // The third order's change-price button: the dialog takes the new price and the broker moves the order.
  const int third = RowOfOrder(report, orders, numbers[2]);
  ASSERT_TRUE(ClickRowButton(orders, third, kReportCmdChangePrice)) << "the row offers the price change";
  EXPECT_EQ(changeDialogs, 1);
  double booked = 0;
  for (const CSimStockBook::Order& o : broker->StockOrders())
    if (o.orderNo == numbers[2]) booked = o.price;
  EXPECT_DOUBLE_EQ(booked, kChangedPrice);
  const int priceColumn = ColumnOf(orders, CQuickStockAuthQuery::kPrice);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const int row = RowOfOrder(report, orders, numbers[2]);
        const ReportRowOrderPtr order = row >= 0 ? report->GetRowOrder(row) : nullptr;
        return order != nullptr && order->order.price == kChangedPrice;
      },
      kDemoWaitMs))
      << "the row shows the new price";
  EXPECT_NE(orders.GetItemText(RowOfOrder(report, orders, numbers[2]), priceColumn).find("955"), std::string::npos)
      << orders.GetItemText(RowOfOrder(report, orders, numbers[2]), priceColumn);

  WindowPicture picture(reportPane);
  ASSERT_TRUE(picture.ok);
  const std::string png = (fs::current_path() / "trade-report-actions-e2e.png").string();
  EXPECT_TRUE(picture.bitmap.SaveToFile(png));

  // On the pane's layouts the detail column is hidden: a double click on the third order's row opens its
  // detail view, as its button does.
  ASSERT_TRUE(orders.DoubleClickRowAsUser(RowOfOrder(report, orders, numbers[2]), orders.GetColumn(priceColumn)));
  ASSERT_NE(impl->GetDetailView(), nullptr) << "the double click opened the detail view";
  EXPECT_EQ(impl->GetDetailView()->GetViewOrder().orderNo, numbers[2]);

  // The third order's detail button (6914) opens the detail view, which lists its steps as the broker keeps
  // them: booked, then the price change, at the new price.
  // The pane's layouts leave the detail column hidden; the test shows it as a layout that lists it would.
  const int detailColumn = ColumnOf(orders, CQuickStockAuthQuery::kDetail);
  ASSERT_GE(detailColumn, 0);
  orders.GetColumn(detailColumn)->SetVisible(TRUE);
  orders.EnsureVisible(RowOfOrder(report, orders, numbers[2]));
  CRect detailCell;
  ASSERT_TRUE(orders.GetCellRect(RowOfOrder(report, orders, numbers[2]), detailColumn, &detailCell));
  ASSERT_TRUE(orders.ClickRowAsUser(RowOfOrder(report, orders, numbers[2]), orders.GetColumn(detailColumn),
                                    detailCell.CenterPoint()));
  CViewDetailDlg* detail = impl->GetDetailView();
  ASSERT_NE(detail, nullptr) << "the detail button opened the view";
  EXPECT_EQ(detail->GetViewOrder().orderNo, numbers[2]);
  CKvtReportCtrl& steps = detail->GetReport();
  ASSERT_TRUE(PumpMessagesUntil([&] { return steps.GetRowCount() >= 2; }, kDemoWaitMs)) << "the steps came";
  EXPECT_EQ(steps.GetRowCount(), 2) << "booked and changed";
  EXPECT_EQ(steps.GetItemText(0, DetailCol::kStatus), LoadString(59276));
  EXPECT_EQ(steps.GetItemText(0, DetailCol::kOrdered), "2" + LoadString(kReportStrUnitWord));
  EXPECT_EQ(steps.GetItemText(1, DetailCol::kStatus), LoadString(59311));
  EXPECT_EQ(steps.GetItemText(1, DetailCol::kPrice), "955.00");
  EXPECT_EQ(steps.GetItemText(1, DetailCol::kRemaining), "2" + LoadString(kReportStrUnitWord));
  WindowPicture detailPicture(detail);
  ASSERT_TRUE(detailPicture.ok);
  EXPECT_TRUE(detailPicture.bitmap.SaveToFile((fs::current_path() / "order-detail-e2e.png").string()));

  // The floating window: the Window menu's command shows it in place of the docked pane, with the same
  // account's orders queried again by its own body.
  frame->SendMessage(WM_COMMAND, kCmdReportFloat, 0);
  auto* floating = dynamic_cast<CTradeReportDlg*>(frame->GetTradeReportDlg());
  ASSERT_NE(floating, nullptr) << "the program's window carries the reports";
  ASSERT_TRUE(floating->IsWindowVisible());
  EXPECT_FALSE(panes->IsTradePaneShown(CTradePaneManager::kReportPaneId));
  EXPECT_EQ(floating->GetWindowText(), "交易連線二");
  CTradeReportPaneImpl* body = floating->GetImpl();
  CKvtReportCtrl& floatingOrders = body->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CTradeAuthMatchReportInterface* shown = body->GetOrderReport();
        if (shown == nullptr || !floatingOrders.IsVirtualMode()) return false;
        for (const std::string& number : numbers)
          if (RowOfOrder(shown, floatingOrders, number) < 0) return false;
        return true;
      },
      kDemoWaitMs))
      << "the window's own report lists the three orders";
  CTradeAuthMatchReportInterface* shown = body->GetOrderReport();
  const ReportRowOrderPtr changed = shown->GetRowOrder(RowOfOrder(shown, floatingOrders, numbers[2]));
  ASSERT_NE(changed, nullptr);
  EXPECT_DOUBLE_EQ(changed->order.price, kChangedPrice);
  const int changedRow = RowOfOrder(shown, floatingOrders, numbers[2]);
  EXPECT_NE(floatingOrders.GetItemText(changedRow, ColumnOf(floatingOrders, CQuickStockAuthQuery::kPrice)).find("955"),
            std::string::npos)
      << "the window's row shows the new price";
  const ReportRowOrderPtr cancelled = shown->GetRowOrder(RowOfOrder(shown, floatingOrders, numbers[0]));
  ASSERT_NE(cancelled, nullptr);
  EXPECT_EQ(cancelled->order.cancelled, kActionShares);
  // The reports lie below the window's own caption.
  CRect reportRect;
  floatingOrders.GetWindowRect(&reportRect);
  CRect windowRect;
  floating->GetWindowRect(&windowRect);
  EXPECT_GE(reportRect.top - windowRect.top, kOwnerCaptionHeight);
  WindowPicture floatingPicture(floating);
  ASSERT_TRUE(floatingPicture.ok);
  EXPECT_TRUE(floatingPicture.bitmap.SaveToFile((fs::current_path() / "trade-report-dlg-e2e.png").string()));
  // Disabled and enabled again as a whole: the reports and the buttons of its body.
  for (const WPARAM enable : {WPARAM{0}, WPARAM{1}}) {
    floating->SendMessage(WM_REPORT_ENABLE, enable, 0);
    for (const int id : {IDC_TRADE_REPORT_ORDERS, IDC_TRADE_REPORT_MATCHES, IDC_TRADE_REPORT_ACCOUNT}) {
      CWnd* control = floating->GetDlgItem(id);
      ASSERT_NE(control, nullptr) << id;
      EXPECT_EQ(control->IsWindowEnabled() != FALSE, enable == 1) << id;
    }
  }
}

}  // namespace
