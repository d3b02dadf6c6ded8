// The geometry the drawing tools share, as tables of cases: a line cut by a rectangle, the two-pixel nearness of
// a point to a line, the hit region of a segment, and a point's time text by the frequency of its record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolData.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Rgn.h"
#include "ta/tools/CommentTool.h"

namespace {

TEST(ToolGeometryTest, ALineCutByARectangleSpansItAlongItsDirection) {
  struct Row {
    const char* name;
    int x1, y1, x2, y2;
    int want[4];
  };
  // The rectangle (10, 20) to (110, 220).
  const Row kRows[] = {
      {"equal prices run left to right at their height", 40, 50, 80, 50, {10, 50, 110, 50}},
      {"equal times run top to bottom at their x", 60, 30, 60, 90, {60, 20, 60, 220}},
      {"a diagonal meets the top and the bottom", 50, 100, 60, 120, {10, 20, 110, 220}},
      {"a flat rising line meets the left and the right edges", 20, 130, 70, 120, {10, 132, 110, 112}},
  };
  for (const Row& row : kRows) {
    int x1 = row.x1, y1 = row.y1, x2 = row.x2, y2 = row.y2;
    CBaseTool::ClipLineToRect(&x1, &y1, &x2, &y2, row.x2 - row.x1, row.y2 - row.y1, 10, 20, 110, 220);
    EXPECT_EQ(x1, row.want[0]) << row.name;
    EXPECT_EQ(y1, row.want[1]) << row.name;
    EXPECT_EQ(x2, row.want[2]) << row.name;
    EXPECT_EQ(y2, row.want[3]) << row.name;
  }
}

TEST(ToolGeometryTest, APointIsNearALineWithinTwoPixels) {
  struct Row {
    const char* name;
    int dx, dy, x, y;
    BOOL near;
  };
  // Lines through (100, 100).
  const Row kRows[] = {
      {"2 off a flat line", 50, 10, 150, 112, TRUE},     // the line is at y 110 there
      {"3 off a flat line", 50, 10, 150, 113, FALSE},
      {"2 off a horizontal line", 50, 0, 300, 102, TRUE},
      {"3 off a horizontal line", 50, 0, 300, 103, FALSE},
      {"2 off a vertical line", 0, 40, 98, 400, TRUE},
      {"3 off a vertical line", 0, 40, 97, 400, FALSE},
      {"on a steep line far out", 10, 50, 140, 300, TRUE},
      {"3 beside a steep line", 10, 50, 143, 300, FALSE},
      {"within 2 of the point itself", 30, 30, 102, 98, TRUE},
  };
  for (const Row& row : kRows)
    EXPECT_EQ(CBaseTool::NearSegment(row.dx, row.dy, 100, 100, row.x, row.y), row.near) << row.name;
}

TEST(ToolGeometryTest, ASegmentsHitRegionHoldsItsPixelsOnceMade) {
  CRgn region;
  ASSERT_TRUE(CBaseTool::MakeSegmentRegion(10, 10, 110, 60, &region));
  EXPECT_TRUE(region.PtInRegion(60, 35)) << "the middle of the segment";
  EXPECT_FALSE(region.PtInRegion(60, 45)) << "10 pixels below it";
  EXPECT_FALSE(region.PtInRegion(150, 80)) << "past its end";
  CRect before;
  region.GetRgnBox(&before);
  EXPECT_FALSE(CBaseTool::MakeSegmentRegion(0, 0, 5, 5, &region)) << "a region that exists is left as it is";
  CRect after;
  region.GetRgnBox(&after);
  EXPECT_EQ(before, after);
}

// The test without the region answers as the region does, pixel for pixel around segments of every slope.
TEST(ToolGeometryTest, ThePointTestOfASegmentsRegionAgreesWithTheRegion) {
  const int segments[][4] = {{10, 10, 110, 60}, {10, 60, 110, 10}, {50, 5, 60, 95}, {60, 5, 50, 95},
                             {10, 40, 90, 40}, {40, 10, 40, 90}, {10, 10, 60, 60}, {80, 20, 20, 80}};
  for (const auto& s : segments) {
    CRgn region;
    ASSERT_TRUE(CBaseTool::MakeSegmentRegion(s[0], s[1], s[2], s[3], &region));
    int inside = 0, differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) {
        const bool inRegion = region.PtInRegion(x, y) != FALSE;
        inside += inRegion ? 1 : 0;
        differ += inRegion != (CBaseTool::PtInSegmentRegion(s[0], s[1], s[2], s[3], x, y) != FALSE) ? 1 : 0;
      }
    EXPECT_GT(inside, 0) << s[0] << "," << s[1] << " " << s[2] << "," << s[3];
    EXPECT_EQ(differ, 0) << s[0] << "," << s[1] << " " << s[2] << "," << s[3];
  }
}

TEST(ToolGeometryTest, APointsTimeTextFollowsItsRecordsFrequency) {
  CToolLogicPoint point;
  point.nDate = 20240315;
  point.nTime = 93105;
  const struct {
    int freq;
    const char* text;
  } kRows[] = {{1, "09:31:05"}, {2, "09:31"}, {19, "09:31"}, {8, "03/15"}, {13, "03/15"},
               {14, "2024/03"}, {15, "2024/03"}, {16, "2024"}, {0, ""}, {23, ""}};
  for (const auto& row : kRows) {
    ToolData record;
    record.nFreq = row.freq;
    EXPECT_EQ(CBaseTool::FormatPointTime(record, point), row.text) << row.freq;
  }
}

}  // namespace

// A note's lines: its own lines, each broken where it is wider than the box, between characters and never inside
// one; together they hold the whole text.
TEST(NoteLinesTest, ALongChineseNoteBreaksBetweenCharacters) {
  // A box as wide as ten bytes of text.
  const auto fits = [](const std::string& line) { return line.size() <= 10; };
  const std::string text = "台積電今日突破前高，成交量放大\nOK\n\n最後一行";
  const std::vector<std::string> lines = CCommentTool::NoteLines(text, fits);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 10u) << line;
    // Each piece is whole characters: every lead byte's sequence ends inside the piece.
    for (size_t at = 0; at < line.size();) {
      const size_t step = Utf8SequenceLength(static_cast<unsigned char>(line[at]));
      ASSERT_GT(step, 0u) << "a piece starts inside a character: " << line;
      ASSERT_LE(at + step, line.size()) << "a piece ends inside a character: " << line;
      at += step;
    }
    joined += line;
  }
  EXPECT_EQ(joined, "台積電今日突破前高，成交量放大OK最後一行");
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "台積電");
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"OK", "", "最後一", "行"})) << "an empty line stays";
  EXPECT_EQ(CCommentTool::NoteLines("寬", [](const std::string&) { return false; }), std::vector<std::string>{"寬"})
      << "a character wider than the box still gets its line";
}
