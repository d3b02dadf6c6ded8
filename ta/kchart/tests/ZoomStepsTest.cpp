// The zoom-step list of the K-line chart and the settings' zoom along it: the widths of the levels, the order
// of the list (level 21 first, widths only growing, each level once), and the steps in and out at its ends.
#include <set>

#include <gtest/gtest.h>

#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/ZoomSteps.h"

namespace {

TEST(ZoomStepsTest, EachLevelGivesItsWidthAndALevelOutsideTheListNone) {
  const struct {
    int level;
    int width;
  } rows[] = {{3, 8}, {0, 3}, {21, 1}, {20, 54}, {12, 27}, {1, 4}, {10, 22}, {11, 24}, {17, 42}, {18, 46},
              {22, 0}, {-1, 0}};
  for (const auto& row : rows) EXPECT_EQ(GetZoomStepWidth(row.level), row.width) << row.level;
}

TEST(ZoomStepsTest, TheListRunsFromTheNarrowestStepWithGrowingWidthsAndEachLevelOnce) {
  const auto steps = GetZoomSteps();
  ASSERT_EQ(steps.size(), 22u);
  EXPECT_EQ(steps.front().level, 21) << "the one-pixel step stands ahead of level 0";
  EXPECT_EQ(steps[1].level, 0);
  EXPECT_EQ(steps.back().level, 20);
  std::set<int> levels;
  for (size_t i = 0; i < steps.size(); ++i) {
    levels.insert(steps[i].level);
    if (i > 0) { EXPECT_GT(steps[i].width, steps[i - 1].width) << i; }
    EXPECT_EQ(GetZoomStepWidth(steps[i].level), steps[i].width);
  }
  EXPECT_EQ(levels.size(), steps.size());
}

TEST(ZoomStepsTest, TheSettingsStepAlongTheListAndStopAtItsEnds) {
  const struct {
    int level;
    bool in;  // zoom in, else out
    BOOL done;
    int after;
  } rows[] = {
      {10, true, TRUE, 11},  {11, false, TRUE, 10}, {0, false, TRUE, 21},  {21, true, TRUE, 0},
      {21, false, FALSE, 21}, {20, true, FALSE, 20}, {22, true, FALSE, 22}, {22, false, FALSE, 22},
      {-1, true, FALSE, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.level) + (row.in ? " in" : " out"));
    CKChartModeData data;
    data.SetStatusIdx(row.level);
    EXPECT_EQ(row.in ? data.ZoomIn() : data.ZoomOut(), row.done);
    EXPECT_EQ(data.GetStatusIdx(), row.after);
  }
  // A level outside the list gives no width until the reset brings the default back.
  CKChartModeData data;
  data.SetStatusIdx(22);
  EXPECT_EQ(data.GetBarWidth(), 0);
  EXPECT_TRUE(data.ResetZoom());
  EXPECT_EQ(data.GetStatusIdx(), 3);
  EXPECT_EQ(data.GetBarWidth(), 8);
}

}  // namespace
