// Areas without windows: splitting in two or three either way, merging into neighbours that cover the edge
// exactly, bars found and moved with every edge on them, resizing with bars kept, and the checks that refuse.
#include "platform/ui/Area.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 202 x 102 with bar 2 and border 1: one area of 200 x 100 at (1, 1).
CArea Single() {
  // Both sizes are outer sizes: 202 less a border of 1 on either side leaves 200, and 102 leaves
  // 100. The expected rectangles in the tests below are worked out from these two numbers.
  CArea area;
  area.SetSize(202, 102);
  area.SetSingleArea();
  return area;
}

// Takes the layout in index order, so one comparison checks the count, the order and the edges
// together.
std::vector<CRect> Rects(const CArea& area) {
  std::vector<CRect> out;
  for (int i = 0; i < area.GetAreaCount(); ++i) out.push_back(area.GetAreaRect(i));
  return out;
}

TEST(AreaTest, SplitsInTwoOrThreeEitherWay) {
  struct Case {
    int type;
    std::vector<CRect> rects;
  };
  // A split first takes out its bars and then shares the rest. Two columns: 200 - 2 = 198, so 99
  // each, with the bar on pixels 100 and 101. Three columns: 200 - 4 = 196 does not divide by 3,
  // so the parts are 65, 65 and 66 and the last one takes the remainder. Three rows: 100 - 4 = 96
  // gives 32 each.
  const Case cases[] = {
      {CArea::kSplitColumns2, {CRect(1, 1, 100, 101), CRect(102, 1, 201, 101)}},
      {CArea::kSplitRows2, {CRect(1, 1, 201, 50), CRect(1, 52, 201, 101)}},
      {CArea::kSplitColumns3, {CRect(1, 1, 66, 101), CRect(68, 1, 133, 101), CRect(135, 1, 201, 101)}},
      {CArea::kSplitRows3, {CRect(1, 1, 201, 33), CRect(1, 35, 201, 67), CRect(1, 69, 201, 101)}},
  };
  for (const Case& c : cases) {
    // Split changes the area in place, so each type starts from a fresh single one.
    CArea area = Single();
    ASSERT_TRUE(area.CanSplit(0, c.type)) << c.type;
    ASSERT_TRUE(area.Split(0, c.type)) << c.type;
    EXPECT_EQ(Rects(area), c.rects) << c.type;
    EXPECT_TRUE(area.IsValid()) << c.type;
  }
  CArea area = Single();
  EXPECT_FALSE(area.Split(1, CArea::kSplitRows2)) << "no such area";
  EXPECT_FALSE(area.Split(0, 4)) << "no such type";
}

TEST(AreaTest, SplitsThatWouldLeaveTooLittleAreRefused) {
  // The arguments are bar 2, border 1 and minimum 10. Two columns get (31 - 2) / 2 = 14, which is
  // enough; three get (31 - 4) / 3 = 9, one short.
  CArea narrow(2, 1, 10);
  narrow.SetSize(33, 200);  // 31 wide inside: two columns of 14 fit, three of 9 do not
  narrow.SetSingleArea();
  EXPECT_TRUE(narrow.CanSplit(0, CArea::kSplitColumns2));
  EXPECT_FALSE(narrow.CanSplit(0, CArea::kSplitColumns3));
  EXPECT_FALSE(narrow.Split(0, CArea::kSplitColumns3));
  // A refused split leaves the layout as it was.
  EXPECT_EQ(narrow.GetAreaCount(), 1);
  // The minimum is checked along the direction of the split: the inside is 198 tall, so three rows
  // get (198 - 4) / 3 = 64 each, although three columns were refused.
  EXPECT_TRUE(narrow.CanSplit(0, CArea::kSplitRows3));

  // Areas made by cutting the area at index count / 2 until there are as many as asked.
  const auto cut = [](int count) {
    CArea area;
    area.SetSize(4000, 4000);
    area.SetSingleArea();
    while (area.GetAreaCount() < count) {
      // The type alternates between 0 and 1 with the parity of the count. A refusal ends the loop
      // instead of repeating for ever, and the ASSERT_EQ on the count then reports that too few
      // areas were made.
      if (!area.Split(area.GetAreaCount() / 2, area.GetAreaCount() % 2)) break;
    }
    return area;
  };
  const CArea full = cut(CArea::kMaxAreas);
  ASSERT_EQ(full.GetAreaCount(), CArea::kMaxAreas);
  EXPECT_TRUE(full.IsValid());
  EXPECT_FALSE(full.CanSplit(1, CArea::kSplitColumns2)) << "32 areas at most";
  // One area below the limit separates the two reasons for a refusal: a split in two makes 32 and
  // passes, so the area at index 1 is large enough, and a split in three fails on the count.
  const CArea almost = cut(CArea::kMaxAreas - 1);
  ASSERT_EQ(almost.GetAreaCount(), CArea::kMaxAreas - 1);
  EXPECT_TRUE(almost.CanSplit(1, CArea::kSplitColumns2));
  EXPECT_FALSE(almost.CanSplit(1, CArea::kSplitColumns3)) << "three parts would make 33";
}

TEST(AreaTest, MergesOnlyIntoNeighboursThatCoverTheEdgeExactly) {
  // Left column 0, right column split into 1 (top) and 2 (bottom).
  CArea t = Single();
  ASSERT_TRUE(t.Split(0, CArea::kSplitColumns2));
  ASSERT_TRUE(t.Split(1, CArea::kSplitRows2));
  // The starting rectangles are (1, 1, 100, 101), (102, 1, 201, 50) and (102, 52, 201, 101). They
  // are kept because the expected results are put together from their edges.
  const CRect left = t.GetAreaRect(0), top = t.GetAreaRect(1), bottom = t.GetAreaRect(2);
  struct Case {
    int index;
    int side;
    std::vector<CRect> after;  // empty: refused
  };
  // The area named by the index disappears and its neighbours on that side grow over it and over
  // the bar between. Area 0 merged to the right is replaced by both right-hand areas, whose left
  // edges go from 102 to 1. The indices above the removed one move down by one.
  const Case cases[] = {
      {0, CArea::kMergeRight, {CRect(1, top.top, 201, top.bottom), CRect(1, bottom.top, 201, bottom.bottom)}},
      {1, CArea::kMergeBottom, {left, CRect(bottom.left, 1, 201, 101)}},
      {2, CArea::kMergeTop, {left, CRect(top.left, 1, 201, 101)}},
      {1, CArea::kMergeLeft, {}},   // the left column sticks out below
      {0, CArea::kMergeLeft, {}},   // the outer border
      {1, CArea::kMergeRight, {}},
      {2, CArea::kMergeBottom, {}},
      {3, CArea::kMergeTop, {}},    // no such area
  };
  for (const Case& c : cases) {
    CArea area = t;
    std::vector<int> grown;
    // CanMerge has to give the same answer that Merge gives next, for the refused cases as well.
    EXPECT_EQ(area.CanMerge(c.index, c.side), !c.after.empty()) << c.index << " " << c.side;
    const BOOL merged = area.Merge(c.index, c.side, &grown);
    EXPECT_EQ(merged, !c.after.empty()) << c.index << " " << c.side;
    if (!merged) {
      EXPECT_EQ(area, t);
      continue;
    }
    EXPECT_EQ(Rects(area), c.after) << c.index << " " << c.side;
    EXPECT_TRUE(area.IsValid());
    // The grown indices count in the new layout. To find the same area in the old one, indices
    // from the removed position on are raised by one: after area 1 merges downwards, new index 1
    // is old index 2, while after area 2 merges upwards, index 1 stays 1.
    for (int g : grown) EXPECT_NE(area.GetAreaRect(g), t.GetAreaRect(g < c.index ? g : g + 1));
  }
}

TEST(AreaTest, BarsMoveEveryEdgeOnThemWithinTheMinimum) {
  // A 2 x 2 grid: the middle vertical bar runs across the horizontal one.
  CArea grid = Single();
  ASSERT_TRUE(grid.Split(0, CArea::kSplitColumns2));
  ASSERT_TRUE(grid.Split(0, CArea::kSplitRows2));
  // Splitting area 0 has left the right column at index 1, so this cuts the right column and not
  // the lower left part. Sort then gives the order used below: top left, top right, bottom left,
  // bottom right.
  ASSERT_TRUE(grid.Split(1, CArea::kSplitRows2));
  grid.Sort();
  ASSERT_EQ(grid.GetAreaCount(), 4);
  CArea::Bar bar;
  ASSERT_TRUE(grid.HitBar(CPoint(100, 20), &bar));
  EXPECT_TRUE(bar.vertical);
  // The bar covers x = 100 and 101, and its position is the first of the two. The areas before it
  // end at 100, those after it begin at 102.
  EXPECT_EQ(bar.position, 100);
  EXPECT_EQ(bar.before.size(), 2u);
  EXPECT_EQ(bar.after.size(), 2u);
  EXPECT_FALSE(grid.HitBar(CPoint(50, 20), nullptr)) << "inside an area";
  EXPECT_FALSE(grid.HitBar(CPoint(0, 20), nullptr)) << "the border is no bar";

  struct Case {
    CPoint from, to;
    std::vector<CRect> rects;
    size_t moved;
  };
  // The bar moves by the distance between the two points and does not jump to the pointer: grabbed
  // at 101 and dropped at 131, it goes from 100 to 130. In the clamped case the left areas end up
  // as 1 to 2, one pixel wide, and the right ones start at 4.
  const Case cases[] = {
      {CPoint(101, 80), CPoint(131, 80),
       {CRect(1, 1, 130, 50), CRect(132, 1, 201, 50), CRect(1, 52, 130, 101), CRect(132, 52, 201, 101)}, 4},
      {CPoint(50, 51), CPoint(50, 31),  // the horizontal bar, across the vertical one
       {CRect(1, 1, 100, 30), CRect(102, 1, 201, 30), CRect(1, 32, 100, 101), CRect(102, 32, 201, 101)}, 4},
      {CPoint(100, 20), CPoint(-500, 20),  // clamped: the left areas keep the minimum
       {CRect(1, 1, 2, 50), CRect(4, 1, 201, 50), CRect(1, 52, 2, 101), CRect(4, 52, 201, 101)}, 4},
      {CPoint(50, 20), CPoint(90, 20), {}, 0},  // no bar: nothing
  };
  for (const Case& c : cases) {
    CArea area = grid;
    std::vector<int> moved;
    EXPECT_EQ(area.MoveBar(c.from, c.to, &moved), !c.rects.empty());
    EXPECT_EQ(moved.size(), c.moved);
    EXPECT_EQ(Rects(area), c.rects.empty() ? Rects(grid) : c.rects);
    EXPECT_TRUE(area.IsValid());
  }
}

TEST(AreaTest, ResizeKeepsBordersAndBars) {
  CArea area = Single();
  ASSERT_TRUE(area.Split(0, CArea::kSplitColumns2));
  ASSERT_TRUE(area.Split(1, CArea::kSplitRows3));
  area.Sort();
  // The inside grows from 200 x 100 to 400 x 300. The left column goes from 99 to 198 wide and
  // ends at 199, the bar still takes 2 pixels, and the right column runs from 201 to the inner
  // edge at 401.
  area.Resize(402, 302);
  EXPECT_TRUE(area.IsValid());
  EXPECT_EQ(area.GetAreaRect(0), CRect(1, 1, 199, 301)) << "left column doubled";
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(area.GetAreaRect(i).left, 201);
    EXPECT_EQ(area.GetAreaRect(i).right, 401);
  }
  EXPECT_EQ(area.GetAreaRect(1).top, 1);
  EXPECT_EQ(area.GetAreaRect(2).top, area.GetAreaRect(1).bottom + 2) << "bars keep their width";
  EXPECT_EQ(area.GetAreaRect(3).top, area.GetAreaRect(2).bottom + 2);
  EXPECT_EQ(area.GetAreaRect(3).bottom, 301);
}

TEST(AreaTest, ValidityAndOrder) {
  CArea area = Single();
  EXPECT_TRUE(area.IsValid());
  EXPECT_FALSE(CArea().IsValid()) << "no areas";
  // The second area has no rectangle yet, which is enough to make the layout invalid.
  ASSERT_TRUE(area.SetAreaCount(2));
  EXPECT_FALSE(area.IsValid()) << "an empty area";
  area.SetAreaRect(1, CRect(50, 50, 100, 80));
  EXPECT_FALSE(area.IsValid()) << "overlapping";
  // Now the areas end at 40 and start at 50. The gap is accepted: a valid layout need not fill the
  // inside.
  area.SetAreaRect(0, CRect(1, 1, 40, 101));
  EXPECT_TRUE(area.IsValid());
  // The inside ends at 201, so a right edge of 202 is one pixel into the border.
  area.SetAreaRect(1, CRect(50, 50, 202, 80));
  EXPECT_FALSE(area.IsValid()) << "past the border";
  EXPECT_FALSE(area.SetAreaCount(33));
  EXPECT_FALSE(area.SetAreaRect(5, CRect(1, 1, 2, 2)));

  area.SetAreaRect(1, CRect(50, 50, 100, 80));
  area.SetAreaCount(3);
  area.SetAreaRect(2, CRect(50, 1, 100, 40));
  std::vector<int> order;
  // The order lists the old index for each new position. Areas 0 and 2 both start at the top and
  // go left to right, and area 1 starts at 50, so the result is 0, 2, 1.
  area.Sort(&order);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(area.GetAreaRect(1), CRect(50, 1, 100, 40));
}

}  // namespace
