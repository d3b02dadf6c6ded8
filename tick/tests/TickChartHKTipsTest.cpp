// The Hong Kong chart's tool tips without a window: every 3-pixel cell keeps an id of its own with the lines'
// mask in its low bits (also for the rows whose id leaves the 32-bit range), the tip names the lines of the mask,
// and a line touches the cursor's rectangle by the side test.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tick/hkchart/TickChartHKTips.h"

namespace {

using namespace hktips;

TEST(TickChartHKTipsTest, EveryCellKeepsItsOwnIdAndItsMask) {
  std::set<UINT_PTR> ids;
  const unsigned masks[] = {1, 0x7FF, 0x401, 0x2A};
  // Rows of cells 33 to 99: their ids pass the signed 32-bit range.
  for (int y = 33 * kCellPixels; y < 100 * kCellPixels; y += kCellPixels) {
    for (int x : {0, 5 * kCellPixels, 99 * kCellPixels}) {
      for (unsigned mask : masks) {
        const UINT_PTR id = ToolId(x, y, 2, mask);
        // The same number worked out in 64 bits from the cell numbers.
        const uint64_t expect = ((static_cast<uint64_t>(x / 3 % 100) * 10 + static_cast<uint64_t>(y / 3 % 100) * 1000 + 2) << 16) + mask;
        EXPECT_EQ(static_cast<uint64_t>(id), expect) << x << "," << y;
        EXPECT_EQ(MaskOf(id), mask);
        EXPECT_TRUE(ids.insert(id).second) << "a second cell with id " << id;
      }
    }
  }
  EXPECT_GT(ToolId(0, 99 * kCellPixels, 2, 1), static_cast<UINT_PTR>(INT32_MAX));
  // Within a cell the id stays; without a line there is no tip.
  EXPECT_EQ(ToolId(31, 101, 2, 3), ToolId(30, 100, 2, 3));
  EXPECT_NE(ToolId(33, 100, 2, 3), ToolId(30, 100, 2, 3));
  EXPECT_EQ(ToolId(30, 100, 2, 0), 0U);
}

TEST(TickChartHKTipsTest, TheTipNamesTheLinesOfTheMask) {
  std::vector<std::string> names = {"0700.HK"};
  for (int i = 1; i <= 10; ++i) names.push_back("B" + std::to_string(i));
  struct Case {
    unsigned mask;
    std::string text;
  } cases[] = {{1, "0700.HK"},
               {0x6, "B1\r\nB2"},
               {0x401, "0700.HK\r\nB10"},
               {0x7FF, "0700.HK\r\nB1\r\nB2\r\nB3\r\nB4\r\nB5\r\nB6\r\nB7\r\nB8\r\nB9\r\nB10"}};
  for (const Case& c : cases) EXPECT_EQ(TipText(ToolId(60, 250, 2, c.mask), names), c.text) << c.mask;
  // Eleven lines under the cursor: eleven tip lines.
  const std::string all = TipText(ToolId(60, 250, 2, 0x7FF), names);
  int lines = 1;
  for (size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 11);
}

TEST(TickChartHKTipsTest, ASegmentTouchesTheCursorRectangle) {
  const CRect r = HitRect(CPoint(50, 50));
  struct Case {
    CPoint a, b;
    bool touches;
  } cases[] = {
      {{40, 50}, {60, 50}, true},   // through the middle
      {{40, 40}, {60, 60}, true},   // diagonal through it
      {{40, 55}, {60, 55}, false},  // below it
      {{40, 40}, {45, 45}, false},  // on its line but ending before it
      {{51, 30}, {51, 70}, true},   // a vertical span through it
      {{70, 20}, {90, 80}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SegmentTouches(r, c.a, c.b), c.touches) << c.a.x << "," << c.a.y << "-" << c.b.x << "," << c.b.y;
}

}  // namespace
