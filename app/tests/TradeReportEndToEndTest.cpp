// The trade report pane in the running program, on the offscreen platform with the broker the program starts
// inside itself: the demo installation starts through the program's own start-up and the demo trade user logs in;
// in the trade workspace the pane lists the account of the order bar and shows the day's orders and fills the
// broker holds for it. An order typed into the workspace's order bar becomes the first row of the order report
// once the broker's notice of it came, merged into the rows the report shows (no full query, no new rows), with
// its check box and its cancel and change buttons; the simulated market trades through its price, the broker
// fills it, and the fill's notice puts the filled quantity into the order's row and the fill at the head of the
// fill report. A picture of the pane is written for a look by eye.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "app/tests/ReportColumnIndex.h"
#include "controls/tests/WindowPicture.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/ReportItems.h"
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
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "trade/KvtView.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ReportRowOrder.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "pages/model/TradeReportModeData.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kReportStock = "2330";
// Above the market's price of the day: the market's next trade goes through it.
constexpr const char* kReportPrice = "1050";
// Far more than the market's trades of a moment: the order fills in part and keeps working, so it stays
// cancellable and changeable after its fill.
constexpr int kReportShares = 999000;
// The simulated market's seed: the symbol's price of the day lies below the order's price.
constexpr int kReportMarketSeed = 7;
// A step of the market's clock while the test waits for the fill, in simulated milliseconds.
constexpr int kMarketStepMs = 200;


// The order number a report row shows, as its model answers it.
std::string RowOrderNo(CTradeAuthMatchReportInterface* report, int row) {
  const ReportRowOrderPtr order = report != nullptr ? report->GetRowOrder(row) : nullptr;
  return order != nullptr ? order->order.orderNo : std::string();
}

// The buttons a row's button cell enables as it is drawn: the row sets the cell up when it is asked for it.
std::vector<UINT> EnabledButtons(CKvtReportCtrl& report, int row) {
  std::vector<UINT> enabled;
  const CReportColumn* column = report.GetColumn(ColumnOf(report, CQuickStockAuthQuery::kButtons));
  ReportItemMetrics metrics;
  report.GetItemMetrics(row, column, &metrics);
  const auto* cell = dynamic_cast<const CRecordItemVirtualButton*>(report.GetCellItem(row, column));
  if (cell == nullptr || cell->GetActions() == nullptr) return enabled;
  for (int i = 0; i < cell->GetActions()->GetCount(); ++i)
    if (cell->GetActions()->GetAt(i)->IsEnabled()) enabled.push_back(cell->GetActions()->GetAt(i)->GetCommandId());
  return enabled;
}

TEST(TradeReportEndToEndTest, ThePaneShowsTheDaysOrdersAndFollowsANewOrderAndItsFillByTheirNotices) {
  // The simulated exchange on a clock the test drives; the market a new process has comes back afterwards.
  HQTestReset(kReportMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"trade-report-e2e"};
  ASSERT_TRUE(program.Start(AnswerDemoStart));
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  ASSERT_NE(bridge, nullptr);
  ASSERT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_TRUE(WaitForDataService());
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);

  // The user enters the trade workspace by its tab on the status bar; its order bar names the account.
  CKVStatusBar* statusBar = frame->GetStatusBar();
  ASSERT_NE(statusBar, nullptr);
  ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return workspace->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  CTradeBar* bar = workspace->GetTradeBar();
  ASSERT_NE(bar, nullptr);
  CTradeDlg* dlg = bar->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  CDealHelper* helper = dlg->GetDealHelper();
  ASSERT_TRUE(helper->IsDealEnabled());
  const std::string account = dlg->GetCurrentOrder()->account;
  ASSERT_FALSE(account.empty());

  // The report pane of the trade panes: shown with the workspace, on the bar's account, both reports queried.
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CTradePane* pane = panes->FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(pane, nullptr);
  auto* reportPane = dynamic_cast<CTradeReportPane*>(pane->GetReportPane().get());
  ASSERT_NE(reportPane, nullptr) << "the frame made the trade library's report pane";
  CTradeReportPaneImpl* impl = reportPane->GetImpl();
  ASSERT_NE(impl, nullptr);
  // The user shows it by its button among the status bar's trade-pane buttons.
  ASSERT_NE(statusBar->GetTradeButtons(), nullptr);
  if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId))
    ASSERT_TRUE(statusBar->GetTradeButtons()->GetReportToggle()->ClickAsUser());
  ASSERT_TRUE(panes->IsTradePaneShown(CTradePaneManager::kReportPaneId));
  EXPECT_TRUE(reportPane->IsWindowVisible());
  // Both reports side by side: a pane that comes up combined is split by its layout button, as a user does
  // once the button takes clicks again (a query under way holds it).
  CKvtReportCtrl& orders = impl->GetOrderReportCtrl();
  CKvtReportCtrl& fills = impl->GetMatchReportCtrl();
  CTradeReportModeData* mode = impl->GetModeData();
  ASSERT_NE(mode, nullptr);
  CButton* layout = reportPane->GetDlgItemAs<CButton>(IDC_TRADE_REPORT_LAYOUT);
  ASSERT_NE(layout, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.IsVirtualMode() && layout->IsWindowEnabled(); }, kDemoWaitMs))
      << "the order report answered";
  if (mode->GetLayout() == kTradeReportCombined) layout->Click();
  EXPECT_EQ(mode->GetLayout(), kTradeReportHorizontal);
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.IsVirtualMode() && fills.IsVirtualMode(); }, kDemoWaitMs))
      << "both reports answered";
  EXPECT_TRUE(orders.IsWindowVisible());
  EXPECT_TRUE(fills.IsWindowVisible()) << "the workspace's pane shows both reports";
  bool listed = false;
  for (const AccInfo& a : impl->GetAccounts()) listed |= account == a.tradeId;
  EXPECT_TRUE(listed) << "the pane lists the order bar's account";
  AccInfo selected{};
  ASSERT_TRUE(impl->GetSelectedAccount(&selected));
  EXPECT_EQ(std::string(selected.tradeId), account) << "the pane shows the bar's account";
  // The day's orders and fills of the account as the broker holds them.
  int dayOrders = 0;
  for (const CSimStockBook::Order& o : broker->StockOrders()) dayOrders += o.account == account;
  EXPECT_EQ(orders.GetRowCount(), dayOrders);
  // A full query of the orders would show them through a row object of its own.
  const CStockTradeRec* orderRows = orders.GetVirtualRow();
  const int fillsBefore = fills.GetRowCount();

  // The user types an order into the bar and sends it; the broker books it.
  dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
  dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kReportStock);
  dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kReportPrice);
  dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kReportShares));
  dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  ASSERT_EQ(helper->GetLastResult(), 1);
  const std::string orderNo = helper->GetLastSent().orderNo;
  ASSERT_FALSE(orderNo.empty());

  // The broker's notice of the order reaches the pane: the order heads the order report.
  CTradeAuthMatchReportInterface* orderReport = impl->GetOrderReport();
  ASSERT_NE(orderReport, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.GetRowCount() == dayOrders + 1; }, kDemoWaitMs))
      << orders.GetRowCount() << " rows";
  EXPECT_EQ(RowOrderNo(orderReport, 0), orderNo);
  EXPECT_EQ(orders.GetItemText(0, ColumnOf(orders, CQuickStockAuthQuery::kSymbol)).find(kReportStock), 0u)
      << orders.GetItemText(0, ColumnOf(orders, CQuickStockAuthQuery::kSymbol));
  EXPECT_EQ(orders.GetVirtualRow(), orderRows) << "the order was merged into the rows the report shows";
  // A working order: a clear check box the user may tick, and the buttons the broker's record allows: cancel,
  // change the quantity and, for a limit order, change the price.
  EXPECT_EQ(orders.GetItemText(0, ColumnOf(orders, CQuickStockAuthQuery::kCheck)), CKvtRecordItemCheck(FALSE).GetCaption());
  EXPECT_EQ(EnabledButtons(orders, 0), (std::vector<UINT>{kReportCmdCancel, kReportCmdChangeQty, kReportCmdChangePrice}));

  // The market trades through the price until the broker fills the order in part; the fill's notice reaches
  // the pane: the order's row shows the filled quantity and the fill heads the fill report.
  const int filledColumn = ColumnOf(orders, CQuickStockAuthQuery::kFilled);
  const auto filledText = [&] {
    for (int r = 0; r < orders.GetRowCount(); ++r)
      if (RowOrderNo(orderReport, r) == orderNo) return orders.GetItemText(r, filledColumn);
    return std::string();
  };
  CTradeAuthMatchReportInterface* fillReport = impl->GetMatchReport();
  ASSERT_NE(fillReport, nullptr);
  const bool filled = PumpMessagesUntil(
      [&] {
        if (broker->StockOrders().back().matched == 0) HQTestAdvance(kMarketStepMs);
        return fills.GetRowCount() > fillsBefore && filledText() != "0" && !filledText().empty();
      },
      kDemoWaitMs);
  ASSERT_TRUE(filled) << "fills " << fills.GetRowCount() << ", filled cell '" << filledText() << "'";
  const CSimStockBook::Order booked = broker->StockOrders().back();
  ASSERT_EQ(booked.orderNo, orderNo);
  const ReportRowOrderPtr row = orderReport->GetRowOrder(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->order.orderNo, orderNo);
  EXPECT_GT(row->order.filled, 0);
  EXPECT_EQ(RowOrderNo(fillReport, 0), orderNo) << "the fill heads the fill report";
  EXPECT_EQ(fills.GetItemText(0, ColumnOf(fills, CQuickStockMatchQuery::kSymbol)).find(kReportStock), 0u);
  EXPECT_EQ(orders.GetVirtualRow(), orderRows) << "the fill was merged into the order's row";
  // Still working after its part fill: cancellable and changeable.
  EXPECT_EQ(EnabledButtons(orders, 0), (std::vector<UINT>{kReportCmdCancel, kReportCmdChangeQty, kReportCmdChangePrice}));

  WindowPicture picture(reportPane);
  ASSERT_TRUE(picture.ok);
  const std::string png = (fs::current_path() / "trade-report-e2e.png").string();
  EXPECT_TRUE(picture.bitmap.SaveToFile(png));
  EXPECT_GT(fs::file_size(png), 0u);
}

}  // namespace

