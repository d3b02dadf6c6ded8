// The trade report pane with rows: the stock account's orders queried from the simulated broker over https on
// loopback through the trade-service plug-in, shown in the pane's own order report (offscreen). The selection
// menu of button 742 (its four items; buys, sells, all, none ticked), and the check column's heading, which
// ticks and clears every order in turn.
// The pane has no main frame here, so it shows the combined layout, as a view without mode data does.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/testing/Spin.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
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

}  // namespace
