// Where the trade report stands in the running program, on the offscreen platform with the broker the program
// starts inside itself. A fresh installation shows the report docked at the frame's bottom edge, below the
// order ticket and above the status bar, under its own caption. The Window menu docks it at each side: the
// ticket and the status bar keep their places, the report's reports lie inside its pane, and it lists the day's
// orders and fills at once, also those sent while it was closed. In its own window, which stays above the
// others, the change-price dialog of a row shows above it, and the window moves when its caption is dragged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/ReportColumnIndex.h"
#include "app/tests/ReportRowClicks.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/OwnerDrawCaptionDlg.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "pages/model/TradeReportModeData.h"
#include "trade/reportpane/TradeReportDlg.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

namespace {

constexpr const char* kPlacementStock = "2330";
// Above the market's price of the day (seed 7): the market's next trades go through it; far more shares than
// it trades in a moment, so the order fills in part.
constexpr const char* kFilledPrice = "1050";
constexpr int kFilledShares = 999000;
// Well below the market's price of the day: an order that keeps working.
constexpr const char* kRestingPrice = "960";
constexpr int kRestingShares = 2000;
constexpr int kPlacementMarketSeed = 7;
constexpr int kMarketStepMs = 200;

struct DrivenMarket {
  DrivenMarket() { HQTestReset(kPlacementMarketSeed); }
  ~DrivenMarket() { HQTestResetAsNew(); }
};

CRect ScreenRect(CWnd* wnd) {
  CRect r;
  wnd->GetWindowRect(&r);
  return r;
}

// A docked pane's rectangle on the screen (the manager keeps it in the frame's client coordinates).
CRect PaneScreenRect(CMainFrame* frame, const CTradePane* pane) {
  CRect r = pane->GetPaneRect();
  ClientToScreen(frame->GetSafeHwnd(), &r);
  return r;
}

bool Inside(const CRect& inner, const CRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && !inner.IsRectEmpty();
}

bool Overlap(const CRect& a, const CRect& b) {
  CRect both;
  return both.IntersectRect(a, b) != FALSE;
}

// The demo after its trade login, with its docked ticket and report pane.
struct PlacementDemo {
  CMainFrame* frame = nullptr;
  CTradePaneManager* panes = nullptr;
  CTradePane* ticket = nullptr;
  CTradePane* reportPane = nullptr;
  CTradeReportPane* report = nullptr;

  void Open(DemoProgram& program) {
    frame = StartTradeDemo(program);
    ASSERT_NE(frame, nullptr);
    panes = frame->GetTradePaneManager();
    ASSERT_NE(panes, nullptr);
    ticket = panes->FindPane(-1);
    ASSERT_NE(ticket, nullptr);
    reportPane = panes->FindPane(CTradePaneManager::kReportPaneId);
    ASSERT_NE(reportPane, nullptr);
    report = dynamic_cast<CTradeReportPane*>(reportPane->GetReportPane().get());
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return Dlg() != nullptr && Dlg()->GetDealHelper()->IsDealEnabled(); },
                                  kDemoWaitMs))
        << "the docked ticket deals";
  }

  CTradeDlg* Dlg() const {
    CTradeBar* bar = ticket->GetTradeBar();
    return bar != nullptr ? bar->GetActiveTradeDlgInterface() : nullptr;
  }
  CTradeReportPaneImpl* Impl() const { return report->GetImpl(); }

  // The user types a buy into the docked ticket and sends it; its number.
  std::string SendBuy(const char* price, int shares) {
    CTradeDlg* dlg = Dlg();
    dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
    dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kPlacementStock);
    dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(price);
    dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(shares));
    dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
    EXPECT_EQ(dlg->GetDealHelper()->GetLastResult(), 1) << dlg->GetAnswerText();
    return dlg->GetDealHelper()->GetLastSent().orderNo;
  }

  bool Lists(CTradeAuthMatchReportInterface* model, CKvtReportCtrl& control, const std::string& orderNo) const {
    return model != nullptr && control.IsVirtualMode() && RowOfOrder(model, control, orderNo) >= 0;
  }
  bool ListsOrder(const std::string& orderNo) const {
    return Lists(Impl()->GetOrderReport(), Impl()->GetOrderReportCtrl(), orderNo);
  }
  bool ListsFill(const std::string& orderNo) const {
    return Lists(Impl()->GetMatchReport(), Impl()->GetMatchReportCtrl(), orderNo);
  }

  void Choose(const char* item) {
    const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), item);
    ASSERT_NE(command, 0u) << item;
    frame->SendMessage(WM_COMMAND, command, 0);
  }
};

TEST(TradeReportPlacementEndToEndTest, AFreshInstallationShowsTheReportDockedUnderTheTicketWithItsOwnCaption) {
  DemoProgram program{"trade-report-first-start-e2e"};
  PlacementDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(demo.panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) << "the report is shown at first";
  EXPECT_EQ(demo.reportPane->GetDirection(), dockBottom);
  EXPECT_FALSE(demo.frame->IsTradeReportFloating());
  EXPECT_EQ(demo.reportPane->GetTitle(), "委託成交回報");
  // At the frame's edge: under the ticket, over the status bar.
  const CRect reportArea = PaneScreenRect(demo.frame, demo.reportPane);
  EXPECT_GE(reportArea.top, PaneScreenRect(demo.frame, demo.ticket).bottom);
  EXPECT_LE(reportArea.bottom, ScreenRect(demo.frame->GetStatusBar()).top);
  // An order sent from the ticket is seen at once.
  const std::string resting = demo.SendBuy(kRestingPrice, kRestingShares);
  ASSERT_FALSE(resting.empty());
  EXPECT_TRUE(PumpMessagesUntil([&] { return demo.ListsOrder(resting); }, kDemoWaitMs));
}

TEST(TradeReportPlacementEndToEndTest, EverySideKeepsTheTicketAndTheStatusBarAndListsTheDayAtOnce) {
  DrivenMarket market;
  DemoProgram program{"trade-report-placement-e2e"};
  PlacementDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  CMainFrame* frame = demo.frame;
  CTradePaneManager* panes = demo.panes;
  demo.Choose("回報停靠下方");
  ASSERT_TRUE(panes->IsTradePaneShown(CTradePaneManager::kReportPaneId));

  // An order that fills in part: the shown report lists it and its fill.
  const std::string filled = demo.SendBuy(kFilledPrice, kFilledShares);
  ASSERT_FALSE(filled.empty());
  CSimBroker* broker = CDemoBroker::Get();
  const auto brokerFilled = [&] {
    for (const CSimStockBook::Order& o : broker->StockOrders())
      if (o.orderNo == filled && o.matched != 0) return true;
    return false;
  };
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        if (!brokerFilled()) HQTestAdvance(kMarketStepMs);
        return brokerFilled() && demo.ListsOrder(filled);
      },
      kDemoWaitMs))
      << "the broker filled the order and the report lists it";

  // The user closes the report and sends another order, whose notice the closed report does not take.
  ASSERT_NE(demo.report->GetDlgItem(IDC_TRADE_REPORT_CLOSE), nullptr);
  demo.report->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TRADE_REPORT_CLOSE, BN_CLICKED), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !panes->IsTradePaneShown(CTradePaneManager::kReportPaneId); },
                                kDemoWaitMs));
  const std::string resting = demo.SendBuy(kRestingPrice, kRestingShares);
  ASSERT_FALSE(resting.empty());

  CRect client;
  frame->GetClientRect(&client);
  ClientToScreen(frame->GetSafeHwnd(), &client);
  const struct {
    const char* item;
    DockingPaneDirection side;
  } sides[] = {{"回報停靠右側", dockRight}, {"回報停靠下方", dockBottom}, {"回報停靠左側", dockLeft},
               {"回報停靠上方", dockTop}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.item);
    demo.Choose(side.item);
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return panes->IsTradePaneShown(CTradePaneManager::kReportPaneId) && demo.reportPane->GetDirection() == side.side; },
        kDemoWaitMs));
    EXPECT_EQ(demo.reportPane->GetTitle(), "委託成交回報") << "captioned as the report, not as the ticket";
    // The day's orders and fills at once, without 查詢 (the fills have their own report where the layout
    // shows two: always in a column).
    const bool twoReports = demo.Impl()->GetModeData()->GetLayout() != kTradeReportCombined;
    if (side.side == dockLeft || side.side == dockRight) { EXPECT_TRUE(twoReports); }
    EXPECT_TRUE(PumpMessagesUntil(
        [&] { return demo.ListsOrder(filled) && demo.ListsOrder(resting) && (!twoReports || demo.ListsFill(filled)); },
        kDemoWaitMs))
        << "orders " << demo.Impl()->GetOrderReportCtrl().GetRowCount() << ", fills "
        << demo.Impl()->GetMatchReportCtrl().GetRowCount();
    // The report stays inside its pane; the ticket and the status bar keep their places beside it.
    const CRect reportArea = PaneScreenRect(frame, demo.reportPane);
    EXPECT_TRUE(Inside(ScreenRect(demo.report), reportArea));
    for (CKvtReportCtrl* control : {&demo.Impl()->GetOrderReportCtrl(), &demo.Impl()->GetMatchReportCtrl()}) {
      if (!twoReports && control == &demo.Impl()->GetMatchReportCtrl()) continue;
      EXPECT_TRUE(control->IsWindowVisible());
      EXPECT_TRUE(Inside(ScreenRect(control), reportArea)) << "both reports are within the pane";
    }
    EXPECT_TRUE(panes->IsTradePaneShown(demo.ticket->GetID()));
    const CRect ticketArea = PaneScreenRect(frame, demo.ticket);
    EXPECT_FALSE(Overlap(ticketArea, reportArea));
    EXPECT_FALSE(Overlap(ScreenRect(demo.report), ScreenRect(demo.ticket->GetTradeBar())));
    CKVStatusBar* statusBar = frame->GetStatusBar();
    EXPECT_TRUE(statusBar->IsWindowVisible());
    EXPECT_TRUE(Inside(ScreenRect(statusBar), client)) << "the status bar stays on the frame";
    EXPECT_FALSE(Overlap(ScreenRect(demo.report), ScreenRect(statusBar)));
    if (side.side == dockLeft || side.side == dockRight) {
      EXPECT_EQ(reportArea.Width(), std::min(client.Width(), kTradeReportPaneMaxWidth)) << "a column of its own width";
    }
  }
}

TEST(TradeReportPlacementEndToEndTest, TheChangeDialogOfTheReportsWindowShowsAboveItAndItsCaptionDrags) {
  DemoProgram program{"trade-report-window-e2e"};
  PlacementDemo demo;
  demo.Open(program);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string resting = demo.SendBuy(kRestingPrice, kRestingShares);
  ASSERT_FALSE(resting.empty());

  demo.Choose("回報獨立視窗");
  auto* window = dynamic_cast<CTradeReportDlg*>(demo.frame->GetTradeReportDlg());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->IsWindowVisible() != FALSE; }, kDemoWaitMs));
  ASSERT_TRUE(IsWindowTopMost(window->GetSafeHwnd())) << "the window stays above the others";
  CTradeReportPaneImpl* body = window->GetImpl();
  CKvtReportCtrl& orders = body->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return demo.Lists(body->GetOrderReport(), orders, resting); }, kDemoWaitMs));

  // The row's change-price button: the modal dialog is the window's and stays above it as well.
  int dialogs = 0;
  bool dialogOnTop = false;
  HWND owner = nullptr;
  {
    ResponderScope scope([&](const ModalRequest& request) {
      if (auto* change = dynamic_cast<COrderModifyStock*>(request.dialog)) {
        ++dialogs;
        dialogOnTop = IsWindowTopMost(change->GetSafeHwnd()) != FALSE;
        owner = request.owner;
        return IDCANCEL;
      }
      return IDOK;
    });
    ASSERT_TRUE(ClickRowButton(orders, RowOfOrder(body->GetOrderReport(), orders, resting), kReportCmdChangePrice));
  }
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(owner, window->GetSafeHwnd()) << "the report's window owns the dialog";
  EXPECT_TRUE(dialogOnTop) << "the dialog shows above the window that stays above every other";

  // A drag by the caption moves the window with the pointer.
  const CRect before = ScreenRect(window);
  const CPoint grip(window->GetCaptionRect().left + 60, window->GetCaptionRect().CenterPoint().y);
  const CPoint moved(grip.x + 40, grip.y + 30);
  window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
  window->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(moved.x, moved.y));
  // The window moved under the pointer: the pointer's next place is given in the moved window's coordinates.
  const CPoint release(moved.x - 40, moved.y - 30);
  window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(release.x, release.y));
  const CRect after = ScreenRect(window);
  EXPECT_EQ(after.TopLeft(), CPoint(before.left + 40, before.top + 30));
  EXPECT_EQ(after.Size(), before.Size());
  EXPECT_TRUE(window->IsWindowVisible());
}

}  // namespace
