#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ta/ChartOverlays.h"
#include "ta/TAFactory.h"
#include "ta/tests/TestSupport.h"

namespace {

// The histogram of the main chart: its bins as bars from the scale's left edge, the bin of the last close in its
// own colours.
TEST(PriceVolumeHistogramTest, DrawsItsBinsThroughTheLeftOrderedChart) {
  TestOwner owner;
  const TABarList bars = BarsHLC({{110, 100, 105}, {120, 110, 115}, {130, 120, 125}, {140, 130, 135}});
  owner.data = HistCounts(4, 4, 0, 0);
  const TACalculatorPtr calc = CreateIndicator(3015, 1, 4, 0, 0, 0, "", {1, 1, 1, 1}, &owner);
  ASSERT_TRUE(calc);
  ASSERT_TRUE(RunFull(*calc, bars));
  const auto* histogram = dynamic_cast<CTADataPVHAccum*>(calc.get());
  ASSERT_NE(histogram, nullptr);
  ASSERT_EQ(histogram->GetBins().size(), 4u);
  Canvas canvas(300, 200);
  TADrawBlock block;
  block.dc = &canvas.dc;
  block.klines = &bars;
  block.chart = CRect(0, 0, 300, 200);
  block.scale = CRect(0, 0, 300, 200);
  block.upper = 150;
  block.lower = 90;
  calc->Draw(block);
  const COLORREF current = TestColour(294);
  const COLORREF other = TestColour(293);
  EXPECT_GT(canvas.Count(current, CRect(0, 0, 300, 200)), 0) << "the bin of the last close (135)";
  EXPECT_GT(canvas.Count(other, CRect(0, 0, 300, 200)), 0);
  // The top bin holds the last close: its colour lies only in the upper part of the chart.
  EXPECT_EQ(canvas.Count(current, CRect(0, 100, 300, 200)), 0);
}

}  // namespace
