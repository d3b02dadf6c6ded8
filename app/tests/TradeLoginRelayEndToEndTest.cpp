// The trade windows hear the user's trade logout and login in the running program, on the offscreen platform
// with the broker it starts inside itself: the trade server disconnected by its menu command and the login made
// again by the connect command, the settlement window, the quick report page's holdings, the broker's web order
// report and the emerging stocks' view set each show nothing of the account after the logout and show it again
// after the login.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/KvtReportCtrl.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/Profile.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "trade/KvtViewWnd.h"
#include "trade/TradeViewWnd.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountReportView.h"
#include "trade/accounts/AccountReportWnd.h"
#include "trade/accounts/ModeViewHtmlDlg.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/quickreport/QuickReportPaneWnd.h"
#include "trade/views/VierEvoruMEmerge.h"

namespace trade_login_relay_e2e {

// The user's trade logout by the trade server's command (its question answered yes) and the login again by the
// connect command, the password typed again into the trade login dialog, which keeps only the id.
bool LogOut(DemoProgram& program) {
  program.FrameMgr()->SendMessage(WM_COMMAND, ID_CMD_TRADE_DISCONNECT_FIRST, 0);
  return PumpMessagesUntil([] { return KvcMgr().GetMgrHV2()->TradeConnState(0) == HVP_STATE_DISCONNECTED; },
                           kDemoWaitMs);
}

bool LogIn(DemoProgram& program) {
  const std::string password = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "Password", "",
                                                        (program.Install() / HVP_DEMO_SETTINGS_FILE).string());
  ResponderScope typing([&](const ModalRequest& request) {
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog))
      if (login->GetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId).empty())
        login->GetDlgItemAs<CEdit>(CLoginBLTTradeDlg::kPasswordEditId)->TypeText(password);
    return AnswerDemoStart(request);
  });
  program.FrameMgr()->SendMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
  return PumpMessagesUntil([] { return KvcMgr().GetMgrHV2()->TradeConnState(0) == HVP_STATE_CONNECTED; },
                           kDemoWaitMs);
}

// What one window shows of the demo's stock account, and whether it shows it.
struct Shown {
  const char* window;
  std::function<std::string()> text;
  std::function<bool()> showsAccount;
};

// Logs the user out and in again; every window shows nothing of the account after the logout and the account
// again after the login.
void ExpectEachEmptiesAndFillsAgain(DemoProgram& program, const std::vector<Shown>& windows) {
  for (const Shown& w : windows)
    ASSERT_TRUE(PumpMessagesUntil(w.showsAccount, kDemoWaitMs)) << w.window << " before the logout: " << w.text();
  ASSERT_TRUE(LogOut(program));
  for (const Shown& w : windows)
    EXPECT_TRUE(PumpMessagesUntil([&] { return !w.showsAccount(); }, kDemoWaitMs))
        << w.window << " after the logout: " << w.text();
  ASSERT_TRUE(LogIn(program));
  for (const Shown& w : windows)
    EXPECT_TRUE(PumpMessagesUntil(w.showsAccount, kDemoWaitMs)) << w.window << " after the login: " << w.text();
}

std::string RowsText(CKvtReportCtrl& report) {
  std::string text = std::to_string(report.GetRowCount()) + " rows:";
  for (int r = 0; r < report.GetRowCount(); ++r)
    for (int c = 0; c < report.GetColumnCount(); ++c) text += " " + report.GetItemText(r, c);
  return text;
}

bool RowsShow(CKvtReportCtrl& report, const std::string& text) {
  for (int r = 0; r < report.GetRowCount(); ++r)
    for (int c = 0; c < report.GetColumnCount(); ++c)
      if (Contains(report.GetItemText(r, c), text)) return true;
  return false;
}

// The settlement window opened by its item of the trade menu, as the user opens it; null when it did not open.
CAccountReportView* OpenSettlement(CMainFrame* frame) {
  const UINT item = MenuBarCommand(frame->GetMenuBarMenu(), LoadString(kAccountWndTitleFirst));
  if (item == 0 || !frame->GetMenuBar()->Choose(item)) return nullptr;
  CAccountReportWnd* window = nullptr;
  PumpMessagesUntil(
      [&] {
        window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(kCmdAccountSettlement));
        return window != nullptr && window->IsWindowVisible();
      },
      kDemoWaitMs);
  return window != nullptr ? dynamic_cast<CAccountReportView*>(window->GetView()) : nullptr;
}

// The broker's web order report as the quick report pane holds it: made without a parent, in a window of its
// own, shown.
struct WebOrderReport {
  CWnd host;
  std::unique_ptr<CModeViewHtmlDlg> view;
  WebOrderReport() {
    EXPECT_TRUE(host.Create("WebOrderReportHost", "web orders", WS_OVERLAPPEDWINDOW, CRect(0, 0, 760, 300), nullptr, 0));
    view = std::make_unique<CModeViewHtmlDlg>(kHtmlReportItemOrders, nullptr);
    EXPECT_TRUE(view->CreateView(&host));
    view->MoveWindow(CRect(0, 0, 760, 300));
    view->ShowWindow(SW_SHOW);
    host.ShowWindow(SW_SHOW);
  }
  ~WebOrderReport() {
    view->DestroyWindow();
    host.DestroyWindow();
  }
  std::string Url() { return view->GetHtmlWnd().GetShownUrl(); }
};

TEST(TradeLoginRelayEndToEndTest, TheAccountWindowsEmptyAtTheTradeLogoutAndShowTheAccountAgainAfterTheLogin) {
  DemoProgram program{"trade-login-relay"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  BookAndFillDemoOrder(program, *CDemoBroker::Get());
  if (::testing::Test::HasFatalFailure()) return;

  CAccountReportView* settlement = OpenSettlement(frame);
  ASSERT_NE(settlement, nullptr) << "the settlement window opened";
  CPageViewWnd* page = OpenDemoPage(frame, "523");
  ASSERT_NE(page, nullptr);
  CPaneFrame* holdingsFrame = page->GetPaneFrameCount() > 3 ? page->GetPaneFrame(3) : nullptr;
  auto* holdingsPane = holdingsFrame != nullptr ? dynamic_cast<CQuickReportPaneWnd*>(holdingsFrame->GetCurPane()) : nullptr;
  ASSERT_NE(holdingsPane, nullptr);
  auto* holdings = dynamic_cast<CModeViewStockHolding*>(holdingsPane->GetActiveView());
  ASSERT_NE(holdings, nullptr);
  holdingsPane->SendMessage(WM_PANE_RELOAD, 0, 0);
  WebOrderReport web;
  web.view->SendMessage(WM_TRADE_REQUERY, 0, 0);

  ExpectEachEmptiesAndFillsAgain(
      program,
      {{"the settlement window", [&] { return RowsText(settlement->GetReport()); },
        [&] { return settlement->GetReport().GetRowCount() == 1; }},
       {"the holdings pane", [&] { return RowsText(holdings->GetReport()); },
        [&] { return RowsShow(holdings->GetReport(), "2330"); }},
       {"the web order report", [&] { return web.Url(); }, [&] { return Contains(web.Url(), "/report/orders?"); }}});
}

TEST(TradeLoginRelayEndToEndTest, TheEmergingViewSetListsTheAccountAgainAfterTheTradeLogin) {
  DemoProgram program{"trade-login-relay-sets"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1300, 700);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  box->SetEditText("525");
  box->PressKey(VK_RETURN);
  auto* page = dynamic_cast<CTradeViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  CKvtViewWnd* sets = page->GetContainer();
  ASSERT_NE(sets, nullptr);
  auto list = [&] { return dynamic_cast<CVierEvoruMEmerge*>(CWnd::FromHandle(sets->GetActiveViewWnd())); };
  auto accounts = [&] {
    CVierEvoruMEmerge* shown = list();
    return shown != nullptr ? shown->GetAccountBox()->GetCount() : -1;
  };
  ExpectEachEmptiesAndFillsAgain(
      program, {{"the emerging stocks' list", [&] { return std::to_string(accounts()) + " accounts listed"; },
                 [&] { return accounts() == 1 && list()->GetAccountBox()->GetLBText(0) == "王小明"; }}});
}

}  // namespace trade_login_relay_e2e
