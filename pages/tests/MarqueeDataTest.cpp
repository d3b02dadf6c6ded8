// The marquee's speed settings: the step table, the font size scaling the step, refused values and the panes'
// three-way speed option.
#include <gtest/gtest.h>

#include "pages/model/MarqueeData.h"

TEST(MarqueeDataTest, SpeedsAndFontSizesGiveTheTablesStep) {
  const struct {
    int speed, fontSize, pixels;
  } rows[] = {{0, 12, 4}, {1, 12, 1}, {2, 12, 1}, {3, 12, 2}, {4, 12, 1}, {5, 12, 1}, {6, 12, 1},
              {3, 24, 4}, {0, 18, 6}, {6, 20, 1}, {3, 8, 2},  {6, 28, 2}};
  for (const auto& row : rows) {
    CMarqueeData data;
    EXPECT_EQ(data.SetSpeed(row.speed), CMarqueeData::kDefaultSpeed);
    data.SetFontSize(row.fontSize);
    EXPECT_EQ(data.GetStepPixels(), row.pixels) << row.speed << " at " << row.fontSize;
    EXPECT_EQ(data.GetTicksPerStep(), 1);
  }
}

TEST(MarqueeDataTest, RefusedValuesLeaveTheSettings) {
  CMarqueeData data;
  EXPECT_EQ(data.SetSpeed(7), -1);
  EXPECT_EQ(data.SetSpeed(-1), -1);
  EXPECT_EQ(data.GetSpeed(), 3);
  EXPECT_EQ(data.SetSpeed(0), 3);
  EXPECT_EQ(data.SetSpeed(6), 0);
  data.SetFontSize(30);
  data.SetFontSize(7);
  EXPECT_EQ(data.GetFontSize(), 12);
  data.SetFontSize(24);
  CMarqueeData copy = data;
  EXPECT_EQ(copy.GetSpeed(), 6);
  EXPECT_EQ(copy.GetFontSize(), 24);
}

TEST(MarqueeDataTest, ThePanesSpeedOptionMapsOntoTheTable) {
  const int expected[] = {-1, 0, 3, 6, -1};
  for (int option = 0; option <= 4; ++option) EXPECT_EQ(CMarqueeData::SpeedOfOption(option), expected[option]) << option;
}
