// The figure tools on a daily K-line chart over the simulated market: the families of parallel lines, the
// Fibonacci retracement, arcs, fan and time zones, the Gann fan, the rate lines, the regression channel, the
// arrows, rectangles and circles, each drawn and hit at its bars by its own rules and placed with mouse messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/tools/ArrowTool.h"
#include "ta/tools/FibArcTool.h"
#include "ta/tools/FibFanTool.h"
#include "ta/tools/FibRetracementTool.h"
#include "ta/tools/FibSectionTool.h"
#include "ta/tools/GannTool.h"
#include "ta/tools/LRATool.h"
#include "ta/tools/ParallelTool.h"
#include "ta/tools/RectTool.h"
#include "ta/tools/TimeSectionTool.h"

namespace {

// Record stamps this key on the figures it builds. It is the key a tool stores for the main chart,
// so the records belong to area 0, the area StoredAt converts pixels in.
constexpr const char* kFigureAreaKey = "2";
// Paint fills the bitmap with this colour and InkIn counts the pixels that differ from it, so a
// figure drawn in pure white would count as no ink.
constexpr COLORREF kFigurePaper = 0x00FFFFFF;

// Adds an off-screen bitmap to the daily chart so that a tool's drawing can be read back pixel by
// pixel. The helpers turn pixels into stored points and back, because a record holds dates and
// prices while the checks are made in pixels.
class FigureToolsChartTest : public DailyChartFixture {
 protected:
  void SetUp() override {
    DailyChartFixture::SetUp();
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRect client;
    chart->GetClientRect(&client);
    // The bitmap is as large as the chart's client area, so a chart pixel and a bitmap pixel have
    // the same coordinates and no offset is needed when reading back.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()));
    dc.SelectObject(&bitmap);
    size = client.Size();
  }
  // A stored point names a bar, so converting it back with PixelOf may land a little beside the
  // pixel given here. Tests that need the exact place go through PixelOf. The check is EXPECT and
  // not ASSERT because ASSERT can only be used in a function that returns void.
  ToolPoint StoredAt(CPoint pixel) {
    CToolLogicPoint point;
    EXPECT_TRUE(chart->PixelToLogical(0, &pixel, &point)) << pixel.x << "," << pixel.y;
    return ToolPoint{point.nDate, point.nTimeKey, point.dPrice, 0};
  }
  ToolData Record(int type, CPoint a, CPoint b, CPoint c = CPoint(0, 0)) {
    ToolData record;
    record.nType = type;
    record.strAreaKey = kFigureAreaKey;
    record.nFreq = kTAObjDaily;
    record.points[0] = StoredAt(a);
    record.points[1] = StoredAt(b);
    // The corner (0, 0) stands for "no third point", so a figure whose third point really lies
    // there cannot be built with this helper.
    if (c != CPoint(0, 0)) record.points[2] = StoredAt(c);
    return record;
  }
  // Fractions run from the area's left and top, and the cast drops the part pixel: 0.3 of a width
  // of 805 is 241.5 and gives column 241. A fraction of 1 would give the right or bottom edge,
  // which is already outside the half-open rectangle.
  CPoint Main(double fx, double fy) const {
    return CPoint(main.left + static_cast<int>(main.Width() * fx), main.top + static_cast<int>(main.Height() * fy));
  }
  // With anyFreq left FALSE a record is hit only on a chart of its own frequency; the time section
  // test relies on this.
  BOOL Hits(CTool& tool, const ToolData& record, CPoint point, BOOL anyFreq = FALSE) {
    return tool.HitTest(chart, &point, &record, anyFreq, FALSE);
  }
  // The tool only asks for the capture through its result, and this helper carries it out on the
  // chart. A result that is neither capture nor release leaves the capture as it was, which the
  // three-step placing of parallel lines depends on. The key flags are passed as 0.
  int Mouse(CTool& tool, UINT message, CPoint at) {
    const int result = tool.OnMouseMessage(chart, message, 0, at.x, at.y);
    if (result == kToolResultCapture) chart->SetToolCapture(TRUE);
    if (result == kToolResultRelease) chart->SetToolCapture(FALSE);
    return result;
  }
  // What a record's drawing puts on white paper.
  void Paint(CTool& tool, const ToolData& record) {
    // The whole bitmap is cleared first, so ink from an earlier Paint or DrawRect cannot be
    // counted for this record.
    dc.FillSolidRect(CRect(CPoint(0, 0), size), kFigurePaper);
    tool.Draw(chart, &dc, &record, &main);
  }
  // The right and bottom edges are excluded, so two rectangles that share an edge count no pixel
  // twice, and an empty rectangle gives 0.
  int InkIn(const CRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) != kFigurePaper ? 1 : 0;
    return n;
  }
  CDC dc;
  CBitmap bitmap;
  CSize size;
};

// ---- Parallel lines ----------------------------------------------------------------------------------------------

TEST_F(FigureToolsChartTest, AThirdPointOffTheBaseLineGivesTheFamilysSpacing) {
  const CRect area(0, 0, 400, 300);
  struct Row {
    const char* name;
    CPoint p1, p2, third;
    BOOL valid;
    int h, v;
  };
  // For the slanted base the line is x + y = 300. The third point (150, 180) has the base at x 120
  // on its row and at y 150 in its column, so h and v are both 30. The two rows at 102 and 103 fix
  // the limit: an offset of two pixels is refused and one of three is taken.
  const Row rows[] = {
      {"vertical base: h across", {100, 50}, {100, 200}, {130, 120}, TRUE, 30, 0},
      {"horizontal base: v across", {50, 100}, {300, 100}, {120, 140}, TRUE, 0, 40},
      {"slanted base", {100, 200}, {200, 100}, {150, 180}, TRUE, 30, 30},
      {"two pixels off: nothing", {100, 50}, {100, 200}, {102, 120}, FALSE, 0, 0},
      {"three pixels off", {100, 50}, {100, 200}, {103, 120}, TRUE, 3, 0},
      {"ends coincide", {100, 50}, {100, 50}, {150, 120}, FALSE, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starting from -1 shows an offset that was not written; a start of 0 would pass unnoticed in
    // the rows that expect 0.
    int h = -1, v = -1;
    EXPECT_EQ(CParallelTool::ThirdPointOffsets(row.p1, row.p2, row.third, area, h, v), row.valid);
    if (!row.valid) continue;
    EXPECT_EQ(h, row.h);
    EXPECT_EQ(v, row.v);
  }
  int h = 0, v = 0;
  // The third point is 45 columns off the base on its row, far enough in itself, so the refusal
  // comes from the area alone.
  EXPECT_FALSE(CParallelTool::ThirdPointOffsets({1, 1}, {5, 9}, {50, 9}, CRect(), h, v)) << "an empty area";
}

TEST_F(FigureToolsChartTest, AVerticalFamilyStandsHApartAndASlantedOneMeetsEveryLineCrossingTheArea) {
  const CRect area(0, 0, 400, 300);
  const std::vector<CPoint> vertical = CParallelTool::FamilyAnchors({100, 50}, {100, 200}, 30, 0, area);
  // A set is compared because the order of the anchors, and several anchors on one line, do not
  // matter here.
  std::set<int> xs;
  for (const CPoint& p : vertical) xs.insert(p.x);
  std::set<int> expected;
  // The family includes the base at x 100, so its columns share the remainder 10: 10, 40, 70, 100
  // and so on up to 370. The next one, 400, is the area's excluded right edge.
  for (int x = 100 % 30; x < 400; x += 30)
    if (x > 0) expected.insert(x);
  EXPECT_EQ(xs, expected);

  // A slanted base: every member that crosses the area is among the anchors' lines. Members stand v apart down
  // the rows for a base flatter than 45 degrees and h apart along the columns for a steeper one.
  struct Row {
    CPoint p1, p2;
  };
  // The first base lies at exactly 45 degrees, which the test counts as steep. The second has
  // slope 0.5 and is stepped down the rows, the third has slope 13 and is stepped along the
  // columns.
  for (const Row& row : {Row{{100, 200}, {200, 100}}, Row{{50, 60}, {250, 160}}, Row{{300, 20}, {320, 280}}}) {
    int h = 0, v = 0;
    // A third point 37 rows below the second end gives a v of 37. Across the columns the distance
    // is 37 divided by the slope: 37 for the first base, 74 for the second and only about 3 for
    // the third.
    ASSERT_TRUE(CParallelTool::ThirdPointOffsets(row.p1, row.p2, row.p2 + CSize(0, 37), area, h, v));
    const bool steep = std::abs(row.p2.y - row.p1.y) >= std::abs(row.p2.x - row.p1.x);
    // None of the three bases is vertical or horizontal, so neither this division nor the later
    // ones by s can divide by zero.
    const double s = double(row.p2.y - row.p1.y) / (row.p2.x - row.p1.x);
    // The member of a point: its offset across the base line in steps.
    const auto member = [&](double x, double y) {
      // The point's distance from the base is taken along its row for a steep base and along its
      // column for a flat one, then divided by the step. Rounding to the nearest whole number
      // absorbs the part pixels lost when the anchors were put on whole pixels.
      return steep ? static_cast<int>(std::lround((x - (row.p2.x + (y - row.p2.y) / s)) / h))
                   : static_cast<int>(std::lround((y - (row.p2.y + s * (x - row.p2.x))) / v));
    };
    std::set<int> found;
    for (const CPoint& p : CParallelTool::FamilyAnchors(row.p1, row.p2, h, v, area)) found.insert(member(p.x, p.y));
    const int step = steep ? h : v;
    // The range is wider than any base here needs. With the smallest step of about 3 columns, the
    // 400 columns of the area hold fewer than 150 members.
    for (int k = -300; k <= 300; ++k) {
      // Where the member meets the area's two sides across the base line, well inside the area.
      double a = 0, b = 0, lo = 0, hi = 0;
      if (steep) {
        a = row.p2.x + (area.top - row.p2.y) / s + k * h;
        b = row.p2.x + (area.bottom - row.p2.y) / s + k * h;
        lo = area.left, hi = area.right;
      } else {
        a = row.p2.y + s * (area.left - row.p2.x) + k * v;
        b = row.p2.y + s * (area.right - row.p2.x) + k * v;
        lo = area.top, hi = area.bottom;
      }
      // One step is kept free at both sides, so a member that merely clips a corner is not
      // demanded. The check runs one way only: a wanted member has to be found, while additional
      // anchors outside the area do no harm.
      if (std::max(a, b) > lo + step && std::min(a, b) < hi - step) {
        EXPECT_TRUE(found.count(k)) << "member " << k << " of " << row.p1.x << "," << row.p1.y;
      }
    }
  }
}

// The sequence is press, drag and release for the base line, then a move and a second press for
// the spacing. The first part shows the way out: a release where the press was ends the placing,
// and the tool can start again from the beginning.
TEST_F(FigureToolsChartTest, ParallelLinesArePlacedInThreeStepsAndAReleaseOnTheFirstPointCancels) {
  CParallelTool tool;
  const CPoint a = Main(0.3, 0.6), b = Main(0.6, 0.3), third = Main(0.5, 0.6);
  ASSERT_EQ(Mouse(tool, WM_LBUTTONDOWN, a), kToolResultCapture);
  EXPECT_EQ(Mouse(tool, WM_LBUTTONUP, a), kToolResultRelease) << "released on its first point";
  EXPECT_FALSE(tool.IsPlacingOffset());

  ASSERT_EQ(Mouse(tool, WM_LBUTTONDOWN, a), kToolResultCapture);
  EXPECT_EQ(Mouse(tool, WM_MOUSEMOVE, b), kToolResultHandled);
  // The result is "handled" and not "release", so the Mouse helper leaves the capture on. Without
  // the capture the following moves with no button down would not belong to the tool.
  EXPECT_EQ(Mouse(tool, WM_LBUTTONUP, b), kToolResultHandled) << "the capture stays for the third point";
  EXPECT_TRUE(tool.IsPlacingOffset());
  EXPECT_TRUE(chart->IsToolCapture());
  EXPECT_EQ(Mouse(tool, WM_MOUSEMOVE, third), kToolResultHandled);
  // The third point already follows the cursor during the move; the press that comes after it only
  // ends the placing.
  EXPECT_EQ(tool.GetData().points[2].nDate, StoredAt(third).nDate);
  EXPECT_EQ(tool.GetData().points[2].dPrice, StoredAt(third).dPrice);
  EXPECT_EQ(Mouse(tool, WM_LBUTTONDOWN, third), kToolResultRelease);
  EXPECT_FALSE(tool.IsPlacingOffset());
  const ToolData placed = tool.GetData();
  EXPECT_EQ(placed.nType, kToolTypeParallel);
  EXPECT_EQ(placed.points[0].nDate, StoredAt(a).nDate);
  EXPECT_EQ(placed.points[1].nDate, StoredAt(b).nDate);

  // The stored figure is hit on a copy of the base line and not between two copies.
  const CPoint p1 = PixelOf(placed.points[0]), p2 = PixelOf(placed.points[1]), p3 = PixelOf(placed.points[2]);
  int h = 0, v = 0;
  ASSERT_TRUE(CParallelTool::ThirdPointOffsets(p1, p2, p3, main, h, v));
  // Copies stand h columns apart along a row, so the middle of the base line shifted by h lies on
  // the next copy. The base falls from 0.6 to 0.3 of the height, and the third point is on the
  // first point's row, which makes h about a fifth of the area's width. Half of that back is well
  // clear of both lines.
  const CPoint onCopy((p1.x + p2.x) / 2 + h, (p1.y + p2.y) / 2);
  EXPECT_TRUE(Hits(tool, placed, onCopy));
  EXPECT_FALSE(Hits(tool, placed, CPoint(onCopy.x - h / 2, onCopy.y)));
  Paint(tool, placed);
  EXPECT_GT(InkIn(CRect(main.left, main.top, main.left + 40, main.bottom)), 0) << "copies reach the left edge";
}

// ---- Fibonacci ---------------------------------------------------------------------------------------------------

TEST_F(FigureToolsChartTest, RetracementLevelsAreTheRatiosFromTheLaterPointsPriceWhicheverWayDrawn) {
  // The position in this list is the value a level carries in its ratio member, which is how the
  // labels are rebuilt below. Zero is written bare, the others with three decimals, so 1000 per
  // mille reads "1.000".
  const std::vector<std::string> ratios = {"0",     "0.236", "0.382", "0.500", "0.618",
                                           "0.764", "1.000", "1.618", "2.618", "4.236"};
  const int perMille[] = {0, 236, 382, 500, 618, 764, 1000, 1618, 2618, 4236};
  for (size_t i = 0; i < ratios.size(); ++i) EXPECT_EQ(CFibRetracementTool::RatioText(perMille[i]), ratios[i]);

  CFibRetracementTool tool;
  // The left point is the higher one, so the levels climb from the later point at 0.8 of the
  // height. On an even scale 1.000 lies at 0.2, and 1.618 would lie at 0.8 - 0.6 * 1.618, about
  // -0.17, above the area. That is why at least the seven levels up to 1.000 are expected.
  const CPoint earlier = Main(0.3, 0.2), later = Main(0.7, 0.8);
  const ToolData leftToRight = Record(kToolTypeFibRetracement, earlier, later);
  const ToolData rightToLeft = Record(kToolTypeFibRetracement, later, earlier);
  const auto forward = tool.Levels(chart, leftToRight, main, TRUE);
  const auto backward = tool.Levels(chart, rightToLeft, main, TRUE);
  ASSERT_GE(forward.size(), 7u);
  ASSERT_EQ(forward.size(), backward.size());
  for (size_t i = 0; i < forward.size(); ++i) {
    EXPECT_EQ(forward[i].y, backward[i].y) << i;
    EXPECT_EQ(forward[i].price, backward[i].price) << i;
  }
  EXPECT_EQ(forward[0].price, leftToRight.points[1].dPrice) << "level 0 at the later point's price";
  // Each label reads "<price> ( <ratio>)", the price as the chart writes the main chart's prices.
  for (const auto& level : forward) {
    std::string label, price;
    ASSERT_TRUE(CFibRetracementTool::LabelText(chart, level, main, label)) << level.ratio;
    EXPECT_GT(level.y, main.top + 1) << "a level beyond the scale ends the levels";
    EXPECT_LT(level.y, main.bottom - 1);
    ASSERT_TRUE(chart->FormatAreaValue(0, level.price, price));
    EXPECT_EQ(label, price + " ( " + ratios[static_cast<size_t>(level.ratio)] + ")");
  }
  const double move = leftToRight.points[0].dPrice - leftToRight.points[1].dPrice;
  // Level 0 is compared exactly, but 1.000 is allowed a tiny difference in proportion to the move,
  // because it may come out of floating-point arithmetic.
  EXPECT_NEAR(forward[6].price, leftToRight.points[0].dPrice, std::abs(move) * 1e-9) << "1.000 at the earlier one's";
  // The point is near the left edge, well outside the columns between the two ends, so the hit
  // shows that a level runs across the area. Two rows off the line still count as on it.
  EXPECT_TRUE(Hits(tool, leftToRight, CPoint(main.left + 10, forward[2].y + 2)));
  EXPECT_FALSE(Hits(tool, leftToRight, CPoint(main.left + 10, (forward[1].y + forward[2].y) / 2)));

  // Two equal prices make no levels; prices a hair apart put levels on one row, which draw one line.
  ToolData flat = leftToRight;
  flat.points[1].dPrice = flat.points[0].dPrice;
  EXPECT_TRUE(tool.Levels(chart, flat, main, TRUE).empty());
  ToolData narrow = leftToRight;
  // The move covers 0.6 of the height, so a thousandth of it is about a quarter of a row in an
  // area 400 rows high. Even 4.236 times that is about one row, so the ten ratios fall on very few
  // rows and have to be merged.
  narrow.points[1].dPrice = narrow.points[0].dPrice + std::abs(move) / 1000;
  const auto rows = tool.Levels(chart, narrow, main, TRUE);
  std::set<int> distinct;
  for (const auto& level : rows) distinct.insert(level.y);
  EXPECT_EQ(distinct.size(), rows.size()) << "one line per row";
  EXPECT_LT(rows.size(), 10u);
}

TEST_F(FigureToolsChartTest, ArcsAreLeftHalvesOverALevelBaseAndUpperHalvesWhenTheLeftEndIsHigher) {
  struct Row {
    const char* name;
    CPoint a, b;
    CPoint start, end;  // of the largest arc, radius 0.618 of the base
  };
  // The bases measure 200 pixels, the slanted ones because 120 and 160 are the short sides of a
  // 200 triangle. The radius is 0.618 * 200 = 123.6, cut to 123. The arcs are centred on the right
  // end, and going counter-clockwise from start to end, GDI's default direction, gives the half
  // named in the row.
  const Row rows[] = {
      {"level", {100, 200}, {300, 200}, {300, 200 - 123}, {300, 200 + 123}},
      {"left end higher: upper half", {100, 100}, {100 + 120, 100 + 160}, {220 + 123, 260}, {220 - 123, 260}},
      {"left end lower: lower half", {100, 260}, {220, 100}, {220 - 123, 100}, {220 + 123, 100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CFibArcTool::ArcSpec arcs[3];
    ASSERT_EQ(CFibArcTool::ArcsOf(row.a, row.b, arcs), 3);
    EXPECT_EQ(arcs[2].start, row.start);
    EXPECT_EQ(arcs[2].end, row.end);
    ASSERT_EQ(CFibArcTool::ArcsOf(row.b, row.a, arcs), 3) << "the ends in either order";
    EXPECT_EQ(arcs[2].start, row.start);
  }
  CFibArcTool::ArcSpec arcs[3];
  // With both ends in one column there is no left or right end to centre the arcs on, and no arc
  // is given.
  EXPECT_EQ(CFibArcTool::ArcsOf({100, 100}, {100, 200}, arcs), 0) << "ends sharing an x";

  // A stored figure is hit on the ring of an arc, on its drawn side only.
  CFibArcTool tool;
  const ToolData record = Record(kToolTypeFibArc, Main(0.3, 0.5), Main(0.6, 0.5));
  const CPoint l = PixelOf(record.points[0]), r = PixelOf(record.points[1]);
  // This is the middle arc, of ratio 0.5. The length is taken between the points after they have
  // gone through storage, since those are the ends the tool sees.
  const int radius = static_cast<int>(0.5 * std::hypot(r.x - l.x, r.y - l.y));
  EXPECT_TRUE(Hits(tool, record, CPoint(r.x - radius, r.y)));
  EXPECT_FALSE(Hits(tool, record, CPoint(r.x + radius, r.y))) << "the right half is not drawn";
  // This point lies inside the ring. With a radius of 120 it is 112 columns and 20 rows from the
  // centre, a distance of about 114, so it is some 6 pixels off the line.
  EXPECT_FALSE(Hits(tool, record, CPoint(r.x - radius + 8, r.y - 20)));
  Paint(tool, record);
  EXPECT_GT(InkIn(CRect(r.x - radius - 2, r.y - 3, r.x - radius + 3, r.y + 3)), 0);
  EXPECT_EQ(InkIn(CRect(r.x + 10, main.top, main.right, main.bottom)), 0) << "nothing right of the right end";
}

TEST_F(FigureToolsChartTest, TimeZonesStandAtFibonacciBarCountsAndASecondOneAtTheSamePointIsNotSaved) {
  const CPoint at = Main(0.1, 0.5);
  CRect whole;
  ASSERT_TRUE(chart->GetChartRect(&whole, -1));
  // The start goes through StoredAt and PixelOf, so the zones are counted from a bar's own column
  // and match those of the record built from the same pixel below.
  const auto zones = CFibSectionTool::ZonesFrom(chart, 0, PixelOf(StoredAt(at)), whole);
  ASSERT_GE(zones.size(), 6u);
  // The bar at the start is counted as 1, so a zone stands one bar less than its count to the
  // right: the zone of 13 is 12 bars after the first.
  const int counts[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144};
  CToolLogicPoint first;
  const CPoint firstPixel(zones[0].x, at.y);
  ASSERT_TRUE(chart->PixelToLogical(0, &firstPixel, &first));
  for (size_t i = 0; i < zones.size(); ++i) {
    EXPECT_EQ(zones[i].count, counts[i]) << i;
    CToolLogicPoint bar;
    const CPoint pixel(zones[i].x, at.y);
    ASSERT_TRUE(chart->PixelToLogical(0, &pixel, &bar));
    EXPECT_EQ(bar.nBarOffset - first.nBarOffset, counts[i] - 1) << "zone " << i << " at its bar";
  }
  // A zone of another bar width stands at the same bars.
  CFibSectionTool tool;
  const ToolData record = Record(kToolTypeFibSection, at, at);
  EXPECT_TRUE(Hits(tool, record, CPoint(zones[3].x + 2, main.top + 5)));
  // These are the zones of 8 and 13, five bars apart, so the middle between them is more than two
  // bars from either line.
  EXPECT_FALSE(Hits(tool, record, CPoint((zones[4].x + zones[5].x) / 2, main.top + 5)));

  // Only the even counts carry their number, at the chart's top beside their line: ink beside a zone's line in the
  // label's rows is its label. From the 5th bar on, the zones stand far enough apart that no other line or label
  // reaches beside one.
  ASSERT_GE(chart->GetBarWidth(), 4) << "zones three bars apart leave room beside each line";
  Paint(tool, record);
  // Labels sit at the top only, so a column with ink in the middle row must hold the zone's line.
  // The loop leaves such a column out, and whatever ink remains in the top ten rows belongs to a
  // label.
  const int middle = whole.top + whole.Height() / 2;
  for (size_t i = 3; i < zones.size(); ++i) {
    const int x = zones[i].x;
    int beside = 0;
    for (int column = x - 3; column <= x + 3; ++column) {
      if (dc.GetPixel(column, middle) != kFigurePaper) continue;  // the zone's own line
      beside += InkIn(CRect(column, whole.top, column + 1, whole.top + 10));
    }
    // From the count of 5 on, 8, 34 and 144 are the even ones; 5, 13, 21, 55 and 89 have to show
    // no ink beside their line.
    EXPECT_EQ(beside > 0, zones[i].count % 2 == 0) << "count " << zones[i].count << ": " << beside;
  }
}

// ---- Gann and rate lines -----------------------------------------------------------------------------------------

TEST_F(FigureToolsChartTest, AGannBoxUnderEightPixelsMakesTheSteepestRayVerticalAndNoRayCrossesTheFirstPoint) {
  // The box is 7 columns wide. An eighth of that is less than one pixel and becomes 0, so the
  // steepest ray has no sideways part.
  const auto narrow = CGannTool::RayDirections({100, 100}, {107, 160});
  ASSERT_EQ(narrow.size(), 9u);
  EXPECT_EQ(narrow[0], CPoint(0, 60));
  EXPECT_EQ(narrow[4], CPoint(7, 60)) << "the box's own diagonal";
  // Here the box is 80 by 60: the steepest ray goes an eighth of the width for the full height,
  // (10, 60), and the flattest the full width for half the height, (80, 30).
  const auto wide = CGannTool::RayDirections({100, 100}, {180, 160});
  EXPECT_EQ(wide[0], CPoint(10, 60));
  EXPECT_EQ(wide[8], CPoint(80, 30));
  const CRect area(0, 0, 400, 300);
  EXPECT_EQ(CGannTool::RayBox({100, 100}, {180, 160}, area), CRect(100, 100, 400, 300));
  // Drawn up and to the left, the box ends at 101 and not 100, because the right and bottom edges
  // are excluded and the first point's own pixel has to stay inside.
  EXPECT_EQ(CGannTool::RayBox({100, 100}, {20, 40}, area), CRect(0, 0, 101, 101));

  CGannTool tool;
  const ToolData record = Record(kToolTypeGann, Main(0.4, 0.3), Main(0.6, 0.6));
  const CPoint p1 = PixelOf(record.points[0]), p2 = PixelOf(record.points[1]);
  EXPECT_TRUE(Hits(tool, record, CPoint((p1.x + p2.x) / 2, p1.y))) << "the box's top";
  // Three halves of the way from the first point is half a box past the second, about 0.7 across
  // and 0.75 down the area, so it is still inside the chart.
  EXPECT_TRUE(Hits(tool, record, CPoint(p1.x + (p2.x - p1.x) * 3 / 2, p1.y + (p2.y - p1.y) * 3 / 2)))
      << "the diagonal ray beyond the box";
  EXPECT_FALSE(Hits(tool, record, CPoint(p1.x - (p2.x - p1.x) / 2, p1.y - (p2.y - p1.y) / 2)))
      << "behind the first point";
  Paint(tool, record);
  // Two pixels are left free at the first point, where the box and the rays meet and a line may
  // cover the neighbouring pixel.
  EXPECT_EQ(InkIn(CRect(main.left, main.top, p1.x - 2, p1.y - 2)), 0) << "nothing on the far side of the first point";
}

TEST_F(FigureToolsChartTest, RateLinesLeaveTheFirstPointAtTheThirdsOfTheHeightAndAFlatOneDrawsOneRay) {
  CRateBlockTool rate;
  const CRect area(0, 0, 600, 400);
  const CPoint l(100, 100), r(300, 250);
  const auto rays = rate.RaysOf(l, r, area);
  ASSERT_EQ(rays.size(), 3u);
  const double ratios[] = {0, 0.333, 0.666};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rays[i].from, l);
    // The ray passes through the right end's bar at the ratio of the height above the right end.
    const double t = double(r.x - l.x) / (rays[i].to.x - l.x);
    // The ray ends somewhere on the area's edge, so it is scaled back to the column of the right
    // end. The height is 150, which puts the three rays there at y 250, about 200 and about 150.
    // The tolerance of 1.5 covers ends rounded to whole pixels.
    const double yAtR = l.y + (rays[i].to.y - l.y) * t;
    EXPECT_NEAR(yAtR, r.y - ratios[i] * (r.y - l.y), 1.5) << i;
  }
  const auto flat = rate.RaysOf(l, CPoint(300, 100), area);
  // With no height the three ratios give the same ray, which is returned once and runs to the
  // area's right edge.
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].to, CPoint(600, 100));
  CFibFanTool fan;
  EXPECT_TRUE(fan.RaysOf(l, CPoint(300, 100), area).empty()) << "a fan over a flat segment draws no rays";
}

// ---- Regression --------------------------------------------------------------------------------------------------

TEST_F(FigureToolsChartTest, ARegressionIsTheSameEitherWayAndTouchesClosesOrHighsAndLowsByTheMainChartType) {
  CLRATool tool;
  const ToolData forward = Record(kToolTypeRegression, Main(0.3, 0.5), Main(0.7, 0.5));
  const ToolData backward = Record(kToolTypeRegression, Main(0.7, 0.5), Main(0.3, 0.5));
  CLRATool::Channel a, b;
  ASSERT_TRUE(tool.ComputeChannel(chart, forward, main, a));
  ASSERT_TRUE(tool.ComputeChannel(chart, backward, main, b));
  // Index 0 is the regression line, 1 the upper and 2 the lower line; the second index is the left
  // or the right end. Equality to the pixel shows that the order of the stored points has no
  // effect.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) EXPECT_EQ(a.lines[i][j], b.lines[i][j]) << i << "," << j;
  EXPECT_EQ(a.lines[0][0].x, main.left);
  EXPECT_EQ(a.lines[0][1].x, main.right) << "the lines span the area";
  EXPECT_LT(a.lines[1][0].y, a.lines[0][0].y) << "the upper line above the regression";
  EXPECT_GT(a.lines[2][0].y, a.lines[0][0].y);

  // The upper line touches the highest bar value of its kind: on a chart of closes the closes, else the highs.
  const auto touches = [&](const CLRATool::Channel& channel, bool highs) {
    std::vector<CToolLogicPoint> bars;
    chart->CollectLogicalPoints(bars, forward.points[0].nDate, forward.points[0].nTimeKey, forward.points[1].nDate,
                                forward.points[1].nTimeKey);
    const double slope = double(channel.lines[1][1].y - channel.lines[1][0].y) / (main.right - main.left);
    // This is the smallest distance in rows from a bar down to the upper line. Rows grow
    // downwards, so 0 means the highest bar touches the line and a negative value means a bar
    // stands above it.
    double nearest = 1e9;
    // The bar is copied because its price is overwritten with the high or the close before it is
    // converted to a pixel.
    for (CToolLogicPoint bar : bars) {
      bar.dPrice = highs ? bar.nBarValue2 : bar.nBarValue4;
      CPoint pixel;
      BOOL visible = FALSE;
      chart->LogicalToPixelEx(0, &pixel, &bar, FALSE, &visible);
      const double lineY = channel.lines[1][0].y + slope * (pixel.x - main.left);
      nearest = std::min(nearest, pixel.y - lineY);
    }
    return nearest;
  };
  // The chart type is changed between the two computations while the record stays the same, so a
  // difference between the channels can only come from the type.
  modeData.GetMainParam(kTAObjDaily)->SetChartType(kchart::kStyleCloseLine);
  CLRATool::Channel closes;
  ASSERT_TRUE(tool.ComputeChannel(chart, forward, main, closes));
  EXPECT_NEAR(touches(closes, false), 0, 1.5) << "the upper line on the highest close";
  modeData.GetMainParam(kTAObjDaily)->SetChartType(kchart::kStyleCandles);
  CLRATool::Channel candles;
  ASSERT_TRUE(tool.ComputeChannel(chart, forward, main, candles));
  EXPECT_NEAR(touches(candles, true), 0, 1.5) << "the upper line on the highest high";
  EXPECT_LT(candles.lines[1][0].y, closes.lines[1][0].y) << "highs lie above closes";

  // Over one bar there is no regression.
  const ToolData one = Record(kToolTypeRegression, Main(0.5, 0.5), Main(0.5, 0.3));
  CLRATool::Channel none;
  EXPECT_FALSE(tool.ComputeChannel(chart, one, main, none));
  Paint(tool, one);
  EXPECT_EQ(InkIn(main), 0);
}

TEST_F(FigureToolsChartTest, ARegressionStartsOnlyInTheMainChart) {
  CLRATool tool;
  // Index 0 is the main chart, so index 1 is the first chart besides it.
  const CRect sub = chart->GetAreaRects()[1];
  EXPECT_EQ(Mouse(tool, WM_LBUTTONDOWN, CPoint(sub.left + sub.Width() / 2, sub.top + sub.Height() / 2)),
            kToolResultNone);
  ASSERT_EQ(Mouse(tool, WM_LBUTTONDOWN, Main(0.3, 0.5)), kToolResultCapture);
  EXPECT_EQ(Mouse(tool, WM_MOUSEMOVE, CPoint(main.left + main.Width() / 2, sub.top + 5)), kToolResultHandled)
      << "once started the drag goes on over a sub chart";
  EXPECT_EQ(Mouse(tool, WM_LBUTTONUP, Main(0.7, 0.5)), kToolResultRelease);
}

// The time section: started only in the main chart, its band the main chart's columns between its ends while it
// is placed (that it is never stored the demo's page shows). A stored one (a page file may hold one) inverts its columns and is hit only there.
TEST_F(FigureToolsChartTest, ATimeSectionStartsInTheMainChartIsNeverStoredAndInvertsItsColumns) {
  CTimeSectionTool tool;
  const CRect sub = chart->GetAreaRects()[1];
  EXPECT_EQ(Mouse(tool, WM_LBUTTONDOWN, sub.CenterPoint()), kToolResultNone);
  const CPoint a = Main(0.3, 0.5), b = Main(0.6, 0.4);
  ASSERT_EQ(Mouse(tool, WM_LBUTTONDOWN, a), kToolResultCapture);
  EXPECT_EQ(Mouse(tool, WM_MOUSEMOVE, sub.CenterPoint()), kToolResultHandled) << "the drag goes on over a sub chart";
  EXPECT_EQ(Mouse(tool, WM_MOUSEMOVE, b), kToolResultHandled);
  // Track inverts what is already there, so the paper has to be white beforehand for the black
  // pixel below to mean anything.
  dc.FillSolidRect(CRect(CPoint(0, 0), size), kFigurePaper);
  tool.Track(chart, &dc, FALSE);
  const CRect band = tool.GetBand();
  // The band ends at the columns of the stored bars, not at the cursor, so the expected edges go
  // through StoredAt and PixelOf.
  EXPECT_EQ(band.left, PixelOf(StoredAt(a)).x);
  EXPECT_EQ(band.right, PixelOf(StoredAt(b)).x);
  EXPECT_EQ(band.top, main.top);
  EXPECT_EQ(band.bottom, main.bottom);
  EXPECT_EQ(dc.GetPixel(band.left + 1, main.bottom - 2), 0u) << "white paper inverted is black";
  EXPECT_EQ(Mouse(tool, WM_LBUTTONUP, b), kToolResultRelease);

  const ToolData record = Record(kToolTypeTimeSection, a, b);
  Paint(tool, record);
  // The count must equal the full area of the band. A column inverted twice would be white again
  // and would make it too small.
  EXPECT_EQ(InkIn(CRect(band.left, main.top, band.right, main.bottom)), band.Width() * main.Height());
  EXPECT_EQ(InkIn(CRect(main.left, main.top, band.left, main.bottom)), 0);
  EXPECT_EQ(InkIn(CRect(band.right, main.top, main.right, main.bottom)), 0);
  EXPECT_TRUE(Hits(tool, record, CPoint((band.left + band.right) / 2, main.top + 3)));
  EXPECT_FALSE(Hits(tool, record, CPoint(band.right + 10, main.top + 3))) << "beside the band nothing is hit";
  ToolData weekly = record;
  // Any frequency other than the chart's own will do here; only the inequality matters.
  weekly.nFreq = kTAObjDaily + 1;
  EXPECT_FALSE(Hits(tool, weekly, CPoint((band.left + band.right) / 2, main.top + 3))) << "another frequency";
}

// ---- Arrows, rectangles, circles ---------------------------------------------------------------------------------

TEST_F(FigureToolsChartTest, ArrowsHaveTheirDirectionsColourAndShape) {
  CArrowTool up(1), down(0);
  EXPECT_EQ(up.GetToolType(), kToolTypeArrow1);
  EXPECT_EQ(down.GetToolType(), kToolTypeArrow2);
  // The index asked for makes no difference: an arrow gives the fixed colour of its direction
  // whichever entry is requested.
  for (int index : {0, 272, 288}) {
    EXPECT_EQ(up.GetToolColor(chart, index), colors.GetColor(286)) << index;
    EXPECT_EQ(down.GetToolColor(chart, index), colors.GetColor(287)) << index;
  }
  const auto polygon = CArrowTool::GetArrowPolygon(50, 60, 0, true);
  // The points run from the tip round the arrow. For the point (50, 60) the head reaches 2 columns
  // to either side at row 58, and the shaft is 1 column to either side and ends at row 62.
  const std::array<CPoint, 7> expected = {CPoint(50, 56), CPoint(48, 58), CPoint(49, 58), CPoint(49, 62),
                                          CPoint(51, 62), CPoint(51, 58), CPoint(52, 58)};
  EXPECT_EQ(polygon, expected) << "size 2 without bars: tip 4 above the point";
  EXPECT_EQ(CArrowTool::GetArrowPolygon(50, 60, 4, false)[0], CPoint(50, 68));

  ToolData record = Record(kToolTypeArrow1, Main(0.5, 0.5), Main(0.5, 0.5));
  record.line.crLine = 0x000000FF;
  Paint(up, record);
  const CPoint at = PixelOf(record.points[0]);
  EXPECT_EQ(dc.GetPixel(at.x, at.y), colors.GetColor(286)) << "the record's colour is ignored";
  EXPECT_TRUE(Hits(up, record, at));
  // The step aside is three bar widths and three pixels, so it stays clear of the arrow however
  // wide the bars are.
  EXPECT_FALSE(Hits(up, record, at + CSize(chart->GetBarWidth() * 3 + 3, 0)));
}

TEST_F(FigureToolsChartTest, ARectangleOnOneRowIsNotDrawnAndAFlatCircleIsDrawnButNeverHit) {
  CRectTool rect;
  CCircleTool circle;
  const ToolData box = Record(kToolTypeRectangle, Main(0.3, 0.3), Main(0.6, 0.6));
  // DrawRect takes its corners in pixels and reports whether it drew. The rectangle needs both a
  // width and a height, while the circle is refused here only when its corners are the same point.
  EXPECT_TRUE(rect.DrawRect(chart, &dc, {100, 100}, {200, 150}, main, &box));
  EXPECT_FALSE(rect.DrawRect(chart, &dc, {100, 100}, {200, 100}, main, &box)) << "corners on one row";
  EXPECT_FALSE(rect.DrawRect(chart, &dc, {100, 100}, {100, 200}, main, &box)) << "corners on one column";
  EXPECT_TRUE(circle.DrawRect(chart, &dc, {100, 100}, {200, 100}, main, &box)) << "a flat ellipse is drawn";
  EXPECT_FALSE(circle.DrawRect(chart, &dc, {100, 100}, {100, 100}, main, &box));

  const CPoint p1 = PixelOf(box.points[0]), p2 = PixelOf(box.points[1]);
  const CPoint centre((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
  EXPECT_TRUE(Hits(rect, box, CPoint(p1.x + 1, p1.y + 1)));
  ToolData round = box;
  round.nType = kToolTypeCircle;
  EXPECT_TRUE(Hits(circle, round, centre));
  EXPECT_FALSE(Hits(circle, round, CPoint(p1.x + 1, p1.y + 1))) << "the box's corner lies outside the ellipse";
  ToolData flat = round;
  // Equal prices put both corners on one row. The ellipse then has no height, so even the middle
  // of its line is not a hit.
  flat.points[1].dPrice = flat.points[0].dPrice;
  const CPoint f1 = PixelOf(flat.points[0]);
  EXPECT_FALSE(Hits(circle, flat, CPoint(centre.x, f1.y))) << "a flat circle has no inside";

  // The stored colours: the record's outline, filled with its fill colour.
  ToolData coloured = box;
  // A COLORREF holds red in its lowest byte, so the outline is pure red and the fill pure green.
  // They are read at the middle of the left edge and at the centre, where the two cannot be
  // confused.
  coloured.line.crLine = 0x000000FF;
  coloured.line.crFill = 0x0000FF00;
  Paint(rect, coloured);
  EXPECT_EQ(dc.GetPixel(p1.x, centre.y), 0x000000FFu);
  EXPECT_EQ(dc.GetPixel(centre.x, centre.y), 0x0000FF00u);
}

}  // namespace
