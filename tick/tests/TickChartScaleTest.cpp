// The intraday chart's scales: the price range by the YScale setting (limits, symmetric steps, the percent range on
// the tick table, the time chart's range that only grows), the band kinds, the price at a y against the price
// mapping, the volume scale's steps, decades and mapping, and the indicator scale's range and labels.
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "tick/TickChartScaleMath.h"
#include "tick/tests/TickChartScaleFixture.h"

namespace {

constexpr int kYScaleDefault = 1;
constexpr int kYScaleOpen = 3;
constexpr int kYScalePercent = 4;

TEST(TickChartScaleMath, BandKindsFollowTheReferencesPlaceInTheRange) {
  const struct {
    int top, bottom, kind;
  } cases[] = {{110, 90, 1}, {110, 95, 2}, {120, 105, 3}, {100, 90, 3}, {100, 100, 1}};
  for (const auto& c : cases) EXPECT_EQ(TickChartScale::BandKind(100, c.top, c.bottom), c.kind) << c.top;
  // Type 9: a bottom at a tenth of the unit counts as 0.
  EXPECT_EQ(TickChartScale::BandKindType9(50, 100, 10, 100), 1);
  EXPECT_EQ(TickChartScale::BandKindType9(50, 100, 20, 100), 2);
  EXPECT_EQ(TickChartScale::BandKindType9(100, 100, 20, 100), 3);
}

TEST(TickChartScaleMath, PercentageStepsAreTheFirstThatHoldTheData) {
  // 100.00 with data to 101.50 and a one-unit tick: 10151 < 10200 takes 2 %.
  EXPECT_EQ(TickChartScale::SymmetricStepPercent(10000, 151), 2);
  EXPECT_EQ(TickChartScale::SymmetricStepPercent(10000, 200), 5);  // the band's edge itself is not inside
  EXPECT_EQ(TickChartScale::SymmetricStepPercent(10000, 60000), 0);
  EXPECT_DOUBLE_EQ(TickChartScale::TickedStepPercent(10000, 40), 0.5);
  EXPECT_DOUBLE_EQ(TickChartScale::TickedStepPercent(10000, 50), 2);
  EXPECT_DOUBLE_EQ(TickChartScale::TickedStepPercent(10000, 2900000), 0);
}

TEST(TickChartScaleMath, IndicatorScaleRangeAndLabels) {
  double top = 0;
  double bottom = 0;
  // Values spanning less than the rows get exactly that many units above the minimum.
  ASSERT_TRUE(TickChartScale::IndicatorRange(1, 50, 51.5, 4, top, bottom));
  EXPECT_DOUBLE_EQ(top, 54);
  EXPECT_DOUBLE_EQ(bottom, 50);
  // Indicator 44 keeps its own steps even then.
  ASSERT_TRUE(TickChartScale::IndicatorRange(44, 50, 51.5, 4, top, bottom));
  EXPECT_DOUBLE_EQ(bottom, 48);
  EXPECT_GE(top, 51.5);
  // Wider values: whole steps around them, the negative side too.
  ASSERT_TRUE(TickChartScale::IndicatorRange(1, 120, 880, 4, top, bottom));
  EXPECT_DOUBLE_EQ(TickChartScale::IndicatorStep(880, 120), 40);  // (880 - 120) / 0.95 = 800
  EXPECT_LE(bottom, 120);
  EXPECT_GE(top, 880);
  EXPECT_EQ(std::fmod(bottom, 160), 0);  // four steps of 40 per label row
  ASSERT_TRUE(TickChartScale::IndicatorRange(1, -300, 200, 4, top, bottom));
  EXPECT_LE(bottom, -300);
  EXPECT_GE(top, 200);
  EXPECT_FALSE(TickChartScale::IndicatorRange(1, 10, 5, 4, top, bottom));

  std::array<double, 5> labels{};
  const struct {
    int rows;
    std::vector<double> expected;
  } fixedCases[] = {{5, {0, 25, 50, 75, 100}}, {7, {0, 25, 50, 75, 100}}, {4, {0, 50, 100}}, {3, {0, 50, 100}},
                    {2, {50}}};
  for (const auto& c : fixedCases) {
    const int n = TickChartScale::IndicatorLabels(true, c.rows, std::min(c.rows, 5), 100, 0, labels);
    EXPECT_EQ(std::vector<double>(labels.begin(), labels.begin() + n), c.expected) << c.rows;
  }
  const int n = TickChartScale::IndicatorLabels(false, 4, 4, 140, 100, labels);
  EXPECT_EQ(std::vector<double>(labels.begin(), labels.begin() + n), (std::vector<double>{100, 110, 120, 130}));
  int uncut = 0;
  EXPECT_EQ(TickChartScale::IndicatorLabelRows(100, 14, uncut), 5);
  EXPECT_EQ(uncut, 7);
  EXPECT_EQ(TickChartScale::IndicatorLabelRows(20, 14, uncut), 2);
}

TEST(TickChartScaleMath, InnerValueScalesReachWholePriceSteps) {
  const struct {
    int indicator;
    double top, bottom;
    int rows;
    double step;
    double expected;
  } cases[] = {
      {44, 2004, 2000, 4, 5, 2025},     // 5 steps of 5 cover the span of 4: the top moves up to them
      {62, 2004, 2000, 4, 5, 2025},
      {44, 2004, 2000, 7, 5, 2025},     // the rows are cut to 4 as the range's steps are
      {44, 2004, 2000, 2, 1, 2004},     // 3 steps of 1 fall short of 4: the scale stays
      {44, 2003, 2000, 2, 1, 2003},     // exactly the span: the top is the same
      {44, 2004, 2000, 4, 0, 2004},     // no step
      {1, 2004, 2000, 4, 5, 2004},      // other indicators keep their scale
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(TickChartScale::InnerValueTop(c.indicator, c.top, c.bottom, c.rows, c.step), c.expected)
        << c.indicator << " rows " << c.rows << " step " << c.step;
  }
}

TEST(TickChartVolumeScale, LinearStepsAndDecades) {
  const struct {
    int top, step;
  } linear[] = {{0, 2}, {1000, 500}, {4, 2}, {10, 5}, {100, 50}, {8300, 2500}, {99999, 30000}};
  for (const auto& c : linear) {
    int step = -1;
    CTickChartWnd::LinearVolumeStep(c.top, step);
    EXPECT_EQ(step, c.step) << c.top;
  }
  const struct {
    int value, power, top;
  } decades[] = {{1500, 4, 10000}, {50, 2, 100}, {5, 1, 10}, {1000, 3, 1000}, {1001, 4, 10000}};
  for (const auto& c : decades) {
    int value = c.value;
    EXPECT_EQ(CTickChartWnd::LogScaleTop(value), c.power) << c.value;
    EXPECT_EQ(value, c.top) << c.value;
  }
}

class TickChartPriceRangeTest : public TickChartScaleTest {};

TEST_F(TickChartPriceRangeTest, LimitsGiveTheRangeAndTheBandKind) {
  OpenSymbol(1, 0, kSpreadTableNone, [](CTickModeData& data) { data.SetYScale(kYScaleDefault); });
  SizeChart(600, 400);
  const struct {
    int up, down, kind;
  } cases[] = {{11000, 9000, 1}, {11000, 9500, 2}, {12000, 10500, 3}};
  for (const auto& c : cases) {
    SetFields({{kFieldReference, 10000}, {kFieldLimitUp, c.up}, {kFieldLimitDown, c.down}});
    Chart()->ResetPriceRange();  // a new day: the time chart's range would otherwise only grow
    ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
    EXPECT_EQ(Chart()->GetPriceTop(), c.up);
    EXPECT_EQ(Chart()->GetPriceBottom(), c.down);
    int kind = 0;
    int mode = 0;
    ASSERT_TRUE(Chart()->GetPriceScaleKind(Key(), &kind, &mode));
    EXPECT_EQ(kind, c.kind) << c.up << "/" << c.down;
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(Chart()->CalcPriceScale(nullptr));
  }
  // Kind 1: the bands meet at the middle of the area, so the reference maps to its middle.
  SetFields({{kFieldLimitUp, 11000}, {kFieldLimitDown, 9000}});
  Chart()->ResetPriceRange();
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  PriceScaleParams scale;
  ASSERT_TRUE(Chart()->GetPriceScaleParams(Key(), CRect(0, 0, 50, 101), scale));
  EXPECT_FALSE(scale.onePart);
  EXPECT_EQ(scale.split, 10000);
  EXPECT_EQ(Chart()->PriceToY(10000, scale), 50);
  EXPECT_EQ(Chart()->PriceToY(11000, scale), 0);
  EXPECT_EQ(Chart()->PriceToY(9000, scale), 100);
}

TEST_F(TickChartPriceRangeTest, LimitsSettingWithoutLimitsFallsBackToTheData) {
  OpenSymbol(1, 0, kSpreadTableNone, [](CTickModeData& data) { data.SetYScale(2); });
  SetFields({{kFieldReference, 10000}});
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 10100, 9950)});
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  int mode = 0;
  int kind = 0;
  ASSERT_TRUE(Chart()->GetPriceScaleKind(Key(), &kind, &mode));
  EXPECT_EQ(mode, 3);
  // Ticked steps: 0.5 % would not hold 10100 + 1, so 2 %: 10200 and 9800, then the half-percent margin.
  EXPECT_EQ(Chart()->GetPriceTop(), 10251);
  EXPECT_EQ(Chart()->GetPriceBottom(), 9751);
}

TEST_F(TickChartPriceRangeTest, AnIndexGrowsBySymmetricStepsAndTheTimeChartKeepsItsWiderRange) {
  OpenSymbol(2, 0, kSpreadTableNone, [](CTickModeData& data) { data.SetYScale(kYScaleDefault); });
  SizeChart(600, 400);
  SetFields({{kFieldReference, 10000}});
  AddBars(kChartDefaultMinuteFreq,
          {MinuteBar(ChartSeconds(9, 0), 10150, 9990), MinuteBar(ChartSeconds(9, 1), 10020, 9900)});
  BOOL changed = FALSE;
  ASSERT_TRUE(Chart()->RecalcPriceRange(&changed));
  // 2 %: 10200 and 9800, with the half-percent margin outside.
  EXPECT_EQ(Chart()->GetPriceTop(), 10251);
  EXPECT_EQ(Chart()->GetPriceBottom(), 9751);
  EXPECT_TRUE(Chart()->CalcPriceScale(nullptr));
  // Wider data grows it to the next step: 5 %, 10500 and 9500 before the margin.
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 2), 10400, 10000)});
  ASSERT_TRUE(Chart()->RecalcPriceRange(&changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(Chart()->GetPriceTop(), 10552);
  EXPECT_EQ(Chart()->GetPriceBottom(), 9452);
  // Later the day's series is narrower (corrected): the time chart keeps its wider range.
  ClearBars(kChartDefaultMinuteFreq);
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 10010, 9995)});
  ASSERT_TRUE(Chart()->RecalcPriceRange(&changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(Chart()->GetPriceTop(), 10552);
  EXPECT_EQ(Chart()->GetPriceBottom(), 9452);
}

TEST_F(TickChartPriceRangeTest, PercentRangeStaysOnTheTickTableWithinThePercentage) {
  OpenSymbol(1, 0, kSpreadTableTwStock, [](CTickModeData& data) {
    data.SetYScale(kYScalePercent);
    data.SetPercent(10);
  });
  const struct {
    int reference, top, bottom;
  } cases[] = {{5000, 5500, 4500}, {4990, 5480, 4495}, {10000, 11000, 9000}};
  for (const auto& c : cases) {
    SetFields({{kFieldReference, c.reference}});
    Chart()->ResetPriceRange();
    ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
    const int top = Chart()->GetPriceTop();
    const int bottom = Chart()->GetPriceBottom();
    EXPECT_EQ(top, c.top) << c.reference;
    EXPECT_EQ(bottom, c.bottom) << c.reference;
    EXPECT_LE((top - c.reference) * 100.0 / c.reference, 10.0);
    EXPECT_LE((c.reference - bottom) * 100.0 / c.reference, 10.0);
    EXPECT_EQ(top % Key()->GetAttr().FindSpread(top), 0);
    EXPECT_EQ(bottom % Key()->GetAttr().FindSpread(bottom), 0);
    EXPECT_TRUE(Chart()->IsRangeMode4(Key()));
  }
}

TEST_F(TickChartPriceRangeTest, NoReferenceOrFlatRangeGivesNoScale) {
  OpenSymbol(1, 0, kSpreadTableNone, [](CTickModeData& data) { data.SetYScale(kYScaleOpen); });
  SizeChart(600, 400);
  EXPECT_FALSE(Chart()->RecalcPriceRange(nullptr));
  EXPECT_FALSE(Chart()->CalcPriceScale(nullptr));
  // One trade at the reference: the open range moves one tick apart each way before the margin.
  SetFields({{kFieldReference, 10000}});
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  EXPECT_GT(Chart()->GetPriceTop(), 10000);
  EXPECT_LT(Chart()->GetPriceBottom(), 10000);
}

TEST_F(TickChartPriceRangeTest, Type17AlignsItsOpenRangeToTenTicks) {
  OpenSymbol(17, 0, kSpreadTableNone, [](CTickModeData& data) {
    data.SetYScale(kYScaleOpen);
    data.SetVolume(3);  // volume inside the price area
  });
  SizeChart(600, 400);
  SetFields({{kFieldReference, 1000}});
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 1013, 987)});
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  // 1013 and 987 move out to 1020 and 980 (units of ten ticks of 1), then the half-percent margin.
  EXPECT_EQ(Chart()->GetPriceTop(), 1025);
  EXPECT_EQ(Chart()->GetPriceBottom(), 975);
  EXPECT_TRUE(Chart()->CalcPriceScale(nullptr));
  // A narrow day: 1005 to 1009 align to 1000 and 1010, fewer than twenty ticks apart, so both move out by five.
  SetFields({{kFieldReference, 1005}});
  ClearBars(kChartDefaultMinuteFreq);
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 1009, 1005)});
  Chart()->ResetPriceRange();
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  EXPECT_EQ(Chart()->GetPriceTop(), 1020);    // 1015 and the margin
  EXPECT_EQ(Chart()->GetPriceBottom(), 990);  // 995 and the margin
  EXPECT_TRUE(Chart()->CalcPriceScale(nullptr));
}

TEST_F(TickChartPriceRangeTest, PriceAtYInvertsThePriceMapping) {
  OpenSymbol(1, 0, kSpreadTableNone, {});
  PriceScaleParams one;
  one.upper = CRect(0, 10, 50, 211);
  one.minimum = 9000;
  one.maximum = 11000;
  PriceScaleParams two = one;
  two.onePart = FALSE;
  two.upper = CRect(0, 10, 50, 61);
  two.lower = CRect(0, 60, 50, 211);
  two.split = 10000;
  for (const PriceScaleParams* scale : {&one, &two}) {
    for (int y = 10; y < 211; y += 7) {
      const double price = Chart()->PriceAtY(y, *scale);
      EXPECT_NEAR(Chart()->PriceToYDouble(price, *scale), y, 1e-6) << y << (scale == &one ? " one" : " two");
    }
    EXPECT_DOUBLE_EQ(Chart()->PriceAtY(0, *scale), 11000);   // clamped to the top
    EXPECT_DOUBLE_EQ(Chart()->PriceAtY(400, *scale), 9000);  // and to the bottom
  }
  EXPECT_DOUBLE_EQ(Chart()->PriceAtY(60, two), 10000);
  PriceScaleParams flat = one;
  flat.minimum = flat.maximum;
  EXPECT_DOUBLE_EQ(Chart()->PriceAtY(100, flat), 11000);
}

class TickChartVolumeWndTest : public TickChartScaleTest {};

TEST_F(TickChartVolumeWndTest, VolumeTopsByModeAndTheMappingBothWays) {
  OpenSymbol(1, 0, kSpreadTableNone, [](CTickModeData& data) {
    data.SetVolume(2);  // a separate volume area
    data.SetVolumeScale(1);
  });
  SizeChart(600, 400);
  SetFields({{kFieldReference, 10000}});
  AddBars(kChartDefaultMinuteFreq,
          {MinuteBar(ChartSeconds(9, 0), 10000, 10000, 400), MinuteBar(ChartSeconds(9, 1), 10000, 10000, 1000)});
  BOOL changed = FALSE;
  ASSERT_TRUE(Chart()->CalcMaxVolume(&changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(Chart()->GetVolumeMax(), 1000);
  const CRect area(0, 100, 50, 401);  // 300 pixels from the base line to the top
  int top = 0;
  int step = 0;
  ASSERT_TRUE(Chart()->GetVolumeScale(nullptr, area, TRUE, top, step));
  EXPECT_EQ(top, 1000);
  EXPECT_EQ(step, 500);
  EXPECT_EQ(Chart()->VolumeToY(0, area, TRUE, top), 400);
  EXPECT_EQ(Chart()->VolumeToY(1000, area, TRUE, top), 100);
  EXPECT_EQ(Chart()->VolumeToY(500, area, TRUE, top), 250);
  EXPECT_EQ(Chart()->VolumeToY(5000, area, TRUE, top), 100);  // never above the area
  EXPECT_DOUBLE_EQ(Chart()->YToVolume(250, area, TRUE, top), 500);
  EXPECT_DOUBLE_EQ(Chart()->YToVolume(400, area, TRUE, top), 0);
  // By decades: 1000 is ten to the third, stretched to leave the top label its row on a short area.
  int power = 0;
  ASSERT_TRUE(Chart()->GetVolumeScale(nullptr, area, FALSE, top, power));
  EXPECT_EQ(power, 3);
  EXPECT_EQ(top, 1000);
  EXPECT_NEAR(Chart()->VolumeToY(10, area, FALSE, top), 300, 1);
  EXPECT_NEAR(Chart()->YToVolume(300, area, FALSE, top), 10, 1e-9);
  const CRect shortArea(0, 0, 50, 30);
  ASSERT_TRUE(Chart()->GetVolumeScale(nullptr, shortArea, FALSE, top, power));
  EXPECT_GE(power, 3);
  // The time chart's top only grows.
  ClearBars(kChartDefaultMinuteFreq);
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 10000, 10000, 300)});
  ASSERT_TRUE(Chart()->CalcMaxVolume(&changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(Chart()->GetVolumeMax(), 1000);
}

TEST_F(TickChartVolumeWndTest, OverlaidVolumeMovesAnExactDecadeUp) {
  OpenSymbol(1, 0, kSpreadTableNone, [](CTickModeData& data) {
    data.SetVolume(3);  // volume in the lower part of the price area
    data.SetVolumeScale(2);
  });
  SetFields({{kFieldReference, 10000}});
  const CRect area(0, 0, 50, 301);
  const struct {
    int volume, top;
  } cases[] = {{1500, 10000}, {50, 100}, {1000, 10000}, {0, 100}};
  for (const auto& c : cases) {
    ClearBars(kChartDefaultMinuteFreq);
    Chart()->ResetVolumeRange();
    AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 10000, 10000, c.volume)});
    ASSERT_TRUE(Chart()->CalcMaxVolume(nullptr));
    int top = 0;
    int power = 0;
    ASSERT_TRUE(Chart()->GetVolumeScale(nullptr, area, FALSE, top, power));
    EXPECT_EQ(top, c.top) << c.volume;
  }
}

TEST_F(TickChartVolumeWndTest, FlatIndicatorScaleAndRecalculationOnSize) {
  OpenSymbol(1, 0, kSpreadTableNone, [](CTickModeData& data) {
    data.SetVolume(2);
    data.SetShowInd(1);
    data.SetInd(44);
  });
  SetFields({{kFieldReference, 10000}, {kFieldLimitUp, 11000}, {kFieldLimitDown, 9000}});
  AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 0), 10100, 9950, 800)});
  SizeChart(600, 400);
  ASSERT_TRUE(Chart()->RecalcScales(nullptr, Key(), TRUE));
  // Every scale ran: the price range, the volume top and the label strips.
  EXPECT_EQ(Chart()->GetVolumeMax(), 800);
  EXPECT_NE(Chart()->GetPriceTop(), 0);
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  EXPECT_GT(layout.priceScale.Width(), 2);
  EXPECT_GT(layout.volumeScale.Width(), 2);
  // No indicator values yet: the scale is flat and every value maps to the area's top, and back to its bottom.
  EXPECT_EQ(Chart()->IndValueToY(12.5, layout.indicator.top, layout.indicator.bottom), layout.indicator.top);
  EXPECT_DOUBLE_EQ(Chart()->YToIndValue(layout.indicator.top + 5, layout.indicator), 0);
  EXPECT_EQ(Chart()->GetModeIndicatorId(), 44);
  Data()->SetShowInd(0);
  Chart()->UpdateShowInd();
  EXPECT_EQ(Chart()->GetModeIndicatorId(), 0);
}

}  // namespace
