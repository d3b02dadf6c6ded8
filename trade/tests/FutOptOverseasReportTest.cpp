// The futures and options and the overseas order and fill reports on real report controls (offscreen), their
// rows queried over https on loopback from the simulated broker: futures fills shown newest first from an
// answer sent oldest first and a notified fill heading them again; the row the host reports for the row at
// sorted position 0; the futures price column's market price; an overseas notice costing a full query and
// overseas orders newest first.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/reports/QuickFutOptAuthQuery.h"
#include "trade/reports/QuickFutOptMatchQuery.h"
#include "trade/reports/QuickOverseasAuthQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthFutOptReport.h"
#include "trade/reports/TradeAuthOverseasReport.h"
#include "trade/reports/TradeMatchFutOptReport.h"
#include "trade/reports/TradeMatchOverseasReport.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

// Drives the futures and overseas report pairs against a simulated broker and checks what their
// rows show. Each test sets up an order and a fill report for one account, books straight at the
// broker, then queries through the model, so a report learns of an order only from the broker's
// answer. A notice is a filled HVP_NOTIFY given to QuerySingle or QueryMulti, and the test waits
// for the answer before it reads the rows.
class FutOptOverseasReportTest : public ReportBrokerTest {
 protected:
  // Lists the rows top to bottom as order number, @ and quantity, so a fill of two contracts ends
  // in @2. A row for which the model has no order gives a question mark, which keeps the list as
  // long as the grid and fails the comparison instead of crashing.
  std::vector<std::string> Numbers(CTradeAuthMatchReportInterface* model, const CKvtReportCtrl& report) {
    std::vector<std::string> numbers;
    for (int row = 0; row < report.GetRowCount(); ++row) {
      const ReportRowOrderPtr order = model->GetRowOrder(row);
      numbers.push_back(order != nullptr ? order->order.orderNo + "@" + std::to_string(order->order.quantity) : "?");
    }
    return numbers;
  }
  void BookFutures(const std::string& form) { BookAtBroker(sim.Port(), "efOrder.aspx", form); }
};

}  // namespace

TEST_F(FutOptOverseasReportTest, FuturesFillsShowNewestFirstAndANotifiedFillHeadsThemAgain) {
  SetUpReports<CTradeAuthFutOptReport, CTradeMatchFutOptReport>(kReportAccountFutOpt, "F001");
  BookFutures("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=1&p8=R");
  BookFutures("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17100&p6=2&p8=R");
  // Only the buy at 17100 can take a trade at that price, as the other buyer's limit is 17000.
  // That order is then full, so the later contract at 17000 goes to the first order.
  sim.FutureTrade("TXF", 17100, 2, 90000);  // the second order's two contracts first, at 09:00:00
  sim.FutureTrade("TXF", 17000, 1, 90500);  // then the first order's one, at 09:05:00
  Query(host.matchModel.get(), kReportTagFills);
  const auto booked = sim.FutureOrders();
  ASSERT_EQ(booked.size(), 2u);
  ASSERT_EQ(host.fills.GetRowCount(), 2);
  EXPECT_EQ(Numbers(host.matchModel.get(), host.fills),
            (std::vector<std::string>{booked[0].orderNo + "@1", booked[1].orderNo + "@2"}))
      << "the later fill first, though the broker lists it last";
  EXPECT_EQ(host.fills.GetItemText(0, ColumnOf(host.fills, CQuickFutOptMatchQuery::kTime)), "09:05:00");

  BookFutures("u0=F001&p1=0&p2=TXF&p3=S&p4=L&p5=16900&p6=3&p8=R");
  sim.FutureTrade("TXF", 16900, 3, 91000);
  HVP_NOTIFY notice{};
  std::strcpy(notice.tsid, kBrokerTsid);
  std::strcpy(notice.account, "F001");
  notice.market = kReportAccountFutOpt;
  std::strcpy(notice.match.orderNo, sim.FutureOrders().back().orderNo.c_str());
  ASSERT_TRUE(host.matchModel->QuerySingle(&notice));
  // The rows are read only once the refresh that QuerySingle started has been answered; before
  // that the grid may still hold just the two earlier fills.
  ASSERT_TRUE(host.RefreshesAnswered());
  ASSERT_EQ(host.fills.GetRowCount(), 3);
  EXPECT_EQ(Numbers(host.matchModel.get(), host.fills).front(), sim.FutureOrders().back().orderNo + "@3");
}

TEST_F(FutOptOverseasReportTest, TheRowAtSortedPositionZeroIsReportedAsRowZero) {
  SetUpReports<CTradeAuthFutOptReport, CTradeMatchFutOptReport>(kReportAccountFutOpt, "F001");
  BookFutures("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17200&p6=1&p8=R");
  BookFutures("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=1&p8=R");
  BookFutures("u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17100&p6=1&p8=R");
  Query(host.orderModel.get(), kReportTagOrders);
  ASSERT_EQ(host.orders.GetRowCount(), 3);
  // Record order: each row is its record.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(host.orderModel->GetSortedRow(row), row);
  // The click sorts by price upwards: booked as 17200, 17000, 17100, the rows come to read 17000,
  // 17100, 17200.
  ASSERT_TRUE(host.orders.ClickHeaderAsUser(host.orders.GetColumn(ColumnOf(host.orders, CQuickFutOptAuthQuery::kPrice))));
  const struct {
    int row;
    std::string price;
    int sorted;
  } kRows[] = {{0, "17000", 0}, {1, "17100", 1}, {2, "17200", 2}};
  for (const auto& r : kRows) {
    EXPECT_EQ(host.orders.GetItemText(r.row, ColumnOf(host.orders, CQuickFutOptAuthQuery::kPrice)), r.price);
    // After the sort the answer is still the displayed position. The 17000 order, booked second,
    // must give 0, and 0 here is a real row, not a sign of failure.
    EXPECT_EQ(host.orderModel->GetSortedRow(r.row), r.sorted) << "row " << r.row;
  }
}

TEST_F(FutOptOverseasReportTest, AnOverseasNoticeCostsAFullQueryAndOrdersComeNewestFirst) {
  SetUpReports<CTradeAuthOverseasReport, CTradeMatchOverseasReport>(kReportAccountOverseas, "H001");
  BookAtBroker(sim.Port(), "eHKOrder.aspx", "u0=H001&p0=00700&p1=300.2&p2=400&p3=B");
  SpinFor(1100);  // a later second for the second order
  BookAtBroker(sim.Port(), "eHKOrder.aspx", "u0=H001&p0=00005&p1=60&p2=800&p3=S");
  Query(host.orderModel.get(), kReportTagOrders);
  ASSERT_EQ(host.orders.GetRowCount(), 2);
  EXPECT_EQ(host.orders.GetItemText(0, ColumnOf(host.orders, CQuickOverseasAuthQuery::kOrdered)), "800");
  EXPECT_EQ(host.orders.GetItemText(1, ColumnOf(host.orders, CQuickOverseasAuthQuery::kOrdered)), "400");
  // Nothing has traded for this order, so there is no average price and the column shows the
  // resource text for that case.
  EXPECT_EQ(host.orders.GetItemText(1, ColumnOf(host.orders, CQuickOverseasAuthQuery::kAverage)),
            LoadString(kReportStrNoPrice));

  const int before = sim.RequestCount("trade/eHKQueryAll.aspx");
  HVP_NOTIFY notice{};
  std::strcpy(notice.tsid, kBrokerTsid);
  std::strcpy(notice.account, "H001");
  // Noted before QueryMulti so that any later answer raises the count above it; noted afterwards,
  // an answer already in would be missed and the wait would time out.
  const std::size_t answers = host.answers.size();
  ASSERT_TRUE(host.orderModel->QueryMulti(&notice));
  ASSERT_TRUE(SpinUntil([&] { return host.answers.size() > answers; }, 30000));
  EXPECT_EQ(sim.RequestCount("trade/eHKQueryAll.aspx"), before + 1);
  // The full answer replaces the rows; added to the old ones it would make four.
  EXPECT_EQ(host.orders.GetRowCount(), 2);
  EXPECT_FALSE(host.orderModel->QuerySingle(nullptr));
}
