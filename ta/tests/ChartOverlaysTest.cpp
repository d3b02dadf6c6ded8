/*
 * Tests the overlays drawn on the price chart: shifted Ichimoku lines, zigzag turning points,
 * volume by price and a scaled cost series. Most results are read from the output slots, but
 * turning points and volume bins live in the concrete classes and are reached by a cast. Zigzag
 * and the volume bins take their range from the owner's data counts, so these are set before the
 * run.
 */
#include <gtest/gtest.h>

#include "ta/ChartOverlays.h"
#include "ta/tests/TestSupport.h"

namespace {
}

TEST(Ichimoku, LinesShiftIntoTheBlankPositions) {
  TestOwner owner;
  TABarList bars = LoadSimBars();
  bars.resize(126);  // 100 bars of data and 26 blank positions that carry dates
  const TACalculatorPtr calc = Make(3014, {9, 26, 52}, &owner);
  // Only 100 of the 126 prepared positions hold data; the last 26 exist to receive the lines
  // shifted forward.
  calc->SetBarCount(100);
  ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 126));
  ASSERT_TRUE(calc->Calculate(nullptr, bars, 126, 125, 0));
  EXPECT_EQ(calc->GetOutputAt(7).GetValue(0), M);
  EXPECT_NE(calc->GetOutputAt(8).GetValue(0), M);
  EXPECT_NE(calc->GetOutputAt(25).GetValue(1), M);
  EXPECT_EQ(calc->GetOutputAt(50).GetValue(3), M);
  EXPECT_NE(calc->GetOutputAt(51).GetValue(3), M);
  EXPECT_EQ(calc->GetOutputAt(76).GetValue(4), M);
  EXPECT_NE(calc->GetOutputAt(77).GetValue(4), M);
  EXPECT_NE(calc->GetOutputAt(73).GetValue(2), M);
  for (int a = 74; a < 100; ++a) EXPECT_EQ(calc->GetOutputAt(a).GetValue(2), M) << a;
  EXPECT_NE(calc->GetOutputAt(125).GetValue(3), M);
  EXPECT_NE(calc->GetOutputAt(125).GetValue(4), M);
  EXPECT_NE(calc->GetOutputAt(99).GetValue(0), M);
  EXPECT_EQ(calc->GetOutputAt(100).GetValue(0), M);
  EXPECT_EQ(calc->GetOutputAt(100).GetValue(1), M);
  // Line 0 at bar 8: the middle of the highest high and lowest low of bars 0 to 8.
  EXPECT_EQ(calc->GetOutputAt(8).GetValue(0), (GetHighest(bars, 0, 9, 1) + GetLowest(bars, 0, 9, 2)) / 2);
  EXPECT_EQ(calc->GetForwardShift(), 26);
  // The longest period plus the shift: 52 + 26.
  EXPECT_EQ(calc->GetRequiredBars(), 78);
}

TEST(Zigzag, TurningPointsOfTheExample) {
  TestOwner owner;
  owner.data = HistCounts(6, 6, 0, 0);
  const TACalculatorPtr calc = Make(3016, {5, 0, 3}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({100, 104, 106, 103, 101, 105})));
  auto* zigzag = dynamic_cast<CTADataZIGZAG*>(calc.get());
  ASSERT_NE(zigzag, nullptr);
  const std::vector<TATurningPoint>& points = zigzag->GetTurningPoints();
  ASSERT_EQ(points.size(), 3u);
  // The peak of 106 at bar 2 turns down (-1) and the low of 101 at bar 4 turns up (1). The last
  // bar closes the list although no later bar confirms it.
  const int bars[] = {2, 4, 5};
  const double prices[] = {106, 101, 105};
  const int dirs[] = {-1, 1, -1};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(points[k].bar, bars[k]) << k;
    EXPECT_EQ(points[k].price, prices[k]) << k;
    EXPECT_EQ(points[k].direction, dirs[k]) << k;
  }
  EXPECT_EQ(calc->GetOutputAt(5).GetValue(0), 105);
  // Without an owner there are no data counts, and the run reports failure.
  EXPECT_FALSE(RunFull(*Make(3016, {5, 0, 3}, nullptr), BarsClose({1, 2})));
}

TEST(Zigzag, SegmentGeometry) {
  TestOwner owner;
  CTADataZIGZAG calc(CTAIndexArgument(3016, 1, "", {5, 0, 3, 0}, {0, 0, 0, 0}), &owner);
  EXPECT_EQ(calc.YAtX(0, 0, 10, 20, 5), 10);
  EXPECT_EQ(calc.XAtY(0, 0, 10, 20, 10), 5);
  int x = -10, y = 0;
  // The point is moved in place along the segment to (10, 20), which has slope 1, so it meets the
  // left edge x = 0 at y = 10.
  calc.ClipPoint(x, y, 10, 20, CRect(0, 0, 100, 100));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
}

TEST(PriceVolume, BinsByCloseWithinTheDataRange) {
  TestOwner owner;
  owner.data = HistCounts(4, 4, 0, 0);
  TABarList bars;
  // (high, low, close, volume): the range runs from 10 to 20, two bins of 5.
  bars.emplace_back(20200101, 0, 12, 14, 10, 12, 100.0);
  bars.emplace_back(20200102, 0, 15, 16, 14, 15, 200.0);  // on the inner boundary: upper bin
  bars.emplace_back(20200103, 0, 20, 20, 18, 20, 300.0);  // at the highest high: last bin
  bars.emplace_back(20200106, 0, 11, 13, 11, 11, 50.0);
  const TACalculatorPtr calc = Make(3015, {2, 0}, &owner);
  ASSERT_TRUE(RunFull(*calc, bars));
  auto* pvh = dynamic_cast<CTADataPVHAccum*>(calc.get());
  ASSERT_NE(pvh, nullptr);
  ASSERT_EQ(pvh->GetBins().size(), 2u);
  // Closes 12 and 11 fall into the lower bin: 100 + 50. Closes 15 and 20 give the upper one 200 +
  // 300.
  EXPECT_EQ(pvh->GetBins()[0].volume, 150);
  EXPECT_EQ(pvh->GetBins()[1].volume, 500);
  EXPECT_EQ(pvh->GetBins()[1].high, 20);
  TABarList flat = BarsClose({10, 10});
  const TACalculatorPtr none = Make(3015, {2, 0}, &owner);
  ASSERT_TRUE(RunFull(*none, flat));
  // Equal prices leave no range to divide, which is a successful run without bins.
  EXPECT_TRUE(dynamic_cast<CTADataPVHAccum*>(none.get())->GetBins().empty());
}

TEST(ControlCost, ScalesTheSeriesAndLeavesZerosMissing) {
  TestOwner owner;
  TABarList bars;
  bars.emplace_back(20200101, std::vector<double>{12.5});
  bars.emplace_back(20200102, std::vector<double>{0.0});
  CTASymbolInfo attr;
  attr.decimals = 2;
  attr.costMultiplier = 3;
  const TACalculatorPtr calc = Make(3017, {}, &owner);
  calc->SetBarCount(2);
  ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 2));
  // Calculate is called directly because the symbol's decimals and multiplier must be passed in:
  // 12.5 x 3 x 10^2 = 3750.
  ASSERT_TRUE(calc->Calculate(&attr, bars, 2, 1, 2));
  EXPECT_EQ(calc->GetOutputAt(0).GetValue(0), 12.5 * 3 * 100);
  EXPECT_EQ(calc->GetOutputAt(1).GetValue(0), M);
  EXPECT_EQ(calc->GetLineSlots(), 1u);
}
