// The Hong Kong chart's benchmark lines stroked as one stroke per column and the strokes between columns: the same
// line as the polyline through all of the line's points, whatever the shape of its columns and its end, but with
// each column's span stroked once.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "tick/hkchart/TickChartHKPaint.h"

namespace {

constexpr int kStrokesWidth = 120;
constexpr int kStrokesHeight = 90;
constexpr COLORREF kStrokesPaper = 0x00FFFFFF;
constexpr COLORREF kStrokesInk = 0x00000000;

class TickChartHKStrokesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Canvas* c : {&polyline_, &strokes_}) {
      ASSERT_TRUE(c->dc.CreateCompatibleDC(nullptr));
      ASSERT_TRUE(c->bitmap.CreateCompatibleBitmap(&c->dc, kStrokesWidth, kStrokesHeight));
      c->dc.SelectObject(&c->bitmap);
    }
  }
  // The line drawn as a polyline and drawn by its strokes: the pixels that differ, those of them with no pixel of
  // both drawings beside them, and the points of the line that the strokes left blank.
  struct Comparison {
    int differ = 0;
    int apart = 0;
    int blankPoints = 0;
  };
  Comparison Compare(const std::vector<CPoint>& line) {
    CPen pen(PS_SOLID, 1, kStrokesInk);
    for (Canvas* c : {&polyline_, &strokes_}) {
      c->dc.FillSolidRect(CRect(0, 0, kStrokesWidth, kStrokesHeight), kStrokesPaper);
      c->dc.SelectObject(&pen);
    }
    polyline_.dc.Polyline(line.data(), static_cast<int>(line.size()));
    std::vector<CPoint> points;
    std::vector<DWORD> counts;
    CTickChartHKPaint::AppendStrokes(line, points, counts);
    if (!counts.empty()) strokes_.dc.PolyPolyline(points.data(), counts.data(), static_cast<int>(counts.size()));
    for (Canvas* c : {&polyline_, &strokes_}) c->dc.SelectObject(static_cast<CPen*>(nullptr));
    const auto inked = [](const Canvas& c, int x, int y) { return c.dc.GetPixel(x, y) == kStrokesInk; };
    const auto both = [&](int x, int y) { return inked(polyline_, x, y) && inked(strokes_, x, y); };
    Comparison out;
    for (int y = 0; y < kStrokesHeight; ++y)
      for (int x = 0; x < kStrokesWidth; ++x) {
        if (inked(polyline_, x, y) == inked(strokes_, x, y)) continue;
        ++out.differ;
        bool beside = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) beside = beside || both(x + dx, y + dy);
        out.apart += beside ? 0 : 1;
      }
    for (const CPoint& p : line) out.blankPoints += inked(strokes_, p.x, p.y) ? 0 : 1;
    return out;
  }
  // The painter joins the strokes of a polyline in its own way: where strokes meet, a pixel may be set in one
  // drawing and not in the other, never more than one per point of the line and always beside the common line.
  static void ExpectTheSameLine(const Comparison& c, const std::vector<CPoint>& line, const std::string& name) {
    EXPECT_EQ(c.blankPoints, 0) << name;
    EXPECT_EQ(c.apart, 0) << name;
    EXPECT_LE(c.differ, static_cast<int>(line.size())) << name;
  }

 private:
  struct Canvas {
    CDC dc;
    CBitmap bitmap;
  };
  Canvas polyline_, strokes_;
};

TEST_F(TickChartHKStrokesTest, ColumnShapesAndLineEndsDrawThePolylinesLine) {
  const struct {
    const char* name;
    std::vector<CPoint> line;
  } cases[] = {
      {"one vertical stroke", {{5, 10}, {5, 40}}},
      {"a column up and down", {{5, 30}, {5, 10}, {5, 50}, {5, 20}, {9, 25}}},
      {"the line ends on its column's bottom", {{5, 30}, {6, 10}, {6, 50}}},
      {"two points in two columns", {{5, 30}, {6, 31}}},
      {"the line ends inside its column's span", {{5, 30}, {6, 10}, {6, 50}, {6, 20}}},
      {"the line ends where its column began", {{5, 30}, {6, 30}, {6, 10}, {6, 30}}},
      {"repeated points", {{5, 30}, {5, 30}, {6, 40}, {6, 40}, {6, 12}, {8, 12}, {8, 12}}},
      {"a flat stretch and steep steps", {{2, 40}, {30, 40}, {31, 5}, {31, 80}, {60, 6}, {61, 70}, {61, 71}}},
      {"columns a few pixels apart", {{10, 50}, {10, 20}, {10, 60}, {13, 55}, {13, 58}, {17, 10}, {17, 11}}},
  };
  for (const auto& c : cases) ExpectTheSameLine(Compare(c.line), c.line, c.name);
}

// Lines as the benchmark builder keeps them: each column its entry, top, bottom and last point, some columns of a
// single point, some a few pixels apart.
TEST_F(TickChartHKStrokesTest, RandomColumnLinesDrawThePolylinesLine) {
  std::mt19937 random(76);
  auto row = [&] { return 2 + static_cast<int>(random() % (kStrokesHeight - 4)); };
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<CPoint> line;
    for (int x = 2; x < kStrokesWidth - 2; x += 1 + static_cast<int>(random() % 4 == 0 ? random() % 5 : 0)) {
      const int entry = row();
      line.emplace_back(x, entry);
      if (random() % 3 == 0) continue;
      const int a = row(), b = row();
      const int top = std::min({entry, a, b}), bottom = std::max({entry, a, b});
      line.emplace_back(x, top);
      line.emplace_back(x, bottom);
      line.emplace_back(x, top + static_cast<int>(random() % (bottom - top + 1)));
    }
    ExpectTheSameLine(Compare(line), line, "trial " + std::to_string(trial));
  }
}

}  // namespace
