// The floating mini chart's board: a row's spare width widens its two values in equal shares, the board's
// gaps kept; without spare the measured widths stand.
#include <gtest/gtest.h>

#include "ta/multichart/MiniZRQuoteWnd.h"
#include "tick/TickConstants.h"

namespace {

TEST(MiniZRQuoteWnd, TheSpareWidthOfARowGoesToItsValuesInEqualShares) {
  struct Case {
    const char* what;
    int width;
    std::array<int, 4> measured;
    std::array<int, 4> widths;
  } cases[] = {
      {"spare shared by the two values", 315, {40, 60, 40, 80}, {40, 100, 40, 120}},
      {"an odd spare loses its last pixel", 236, {40, 60, 40, 80}, {40, 60, 40, 80}},
      {"an odd spare of three", 238, {40, 60, 40, 80}, {40, 61, 40, 81}},
      {"no spare", 235, {40, 60, 40, 80}, {40, 60, 40, 80}},
      {"too narrow: the measured widths stand", 150, {40, 60, 40, 80}, {40, 60, 40, 80}},
      {"an empty row takes the whole width in its values", 115, {0, 0, 0, 0}, {0, 50, 0, 50}},
  };
  for (const Case& c : cases) {
    const QuotePairColumns columns = CMiniZRQuoteWnd::ShareSpareWidth(c.width, c.measured);
    EXPECT_EQ(columns.widths, c.widths) << c.what;
    EXPECT_EQ(columns.gaps, (std::array<int, 3>{kQuoteCellGap, kQuoteCellGap, kQuoteCellGap})) << c.what;
    EXPECT_TRUE(columns.fitted) << c.what;
  }
}

}  // namespace
