// The main chart's drawing: coordinates, candles and their wicks, the close line and high-low bars, the rectangle
// a new tick repaints, the dotted price grid with its labels, and the symbols that draw nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

COLORREF MixHalf(COLORREF a, COLORREF b) {
  return (((a & 0xFF) + (b & 0xFF)) / 2) | ((((a >> 8) & 0xFF) + ((b >> 8) & 0xFF)) / 2) << 8 |
         ((((a >> 16) & 0xFF) + ((b >> 16) & 0xFF)) / 2) << 16;
}

}  // namespace

TEST(TAObjCoordinates, BarsValuesAndLogarithms) {
  const CRect rect(0, 0, 205, 100);
  EXPECT_EQ(CTAObj::BarToX(rect, 0, 0, 9), 10);
  EXPECT_EQ(CTAObj::BarToX(rect, 9, 0, 9), 190);
  EXPECT_EQ(CTAObj::BarToX(rect, 3, -1, 9), 0);
  EXPECT_EQ(CTAObj::BarToX(rect, 3, 5, 4), 0);
  EXPECT_EQ(CTAObj::BarToX(CRect(0, 0, 205, 100), 0, 0, 0), 102);  // one bar: the middle of the area

  const double e2 = std::exp(2.0);
  struct Row {
    double value, maximum, minimum;
    bool log;
    int y;
  };
  const std::vector<Row> rows{
      {50, 100, 0, false, 50},   {100, 100, 0, false, 0},  {0, 100, 0, false, 100}, {25, 100, 0, false, 75},
      {0.5, e2, 0.5, true, 100},  // a minimum below 1 maps to logarithm 0
      {std::exp(1.0), e2, 0.5, true, 50},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CTAObj::ValueToY(r.value, 0, 100, r.maximum, r.minimum, r.log), r.y) << r.value;
  }
  EXPECT_DOUBLE_EQ(CTAObj::YToValue(0, 100, 50, 100, 0, false), 50);
  EXPECT_DOUBLE_EQ(CTAObj::YToValue(0, 100, 25, 100, 0, false), 75);
  EXPECT_NEAR(CTAObj::YToValue(0, 100, 50, e2, 0.5, true), std::exp(1.0), 1e-9);
}

TEST(TAObjCoordinates, ScaleValuesAreCutNotRounded) {
  CStockAttr attr("2330.TW", 1, 1, 0);
  attr.SetDecimalPt(2);
  struct Row {
    double value;
    int digits;
    const char* text;
  };
  for (const Row& r : {Row{12345, 2, "123.45"}, Row{12345, 1, "123.4"}, Row{12399, 1, "123.9"},
                       Row{12399, 0, "123"}, Row{-250, 2, "-2.50"}}) {
    EXPECT_EQ(CTAObj::FormatScaleValue(attr, r.value, r.digits), r.text) << r.value << " " << r.digits;
  }
}

TEST_F(TAObjDrawTest, TenPixelCandleHasALineWickElevenPixelsAFilledOne) {
  const COLORREF c = Color(285);
  // Falling candles (no half-tone inside): body from y 50 to 60, wick from 20 to 90.
  obj.DrawCandle(&dc, CRect(100, 50, 110, 60), 20, 90, kchart::kStyleCandles, c, false);
  obj.DrawCandle(&dc, CRect(200, 50, 211, 60), 20, 90, kchart::kStyleCandles, c, false);
  // Ten wide: a 1-pixel wick at x 105 from the wick top through the wick bottom.
  EXPECT_EQ(Count(c, CRect(90, 30, 130, 31)), 1);
  EXPECT_EQ(dc.GetPixel(105, 30), c);
  EXPECT_EQ(dc.GetPixel(105, 20), c);
  EXPECT_EQ(dc.GetPixel(105, 90), c);
  EXPECT_NE(dc.GetPixel(105, 91), c);
  // Eleven wide: a filled wick from x - 1 to x + 1, the right edge excluded: pixels 104 and 105.
  EXPECT_EQ(Count(c, CRect(190, 30, 230, 31)), 2);
  EXPECT_EQ(dc.GetPixel(204, 30), c);
  EXPECT_EQ(dc.GetPixel(205, 30), c);
  // The body covers its bottom row too.
  EXPECT_EQ(Count(c, CRect(100, 60, 110, 61)), 10);
}

TEST_F(TAObjDrawTest, RisingBodiesGetAHalfToneAndHighLowBarsATick) {
  const COLORREF c = Color(265);
  // 3 tall and 3 wide: the one inner pixel is the half-tone of the colour and colour 0.
  obj.DrawCandle(&dc, CRect(100, 50, 103, 52), 45, 60, kchart::kStyleCandles, c, true);
  EXPECT_EQ(dc.GetPixel(101, 51), MixHalf(c, Color(0)));
  EXPECT_EQ(dc.GetPixel(100, 51), c);
  // 2 tall: solid.
  obj.DrawCandle(&dc, CRect(200, 50, 203, 51), 45, 60, kchart::kStyleCandles, c, true);
  EXPECT_EQ(dc.GetPixel(201, 50), c);
  EXPECT_EQ(dc.GetPixel(201, 51), c);
  // High-low bar, falling: no body, the close tick at the body bottom from the centre to the right edge.
  const COLORREF b = Color(283);
  obj.DrawCandle(&dc, CRect(300, 50, 311, 70), 40, 80, kchart::kStyleHighLowBars, b, false);
  EXPECT_EQ(Count(b, CRect(306, 70, 311, 71)), 5);
  EXPECT_EQ(Count(b, CRect(306, 50, 311, 51)), 0);
  obj.DrawCandle(&dc, CRect(400, 50, 411, 70), 40, 80, kchart::kStyleHighLowBars, b, true);
  EXPECT_EQ(Count(b, CRect(406, 50, 411, 51)), 5);
}

TEST_F(TAObjDrawTest, OneVisibleBarFillsItsSlotAndMarksTheLatestRect) {
  SetBars({TestBar(20240311, 10000, 12000, 8000, 11000)});
  obj.SetAreaMax(0, 13000);
  obj.SetAreaMin(0, 7000);
  const CRect main(0, 0, 201, 100);
  obj.DrawBars(Args(main, 0, 0), kchart::kStyleCandles);
  // Inner rectangle (1, 0, 200, 99): one slot of 199, centre 100; body 197 wide from x 2.
  EXPECT_EQ(obj.GetLatestBarRect(), CRect(2, 0, 199, 100));
  const int closeY = CTAObj::ValueToY(11000, 0, 99, 13000, 7000, false);
  const int openY = CTAObj::ValueToY(10000, 0, 99, 13000, 7000, false);
  EXPECT_EQ(dc.GetPixel(2, (closeY + openY) / 2), Color(265));
  EXPECT_EQ(dc.GetPixel(100, (closeY + openY) / 2), MixHalf(Color(265), Color(0)));
  EXPECT_EQ(dc.GetPixel(1, (closeY + openY) / 2), Background());
}

TEST_F(TAObjDrawTest, BarsTakeTheirColoursSkipInvalidOnesAndMarkTheNewestPair) {
  // Rising, invalid (no low), flat (falling colour), falling.
  SetBars({TestBar(20240311, 100, 130, 90, 120), TestBar(20240312, 120, 130, 0, 125), TestBar(20240313, 120, 125, 110, 120),
           TestBar(20240314, 125, 126, 100, 105)});
  obj.SetAreaMax(0, 140);
  obj.SetAreaMin(0, 80);
  const CRect main(0, 0, 161, 121);
  obj.DrawBars(Args(main, 0, 3), kchart::kStyleCandles);
  // Inner (1, 0, 160, 120): four slots of 39, bodies 37 wide from the centre less 18.
  const auto slotColour = [&](int i) {
    const int x = CTAObj::BarToX(CRect(1, 0, 160, 120), i, 0, 3);
    return CRect(x - 18, 0, x - 18 + 37, 120);
  };
  EXPECT_GT(Count(Color(265), slotColour(0)), 0);
  EXPECT_EQ(Count(Color(265), slotColour(1)) + Count(Color(285), slotColour(1)), 0);
  EXPECT_GT(Count(Color(285), slotColour(2)), 0);
  EXPECT_GT(Count(Color(285), slotColour(3)), 0);
  // The latest-bars rectangle starts at the second-newest bar's slot and runs to the chart's right edge.
  EXPECT_EQ(obj.GetLatestBarRect(), CRect(slotColour(2).left, 0, 161, 121));

  // The close line joins the valid closes in colour 21.
  Clear();
  obj.DrawCloseLine(Args(main, 0, 3));
  EXPECT_GT(Count(Color(21), CRect(1, 0, 160, 120)), 60);
  EXPECT_EQ(Count(Color(265), CRect(0, 0, 161, 121)), 0);
}

TEST_F(TAObjDrawTest, PriceGridIsDottedAndOverlappingLabelsAreSkipped) {
  ASSERT_NE(Color(73), Color(20));
  SetBars({TestBar(20240311, 100, 130, 90, 120)});
  const CRect main(10, 10, 410, 210);
  KChartDrawArgs args = Args(main, 0, 0);
  args.timeGrid = false;
  obj.m_priceAxisLabels = {{60, "120.00"}, {150, "100.00"}};
  obj.DrawMainChartFrame(args);
  // Every other pixel of the grid row in colour 73, the gaps in colour 20.
  const int dots = Count(Color(73), CRect(11, 60, 409, 61));
  EXPECT_GE(dots, 198);
  EXPECT_LE(dots, 200);
  EXPECT_GE(Count(Color(20), CRect(11, 60, 409, 61)), 198);
  // The labels are drawn in the scale in colour 21; the frame in the frame colour.
  const CRect scale = args.scale;
  const int labelled = Count(Color(21), scale);
  EXPECT_GT(labelled, 0);
  EXPECT_EQ(dc.GetPixel(10, 100), Color(21));

  // A label that meets the one drawn before it is left out: the scale looks the same.
  Clear();
  obj.m_priceAxisLabels = {{60, "120.00"}, {63, "119.00"}, {150, "100.00"}};
  obj.DrawMainChartFrame(args);
  EXPECT_EQ(Count(Color(21), scale), labelled);
  std::vector<UINT> ys;
  obj.GetPriceGridYs(ys);
  EXPECT_EQ(ys, (std::vector<UINT>{60, 63, 150}));
}

TEST_F(TAObjDrawTest, RestrictedSymbolsAndEmptyRangesDrawNothing) {
  SetBars({TestBar(20240311, 100, 130, 90, 120)});
  obj.SetAreaMax(0, 140);
  obj.SetAreaMin(0, 80);
  obj.m_priceAxisLabels = {{60, "120.00"}};
  const CRect all(0, 0, kWidth, kHeight);
  const int blank = Count(Background(), all);
  struct Case {
    const char* name;
    int type, sub, frequency, first, last;
  };
  for (const Case& c : {Case{"type 6/1 adjusted weekly", 6, 1, 12, 0, 0},
                        Case{"type 6/1 adjusted monthly", 6, 1, 13, 0, 0}, Case{"empty range", 1, 0, 8, 1, 0}}) {
    attr = CStockAttr("X", 1, c.type, c.sub);
    modeData.SetFreq(c.frequency);
    obj.DrawKChart(Args(CRect(10, 10, 310, 210), c.first, c.last));
    EXPECT_EQ(Count(Background(), all), blank) << c.name;
  }
  // The same symbol at its plain weekly frequency draws.
  attr = CStockAttr("X", 1, 6, 1);
  modeData.SetFreq(9);
  obj.DrawKChart(Args(CRect(10, 10, 310, 210), 0, 0));
  EXPECT_LT(Count(Background(), all), blank);
}

TEST_F(TAObjDrawTest, ScaleLabelsAreRightAlignedWithAGridOnlyWhenAsked) {
  const CRect chart(0, 0, 300, 200);
  const CRect scale(300, 0, 380, 200);
  // Ticks of 0.05 at price 50 give two spread digits; the value at y 100 of 100.00..0.00 is 50.00.
  attr.SetSpreadTable(0);
  obj.DrawScaleLabels(&dc, &attr, &chart, scale, {100}, 10000, 0, false, Color(21));
  const int h = dc.GetTextExtent("9").cy;
  const CRect row(300, 100 - h / 2, 380, 100 - h / 2 + h);
  // Text only towards the right edge of the scale.
  int leftmost = 380;
  for (int x = 300; x < 380; ++x) {
    if (Count(Color(21), CRect(x, row.top, x + 1, row.bottom)) > 0) leftmost = std::min(leftmost, x);
  }
  EXPECT_GT(leftmost, 300 + 80 - dc.GetTextExtent("50.000").cx);
  EXPECT_LT(leftmost, 380);
  EXPECT_GE(Count(Color(73), CRect(1, 100, 299, 101)), 148);
  // The second form draws no grid.
  Clear();
  obj.DrawScaleLabels(&dc, &attr, nullptr, scale, {100}, 10000, 0, false, Color(21));
  EXPECT_EQ(Count(Color(73), CRect(0, 100, 300, 101)), 0);
  EXPECT_GT(Count(Color(21), row), 0);
}

TEST_F(TAObjDrawTest, ContentOutsideTheRepaintIsLeftAlone) {
  SetBars({TestBar(20240311, 100, 130, 90, 120), TestBar(20240312, 120, 130, 90, 100)});
  obj.SetAreaMax(0, 140);
  obj.SetAreaMin(0, 80);
  KChartDrawArgs args = Args(CRect(10, 10, 310, 210), 0, 1);
  args.clip = CRect(400, 0, 500, 100);
  obj.DrawMainChartContent(args);
  EXPECT_EQ(Count(Color(265), CRect(0, 0, 320, 220)) + Count(Color(285), CRect(0, 0, 320, 220)), 0);
  args.clip = CRect(300, 0, 500, 100);
  obj.DrawMainChartContent(args);
  EXPECT_GT(Count(Color(265), CRect(0, 0, 320, 220)), 0);
}
