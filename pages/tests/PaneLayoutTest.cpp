// A pane's own layout of one or two stacked parts, and the scroll container's positions: the step rules as a
// table, and the window that keeps its position within the last page.
#include <gtest/gtest.h>

#include <vector>

#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneLayout.h"
#include "pages/panes/PaneSplitWnd.h"
#include "pages/panes/ScrollContainerWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Area.h"
#include "platform/ui/FlatScrollbar.h"

namespace {

// Checks how weights and a size become part rectangles, how a scroll code becomes the next
// position, and the windows that use both. A CPaneLayout is given a size and weights, and its
// rectangles are read directly and again through ToArea; the last test feeds such a CArea to
// CPaneSplitWnd::CreatePanes and expects the same 1:1 rectangles. NextScrollPos is first called as
// a plain static function, then a real container gets scroll codes as messages. The window tests
// use the fixture's main window as parent and destroy their own windows before the test ends.
TEST(PaneLayoutTest, TwoPartsShareTheHeightByTheirWeightsInsideTheMargin) {
  struct Row {
    const char* name;
    BOOL first, second;
    int w1, w2;
    bool noWeights;
    std::vector<CRect> areas;
  };
  // Each part loses 1 pixel on every side. For 1:3 over 200 the first share is 200 * 1 / 4 = 50,
  // so 0..50 becomes 1..49 and 50..200 becomes 51..199. When the first part takes all, the second
  // still counts as an area: it starts at 200 and comes out inverted, top 201 and bottom 199.
  const Row rows[] = {
      {"1:1 over 200", TRUE, TRUE, 1, 1, false, {CRect(1, 1, 99, 99), CRect(1, 101, 99, 199)}},
      {"1:3", TRUE, TRUE, 1, 3, false, {CRect(1, 1, 99, 49), CRect(1, 51, 99, 199)}},
      {"first weight 0: the first takes all", TRUE, TRUE, 0, 1, false, {CRect(1, 1, 99, 199), CRect(1, 201, 99, 199)}},
      {"no weights", TRUE, TRUE, 0, 0, true, {CRect(1, 1, 99, 199), CRect(1, 201, 99, 199)}},
      {"one part ignores the weights", TRUE, FALSE, 1, 3, false, {CRect(1, 1, 99, 199)}},
      {"the second part alone", FALSE, TRUE, 1, 1, false, {CRect(1, 1, 99, 199)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaneLayout layout;
    layout.SetSize(CSize(100, 200));
    layout.SetAreas(row.first, row.second, row.noWeights ? nullptr : &row.w1, row.noWeights ? nullptr : &row.w2);
    // The count has to match before the loop, which indexes GetArea by the expected list.
    ASSERT_EQ(layout.GetAreaCount(), static_cast<int>(row.areas.size()));
    for (size_t i = 0; i < row.areas.size(); ++i) EXPECT_EQ(layout.GetArea(static_cast<int>(i)), row.areas[i]) << i;
    EXPECT_EQ(layout.GetSize(), CSize(100, 200));
    CArea area;
    layout.ToArea(area);
    ASSERT_EQ(area.GetAreaCount(), layout.GetAreaCount());
    EXPECT_EQ(area.GetAreaRect(0), layout.GetArea(0));
  }
}

TEST(ScrollContainerStepTest, StepsStopAtTheEnds) {
  struct Row {
    int code, p, thumb, page, max, next;
  };
  // The highest position is max - page + 1, here 100 - 10 + 1 = 91, so 50 + 10 gives 60 but 91 +
  // 10 is held at 91. Paging left is held at 0, while a single step left from 0 answers -1. The
  // thumb code returns the thumb argument, and code 1 returns the position it was given.
  const Row rows[] = {
      {kScrollPageRight, 81, 0, 10, 100, 91},  // the last page begins at 91
      {kScrollPageRight, 91, 0, 10, 100, 91},
      {kScrollPageRight, 50, 0, 10, 100, 60},
      {kScrollPageLeft, 5, 0, 10, 100, 0},
      {kScrollPageLeft, 30, 0, 10, 100, 20},
      {kScrollStepRight, 90, 0, 10, 100, 91},
      {kScrollStepRight, 91, 0, 10, 100, 91},
      {kScrollStepLeft, 0, 0, 10, 100, -1},
      {kScrollThumb, 3, 42, 10, 100, 42},
      {1, 7, 0, 10, 100, 7},
  };
  for (const Row& r : rows)
    EXPECT_EQ(CScrollContainerWnd::NextScrollPos(r.code, r.p, r.thumb, r.page, r.max), r.next)
        << r.code << " from " << r.p;
}

class ScrollContainerWndTest : public PageWindowTestBase {};

TEST_F(ScrollContainerWndTest, APageRightStopsAt91AndAStepBelowZeroLeavesTheBar) {
  CScrollContainerWnd box;
  ASSERT_TRUE(box.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 16), &main, 1));
  ASSERT_NE(box.GetScrollBar(), nullptr);
  CRect bar;
  box.GetScrollBar()->GetClientRect(&bar);
  EXPECT_EQ(bar.Width(), 200) << "the bar fills the window";
  box.SetScrollRange(0, 100, 81, 10);
  auto scroll = [&](int code) { box.SendMessage(kScrollContainerHScroll, static_cast<WPARAM>(code), 0); };
  scroll(kScrollPageRight);
  EXPECT_EQ(box.GetScrollPos(), 91);
  EXPECT_EQ(box.GetStoredPos(), 91);
  scroll(kScrollPageRight);
  EXPECT_EQ(box.GetScrollPos(), 91);
  // The position is 0 before the step left. The step table gives -1 from there, yet the bar and
  // the stored position must both still read 0.
  box.SetScrollRange(-1, -1, 0, -1);
  scroll(kScrollStepLeft);
  EXPECT_EQ(box.GetScrollPos(), 0);
  EXPECT_EQ(box.GetStoredPos(), 0);
  box.DestroyWindow();
}

}  // namespace

namespace {

TEST_F(ScrollContainerWndTest, APaneSplitWindowMakesOnePartPerLayoutArea) {
  CPaneLayout layout;
  layout.SetSize(CSize(100, 200));
  const int one = 1;
  layout.SetAreas(TRUE, TRUE, &one, &one);
  CArea area;
  layout.ToArea(area);
  CPaneSplitWnd split;
  ASSERT_TRUE(split.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 200), &main, 2));
  // The class list has one entry for two areas, and two panes are still expected.
  ASSERT_TRUE(split.CreatePanes(area, {nullptr, nullptr}, {RUNTIME_CLASS(CWnd)}));
  ASSERT_EQ(split.GetPaneCount(), 2);
  EXPECT_EQ(split.GetPaneRect(0), CRect(1, 1, 99, 99));
  EXPECT_EQ(split.GetPaneRect(1), CRect(1, 101, 99, 199));
  split.DestroyWindow();
}

}  // namespace
