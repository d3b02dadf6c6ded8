// The straight-line tools on a daily K-line chart over the simulated market: stored figures found at their bars
// by date, hit within their rules, at another frequency only when asked, and hit again at their bars after the
// chart scrolled.
#include <gtest/gtest.h>

#include "data/ToolData.h"
#include "pages/tools/ToolLogicPoint.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/tools/HorzTool.h"
#include "ta/tools/TrendTool.h"
#include "ta/tools/VertTool.h"

namespace {

// The area key stored in every record here; a horizontal line is hit only inside the area it
// names.
constexpr const char* kMainAreaKey = "2";

class LineToolsChartTest : public DailyChartFixture {
 protected:
  // The bar and price under a pixel of the main chart.
  CToolLogicPoint At(int x, int y) {
    // A pixel with no bar under it fails the test but does not end it, and the point comes back as
    // far as it was filled.
    CToolLogicPoint point;
    const CPoint pixel(x, y);
    EXPECT_TRUE(chart->PixelToLogical(0, &pixel, &point)) << x << "," << y;
    return point;
  }
  // Keeps the date, time key and price but not the bar offset, so a stored figure has to be found
  // again by its date.
  static ToolPoint Stored(const CToolLogicPoint& point) { return ToolPoint{point.nDate, point.nTimeKey, point.dPrice, 0}; }
  // Always fills both points; a line that needs just one is given the same point twice.
  static ToolData Record(int type, const CToolLogicPoint& first, const CToolLogicPoint& second) {
    ToolData record;
    record.nType = type;
    record.strAreaKey = kMainAreaKey;
    record.nFreq = kTAObjDaily;
    record.points[0] = Stored(first);
    record.points[1] = Stored(second);
    return record;
  }
  BOOL Hits(CTool& tool, const ToolData& record, CPoint point, BOOL anyFreq = FALSE) {
    return tool.HitTest(chart, &point, &record, anyFreq, FALSE);
  }
  static CPoint Middle(CPoint a, CPoint b) { return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }
};

TEST_F(LineToolsChartTest, ATrendLineIsHitAlongItsBarsAndStaysThereWhenTheChartScrolls) {
  // Multiplying before dividing matters in whole numbers: 605 * 4 / 10 is 242, while 4 / 10 alone
  // is 0. The two heights differ, so the line slopes.
  const CToolLogicPoint a = At(main.left + main.Width() * 4 / 10, main.top + main.Height() / 2);
  const CToolLogicPoint b = At(main.left + main.Width() * 7 / 10, main.top + main.Height() / 3);
  ASSERT_NE(a.nDate, b.nDate);
  const ToolData record = Record(1, a, b);
  CTrendTool trend;
  // Pixels are taken back from the record, since a bar and a price need not map to the exact pixel
  // they were read from.
  const CPoint first = PixelOf(record.points[0]);
  const CPoint second = PixelOf(record.points[1]);
  EXPECT_TRUE(Hits(trend, record, Middle(first, second)));
  EXPECT_FALSE(Hits(trend, record, Middle(first, second) + CSize(0, 12))) << "12 pixels below";
  EXPECT_TRUE(Hits(trend, record, CPoint(-1, -1))) << "the eraser's notice";

  // Only the frequency differs, and the probe is the pixel that hit before, so the miss can come
  // from nothing else.
  ToolData weekly = record;
  weekly.nFreq = kTAObjDaily + 1;
  EXPECT_FALSE(Hits(trend, weekly, Middle(first, second))) << "another frequency";

  // Five bars back: the figure's bars move right on the screen, and the figure with them.
  ASSERT_TRUE(chart->Scroll(-5));
  // The layout is recalculated after the scroll and before the new pixels are read.
  chart->CalcKChartInfo(TRUE, nullptr);
  const CPoint movedFirst = PixelOf(record.points[0]);
  const CPoint movedSecond = PixelOf(record.points[1]);
  EXPECT_GT(movedFirst.x, first.x);
  EXPECT_GT(movedSecond.x, second.x);
  EXPECT_TRUE(Hits(trend, record, Middle(movedFirst, movedSecond)));
}

TEST_F(LineToolsChartTest, EqualPricesSpanTheAreaWhileTheSegmentEndsAtItsPoints) {
  CToolLogicPoint a = At(main.left + main.Width() * 4 / 10, main.top + main.Height() / 2);
  CToolLogicPoint b = At(main.left + main.Width() * 6 / 10, main.top + main.Height() / 2);
  // Copied so that the prices are exactly equal, whatever the two pixels gave.
  b.dPrice = a.dPrice;
  CTrendTool trend;
  CLineTool segment;
  const ToolData line = Record(1, a, b);
  const ToolData piece = Record(12, a, b);
  const CPoint first = PixelOf(line.points[0]);
  // The first point lies 40 percent into the area, so in one 600 pixels wide this probe is about
  // 237 pixels left of it, far beyond any tolerance around the segment's end.
  const CPoint nearLeftEdge(main.left + 3, first.y);
  EXPECT_TRUE(Hits(trend, line, nearLeftEdge)) << "the trend line runs to the area's edge";
  EXPECT_FALSE(Hits(segment, piece, nearLeftEdge)) << "the segment stops at its first point";
  EXPECT_TRUE(Hits(segment, piece, Middle(first, PixelOf(piece.points[1]))));
}

// Both lines have a reach of 2 pixels: an offset of 2 hits and 3 misses, measured down from the
// horizontal line and sideways from the vertical one.
TEST_F(LineToolsChartTest, HorizontalAndVerticalLinesAreHitAcrossTheirAreaAndTheChart) {
  const CToolLogicPoint a = At(main.left + main.Width() / 2, main.top + main.Height() / 2);
  const ToolData level = Record(3, a, a);
  ToolData time = Record(2, a, a);
  time.bNormKey = true;
  CHorzTool horizontal;
  CVertTool vertical;
  const CPoint at = PixelOf(level.points[0]);
  EXPECT_TRUE(Hits(horizontal, level, CPoint(main.left + 5, at.y + 2)));
  EXPECT_FALSE(Hits(horizontal, level, CPoint(main.left + 5, at.y + 3)));
  // The area after the main one. Both records carry the main area's key, yet only the vertical
  // line is hit here.
  const CRect sub = chart->GetAreaRects()[1];
  EXPECT_FALSE(Hits(horizontal, level, CPoint(at.x, sub.top + sub.Height() / 2))) << "outside its area";
  EXPECT_TRUE(Hits(vertical, time, CPoint(at.x + 2, sub.top + sub.Height() / 2))) << "through every area";
  EXPECT_FALSE(Hits(vertical, time, CPoint(at.x + 3, main.top + 5)));
}

}  // namespace
