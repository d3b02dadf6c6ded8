// The bid/ask ladder of a Hong Kong symbol in a tick pane (offscreen): how many levels fit, the scroll bar and
// its steps, bare full screen, and a picture of the ladder a person can look at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/FlatScrollbar.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickBidAskWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

class TickBidAskTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    // Five levels a side around 72.50, in thousandths as the Hong Kong feed sends them.
    for (int i = 0; i < kLadderLevels; ++i) {
      const int bid = 72450 - 50 * i, ask = 72500 + 50 * i;
      CQuoteStore::SetField(kHostHongKong, kLadderBidPriceFirst + i, bid, Price(bid));
      CQuoteStore::SetField(kHostHongKong, kLadderAskPriceFirst + i, ask, Price(ask));
    }
    CQuoteStore::SetField(kHostHongKong, kLadderBidSummary, 1285, "1,285");
    CQuoteStore::SetField(kHostHongKong, kLadderAskSummary, 2310, "2,310");
    CQuoteStore::SetField(kHostHongKong, kFieldTradeUnit, 1);
    OpenWith(RUNTIME_CLASS(CTickBidAskWnd), kHostHongKong);
    ladder = dynamic_cast<CTickBidAskWnd*>(Hosted());
    ASSERT_NE(ladder, nullptr);
    ladder->MoveWindow(CRect(0, 0, 300, 400));
    ASSERT_EQ(ladder->GetVisibleLevels(), kLadderLevels);
    levelTop = ladder->GetBidLevelRect(0).top;
    line = ladder->GetBidLevelRect(0).Height();
    ASSERT_GT(line, 0);
  }
  static std::string Price(int thousandths) {
    return std::to_string(thousandths / 1000) + "." + std::to_string(thousandths % 1000 / 100) +
           std::to_string(thousandths % 100 / 10);
  }
  // Sizes the ladder to hold n level rows (and half a row more).
  void RoomFor(int n) { ladder->MoveWindow(CRect(0, 0, 300, levelTop + n * line + line / 2)); }
  bool BarShown() const {
    return ladder->GetScrollBar() != nullptr && ladder->GetScrollBar()->IsWindowVisible();
  }
  int Scroll(UINT code) {
    ladder->SendMessage(WM_VSCROLL, code, 0);
    return ladder->GetFirstLevel();
  }

  // A broker queue in the explicit layout: two bid levels of 1 and 0 brokers and one ask level of 1, then five
  // bid counts (3, 0, 4, 0, 0) and one ask count (2).
  static void AddBrokerQueue() {
    const int entries[] = {2, 1, 72450, 100, 1, 72400, 50, 0, 72500, 80, 1, 7, 8, 3, 0, 4, 0, 0, 2};
    for (int value : entries) {
      QuoteFields tick;
      tick[48].number = value;
      CQuoteStore::AddTick(kHostHongKong, kBrokerQueueExplicitSeries, tick);
    }
  }
  void NotifyTick() {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kHostHongKong));
  }

  CTickBidAskWnd* ladder = nullptr;
  int levelTop = 0;
  int line = 0;
};

TEST_F(TickBidAskTest, RoomForFiveLevelsShowsNoScrollBar) {
  // The Hong Kong page makes its windows by class name.
  EXPECT_EQ(CRuntimeClass::FromName("CTickBidAskWnd"), RUNTIME_CLASS(CTickBidAskWnd));
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(ladder->GetFirstLevel(), 0);
  // The two sides' level rows stand side by side, row under row.
  EXPECT_LT(ladder->GetBidLevelRect(0).right, ladder->GetAskLevelRect(0).left);
  EXPECT_EQ(ladder->GetBidLevelRect(4).top, levelTop + 4 * line);
}

TEST_F(TickBidAskTest, RoomForThreeLevelsPagesByThreeAndLineDownStopsAtLevel2) {
  RoomFor(3);
  EXPECT_EQ(ladder->GetVisibleLevels(), 3);
  ASSERT_TRUE(BarShown());
  EXPECT_EQ(ladder->GetScrollBar()->GetPageSize(), 3);
  EXPECT_EQ(ladder->GetScrollBar()->GetDlgCtrlID(), static_cast<int>(kLadderScrollBarId));
  // The ask rows leave the bar its room.
  CRect bar;
  ladder->GetScrollBar()->GetWindowRect(&bar);
  ASSERT_TRUE(ScreenToClient(ladder->GetSafeHwnd(), &bar));
  EXPECT_LE(ladder->GetAskLevelRect(0).right, bar.left);
  const struct {
    UINT code;
    int first;
  } steps[] = {{SB_LINEDOWN, 1}, {SB_LINEDOWN, 2}, {SB_LINEDOWN, 2}, {SB_LINEUP, 1}, {SB_PAGEUP, 0},
               {SB_PAGEDOWN, 2}, {SB_LINEUP, 1},  {SB_LINEUP, 0},   {SB_LINEUP, 0}};
  for (const auto& step : steps) {
    EXPECT_EQ(Scroll(step.code), step.first) << step.code;
    EXPECT_EQ(ladder->GetScrollBar()->GetScrollPos(), step.first);
  }
  // Room for all five again hides the bar and shows from level 0.
  EXPECT_EQ(Scroll(SB_PAGEDOWN), 2);
  RoomFor(5);
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(ladder->GetFirstLevel(), 0);
}

TEST_F(TickBidAskTest, BareFullScreenShowsNoScrollBar) {
  main.bareFullScreen = TRUE;
  RoomFor(2);
  EXPECT_EQ(ladder->GetVisibleLevels(), 2);
  EXPECT_FALSE(BarShown());
}

TEST_F(TickBidAskTest, CountsComeFromTheBrokerQueueOnceItsTicksArrive) {
  // No broker ticks yet: every level's count is 0.
  EXPECT_EQ(ladder->GetLevelCount(0, 0), 0);
  EXPECT_FALSE(ladder->IsDataChanged());
  CStockKey::SetInfoArray(kBrokerNameInfoKind, {{"0007", "0007", "Seven"}});
  AddBrokerQueue();
  NotifyTick();
  EXPECT_TRUE(ladder->IsDataChanged());
  const struct {
    int level, side, count;
  } counts[] = {{0, 0, 3}, {1, 0, 0}, {2, 0, 4}, {4, 0, 0}, {0, 1, 2}, {1, 1, 0}, {5, 0, 0}, {0, 2, 0}};
  for (const auto& c : counts) EXPECT_EQ(ladder->GetLevelCount(c.level, c.side), c.count) << c.level << "/" << c.side;
  EXPECT_EQ(ladder->GetBrokerCount(0, 0), 1);
  std::string quantity;
  EXPECT_EQ(ladder->GetLevelQuantityText(0, 1, quantity), 80);
  EXPECT_EQ(quantity, "80");
  EXPECT_EQ(ladder->GetRows().GetRows(0), (std::vector<std::string>{"0007", "-1s", ""}));
  EXPECT_EQ(ladder->GetRows().GetNames(0), (std::vector<std::string>{"Seven", "-1s", ""}));
  CStockKey::SetInfoArray(kBrokerNameInfoKind, {});
  // Another symbol's tick leaves the decoded queue alone.
  ladder->ClearDataChanged();
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kHostListed));
  EXPECT_FALSE(ladder->IsDataChanged());
  EXPECT_EQ(ladder->GetLevelCount(0, 0), 3);
}

TEST_F(TickBidAskTest, APictureOfAHongKongLadder) {
  AddBrokerQueue();
  NotifyTick();
  RoomFor(3);
  Scroll(SB_LINEDOWN);
  const std::string png = testing::TempDir() + "tick-bidask-ladder.png";
  ASSERT_TRUE(RenderToPng(ladder, png));
  RoomFor(5);
  EXPECT_TRUE(RenderToPng(ladder, testing::TempDir() + "tick-bidask-ladder-5.png"));
}

}  // namespace
