// The futures equity view against the simulated broker, hosted as the quick report pane will host it: a
// connected refresh lists the futures accounts and shows the broker's fragment without its wrapper; only a
// query the user started wakes the other account views; a disconnected refresh empties the view; the
// broadcast from the view itself or for the securities group is ignored; the unwrapping as a table.

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/Spin.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewFutOptPrivilege.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

// Another account view, as the stock manager tells it: the broadcasts that came from the equity view.
class OtherView : public CWnd {
 public:
  int heard = 0;
  HWND from = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_REQUERY && reinterpret_cast<HWND>(wParam) == from && lParam == kAccountRefreshFutures)
      ++heard;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ModeViewFutOptPrivilegeTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    // A unit test of the view: the trade library's stock manager, which the program's start-up makes, is made
    // here so that the broadcasts reach the other views.
    ASSERT_TRUE(StartStockMgr2()->Create(nullptr, 0));
    ASSERT_TRUE(pane.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 300), nullptr, 0));
    ASSERT_TRUE(view.Create(&pane, 1));
    ASSERT_TRUE(other.CreateHidden("OtherView"));
    other.from = view.GetSafeHwnd();
    StockMgr()->AddNotifyWnd(other.GetSafeHwnd());
  }
  void TearDown() override {
    if (StockMgr() != nullptr) StockMgr()->RemoveNotifyWnd(other.GetSafeHwnd());
    other.DestroyWindow();
    view.DestroyWindow();
    pane.DestroyWindow();
    StopStockMgr2();
    ReportBrokerTest::TearDown();
  }
  void Show() {
    pane.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    view.MoveWindow(CRect(0, 0, 800, 300));
  }
  bool Shown() {
    return SpinUntil([&] { return !view.IsQueryRunning() && !view.GetHtml().GetShownHtml().empty(); }, 30000);
  }
  int Asked() const { return sim.RequestCount("trade/efEquity.aspx"); }

  CWnd pane;
  CModeViewFutOptPrivilege view;
  OtherView other;
};

}  // namespace

TEST_F(ModeViewFutOptPrivilegeTest, ARefreshShowsTheFragmentAndOnlyTheUsersQueryWakesTheOthers) {
  Show();
  CDealMgr::bDelayQuery = 1;  // not consulted: a connected refresh always asks
  view.Refresh();
  CDealMgr::bDelayQuery = 0;
  ASSERT_EQ(view.GetAccounts().size(), 1u) << "only the futures account";
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  EXPECT_STREQ(view.GetSelectedAccount()->tradeId, "F001");
  ASSERT_TRUE(Shown());
  const std::string& html = view.GetHtml().GetShownHtml();
  EXPECT_EQ(html.rfind("<table class='equity'>", 0), 0u) << html;
  EXPECT_EQ(html.find("<Info>"), std::string::npos);
  EXPECT_EQ(html.find("CDATA"), std::string::npos);
  SpinUntil([] { return false; }, 200);
  EXPECT_EQ(other.heard, 0) << "a refresh's answer wakes no one";

  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  EXPECT_TRUE(view.GetHtml().GetShownHtml().empty()) << "the page is cleared while the user's query runs";
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(SpinUntil([&] { return other.heard == 1; }, 30000)) << "the user's answer wakes the other views";

  // Its own broadcast and the securities group's are ignored; one from another view of its group asks.
  const int asked = Asked();
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), kAccountRefreshFutures);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kAccountRefreshStock);
  EXPECT_EQ(Asked(), asked);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kAccountRefreshFutures);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Asked(), asked + 1);

  // Logged out: the box, the account and the page emptied; the button says why.
  SetState(HVP_STATE_DISCONNECTED);
  view.Refresh();
  EXPECT_TRUE(view.GetAccounts().empty());
  EXPECT_EQ(view.GetSelectedAccount(), nullptr);
  EXPECT_TRUE(view.GetHtml().GetShownHtml().empty());
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], LoadString(kAccountStrNotConnected));
  EXPECT_FALSE(view.ShowHtml("<p>late</p>")) << "no account: nothing is shown";
  EXPECT_TRUE(view.GetHtml().GetShownHtml().empty());
}

TEST(ModeViewFutOptPrivilegeUnwrapTest, TheWrapperGoesWhereverItStandsAndOneLeadingQuestionMark) {
  const struct {
    const char* text;
    const char* html;
  } kCases[] = {
      {"?<Info><Data><![CDATA[<b>1</b>]]></Data></Info>", "<b>1</b>"},
      {"<Info><Data><![CDATA[<i>a</i>]]></Data></Info><Info><Data><![CDATA[<i>b</i>]]></Data></Info>", "<i>a</i><i>b</i>"},
      {"?\?<p>x</p>", "?<p>x</p>"},
      {"<p>plain</p>", "<p>plain</p>"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(CModeViewFutOptPrivilege::Unwrap(c.text), c.html) << c.text;
}
