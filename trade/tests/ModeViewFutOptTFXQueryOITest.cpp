// The futures open-interest view against the simulated broker, hosted as the quick report pane will host it:
// a connected refresh lists the futures account's positions as rows (a spread with its second leg as a child
// row); each kind lists its trade types, re-reading the kept answer at once and asking again; only the user's
// queries (the button, the two-leg kind) wake the other views; a refusal leaves the table empty and tells the
// user who asked; a disconnected refresh empties the view. The offsetting order of a position as a table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/testing/Spin.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/FutOptTFXQueryOIInterface.h"
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"
#include "trade/accounts/OIOffsetOrder.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

// Another futures view, as the stock manager tells it: the broadcasts that came from the open-interest view.
class OpenInterestListener : public CWnd {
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

class ModeViewFutOptTFXQueryOITest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    // The trade library's stock manager, which the program's start-up makes, carries the broadcasts.
    ASSERT_TRUE(StartStockMgr2()->Create(nullptr, 0));
    ASSERT_TRUE(pane.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 300), nullptr, 0));
    ASSERT_TRUE(view.Create(&pane, 1));
    ASSERT_TRUE(other.CreateHidden("OpenInterestListener"));
    other.from = view.GetSafeHwnd();
    StockMgr()->AddNotifyWnd(other.GetSafeHwnd());
    pane.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    view.MoveWindow(CRect(0, 0, 800, 300));
  }
  void TearDown() override {
    CMenu::SetTrackResponder(nullptr);
    if (StockMgr() != nullptr) StockMgr()->RemoveNotifyWnd(other.GetSafeHwnd());
    other.DestroyWindow();
    view.DestroyWindow();
    pane.DestroyWindow();
    StopStockMgr2();
    ReportBrokerTest::TearDown();
  }
  void Book(const std::string& form) { BookAtBroker(sim.Port(), "efOrder.aspx", form); }
  bool Answered() { return SpinUntil([&] { return !view.IsQueryRunning(); }, 30000); }
  int Asked() const { return sim.RequestCount("trade/efPosition.aspx"); }
  // The products of the rows (child rows included), in row order.
  std::vector<std::string> Products() {
    std::vector<std::string> products;
    CKvtReportCtrl& report = view.GetReport();
    for (int row = 0; row < report.GetRowCount(); ++row)
      products.push_back(report.GetCellText(row, report.GetColumn(0)));
    return products;
  }
  // Picks a kind from the kind button's menu, as the user does.
  void ChooseKind(int kind) {
    CMenu::SetTrackResponder([kind](const CMenu&) { return static_cast<UINT>(kind); });
    CWnd* button = view.GetDlgItem(IDC_OI_VIEW_KIND);
    ASSERT_NE(button, nullptr);
    view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OI_VIEW_KIND, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    CMenu::SetTrackResponder(nullptr);
  }

  CWnd pane;
  CModeViewFutOptTFXQueryOI view;
  OpenInterestListener other;
};

}  // namespace

TEST_F(ModeViewFutOptTFXQueryOITest, EachKindListsItsPositionsAndOnlyTheUsersQueriesWakeTheOthers) {
  Book("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  Book("u0=F001&p1=0&p2=MXF&p3=S&p4=L&p5=16000&p6=1&p8=R&p9=TXF&p10=B");
  Book("u0=F001&p1=1&p2=TXO17000C&p3=S&p4=L&p5=90&p6=3&p8=R");
  sim.FutureTrade("TXF", 16990, 10);
  sim.FutureTrade("MXF", 16990, 10);
  sim.FutureTrade("TXO17000C", 95, 10);

  view.Refresh();
  ASSERT_EQ(view.GetAccounts().size(), 1u) << "only the futures account";
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  EXPECT_STREQ(view.GetSelectedAccount()->tradeId, "F001");
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Asked(), 1);
  // The spread's row and its second leg's child row, the future, the option.
  EXPECT_EQ(Products(), (std::vector<std::string>{"MXF", "TXF", "TXF", "TXO17000C"}));
  CKvtReportCtrl& report = view.GetReport();
  EXPECT_EQ(report.GetCellText(2, report.GetColumn(kOIQuantityColumn)), "2");
  EXPECT_EQ(report.GetCellText(2, report.GetColumn(1)), LoadString(kOISideBuy));
  EXPECT_EQ(report.GetCellText(3, report.GetColumn(1)), LoadString(kOISideSell));
  EXPECT_EQ(report.GetCellText(1, report.GetColumn(kOIQuantityColumn)), "") << "the child row has no quantity";
  SpinUntil([] { return false; }, 200);
  EXPECT_EQ(other.heard, 0) << "a refresh's answer wakes no one";

  // Each kind: the kept answer read again under it at once, then one new query of its layout.
  const struct {
    int kind;
    std::vector<int> tradeTypes;  // of the positions the re-read lists
    std::vector<std::string> products;
    int wakes;
  } kKinds[] = {
      {kOITradeFutures, {kOITradeFuturesSpread, kOITradeFutures}, {"MXF", "TXF", "TXF"}, 0},
      {kOITradeOptions, {kOITradeOptions}, {"TXO17000C"}, 0},
      {kOITradeOptionPair, {}, {}, 1},
      {kOITradeAll, {kOITradeFuturesSpread, kOITradeFutures, kOITradeOptions}, {"MXF", "TXF", "TXF", "TXO17000C"}, 0},
  };
  int wakes = 0;
  for (const auto& k : kKinds) {
    SCOPED_TRACE(k.kind);
    const int asked = Asked();
    ChooseKind(k.kind);
    std::vector<int> reread;
    for (const COrder& position : view.GetQuery().GetPositions()) reread.push_back(position.tradeType);
    EXPECT_EQ(reread, k.tradeTypes);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Asked(), asked + 1);
    EXPECT_EQ(Products(), k.products);
    wakes += k.wakes;
    EXPECT_TRUE(SpinUntil([&] { return other.heard == wakes; }, 30000)) << other.heard;
  }

  // The user's button: the answer wakes the others.
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(SpinUntil([&] { return other.heard == wakes + 1; }, 30000));

  // Its own broadcast is ignored; another futures view's asks again (no main frame: any workspace).
  const int asked = Asked();
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), kAccountRefreshFutures);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kAccountRefreshStock);
  EXPECT_EQ(Asked(), asked);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kAccountRefreshFutures);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Asked(), asked + 1);
}

TEST_F(ModeViewFutOptTFXQueryOITest, ARefusalLeavesTheTableEmptyAndALogoutEmptiesTheView) {
  Book("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  sim.FutureTrade("TXF", 16990, 10);
  // The trade library delays queries: a refresh lists the accounts only.
  CDealMgr::bDelayQuery = 1;
  view.Refresh();
  CDealMgr::bDelayQuery = 0;
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  EXPECT_FALSE(view.IsQueryRunning());
  EXPECT_EQ(Asked(), 0);

  view.Refresh();
  ASSERT_TRUE(Answered());
  ASSERT_EQ(view.GetReport().GetRowCount(), 1);
  // A quiet query's refusal is only logged; the user's is shown; both leave no rows.
  sim.SetFailure("trade/efPosition.aspx", CSimBroker::Failure::ErrorElement);
  view.Refresh();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
  EXPECT_TRUE(boxes.empty());
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(LoadString(kReportStrErrorCode)), std::string::npos) << boxes[0];

  // Logged out: the box, the account and the rows emptied; the button says why and asks nothing.
  SetState(HVP_STATE_DISCONNECTED);
  view.Refresh();
  EXPECT_TRUE(view.GetAccounts().empty());
  EXPECT_EQ(view.GetSelectedAccount(), nullptr);
  EXPECT_EQ(view.GetQuery().GetSelectedAccount(), nullptr);
  const int asked = Asked();
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], LoadString(kAccountStrNotConnected));
  EXPECT_EQ(Asked(), asked);
}

// A position's offsetting order, without a quote of its contracts: the opposite side at the position's price
// with the offset flag set; a click outside the quantity, a trade type of no position and a two-leg position
// without a quote change nothing.
TEST(OIOffsetOrderTest, TheOffsettingOrderTakesTheOppositeSideAndTheOffsetFlag) {
  const struct {
    int tradeType;
    char side;
    int column;
    char side2;     // the position's second-leg side
    char wantSide;  // the order's side then
    int wantOffset;
  } kCases[] = {
      {kOITradeFutures, 'B', kOIQuantityColumn, 'N', 'S', kOIOffsetClose},
      {kOITradeOptions, 'S', kOIQuantityColumn, 'N', 'B', kOIOffsetClose},
      {kOITradeAll, 'X', kOIQuantityColumn, 'N', 'N', kOIOffsetClose},
      {kOITradeFutures, 'B', 3, 'N', 'B', 0},
      {kOITradeFuturesSpread, 'B', kOIQuantityColumn, 'S', 'B', 0},
      {3, 'B', kOIQuantityColumn, 'N', 'B', 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(1, c.side) + " type " + std::to_string(c.tradeType) + " column " + std::to_string(c.column));
    COrder order;
    order.tradeType = c.tradeType;
    order.side = c.side;
    order.side2 = c.side2;
    order.symbolId = "TXF";
    order.price = 16990;
    order.openClose = 0;
    int asked = 0;
    MakeOffsetOrder(order, c.column, [&](const std::string&) -> CStockKey* {
      ++asked;
      return nullptr;
    });
    EXPECT_EQ(order.side, c.wantSide);
    EXPECT_EQ(order.openClose, c.wantOffset);
    EXPECT_DOUBLE_EQ(order.price, 16990);
  }
  EXPECT_EQ(OppositeSide('B'), 'S');
  EXPECT_EQ(OppositeSide('S'), 'B');
  EXPECT_EQ(AlignedSpreadPrice(nullptr, nullptr, 'B', 'S'), 0);
  EXPECT_EQ(PriceDifference(nullptr, nullptr, 'B', 'S'), 0);
}
