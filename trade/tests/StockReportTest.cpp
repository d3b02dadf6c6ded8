// The stock order and fill reports on real report controls (offscreen), their rows queried over https on
// loopback from the simulated broker through the trade-service plug-in: zero records show an empty virtual
// report, the columns' texts, the check boxes and buttons of a row, sorting by price, a notified order that
// enters first under any sort and is updated in place by a second notice, the tick an order loses when it can
// no longer be cancelled, the checked orders, select-all-sells, a notified fill heading the fill report, and a
// notice's refresh that comes before the report's full query answered.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TSOrderMatchGet.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ReportNotice.h"
#include "trade/reports/TradeAuthStockReport.h"
#include "trade/reports/TradeMatchStockReport.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

using OrderCol = CQuickStockAuthQuery;
using FillCol = CQuickStockMatchQuery;

class StockReportTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    SetUpReports<CTradeAuthStockReport, CTradeMatchStockReport>(kReportAccountStock, "A001");
  }
  void Book(const std::string& form) { BookAtBroker(sim.Port(), "eOrder.aspx", form); }
  std::string OrderCell(int row, int item) { return host.orders.GetItemText(row, ColumnOf(host.orders, item)); }
  std::string FillCell(int row, int item) { return host.fills.GetItemText(row, ColumnOf(host.fills, item)); }
  // The order numbers of the order report's rows, top first.
  std::vector<std::string> OrderNumbers() {
    std::vector<std::string> numbers;
    for (int row = 0; row < host.orders.GetRowCount(); ++row) {
      const ReportRowOrderPtr order = host.orderModel->GetRowOrder(row);
      numbers.push_back(order != nullptr ? order->order.orderNo : "?");
    }
    return numbers;
  }
  // A click in the middle of a row's cell of the order report.
  void ClickOrderCell(int row, int item, int x = -1) {
    CRect cell;
    ASSERT_TRUE(host.orders.GetCellRect(row, ColumnOf(host.orders, item), &cell));
    const CPoint at(x < 0 ? cell.CenterPoint().x : cell.left + x, cell.CenterPoint().y);
    ASSERT_TRUE(host.orders.ClickRowAsUser(row, host.orders.GetColumn(ColumnOf(host.orders, item)), at));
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
  void SortBy(CKvtReportCtrl& report, int item) {
    ASSERT_TRUE(report.ClickHeaderAsUser(report.GetColumn(ColumnOf(report, item))));
  }
};

}  // namespace

TEST_F(StockReportTest, AnAnswerWithoutRecordsShowsAnEmptyVirtualReport) {
  Query(host.orderModel.get(), kReportTagOrders);
  Query(host.matchModel.get(), kReportTagFills);
  for (CKvtReportCtrl* report : {&host.orders, &host.fills}) {
    EXPECT_TRUE(report->IsVirtualMode());
    EXPECT_EQ(report->GetRowCount(), 0);
  }
  EXPECT_TRUE(boxes.empty());
  // Another group's account is not the stock reports' to query.
  AccInfo futures{};
  futures.kind = kReportAccountFutOpt;
  std::strcpy(futures.tradeId, "F001");
  host.SetSelectedAccount(&futures);
  EXPECT_FALSE(host.orderModel->RequestQuery(TRUE));
  EXPECT_FALSE(host.matchModel->RequestQuery(TRUE));
}

TEST_F(StockReportTest, TheRowsShowTheirOrdersColumnsChecksAndButtons) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580.5");
  Book("p0=A001&p1=1&p3=S&p4=2317&p5=300&p6=L&p7=100");
  sim.MarketTrade("2330", 575, 1000);
  Query(host.orderModel.get(), kReportTagOrders);
  ASSERT_EQ(host.orders.GetRowCount(), 2);
  const std::string lots = LoadString(kReportStrUnitWord);
  const struct {
    int row, item;
    std::string text;
  } kCells[] = {
      {0, OrderCol::kSymbol, "2330"},  // no quote store here: the code without a name
      {0, OrderCol::kSide, "現股買進"},
      {0, OrderCol::kPrice, "580.5"},
      {0, OrderCol::kOrdered, "2" + lots},
      {0, OrderCol::kOpen, "1" + lots},
      {0, OrderCol::kFilled, "1" + lots},
      {0, OrderCol::kAverage, "575"},
      {0, OrderCol::kState, "部分成交"},
      {0, OrderCol::kCondition, "ROD"},
      {1, OrderCol::kTradeType, "零股"},
      {1, OrderCol::kSide, "零股現股賣出"},
      {1, OrderCol::kOrdered, "300"},
      {1, OrderCol::kAverage, "--"},
  };
  for (const auto& c : kCells) EXPECT_EQ(OrderCell(c.row, c.item), c.text) << c.row << "/" << c.item;

  // A click on the check box ticks the order; the cancel, change-quantity and change-price buttons' commands
  // come back enabled: the broker allows each of a working limit order.
  ClickOrderCell(0, OrderCol::kCheck);
  EXPECT_TRUE(host.orderModel->IsRowChecked(0));
  EXPECT_FALSE(host.orderModel->IsRowChecked(1));
  ClickOrderCell(0, OrderCol::kButtons, 5);
  ClickOrderCell(0, OrderCol::kButtons, kReportButtonWidth + 5);
  ClickOrderCell(0, OrderCol::kButtons, kReportButtonWidth * 2 + 5);
  EXPECT_EQ(host.commands, (std::vector<UINT>{kReportCmdCancel, kReportCmdChangeQty, kReportCmdChangePrice}));

  std::vector<COrder> checked;
  ASSERT_TRUE(host.orderModel->GetCheckedOrders(&checked));
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0].symbolId, "2330.TW");
  EXPECT_EQ(checked[0].reportRow, 0);
}

TEST_F(StockReportTest, PriceCodesSortBeforePricedOrdersAndANotifiedOrderEntersFirstUnderTheSort) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=590");
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=M&p7=0");
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=570");
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=U&p7=0");
  Query(host.orderModel.get(), kReportTagOrders);
  const auto booked = sim.StockOrders();
  ASSERT_EQ(booked.size(), 4u);
  SortBy(host.orders, OrderCol::kPrice);
  EXPECT_EQ(OrderNumbers(), (std::vector<std::string>{booked[3].orderNo, booked[1].orderNo, booked[2].orderNo,
                                                       booked[0].orderNo}))
      << "limit up (1) before market (4), then the prices ascending";
  SortBy(host.orders, OrderCol::kPrice);
  EXPECT_EQ(OrderNumbers().front(), booked[0].orderNo) << "descending: the highest price first";

  // A new order the broker booked since comes first whatever the sort; a second notice for it updates its row.
  Book("p0=A001&p1=0&p3=S&p4=2330&p5=3&p6=L&p7=600");
  const std::string fresh = sim.StockOrders().back().orderNo;
  HVP_NOTIFY notice = OrderNotice(fresh);
  ASSERT_TRUE(host.orderModel->QueryMulti(&notice));
  ASSERT_TRUE(host.RefreshesAnswered());
  ASSERT_EQ(host.orders.GetRowCount(), 5);
  EXPECT_EQ(OrderNumbers().front(), fresh);
  EXPECT_EQ(OrderCell(0, OrderCol::kFilled), "0" + LoadString(kReportStrUnitWord));
  sim.MarketTrade("2330", 600, 2000);
  ASSERT_TRUE(host.orderModel->QueryMulti(&notice));
  ASSERT_TRUE(host.RefreshesAnswered());
  ASSERT_EQ(host.orders.GetRowCount(), 5) << "the same order, in place";
  EXPECT_EQ(OrderNumbers().front(), fresh);
  EXPECT_EQ(OrderCell(0, OrderCol::kFilled), "2" + LoadString(kReportStrUnitWord));

  // A notice of another service changes nothing.
  std::strcpy(notice.tsid, "NONE");
  EXPECT_FALSE(host.orderModel->QueryMulti(&notice));
  EXPECT_EQ(host.orders.GetRowCount(), 5);
}

// Each kind of key (a text, a whole number, a price) sorts the rows both ways; rows of equal keys keep the
// order the broker listed them in. The expected orders are worked out here from what was booked.
TEST_F(StockReportTest, EachKindOfColumnSortsTheRowsBothWaysEqualKeysInTheBrokersOrder) {
  struct Booked {
    std::string stock;
    int lots;
    double price;
  };
  const std::vector<Booked> books = {
      {"2330", 2, 580.5}, {"2303", 5, 51}, {"2317", 1, 102}, {"2330", 3, 579}, {"2303", 5, 50.5}, {"2317", 2, 102}};
  for (const Booked& b : books) Book(StrFormat("p0=A001&p1=0&p3=B&p4=%s&p5=%d&p6=L&p7=%g", b.stock.c_str(), b.lots, b.price));
  Query(host.orderModel.get(), kReportTagOrders);
  const auto booked = sim.StockOrders();
  ASSERT_EQ(booked.size(), books.size());
  ASSERT_EQ(OrderNumbers().front(), booked[0].orderNo) << "unsorted, the rows are in the broker's order";
  using Less = bool (*)(const Booked&, const Booked&);
  const struct {
    int item;
    Less less;
  } kColumns[] = {
      {OrderCol::kSymbol, [](const Booked& a, const Booked& b) { return a.stock < b.stock; }},
      {OrderCol::kOrderedLeft, [](const Booked& a, const Booked& b) { return a.lots < b.lots; }},
      {OrderCol::kPrice, [](const Booked& a, const Booked& b) { return a.price < b.price; }},
  };
  for (const auto& c : kColumns) {
    for (int click = 0; click < 2; ++click) {
      SortBy(host.orders, c.item);
      const int status = host.orders.GetReportHeader()->GetSortStatus();
      SCOPED_TRACE(std::to_string(c.item) + (status == 1 ? " ascending" : " descending"));
      ASSERT_TRUE(status == 1 || status == -1);
      std::vector<std::size_t> places(books.size());
      for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
      std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
        return status == 1 ? c.less(books[a], books[b]) : c.less(books[b], books[a]);
      });
      std::vector<std::string> expected;
      for (std::size_t place : places) expected.push_back(booked[place].orderNo);
      EXPECT_EQ(OrderNumbers(), expected);
    }
  }
}

TEST_F(StockReportTest, AnOrderThatCanNoLongerBeCancelledLosesItsTickAndSellsAreTickedAlone) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  Book("p0=A001&p1=0&p3=S&p4=2330&p5=1&p6=L&p7=590");
  Book("p0=A001&p1=0&p3=S&p4=2317&p5=1&p6=L&p7=100");
  Book("p0=A001&p1=0&p3=S&p4=2303&p5=1&p6=L&p7=50");
  sim.MarketTrade("2303", 50, 1000);  // the last sell is filled: nothing left to cancel
  Query(host.orderModel.get(), kReportTagOrders);
  ASSERT_EQ(host.orders.GetRowCount(), 4);
  host.orderModel->CheckAll(FALSE, FALSE);  // every cancellable sell
  const std::vector<bool> kSells = {false, true, true, false};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(host.orderModel->IsRowChecked(row) != FALSE, kSells[row]) << row;
  host.orderModel->CheckAll(TRUE, TRUE);
  const std::vector<bool> kAll = {true, true, true, false};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(host.orderModel->IsRowChecked(row) != FALSE, kAll[row]) << row;
  ClickOrderCell(3, OrderCol::kCheck);
  EXPECT_FALSE(host.orderModel->IsRowChecked(3)) << "a box that cannot change stays clear";

  // The second sell is filled at the broker: its refresh clears its tick, the first sell keeps its own.
  sim.MarketTrade("2330", 590, 1000);
  const auto booked = sim.StockOrders();
  HVP_NOTIFY notice = OrderNotice(booked[1].orderNo);
  ASSERT_TRUE(host.orderModel->QueryMulti(&notice));
  ASSERT_TRUE(host.RefreshesAnswered());
  EXPECT_FALSE(host.orderModel->IsRowChecked(1));
  EXPECT_TRUE(host.orderModel->IsRowChecked(2));
  std::vector<COrder> checked;
  ASSERT_TRUE(host.orderModel->GetCheckedOrders(&checked));
  ASSERT_EQ(checked.size(), 2u);
  EXPECT_EQ(checked[0].reportRow, 0);
  EXPECT_EQ(checked[1].reportRow, 2);
}

TEST_F(StockReportTest, ANotifiedFillHeadsTheFillReport) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=580");
  sim.MarketTrade("2330", 575, 1000);
  Query(host.matchModel.get(), kReportTagFills);
  ASSERT_EQ(host.fills.GetRowCount(), 1);
  sim.MarketTrade("2330", 578, 2000);
  HVP_NOTIFY notice{};
  std::strcpy(notice.tsid, kBrokerTsid);
  std::strcpy(notice.account, "A001");
  notice.market = kReportAccountStock;
  std::strcpy(notice.match.orderNo, sim.StockOrders()[0].orderNo.c_str());
  notice.match.refresh = HVP_NOTIFY_REFRESH_FILL;
  ASSERT_TRUE(host.matchModel->QuerySingle(&notice));
  ASSERT_TRUE(host.RefreshesAnswered());
  ASSERT_EQ(host.fills.GetRowCount(), 2);
  EXPECT_EQ(FillCell(0, FillCol::kPrice), "578");
  EXPECT_EQ(FillCell(0, FillCol::kQuantity), "2" + LoadString(kReportStrUnitWord));
  EXPECT_EQ(FillCell(1, FillCol::kPrice), "575");
  ASSERT_TRUE(host.matchModel->QuerySingle(&notice));
  ASSERT_TRUE(host.RefreshesAnswered());
  EXPECT_EQ(host.fills.GetRowCount(), 2) << "known fills change nothing";
}

// A notice's refresh and the report's full query answer in either order (the broker is slow): a refresh asked
// after the query was made is merged over the query's rows, even when the window hears it first (then once the
// rows came); one asked before is left alone, the query's rows being as new. A merged row takes the newest stamp
// of the report.
TEST_F(StockReportTest, ANoticesRefreshIsMergedOverTheFullQuerysRowsOnlyWhenAskedAfterTheQueryWasMade) {
  for (int i = 0; i < 3; ++i) Book(StrFormat("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=%d", 570 + i));
  const auto booked = sim.StockOrders();
  ASSERT_EQ(booked.size(), 3u);
  ITSObject* service = CDealMgr::GetTSObject(kBrokerTsid);
  ASSERT_NE(service, nullptr);
  HVP_ACCOUNT_INFO account{};
  ASSERT_TRUE(host.BuildAccountRequestFor(service, "A001", kReportAccountStock, &account));
  const HVP_ORDER_KEY key = MakeReportOrderKey(booked[0].orderNo, 0);
  const struct {
    const char* what;
    int serial;
    bool comesFirst;
    bool merged;
  } kCases[] = {{"asked after the query was made", INT_MAX, true, true},
                {"asked before it", 0, true, false},
                {"asked before it, come after its answer", 0, false, false},
                {"asked after it, come after its answer", INT_MAX, false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The first order as the broker's day holds it, found as the refresh finds it.
    ITSResultStockOrderMatch* found = nullptr;
    ASSERT_TRUE(HVPGet_QueryOrderMatch2(service, &account, &key, &found));
    auto answer = std::make_unique<TSOrderRefreshAnswer>();
    answer->account = "A001";
    answer->answered = true;
    answer->serial = c.serial;
    TSOrderRefreshItem item;
    item.key = key;
    item.byNumber = true;
    item.marks = 1u << kReportTagOrders;
    item.stock.reset(found, [](ITSResultStockOrderMatch* r) { r->Release(); });
    answer->items.push_back(item);
    // Queued before the query, the window takes it while the query has not answered.
    if (c.comesFirst) {
      ASSERT_TRUE(PostOwnedMessage(host.GetSafeHwnd(), WM_TRADE_ORDER_REFRESHED, std::move(answer)));
    }
    Query(host.orderModel.get(), kReportTagOrders);
    if (!c.comesFirst) {
      ASSERT_TRUE(PostOwnedMessage(host.GetSafeHwnd(), WM_TRADE_ORDER_REFRESHED, std::move(answer)));
      ASSERT_TRUE(PumpMessagesUntil([] { return GetMessageQueueStatus().posted == 0; }, 5000));
    }
    ASSERT_EQ(host.orders.GetRowCount(), 3);
    std::int64_t newest = 0;
    std::int64_t first = -1;
    for (int row = 0; row < 3; ++row) {
      std::int64_t stamp = 0;
      ASSERT_TRUE(host.orderModel->GetRowStamp(row, &stamp));
      newest = std::max(newest, stamp);
      const ReportRowOrderPtr order = host.orderModel->GetRowOrder(row);
      ASSERT_NE(order, nullptr);
      if (order->order.orderNo == booked[0].orderNo) first = stamp;
    }
    EXPECT_EQ(first == newest, c.merged) << "the first order, loaded first, is newest only when merged after";
  }
  service->Release();
}
