// The bid/ask pane's table (offscreen): the cell texts and trend texts, the closing record without a trend,
// per-record changes against totals, the columns that give way in a narrow table and following the newest
// record while scrolling. A unit test of the table: its host stands where the pane stands (BidAskHostFixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Screenshot.h"
#include "tick/bidask/BidAskQuoteTable.h"
#include "tick/tests/BidAskHostFixture.h"

namespace {

using namespace bidasktest;

class BidAskQuoteTableTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    table = std::make_unique<CBidAskQuoteTable>();  // as the split window owns it
    ASSERT_TRUE(table->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300), &host, 1));
  }
  void Paint() { PaintInto(table.get()); }
  int Scroll(UINT code) {
    table->SendMessage(WM_VSCROLL, code, 0);
    return table->GetLastShown();
  }
  void TearDown() override {
    table.reset();
    HostTest::TearDown();
  }
  std::unique_ptr<CBidAskQuoteTable> table;
};

TEST_F(BidAskQuoteTableTest, TrendsFollowHowTheThreeValuesStand) {
  const struct {
    double a, b, c;
    int id;
  } cases[] = {{4, 4, 4, 40227}, {5, 5, 3, 40228}, {5, 5, 7, 40229}, {1, 3, 3, 40230}, {4, 3, 3, 40231},
               {5, 2, 5, 40232}, {5, 8, 5, 40233}, {3, 2, 1, 40234}, {3, 1, 2, 40235}, {2, 1, 3, 40236},
               {2, 3, 1, 40237}, {1, 3, 2, 40238}, {1, 2, 3, 40239}, {-1, -2, -3, 40234}};
  for (const auto& c : cases)
    EXPECT_EQ(CBidAskQuoteTable::TrendStringId(c.a, c.b, c.c), c.id) << c.a << " " << c.b << " " << c.c;
  // Walked by characters: each mark in its line's colour, each separator in the text colour.
  const auto glyphs = CBidAskQuoteTable::TrendGlyphs(LoadString(40236));
  ASSERT_EQ(glyphs.size(), 5u);
  const std::vector<std::pair<std::string, int>> expected = {
      {LoadString(40242), 78}, {">", 21}, {LoadString(40240), 28}, {">", 21}, {LoadString(40241), 29}};
  EXPECT_EQ(glyphs, expected);
}

TEST_F(BidAskQuoteTableTest, QuantitiesShowInHundredthsOrWhole) {
  const struct {
    int value;
    double divisor;
    bool whole;
    const char* text;
  } cases[] = {{150000, 10000, false, "15.00"}, {-25000, 10000, false, "-2.50"}, {-1, 10000, false, "0.00"},
               {12345, 100, false, "123.45"},  {12345, 10000, true, "12345"},    {bidask::kMissingValue, 100, false, "--"}};
  for (const auto& c : cases)
    EXPECT_EQ(CBidAskQuoteTable::QuantityText(c.value, c.divisor, c.whole), c.text) << c.value;
}

TEST_F(BidAskQuoteTableTest, LinesShowChangesTotalsTheNewestAndTheClosingRecordNoTrend) {
  Add(At(9, 0, 0), {50000, 10000, 50000, 20000, 30000, 30000});
  Add(At(9, 0, 5), {100000, 40000, 60000, 30000, 40000, 50000});
  Add(At(13, 35, 0), {150000, 50000, 90000, 40000, 50000, 60000});
  table->RefreshAll();
  Paint();
  // The first record its own values: volumes 5, 5, 3 (A = B > C), counts 1, 2, 3 (A < B < C).
  EXPECT_EQ(table->GetLineText(0, 0), "09:00:00");
  EXPECT_EQ(table->GetLineText(0, 1), "5.00");
  EXPECT_EQ(table->GetLineText(0, 4), LoadString(40228));
  EXPECT_EQ(table->GetLineText(0, 8), LoadString(40239));
  EXPECT_EQ(table->GetLineText(0, 9), "5.00");
  // The second its changes: 5, 1, 1 and 3, 1, 2.
  EXPECT_EQ(table->GetLineText(1, 1), "5.00");
  EXPECT_EQ(table->GetLineText(1, 2), "1.00");
  EXPECT_EQ(table->GetLineText(1, 8), LoadString(40235));
  EXPECT_EQ(table->GetLineText(1, 9), "1.67");
  // Five minutes after the session's end: no trends.
  for (int column : {4, 8, 12}) EXPECT_EQ(table->GetLineText(2, column), "--") << column;
  // The totals line: the newest record as it stands.
  EXPECT_EQ(table->GetTotalsText(0), LoadString(40243));
  EXPECT_EQ(table->GetTotalsText(1), "15.00");
  EXPECT_EQ(table->GetTotalsText(9), "3.00");
  // Totals in every line once the table shows running totals.
  host.data.SetDataMode(0);
  Paint();
  EXPECT_EQ(table->GetLineText(1, 1), "10.00");
  ASSERT_TRUE(RenderToPng(&host, testing::TempDir() + "bidask-table.png"));
}

TEST_F(BidAskQuoteTableTest, ANarrowTableHidesColumnsFromTheLastLeftwards) {
  AddUpdates(3);
  table->RefreshAll();
  int previous = bidask::kTableColumns;
  for (int width : {900, 700, 500, 300, 120, 40}) {
    SCOPED_TRACE(width);
    table->MoveWindow(CRect(0, 0, width, 300));
    Paint();
    int shown = 0;
    while (shown < bidask::kTableColumns && !table->GetColumnRect(shown).IsRectEmpty()) ++shown;
    // The shown columns are the first ones, never more than in a wider table, each inside the table.
    for (int k = shown; k < bidask::kTableColumns; ++k) EXPECT_TRUE(table->GetColumnRect(k).IsRectEmpty()) << k;
    EXPECT_LE(shown, previous);
    if (shown > 0) {
      EXPECT_LE(table->GetColumnRect(shown - 1).right, width);
    }
    previous = shown;
  }
  EXPECT_LT(previous, bidask::kTableColumns);
  // A column switched off leaves its place to the next.
  table->MoveWindow(CRect(0, 0, 1600, 300));
  host.data.SetColShown(3, 0);
  Paint();
  EXPECT_TRUE(table->GetColumnRect(4).IsRectEmpty());
  EXPECT_FALSE(table->GetColumnRect(5).IsRectEmpty());
  EXPECT_FALSE(table->GetColumnRect(0).IsRectEmpty());
}

TEST_F(BidAskQuoteTableTest, ScrollingUpStopsFollowingAndTheBottomFollowsAgain) {
  AddUpdates(40);
  table->RefreshAll();
  Paint();
  const int page = table->GetVisibleLines();
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 39);
  EXPECT_EQ(table->GetLastShown(), 39);
  const struct {
    UINT code;
    int shown;
  } steps[] = {{SB_LINEUP, 38}, {SB_PAGEUP, 38 - page}, {SB_TOP, page - 1}, {SB_PAGEUP, page - 1},
               {SB_LINEDOWN, page}, {SB_PAGEDOWN, 2 * page}, {SB_BOTTOM, 39}, {SB_LINEDOWN, 39}, {SB_LINEUP, 38}};
  for (const auto& s : steps) EXPECT_EQ(Scroll(s.code), s.shown) << s.code;
  // Scrolled away: a new record leaves the lines where they are.
  AddUpdates(1);
  table->GetUpdateRect();
  EXPECT_EQ(table->GetLastShown(), 38);
  EXPECT_EQ(Scroll(SB_BOTTOM), 40);
  AddUpdates(1);
  EXPECT_FALSE(table->GetUpdateRect().IsRectEmpty());
  EXPECT_EQ(table->GetLastShown(), 41);
  Paint();
  EXPECT_EQ(table->GetLineText(page - 1, 0), "09:06:50");
}

}  // namespace
