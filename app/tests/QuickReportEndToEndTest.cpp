// The quick report page (523) in the running program, on the offscreen platform with the broker the program
// starts inside itself: after the demo trade login the orders pane (Layout 0) lists the account's orders of the
// day; an order sent through the trade library while the page shows arrives by the order notice's multi-order update and is marked
// as new for 3 seconds; ticked and cancelled with 740 it reaches the broker as a cancel and loses its tick when
// the notice says it can no longer be cancelled; a row's change-price button changes another order through its
// dialog; a trade of the market through that order's price tops the fills pane (Layout 1) with its fill, and
// the holdings pane (Layout 3) lists the bought stock.

#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/ReportColumnIndex.h"
#include "app/tests/ReportRowClicks.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/tests/WindowPicture.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/OrderModifyDlg.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/tests/StatusBarClick.h"
#include "modes/ModePS_TradeReport.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PrintedPane.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PictureFolder.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/quickreport/QuickReportConstants.h"
#include "trade/quickreport/QuickReportPane.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "trade/HoldingTotals.h"
#include "trade/quickreport/QuickReportPaneWnd.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

namespace quick_report_e2e {

namespace fs = std::filesystem;

constexpr const char* kQuickStock = "2330";
// Well below the market's price of the day, which the test's clock never moves: the orders keep working.
constexpr const char* kQuickPrice = "960";
constexpr double kQuickChangedPrice = 955;
constexpr int kQuickShares = 2000;
// How long a new row stays marked.
constexpr DWORD kNewRowMarkMs = 3000;

// The quick report pane of a frame of the page.
CQuickReportPaneWnd* QuickPaneAt(CPageViewWnd* page, int frame) {
  CPaneFrame* paneFrame = page != nullptr && page->GetPaneFrameCount() > frame ? page->GetPaneFrame(frame) : nullptr;
  return paneFrame != nullptr ? dynamic_cast<CQuickReportPaneWnd*>(paneFrame->GetCurPane()) : nullptr;
}

// An order of the demo's stock account sent through the trade library as the order entry sends it (without
// the order bar's move to the trade workspace, so the page stays in front); its number, empty when the broker
// did not book it.
std::string SendThroughLibrary(CWnd* owner) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return std::string();
  COrder order;
  order.account = kDemoStockAccount;
  order.symbolId = std::string(kQuickStock) + ".TW";
  order.dealType = kDealTypeStock;
  order.side = kOrderSideBuy;
  order.quantity = kQuickShares;
  order.price = std::stod(kQuickPrice);
  order.tradeType = kOrderTradeRegular;
  deal->GetOrderTDate(&order);
  std::vector<COrder*> orders{&order};
  BOOL showOrders = FALSE;
  if (deal->SendOrder(orders, kOrderActionNew, &showOrders, owner->GetSafeHwnd(), owner->GetSafeHwnd(), TRUE, 0) == 0)
    return std::string();
  return order.orderNo;
}

// Books a buy of two lots of 2330 at the price for the demo's stock account at the broker over https; the order's
// number, empty when it was not booked.
std::string BookAtBroker(DemoProgram& program, CSimBroker& broker) {
  httplib::SSLClient client("127.0.0.1", broker.Port());
  client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
  client.enable_server_certificate_verification(true);
  auto res = client.Post("/trade/eOrder.aspx",
                         std::string("u0=") + kDemoStockAccount + "&p0=" + kDemoStockAccount + "&p1=0&p3=B&p4=" +
                             kQuickStock + "&p5=" + std::to_string(kQuickShares / 1000) + "&p6=L&p7=" + kQuickPrice +
                             DemoSession(kDemoStockAccount),
                         "application/x-www-form-urlencoded");
  if (!res || res->status != 200) return std::string();
  const std::vector<CSimStockBook::Order> book = broker.StockOrders();
  return book.empty() ? std::string() : book.back().orderNo;
}

bool HoldingShows(CKvtReportCtrl& report, const std::string& text) {
  for (int r = 0; r < report.GetRowCount(); ++r)
    for (int c = 0; c < report.GetColumnCount(); ++c)
      if (report.GetItemText(r, c).find(text) != std::string::npos) return true;
  return false;
}

void SavePicture(CWnd* window, const std::string& name) {
  window->UpdateWindow();
  WindowPicture picture(window);
  ASSERT_TRUE(picture.ok) << name;
  EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / name).string())) << name;
}

TEST(QuickReportEndToEndTest, OrdersOfTheDayLiveCancelChangeFillAndHoldingsOnTheQuickReportPage) {
  HQTestReset(7);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"quick-report-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();

  // Every box and dialog is answered as a user would: yes to the library's question, OK to its reports, the
  // new price typed into the change dialog.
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

  // An order of the day booked before the page opens (as the trade-service plug-in books it): the pane's
  // query lists it.
  const std::string first = BookAtBroker(program, *broker);
  ASSERT_FALSE(first.empty()) << "the broker booked the first order";
  CPageViewWnd* page = OpenDemoPage(frame, "523");
  ASSERT_NE(page, nullptr) << (frame->GetActiveView() != nullptr && frame->GetActiveView()->GetContentWnd() != nullptr
                                   ? frame->GetActiveView()->GetContentWnd()->GetRuntimeClass()->m_lpszClassName
                                   : "no content");
  CQuickReportPaneWnd* ordersPane = QuickPaneAt(page, 1);
  CQuickReportPaneWnd* fillsPane = QuickPaneAt(page, 2);
  CQuickReportPaneWnd* holdingsPane = QuickPaneAt(page, 3);
  ASSERT_NE(ordersPane, nullptr);
  ASSERT_NE(fillsPane, nullptr);
  ASSERT_NE(holdingsPane, nullptr);
  EXPECT_EQ(ordersPane->GetQuickReportModeData()->GetLayout(), QRL_STOCK_ORDERS);
  EXPECT_EQ(fillsPane->GetQuickReportModeData()->GetLayout(), QRL_STOCK_FILLS);
  EXPECT_EQ(holdingsPane->GetActiveViewKind(), CQuickReportPaneWnd::kViewHolding);
  CQuickReportPane* panel = ordersPane->GetPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(ordersPane->GetActiveView(), panel);
  CQuickReportPaneImpl* impl = panel->GetQuickImpl();
  CKvtReportCtrl& orders = impl->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return orders.IsVirtualMode() && RowOfOrder(impl->GetOrderReport(), orders, first) >= 0; }, kDemoWaitMs))
      << "the pane lists the order of the day";
  CTradeAuthMatchReportInterface* report = impl->GetOrderReport();
  EXPECT_EQ(ordersPane->GetTitle(TRUE), "委託回報");

  // An order sent while the page shows arrives by the order notice: one row more, at the top, marked as new
  // (selected) and unmarked 3 seconds later.
  const int rowsBefore = orders.GetRowCount();
  const std::string second = SendThroughLibrary(frame);
  ASSERT_FALSE(second.empty());
  ASSERT_EQ(frame->GetActiveView()->GetContentWnd(), page) << "the page stays in front";
  ASSERT_TRUE(PumpMessagesUntil([&] { return RowOfOrder(report, orders, second) >= 0; }, kDemoWaitMs))
      << "the notice's order reached the pane";
  EXPECT_EQ(orders.GetRowCount(), rowsBefore + 1) << "one row added, none doubled";
  EXPECT_EQ(RowOfOrder(report, orders, second), 0) << "the new order heads the list";
  ASSERT_TRUE(PumpMessagesUntil([&] { return orders.IsRowSelected(RowOfOrder(report, orders, second)) != FALSE; },
                                kDemoWaitMs))
      << "the new row is marked";
  const auto markedAt = std::chrono::steady_clock::now();
  EXPECT_FALSE(orders.IsRowSelected(RowOfOrder(report, orders, first))) << "the older row is not";
  ASSERT_TRUE(PumpMessagesUntil([&] { return !orders.IsRowSelected(RowOfOrder(report, orders, second)); },
                                kNewRowMarkMs + kDemoWaitMs))
      << "the mark goes";
  EXPECT_GE(std::chrono::steady_clock::now() - markedAt, std::chrono::milliseconds(kNewRowMarkMs - 500))
      << "after about 3 seconds";

  // The user ticks the second order and presses 740: one question, one cancel at the broker.
  const CReportColumn* check = orders.GetColumn(ColumnOf(orders, CQuickStockAuthQuery::kCheck));
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(orders.ClickRowAsUser(RowOfOrder(report, orders, second), check));
  EXPECT_TRUE(report->IsRowChecked(RowOfOrder(report, orders, second)));
  SavePicture(ordersPane, "quick-report-orders.png");
  CKVStatusBar* statusBar = frame->GetStatusBar();
  const int pageTab = statusBar->GetCurTabKey();
  const int questionsBefore = static_cast<int>(questions.size());
  const int cancelPosts = broker->RequestCount("trade/eModifyOrder.aspx");
  panel->GetDlgItemAs<CButton>(IDC_TRADE_REPORT_CANCEL)->Click();
  ASSERT_EQ(static_cast<int>(questions.size()), questionsBefore + 1);
  EXPECT_NE(questions.back().text.find(second), std::string::npos) << questions.back().text;
  EXPECT_EQ(questions.back().text.find(first), std::string::npos) << "the unticked order is not asked about";
  EXPECT_EQ(broker->RequestCount("trade/eModifyOrder.aspx"), cancelPosts + 1);
  const auto bookState = [&](const std::string& orderNo) {
    for (const CSimStockBook::Order& o : broker->StockOrders())
      if (o.orderNo == orderNo) return o.state;
    return -1;
  };
  EXPECT_EQ(bookState(second), CSimStockBook::kStateCancelled);
  // After the send the frame brings up the service's trade window; the user goes back to the page, whose
  // panel asks again for what it missed while hidden.
  ClickStatusBarTab(*statusBar, pageTab);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(PumpMessagesUntil([&] { return panel->IsWindowVisible() != FALSE; }, kDemoWaitMs));
  EXPECT_EQ(bookState(first), CSimStockBook::kStateNew);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const int row = RowOfOrder(report, orders, second);
        const ReportRowOrderPtr order = row >= 0 ? report->GetRowOrder(row) : nullptr;
        return order != nullptr && order->order.cancelled == kQuickShares && (order->order.actions & HVP_ACTION_CANCEL) == 0 &&
               !report->IsRowChecked(row);
      },
      kDemoWaitMs))
      << "the row shows its cancelled quantity, no tick and no right to cancel";
  EXPECT_FALSE(ClickRowButton(orders, RowOfOrder(report, orders, second), kReportCmdCancel))
      << "a cancelled order has no cancel button";

  // The first order's change-price button opens the change dialog; the broker moves the order and the row
  // shows the new price.
  ASSERT_TRUE(ClickRowButton(orders, RowOfOrder(report, orders, first), kReportCmdChangePrice));
  EXPECT_EQ(changeDialogs, 1);
  ClickStatusBarTab(*statusBar, pageTab);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const int row = RowOfOrder(report, orders, first);
        const ReportRowOrderPtr order = row >= 0 ? report->GetRowOrder(row) : nullptr;
        return order != nullptr && order->order.price == kQuickChangedPrice;
      },
      kDemoWaitMs))
      << "the row shows the new price";

  // A trade of the market through the changed price fills the first order: its fill tops the fills pane.
  CQuickReportPane* fillsPanel = fillsPane->GetPanel();
  ASSERT_NE(fillsPanel, nullptr);
  CQuickReportPaneImpl* fillsImpl = fillsPanel->GetQuickImpl();
  CKvtReportCtrl& fills = fillsImpl->GetMatchReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil([&] { return fills.IsVirtualMode(); }, kDemoWaitMs)) << "the fill list answered";
  const int fillsBefore = fills.GetRowCount();
  broker->MarketTrade(kQuickStock, kQuickChangedPrice, kQuickShares);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CTradeAuthMatchReportInterface* matches = fillsImpl->GetMatchReport();
        const ReportRowOrderPtr top = matches != nullptr && fills.GetRowCount() > fillsBefore ? matches->GetRowOrder(0) : nullptr;
        return top != nullptr && top->order.orderNo == first;
      },
      kDemoWaitMs))
      << "the fill tops the fill list";
  SavePicture(fillsPane, "quick-report-fills.png");

  // The holdings pane lists the bought stock once it asks again.
  auto* holdings = dynamic_cast<CModeViewStockHolding*>(holdingsPane->GetActiveView());
  ASSERT_NE(holdings, nullptr);
  holdingsPane->SendMessage(WM_PANE_RELOAD, 0, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return HoldingShows(holdings->GetReport(), kQuickStock); }, kDemoWaitMs))
      << "the holdings list the bought stock";
  SavePicture(holdingsPane, "quick-report-holdings.png");
  // The summary button shows the account's summary in place of the rows: what the broker says the account holds
  // and what it cost, the shares at their last prices, each value drawn as its row's text.
  auto* summaryButton = holdings->GetDlgItemAs<CButton>(IDC_HOLDING_VIEW_SUMMARY_BUTTON);
  ASSERT_NE(summaryButton, nullptr);
  ASSERT_TRUE(summaryButton->IsWindowVisible());
  CRect viewRect, buttonRect;
  holdings->GetWindowRect(&viewRect);
  summaryButton->GetWindowRect(&buttonRect);
  EXPECT_TRUE(viewRect.left <= buttonRect.left && buttonRect.right <= viewRect.right &&
              viewRect.top <= buttonRect.top && buttonRect.bottom <= viewRect.bottom)
      << "the summary button whole inside the page's narrow holdings pane";
  summaryButton->Click();
  CAccountSummaryWnd& summary = holdings->GetSummary();
  ASSERT_TRUE(summary.GetSafeHwnd() != nullptr && summary.IsWindowVisible());
  EXPECT_FALSE(holdings->GetReport().IsWindowVisible());
  double cost = 0, shares = 0, symbols = 0;
  for (const CSimStockBook::Holding& held : broker->StockHoldingsNow()) {
    if (held.account != kDemoStockAccount) continue;
    cost += static_cast<double>(held.cost);
    shares += static_cast<double>(held.shares);
    symbols += 1;
  }
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        summary.UpdateWindow();
        return summary.HasDrawn() && summary.GetDrawnTotals()[kTotalShares] == shares;
      },
      kDemoWaitMs))
      << "the summary counts the shares held";
  const AccountSummaryAmounts& totals = summary.GetDrawnTotals();
  EXPECT_GE(shares, kQuickShares);
  EXPECT_EQ(totals[kTotalCost], cost);
  EXPECT_EQ(totals[kTotalSymbols], symbols);
  EXPECT_GT(totals[kTotalMarketValue], 0);
  EXPECT_NEAR(totals[kTotalUnrealised], totals[kTotalMarketValue] - cost, 0.5);
  EXPECT_EQ(summary.GetLayout().GetValue(1, 0), COrderUtil::ConvertNumber(StrFormat("%.0f", cost), -1));
  EXPECT_EQ(summary.GetLayout().GetValue(2, 0), COrderUtil::ConvertNumber(StrFormat("%.0f", shares), -1));
  SavePicture(holdingsPane, "quick-report-summary.png");
  // Pressed again, the rows are back.
  summaryButton->Click();
  EXPECT_FALSE(summary.IsWindowVisible());
  EXPECT_TRUE(holdings->GetReport().IsWindowVisible());
  SavePicture(frame, "quick-report-page.png");
}

// The pane's settings command (6115) opens the trade report sheet on the pane; a layout chosen there builds the
// pane's views again (the fill list, then the holdings view); the sync commands set the pane's sync type, which
// decides whether an order chosen in the view reaches the main frame; printed, the pane is its centred text.
TEST(QuickReportEndToEndTest, TheSettingsSheetChangesThePanesViewAndTheSyncCommandsItsSyncType) {
  DemoProgram program{"quick-report-settings-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "523");
  ASSERT_NE(page, nullptr);
  CQuickReportPaneWnd* pane = QuickPaneAt(page, 1);
  ASSERT_NE(pane, nullptr);
  CQuickReportModeData* mode = pane->GetQuickReportModeData();
  ASSERT_NE(mode, nullptr);

  struct SyncRow {
    UINT command;
    BOOL syncTradeBar;
    int effective;
  };
  for (const SyncRow& row : {SyncRow{25524, TRUE, 0}, SyncRow{25523, FALSE, -1}, SyncRow{25526, TRUE, 2},
                             SyncRow{25525, TRUE, 1}, SyncRow{25523, FALSE, -1}}) {
    pane->SendMessage(WM_COMMAND, row.command, 0);
    EXPECT_EQ(mode->GetSyncTradeBar(), row.syncTradeBar) << row.command;
    EXPECT_EQ(mode->GetEffectiveSyncType(), row.effective) << row.command;
  }

  // An order chosen in a view goes on to the main frame only while the pane sends orders there (sync types 0
  // and 1): the frame shows its symbol in the symbol box. Otherwise the pane frees it and the box keeps its text.
  struct OrderRow {
    UINT command;
    bool reaches;
  };
  for (const OrderRow& row : {OrderRow{25523, false}, OrderRow{25526, false}, OrderRow{25525, true}}) {
    pane->SendMessage(WM_COMMAND, row.command, 0);
    frame->GetSymbolBox()->SetEditText("523");
    auto order = std::make_unique<COrder>();
    order->symbolId = "2317.TW";
    pane->SendMessage(WM_TRADE_PANE_CMD, static_cast<WPARAM>(TPC_ORDER_SELECTED), reinterpret_cast<LPARAM>(order.release()));
    EXPECT_EQ(pane->GetSymbolBoxText().find("2317") != std::string::npos, row.reaches)
        << row.command << ": " << pane->GetSymbolBoxText();
  }

  struct SheetRow {
    int radio;
    int layout;
    int view;
    const char* title;
  };
  for (const SheetRow& row : {SheetRow{IDC_TRADE_REPORT_RADIO_FILLS, QRL_STOCK_FILLS, CQuickReportPaneWnd::kViewPanel, "成交回報"},
                              SheetRow{IDC_TRADE_REPORT_RADIO_HOLDINGS, QRL_STOCK_HOLDINGS, CQuickReportPaneWnd::kViewHolding, "庫存"}}) {
    int sheets = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModePS_TradeReport*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      ++sheets;
      sheet->GetActivePage()->GetDlgItemAs<CButton>(row.radio)->Click();
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    pane->SendMessage(WM_COMMAND, 6115, 0);
    EXPECT_EQ(sheets, 1) << row.layout;
    EXPECT_EQ(mode->GetLayout(), row.layout);
    EXPECT_EQ(pane->GetActiveViewKind(), row.view) << row.layout;
    EXPECT_EQ(pane->GetTitle(TRUE), row.title);
    ASSERT_NE(pane->GetActiveView(), nullptr);
    EXPECT_TRUE(pane->GetActiveView()->IsWindowVisible()) << row.layout;
  }
  CQuickReportPane* panel = pane->GetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetSafeHwnd(), nullptr) << "only the active view has a window";

  // Printed, the pane is its background with text 59499 in the middle: what differs from the background lies in
  // one centred band.
  CRect client;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        pane->GetClientRect(&client);
        return client.Width() > 0 && client.Height() > 0;
      },
      kDemoWaitMs))
      << "the pane is laid out";
  const PrintedPane printed(pane);
  ASSERT_TRUE(printed.Printed());
  const CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  const COLORREF back = colours->GetColor(CLR_BACKGROUND);
  CRect drawn(client.right, client.bottom, client.left, client.top);
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x)
      if (printed.Pixel(x, y) != back) {
        drawn.left = std::min<int>(drawn.left, x);
        drawn.top = std::min<int>(drawn.top, y);
        drawn.right = std::max<int>(drawn.right, x + 1);
        drawn.bottom = std::max<int>(drawn.bottom, y + 1);
      }
  ASSERT_FALSE(drawn.IsRectEmpty()) << "the text is drawn";
  EXPECT_LT(drawn.Height(), client.Height() / 2) << "one line";
  EXPECT_NEAR(drawn.CenterPoint().x, client.CenterPoint().x, client.Width() / 20 + 2);
  EXPECT_NEAR(drawn.CenterPoint().y, client.CenterPoint().y, client.Height() / 20 + 2);
}

}  // namespace quick_report_e2e
