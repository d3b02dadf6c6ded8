/*
 * Checks the indicators drawn over the price: bands, channels, pivot lines, the Alligator, SAR and
 * moving averages. Each test picks closes or bars simple enough for the lines to be worked out by
 * hand, runs the full calculation and reads the slots, including the state kept behind the lines.
 * Line colours are checked against the configured colour numbers.
 */
#include <gtest/gtest.h>

#include "ta/Overlays.h"
#include "ta/tests/TestSupport.h"

namespace {
}

TEST(Overlays, BandsOverConstantClosesCollapse) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(3011, {3, 200, 200, 1}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({50, 50, 50, 50})));
  EXPECT_EQ(calc->GetLineCount(), 3);
  // Equal closes have no deviation, so upper, middle and lower line all fall on 50 whatever the
  // width. Bar 1 is still inside the three-bar warm-up.
  for (unsigned s = 0; s < 3; ++s) {
    EXPECT_EQ(calc->GetOutputAt(1).GetValue(s), M);
    EXPECT_EQ(calc->GetOutputAt(3).GetValue(s), 50);
  }
  EXPECT_EQ(calc->GetOutputAt(3).GetValue(3), 150);  // the running window sum after the lines
}

TEST(Overlays, ChannelLinesAndColourMap) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(3010, {2, 3, 5, 2}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({100, 100, 100})));
  // The average is 100, with 3% steps above and 5% steps below, two on each side: 106, 103, 100,
  // 95, 90, ordered from top to bottom.
  const double expected[] = {106, 103, 100, 95, 90};
  for (unsigned s = 0; s < 5; ++s) EXPECT_DOUBLE_EQ(calc->GetOutputAt(2).GetValue(s), expected[s]) << s;
  const int colours[] = {230, 231, 229, 232, 233};
  for (int line = 0; line < 5; ++line) EXPECT_EQ(calc->GetLineColor(line), TestColour(colours[line])) << line;
  // Equal distance and percentage above and below share a colour.
  const TACalculatorPtr even = Make(3010, {2, 3, 3, 1}, &owner);
  EXPECT_EQ(even->GetLineColor(0), even->GetLineColor(2));
}

TEST(Overlays, CdpIsThePivotOfTheBarBefore) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(3013, {}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsHLC({{12, 8, 10}, {15, 9, 14}})));
  for (unsigned s = 0; s < 5; ++s) EXPECT_EQ(calc->GetOutputAt(0).GetValue(s), M);
  const double cdp = (12 + 8 + 20) / 4.0;
  const double expected[] = {cdp + 4, 2 * cdp - 8, cdp, 2 * cdp - 12, cdp - 4};
  for (unsigned s = 0; s < 5; ++s) EXPECT_EQ(calc->GetOutputAt(1).GetValue(s), expected[s]);
}

TEST(Overlays, AlligatorWarmUps) {
  TestOwner owner;
  std::vector<int> closes;
  for (int i = 0; i < 30; ++i) closes.push_back(100 + i);
  const TACalculatorPtr calc = Make(3009, {}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose(closes)));
  // These indexes are the warm-up of each average plus its forward shift. With the usual periods
  // 13, 8 and 5 and shifts 8, 5 and 3, they are 12 + 8 = 20, 7 + 5 = 12 and 4 + 3 = 7.
  const int firstValue[] = {20, 12, 7};
  for (unsigned j = 0; j < 3; ++j) {
    EXPECT_EQ(calc->GetOutputAt(firstValue[j] - 1).GetValue(j), M) << j;
    EXPECT_NE(calc->GetOutputAt(firstValue[j]).GetValue(j), M) << j;
  }
}

TEST(Overlays, SarRisesUntilALowReachesIt) {
  TestOwner owner;
  std::vector<std::vector<int>> hlc;
  for (int i = 0; i < 12; ++i) hlc.push_back({110 + 10 * i, 100 + 10 * i, 105 + 10 * i});
  hlc.push_back({150, 60, 70});  // falls through the SAR
  const TACalculatorPtr calc = Make(3012, {2, 2, 2}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsHLC(hlc)));
  // Slot 4 is the direction, 1 while rising and -1 after the turn, and slot 2 the acceleration,
  // which is 40 after the second bar.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(calc->GetOutputAt(i).GetValue(4), 1) << i;
  EXPECT_EQ(calc->GetOutputAt(1).GetValue(2), 40);
  EXPECT_EQ(calc->GetOutputAt(11).GetValue(2), 200);  // raised by 20 per new high, held at the maximum
  const CTAOutput& flip = calc->GetOutputAt(12);
  EXPECT_EQ(flip.GetValue(4), -1);
  EXPECT_EQ(flip.GetValue(1), 220);  // the highest high of the rise
  EXPECT_GE(flip.GetValue(0), 60);
}

TEST(Overlays, MovingAverageNamesColoursAndWarmUp) {
  TestOwner owner;
  const TACalculatorPtr ema = Make(3003, {20, 1, 0}, &owner);
  // The warm-up is twice the period: 40 for period 20 and 2 for period 1.
  EXPECT_EQ(ema->GetRequiredBars(), 40);
  EXPECT_EQ(ema->GetLineColor(0), TestColour(217));
  const TACalculatorPtr ema1 = Make(3001, {1, 1, 0}, &owner);
  EXPECT_EQ(ema1->GetRequiredBars(), 2);
  EXPECT_EQ(Make(3008, {5, 0, 0}, &owner)->GetLineColor(0), TestColour(222));
}
