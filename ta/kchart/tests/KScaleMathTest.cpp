// The scale arithmetic of the K-line chart areas, case by case.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ta/kchart/KScaleMath.h"

namespace {

TEST(KScaleMath, PriceAxisMarginByRange) {
  struct Row {
    double range;
    double margin;
  };
  const Row rows[] = {
      {5, 2.5},  {20, 2},     {100, 3},      {9.5, 4.75}, {10, 1},
      {39, 3.9}, {40, 1.2},   {0, 7},        {0.000000005, 7},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(CalcPriceAxisMargin(r.range, 7), r.margin) << r.range;
}

TEST(KScaleMath, HighLowLabelRoomKeepsTwoTextLines) {
  double top = 200, bottom = 100;
  // 100 pixels, text 10: the range grows by 100/80 - 1 = a quarter, half above and half below.
  AddHighLowLabelRoom(top, bottom, 100, 10, false);
  EXPECT_DOUBLE_EQ(top, 212.5);
  EXPECT_DOUBLE_EQ(bottom, 87.5);

  // No room for two lines: nothing is added.
  top = 200, bottom = 100;
  AddHighLowLabelRoom(top, bottom, 20, 10, false);
  EXPECT_DOUBLE_EQ(top, 200);
  EXPECT_DOUBLE_EQ(bottom, 100);

  // Logarithmic: the room is added to the logarithms.
  top = std::exp(3.0), bottom = std::exp(1.0);
  AddHighLowLabelRoom(top, bottom, 100, 10, true);
  EXPECT_NEAR(std::log(top), 3.25, 1e-12);
  EXPECT_NEAR(std::log(bottom), 0.75, 1e-12);
}

TEST(KScaleMath, OverlaysWidenTheRangeWithinCaps) {
  struct Row {
    double overlayTop, overlayBottom;
    double top, bottom;
  };
  // Price range 100..200 (the overlays' pair starts from it); no text height, so only the caps act.
  const Row rows[] = {
      {1000, 100, 210, 100},  // far above: at most a tenth of the height
      {200, -1000, 200, 92},  // far below: 8 % below (108 - 0.08 x the capped top 200)
      {1000, -1000, 210, 91.2},
      {205, 95, 205, 95},     // a little outside on both sides: followed
  };
  for (const Row& r : rows) {
    double top = 200, bottom = 100;
    FitOverlayRange(top, bottom, r.overlayTop, r.overlayBottom, 100, 0, false);
    EXPECT_NEAR(top, r.top, 1e-9) << r.overlayTop;
    EXPECT_NEAR(bottom, r.bottom, 1e-9) << r.overlayBottom;
  }
  // The overlay titles take one and a half lines: 100 pixels, text 20 give a factor of 100/70 - 1 of the range,
  // two thirds of it above and one third below.
  double top = 200, bottom = 100;
  FitOverlayRange(top, bottom, 200, 100, 100, 20, false);
  const double d = 100 * (100.0 / 70 - 1);
  EXPECT_NEAR(top, 200 + d / 1.5, 1e-9);
  EXPECT_NEAR(bottom, 100 - d * 0.5 / 1.5, 1e-9);
}

TEST(KScaleMath, RawRangeStaysWhileTheDataStayInside) {
  struct Row {
    double top, bottom;
    bool replaced;
  };
  const double shownTop = 120, shownBottom = 80;
  const Row rows[] = {
      {110, 90, false}, {120, 90, true}, {110, 80, true}, {130, 90, true}, {110, 70, true}, {119.9, 80.1, false},
  };
  for (const Row& r : rows) {
    double rawTop = 111, rawBottom = 89;
    EXPECT_EQ(UpdateRawRange(r.top, r.bottom, shownTop, shownBottom, rawTop, rawBottom), r.replaced) << r.top;
    EXPECT_DOUBLE_EQ(rawTop, r.replaced ? r.top : 111);
    EXPECT_DOUBLE_EQ(rawBottom, r.replaced ? r.bottom : 89);
  }
}

TEST(KScaleMath, LabelStepFitsATextLinePlusFourPixels) {
  struct Row {
    int textHeight, pixels;
    double unit, top, bottom;
    bool tenMultiple;
    double step;
  };
  const Row rows[] = {
      {10, 100, 1, 200, 100, false, 14},    // 1 pixel per unit: 14 units
      {10, 100, 1, 200, 100, true, 20},     // raised to a multiple of 10
      {10, 100, 5, 200, 100, false, 15},    // on multiples of the unit
      {10, 100, 100, 10100, 100, false, 1400},  // 100 units a pixel: 14 units of 100
      {10, 200, 1, 150, 100, false, 4},     // 4 pixels per unit: ceil(3.5) units
      {10, 100, 1, 100, 100, false, 0},     // no height
      {10, 0, 1, 200, 100, false, 0},       // no pixels
  };
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(CalcPriceLabelStep(r.textHeight, r.pixels, r.unit, r.top, r.bottom, r.tenMultiple), r.step)
        << r.unit << " " << r.top;
  }
}

TEST(KScaleMath, LabelValuesAndTheFlatRangeLabel) {
  EXPECT_EQ(ListPriceLabelValues(1000, 900, 30), (std::vector<double>{990, 960, 930}));
  EXPECT_EQ(ListPriceLabelValues(1000.7, 870, 50), (std::vector<double>{1000, 950, 900}));
  // No multiple of the step inside the range: one label in the middle.
  EXPECT_EQ(ListPriceLabelValues(1004.6, 1001.2, 20), (std::vector<double>{1002}));
  EXPECT_EQ(ListPriceLabelValues(1004.6, 1001.2, 0), (std::vector<double>{1002}));
}

TEST(KScaleMath, PrintedDecimalsAndCutTexts) {
  struct Decimals {
    double value;
    int decimals;
  };
  const Decimals decimals[] = {{0.05, 2}, {1, 0}, {0.001, 3}, {0.5, 1}, {0.0000001, 0}, {12.25, 2}};
  for (const Decimals& d : decimals) EXPECT_EQ(CountPrintedDecimals(d.value), d.decimals) << d.value;

  struct Cut {
    double value;
    int decimals;
    const char* text;
  };
  const Cut cuts[] = {{1234.567, 2, "1234.56"}, {1234.5, 2, "1234.50"}, {12.99, 0, "12"}, {-3.75, 1, "-3.7"}};
  for (const Cut& c : cuts) EXPECT_EQ(FormatCutValue(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
