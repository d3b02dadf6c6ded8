// The bid/ask pane's split window (offscreen): the chart above the table, a part hidden and shown again, the
// dragged heights kept in the settings and the repaints after a data notification. A unit test of the split
// window: its host stands where the pane stands (BidAskHostFixture.h).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskQuoteTable.h"
#include "tick/bidask/BidAskSplitWnd.h"
#include "tick/tests/BidAskHostFixture.h"

namespace {

using namespace bidasktest;

class BidAskSplitWndTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    split = std::make_unique<CBidAskSplitWnd>();
    ASSERT_TRUE(split->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300), &host, 1));
    AddUpdates(5);
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    split.reset();
    HostTest::TearDown();
  }
  std::unique_ptr<CBidAskSplitWnd> split;
};

TEST_F(BidAskSplitWndTest, TheChartStaysAboveTheTableAsPartsComeAndGo) {
  ASSERT_TRUE(split->CreateParts(TRUE, TRUE, 2, 1));
  ASSERT_EQ(split->GetPaneCount(), 2);
  ASSERT_NE(split->GetChart(), nullptr);
  CBidAskQuoteTable* table = split->GetTable();
  ASSERT_NE(table, nullptr);
  // Two thirds for the chart.
  EXPECT_NEAR(split->GetPaneRect(0).Height(), 2 * split->GetPaneRect(1).Height(), 4);
  // The chart goes: the table alone, the same window, over the whole split.
  split->ShowParts(FALSE, TRUE);
  ASSERT_EQ(split->GetPaneCount(), 1);
  EXPECT_EQ(split->GetChart(), nullptr);
  EXPECT_EQ(split->GetTable(), table);
  EXPECT_GT(split->GetPaneRect(0).Height(), 280);
  // It comes back above the table.
  split->ShowParts(TRUE, TRUE);
  ASSERT_EQ(split->GetPaneCount(), 2);
  ASSERT_NE(split->GetChart(), nullptr);
  ASSERT_NE(split->GetTable(), nullptr);
  EXPECT_LT(split->GetPaneRect(0).top, split->GetPaneRect(1).top);
  // The table goes: the chart alone; neither part wanted keeps the table.
  split->ShowParts(TRUE, FALSE);
  ASSERT_EQ(split->GetPaneCount(), 1);
  EXPECT_NE(split->GetChart(), nullptr);
  EXPECT_EQ(split->GetTable(), nullptr);
  split->ShowParts(FALSE, FALSE);
  EXPECT_EQ(split->GetChart(), nullptr);
  EXPECT_NE(split->GetTable(), nullptr);
}

TEST_F(BidAskSplitWndTest, ADraggedBarIsKeptAndLaysTheSplitOutAgain) {
  ASSERT_TRUE(split->CreateParts(TRUE, TRUE, 1, 1));
  const CRect upper = split->GetPaneRect(0);
  ASSERT_TRUE(split->MoveBar(CPoint(400, upper.bottom), CPoint(400, upper.bottom + 60)));
  split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(400, upper.bottom + 60));
  int top = 0, down = 0;
  host.data.GetSplitSizes(top, down);
  EXPECT_EQ(top, split->GetPaneRect(0).Height());
  EXPECT_EQ(down, split->GetPaneRect(1).Height());
  EXPECT_GT(top, down);
  // The page made again takes the kept heights.
  const CRect dragged = split->GetPaneRect(0);
  split->DestroyPanes();
  ASSERT_TRUE(split->CreateParts(TRUE, TRUE, top, down));
  EXPECT_NEAR(split->GetPaneRect(0).Height(), dragged.Height(), 3);
}

TEST_F(BidAskSplitWndTest, AReplacedListRefreshesTheTableAndRepaintsTheWholeChart) {
  ASSERT_TRUE(split->CreateParts(TRUE, TRUE, 1, 1));
  std::map<HWND, std::vector<CRect>> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { invalidated[hwnd].push_back(rect); });
  CBidAskChart* chart = split->GetChart();
  CBidAskQuoteTable* table = split->GetTable();
  CRect chartClient, tableClient;
  chart->GetClientRect(&chartClient);
  table->GetClientRect(&tableClient);
  split->OnDataNotify(6);
  ASSERT_FALSE(invalidated[chart->GetSafeHwnd()].empty());
  EXPECT_EQ(invalidated[chart->GetSafeHwnd()].back(), chartClient);
  ASSERT_FALSE(invalidated[table->GetSafeHwnd()].empty());
  EXPECT_EQ(invalidated[table->GetSafeHwnd()].back(), tableClient);
  EXPECT_EQ(table->GetLastShown(), host.rows.GetRowCount() - 1);
  // Types other than the data's change nothing.
  invalidated.clear();
  split->OnDataNotify(2);
  EXPECT_TRUE(invalidated.empty());
}

// The split's own drawing: the pane's background colour at its edge, beside each part's right edge and above the
// lower part, the light edge of the upper part's frame in the bar below it.
TEST_F(BidAskSplitWndTest, ThePartsStandInFramesOnTheButtonFace) {
  ASSERT_TRUE(split->CreateParts(TRUE, TRUE, 1, 1));
  CRect client;
  split->GetClientRect(&client);
  ClientPicture picture;
  ASSERT_TRUE(picture.Make(split.get()));
  CDC& dc = picture.dc;
  split->DrawBackground(&dc);
  const CRect upper = split->GetPaneRect(0);
  const CRect lower = split->GetPaneRect(1);
  ASSERT_GE(lower.top - upper.bottom, 2) << "a bar between the parts";
  const COLORREF back = host.colors.GetColor(bidask::kColorBackground);
  const struct {
    CPoint at;
    COLORREF colour;
    const char* what;
  } cases[] = {
      {CPoint(0, client.Height() / 2), back, "the split's edge"},
      {CPoint(upper.left + upper.Width() / 2, upper.bottom), GetSysColor(COLOR_BTNHIGHLIGHT), "the upper frame's foot"},
      {CPoint(upper.left + upper.Width() / 2, lower.top - 1), back, "the lower frame's head"},
  };
  ASSERT_NE(back, GetSysColor(COLOR_BTNHIGHLIGHT));
  for (const auto& c : cases) EXPECT_EQ(dc.GetPixel(c.at.x, c.at.y), c.colour) << c.what;
}

}  // namespace
