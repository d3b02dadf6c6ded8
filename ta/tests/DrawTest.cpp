/*
 * Draws calculators onto a small canvas and counts pixels of the expected colours. The order is
 * that of a chart: RunFull fills the outputs, PrepareScale sets the value range for the visible
 * bars, and Draw paints from a block describing the target, the area and the bars. Two tests skip
 * this and call the position and polyline helpers directly.
 */
#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "ta/tests/TestSupport.h"

namespace {

// The block keeps pointers to the device context and the bars, so both must outlive it. Chart and
// scale share one rectangle, and the clip is larger than any canvas used here.
TADrawBlock Block(CDC* dc, const TABarList* bars, const CRect& chart, int first, int last) {
  TADrawBlock block;
  block.dc = dc;
  block.klines = bars;
  block.dataCount = static_cast<int>(bars->size());
  block.hasData = true;
  block.chart = chart;
  block.scale = chart;
  block.clip = CRect(0, 0, 1000, 1000);
  block.first = first;
  block.last = last;
  block.barWidth = 5;
  return block;
}

}  // namespace

TEST(Drawing, BarToXSpacesBarsByIntegerWidth) {
  const CRect rect(0, 0, 205, 100);
  // Ten bars in 205 pixels get 205/10 = 20 each, and x is the middle of the bar: 0 x 20 + 10 = 10.
  // The 5 pixels left over stay unused on the right.
  EXPECT_EQ(CTASubBase::BarToX(rect, 0, 0, 9), 10);
  EXPECT_EQ(CTASubBase::BarToX(rect, 1, 0, 9), 30);
  EXPECT_EQ(CTASubBase::BarToX(rect, 9, 0, 9), 190);
  // A negative first bar or a last bar before the first gives 0.
  EXPECT_EQ(CTASubBase::BarToX(rect, 3, -1, 9), 0);
  EXPECT_EQ(CTASubBase::BarToX(rect, 3, 5, 4), 0);
}

TEST(Drawing, OscillatorLinesLandInTheirColoursInsideTheChart) {
  TestOwner owner;
  TABarList bars = LoadSimBars();
  bars.resize(200);
  const TACalculatorPtr rsi = Make(1001, {6, 12}, &owner);
  ASSERT_TRUE(RunFull(*rsi, bars));
  double M = MISSING_VALUE, m = UNSET_MINIMUM, S = 0;
  int labels = 0;
  const CRect chart(10, 10, 310, 110);
  // The bars passed here are the same 100 to 199 that the block draws.
  rsi->PrepareScale(nullptr, 100, 199, chart, 16, 2, 0, M, m, S, labels);
  Canvas canvas(400, 200);
  TADrawBlock block = Block(&canvas.dc, &bars, chart, 100, 199);
  rsi->Draw(block);
  EXPECT_GT(canvas.Count(TestColour(223), chart), 100);
  EXPECT_GT(canvas.Count(TestColour(224), chart), 100);
  // Nothing may be painted to the right of the chart, although the clip would allow it.
  EXPECT_EQ(canvas.Count(TestColour(223), CRect(311, 0, 400, 200)), 0);
  // A chart lower than 30 pixels draws nothing.
  Canvas low(400, 200);
  TADrawBlock lowBlock = Block(&low.dc, &bars, CRect(10, 10, 310, 35), 100, 199);
  rsi->Draw(lowBlock);
  EXPECT_EQ(low.Count(TestColour(223), CRect(0, 0, 400, 200)), 0);
}

TEST(Drawing, SinglePointIsASquareAndGapsAreJoined) {
  TestOwner owner;
  const CTASubBase base(CTAIndexArgument(1009, 1, "", {1, 1, 1, 1}, {1, 1, 1, 1}), &owner);
  Canvas canvas(200, 120);
  const CRect rect(0, 0, 200, 100);
  base.DrawPolyline({5}, {50}, 0, 9, 100, 0, &canvas.dc, rect, 0x00FF00FF, 2, false);
  // 25 pixels is a square of 5 by 5; a single point has no segment that could show it.
  EXPECT_EQ(canvas.Count(0x00FF00FF, CRect(0, 0, 200, 120)), 25);
  Canvas joined(200, 120);
  // Bars 4 to 6 have no point, and the line runs straight across them.
  base.DrawPolyline({3, 7}, {50, 50}, 0, 9, 100, 0, &joined.dc, rect, 0x0000FFFF, 1, false);
  // One segment from bar 3 (x 70) to bar 7 (x 150), end point excluded.
  EXPECT_EQ(joined.Count(0x0000FFFF, CRect(0, 0, 200, 120)), 80);
}

TEST(Drawing, MacdSticksAndCandlesUseTheirColours) {
  TestOwner owner;
  TABarList bars = LoadSimBars();
  bars.resize(300);
  const TACalculatorPtr macd = Make(1004, {12, 26, 9}, &owner);
  ASSERT_TRUE(RunFull(*macd, bars));
  double M = MISSING_VALUE, m = UNSET_MINIMUM, S = 0;
  int labels = 0;
  const CRect chart(0, 0, 600, 150);
  macd->PrepareScale(nullptr, 200, 299, chart, 16, 2, 0, M, m, S, labels);
  EXPECT_GT(labels, 0);
  Canvas canvas(600, 160);
  TADrawBlock block = Block(&canvas.dc, &bars, chart, 200, 299);
  macd->Draw(block);
  // The two colours are added up because the data decides how the sticks are split between them.
  EXPECT_GT(canvas.Count(TestColour(28), chart) + canvas.Count(TestColour(29), chart), 50);
}
