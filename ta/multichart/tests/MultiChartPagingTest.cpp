// The grid's paging and its common scale without a window: where each scroll step takes the page's first entry
// (with the cycling timer's wrap and the user's Page Down that never wraps), the page of an entry, and the scale
// rounded out to whole percents with its three labels.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Messages.h"
#include "ta/multichart/MultiChartPaging.h"

using namespace multichart;

namespace {

struct StepCase {
  const char* name;
  int entries, rows, cols;
  bool cycling, userPaging;
  unsigned code;
  // The positions one step after another from 0.
  std::vector<int> positions;
};

TEST(MultiChartPagingTest, StepsWalkTheListAndWrapOnlyWhereTheCyclingTimerMay) {
  const StepCase kCases[] = {
      // 10 symbols on 3 x 3: the second page shows entries 1 to 9, the next timer step starts over.
      {"ten on three by three cycling", 10, 3, 3, true, false, SB_PAGEDOWN, {1, 0, 1, 0}},
      {"ten on three by three, no cycling", 10, 3, 3, false, false, SB_PAGEDOWN, {1, 1}},
      // The user's Page Down on the last page stays there even while cycling.
      {"ten on three by three, the user's page down", 10, 3, 3, true, true, SB_PAGEDOWN, {1, 1}},
      // 6 symbols in one row of 5: page right goes to 1, then wraps while cycling.
      {"six in one row of five cycling", 6, 1, 5, true, false, SB_PAGERIGHT, {1, 0, 1}},
      {"six in one row of five, no cycling", 6, 1, 5, false, false, SB_PAGERIGHT, {1, 1}},
      {"six in one row of five, line right", 6, 1, 5, true, false, SB_LINERIGHT, {1, 1}},
      // 19 symbols on 3 x 3 (the demo list): a full page, the last full page, then the first again.
      {"nineteen on three by three cycling", 19, 3, 3, true, false, SB_PAGEDOWN, {9, 10, 0}},
      {"nineteen on three by three, line down", 19, 3, 3, false, false, SB_LINEDOWN, {1, 2, 3}},
      // A list that fits the page never moves.
      {"five on three by three", 5, 3, 3, true, false, SB_PAGEDOWN, {0, 0}},
  };
  for (const StepCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const bool horizontal = IsHorizontalPaging(c.rows, c.cols, c.entries);
    PageStep step{c.entries, c.rows, c.cols, 0, c.cycling, c.userPaging};
    for (int expected : c.positions) {
      step.position = StepPage(step, horizontal, c.code, 0);
      EXPECT_EQ(step.position, expected);
    }
  }
}

TEST(MultiChartPagingTest, BackStepsAndTheThumbStayInsideTheList) {
  const PageStep sideways{6, 1, 5, 1, true, false};
  EXPECT_EQ(StepPage(sideways, true, SB_LINELEFT, 0), 0);
  EXPECT_EQ(StepPage(sideways, true, SB_PAGELEFT, 0), 0);
  EXPECT_EQ(StepPage(sideways, true, SB_LEFT, 0), 0);
  const PageStep down{19, 3, 3, 10, false, false};
  EXPECT_EQ(StepPage(down, false, SB_PAGEUP, 0), 1);
  EXPECT_EQ(StepPage(down, false, SB_LINEUP, 0), 9);
  EXPECT_EQ(StepPage(down, false, SB_THUMBTRACK, 4), 4);
  EXPECT_EQ(StepPage(down, false, SB_THUMBPOSITION, 17), 10) << "a thumb past the last page shows the last page";
  EXPECT_EQ(StepPage(down, false, SB_THUMBTRACK, -3), 0);
}

TEST(MultiChartPagingTest, ShownCellsModeAndPageStarts) {
  EXPECT_EQ(ShownCells(3, 3, 19), 9);
  EXPECT_EQ(ShownCells(5, 5, 19), 19);
  EXPECT_EQ(ShownCells(3, 3, 0), 0);
  EXPECT_TRUE(IsHorizontalPaging(1, 5, 6));
  EXPECT_FALSE(IsHorizontalPaging(1, 5, 5));
  EXPECT_FALSE(IsHorizontalPaging(3, 3, 19));
  const struct {
    int index, rows, cols, entries, start;
  } kStarts[] = {{0, 3, 3, 19, 0}, {8, 3, 3, 19, 0}, {9, 3, 3, 19, 9}, {17, 3, 3, 19, 9}, {18, 3, 3, 19, 10},
                 {4, 1, 5, 6, 0}, {5, 1, 5, 6, 1}, {2, 3, 3, 5, 0}};
  for (const auto& s : kStarts)
    EXPECT_EQ(PageStartOf(s.index, s.rows, s.cols, s.entries), s.start) << s.index << " of " << s.entries;
}

TEST(MultiChartPagingTest, TheScaleIsRoundedOutToWholePercentsWithThreeLabels) {
  const struct {
    double move;
    double top, bottom;
    int labels[3];
    const char* texts[3];
  } kScales[] = {
      // +2.37 % and -1.2 % on one page: the largest move 237 gives +3 %, 0 % and -3 %.
      {237, 300, -300, {300, 0, -300}, {"3%", "0%", "-3%"}},
      {100, 100, -100, {100, 0, -100}, {"1%", "0%", "-1%"}},
      {1, 100, -100, {100, 0, -100}, {"1%", "0%", "-1%"}},
      // A move below a hundredth of a percent still gets a scale around 0.
      {0.5, 100, -100, {100, 0, -100}, {"1%", "0%", "-1%"}},
      {950, 1000, -1000, {1000, 0, -1000}, {"10%", "0%", "-10%"}},
  };
  for (const auto& s : kScales) {
    SCOPED_TRACE(s.move);
    const CommonScale scale = RoundScale(s.move);
    EXPECT_FALSE(scale.IsEmpty());
    EXPECT_EQ(scale.top, s.top);
    EXPECT_EQ(scale.bottom, s.bottom);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(scale.labels[i], s.labels[i]);
      EXPECT_EQ(FormatPercentLabel(scale.labels[i]), s.texts[i]);
    }
  }
  EXPECT_TRUE(RoundScale(0).IsEmpty()) << "a page without a move has no scale";
  EXPECT_EQ(FormatPercentLabel(150), "1.50%");
  EXPECT_EQ(FormatPercentLabel(-25), "-0.25%");
}

}  // namespace
