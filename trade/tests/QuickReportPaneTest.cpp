// The quick report pane's tables and its panel's working-order list: which view a Layout shows, the same list
// of another market, the second variants, which lists a Layout queries; and, on real report controls with the
// rows queried from the simulated broker, a working-orders host that lists only the orders still working and
// drops one a notice reports filled; the mini-trade tab factory's quick report windows.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/tests/BrokerTestFixture.h"
#include "pages/model/QuickReportModeData.h"
#include "platform/ui/Wait.h"
#include "trade/quickreport/QuickReportPane.h"
#include "trade/quickreport/QuickReportPaneImpl.h"
#include "trade/quickreport/QuickReportWnd.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"
#include "trade/quickreport/QuickReportPaneWnd.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthStockReport.h"
#include "trade/reports/TradeMatchStockReport.h"
#include "trade/tests/ReportBrokerTest.h"

namespace quick_report_pane_test {

constexpr int kStock = kReportGroupStock;
constexpr int kFutOpt = kReportGroupFutOpt;
constexpr int kOverseas = kReportGroupOverseas;

TEST(QuickReportLayoutTest, TheSameListOfAnotherMarketAndTheSecondVariants) {
  struct Row {
    int layout;
    int market;
    int want;
  };
  const Row rows[] = {
      {QRL_STOCK_FILLS, kOverseas, QRL_OVERSEAS_FILLS},
      {QRL_STOCK_FILLS_EX, kOverseas, QRL_OVERSEAS_FILLS_EX},
      {QRL_STOCK_WORKING_ORDERS, kOverseas, QRL_OVERSEAS_WORKING_ORDERS},
      {QRL_STOCK_ORDERS, kOverseas, QRL_OVERSEAS_ORDERS},
      {QRL_STOCK_ORDERS_EX, kFutOpt, QRL_FUTOPT_ORDERS_EX},
      {QRL_FUTOPT_FILLS, kStock, QRL_STOCK_FILLS},
      {QRL_OVERSEAS_WORKING_ORDERS, kFutOpt, QRL_FUTOPT_WORKING_ORDERS},
      {QRL_STOCK_HOLDINGS, kFutOpt, QRL_FUTOPT_ORDERS},
      {QRL_FUTOPT_ORDERS, kFutOpt, QRL_FUTOPT_ORDERS},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CQuickReportPaneImpl::LayoutInMarket(row.layout, row.market), row.want) << row.layout << " to " << row.market;

  const int pairs[][2] = {{0, 2}, {1, 16}, {9, 14}, {10, 17}, {11, 15}, {12, 18}};
  for (const auto& pair : pairs) {
    EXPECT_EQ(CQuickReportPaneImpl::SecondVariantOf(pair[0]), pair[1]);
    EXPECT_EQ(CQuickReportPaneImpl::SecondVariantOf(pair[1]), pair[0]);
  }
  for (int layout : {20, 21, 22, 3, 8}) EXPECT_EQ(CQuickReportPaneImpl::SecondVariantOf(layout), layout) << layout;

  struct MarketRow {
    int layout;
    int market;
  };
  for (const MarketRow& row : {MarketRow{9, kOverseas}, MarketRow{17, kOverseas}, MarketRow{21, kOverseas},
                               MarketRow{12, kFutOpt}, MarketRow{22, kFutOpt}, MarketRow{20, kStock}, MarketRow{3, kStock}})
    EXPECT_EQ(CQuickReportPaneImpl::MarketOfLayout(row.layout), row.market) << row.layout;
}

TEST(QuickReportLayoutTest, EachLayoutQueriesItsListsAndShowsItsView) {
  struct Row {
    int layout;
    bool orders;
    bool fills;
    int view;
  };
  using Wnd = CQuickReportPaneWnd;
  const Row rows[] = {
      {0, true, false, Wnd::kViewPanel},   {20, true, false, Wnd::kViewPanel},  {1, false, true, Wnd::kViewPanel},
      {16, false, true, Wnd::kViewPanel},  {2, true, true, Wnd::kViewPanel},    {14, true, true, Wnd::kViewPanel},
      {15, true, true, Wnd::kViewPanel},   {3, false, false, Wnd::kViewHolding}, {5, false, false, Wnd::kViewHolding},
      {13, false, false, Wnd::kViewHolding}, {4, false, false, Wnd::kViewOpenInterest}, {6, false, false, Wnd::kViewHtml},
      {7, false, false, Wnd::kViewHtml},   {8, false, false, Wnd::kViewMiniTrade}, {19, false, false, Wnd::kViewEquity},
      {23, false, false, Wnd::kViewUnrealized}, {24, false, false, Wnd::kViewTransactions},
      {25, false, false, Wnd::kViewBankBalance}, {26, false, false, Wnd::kViewMoneyBalance},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CQuickReportPaneImpl::QueriesOrders(row.layout), row.orders) << row.layout;
    EXPECT_EQ(CQuickReportPaneImpl::QueriesFills(row.layout), row.fills) << row.layout;
    EXPECT_EQ(CQuickReportPaneWnd::ViewKindOf(row.layout), row.view) << row.layout;
  }
}

class QuickWorkingOrdersTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    SetUpReports<CTradeAuthStockReport, CTradeMatchStockReport>(kReportAccountStock, "A001");
    host.workingOnly = true;
  }
  void Book(const std::string& form) { BookAtBroker(sim.Port(), "eOrder.aspx", form); }
  std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    for (int row = 0; row < host.orders.GetRowCount(); ++row) {
      const ReportRowOrderPtr order = host.orderModel->GetRowOrder(row);
      numbers.push_back(order != nullptr ? order->order.orderNo : "?");
    }
    return numbers;
  }
  HVP_NOTIFY OrderNotice(const std::string& orderNo) {
    HVP_NOTIFY notice{};
    std::strcpy(notice.tsid, kBrokerTsid);
    std::strcpy(notice.account, "A001");
    notice.market = kReportAccountStock;
    notice.order.count = 1;
    std::strcpy(notice.order.orderId[0], orderNo.c_str());
    return notice;
  }
};

TEST_F(QuickWorkingOrdersTest, OnlyWorkingOrdersAreListedAndOneFilledByANoticeGoes) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=560");  // works all day
  Book("p0=A001&p1=0&p3=S&p4=2303&p5=1&p6=L&p7=50");   // filled whole: not listed
  Book("p0=A001&p1=0&p3=B&p4=2317&p5=2&p6=L&p7=100");  // half filled: still working
  sim.MarketTrade("2303", 50, 1000);
  sim.MarketTrade("2317", 100, 1000);
  const auto booked = sim.StockOrders();
  ASSERT_EQ(booked.size(), 3u);
  Query(host.orderModel.get(), kReportTagOrders);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{booked[0].orderNo, booked[2].orderNo}));

  // The rest of the half-filled order is filled: its notice takes its row away.
  sim.MarketTrade("2317", 100, 1000);
  HVP_NOTIFY filled = OrderNotice(booked[2].orderNo);
  ASSERT_TRUE(host.orderModel->QueryMulti(&filled));
  ASSERT_TRUE(host.RefreshesAnswered());
  EXPECT_EQ(Numbers(), (std::vector<std::string>{booked[0].orderNo}));
  EXPECT_EQ(host.orders.GetRowCount(), 1);

  // A new working order heads the list; a new order filled at once never enters it.
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=565");
  Book("p0=A001&p1=0&p3=S&p4=2303&p5=1&p6=L&p7=50");
  sim.MarketTrade("2303", 50, 1000);
  const auto later = sim.StockOrders();
  for (std::size_t i : {std::size_t{3}, std::size_t{4}}) {
    HVP_NOTIFY notice = OrderNotice(later[i].orderNo);
    ASSERT_TRUE(host.orderModel->QueryMulti(&notice));
  }
  ASSERT_TRUE(host.RefreshesAnswered());
  EXPECT_EQ(Numbers(), (std::vector<std::string>{later[3].orderNo, booked[0].orderNo}));

  // The same host listing every order keeps the filled ones.
  host.workingOnly = false;
  Query(host.orderModel.get(), kReportTagOrders);
  EXPECT_EQ(host.orders.GetRowCount(), 5);
}

// The mini-trade dialog's tab factory: kinds 4 and 5 are quick report windows of their ids, on the securities
// order list and the securities fill list, each panel with settings of its own; other kinds have no window here.
TEST(QuickReportTabTest, TabKindsFourAndFiveAreQuickReportWindowsOnTheSecuritiesOrdersAndFills) {
  CWnd parent;
  ASSERT_TRUE(parent.Create("Frame", "mini trade", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 400), nullptr, 0));
  struct Row {
    int kind;
    UINT id;
    int layout;
    bool orders;
  };
  for (const Row& row : {Row{kMiniTradeTabOrders, kMiniTradeTabOrdersId, QRL_STOCK_ORDERS, true},
                         Row{kMiniTradeTabFills, kMiniTradeTabFillsId, QRL_STOCK_FILLS, false}}) {
    std::unique_ptr<CMiniTradeBaseWnd> tab = CMiniTradeTabQuoteBase::CreateTabWindow(row.kind, &parent);
    auto* window = dynamic_cast<CQuickReportWnd*>(tab.get());
    ASSERT_NE(window, nullptr) << row.kind;
    EXPECT_EQ(window->GetDlgCtrlID(), static_cast<int>(row.id));
    ASSERT_NE(window->GetQuickReportModeData(), nullptr);
    EXPECT_EQ(window->GetQuickReportModeData()->GetLayout(), row.layout);
    CQuickReportPane* panel = window->GetPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetSafeHwnd(), nullptr);
    EXPECT_EQ(panel->GetQuickImpl()->ShowsOrderReport(), row.orders) << row.kind;
    EXPECT_EQ(panel->GetQuickImpl()->ShowsMatchReport(), !row.orders) << row.kind;
    window->MoveWindow(CRect(0, 0, 600, 300), TRUE);
    CRect rect;
    EXPECT_TRUE(PumpMessagesUntil(
        [&] {
          panel->GetWindowRect(&rect);
          return rect.Width() == 600 && rect.Height() == 300;
        },
        5000))
        << "the panel fills the tab: " << rect.Width() << " x " << rect.Height();
    window->DestroyWindow();
    EXPECT_EQ(window->GetPanel(), nullptr) << "the panel goes with its window";
  }
  // Kinds 1 to 3 are the quote windows (tested with their pages); outside 1 to 5 there is none.
  for (int kind : {0, -1, 6}) EXPECT_EQ(CMiniTradeTabQuoteBase::CreateTabWindow(kind, &parent), nullptr) << kind;
  parent.DestroyWindow();
}

}  // namespace quick_report_pane_test
