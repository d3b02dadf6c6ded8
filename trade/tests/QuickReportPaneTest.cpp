// The quick report pane's tables and its panel's working-order list: which view a Layout shows, the same list
// of another market, the second variants, which lists a Layout queries; and, on real report controls with the
// rows queried from the simulated broker, a working-orders host that lists only the orders still working and
// drops one a notice reports filled.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ext/trade/tests/BrokerTestFixture.h"
#include "pages/model/QuickReportModeData.h"
#include "trade/quickreport/QuickReportPaneImpl.h"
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
  EXPECT_EQ(Numbers(), (std::vector<std::string>{later[3].orderNo, booked[0].orderNo}));

  // The same host listing every order keeps the filled ones.
  host.workingOnly = false;
  Query(host.orderModel.get(), kReportTagOrders);
  EXPECT_EQ(host.orders.GetRowCount(), 5);
}

}  // namespace quick_report_pane_test
