// What a new trader sees of an order on a fresh installation, through the program's own start-up with the broker
// it runs inside itself: the order typed into the docked order pane raises its notice pop-up at once, as the
// notice settings dialog shows (pop-ups, order and fill notices ticked) without having been confirmed first; the
// settings confirmed hold at the next start; the status bar's report button puts the report away and brings it
// back, docked or in its own window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/tests/ReportRowClicks.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/MgrMsg.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/TradeForm.h"
#include "trade/KvtView.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportSettingDlg.h"
#include "trade/reportpane/TradeReportDlg.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/views/VierEvoru.h"

namespace {

// Below the market's price of the day: the order rests at the broker.
constexpr const char* kStock = "2330";
constexpr const char* kRestingPrice = "960";
constexpr const char* kShares = "1000";

// The demo after its trade login with the trade-message channel of the demo account up (the notices come
// through it); the first main frame, or null.
CMainFrame* StartWithNotices(DemoProgram& program) {
  CMainFrame* frame = StartTradeDemo(program);
  if (frame == nullptr) return nullptr;
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  const bool up = PumpMessagesUntil(
      [&] {
        const CMsgConnInfo* conn = msg->FindConnection(kDemoMsgId);
        return conn != nullptr && conn->connected != 0;
      },
      kDemoWaitMs);
  if (!up) ADD_FAILURE() << "the trade-message channel did not connect";
  return up ? frame : nullptr;
}

// The docked order pane's form; null (with the failure added) without one.
CTradeDlg* OrderForm(CMainFrame* frame) {
  CTradePane* pane = CurrentTradePane(frame);
  CTradeDlg* form = pane != nullptr && pane->GetTradeBar() != nullptr ? pane->GetTradeBar()->GetActiveTradeDlgInterface()
                                                                      : nullptr;
  if (form == nullptr) ADD_FAILURE() << "no order form in the docked order pane";
  return form;
}

// The status bar's report button, shown and enabled; null (with the failure added) without one.
CKVIconButton* ReportButton(CMainFrame* frame) {
  CRIZavirPane* buttons = frame->GetStatusBar() != nullptr ? frame->GetStatusBar()->GetTradeButtons() : nullptr;
  CKVIconButton* button = buttons != nullptr ? buttons->GetReportToggle() : nullptr;
  if (button == nullptr || !button->IsWindowVisible() || !button->IsWindowEnabled()) {
    ADD_FAILURE() << "no report button to click on the status bar";
    return nullptr;
  }
  return button;
}

// Types a buy into the form and sends it, answering the confirmation Yes and the result OK as a user does, each
// message shown to `seen` first; the broker's order number, empty when the order was not booked.
std::string SendBuy(CTradeDlg& form, const std::function<void(const ModalRequest&)>& seen = {}) {
  ResponderScope scope([&seen](const ModalRequest& request) {
    if (seen && request.kind == ModalRequest::Kind::MessageBox) seen(request);
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO) == MB_YESNO) return IDYES;
    return IDOK;
  });
  form.GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
  form.GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kStock);
  form.GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kRestingPrice);
  form.GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(kShares);
  form.GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  return form.GetDealHelper()->GetLastResult() == 1 ? form.GetDealHelper()->GetLastSent().orderNo : std::string();
}

TEST(OrderSeenEndToEndTest, AFreshInstallationRaisesTheOrderPopupTheNoticeSettingsShow) {
  DemoProgram program{"order-seen-popup"};
  CMainFrame* frame = StartWithNotices(program);
  ASSERT_NE(frame, nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);

  // The settings dialog, looked at and left with Cancel: nothing of it is confirmed.
  std::vector<int> ticked;
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CActReportSettingDlg*>(request.dialog)
                                                             : nullptr;
      if (dlg == nullptr) return IDCANCEL;
      for (int id : {IDC_ACTREPORT_POPUPS, IDC_ACTREPORT_WARN_ORDERS, IDC_ACTREPORT_WARN_FILLS, IDC_ACTREPORT_STYLE_POPUP})
        if (dlg->IsDlgButtonChecked(id) == BST_CHECKED) ticked.push_back(id);
      return IDCANCEL;
    });
    frameMgr->SendMessage(WM_COMMAND, ID_CMD_ACT_REPORT_SETTINGS, 0);
  }
  EXPECT_EQ(ticked, (std::vector<int>{IDC_ACTREPORT_POPUPS, IDC_ACTREPORT_WARN_ORDERS, IDC_ACTREPORT_WARN_FILLS,
                                      IDC_ACTREPORT_STYLE_POPUP}))
      << "a fresh installation's dialog shows pop-ups for orders and fills, one window a notice";

  CTradeDlg* form = OrderForm(frame);
  ASSERT_NE(form, nullptr);
  const std::string orderNo = SendBuy(*form);
  ASSERT_FALSE(orderNo.empty()) << form->GetAnswerText();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frameMgr->GetActPopups().empty(); }, kDemoWaitMs))
      << "the order's notice pops up without the dialog confirmed once";
  const CActPopupControl* popup = frameMgr->GetActPopups().front().get();
  ASSERT_NE(popup->GetOrder(), nullptr);
  EXPECT_EQ(popup->GetOrder()->orderNo, orderNo);
  EXPECT_TRUE(popup->IsWindowVisible());
}

// The notice settings a user confirmed hold at the next start of the same installation: the dialog opens with
// them and the pop-ups go by them.
TEST(OrderSeenEndToEndTest, ConfirmedNoticeSettingsHoldAtTheNextStart) {
  DemoProgram program{"order-seen-restart"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  const auto runDialog = [&](const std::function<void(CActReportSettingDlg&)>& act) {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CActReportSettingDlg*>(request.dialog)
                                                             : nullptr;
      if (dlg == nullptr) return IDCANCEL;
      act(*dlg);
      return IDOK;
    });
    program.FrameMgr()->SendMessage(WM_COMMAND, ID_CMD_ACT_REPORT_SETTINGS, 0);
  };
  // Pop-ups for fills only, closing after 7 seconds.
  runDialog([](CActReportSettingDlg& dlg) {
    if (dlg.IsDlgButtonChecked(IDC_ACTREPORT_WARN_ORDERS) == BST_CHECKED)
      dlg.GetDlgItemAs<CButton>(IDC_ACTREPORT_WARN_ORDERS)->Click();
    if (dlg.IsDlgButtonChecked(IDC_ACTREPORT_AUTOCLOSE) != BST_CHECKED)
      dlg.GetDlgItemAs<CButton>(IDC_ACTREPORT_AUTOCLOSE)->Click();
    dlg.SetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS, "7");
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
  });
  program.Stop();

  CMainFrame* frame = StartWithNotices(program);
  ASSERT_NE(frame, nullptr);
  std::vector<int> ticked;
  std::string seconds;
  runDialog([&](CActReportSettingDlg& dlg) {
    for (int id : {IDC_ACTREPORT_POPUPS, IDC_ACTREPORT_WARN_ORDERS, IDC_ACTREPORT_WARN_FILLS, IDC_ACTREPORT_AUTOCLOSE})
      if (dlg.IsDlgButtonChecked(id) == BST_CHECKED) ticked.push_back(id);
    seconds = dlg.GetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS);
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(ticked, (std::vector<int>{IDC_ACTREPORT_POPUPS, IDC_ACTREPORT_WARN_FILLS, IDC_ACTREPORT_AUTOCLOSE}));
  EXPECT_EQ(seconds, "7");

  // A resting order is no fill: it raises no pop-up, while its row reaches the broker.
  CTradeDlg* form = OrderForm(frame);
  ASSERT_NE(form, nullptr);
  const std::string orderNo = SendBuy(*form);
  ASSERT_FALSE(orderNo.empty()) << form->GetAnswerText();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return !CDemoBroker::Get()->MsgDesk().Rows(kDemoMsgId, kDemoStockAccount).empty(); }, kDemoWaitMs));
  PumpMessagesUntil([&] { return !program.FrameMgr()->GetActPopups().empty(); }, 1500);
  EXPECT_TRUE(program.FrameMgr()->GetActPopups().empty()) << "order notices were turned off before the restart";
}

// The report docked at the first start goes away at a click on the status bar's report button and comes back
// at the next, in its place under the ticket; the ticket stays all the while.
TEST(OrderSeenEndToEndTest, TheStatusBarsReportButtonPutsTheDockedReportAwayAndBack) {
  DemoProgram program{"order-seen-report-button"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CKVIconButton* reportButton = ReportButton(frame);
  ASSERT_NE(reportButton, nullptr);
  CTradePane* report = panes->FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) << "docked at the first start";
  const CRect place = report->GetPaneRect();

  ASSERT_TRUE(reportButton->ClickAsUser());
  EXPECT_TRUE(PumpMessagesUntil([&] { return !panes->IsTradePaneShown(CTradePaneManager::kReportPaneId); },
                                kDemoWaitMs))
      << "put away";
  EXPECT_TRUE(panes->IsTradePaneShown(panes->GetCurrentPaneId())) << "the ticket stays";

  ASSERT_TRUE(reportButton->ClickAsUser());
  ASSERT_TRUE(PumpMessagesUntil([&] { return panes->IsTradePaneShown(CTradePaneManager::kReportPaneId); },
                                kDemoWaitMs))
      << "back";
  EXPECT_EQ(report->GetDirection(), dockBottom);
  EXPECT_EQ(report->GetPaneRect(), place) << "in the place it had";
}

// In its own window the report comes and goes at the same button while the docked pane stays away; shown again
// it lists at once an order sent while it was away.
TEST(OrderSeenEndToEndTest, TheStatusBarsReportButtonPutsTheReportsOwnWindowAwayAndBack) {
  DemoProgram program{"order-seen-report-window"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CKVIconButton* reportButton = ReportButton(frame);
  ASSERT_NE(reportButton, nullptr);
  const UINT ownWindow = MenuBarCommand(frame->GetMenuBarMenu(), "回報獨立視窗");
  ASSERT_NE(ownWindow, 0u);
  frame->SendMessage(WM_COMMAND, ownWindow, 0);
  auto* window = dynamic_cast<CTradeReportDlg*>(frame->GetTradeReportDlg());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->IsWindowVisible() != FALSE; }, kDemoWaitMs));
  const auto docked = [&] { return panes->IsTradePaneShown(CTradePaneManager::kReportPaneId) != FALSE; };
  EXPECT_FALSE(docked());

  ASSERT_TRUE(reportButton->ClickAsUser());
  EXPECT_TRUE(PumpMessagesUntil([&] { return window->IsWindowVisible() == FALSE; }, kDemoWaitMs)) << "put away";
  EXPECT_FALSE(docked()) << "the docked pane does not come in its place";

  CTradeDlg* form = OrderForm(frame);
  ASSERT_NE(form, nullptr);
  const std::string orderNo = SendBuy(*form);
  ASSERT_FALSE(orderNo.empty()) << form->GetAnswerText();

  ASSERT_TRUE(reportButton->ClickAsUser());
  EXPECT_TRUE(PumpMessagesUntil([&] { return window->IsWindowVisible() != FALSE; }, kDemoWaitMs)) << "back";
  EXPECT_FALSE(docked());
  CTradeReportPaneImpl* body = window->GetImpl();
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return RowOfOrder(body->GetOrderReport(), body->GetOrderReportCtrl(), orderNo) >= 0; }, kDemoWaitMs))
      << "the order sent while the window was away";
}

// An order from the docked ticket while a page is shown: its success message stands over that page, and once it
// closes the frame brings up the trade workspace on the order view of the order's market, as an order sent from
// a trade pane asks for.
TEST(OrderSeenEndToEndTest, AnOrderFromTheTicketBringsUpTheOrderViewOfItsMarketAfterItsMessage) {
  DemoProgram program{"order-seen-workspace"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetCurWorkspace(), 0) << "the demo's page";
  CTradeDlg* form = OrderForm(frame);
  ASSERT_NE(form, nullptr);
  std::vector<int> workspaceAtMessages;
  const std::string orderNo =
      SendBuy(*form, [&](const ModalRequest&) { workspaceAtMessages.push_back(frame->GetCurWorkspace()); });
  ASSERT_FALSE(orderNo.empty()) << form->GetAnswerText();
  ASSERT_FALSE(workspaceAtMessages.empty());
  EXPECT_EQ(workspaceAtMessages, std::vector<int>(workspaceAtMessages.size(), 0))
      << "the confirmation and the success message stand over the page";
  EXPECT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
  auto* view = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  EXPECT_EQ(view->GetGroupIndex(), 0) << "the securities group";
  EXPECT_NE(dynamic_cast<CVierEvoru*>(view->GetView(view->GetSelectedTab())), nullptr) << "its order view";
}

}  // namespace
