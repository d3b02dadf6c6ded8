// The bar chart objects: the data set's extremes and access, the mapping, the gap search, the symmetric scale,
// and what each orientation draws, read back from the pixels of a memory DC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ValueTests.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "ta/objects/tests/PixelCount.h"
#include "ta/objects/BarBottomUp.h"
#include "ta/objects/BarLeftOdr.h"
#include "ta/objects/BarRightOdr.h"

namespace {

constexpr COLORREF kBarGround = RGB(255, 255, 255);
constexpr COLORREF kFill = RGB(200, 0, 0);
constexpr COLORREF kEdge = RGB(0, 0, 200);

CBarChartData Indexed(const std::vector<double>& values) {
  CBarChartData data;
  for (double v : values) data.AddIndexedItem(v, kFill, kEdge, "", 0);
  return data;
}

TEST(BarChartDataTest, ExtremesGiveWayToMissingValuesAndAccessIsChecked) {
  struct Case {
    std::vector<double> values;
    double max;
    double min;
  };
  const double M = kMissingDouble;
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{3, -2, 7}, 7, -2},
      {{M, 4, 1}, 4, 1},      // a missing first value gives way to the one after it
      {{5, 2, M}, M, M},      // a missing last value is the result
      {{5, M, 2, 9}, 9, 2},   // the value after the missing one takes over, then the scan goes on
  };
  for (const Case& c : cases) {
    const CBarChartData data = Indexed(c.values);
    EXPECT_EQ(data.GetMaxValue(), c.max) << testing::PrintToString(c.values);
    EXPECT_EQ(data.GetMinValue(), c.min) << testing::PrintToString(c.values);
    EXPECT_EQ(data.GetCount(), static_cast<int>(c.values.size()));
  }
  CBarChartData data = Indexed({1, 2, 3});
  EXPECT_EQ(data.GetRange(2), BarRange(2, 3)) << "indexed bars are numbered from 0";
  try {
    data.GetValue(3);
    ADD_FAILURE() << "an index past the end must raise";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
  }
  EXPECT_THROW(data.GetLabel(-1), std::out_of_range);
  data.AddItem(BarRange(3, 4), 1, "台積電");
  data.AddItem(BarRange(4, 5), 1, "ab");
  EXPECT_EQ(data.GetLongestLabelLength(), 3) << "characters, not bytes";
  EXPECT_EQ(data.GetShortestLabelLength(), 0) << "the indexed bars carry empty labels";
  EXPECT_EQ(data.GetFillColor(3), RGB(220, 220, 220));
  EXPECT_EQ(data.GetEdgeColor(3), RGB(0, 255, 0));
  data.Clear();
  EXPECT_TRUE(data.IsEmpty());
  EXPECT_EQ(data.GetLongestLabelLength(), 0);
}

TEST(BarChartTest, MapsValuesAlongTheRectangle) {
  struct Case {
    double value;
    double high;
    double low;
    int x;
    int y;
  };
  const CRect r(10, 20, 110, 220);
  const std::vector<Case> cases = {
      {0, 100, 0, 10, 220},    {100, 100, 0, 110, 20}, {50, 100, 0, 60, 120},
      {33, 100, 0, 43, 154},   // 33.5 and 154.5 truncated after the half is added
      {5, 5, 5, 10, 20},       // an empty range maps everything to the left and the top
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CBarChart::MapX(c.value, r, c.high, c.low), c.x) << c.value;
    EXPECT_EQ(CBarChart::MapY(c.value, r, c.high, c.low), c.y) << c.value;
  }
}

TEST(BarChartTest, GapSearchEndsOneBelowTheThinnestBar) {
  struct Case {
    int thickness;
    int gap;
  };
  const std::vector<Case> cases = {{1, 3}, {2, 1}, {3, 2}, {4, 3}, {9, 3}};
  for (const Case& c : cases) {
    MemoryCanvas canvas(200, 100);
    const CBarChartData data = Indexed({1, 2, 3, 4, 5});
    CBarBottomUp chart;
    chart.Layout(&canvas.dc, CRect(0, 0, 5 * c.thickness, 50), data);
    EXPECT_EQ(chart.GetBarSizes(), std::vector<int>(5, c.thickness)) << c.thickness;
    EXPECT_EQ(chart.GetGap(), c.gap) << c.thickness;
    // The ordered charts measure along the height.
    CBarRightOdr right;
    right.Layout(&canvas.dc, CRect(0, 0, 50, 5 * c.thickness), data);
    EXPECT_EQ(right.GetGap(), c.gap) << c.thickness;
  }
}

TEST(BarChartTest, SymmetricScaleAroundTheBase) {
  struct Case {
    std::vector<std::string> texts;
    double base;
    std::vector<std::string> scale;
  };
  const std::vector<Case> cases = {
      {{"12", "-3", "7"}, 0, {"-16", "-12", "-8", "-4", "0", "4", "8", "12", "16"}},
      // A distance already a multiple of four still rises by a full four.
      {{"8"}, 0, {"-12", "-9", "-6", "-3", "0", "3", "6", "9", "12"}},
      {{"100", "-20"}, 10, {"-82", "-59", "-36", "-13", "10", "33", "56", "79", "102"}},
      {{}, 0, {}},
  };
  for (const Case& c : cases) {
    CBarBottomUp chart;
    chart.SetBaseValue(c.base);
    std::vector<std::string> texts = c.texts;
    chart.CalcScale(texts);
    EXPECT_EQ(texts, c.scale) << testing::PrintToString(c.texts);
  }
  // The other orientations have no scale: the texts stay.
  std::vector<std::string> texts = {"12"};
  CBarLeftOdr().CalcScale(texts);
  EXPECT_EQ(texts, std::vector<std::string>{"12"});
}

// Bottom-up bars on the base 0 in a plot scaled -20 to 20: a bar is at least 5 pixels tall, one reaching the
// plot's top or bottom edge exactly is left out, and the hit rectangle has no visibility test.
TEST(BarChartTest, BottomUpBarsRiseAndHangFromTheBase) {
  struct Case {
    double value;
    CRect rect;  // GetBarRect's
    bool drawn;
  };
  // Plot 0..100 high, so MapY(v) = trunc(100 * (20 - v) / 40 + 0.5); the bar is the fifth, x 160 .. 200. The
  // absent bars come first: a missing last value would be the data's extremes.
  const std::vector<Case> cases = {
      {10, CRect(160, 25, 200, 50), true},
      {-10, CRect(160, 50, 200, 75), true},
      {0, CRect(160, 45, 200, 50), true},    // equal to the base: 5 pixels up from the base line
      {-1, CRect(160, 50, 200, 55), true},   // a short bar below the base: 5 pixels down
      {20, CRect(160, 0, 200, 50), false},   // its top on the plot's top edge
      {-20, CRect(160, 50, 200, 100), false},
  };
  for (const Case& c : cases) {
    MemoryCanvas canvas(200, 100, kBarGround);
    CBarChartData data;
    for (int i = 0; i < 4; ++i) data.AddIndexedItem(kMissingDouble, kEdge, kEdge, "", 0);  // absent: never drawn
    data.AddIndexedItem(c.value, kFill, kEdge, "", 0);
    CBarBottomUp chart;
    chart.Layout(&canvas.dc, CRect(0, 0, 200, 100), data);
    chart.SetScaleRange(-20, 20);
    CRect rect;
    chart.GetBarRect(data, data.GetRange(4), c.value, &rect);
    EXPECT_EQ(rect, c.rect) << c.value;
    chart.Draw(&canvas.dc, CRect(0, 0, 200, 100), data, nullptr, false);
    EXPECT_EQ(CountColour(canvas.dc, kFill, CRect(0, 0, 200, 100)), c.drawn ? rect.Width() * rect.Height() : 0) << c.value;
    EXPECT_EQ(CountColour(canvas.dc, kEdge, CRect(0, 0, 200, 100)), 0) << "missing values draw nothing";
    CRect missing;
    chart.GetBarRect(data, data.GetRange(1), kMissingDouble, &missing);
    EXPECT_EQ(missing, CRect(40, 45, 80, 50)) << "a missing value stands at the base";
  }
}

// The histogram's chart: bars lie on the price axis, reach right by value, are framed in 3-D when thick and are
// separated by a one-pixel row at each bar's top.
TEST(BarChartTest, LeftOrderedBarsSpanTheirRangeAndReachRightByValue) {
  MemoryCanvas canvas(220, 400, kBarGround);
  CBarChartData data;
  const std::vector<double> values = {0, 50, 100, 25};
  for (size_t i = 0; i < values.size(); ++i)
    data.AddItem(BarRange(100 + 10.0 * i, 110 + 10.0 * i), values[i], kFill, kEdge, "", 0);
  CBarLeftOdr chart;
  const CRect area(10, 0, 210, 400);
  chart.Layout(&canvas.dc, area, data);
  EXPECT_EQ(chart.GetBarSizes(), std::vector<int>(4, 100));
  EXPECT_EQ(chart.GetGap(), 0);
  chart.Draw(&canvas.dc, area, data, nullptr, true);
  struct Row {
    CRect bar;
  };
  // Bar 0 has the value 0 and no length.
  const std::vector<Row> rows = {{CRect(10, 201, 110, 300)}, {CRect(10, 101, 210, 200)}, {CRect(10, 1, 60, 100)}};
  for (const Row& r : rows) {
    const CRect& b = r.bar;
    EXPECT_EQ(canvas.dc.GetPixel(b.CenterPoint().x, b.CenterPoint().y), kFill) << b.top;
    EXPECT_EQ(canvas.dc.GetPixel(b.right - 1, b.CenterPoint().y), kEdge) << "the lower-right edge " << b.top;
    EXPECT_EQ(canvas.dc.GetPixel(b.CenterPoint().x, b.bottom - 1), kEdge) << b.top;
    EXPECT_EQ(canvas.dc.GetPixel(b.left, b.CenterPoint().y), kFill) << "the upper-left edge " << b.top;
    EXPECT_EQ(canvas.dc.GetPixel(b.right, b.CenterPoint().y), kBarGround) << "the bar ends " << b.top;
    EXPECT_EQ(canvas.dc.GetPixel(b.CenterPoint().x, b.top - 1), kBarGround) << "the row between bars " << b.top;
  }
  EXPECT_EQ(CountColour(canvas.dc, kFill, CRect(0, 301, 220, 400)) + CountColour(canvas.dc, kEdge, CRect(0, 301, 220, 400)), 0);
}

TEST(BarChartTest, LeftOrderedChartWithoutRoomForItsLabelsDrawsNoBars) {
  CBarChartData data;
  data.AddItem(BarRange(0, 50), 10, kFill, kEdge, "1234567890", 0);
  data.AddItem(BarRange(50, 100), 20, kFill, kEdge, "1234567890", 0);
  // The label width comes from the bar font the layout makes; it follows the bars' height, not the plot's width.
  MemoryCanvas probe(400, 100, kBarGround);
  CBarLeftOdr measured;
  measured.Layout(&probe.dc, CRect(0, 0, 400, 100), data);
  const int labelWidth = measured.GetLabelWidth();
  ASSERT_GT(labelWidth, 0);
  struct Case {
    int width;
    bool drawn;
  };
  for (const Case& c : std::vector<Case>{{labelWidth, false}, {labelWidth - 1, false}, {labelWidth + 40, true}}) {
    MemoryCanvas canvas(400, 100, kBarGround);
    CBarLeftOdr chart;
    const CRect area(0, 0, c.width, 100);
    chart.Layout(&canvas.dc, area, data);
    EXPECT_EQ(chart.GetLabelWidth(), labelWidth);
    chart.Draw(&canvas.dc, area, data, nullptr, true);
    EXPECT_EQ(CountColour(canvas.dc, kFill, area) > 0, c.drawn) << c.width;
  }
}

TEST(BarChartTest, RightOrderedBarsStackDownWithTheGapsOfTheirRanges) {
  MemoryCanvas canvas(100, 100, kBarGround);
  CBarChartData data;
  data.AddItem(BarRange(0, 1), 10, kFill, kEdge, "", 0);
  data.AddItem(BarRange(3, 4), 5, kEdge, kEdge, "", 0);
  CBarRightOdr chart;
  chart.Layout(&canvas.dc, CRect(0, 0, 100, 100), data);
  EXPECT_EQ(chart.GetBarSizes(), std::vector<int>(2, 25));
  EXPECT_EQ(chart.GetGap(), 3);
  chart.Draw(&canvas.dc, CRect(0, 0, 100, 100), data, nullptr, false);
  // The last bar first, at the top after one gap; then the gap of the ranges (2 of 4 over 100 - 3 * 3 pixels).
  EXPECT_EQ(CountColour(canvas.dc, kEdge, CRect(0, 0, 100, 100)), 50 * 25);
  EXPECT_EQ(canvas.dc.GetPixel(50, 3), kEdge);
  EXPECT_EQ(canvas.dc.GetPixel(49, 3), kBarGround) << "half the value, half the width, from the right";
  EXPECT_EQ(CountColour(canvas.dc, kFill, CRect(0, 73, 100, 98)), 100 * 25);
  EXPECT_EQ(canvas.dc.GetPixel(50, 72), kBarGround);
}

TEST(BarChartTest, EmptyDataLaysOutNothingAndDrawsNothing) {
  MemoryCanvas canvas(100, 100, kBarGround);
  const CBarChartData empty;
  CBarBottomUp up;
  CBarLeftOdr left;
  CBarRightOdr right;
  for (CBarChart* chart : std::vector<CBarChart*>{&up, &left, &right}) {
    chart->Layout(&canvas.dc, CRect(0, 0, 100, 100), empty);
    EXPECT_TRUE(chart->GetBarSizes().empty());
    chart->Draw(&canvas.dc, CRect(0, 0, 100, 100), empty, nullptr, true);
  }
  EXPECT_EQ(CountColour(canvas.dc, kBarGround, CRect(0, 0, 100, 100)), 100 * 100);
}

TEST(BarChartTest, LabelAreasTakeTheWidestLabelAndADigitAndACopyIsLaidOutAgain) {
  MemoryCanvas canvas(300, 200, kBarGround);
  const CSize digit = canvas.dc.GetTextExtent("9");
  const CBarChartData data = Indexed({1, -1, 2});
  CBarBottomUp chart;
  chart.SetColor(RGB(1, 2, 3));
  chart.LayoutWithLabels(&canvas.dc, CRect(0, 0, 300, 200), data, {"5", "-100"}, {"a"});
  const int column = canvas.dc.GetTextExtent("-100").cx + digit.cx;
  EXPECT_EQ(chart.GetValueLabelArea(), CRect(0, 0, column, 200 - digit.cy));
  EXPECT_EQ(chart.GetCategoryLabelArea(), CRect(column, 200 - digit.cy, 300, 200));
  EXPECT_EQ(chart.GetPlotRect(), CRect(column, digit.cy / 2, 300, 200 - digit.cy));
  EXPECT_EQ(chart.GetBorderRect(), chart.GetPlotRect());
  EXPECT_EQ(chart.GetBarSizes().size(), 3u);
  const CBarBottomUp copy(chart);
  EXPECT_TRUE(copy.GetBarSizes().empty()) << "a copy measures again before it draws";
  EXPECT_EQ(copy.GetPlotRect(), chart.GetPlotRect());
  EXPECT_EQ(copy.GetColor(), RGB(1, 2, 3));
  chart.Reset();
  EXPECT_EQ(chart.GetColor(), RGB(200, 200, 200));
  EXPECT_TRUE(chart.GetPlotRect().IsRectEmpty());
}

TEST(BarChartTest, ScaleLinesAndLabelsSitAtTheirValues) {
  // The layout's rectangle ends at 220; the scale's lowest line lies on that row, so the canvas goes beyond it.
  MemoryCanvas canvas(300, 230, kBarGround);
  const CBarChartData data = Indexed({4, -4});
  CBarBottomUp chart;
  std::vector<std::string> scale = {"8", "-8"};
  chart.CalcScale(scale);  // -12 .. 12
  chart.LayoutWithLabels(&canvas.dc, CRect(0, 0, 300, 220), data, scale, {});
  const CRect plot = chart.GetPlotRect();
  canvas.dc.SetTextColor(kFill);
  chart.DrawScaleLabels(&canvas.dc, scale);
  EXPECT_LT(CountColour(canvas.dc, kBarGround, CRect(0, 0, plot.left, 230)), plot.left * 230) << "the labels are drawn";
  EXPECT_EQ(CountColour(canvas.dc, kBarGround, CRect(plot.left, 0, 300, 230)), (300 - plot.left) * 230) << "nothing beyond the value column";
  EXPECT_EQ(chart.DrawScaleLines(&canvas.dc, scale, kEdge), 9);
  for (const std::string& text : scale) {
    const int y = CBarChart::MapY(std::atof(text.c_str()), plot, 12, -12);
    // Dotted: every other pixel of the row from the first, the gaps left as they were.
    EXPECT_EQ(CountColour(canvas.dc, kEdge, CRect(plot.left, y, plot.right, y + 1)), (plot.Width() + 1) / 2) << text;
    EXPECT_EQ(CountColour(canvas.dc, kBarGround, CRect(plot.left, y, plot.right, y + 1)), plot.Width() / 2) << text;
  }
  EXPECT_EQ(chart.DrawScaleLines(&canvas.dc, {}, kEdge), 0);
}

}  // namespace
