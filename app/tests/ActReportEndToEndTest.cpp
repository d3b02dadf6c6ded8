// The order and fill notices through the demo's start-up: after the trade login the user chooses, in the
// notice settings (command 1911, set by control ids), pop-ups for orders and fills in the return-report list;
// an order booked at the simulated broker and filled by the market reaches the notice window through the
// trade-message channel as the broker's reports, and is flushed by the window's posted message: an order card
// and then a fill card top the list, the tray lights, the holdings refresh of the securities is asked for and
// one sound plays; a click on a card hands the main frame the order's command; the status bar's notice button
// shows and hides the list; the trade logout empties the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/TrayNotices.h"
#include "config/UserSettings.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/Order.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Wait.h"
#include "data/StockMgr.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "frame/TradeGroupWindow.h"
#include "platform/core/Time.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportSettingDlg.h"
#include "trade/notices/ActReportWnd.h"
#include "trade/notices/WinActReportDlg.h"

namespace {

// The stock manager's windows hear of the holdings the refresh brought.
class HoldingsWindow : public CWnd {
 public:
  int holdingsNotices = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KVS_NOTIFY && wParam == KVS_NOTIFY_HOLDINGS) ++holdingsNotices;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The demo started with its trade login and the trade-message channel of the demo account connected.
bool StartWithMessages(DemoProgram& program) {
  if (!program.Start() || !PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs)) return false;
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  return PumpMessagesUntil(
      [&] {
        const CMsgConnInfo* conn = msg->FindConnection(kDemoMsgId);
        return conn != nullptr && conn->connected != 0;
      },
      kDemoWaitMs);
}

// The text of a pop-up's item at the rectangle's top-left corner (line 1 and the caption have fixed places).
std::string ItemTextAt(const CActPopupControl& popup, CPoint topLeft) {
  for (const PopupItem& item : popup.GetItems())
    if (item.rect.TopLeft() == topLeft && !item.text.empty()) return item.text;
  return std::string();
}

}  // namespace

TEST(ActReportEndToEndTest, AnOrderAndItsFillRaisePopupsThatCloseByThemselvesAndOpenTheOrdersView) {
  DemoProgram program{"act-popup"};
  ASSERT_TRUE(StartWithMessages(program));
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  // The user chooses pop-ups for orders and fills that close after 5 seconds.
  const ModalResponder demoAnswers = SetModalResponder([](const ModalRequest& request) {
    auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CActReportSettingDlg*>(request.dialog) : nullptr;
    if (dlg == nullptr) return IDCANCEL;
    for (int id : {IDC_ACTREPORT_POPUPS, IDC_ACTREPORT_WARN_ORDERS, IDC_ACTREPORT_WARN_FILLS}) {
      if (dlg->IsDlgButtonChecked(id) != BST_CHECKED) dlg->GetDlgItemAs<CButton>(id)->Click();
    }
    dlg->GetDlgItemAs<CButton>(IDC_ACTREPORT_STYLE_POPUP)->Click();
    if (dlg->IsDlgButtonChecked(IDC_ACTREPORT_AUTOCLOSE) != BST_CHECKED)
      dlg->GetDlgItemAs<CButton>(IDC_ACTREPORT_AUTOCLOSE)->Click();
    dlg->SetDlgItemText(IDC_ACTREPORT_CLOSE_SECONDS, "5");
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  frameMgr->SendMessage(WM_COMMAND, ID_CMD_ACT_REPORT_SETTINGS, 0);
  SetModalResponder(demoAnswers);
  ASSERT_EQ(GetUserSettings().GetActReportStyle() & kActReportStyleList, 0);
  ASSERT_EQ(GetUserSettings().GetLoginInfoInt(kLoginInfoActReportAutoCloseTime), 5);

  ASSERT_EQ(BookAndFillDemoOrder(program, *CDemoBroker::Get()).size(), 2u);
  const DWORD shownAt = GetTickCount();
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetActPopups().size() >= 2; }, kDemoWaitMs));
  ASSERT_EQ(frameMgr->GetActPopups().size(), 2u);
  CActPopupControl* order = frameMgr->GetActPopups()[0].get();
  CActPopupControl* fill = frameMgr->GetActPopups()[1].get();
  const CPoint line1(kActPopupLineLeft, kActPopupLineTop);
  const CPoint caption(kActPopupBodyInset, 0);
  EXPECT_EQ(ItemTextAt(*order, caption), LoadString(IDS_ACTPOPUP_ORDER));
  EXPECT_EQ(ItemTextAt(*order, line1), "委託成功") << "the service's status text";
  // The demo service marks its fills as order reports too (0x5): the caption is the order reports'.
  EXPECT_EQ(fill->GetOrder()->reportFlags, kActReportOrder | kActReportFill);
  EXPECT_EQ(ItemTextAt(*fill, caption), LoadString(IDS_ACTPOPUP_ORDER));
  EXPECT_EQ(ItemTextAt(*fill, line1), LoadString(IDS_REPORT_FILLED_ALL)) << "the fill completed the order";
  EXPECT_EQ(fill->GetOrder()->orderNo, order->GetOrder()->orderNo);
  for (CActPopupControl* popup : {order, fill}) {
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->GetShowDelay(), 5000u);
    CRect rect;
    popup->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(kActReportPopupWidth, kActReportPopupHeight));
  }
  // The fill stacks above the order, at the work area's right edge.
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(order->GetPopupPos(), CPoint(areas[0].right, areas[0].bottom));
  EXPECT_EQ(fill->GetPopupPos(), CPoint(areas[0].right, areas[0].bottom - kActReportPopupHeight));
  EXPECT_TRUE(RenderToPng(order, (PictureFolder() / "act-popup-order.png").string()));
  EXPECT_TRUE(RenderToPng(fill, (PictureFolder() / "act-popup-fill.png").string()));

  // The fill's link opens the order's view in the main frame's trade workspace and closes that pop-up.
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetTradeGroupWindow(), nullptr) << "no trade workspace before the click";
  const CPoint link = kActPopupLinkRect.CenterPoint();
  fill->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(link.x, link.y));
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetActPopups().size() == 1; }, kDemoWaitMs));
  EXPECT_EQ(frameMgr->GetActPopups()[0].get(), order);
  const std::string tsid = KvcMgr().GetMgrHV2()->GetTSID(0);
  EXPECT_EQ(frameMgr->GetLastActReportCommand().rfind("Q:" + tsid + ":0:", 0), 0u) << frameMgr->GetLastActReportCommand();
  ITradeGroupWindow* workspace = frame->GetTradeGroupWindow();
  ASSERT_NE(workspace, nullptr) << "the trade workspace opened";
  EXPECT_TRUE(PumpMessagesUntil([&] { return workspace->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));

  // The order's pop-up closes by itself 5 seconds after it showed.
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetActPopups().empty(); }, 8000));
  const DWORD closedAfter = GetTickCount() - shownAt;
  EXPECT_GE(closedAfter, 4900u);
  EXPECT_LE(closedAfter, 7000u);
}

TEST(ActReportEndToEndTest, AnOrderAndItsFillBecomeCardsTheTrayLightAndOneSound) {
  DemoProgram program{"act-report"};
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const CMsgConnInfo* conn = msg->FindConnection(kDemoMsgId);
        return conn != nullptr && conn->connected != 0;
      },
      kDemoWaitMs));
  CActReportWnd* notices = frameMgr->GetActReportWnd();
  ASSERT_NE(notices, nullptr) << "the frame manager's child 338";
  EXPECT_EQ(notices->GetDlgCtrlID(), static_cast<int>(kActReportWndId));
  ASSERT_NE(notices->GetActiveConfig(), nullptr) << "the trade login refreshed the active service's configuration";

  // The status bar's notice button before any notice: the list shows, the first time top-most at the work area's
  // bottom right corner; pressed again it hides.
  {
    EXPECT_EQ(frameMgr->SendMessage(WM_STATUSBAR_TOPMOST, 0, 0), 1);
    CWinActReportDlg* list = frameMgr->GetActReportList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsWindowVisible());
    const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
    ASSERT_FALSE(areas.empty());
    CRect rect;
    list->GetWindowRect(&rect);
    // Within the window frame's few pixels, which the platform may add around the placed rectangle.
    constexpr int kFrameSlack = 8;
    EXPECT_NEAR(rect.right, areas[0].right, kFrameSlack);
    EXPECT_NEAR(rect.bottom, areas[0].bottom, kFrameSlack);
    EXPECT_EQ(frameMgr->SendMessage(WM_STATUSBAR_TOPMOST, 0, 0), 1);
    EXPECT_FALSE(list->IsWindowVisible());
  }

  // The user turns pop-ups on for orders and fills, in the list.
  ASSERT_TRUE(frameMgr->IsCommandEnabled(ID_CMD_ACT_REPORT_SETTINGS));
  const ModalResponder demoAnswers = SetModalResponder([](const ModalRequest& request) {
    auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CActReportSettingDlg*>(request.dialog) : nullptr;
    if (dlg == nullptr) return IDCANCEL;
    for (int id : {IDC_ACTREPORT_POPUPS, IDC_ACTREPORT_WARN_ORDERS, IDC_ACTREPORT_WARN_FILLS}) {
      if (dlg->IsDlgButtonChecked(id) != BST_CHECKED) dlg->GetDlgItemAs<CButton>(id)->Click();
    }
    dlg->GetDlgItemAs<CButton>(IDC_ACTREPORT_STYLE_LIST)->Click();
    if (dlg->IsDlgButtonChecked(IDC_ACTREPORT_SOUND) != BST_CHECKED) dlg->GetDlgItemAs<CButton>(IDC_ACTREPORT_SOUND)->Click();
    EXPECT_TRUE(RenderToPng(dlg, (PictureFolder() / "act-report-settings.png").string()));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  frameMgr->SendMessage(WM_COMMAND, ID_CMD_ACT_REPORT_SETTINGS, 0);
  SetModalResponder(demoAnswers);
  EXPECT_EQ(GetUserSettings().GetActReportStyle(), kActReportStyleList);
  EXPECT_EQ(GetUserSettings().GetLoginInfoInt(kLoginInfoActReportWarn), kActReportWarnOrders | kActReportWarnFills);

  HoldingsWindow holdings;
  ASSERT_TRUE(holdings.CreateHidden("TestActReportHoldings"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(holdings.GetSafeHwnd()));
  std::vector<UINT> sounds;
  SetSoundObserver([&sounds](UINT id) { sounds.push_back(id); });
  // Both reports come well within a second of the tick the test holds.
  CActReportWnd::ResetSoundForTest();
  CActReportWnd::SetTickSourceForTest([] { return DWORD{100000}; });
  [&] {
    ASSERT_EQ(BookAndFillDemoOrder(program, *CDemoBroker::Get()).size(), 2u);
    CWinActReportDlg* list = frameMgr->GetActReportList();
    ASSERT_NE(list, nullptr) << "created with the main frames";
    ASSERT_TRUE(PumpMessagesUntil([&] { return list->GetShownCount() >= 2; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_TRUE(list->IsWindowVisible());
    ASSERT_EQ(list->GetShownCount(), 2);
    const ActReportData* fill = list->GetShownCard(0);
    const ActReportData* order = list->GetShownCard(1);
    EXPECT_EQ(fill->icon, kCardIconBuyFill);
    EXPECT_EQ(fill->kind, kActReportCardFill);
    EXPECT_EQ(order->icon, kCardIconBuyOrder);
    EXPECT_EQ(order->kind, kActReportCardOrder);
    EXPECT_EQ(fill->order->orderNo, order->order->orderNo);
    EXPECT_EQ(fill->order->symbolId, "2330.TW");
    EXPECT_EQ(fill->order->filled, 1);
    EXPECT_NE(fill->title.find("成交"), std::string::npos) << fill->title;
    EXPECT_TRUE(frameMgr->GetTrayNotices()->TradeIcon().IsAnimating()) << "the tray lights for the fill";
    EXPECT_EQ(sounds, std::vector<UINT>{kNoticeSound});
    EXPECT_TRUE(PumpMessagesUntil([&] { return holdings.holdingsNotices > 0; }, kDemoWaitMs))
        << "the securities holdings were refreshed";
    // The cards' counts show at the next tick of the list.
    EXPECT_TRUE(PumpMessagesUntil(
        [&] { return list->GetDlgItemText(IDC_ACTREPORT_FILLS).find("1") != std::string::npos; }, 5000));
    EXPECT_TRUE(RenderToPng(list, (PictureFolder() / "act-report-list.png").string()));

    // A click on the top card (not on its close icon) opens its order in the active main frame.
    list->OnReportItemClick(0, CPoint(60, 60));
    const std::string tsid = KvcMgr().GetMgrHV2()->GetTSID(0);
    EXPECT_EQ(frameMgr->GetLastActReportCommand().rfind("Q:" + tsid + ":", 0), 0u) << frameMgr->GetLastActReportCommand();

    // The status bar's notice button hides the shown list and shows it again, where it was.
    CRect placed;
    list->GetWindowRect(&placed);
    EXPECT_EQ(frameMgr->SendMessage(WM_STATUSBAR_TOPMOST, 0, 0), 1);
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(frameMgr->SendMessage(WM_STATUSBAR_TOPMOST, 0, 0), 1);
    EXPECT_TRUE(list->IsWindowVisible());
    CRect again;
    list->GetWindowRect(&again);
    EXPECT_EQ(again, placed);

    // The trade logout reaches the frame manager through the main frames' notice: the list hides and its cards go.
    ASSERT_EQ(frameMgr->GetQuickTradeFirstUse(), 0);
    ASSERT_EQ(KvcMgr().GetMgrHV2()->Connect(0, FALSE, TRUE), 1);
    EXPECT_TRUE(PumpMessagesUntil([&] { return list->GetCardCount() == 0; }, kDemoWaitMs));
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_EQ(frameMgr->GetQuickTradeFirstUse(), 1);
  }();
  CActReportWnd::SetTickSourceForTest({});
  SetSoundObserver({});
  g_pStockMgr->RemoveNotifyWnd(holdings.GetSafeHwnd());
  holdings.DestroyWindow();
}
