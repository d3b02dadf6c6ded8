// The trade report pane in the running program, on the offscreen platform with the broker the program starts
// inside itself: the demo installation starts through the program's own start-up and the demo trade user logs in;
// in the trade workspace the pane lists the account of the order bar and shows the day's orders and fills the
// broker holds for it. An order typed into the workspace's order bar becomes the first row of the order report
// once the broker's notice of it came, merged into the rows the report shows (no full query, no new rows), with
// its check box and its cancel and change buttons; the simulated market trades through its price, the broker
// fills it, and the fill's notice puts the filled quantity into the order's row and the fill at the head of the
// fill report. The same for a futures order on the futures group of the workspace and of the pane. Pictures of
// the pane are written for a look by eye.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "app/tests/AccountWindows.h"
#include "app/tests/FrameAnswerTimes.h"
#include "app/tests/ReportColumnIndex.h"
#include "controls/tests/WindowPicture.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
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
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/StatusBarClick.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "trade/KvtView.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoru.h"
#include "trade/views/VierEvoruM.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/QuickFutOptAuthQuery.h"
#include "trade/reports/QuickFutOptMatchQuery.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ReportRowOrder.h"
#include "trade/reports/TradeAuthFutOptReport.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "trade/reports/TradeMatchFutOptReport.h"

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
// The futures leg: the near-month index future, at a price above the market's of the day, and more contracts
// than the market trades in a moment, so the order keeps working after its first fill.
constexpr const char* kReportContract = "TXF00";
constexpr const char* kReportContractPrice = "24000";
// Far below the market's price of the day: an order that rests unfilled while the test runs.
constexpr const char* kReportRestingPrice = "20000";
constexpr int kReportContracts = 900;
// The futures group of the trade workspace (its group document is 500 + the group).
constexpr UINT kFuturesGroup = 1;
// The order number a report row shows, as its model answers it.
std::string RowOrderNo(CTradeAuthMatchReportInterface* report, int row) {
  const ReportRowOrderPtr order = report != nullptr ? report->GetRowOrder(row) : nullptr;
  return order != nullptr ? order->order.orderNo : std::string();
}

// The buttons a row's button cell (of that record item) enables as it is drawn: the row sets the cell up when
// it is asked for it.
std::vector<UINT> EnabledButtons(CKvtReportCtrl& report, int row, int item) {
  std::vector<UINT> enabled;
  const CReportColumn* column = report.GetColumn(ColumnOf(report, item));
  ReportItemMetrics metrics;
  report.GetItemMetrics(row, column, &metrics);
  const auto* cell = dynamic_cast<const CRecordItemVirtualButton*>(report.GetCellItem(row, column));
  if (cell == nullptr || cell->GetActions() == nullptr) return enabled;
  for (int i = 0; i < cell->GetActions()->GetCount(); ++i)
    if (cell->GetActions()->GetAt(i)->IsEnabled()) enabled.push_back(cell->GetActions()->GetAt(i)->GetCommandId());
  return enabled;
}

// The simulated exchange on a clock the test drives; the market a new process has comes back afterwards.
struct DrivenMarket {
  DrivenMarket() { HQTestReset(kReportMarketSeed); }
  ~DrivenMarket() { HQTestResetAsNew(); }
};

// The demo program after its trade login, in the trade workspace (entered by its tab on the status bar) with the
// report pane shown by its status-bar button and split into both reports, as a user gets there.
struct ReportPaneOnDemo {
  CSimBroker* broker = nullptr;
  CMainFrame* frame = nullptr;
  CTradeBar* bar = nullptr;
  CTradeReportPane* pane = nullptr;
  CTradeReportPaneImpl* impl = nullptr;

  // Fatal failures return early; the caller checks for them.
  void Open(DemoProgram& program) {
    ASSERT_TRUE(program.Start(AnswerDemoStart));
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    CMgrHV2* bridge = KvcMgr().GetMgrHV2();
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
    broker = CDemoBroker::Get();
    ASSERT_NE(broker, nullptr);
    ASSERT_TRUE(WaitForDataService());
    frame = program.MainFrame(0);
    ASSERT_NE(frame, nullptr);

    CKVStatusBar* statusBar = frame->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
    auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
    ASSERT_NE(workspace, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return workspace->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
    bar = workspace->GetTradeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetActiveTradeDlgInterface(), nullptr);

    // The report pane of the trade panes, shown by its button among the status bar's trade-pane buttons.
    CTradePaneManager* panes = frame->GetTradePaneManager();
    ASSERT_NE(panes, nullptr);
    CTradePane* tradePane = panes->FindPane(CTradePaneManager::kReportPaneId);
    ASSERT_NE(tradePane, nullptr);
    pane = dynamic_cast<CTradeReportPane*>(tradePane->GetReportPane().get());
    ASSERT_NE(pane, nullptr) << "the frame made the trade library's report pane";
    impl = pane->GetImpl();
    ASSERT_NE(impl, nullptr);
    ASSERT_NE(statusBar->GetTradeButtons(), nullptr);
    if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) {
      ASSERT_TRUE(statusBar->GetTradeButtons()->GetReportToggle()->ClickAsUser());
    }
    ASSERT_TRUE(panes->IsTradePaneShown(CTradePaneManager::kReportPaneId));
    EXPECT_TRUE(pane->IsWindowVisible());
    // Both reports side by side: a pane that comes up combined is split by its layout button, as a user does
    // once the button takes clicks again (a query under way holds it).
    CTradeReportModeData* mode = impl->GetModeData();
    ASSERT_NE(mode, nullptr);
    CButton* layout = pane->GetDlgItemAs<CButton>(IDC_TRADE_REPORT_LAYOUT);
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return Orders().IsVirtualMode() && layout->IsWindowEnabled(); }, kDemoWaitMs))
        << "the order report answered";
    if (mode->GetLayout() == kTradeReportCombined) layout->Click();
    EXPECT_EQ(mode->GetLayout(), kTradeReportHorizontal);
    ASSERT_TRUE(BothAnswered());
    EXPECT_TRUE(Orders().IsWindowVisible());
    EXPECT_TRUE(Fills().IsWindowVisible()) << "the workspace's pane shows both reports";
  }

  CKvtReportCtrl& Orders() { return impl->GetOrderReportCtrl(); }
  CKvtReportCtrl& Fills() { return impl->GetMatchReportCtrl(); }
  CTradeDlg* Dlg() { return bar->GetActiveTradeDlgInterface(); }
  bool BothAnswered() {
    return PumpMessagesUntil([&] { return Orders().IsVirtualMode() && Fills().IsVirtualMode(); }, kDemoWaitMs);
  }

  // The pane lists the account and shows it.
  void ExpectShown(const std::string& account) {
    bool listed = false;
    for (const AccInfo& a : impl->GetAccounts()) listed |= account == a.tradeId;
    EXPECT_TRUE(listed) << "the pane lists the order bar's account " << account;
    AccInfo selected{};
    ASSERT_TRUE(impl->GetSelectedAccount(&selected));
    EXPECT_EQ(std::string(selected.tradeId), account) << "the pane shows the bar's account";
  }

  // The user types a buy order into the bar and sends it; the broker books it. Its number.
  std::string SendBuy(const char* symbol, const char* price, int quantity) {
    CTradeDlg* dlg = Dlg();
    dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
    dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(symbol);
    dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(price);
    dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(quantity));
    dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
    EXPECT_EQ(dlg->GetDealHelper()->GetLastResult(), 1) << dlg->GetAnswerText();
    return dlg->GetDealHelper()->GetLastSent().orderNo;
  }

  // The market trades on its driven clock until matched says the broker filled the order and the fill's
  // notice reached both reports: the fill report has a new row and the order's filled cell shows a quantity.
  bool WaitForFill(const std::string& orderNo, int fillsBefore, int filledItem, const std::function<bool()>& matched) {
    const int filledColumn = ColumnOf(Orders(), filledItem);
    return PumpMessagesUntil(
        [&] {
          if (!matched()) HQTestAdvance(kMarketStepMs);
          const std::string filled = FilledText(orderNo, filledColumn);
          return Fills().GetRowCount() > fillsBefore && !filled.empty() && filled != "0";
        },
        kDemoWaitMs);
  }
  std::string FilledText(const std::string& orderNo, int filledColumn) {
    for (int r = 0; r < Orders().GetRowCount(); ++r)
      if (RowOrderNo(impl->GetOrderReport(), r) == orderNo) return Orders().GetItemText(r, filledColumn);
    return std::string();
  }

  void SavePicture(const char* name) {
    WindowPicture picture(pane);
    ASSERT_TRUE(picture.ok);
    const std::string png = (fs::current_path() / name).string();
    EXPECT_TRUE(picture.bitmap.SaveToFile(png));
    EXPECT_GT(fs::file_size(png), 0u);
  }
};

TEST(TradeReportEndToEndTest, ThePaneShowsTheDaysOrdersAndFollowsANewOrderAndItsFillByTheirNotices) {
  DrivenMarket market;
  DemoProgram program{"trade-report-e2e"};
  ReportPaneOnDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  CKvtReportCtrl& orders = demo.Orders();
  CKvtReportCtrl& fills = demo.Fills();
  CDealHelper* helper = demo.Dlg()->GetDealHelper();
  ASSERT_TRUE(helper->IsDealEnabled());
  const std::string account = demo.Dlg()->GetCurrentOrder()->account;
  ASSERT_FALSE(account.empty());
  demo.ExpectShown(account);
  // The day's orders and fills of the account as the broker holds them.
  int dayOrders = 0;
  for (const CSimStockBook::Order& o : demo.broker->StockOrders()) dayOrders += o.account == account;
  EXPECT_EQ(orders.GetRowCount(), dayOrders);
  // A full query of the orders would show them through a row object of its own.
  const CStockTradeRec* orderRows = orders.GetVirtualRow();
  const int fillsBefore = fills.GetRowCount();

  const std::string orderNo = demo.SendBuy(kReportStock, kReportPrice, kReportShares);
  ASSERT_FALSE(orderNo.empty());

  // The broker's notice of the order reaches the pane: the order heads the order report.
  CTradeAuthMatchReportInterface* orderReport = demo.impl->GetOrderReport();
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
  EXPECT_EQ(EnabledButtons(orders, 0, CQuickStockAuthQuery::kButtons), (std::vector<UINT>{kReportCmdCancel, kReportCmdChangeQty, kReportCmdChangePrice}));

  // The market trades through the price until the broker fills the order in part; the fill's notice reaches
  // the pane: the order's row shows the filled quantity and the fill heads the fill report.
  CSimBroker* broker = demo.broker;
  const bool filled = demo.WaitForFill(orderNo, fillsBefore, CQuickStockAuthQuery::kFilled,
                                       [&] { return broker->StockOrders().back().matched != 0; });
  ASSERT_TRUE(filled) << "fills " << fills.GetRowCount() << ", filled cell '"
                      << demo.FilledText(orderNo, ColumnOf(orders, CQuickStockAuthQuery::kFilled)) << "'";
  const CSimStockBook::Order booked = broker->StockOrders().back();
  ASSERT_EQ(booked.orderNo, orderNo);
  const ReportRowOrderPtr row = orderReport->GetRowOrder(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->order.orderNo, orderNo);
  EXPECT_GT(row->order.filled, 0);
  CTradeAuthMatchReportInterface* fillReport = demo.impl->GetMatchReport();
  ASSERT_NE(fillReport, nullptr);
  EXPECT_EQ(RowOrderNo(fillReport, 0), orderNo) << "the fill heads the fill report";
  EXPECT_EQ(fills.GetItemText(0, ColumnOf(fills, CQuickStockMatchQuery::kSymbol)).find(kReportStock), 0u);
  EXPECT_EQ(orders.GetVirtualRow(), orderRows) << "the fill was merged into the order's row";
  // Still working after its part fill: cancellable and changeable.
  EXPECT_EQ(EnabledButtons(orders, 0, CQuickStockAuthQuery::kButtons), (std::vector<UINT>{kReportCmdCancel, kReportCmdChangeQty, kReportCmdChangePrice}));

  demo.SavePicture("trade-report-e2e.png");
}

// One order, one number: the number the order bar's answer names, the order report's and the fill report's
// 委託書號 cells and the broker's own record of the order are the same text.
TEST(TradeReportEndToEndTest, TheAnswerTheReportsAndTheBrokerShowTheOrderByOneNumber) {
  DrivenMarket market;
  DemoProgram program{"trade-report-number-e2e"};
  ReportPaneOnDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  CKvtReportCtrl& orders = demo.Orders();
  CKvtReportCtrl& fills = demo.Fills();
  const int ordersBefore = orders.GetRowCount();
  const int fillsBefore = fills.GetRowCount();

  const std::string orderNo = demo.SendBuy(kReportStock, kReportPrice, kReportShares);
  ASSERT_FALSE(orderNo.empty());
  const std::string answer = demo.Dlg()->GetAnswerText();
  EXPECT_NE(answer.find(orderNo), std::string::npos) << answer;
  const CSimStockBook::Order booked = demo.broker->StockOrders().back();
  EXPECT_EQ(booked.orderNo, orderNo);
  EXPECT_EQ(booked.oid, orderNo) << "the broker names the order by the number it shows";

  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.GetRowCount() == ordersBefore + 1; }, kDemoWaitMs));
  EXPECT_EQ(orders.GetItemText(0, ColumnOf(orders, CQuickStockAuthQuery::kNumber)), orderNo);

  CSimBroker* broker = demo.broker;
  ASSERT_TRUE(demo.WaitForFill(orderNo, fillsBefore, CQuickStockAuthQuery::kFilled,
                               [&] { return broker->StockOrders().back().matched != 0; }));
  EXPECT_EQ(fills.GetItemText(0, ColumnOf(fills, CQuickStockMatchQuery::kNumber)), orderNo);
  EXPECT_EQ(orders.GetItemText(0, ColumnOf(orders, CQuickStockAuthQuery::kNumber)), orderNo);
}

// The holding window's cell of the stock's row under the column of a title; "(none)" without one.
std::string HoldingCell(CModeViewStockHolding& view, const std::string& stock, UINT title) {
  CKvtReportCtrl& report = view.GetReport();
  for (int row = 0; row < report.GetRowCount(); ++row) {
    if (report.GetCellText(row, report.GetColumn(0)).rfind(stock, 0) != 0) continue;
    for (int c = 0; c < report.GetColumnCount(); ++c)
      if (report.GetColumn(c)->GetCaption() == LoadString(title)) return report.GetCellText(row, report.GetColumn(c));
  }
  return "(none)";
}

// A restart keeps the day: the order sent and filled before the program (and the broker inside it) ended heads
// the order report again after the next start, under its number, and the holding window shows what it bought.
TEST(TradeReportEndToEndTest, AfterARestartTheReportAndTheHoldingWindowShowTheDaysOrderAndHoldingAgain) {
  DrivenMarket market;
  DemoProgram program{"trade-report-restart-e2e"};
  std::string orderNo, held;
  constexpr UINT kHeldTitle = 59510;  // 庫存數
  {
    ReportPaneOnDemo demo;
    demo.Open(program);
    if (::testing::Test::HasFatalFailure()) return;
    const int fillsBefore = demo.Fills().GetRowCount();
    orderNo = demo.SendBuy(kReportStock, kReportPrice, kReportShares);
    ASSERT_FALSE(orderNo.empty());
    CSimBroker* broker = demo.broker;
    ASSERT_TRUE(demo.WaitForFill(orderNo, fillsBefore, CQuickStockAuthQuery::kFilled,
                                 [&] { return broker->StockOrders().back().matched != 0; }));
    auto* holding = OpenAccountWindow<CModeViewStockHolding>(demo.frame, kCmdAccountHolding, [](CModeViewStockHolding& v) {
      return v.GetReport().GetRowCount() > 0;
    });
    ASSERT_NE(holding, nullptr);
    held = HoldingCell(*holding, kReportStock, kHeldTitle);
    ASSERT_NE(held, "(none)");
    ASSERT_NE(held, "0");
  }
  program.Stop();
  EXPECT_EQ(CDemoBroker::Get(), nullptr) << "the broker ended with the program";

  ReportPaneOnDemo again;
  again.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  CTradeAuthMatchReportInterface* orderReport = again.impl->GetOrderReport();
  ASSERT_NE(orderReport, nullptr);
  bool listed = false;
  for (int row = 0; row < again.Orders().GetRowCount(); ++row) listed = listed || RowOrderNo(orderReport, row) == orderNo;
  EXPECT_TRUE(listed) << "the order report lists " << orderNo << " again (" << again.Orders().GetRowCount() << " rows)";
  ASSERT_FALSE(again.broker->StockOrders().empty());
  EXPECT_EQ(again.broker->StockOrders().front().orderNo, orderNo);
  auto* holding = OpenAccountWindow<CModeViewStockHolding>(again.frame, kCmdAccountHolding, [](CModeViewStockHolding& v) {
    return v.GetReport().GetRowCount() > 0;
  });
  ASSERT_NE(holding, nullptr);
  EXPECT_EQ(HoldingCell(*holding, kReportStock, kHeldTitle), held) << "the holding shows again";
  // The day's numbering goes on: the next order gets a new number.
  const std::string next = again.SendBuy(kReportStock, kReportPrice, 1000);
  EXPECT_FALSE(next.empty());
  EXPECT_NE(next, orderNo);
}

// The futures group: the workspace's group bar moves the order bar to the futures market and its account, the
// pane's futures button shows that account's futures reports, and a futures order and its fill reach them as a
// stock order's do.
TEST(TradeReportEndToEndTest, AFuturesOrderHeadsTheFuturesOrderReportAndItsFillTheFuturesFillReport) {
  DrivenMarket market;
  DemoProgram program{"trade-report-futures-e2e"};
  ReportPaneOnDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  CToolBar* groups = demo.frame->GetGroupViewBar();
  ASSERT_NE(groups, nullptr);
  ASSERT_TRUE(groups->ClickButton(kCmdGroupDocFirst + kFuturesGroup));
  ASSERT_TRUE(PumpMessagesUntil([&] { return demo.bar->GetTrade() == kDealTypeFutures && demo.Dlg() != nullptr; },
                                kDemoWaitMs));
  ASSERT_TRUE(demo.Dlg()->GetDealHelper()->IsDealEnabled());
  const std::string account = demo.Dlg()->GetCurrentOrder()->account;
  ASSERT_FALSE(account.empty()) << "the bar offers the futures account";

  // The user picks the pane's futures group: its account, both futures reports queried.
  CKVIconButton& futures = demo.impl->GetGroupButton(kReportGroupFutOpt);
  ASSERT_EQ(futures.GetDlgCtrlID(), IDC_TRADE_REPORT_GROUP_FUTOPT);
  ASSERT_TRUE(futures.IsWindowVisible()) << "the demo user has accounts of two groups";
  ASSERT_TRUE(PumpMessagesUntil([&] { return futures.IsWindowEnabled() != FALSE; }, kDemoWaitMs));
  ASSERT_TRUE(futures.ClickAsUser());
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return dynamic_cast<CTradeAuthFutOptReport*>(demo.impl->GetOrderReport()) != nullptr &&
               dynamic_cast<CTradeMatchFutOptReport*>(demo.impl->GetMatchReport()) != nullptr;
      },
      kDemoWaitMs))
      << "the pane made the futures reports";
  ASSERT_TRUE(demo.BothAnswered());
  demo.ExpectShown(account);
  CKvtReportCtrl& orders = demo.Orders();
  CKvtReportCtrl& fills = demo.Fills();
  CSimBroker* broker = demo.broker;
  int dayOrders = 0;
  for (const CSimFutureBook::Order& o : broker->FutureOrders()) dayOrders += o.account == account;
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.GetRowCount() == dayOrders; }, kDemoWaitMs));
  CTradeAuthMatchReportInterface* orderReport = demo.impl->GetOrderReport();

  // A first order rests below the market; its notice puts it at the head of the rows.
  const std::string resting = demo.SendBuy(kReportContract, kReportRestingPrice, 1);
  ASSERT_FALSE(resting.empty());
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.GetRowCount() == dayOrders + 1; }, kDemoWaitMs))
      << orders.GetRowCount() << " rows";
  EXPECT_EQ(RowOrderNo(orderReport, 0), resting);
  // Each full query stamps every row it loads afresh; a merged notice stamps only its own order's row.
  std::int64_t restingStamp = 0;
  ASSERT_TRUE(orderReport->GetRowStamp(0, &restingStamp));
  const auto restingRow = [&] {
    for (int r = 0; r < orders.GetRowCount(); ++r)
      if (RowOrderNo(orderReport, r) == resting) return r;
    return -1;
  };
  const auto restingStampNow = [&] {
    std::int64_t stamp = 0;
    return orderReport->GetRowStamp(restingRow(), &stamp) ? stamp : -1;
  };
  const int fillsBefore = fills.GetRowCount();

  // The order to fill: its notice puts it first, merged into the rows (the resting order's row untouched).
  const std::string orderNo = demo.SendBuy(kReportContract, kReportContractPrice, kReportContracts);
  ASSERT_FALSE(orderNo.empty());
  ASSERT_EQ(broker->FutureOrders().back().orderNo, orderNo);
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.GetRowCount() == dayOrders + 2; }, kDemoWaitMs))
      << orders.GetRowCount() << " rows";
  EXPECT_EQ(RowOrderNo(orderReport, 0), orderNo);
  EXPECT_EQ(orders.GetItemText(0, ColumnOf(orders, CQuickFutOptAuthQuery::kSymbol)), kReportContract);
  EXPECT_EQ(restingRow(), 1);
  EXPECT_EQ(restingStampNow(), restingStamp) << "the order was merged, not queried with the whole day";
  EXPECT_EQ(orders.GetItemText(0, ColumnOf(orders, CQuickFutOptAuthQuery::kCheck)), CKvtRecordItemCheck(FALSE).GetCaption());
  EXPECT_EQ(EnabledButtons(orders, 0, CQuickFutOptAuthQuery::kButtons).front(), kReportCmdCancel);

  // The market trades through the price: the fill heads the futures fill report, the order's row shows it.
  const bool filled = demo.WaitForFill(orderNo, fillsBefore, CQuickFutOptAuthQuery::kFilled,
                                       [&] { return broker->FutureOrders().back().matched != 0; });
  ASSERT_TRUE(filled) << "fills " << fills.GetRowCount() << ", filled cell '"
                      << demo.FilledText(orderNo, ColumnOf(orders, CQuickFutOptAuthQuery::kFilled)) << "'";
  const ReportRowOrderPtr row = orderReport->GetRowOrder(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->order.orderNo, orderNo);
  EXPECT_GT(row->order.filled, 0);
  EXPECT_EQ(RowOrderNo(demo.impl->GetMatchReport(), 0), orderNo) << "the fill heads the fill report";
  EXPECT_EQ(fills.GetItemText(0, ColumnOf(fills, CQuickFutOptMatchQuery::kSymbol)), kReportContract);
  EXPECT_EQ(restingStampNow(), restingStamp) << "the fill was merged into its order's row alone";

  demo.SavePicture("trade-report-futures-e2e.png");
}

// A slow broker: its day's order and fill lists answer seconds late. The notice of a new order refreshes the
// reports while the frame goes on answering the user at once; the order heads the order report once the late
// answers came.
TEST(TradeReportEndToEndTest, WhileTheBrokerAnswersLateTheFrameKeepsAnsweringAndTheNoticedOrderStillHeadsTheReport) {
  DrivenMarket market;
  DemoProgram program{"trade-report-late-broker-e2e"};
  ReportPaneOnDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  CKvtReportCtrl& orders = demo.Orders();
  const int rowsBefore = orders.GetRowCount();
  const CStockTradeRec* orderRows = orders.GetVirtualRow();
  demo.broker->SetQueryDelay(kLateBrokerMs);

  const std::string orderNo = demo.SendBuy(kReportStock, kReportPrice, kReportShares);
  ASSERT_FALSE(orderNo.empty());
  const auto sent = std::chrono::steady_clock::now();
  FrameAnswerTimes answers(demo.frame->GetSafeHwnd());
  const bool shown = PumpMessagesUntil([&] { return orders.GetRowCount() == rowsBefore + 1; }, kDemoWaitMs);
  const long long shownMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
  answers.Stop();
  demo.broker->SetQueryDelay(0);
  ASSERT_TRUE(shown) << orders.GetRowCount() << " rows";
  EXPECT_GE(shownMs, kLateBrokerMs) << "the row came with the broker's late answer";
  EXPECT_EQ(RowOrderNo(demo.impl->GetOrderReport(), 0), orderNo);
  EXPECT_EQ(orders.GetVirtualRow(), orderRows) << "the order was merged into the rows the report shows";
  ::testing::Test::RecordProperty("frame_longest_answer_ms", static_cast<int>(answers.LongestMs()));
  EXPECT_GT(answers.Asked(), kLateBrokerMs / (kFrameAskEveryMs * 4)) << "the frame was asked all the while";
  EXPECT_LE(answers.LongestMs(), kFrameAnswerMs) << "the frame's longest answer while the broker was slow";
}

}  // namespace

// The road from the order-entry view's move to the order list to the fill: three orders of the user's account are
// moved into the securities group's multi-order list, two of them stay checked and are sent together; both head
// the order report once the broker's notices came, the list keeps only the unchecked one (keep-orders is off), and
// the market trading through their price fills the first, whose fill reaches both reports. Pictures of the list
// and of the report pane with the fill are written for a look by eye.
TEST(TradeReportEndToEndTest, OrdersSentFromTheMultiOrderListHeadTheOrderReportAndTheirFillFollows) {
  DrivenMarket market;
  DemoProgram program{"multi-order-report-e2e"};
  ReportPaneOnDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  auto* workspace = dynamic_cast<CKvtView*>(demo.frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr);
  auto* entry = dynamic_cast<CVierEvoru*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
  ASSERT_NE(entry, nullptr) << "the securities group opens on its order-entry view";
  const std::string account = demo.Dlg()->GetCurrentOrder()->account;
  ASSERT_FALSE(account.empty());
  CKvtReportCtrl& orders = demo.Orders();
  CKvtReportCtrl& fills = demo.Fills();
  const int rowsBefore = orders.GetRowCount();
  const int fillsBefore = fills.GetRowCount();
  const size_t booked = demo.broker->StockOrders().size();

  std::vector<COrder> moved(3);
  std::vector<COrder*> batch;
  for (size_t i = 0; i < moved.size(); ++i) {
    moved[i].dealType = kDealTypeStock;
    moved[i].account = account;
    moved[i].symbolId = std::string(kReportStock) + ".TW";
    moved[i].side = kOrderSideBuy;
    moved[i].quantity = kReportShares - static_cast<int>(i) * 1000;
    moved[i].price = std::stod(kReportPrice);
    batch.push_back(&moved[i]);
  }
  ASSERT_TRUE(entry->Order2Bucket(&batch));
  auto* list = dynamic_cast<CVierEvoruM*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
  ASSERT_NE(list, nullptr) << "the move shows the group's order list";
  ASSERT_EQ(list->GetRowCount(), 3);
  EXPECT_EQ(demo.broker->StockOrders().size(), booked) << "moving sends nothing";
  list->GetRow(2)->SetChecked(FALSE);
  list->GetGrid()->Populate();
  {
    WindowPicture picture(list);
    ASSERT_TRUE(picture.ok);
    EXPECT_TRUE(picture.bitmap.SaveToFile((fs::current_path() / "multi-order-list-e2e.png").string()));
  }

  list->GetButton(kMultiOrderSendId)->Click();
  const std::vector<CSimStockBook::Order> book = demo.broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 2);
  EXPECT_EQ(book[booked].qty * 1000, moved[0].quantity);
  EXPECT_EQ(book[booked + 1].qty * 1000, moved[1].quantity);
  ASSERT_EQ(list->GetRowCount(), 1) << "the accepted orders left the list";
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, moved[2].quantity);

  CTradeAuthMatchReportInterface* orderReport = demo.impl->GetOrderReport();
  ASSERT_NE(orderReport, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.GetRowCount() == rowsBefore + 2; }, kDemoWaitMs))
      << orders.GetRowCount() << " rows";
  const std::vector<std::string> heads{RowOrderNo(orderReport, 0), RowOrderNo(orderReport, 1)};
  for (size_t i = 0; i < 2; ++i)
    EXPECT_NE(std::find(heads.begin(), heads.end(), book[booked + i].orderNo), heads.end()) << book[booked + i].orderNo;

  const std::string first = book[booked].orderNo;
  CSimBroker* broker = demo.broker;
  const bool filled = demo.WaitForFill(first, fillsBefore, CQuickStockAuthQuery::kFilled, [&] {
    for (const CSimStockBook::Order& o : broker->StockOrders())
      if (o.orderNo == first) return o.matched != 0;
    return false;
  });
  ASSERT_TRUE(filled) << "fills " << fills.GetRowCount();
  CTradeAuthMatchReportInterface* fillReport = demo.impl->GetMatchReport();
  ASSERT_NE(fillReport, nullptr);
  bool fillShown = false;
  for (int r = 0; r < fills.GetRowCount() - fillsBefore; ++r) fillShown |= RowOrderNo(fillReport, r) == first;
  EXPECT_TRUE(fillShown) << "the fill of the list's first order is in the fill report";
  demo.SavePicture("multi-order-report-e2e.png");
}
