// The trade report pane with rows: the stock account's orders queried from the simulated broker over https on
// loopback through the trade-service plug-in, shown in the pane's own order report (offscreen). The selection
// menu of button 742 (its four items; buys, sells, all, none ticked), the check column's heading, which ticks
// and clears every order in turn, the new rows' marks (the focus, the newest stamp kept, the mark colours and
// their three seconds), the cells' tips and the model's rows the reports ask for, and each layout's trimming of
// the orders' prices.
// The pane has no main frame here, so it shows the combined layout, as a view without mode data does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/StrUtil.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/StockTradeRec.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/testing/Spin.h"
#include "trade/reportpane/QuickReportCombineStyle.h"
#include "trade/reportpane/TradeReportCombineStyle.h"
#include "trade/reportpane/TradeReportHorizontalStyle.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reportpane/TradeReportVerticalStyle.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "trade/tests/ReportBrokerTest.h"

namespace {

class RowsPaneHost : public CDialog {
 public:
  RowsPaneHost() : CDialog(5) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("host").Size(900, 400); }
};

class TradeReportPaneRowsTest : public ReportBrokerTest {
 protected:
  void SetUp() override {
    ReportBrokerTest::SetUp();
    CreateStockMgr();
    ASSERT_TRUE(host_.Create(5, nullptr));
    host_.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    CMenu::SetTrackResponder(nullptr);
    if (pane_ && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_.reset();
    host_.DestroyWindow();
    DestroyStockMgr();
    ReportBrokerTest::TearDown();
  }
  void Book(const std::string& form) { BookAtBroker(sim.Port(), "eOrder.aspx", form); }
  // The pane made and loaded with the service's accounts; its stock order report queried until it shows rows.
  CTradeReportPaneImpl& Open(int rows) {
    pane_ = std::make_unique<CTradeReportPane>();
    EXPECT_TRUE(pane_->CreatePane(&host_));
    pane_->ShowWindow(SW_SHOW);
    pane_->Reload(kBrokerTsid, TRUE);
    CTradeReportPaneImpl& impl = *pane_->GetImpl();
    EXPECT_TRUE(SpinUntil([&] { return impl.GetOrderReportCtrl().GetRowCount() == rows; }, 30000))
        << impl.GetOrderReportCtrl().GetRowCount();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    return impl;
  }
  // The sides of the ticked rows, top first ('B' or 'S').
  std::string Ticked(CTradeReportPaneImpl& impl) {
    std::string sides;
    CTradeAuthMatchReportInterface* report = impl.GetOrderReport();
    for (int row = 0; row < impl.GetOrderReportCtrl().GetRowCount(); ++row)
      if (report->IsRowChecked(row)) sides += report->GetRowOrder(row)->order.side;
    return sides;
  }

  RowsPaneHost host_;
  std::unique_ptr<CTradeReportPane> pane_;
};

TEST_F(TradeReportPaneRowsTest, TheSelectionMenuTicksBuysSellsAllOrNone) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  Book("p0=A001&p1=0&p3=S&p4=2330&p5=1&p6=L&p7=590");
  Book("p0=A001&p1=0&p3=B&p4=2317&p5=2&p6=L&p7=100");
  CTradeReportPaneImpl& impl = Open(3);
  auto sorted = [](std::string s) {
    std::sort(s.begin(), s.end());
    return s;
  };
  struct Case {
    UINT command;
    std::string ticked;  // sorted sides
    bool allChecked;
  };
  const Case cases[] = {
      {58230, "BB", false}, {58231, "S", false}, {58232, "BBS", true}, {58233, "", false}, {0, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> items;
    CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuString(i, MF_BYPOSITION));
      return c.command;
    });
    pane_->SendMessage(WM_COMMAND, IDC_TRADE_REPORT_SELECT, 0);
    const std::vector<std::string> expected = {LoadString(58230), LoadString(58231), LoadString(58232),
                                               LoadString(58233)};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(sorted(Ticked(impl)), c.ticked);
    EXPECT_EQ(impl.IsAllChecked(), c.allChecked);
  }
}

TEST_F(TradeReportPaneRowsTest, TheCheckColumnsHeadingTicksAndClearsEveryOrder) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  Book("p0=A001&p1=0&p3=S&p4=2330&p5=1&p6=L&p7=590");
  CTradeReportPaneImpl& impl = Open(2);
  CKvtReportCtrl& orders = impl.GetOrderReportCtrl();
  const CReportColumn* check = orders.FindColumn(impl.GetOrderReport()->GetCheckColumn());
  ASSERT_NE(check, nullptr);
  const CReportColumn* other = orders.FindColumn(impl.GetOrderReport()->GetCheckColumn() + 2);
  ASSERT_NE(other, nullptr);
  struct Step {
    const CReportColumn* heading;
    size_t ticked;
    bool allChecked;
  };
  // Another heading sorts and leaves the ticks alone.
  const Step steps[] = {{check, 2, true}, {other, 2, true}, {check, 0, false}, {check, 2, true}};
  for (const Step& s : steps) {
    ASSERT_TRUE(orders.ClickHeaderAsUser(s.heading));
    EXPECT_EQ(Ticked(impl).size(), s.ticked);
    EXPECT_EQ(impl.IsAllChecked(), s.allChecked);
  }
  // A click on a row's check box (notification 1376) toggles that row alone.
  int column = -1;
  for (int c = 0; c < orders.GetColumnCount(); ++c)
    if (orders.GetColumn(c) == check) column = c;
  CRect cell;
  ASSERT_TRUE(orders.GetCellRect(0, column, &cell));
  ASSERT_TRUE(orders.ClickRowAsUser(0, check, cell.CenterPoint()));
  EXPECT_EQ(Ticked(impl).size(), 1u);
  EXPECT_FALSE(impl.GetOrderReport()->IsRowChecked(0));
}

TEST_F(TradeReportPaneRowsTest, NewOrdersTakeTheFocusAndTheNewestStampIsKept) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  Book("p0=A001&p1=0&p3=S&p4=2330&p5=1&p6=L&p7=590");
  CTradeReportPaneImpl& impl = Open(2);
  CKvtReportCtrl& orders = impl.GetOrderReportCtrl();
  CTradeAuthMatchReportInterface* report = impl.GetOrderReport();
  auto stamp = [&](int row) { return report->GetRowOrder(row)->order.orderStamp; };
  // Every row of the first answer is new: the focus ends on the last of them.
  EXPECT_EQ(impl.GetLastOrderKey(), std::max(stamp(0), stamp(1)));
  EXPECT_EQ(orders.GetFocusedRow(), 1);
  EXPECT_TRUE(orders.IsRowSelected(1));
  const std::int64_t before = impl.GetLastOrderKey();

  // A new order the broker booked since comes first and takes the focus at the next tick.
  Book("p0=A001&p1=0&p3=B&p4=2317&p5=2&p6=L&p7=100");
  HVP_NOTIFY notice{};
  std::strcpy(notice.tsid, kBrokerTsid);
  std::strcpy(notice.account, "A001");
  notice.market = kReportAccountStock;
  notice.order.count = 1;
  std::strcpy(notice.order.orderId[0], sim.StockOrders().back().orderNo.c_str());
  pane_->SendMessage(WM_TRADE_NOTIFY, 4, reinterpret_cast<LPARAM>(&notice));
  // The notice's refresh answered and the next tick showed what it merged.
  ASSERT_TRUE(SpinUntil([&] { return !impl.IsRefreshing() && !impl.IsOrderDirty(); }, 10000));
  ASSERT_EQ(orders.GetRowCount(), 3);
  EXPECT_EQ(report->GetRowOrder(0)->order.orderNo, sim.StockOrders().back().orderNo);
  EXPECT_GT(impl.GetLastOrderKey(), before);
  EXPECT_EQ(impl.GetLastOrderKey(), stamp(0));
  EXPECT_EQ(orders.GetFocusedRow(), 0);
  EXPECT_TRUE(orders.IsRowSelected(0));
  EXPECT_FALSE(orders.IsRowSelected(1));
  EXPECT_TRUE(boxes.empty());
}

// The report's own virtual rows mark by their selection: three orders of one notice are selected as they come,
// the focus ends on the last of them in row order, only the newest stays selected, and three seconds later it
// is deselected too; the rows before them lose their marks.
TEST_F(TradeReportPaneRowsTest, ThreeNewOrdersOfOneNoticeKeepOnlyTheNewestSelectedForThreeSeconds) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  CTradeReportPaneImpl& impl = Open(1);
  CKvtReportCtrl& orders = impl.GetOrderReportCtrl();
  ASSERT_TRUE(orders.IsVirtualMode());
  EXPECT_TRUE(orders.IsRowSelected(0)) << "the first answer's row is new";
  HVP_NOTIFY notice{};
  std::strcpy(notice.tsid, kBrokerTsid);
  std::strcpy(notice.account, "A001");
  notice.market = kReportAccountStock;
  for (const char* form : {"p0=A001&p1=0&p3=S&p4=2330&p5=1&p6=L&p7=590", "p0=A001&p1=0&p3=B&p4=2317&p5=2&p6=L&p7=100",
                           "p0=A001&p1=0&p3=S&p4=2303&p5=3&p6=L&p7=50"}) {
    Book(form);
    std::strcpy(notice.order.orderId[notice.order.count++], sim.StockOrders().back().orderNo.c_str());
  }
  pane_->SendMessage(WM_TRADE_NOTIFY, 4, reinterpret_cast<LPARAM>(&notice));
  // The notice's refresh answered and the next tick showed what it merged.
  ASSERT_TRUE(SpinUntil([&] { return !impl.IsRefreshing() && !impl.IsOrderDirty(); }, 10000));
  ASSERT_EQ(orders.GetRowCount(), 4);
  // Each merged order headed the rows: the last of the notice is row 0 and the newest.
  EXPECT_EQ(impl.GetOrderReport()->GetRowOrder(0)->order.orderNo, sim.StockOrders().back().orderNo);
  const auto selectedRows = [&] {
    std::vector<int> rows;
    for (int row = 0; row < orders.GetRowCount(); ++row)
      if (orders.IsRowSelected(row)) rows.push_back(row);
    return rows;
  };
  EXPECT_EQ(orders.GetFocusedRow(), 2);
  EXPECT_EQ(selectedRows(), std::vector<int>{0});
  SpinFor(1500);
  EXPECT_EQ(selectedRows(), std::vector<int>{0}) << "the newest keeps its mark for three seconds";
  EXPECT_TRUE(SpinUntil([&] { return selectedRows().empty(); }, 3000));
  EXPECT_EQ(orders.GetFocusedRow(), 2) << "the focus stays";
  EXPECT_TRUE(boxes.empty());
}

// A unit test of the marks of rows that hold their orders (the reports the pane makes show virtual rows): the
// test fills the pane's order report with such rows itself.
TEST_F(TradeReportPaneRowsTest, RowsHoldingTheirOrdersMarkOnlyTheNewestAndShowItInTheMarkColours) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  CTradeReportPaneImpl& impl = Open(1);
  CKvtReportCtrl& orders = impl.GetOrderReportCtrl();
  struct Case {
    std::vector<int> stamps;  // above the last key, in row order
    std::vector<bool> marked;
    int newest;
  };
  const Case cases[] = {
      {{1, 2, 3}, {false, false, true}, 3},
      {{3, 2, 1}, {true, false, false}, 3},  // newest first, as the reports show them
      {{0, 2, -1}, {false, true, false}, 2},  // not above the last key: never new
      {{0, -1}, {false, false}, 0},
  };
  auto marked = [&](int row) { return static_cast<CStockTradeRec*>(orders.GetRowRecord(row))->IsSignal() != FALSE; };
  auto colours = [&](int row) {
    ReportItemMetrics metrics;
    orders.GetItemMetrics(row, orders.GetColumn(0), &metrics);
    return std::make_pair(metrics.foreground, metrics.background);
  };
  const auto markColours = std::make_pair(kReportNewRowText, kReportNewRowGround);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newest);
    const std::int64_t base = impl.GetLastOrderKey();
    impl.ClearReport(orders);
    for (int stamp : c.stamps) {
      auto order = std::make_unique<COrder>();
      order->orderStamp = base + stamp;
      orders.AddRecord2(std::make_unique<CStockTradeRec>(std::move(order)), FALSE);
    }
    orders.Populate();
    impl.MarkNewRows(false);
    EXPECT_EQ(impl.GetLastOrderKey(), base + c.newest);
    for (size_t row = 0; row < c.stamps.size(); ++row) {
      EXPECT_EQ(marked(static_cast<int>(row)), c.marked[row]) << row;
      EXPECT_EQ(colours(static_cast<int>(row)) == markColours, c.marked[row]) << row;
    }
  }
  // The newest mark stays three seconds.
  impl.ClearReport(orders);
  auto order = std::make_unique<COrder>();
  order->orderStamp = impl.GetLastOrderKey() + 1;
  orders.AddRecord2(std::make_unique<CStockTradeRec>(std::move(order)), FALSE);
  orders.Populate();
  impl.MarkNewRows(false);
  ASSERT_TRUE(marked(0));
  SpinFor(1500);
  EXPECT_TRUE(marked(0));
  EXPECT_TRUE(SpinUntil([&] { return !marked(0); }, 3000));
  EXPECT_NE(colours(0), markColours);
}

TEST_F(TradeReportPaneRowsTest, ACellsTipIsItsTextAndTheReportsAskTheModelsRows) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  Book("p0=A001&p1=0&p3=S&p4=2317&p5=3&p6=L&p7=590");
  CTradeReportPaneImpl& impl = Open(2);
  CKvtReportCtrl& orders = impl.GetOrderReportCtrl();
  CRect client;
  orders.GetClientRect(&client);
  int tips = 0;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < orders.GetColumnCount(); ++column) {
      CRect cell;
      // Hidden columns, and those scrolled out of view, have no tip to show.
      if (!orders.GetCellRect(row, column, &cell) || !client.PtInRect(cell.CenterPoint())) continue;
      const std::string text = orders.GetItemText(row, column);
      if (text.empty()) continue;
      KvtReportTip tip;
      EXPECT_EQ(orders.QueryToolTip(cell.CenterPoint(), &tip), text) << row << " " << column;
      EXPECT_EQ(tip.rect, cell);
      ++tips;
    }
  }
  EXPECT_GE(tips, 8);
  // Below the rows: no tip.
  EXPECT_EQ(orders.QueryToolTip(CPoint(client.left + 5, client.bottom - 2)), "");
  // The stock reports show the model's rows in their own order.
  for (int row = 0; row < 2; ++row) EXPECT_EQ(orders.SendReportCommand(row), row);
}

TEST_F(TradeReportPaneRowsTest, EachLayoutTrimsTheOrdersPricesOrShowsThemWhole) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  CTradeReportPaneImpl& impl = Open(1);
  CKvtReportCtrl& orders = impl.GetOrderReportCtrl();
  auto price = [&] {
    for (int c = 0; c < orders.GetColumnCount(); ++c)
      if (orders.GetColumn(c)->GetItemIndex() == CQuickStockAuthQuery::kPrice) return orders.GetItemText(0, c);
    return std::string("(no column)");
  };
  // The pane without a main frame shows the combined layout: the price as the broker priced it.
  const std::string whole = price();
  EXPECT_EQ(CStrUtil::TrimNumberString(whole), "580");
  EXPECT_NE(whole, "580");
  CTradeReportCombineStyle combined(&impl);
  CTradeReportHorizontalStyle horizontal(&impl);
  CTradeReportVerticalStyle vertical(&impl);
  CQuickReportCombineStyle quickWhole(&impl, 2);
  CQuickReportCombineStyle quickTrimmed(&impl, 0);
  CQuickReportCombineStyle quickFills(&impl, 1);
  struct Case {
    const char* layout;
    CTradeReportLayoutStyle* style;
    std::string text;
  };
  const Case cases[] = {{"side by side", &horizontal, "580"}, {"combined", &combined, whole},
                        {"stacked", &vertical, "580"},        {"quick kind 2", &quickWhole, whole},
                        {"quick kind 0", &quickTrimmed, "580"}, {"quick fills leave the orders", &quickFills, "580"}};
  for (const Case& c : cases) {
    c.style->ApplyNumberTrim();
    EXPECT_EQ(price(), c.text) << c.layout;
  }
}

}  // namespace
