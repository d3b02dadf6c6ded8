// The stock holding view against the simulated broker, hosted as the quick report pane will host it: a
// connected refresh lists the securities account's holdings in the full report; a holding of trade type 9
// shows only in its own report; the user's query wakes the other holding views, a refresh's does not, and
// another view's broadcast asks again; a logout empties the view. The Hong Kong view lists only Hong Kong accounts
// and wakes only its own group. The rows' cells and links, and what a link proposes (the lot rule of the
// trade-type-9 sell, what is left of a Hong Kong holding), as tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/testing/Spin.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/HoldingOrderAction.h"
#include "trade/accounts/HKStockHoldingReport.h"
#include "trade/accounts/ModeViewHKStockHolding.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/accounts/ModeViewStockHoldingTT3Rec.h"
#include "trade/accounts/StockHoldingReports.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

// Another holding view, as the stock manager tells it: the broadcasts that came from the view.
class HoldingListener : public CWnd {
 public:
  int heard = 0;
  HWND from = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_REQUERY && reinterpret_cast<HWND>(wParam) == from && lParam == kHoldingRefreshGroup)
      ++heard;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ModeViewStockHoldingTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    ASSERT_TRUE(StartStockMgr2()->Create(nullptr, 0));
    ASSERT_TRUE(pane.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300), nullptr, 0));
    ASSERT_TRUE(view.Create(&pane, 1));
    ASSERT_TRUE(other.CreateHidden("HoldingListener"));
    other.from = view.GetSafeHwnd();
    StockMgr()->AddNotifyWnd(other.GetSafeHwnd());
    pane.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    view.MoveWindow(CRect(0, 0, 900, 300));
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
  bool Answered() { return SpinUntil([&] { return !view.IsQueryRunning(); }, 30000); }
  int Asked() const { return sim.RequestCount("trade/eRtPosition.aspx"); }
  // A second securities account at the broker and in the trade service: A002.
  void AddSecondAccount() {
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    AddAccount(object, 1, "A002", "pw2");
    object->Release();
  }
  std::vector<std::string> Column(int column) {
    std::vector<std::string> cells;
    CKvtReportCtrl& report = view.GetReport();
    for (int row = 0; row < report.GetRowCount(); ++row)
      cells.push_back(report.GetCellText(row, report.GetColumn(column)));
    return cells;
  }
  void ChooseReport(int type) {
    CMenu::SetTrackResponder([type](const CMenu&) { return static_cast<UINT>(type); });
    CWnd* button = view.GetDlgItem(IDC_HOLDING_VIEW_VARIANT);
    ASSERT_NE(button, nullptr);
    view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOLDING_VIEW_VARIANT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    CMenu::SetTrackResponder(nullptr);
  }

  CWnd pane;
  CModeViewStockHolding view{kHoldingModeStock};
  HoldingListener other;
};

}  // namespace

TEST_F(ModeViewStockHoldingTest, EachReportListsItsHoldingsAndOnlyTheUsersQueryWakesTheOthers) {
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=600");
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=9&p3=B&p4=1101&p5=300&p6=L&p7=60");
  sim.MarketTrade("2330", 590, 2000);
  sim.MarketTrade("1101", 50, 300);

  view.Refresh();
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  EXPECT_STREQ(view.GetSelectedAccount()->tradeId, "A001") << "the securities account, not the futures one";
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Asked(), 1);
  // The full report: the whole-lot holding only; the trade-type-9 holding has a report of its own.
  ASSERT_EQ(view.GetReport().GetRowCount(), 1);
  EXPECT_EQ(Column(0)[0].rfind("2330", 0), 0u) << Column(0)[0];
  EXPECT_EQ(Column(1), std::vector<std::string>{"2000"});
  SpinUntil([] { return false; }, 200);
  EXPECT_EQ(other.heard, 0) << "a refresh's answer wakes no one";

  using Band = std::tuple<std::string, int, int>;  // caption, first and last column
  const struct {
    int type;
    std::vector<std::string> products;  // the codes the rows start with
    int columns;
    std::vector<Band> bands;
  } kReports[] = {
      {kHoldingReportTT9, {"1101"}, 7, {}},
      {kHoldingReportTT1, {}, 3, {}},  // whole lots only: no odd shares
      // Cash shares, margin purchases and short sales under their captions, the product alone.
      {kHoldingReportTT3,
       {"2330"},
       19,
       {{LoadString(59501), 1, 6}, {LoadString(59502), 7, 12}, {LoadString(59503), 13, 18}}},
  };
  for (const auto& r : kReports) {
    SCOPED_TRACE(r.type);
    ChooseReport(r.type);
    EXPECT_EQ(view.GetReport().GetRowCount(), 0) << "the rows wait for the next query";
    EXPECT_EQ(view.GetReport().GetColumnCount(), r.columns);
    std::vector<Band> bands;
    for (const ReportHeaderBand& band : view.GetReport().GetHeaderBands())
      bands.emplace_back(band.caption, band.firstColumn, band.lastColumn);
    EXPECT_EQ(bands, r.bands);
    view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
    ASSERT_TRUE(Answered());
    std::vector<std::string> products;
    for (const std::string& cell : Column(0)) products.push_back(cell.substr(0, 4));
    EXPECT_EQ(products, r.products);
  }
  // Three user queries: three wakes, each from this view.
  EXPECT_TRUE(SpinUntil([&] { return other.heard == 3; }, 30000)) << other.heard;

  // The compact columns of the full report: the product and the first, second and last of each group.
  view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOLDING_VIEW_COLUMNS, BN_CLICKED), 0);
  int shown = 0;
  for (int c = 0; c < view.GetReport().GetColumnCount(); ++c) shown += view.GetReport().GetColumn(c)->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 19) << "the switch shows the full set";
  view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOLDING_VIEW_COLUMNS, BN_CLICKED), 0);
  shown = 0;
  for (int c = 0; c < view.GetReport().GetColumnCount(); ++c) shown += view.GetReport().GetColumn(c)->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 7);
  // A group's caption stands over its shown columns: the first and the last of cash shares.
  CRect band, first, last;
  ASSERT_TRUE(view.GetReport().GetHeaderBandRect(0, &band));
  ASSERT_TRUE(view.GetReport().GetHeaderItemRect(1, &first));
  ASSERT_TRUE(view.GetReport().GetHeaderItemRect(6, &last));
  EXPECT_EQ(band.left, first.left);
  EXPECT_EQ(band.right, last.right);
  EXPECT_EQ(band.bottom, first.top);

  // Another holding view's broadcast asks again; the view's own and another group's do not.
  const int asked = Asked();
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), kHoldingRefreshGroup);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kAccountRefreshFutures);
  EXPECT_EQ(Asked(), asked);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kHoldingRefreshGroup);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Asked(), asked + 1);

  // Logged out: everything emptied; the button says why.
  SetState(HVP_STATE_DISCONNECTED);
  view.Refresh();
  EXPECT_TRUE(view.GetAccounts().empty());
  EXPECT_EQ(view.GetReportObject().GetAccount(), nullptr);
  EXPECT_EQ(view.GetReport().GetRowCount(), 0);
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), LoadString(kAccountStrNotConnected));
}

// Another trade view chose an account: while the trade settings have the views follow one another, the view
// takes the account of that kind and id (in any case), its report pointed at it, and asks for it only when told
// to; with following off, or for the account on show, nothing changes.
TEST_F(ModeViewStockHoldingTest, TheViewFollowsTheAccountAnotherTradeViewChose) {
  AddSecondAccount();
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=600");
  sim.MarketTrade("2330", 590, 2000);
  view.Refresh();
  ASSERT_TRUE(Answered());
  ASSERT_NE(view.GetSelectedAccount(), nullptr);
  ASSERT_STREQ(view.GetSelectedAccount()->tradeId, "A001");
  ASSERT_EQ(view.GetReport().GetRowCount(), 1);
  CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
  const struct {
    const char* what;
    int sync;
    const char* id;
    int query;
    const char* selected;
    int asks;
    int rows;
  } kSteps[] = {
      {"following off", 0, "A002", 1, "A001", 0, 1},
      {"the account on show", 1, "A001", 1, "A001", 0, 1},
      {"followed without asking", 1, "a002", 0, "A002", 0, 0},
      {"followed and asked", 1, "A001", 1, "A001", 1, 1},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.what);
    setting.viewSyncAccID = step.sync;
    DealMgr()->SetTradeSetting(setting);
    const int before = Asked();
    TradeAccountKey key{1, {}};
    std::snprintf(key.tradeId, sizeof key.tradeId, "%s", step.id);
    const TradeAccountFollow request{&key, step.query};
    EXPECT_EQ(view.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdFollowAccount, reinterpret_cast<LPARAM>(&request)),
              1);
    ASSERT_TRUE(Answered());
    ASSERT_NE(view.GetReportObject().GetAccount(), nullptr);
    EXPECT_STREQ(view.GetReportObject().GetAccount()->tradeId, step.selected);
    EXPECT_EQ(Asked(), before + step.asks);
    EXPECT_EQ(view.GetReport().GetRowCount(), step.rows);
  }
  setting.viewSyncAccID = 0;
  DealMgr()->SetTradeSetting(setting);
}

// The quick trade holding dialog hands the view one account: the box lists it alone, selected, and the view asks
// for its holdings at once.
TEST_F(ModeViewStockHoldingTest, GivenOneAccountTheViewListsItAloneAndAsksForIt) {
  AddSecondAccount();
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A002&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=600");
  sim.MarketTrade("2330", 590, 2000);
  CDealMgr::bDelayQuery = 1;
  view.Refresh();
  CDealMgr::bDelayQuery = 0;
  ASSERT_EQ(view.GetAccounts().size(), 2u);
  AccInfo given{};
  for (const AccInfo& account : view.GetAccounts())
    if (std::string(account.tradeId) == "A002") given = account;
  ASSERT_STREQ(given.tradeId, "A002");
  const int before = Asked();
  view.SetAccount(given);
  ASSERT_TRUE(Answered());
  ASSERT_EQ(view.GetAccounts().size(), 1u);
  auto* box = view.GetDlgItemAs<CComboBox>(IDC_ACCOUNT_VIEW_ACCOUNTS);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetCount(), 1);
  EXPECT_EQ(box->GetCurSel(), 0);
  EXPECT_EQ(box->GetLBText(0), GetAccountDisplayText(given));
  ASSERT_NE(view.GetReportObject().GetAccount(), nullptr);
  EXPECT_STREQ(view.GetReportObject().GetAccount()->tradeId, "A002");
  EXPECT_EQ(Asked(), before + 1);
  ASSERT_EQ(view.GetReport().GetRowCount(), 1);
  EXPECT_EQ(Column(0)[0].rfind("2330", 0), 0u) << Column(0)[0];
}

// However narrow the pane, every button of the bar stays whole inside the view and clear of the others: the account
// box gives up width first, then the buttons the row cannot hold go to rows below, and the table starts under the
// lowest. The summary button pressed in the narrowest view shows the summary there, below the bar.
TEST_F(ModeViewStockHoldingTest, TheBarKeepsEveryButtonWholeInsideANarrowView) {
  view.Refresh();
  ASSERT_TRUE(Answered());
  const UINT kBar[] = {IDC_ACCOUNT_VIEW_ACCOUNTS, IDC_ACCOUNT_VIEW_QUERY, IDC_HOLDING_VIEW_VARIANT,
                       IDC_HOLDING_VIEW_COLUMNS, IDC_HOLDING_VIEW_SUMMARY_BUTTON};
  auto inView = [&](CWnd& child) {
    CRect outer, inner;
    view.GetWindowRect(&outer);
    child.GetWindowRect(&inner);
    return CRect(inner.left - outer.left, inner.top - outer.top, inner.right - outer.left, inner.bottom - outer.top);
  };
  const struct {
    int width;
    int rows;
    int box;
  } kWidths[] = {{900, 1, kAccountBoxWidth}, {426, 1, 120}, {330, 2, kAccountBarBoxLeast},
                 {240, 2, kAccountBarBoxLeast}, {150, 4, kAccountBarBoxLeast}};
  for (const auto& w : kWidths) {
    SCOPED_TRACE(w.width);
    view.MoveWindow(CRect(0, 0, w.width, 300));
    std::vector<CRect> placed;
    int lowest = 0;
    for (UINT id : kBar) {
      CWnd* control = view.GetDlgItem(id);
      ASSERT_NE(control, nullptr) << id;
      const CRect at = inView(*control);
      EXPECT_GE(at.left, 0) << id;
      EXPECT_LE(at.right, w.width) << id;
      EXPECT_GT(at.Width(), 0) << id;
      for (const CRect& other : placed) {
        CRect both;
        EXPECT_FALSE(both.IntersectRect(at, other)) << id << " overlaps another control";
      }
      placed.push_back(at);
      lowest = std::max(lowest, static_cast<int>(at.bottom));
    }
    EXPECT_EQ(placed[0].Width(), w.box) << "the account box";
    EXPECT_EQ(lowest, w.rows * kAccountBarHeight + (w.rows - 1) * 2) << "rows of the bar";
    EXPECT_GT(inView(view.GetReport()).top, lowest) << "the table under the bar";
  }
  // The narrowest view: the summary button still shows the summary in place of the rows, under the bar.
  auto* summaryButton = view.GetDlgItemAs<CButton>(IDC_HOLDING_VIEW_SUMMARY_BUTTON);
  ASSERT_NE(summaryButton, nullptr);
  ASSERT_TRUE(summaryButton->IsWindowVisible());
  summaryButton->Click();
  EXPECT_TRUE(view.GetSummary().IsWindowVisible());
  EXPECT_FALSE(view.GetReport().IsWindowVisible());
  EXPECT_GT(inView(view.GetSummary()).top, inView(*summaryButton).bottom);
  summaryButton->Click();
  EXPECT_TRUE(view.GetReport().IsWindowVisible());
}

// Which full-report holdings get a row, and which of its cells are links.
TEST(StockHoldingRecordTest, TheFullReportShowsAHoldingWithAShownSlotAndLinksItsCells) {
  CWnd host;
  ASSERT_TRUE(host.Create("HoldingHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 200), nullptr, 0));
  CKvtReportCtrl report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 200), &host, IDC_ACCOUNT_VIEW_REPORT));
  const struct {
    std::vector<std::pair<int, int>> slots;  // slot, value
    int dealType;
    bool row;
    bool link3, link17;
  } kCases[] = {
      {{{0, 1000}}, kDealTypeStock, true, true, false},
      {{{13, 500}}, kDealTypeStock, false, false, false},  // slot 13 is never shown
      {{{10, 5}, {19, 6}}, kDealTypeStock, true, true, true},
      {{{10, 6}, {19, 6}}, kDealTypeStock, true, true, false},
      {{{0, 1000}}, kDealTypeEmerging, true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.slots.front().first);
    CStockHoldingTT3Report tt3;
    tt3.Attach(nullptr, &report);
    ASSERT_TRUE(tt3.SetupHeader());
    auto order = std::make_shared<COrder>();
    order->symbolId = "2330";
    order->dealType = c.dealType;
    for (const auto& [slot, value] : c.slots) order->holding[slot] = value;
    tt3.AddHoldingRow(order);
    ASSERT_EQ(report.GetRecordCount(), c.row ? 1 : 0);
    if (c.row) {
      CReportRecord* record = report.GetRecord(0);
      EXPECT_EQ(record->GetItem(1)->GetHyperlinksCount(), 1);
      EXPECT_EQ(record->GetItem(3)->GetHyperlinksCount(), c.link3 ? 1 : 0);
      EXPECT_EQ(record->GetItem(17)->GetHyperlinksCount(), c.link17 ? 1 : 0);
      EXPECT_EQ(record->GetItem(2)->GetHyperlinksCount(), 0);
    }
    report.RemoveAllRecords();
  }
  host.DestroyWindow();
}

// What a link proposes: the sells of what is held at the quote's bid, the trade-type-9 sell rounded to the
// board lot or sold as an odd lot, and nothing without a quote.
TEST(HoldingOrderActionTest, ALinkProposesTheSellOfWhatIsHeldAtTheQuotesPrice) {
  CStockKey key;
  key.SetField(kFieldBid, 58900, "589");
  key.SetField(kFieldAsk, 59000, "590");
  const struct {
    int type;
    int column;
    int held;  // slot 0 (slot 1 for Hong Kong)
    bool withKey;
    char side;
    int quantity;
    int oddLot;
    double price;
  } kCases[] = {
      {kHoldingReportTT9, 1, 1500, true, 'S', 1000, 0, 589},
      {kHoldingReportTT9, 1, 600, true, 'S', 600, 1, 589},
      {kHoldingReportTT9, 1, 2000, true, 'S', 2000, 0, 589},
      {kHoldingReportTT3, 1, 3000, true, 'S', 3000, 0, 589},
      {kHoldingReportTT3, 1, 3000, false, 'B', 0, 0, 0},  // no quote: opened as it is
      {kHoldingReportHK, 7, 400, true, 'S', 400, 0, 589},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.held));
    COrder order;
    order.holding[c.type == kHoldingReportHK ? 1 : 0] = c.held;
    PrepareHoldingOrder(c.type, c.column, order, c.withKey ? &key : nullptr, 1000);
    EXPECT_EQ(order.side, c.side);
    EXPECT_EQ(order.quantity, c.quantity);
    EXPECT_EQ(order.oddLot, c.oddLot);
    EXPECT_DOUBLE_EQ(order.price, c.price);
  }
}

namespace {

// A listener of the broadcasts of one group from one view.
class GroupListener : public CWnd {
 public:
  int heard = 0;
  HWND from = nullptr;
  LPARAM group = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_REQUERY && reinterpret_cast<HWND>(wParam) == from && lParam == group) ++heard;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ModeViewHKStockHoldingTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    AddAccount(object, kAccountKindHK, "H001", "hpw");
    object->Release();
    ASSERT_TRUE(StartStockMgr2()->Create(nullptr, 0));
    ASSERT_TRUE(pane.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300), nullptr, 0));
    ASSERT_TRUE(view.Create(&pane, 1));
    for (auto* listener : {&hkGroup, &stockGroup}) {
      ASSERT_TRUE(listener->CreateHidden("GroupListener"));
      listener->from = view.GetSafeHwnd();
      StockMgr()->AddNotifyWnd(listener->GetSafeHwnd());
    }
    hkGroup.group = kHKHoldingRefreshGroup;
    stockGroup.group = kHoldingRefreshGroup;
    pane.ShowWindow(SW_SHOW);
    view.ShowWindow(SW_SHOW);
    view.MoveWindow(CRect(0, 0, 900, 300));
  }
  void TearDown() override {
    for (auto* listener : {&hkGroup, &stockGroup}) {
      if (StockMgr() != nullptr) StockMgr()->RemoveNotifyWnd(listener->GetSafeHwnd());
      listener->DestroyWindow();
    }
    view.DestroyWindow();
    pane.DestroyWindow();
    StopStockMgr2();
    ReportBrokerTest::TearDown();
  }
  bool Answered() { return SpinUntil([&] { return !view.IsQueryRunning(); }, 30000); }

  CWnd pane;
  CModeViewHKStockHolding view;
  GroupListener hkGroup, stockGroup;
};

}  // namespace

TEST_F(ModeViewHKStockHoldingTest, TheHongKongViewListsOnlyHongKongAccountsAndWakesOnlyItsGroup) {
  sim.SetMarketPrice("00700", 300);
  BookAtBroker(sim.Port(), "eHKOrder.aspx", "u0=H001&p0=00700&p1=310&p2=400&p3=B");
  view.Refresh();
  ASSERT_EQ(view.GetAccounts().size(), 1u) << "neither the securities nor the futures account";
  EXPECT_STREQ(view.GetSelectedAccount()->tradeId, "H001");
  EXPECT_FALSE(view.GetDlgItem(IDC_HOLDING_VIEW_VARIANT)->IsWindowVisible()) << "no report kinds";
  // In a narrow pane the hidden buttons take no room: the table starts under the bar's one row.
  view.MoveWindow(CRect(0, 0, 200, 300));
  CRect outer, table;
  view.GetWindowRect(&outer);
  view.GetReport().GetWindowRect(&table);
  EXPECT_EQ(table.top - outer.top, kAccountBarHeight + 2);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(sim.RequestCount("trade/eHKRtPosition.aspx"), 1);
  ASSERT_EQ(view.GetReport().GetRowCount(), 1);
  EXPECT_EQ(view.GetReport().GetColumnCount(), 10);
  // The compact set leads with the product and the six holding slots.
  CKvtReportCtrl& report = view.GetReport();
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(0)).rfind("00700", 0), 0u) << report.GetCellText(0, report.GetColumn(0));
  EXPECT_EQ(report.GetCellText(0, report.FindColumn(2)), "400");
  // The user's query wakes the Hong Kong views only.
  view.GetDlgItemAs<CButton>(IDC_ACCOUNT_VIEW_QUERY)->Click();
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(SpinUntil([&] { return hkGroup.heard == 1; }, 30000));
  EXPECT_EQ(stockGroup.heard, 0);
  // A broadcast of the securities group asks nothing; one of the Hong Kong group asks again.
  const int asked = sim.RequestCount("trade/eHKRtPosition.aspx");
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kHoldingRefreshGroup);
  EXPECT_EQ(sim.RequestCount("trade/eHKRtPosition.aspx"), asked);
  view.SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(pane.GetSafeHwnd()), kHKHoldingRefreshGroup);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(sim.RequestCount("trade/eHKRtPosition.aspx"), asked + 1);
}

// Which Hong Kong holdings the Hong Kong view shows, and the sell its link proposes: what is left of the held
// and bought shares after the sold and the cut ones.
TEST(HKStockHoldingReportTest, AHoldingShowsWhenAnythingIsLeftAndItsLinkSellsWhatIsLeft) {
  CWnd host;
  ASSERT_TRUE(host.Create("HoldingHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 200), nullptr, 0));
  CKvtReportCtrl report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 200), &host, IDC_ACCOUNT_VIEW_REPORT));
  const struct {
    int s0, s3, s4, cut;
    bool row;
    int sell;
  } kCases[] = {
      {400, 0, 0, 0, true, 400},
      {400, 100, 200, 50, true, 250},
      {0, 0, 100, 0, false, -100},  // nothing held, bought or left
      {0, 200, 0, 0, true, 200},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.s0);
    CHKStockHoldingReport hk;
    hk.Attach(nullptr, &report);
    ASSERT_TRUE(hk.SetupHeader());
    auto order = std::make_shared<COrder>();
    order->symbolId = "00700";
    order->holding[0] = c.s0;
    order->holding[3] = c.s3;
    order->holding[4] = c.s4;
    order->cancelled = c.cut;
    hk.AddHoldingRow(order);
    EXPECT_EQ(report.GetRecordCount(), c.row ? 1 : 0);
    COrder copy = *order;
    hk.PrepareAction(7, copy, nullptr);
    EXPECT_EQ(copy.side, 'S');
    EXPECT_EQ(copy.quantity, c.sell);
    report.RemoveAllRecords();
  }
  host.DestroyWindow();
}
