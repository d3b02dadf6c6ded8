// The scales' numbers: rounding to a step, the step of a span and the ticks through a set of values.
#include <gtest/gtest.h>

#include <vector>

#include "config/ValueTests.h"
#include "ta/objects/ScaleSteps.h"

namespace {

TEST(ScaleStepsTest, RoundsToAStep) {
  struct Case {
    double value;
    double step;
    int direction;
    double expected;
  };
  const std::vector<Case> cases = {
      {12.5, 10, kRoundUp, 20},    {20.3, 10, kRoundUp, 30},   {12.5, 10, kRoundDown, 10},
      {-12.5, 10, kRoundDown, -20}, {3.27, 0.5, kRoundUp, 3.5}, {3.27, 0.5, kRoundDown, 3},
      {20, 10, kRoundUp, 20},      {20, 10, kRoundDown, 20},   {-10.5, 10, kRoundDown, -20},
      {12.5, -10, kRoundUp, 20},   // a negative step counts as its magnitude
      {7.3, 0, kRoundUp, 7.3},     // a step of 0 leaves the value
      // Rounding up a negative value goes towards zero, to the next multiple above it.
      {-12, 10, kRoundUp, -10},    {-12.5, 10, kRoundUp, -10}, {-33, 10, kRoundUp, -30},
      {-3, 5, kRoundDown, -5},     {12, 5, kRoundUp, 15},
  };
  for (const Case& c : cases) {
    double v = c.value;
    RoundToStep(&v, c.step, c.direction);
    EXPECT_DOUBLE_EQ(v, c.expected) << c.value << (c.direction == kRoundUp ? " up by " : " down by ") << c.step;
  }
}

TEST(ScaleStepsTest, StepForSpan) {
  struct Case {
    double low;
    double high;
    double step;
  };
  const std::vector<Case> cases = {{0, 100, 10}, {0, 20, 1},  {0, 21, 5},    {0, 20.9, 1},  {0, 499, 10},
                                   {0, 500, 100}, {0, 999, 100}, {0, 1000, 500}, {0, 5000, 1000}, {-5000, 5000, 2000}};
  for (const Case& c : cases) EXPECT_EQ(StepForSpan(c.low, c.high), c.step) << c.low << ".." << c.high;
}

TEST(ScaleStepsTest, TicksThroughTheValues) {
  struct Case {
    std::vector<double> values;
    double unit;
    int count;
    std::vector<double> ticks;
  };
  const double M = kMissingDouble;
  const std::vector<Case> cases = {
      {{-3, 12}, 5, 5, {-5, 0, 5, 10, 15}},   // the zero tick stays where it is
      {{10, 10}, 5, 5, {9.5, 10, 10.5}},      // a flat set widens by 5% into three ticks
      {{3, 17}, 5, 5, {0, 5, 10, 15, 20}},
      {{-7, 22}, 5, 4, {-10, 0, 10, 25}},     // a tick moved to zero, the ticks above it spread from there
      {{-22, 2}, 5, 4, {-25, -15, 0, 5}},     // the first tick at or above zero is the last: the one before it
      {{}, 5, 5, {}},
      {{1, 2}, 5, 0, {}},
      {{4, M}, 5, 5, {}},                     // a missing extreme gives no ticks
  };
  for (const Case& c : cases) {
    const std::vector<double> ticks = MakeScaleTicks(c.values, c.unit, c.count);
    ASSERT_EQ(ticks.size(), c.ticks.size()) << testing::PrintToString(c.values);
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]) << i;
  }
}

}  // namespace
