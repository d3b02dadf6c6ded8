// The value scales of the chart areas over a stock of the simulated market: price-axis margins and labels, the
// steady-scale rule, the day's limit prices, the sub-chart scales, value texts and the bar geometry.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockAttr.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KScaleMath.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

class TAObjScaleTest : public TAObjFixture<> {
 protected:
  void SetUp() override {
    TAObjFixture<>::SetUp();
    modeData.SetTextFontFace("DejaVu Sans");
    modeData.SetDigitFontFace("DejaVu Sans");
    modeData.SetFontSize(14);
    Open();
  }
  // A window of n bars, all shown, in slots of the given count.
  void ShowBars(const std::vector<KBar>& bars, int slots) {
    SetBarWindow(obj, bars, 0, {slots, static_cast<int>(bars.size()), 0, 0, 0});
  }
  const CRect kArea{0, 0, 600, 300};
};

TEST_F(TAObjScaleTest, PriceAxisMarginsFollowTheRangeHeight) {
  ShowBars(MakeWalkBars(40, 1), 40);
  struct Row {
    double top, bottom;
    double shownTop, shownBottom;
  };
  const Row rows[] = {
      {10005, 10000, 10007.5, 9997.5},
      {10020, 10000, 10022, 9998},
      {10100, 10000, 10103, 9997},
  };
  for (const Row& r : rows) {
    double top = r.top, bottom = r.bottom;
    obj.CalcPriceAxisLabels(&key, &modeData, kArea, top, bottom, false);
    EXPECT_DOUBLE_EQ(obj.GetAreaMax(0), r.shownTop) << r.top - r.bottom;
    EXPECT_DOUBLE_EQ(obj.GetAreaMin(0), r.shownBottom) << r.top - r.bottom;
    EXPECT_DOUBLE_EQ(top, r.shownTop);
    EXPECT_DOUBLE_EQ(bottom, r.shownBottom);
    EXPECT_FALSE(obj.m_priceAxisLabels.empty());
  }
  // A flat range gets the tick size at price 1 on each side.
  const int flatMargin = key.GetAttr().FindSpread(1);
  double top = 10000, bottom = 10000;
  obj.CalcPriceAxisLabels(&key, &modeData, kArea, top, bottom, false);
  EXPECT_DOUBLE_EQ(top, 10000 + flatMargin);
  EXPECT_DOUBLE_EQ(bottom, 10000 - flatMargin);
}

TEST_F(TAObjScaleTest, LabelsStepDownTheAxisAndAVeryFlatRangeHasOne) {
  ShowBars(MakeWalkBars(40, 1), 40);
  double top = 12000, bottom = 10000;
  obj.CalcPriceAxisLabels(&key, &modeData, kArea, top, bottom, false);
  const auto& labels = obj.m_priceAxisLabels;
  ASSERT_GE(labels.size(), 3U);
  for (size_t i = 1; i < labels.size(); ++i) {
    EXPECT_GT(labels[i].first, labels[i - 1].first);  // downwards
    EXPECT_LT(std::stod(labels[i].second), std::stod(labels[i - 1].second));
  }
  // Labels are at least a text line plus 4 pixels apart and lie inside the area.
  for (size_t i = 1; i < labels.size(); ++i) EXPECT_GE(labels[i].first - labels[i - 1].first, 4);
  EXPECT_GE(labels.front().first, kArea.top);
  EXPECT_LT(labels.back().first, kArea.bottom);
  EXPECT_EQ(obj.m_areaDecimals[0], CountPrintedDecimals(key.GetAttr().FindSpread(12000) / 100.0) + 1);

  // No multiple of the step between the bounds: one label, in the middle of the range.
  top = 10003.4, bottom = 10003.4;
  obj.CalcPriceAxisLabels(&key, &modeData, CRect(0, 0, 600, 40), top, bottom, false);
  ASSERT_EQ(obj.m_priceAxisLabels.size(), 1U);
  EXPECT_EQ(obj.m_priceAxisLabels[0].second.rfind("100.0", 0), 0U) << obj.m_priceAxisLabels[0].second;
}

TEST_F(TAObjScaleTest, TheRangeStaysWhileNewBarsStayInside) {
  std::vector<KBar> bars = MakeWalkBars(60, 2);
  ShowBars(bars, 80);
  double top = 0, bottom = 0;
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, top, bottom, true, false, false);
  const double shownTop = top, shownBottom = bottom;
  ASSERT_GT(shownTop, shownBottom);
  EXPECT_EQ(obj.GetAreaMax(0), shownTop);

  // A new bar inside the range: nothing moves.
  KBar inside = bars.back();
  inside.date += 1;
  bars.push_back(inside);
  ShowBars(bars, 80);
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, top, bottom, false, false, false);
  EXPECT_EQ(top, shownTop);
  EXPECT_EQ(bottom, shownBottom);

  // One reaching the top of what is shown rebuilds it.
  KBar high = inside;
  high.date += 1;
  high.high = static_cast<int>(shownTop) + 1;
  bars.push_back(high);
  ShowBars(bars, 80);
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, top, bottom, false, false, false);
  EXPECT_GT(top, shownTop);

  // A reset rebuilds even a range that would have stayed: a lower window shrinks it again.
  bars.pop_back();
  ShowBars(bars, 80);
  const double grownTop = top;
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, top, bottom, false, false, false);
  EXPECT_EQ(top, grownTop);
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, top, bottom, true, false, false);
  EXPECT_EQ(top, shownTop);
}

TEST_F(TAObjScaleTest, HighLowLabelsAndOverlayTitlesTakeRoom) {
  ShowBars(MakeWalkBars(60, 3), 60);
  double plainTop = 0, plainBottom = 0, labelTop = 0, labelBottom = 0;
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, plainTop, plainBottom, true, false, false);
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, labelTop, labelBottom, true, true, false);
  EXPECT_GT(labelTop, plainTop);
  EXPECT_LT(labelBottom, plainBottom);
  obj.m_mainIndicators.push_back(CreateIndicator(3001, 1, 5, 0, 0, 0, "", {1, 1, 1, 1}, &obj));
  ASSERT_TRUE(obj.CalcMainChartTA(&key, 0, 59));
  double overlayTop = 0, overlayBottom = 0;
  obj.CalcMainChartRange(&key, &modeData, kArea, 10, overlayTop, overlayBottom, true, false, false);
  EXPECT_GT(overlayTop, plainTop);  // a title line and a half of room
}

TEST_F(TAObjScaleTest, StocksTakeTheDaysLimitPricesOnlyAtTheNewestDailyBar) {
  const int upper = key.GetField(10), lower = key.GetField(11);
  ASSERT_GT(upper, 0);
  ASSERT_GT(lower, 0);
  // Bars in a narrow band well inside the limits.
  std::vector<KBar> bars = MakeWalkBars(30, 4, 20230102, (upper + lower) / 2);
  for (KBar& b : bars) {
    b.high = std::min(b.high, upper - 10);
    b.low = std::max(b.low, lower + 10);
  }
  struct Row {
    int frequency;
    int lastVisibleFromEnd;  // 0: the newest bar is shown
    bool limits;
  };
  const Row rows[] = {{8, 0, true}, {9, 0, true}, {8, 5, false}, {5, 0, false}};
  for (const Row& r : rows) {
    modeData.SetFreq(r.frequency);
    ShowBars(bars, 30);
    double top = 0, bottom = 0;
    obj.CalcAllBarsRange(&key, kArea, obj.GetBarCount() - r.lastVisibleFromEnd, top, bottom, true);
    EXPECT_EQ(top >= upper && bottom <= lower, r.limits) << r.frequency << " " << r.lastVisibleFromEnd;
  }
}

TEST_F(TAObjScaleTest, SubChartScalesComeFromTheirIndicators) {
  ShowBars(MakeWalkBars(80, 5), 80);
  obj.m_subIndicators.push_back(CreateIndicator(2001, 1, 5, 10, 0, 0, "", {1, 1, 1, 1}, &obj));
  obj.m_subIndicators.push_back(CreateIndicator(1004, 1, 12, 26, 9, 0, "", {1, 1, 1, 1}, &obj));
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 0, 79));
  double top = 0, bottom = 0;
  int ticks = 0;
  obj.CalcSubChartScale(nullptr, &key, &modeData, 1, CRect(0, 0, 600, 120), 2, top, bottom, ticks);
  EXPECT_GT(top, bottom);
  EXPECT_EQ(obj.GetAreaMax(1), top);
  EXPECT_EQ(obj.GetAreaMin(1), bottom);
  EXPECT_EQ(obj.m_maxVolume, top);  // the volume chart's scale is the volume range
  EXPECT_EQ(obj.m_minVolume, bottom);
  EXPECT_GE(obj.m_areaDecimals[1], 1);
  obj.CalcSubChartScale(nullptr, &key, &modeData, 2, CRect(0, 0, 600, 120), 2, top, bottom, ticks);
  EXPECT_EQ(obj.GetAreaMax(2), top);
  EXPECT_LT(bottom, 0);  // MACD swings around 0
  // An area without a sub chart is left alone.
  obj.SetAreaMax(3, 77);
  obj.CalcSubChartScale(nullptr, &key, &modeData, 3, CRect(0, 0, 600, 120), 2, top, bottom, ticks);
  EXPECT_EQ(obj.GetAreaMax(3), 77);
}

TEST_F(TAObjScaleTest, ValueTextsByArea) {
  obj.m_subIndicators.push_back(CreateIndicator(1001, 1, 6, 12, 0, 0, "", {1, 1, 1, 1}, &obj));
  obj.m_areaDecimals[0] = 2;
  std::string text;
  EXPECT_TRUE(obj.FormatChartValue(&key.GetAttr(), 0, 123456, text));
  EXPECT_EQ(text, "1234.56");
  EXPECT_FALSE(obj.FormatChartValue(nullptr, 0, 123456, text));
  text.clear();
  EXPECT_TRUE(obj.FormatChartValue(&key.GetAttr(), 1, 55.5, text));
  EXPECT_FALSE(text.empty());
  EXPECT_FALSE(obj.FormatChartValue(&key.GetAttr(), 2, 1, text));
  EXPECT_FALSE(obj.FormatChartValue(&key.GetAttr(), 7, 1, text));
}

TEST(TAObjGeometry, BarBodiesAndSlots) {
  struct Body {
    int width, count, body;
  };
  const Body bodies[] = {{0, 5, 0}, {10, 0, 0}, {20, 10, 1}, {30, 10, 3}, {40, 10, 3},
                         {50, 10, 3}, {70, 10, 5}, {100, 10, 7}, {11, 1, 9}};
  for (const Body& b : bodies) EXPECT_EQ(CTAObj::CalcBarBodyWidth(b.width, b.count), b.body) << b.width;

  struct Slot {
    int gap;
    CRect slot;
  };
  const Slot slots[] = {{0, CRect(1, 0, 99, 49)}, {4, CRect(3, 0, 97, 49)}, {5, CRect(3, 0, 96, 49)}};
  for (const Slot& s : slots) EXPECT_EQ(CTAObj::GetBarSlotRect(CRect(0, 0, 100, 50), s.gap), s.slot) << s.gap;

  KBar bar;
  bar.open = 150;
  bar.close = 120;
  bar.high = 180;
  bar.low = 100;
  CRect body;
  int wickTop = 0, wickBottom = 0;
  CTAObj::CalcCandleGeometry(bar, CRect(10, 0, 20, 100), 200, 100, false, body, wickTop, wickBottom);
  EXPECT_EQ(body, CRect(10, 50, 20, 80));
  EXPECT_EQ(wickTop, 20);
  EXPECT_EQ(wickBottom, 100);
}

TEST(TAObjGeometry, VisibleRangeAndTheNewestBarsRectangle) {
  CTAObj obj;
  int first = 0, last = 0, end = 0;
  EXPECT_FALSE(obj.GetVisibleRange(first, last, end));
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, -1);
  EXPECT_EQ(end, -1);
  const CRect area(0, 0, 410, 100);
  EXPECT_EQ(obj.GetLatestBarsRect(area, 0, 39, 0), area);  // no data: the whole area

  SetBarWindow(obj, MakeWalkBars(50, 6), 0, {40, 30, 20, 0, 0});
  EXPECT_TRUE(obj.GetVisibleRange(first, last, end));
  EXPECT_EQ(first, 20);
  EXPECT_EQ(last, 59);
  EXPECT_EQ(end, 50);
  // Slots of 408 / 41 = 9 pixels from x 1: the 29th shown bar's centre is 1 + 28 x 9 + 4.
  EXPECT_EQ(obj.GetLatestBarsRect(area, 20, 59, 0), CRect(257, 0, 410, 100));
  SetBarWindow(obj, MakeWalkBars(21, 6), 0, {40, 1, 20, 0, 0});
  EXPECT_EQ(obj.GetLatestBarsRect(area, 20, 59, 0), CRect(5, 0, 410, 100));
}

}  // namespace
