// The trade report pane follows the account the user trades on in another trade view, in the running program on
// the offscreen platform with the broker it starts inside itself: with "views follow the account" ticked in the
// trade settings, a futures order sent from the futures group's order bar brings the pane from the stock account
// to the futures reports of the account the order went to; with it cleared the pane stays where it was.

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeRecords.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/StatusBarClick.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/TradeSettingDlg.h"
#include "services/TradeSettingTabs.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "trade/KvtView.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"

namespace account_follow_e2e {

// The workspace's futures group; a buy well below the market, which rests at the broker.
constexpr UINT kFuturesGroup = 1;
constexpr const char* kContract = "TXF00";
constexpr const char* kRestingPrice = "20000";

// Ticks or clears "views follow the account" on the trade settings sheet of the trade menu and presses OK.
void SetViewsFollow(CMainFrame& frame, bool follow) {
  int sheets = 0;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CTradeSettingDlg*>(request.dialog);
    if (sheet == nullptr) return request.kind == ModalRequest::Kind::MessageBox ? IDYES : IDCANCEL;
    ++sheets;
    for (int page = 0; page < sheet->GetPageCount(); ++page) {
      sheet->SetActivePage(page);
      auto* other = dynamic_cast<CTradeOtherSettingTab*>(sheet->GetActivePage());
      if (other == nullptr) continue;
      auto* box = other->GetDlgItemAs<CButton>(IDC_TRADE_SETTING_CHECK_2);
      EXPECT_NE(box, nullptr);
      if (box == nullptr) break;
      if ((box->GetCheck() == BST_CHECKED) != follow) box->Click();
      break;
    }
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  const UINT command = MenuBarCommand(frame.GetMenuBarMenu(), "交易設定");
  ASSERT_NE(command, 0u);
  frame.SendMessage(WM_COMMAND, command, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return sheets > 0; }, kDemoWaitMs));
  ASSERT_EQ(DealMgr()->GetTradeSetting()->GetViewSyncAccID() != 0, follow);
}

// A window of the test among the trade library's windows: it counts the accounts handed on to follow, so the
// test knows when every window registered before it has had its turn.
class FollowProbe : public CWnd {
 public:
  int follows = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_VIEW_COMMAND && wParam == kTradeViewCmdFollowAccount) ++follows;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::string Selected(CTradeReportPaneImpl& pane) {
  AccInfo account{};
  return pane.GetSelectedAccount(&account) ? std::string(account.tradeId) : std::string("(none)");
}

TEST(AccountFollowEndToEndTest, TheReportPaneFollowsTheAccountOfAnOrderSentFromTheOrderBarWhileViewsFollow) {
  const struct {
    bool follow;
    const char* shown;
    int group;
  } rows[] = {{true, kDemoFuturesAccount, kReportGroupFutOpt}, {false, kDemoStockAccount, kReportGroupStock}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.follow ? "views follow" : "views keep their account");
    DemoProgram program{"account-follow-e2e"};
    CMainFrame* frame = StartTradeDemo(program);
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(SetViewsFollow(*frame, row.follow));

    // The trade workspace with its report pane shown, on the stock account.
    CKVStatusBar* statusBar = frame->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
    auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
    ASSERT_NE(workspace, nullptr);
    CTradePaneManager* panes = frame->GetTradePaneManager();
    CTradePane* tradePane = panes->FindPane(CTradePaneManager::kReportPaneId);
    ASSERT_NE(tradePane, nullptr);
    auto* report = dynamic_cast<CTradeReportPane*>(tradePane->GetReportPane().get());
    ASSERT_NE(report, nullptr);
    if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) {
      ASSERT_TRUE(statusBar->GetTradeButtons()->GetReportToggle()->ClickAsUser());
    }
    CTradeReportPaneImpl& pane = *report->GetImpl();
    ASSERT_TRUE(PumpMessagesUntil([&] { return Selected(pane) == kDemoStockAccount; }, kDemoWaitMs)) << Selected(pane);

    FollowProbe probe;
    ASSERT_TRUE(probe.CreateHidden("VkFollowProbe"));
    StockMgr()->AddNotifyWnd(probe.GetSafeHwnd());

    // The futures group's order bar, a buy of the contract typed and sent as the user does.
    ASSERT_TRUE(frame->GetGroupViewBar()->ClickButton(kCmdGroupDocFirst + kFuturesGroup));
    CTradeBar* bar = workspace->GetTradeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return bar->GetTrade() == kDealTypeFutures && bar->GetActiveTradeDlgInterface() != nullptr; }, kDemoWaitMs));
    CTradeDlg* form = bar->GetActiveTradeDlgInterface();
    ASSERT_EQ(form->GetCurrentOrder()->account, kDemoFuturesAccount);
    form->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
    form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kContract);
    form->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kRestingPrice);
    form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("1");
    const size_t booked = CDemoBroker::Get()->FutureOrders().size();
    form->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
    ASSERT_EQ(form->GetDealHelper()->GetLastResult(), 1) << form->GetAnswerText();
    ASSERT_EQ(CDemoBroker::Get()->FutureOrders().size(), booked + 1) << "the broker booked the order";

    // Once the trade library handed the order's account on, the pane shows it, or stays on the stock account.
    ASSERT_TRUE(PumpMessagesUntil([&] { return probe.follows > 0; }, kDemoWaitMs)) << "the account was handed on";
    EXPECT_EQ(Selected(pane), row.shown);
    EXPECT_EQ(pane.GetSelectedGroup(), row.group);
    StockMgr()->RemoveNotifyWnd(probe.GetSafeHwnd());
    probe.DestroyWindow();
  }
}

}  // namespace account_follow_e2e
