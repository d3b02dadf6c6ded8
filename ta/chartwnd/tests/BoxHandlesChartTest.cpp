// The modify tool's handles of a box figure (a rectangle) on a daily K-line chart over the simulated market: the
// eight handles of the box its two points span answer 2 to 9 by the corner point 1 lies in (2 at point 1, 6 at
// point 2 whichever way the box was drawn), its centre answers 1 and a point away from every handle 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ToolData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/tools/ModifyTool.h"

namespace {

class BoxHandlesChartTest : public DailyChartFixture {
 protected:
  ToolPoint StoredAt(CPoint pixel) {
    CToolLogicPoint point;
    EXPECT_TRUE(chart->PixelToLogical(0, &pixel, &point)) << pixel.x << "," << pixel.y;
    return ToolPoint{point.nDate, point.nTimeKey, point.dPrice, 0};
  }
};

TEST_F(BoxHandlesChartTest, EachHandleOfABoxAnswersItsCodeByTheCornerOfPointOne) {
  const CPoint a(main.left + main.Width() / 4, main.top + main.Height() / 4);
  const CPoint b(main.left + main.Width() * 3 / 4, main.top + main.Height() * 3 / 4);
  // Handles in the order top-left, top-middle, top-right, middle-left, middle-right, bottom-left, bottom-middle,
  // bottom-right.
  struct Row {
    const char* name;
    CPoint first, second;
    int codes[8];
  };
  const Row rows[] = {
      {"point 1 top left", a, b, {2, 3, 4, 5, 9, 8, 7, 6}},
      {"point 1 top right", CPoint(b.x, a.y), CPoint(a.x, b.y), {4, 3, 2, 9, 5, 6, 7, 8}},
      {"point 1 bottom left", CPoint(a.x, b.y), CPoint(b.x, a.y), {8, 7, 6, 5, 9, 2, 3, 4}},
      {"point 1 bottom right", b, a, {6, 7, 8, 9, 5, 4, 3, 2}},
  };
  CModifyTool modify;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ToolData box;
    box.nType = kToolTypeRectangle;
    box.strAreaKey = "2";
    box.nFreq = kTAObjDaily;
    box.points[0] = StoredAt(row.first);
    box.points[1] = StoredAt(row.second);
    // The box is where the chart puts its stored points, which may lie a little beside the pixels asked for.
    const CPoint p1 = PixelOf(box.points[0]);
    const CPoint p2 = PixelOf(box.points[1]);
    const int left = std::min(p1.x, p2.x), right = std::max(p1.x, p2.x);
    const int top = std::min(p1.y, p2.y), bottom = std::max(p1.y, p2.y);
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    const CPoint handles[8] = {{left, top},     {mx, top},     {right, top},  {left, my},
                               {right, my},     {left, bottom}, {mx, bottom}, {right, bottom}};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(modify.HitTestHandles(chart, handles[i].x, handles[i].y, box), row.codes[i]) << "handle " << i;
      // Three pixels off still grabs the handle; four to the right or below is outside its square.
      EXPECT_EQ(modify.HitTestHandles(chart, handles[i].x - 3, handles[i].y + 3, box), row.codes[i]) << "handle " << i;
    }
    EXPECT_EQ(modify.HitTestHandles(chart, p1.x, p1.y, box), 2) << "the corner at point 1";
    EXPECT_EQ(modify.HitTestHandles(chart, p2.x, p2.y, box), 6) << "the corner at point 2";
    EXPECT_EQ(modify.HitTestHandles(chart, mx, my, box), 1) << "the centre";
    EXPECT_EQ(modify.HitTestHandles(chart, mx + 4, my, box), 0) << "beside the centre's square";
    EXPECT_EQ(modify.HitTestHandles(chart, (left + mx) / 2, (top + my) / 2, box), 0) << "inside, at no handle";
  }
}

}  // namespace
