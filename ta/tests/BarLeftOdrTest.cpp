/*
 * Bars that start at the left edge are checked twice: by the rectangles a layout gives them, and
 * by the pixels a drawing leaves on a canvas. An item's price range sets its vertical place and
 * its value, relative to the largest one, its length. The last test goes through the indicator
 * factory instead: it computes a volume histogram from four bars and draws it through a draw
 * block.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "ta/BarLeftOdr.h"
#include "ta/ChartOverlays.h"
#include "ta/TAFactory.h"
#include "ta/tests/TestSupport.h"

namespace {

TEST(BarLeftOdrTest, BarsSpanTheirPriceRangeAndReachRightByValue) {
  CBarLeftOdr chart;
  chart.AddItem(100, 110, 0, 1, 2, "", 3);
  chart.AddItem(110, 120, 50, 1, 2, "", 3);
  chart.AddItem(120, 130, 100, 1, 2, "", 3);
  chart.AddItem(130, 140, 25, 1, 2, "", 3);
  // Prices 100 to 140 share 400 rows, 10 a unit with the lowest at the bottom, and the largest
  // value, 100, fills the 200 columns. The value 50 thus ends at 10 + 100 = 110, 25 at 60, and 0
  // keeps an item with an empty rectangle.
  chart.Layout(nullptr, CRect(10, 0, 210, 400));
  struct Row {
    CRect rect;
  };
  const Row kRows[] = {{CRect(10, 300, 10, 400)}, {CRect(10, 200, 110, 300)}, {CRect(10, 100, 210, 200)},
                       {CRect(10, 0, 60, 100)}};
  ASSERT_EQ(chart.GetItems().size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) EXPECT_EQ(chart.GetItems()[i].rect, kRows[i].rect) << i;
  chart.Clear();
  EXPECT_TRUE(chart.GetItems().empty());
}

TEST(BarLeftOdrTest, DrawsItsBarsAndNothingWithoutItems) {
  Canvas canvas(200, 100);
  CBarLeftOdr empty;
  empty.Draw(&canvas.dc, CRect(0, 0, 200, 100), nullptr);
  EXPECT_EQ(canvas.Count(0, CRect(0, 0, 200, 100)), 200 * 100);
  CBarLeftOdr chart;
  chart.AddItem(0, 50, 10, 0x0000ff, 0x00ff00, "", 0);
  chart.AddItem(50, 100, 20, 0xff0000, 0x00ff00, "", 0);
  chart.Draw(&canvas.dc, CRect(0, 0, 200, 100), nullptr);
  EXPECT_GT(canvas.Count(0xff0000, CRect(0, 0, 200, 50)), 0) << "the larger value on top";
  EXPECT_EQ(canvas.Count(0xff0000, CRect(0, 50, 200, 100)), 0);
  EXPECT_GT(canvas.Count(0x0000ff, CRect(0, 50, 100, 100)), 0);
  // The shorter bar ends near column 100, which neither count includes, so its exact edge is left
  // open.
  EXPECT_EQ(canvas.Count(0x0000ff, CRect(101, 0, 200, 100)), 0) << "half the value, half the width";
}

// The histogram of the main chart: its bins as bars from the scale's left edge, the bin of the last close in its
// own colours.
TEST(BarLeftOdrTest, PriceVolumeHistogramDrawsItsBins) {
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
  // The scale is wider than the bars' 100 to 140: 60 units over 200 rows put the last close, 135,
  // at row 50 and the price 120 at row 100.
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
