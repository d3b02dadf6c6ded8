// The intraday chart's shared value services: the reference price and where it comes from, price and field
// texts, the tick frequencies each indicator is computed from and the requests for them, the alternate indicator
// forms, the settings predicates and the tick search of the pre-market chart.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "tick/tests/TickChartScaleFixture.h"

namespace {

class TickChartValuesTest : public TickChartScaleTest {};

TEST_F(TickChartValuesTest, ReferencePriceFromTheQuoteOrTheFirstTrade) {
  struct Case {
    int type, subType, field6;
    std::vector<int> ticks;  // prices of the tick-index series
    int expected;
    BOOL found;
  } cases[] = {
      {1, 0, 10000, {9900}, 10000, TRUE},
      {1, 0, 0, {kChartMissing, 0, 9950, 9960}, 9950, TRUE},  // a zero reference does not count
      {6, 1, 0, {}, 0, TRUE},                                 // a symbol that may go negative keeps 0
      {6, 1, -250, {}, -250, TRUE},
      {1, 0, kChartMissing, {}, kChartMissing, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " field 6 " << c.field6);
    OpenSymbol(c.type, c.subType, kSpreadTableNone, {});
    SetFields({{kFieldReference, c.field6}});
    std::vector<std::map<int, int>> ticks;
    for (int price : c.ticks) ticks.push_back({{kTickFieldTime, ChartSeconds(9, 0)}, {kFieldLast, price}});
    AddBars(kChartDefaultTickFreq, ticks);
    BOOL found = !c.found;
    EXPECT_EQ(Chart()->GetRefPrice(Key(), &found), c.expected);
    EXPECT_EQ(found, c.found);
    std::string text;
    Chart()->GetRefPriceText(Key(), text);
    EXPECT_EQ(text.empty(), !c.found);
    ClosePage();
    CQuoteStore::Clear();
  }
}

TEST_F(TickChartValuesTest, PriceAndFieldTexts) {
  OpenSymbol(1, 0, kSpreadTableTwStock, [](CTickModeData& data) { data.SetYScale(2); });
  SetFields({{kFieldReference, 10000}, {kFieldLimitUp, 11000}, {kFieldLimitDown, 9000}});
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  std::string text;
  Chart()->FormatPrice(Key(), 10150, text);
  EXPECT_EQ(text, "101.50");
  Chart()->FormatPrice(Key(), 10150.5, text);  // a tool point between two prices keeps its fraction
  EXPECT_EQ(text, "101.5050");
  Chart()->FormatPrice(nullptr, 10150, text);
  EXPECT_EQ(text, "--");
  // 101.50 trades in steps of 0.50: one decimal for the tick, one more for the text.
  Chart()->FormatPriceBySpread(Key(), 10150, text);
  EXPECT_EQ(text, "101.50");
  Chart()->FormatPriceBySpread(Key(), 995, text);  // 9.95 steps by 0.01
  EXPECT_EQ(text, "9.950");
  // The reference 100.00 has five digits, one beyond four: the labels keep one decimal (two with the extra one).
  Chart()->FormatFieldValue(Key(), 10150, text, FALSE);
  EXPECT_EQ(text, "101.5");
  Chart()->FormatFieldValue(Key(), 10150, text, TRUE);
  EXPECT_EQ(text, "101.50");
  Chart()->FormatFieldValue(Key(), kChartMissing, text, FALSE);
  EXPECT_EQ(text, "--");
}

TEST_F(TickChartValuesTest, IndicatorDataKindsAndTheirRequests) {
  OpenSymbol(1, 0, kSpreadTableNone, {});
  const struct {
    int indicator;
    std::vector<int> kinds;
  } typeOne[] = {{44, {1}}, {5, {8}}, {9, {4}}, {11, {5}}, {13, {2}}, {21, {8, 2}}, {31, {6}}, {34, {7}},
                 {55, {22}}, {64, {38}}, {65, {33}}, {67, {2, 50}}, {68, {2, 50}}, {63, {1}}};
  for (const auto& c : typeOne) EXPECT_EQ(Chart()->GetIndicatorDataKinds(Key(), c.indicator), c.kinds) << c.indicator;
  ClosePage();
  CQuoteStore::Clear();
  // A type-2 symbol on the tick-index chart.
  OpenSymbol(2, 0, kSpreadTableNone, [](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  const struct {
    int indicator;
    std::vector<int> kinds;
  } typeTwo[] = {{9, {46}}, {11, {44}}, {13, {33, 36, 37}}, {65, {33, 36, 37}}, {67, {2}}, {44, {1}}};
  for (const auto& c : typeTwo) EXPECT_EQ(Chart()->GetIndicatorDataKinds(Key(), c.indicator), c.kinds) << c.indicator;

  // Indicator 13 on a type-2 symbol asks the key for the first three of its frequencies.
  for (int f : {33, 36, 37}) {
    QuoteFields tick;
    tick[kTickFieldTime].number = ChartSeconds(9, 0);
    CQuoteStore::AddTick(kScaleSymbol, f, tick);
  }
  Data()->SetInd(13);
  EXPECT_TRUE(Chart()->EnsureIndicatorTicks());
  for (int f : {33, 36, 37}) EXPECT_EQ(Key()->GetTickCurrentIndex(f), 1) << f;
  // An indicator computed from the chart's own ticks needs no request.
  Data()->SetInd(44);
  EXPECT_FALSE(Chart()->EnsureIndicatorTicks());
  Data()->SetInd(0);
  EXPECT_FALSE(Chart()->EnsureIndicatorTicks());
}

TEST(TickChartIndicatorForms, AlternateFormsAndTheirBases) {
  const struct {
    int id;
    BOOL alt;
    int base;
  } cases[] = {{2, TRUE, 1}, {4, TRUE, 3}, {21, TRUE, 21}, {22, TRUE, 22}, {36, TRUE, 36}, {50, TRUE, 49},
               {1, FALSE, 0}, {37, FALSE, 0}, {44, FALSE, 0}, {68, FALSE, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CTickChartWnd::IsAltIndicator(c.id), c.alt) << c.id;
    int base = -1;
    EXPECT_EQ(CTickChartWnd::GetBaseIndicator(c.id, base), c.alt) << c.id;
    EXPECT_EQ(base, c.base) << c.id;
  }
}

TEST_F(TickChartValuesTest, SettingsPredicates) {
  OpenSymbol(3, 0, kSpreadTableNone, [](CTickModeData& data) {
    data.SetYLabel(2);
    data.SetYScale(1);
    data.SetLineColor(1);
    data.SetVolume(3);
  });
  BOOL value = FALSE;
  EXPECT_TRUE(Chart()->IsYLabelSplit(&value));
  EXPECT_TRUE(value);
  EXPECT_TRUE(Chart()->IsYScaleLimits(&value));
  EXPECT_FALSE(Chart()->IsTwoColourLine());
  EXPECT_TRUE(CTickChartWnd::IsIndexSymbol(Key()));
  EXPECT_FALSE(CTickChartWnd::IsIndexSymbol(nullptr));
  EXPECT_TRUE(Chart()->IsVolumeOverlay());
  EXPECT_TRUE(Chart()->HasVolumeArea());
  EXPECT_FALSE(Chart()->IsVolumeSeparate());
  Data()->SetYLabel(1);
  Data()->SetLineColor(2);
  EXPECT_FALSE(Chart()->IsYLabelSplit(&value));
  EXPECT_FALSE(value);
  EXPECT_TRUE(Chart()->IsTwoColourLine());
}

TEST_F(TickChartValuesTest, TickNearATimeWalksBackFromTheNewest) {
  OpenSymbol(1, 0, kSpreadTableNone, {});
  std::vector<std::map<int, int>> ticks;
  for (int i = 0; i < 100; ++i) {
    ticks.push_back({{kTickFieldTime, ChartSeconds(9, 0) + i * 10}, {kFieldLast, 10000 + i}});
  }
  AddBars(kChartDefaultTickFreq, ticks);
  const int count = Key()->GetTickCurrentIndex(kChartDefaultTickFreq);
  // 09:05:30 looks in the minute 09:05 back to 09:04: the newest tick there is 09:05:50, index 35.
  EXPECT_EQ(Chart()->FindTickIndexNear(Key(), kChartDefaultTickFreq, count, ChartSeconds(9, 5, 30)), 35);
  EXPECT_EQ(Chart()->FindTickIndexNear(Key(), kChartDefaultTickFreq, count, ChartSeconds(8, 0)), 0);
  EXPECT_EQ(Chart()->FindTickIndexNear(Key(), kChartDefaultTickFreq, 0, ChartSeconds(9, 5)), 0);
  EXPECT_EQ(Chart()->FindTickIndexNear(nullptr, kChartDefaultTickFreq, count, ChartSeconds(9, 5)), 0);
}

}  // namespace
