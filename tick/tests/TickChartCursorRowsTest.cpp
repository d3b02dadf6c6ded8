// The intraday chart's inspector rows and value texts: the rows of a bar by the volume mode and chart kind, the
// time texts, the colour rules, how indicator values are classified and written, and the value labels that
// follow a tool.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ValueFormat.h"
#include "ext/base/RcFile.h"
#include "tick/tests/TickChartToolsFixture.h"

namespace {

class TickChartInspectorTest : public TickChartToolTest {
 protected:
  std::vector<std::string> Labels(const std::vector<InspectorRow>& rows) const {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.label);
    return out;
  }
};

TEST_F(TickChartInspectorTest, TheTimeRowShowsTheBarsTimeOfDay) {
  OpenToolChart([](CTickModeData& data) { data.SetVolume(1); });
  AddTrades({{32707, 10050}, {0, 10000}});
  const struct {
    int bar;
    const char* time;
  } cases[] = {{0, "09:05:07"}, {1, "--:--:--"}};
  for (const auto& c : cases) {
    std::vector<InspectorRow> rows;
    ASSERT_EQ(Chart()->FillPriceInspectorRows(c.bar, Key(), rows, FALSE, 0, FALSE, FALSE), 5);
    EXPECT_EQ(rows[1].label, LoadString(39132));
    EXPECT_EQ(rows[1].value, c.time);
  }
  // Without a bar every value is the placeholder text.
  std::vector<InspectorRow> rows;
  Chart()->FillPriceInspectorRows(-1, Key(), rows, FALSE, 0, FALSE, FALSE);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].value, LoadString(39129)) << i;
}

TEST_F(TickChartInspectorTest, TheRowsFollowTheVolumeModeAndTheChartKind) {
  const struct {
    int volume;
    int chart;
    int avgLine;
    int rows;
  } cases[] = {
      {1, 1, 0, 5},                    // no volume: symbol, time, price, change, ratio
      {2, 1, 0, 9},                    // volume, total, minute and its volume on the time chart
      {3, kChartKindTickIndex, 0, 7},  // the tick-index chart has no minute rows
      {1, 1, 1, 6},                    // the average row
  };
  for (const auto& c : cases) {
    OpenToolChart([&](CTickModeData& data) {
      data.SetVolume(c.volume);
      data.SetChart(c.chart);
      data.SetShowAvgLine(c.avgLine);
    });
    ClearBars(kToolTickField);
    AddTrades({{ChartSeconds(9, 5, 7), 10050}});
    std::vector<InspectorRow> rows;
    EXPECT_EQ(Chart()->FillPriceInspectorRows(0, Key(), rows, FALSE, 0, FALSE, FALSE), c.rows) << c.volume;
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
    ClosePage();
  }
}

TEST_F(TickChartInspectorTest, TheInspectorRowsOfAToolPointAddTheCursorValue) {
  OpenToolChart([](CTickModeData& data) { data.SetVolume(1); });
  AddTrades({{ChartSeconds(9, 5, 7), 10050}, {ChartSeconds(9, 6, 0), 9950}});
  TickToolPoint point;
  ASSERT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 1, 10200, point, nullptr));
  // A caller's rows are replaced, never written past: the list grows to what the chart has.
  std::vector<InspectorRow> rows(2);
  ASSERT_EQ(Chart()->GetInspectorRows(kChartAreaPrice, point, rows), 6);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].value, "09:06:00");
  EXPECT_EQ(rows[2].color, 29);  // 99.50 is below the reference
  EXPECT_EQ(rows[5].label, LoadString(39018));
  EXPECT_EQ(rows[5].value, "102.00");
  EXPECT_EQ(rows[5].color, 28);
  // Above area 2 there is nothing.
  EXPECT_EQ(Chart()->GetInspectorRows(3, point, rows), 0);
  EXPECT_TRUE(rows.empty());
}

TEST(TickChartInspectorColours, ChangePriceAndTickColours) {
  const struct {
    int value, colour;
  } changes[] = {{5, 28}, {-5, 29}, {0, 27}, {kChartMissing, 27}};
  for (const auto& c : changes) EXPECT_EQ(CTickChartWnd::ChangeColor(c.value), c.colour) << c.value;
  const struct {
    int reference, price, colour;
  } prices[] = {{0, 100, 27}, {100, 100, 27}, {100, 101, 28}, {100, 99, 29}};
  for (const auto& c : prices) EXPECT_EQ(CTickChartWnd::PriceColor(c.reference, c.price), c.colour) << c.price;
}

TEST_F(TickChartInspectorTest, AListedStocksTickColourIsItsTradeSide) {
  OpenToolChart({});
  AddBars(kToolTickField, {{{kTickFieldTime, 32400}, {kFieldLast, 10000}, {53, 49}},
                           {{kTickFieldTime, 32401}, {kFieldLast, 10000}, {53, 50}},
                           {{kTickFieldTime, 32402}, {kFieldLast, 10000}, {53, 48}}});
  EXPECT_EQ(Chart()->TickColor(Key(), 0), 29);
  EXPECT_EQ(Chart()->TickColor(Key(), 1), 28);
  EXPECT_EQ(Chart()->TickColor(Key(), 2), 27);
}

TEST_F(TickChartInspectorTest, IndicatorValueKindsAndTheirTexts) {
  OpenToolChart({});
  const struct {
    int indicator;
    BOOL plain;
    int kind;
    int format;  // 0: none
    BOOL isPrice;
  } cases[] = {
      {57, FALSE, 9, 0, FALSE},     {36, FALSE, 2, 0, FALSE},     {36, TRUE, 3, 0, FALSE},
      {1, FALSE, 2, 0, TRUE},       {3, FALSE, 10, 39171, FALSE}, {5, FALSE, 1, 39172, FALSE},
      {9, FALSE, 10, 39172, FALSE}, {11, FALSE, 4, 0, FALSE},     {37, FALSE, 7, 0, FALSE},
      {62, FALSE, 8, 0, FALSE},     {52, FALSE, 5, 0, FALSE},     {64, FALSE, 6, 0, FALSE},
      {2, FALSE, 0, 0, FALSE},
  };
  for (const auto& c : cases) {
    std::string format;
    int kind = -1;
    BOOL isPrice = -1;
    Chart()->GetIndicatorValueKind(c.indicator, Key(), format, kind, isPrice, c.plain);
    EXPECT_EQ(kind, c.kind) << c.indicator;
    EXPECT_EQ(format, c.format == 0 ? std::string() : LoadString(c.format)) << c.indicator;
    EXPECT_EQ(isPrice, c.isPrice) << c.indicator;
  }
  // Kind 2 drops a thousands suffix; kind 10 writes the value with the format's decimals.
  std::string unitText;
  FormatUnitValue(15000, unitText, 0);
  ASSERT_NE(unitText.find('K'), std::string::npos);
  EXPECT_EQ(Chart()->FormatScaledValue(15000, 2, std::string()), unitText.substr(0, unitText.find('K')));
  EXPECT_EQ(Chart()->FormatScaledValue(0, 2, std::string()), "0");
  EXPECT_EQ(Chart()->FormatScaledValue(12.345, 10, LoadString(39171)), "12.35");
  std::string text;
  std::string unit;
  ASSERT_TRUE(Chart()->FormatIndicatorValue(3, 12.345, FALSE, text, unit));
  EXPECT_EQ(text, "12.35");
  EXPECT_EQ(unit, LoadString(39176));
  EXPECT_EQ(Chart()->GetIndicatorName(5), LoadString(43305));
  EXPECT_EQ(Chart()->GetIndicatorName(69), "");
}

// The kinds whose texts the symbol key writes: option figures in 1/10000, percentages, basis, inner value and the
// theoretical price in the symbol's price units (two decimals here), through every path that writes a value.
TEST_F(TickChartInspectorTest, SeriesKindsWriteTheirValuesInTheKeysUnits) {
  OpenToolChart({});
  const struct {
    int indicator;
    double value;
    const char* scaled;  // scale labels and line values
    const char* unit;
  } cases[] = {
      {52, 5125, "0.5125", ""},     // a sensitivity, kind 5
      {56, 2345, "23.45", "%"},     // implied volatility, kind 6, a percentage with its unit
      {37, -1250, "-12.50", ""},    // basis, kind 7
      {44, 1234567, "12345.67", ""},  // inner value, kind 8
      {57, 12350, "124", ""},       // theoretical price, kind 9: whole units on the scale
  };
  for (const auto& c : cases) {
    std::string format;
    int kind = 0;
    BOOL isPrice = FALSE;
    ASSERT_TRUE(Chart()->GetIndicatorValueKind(c.indicator, Key(), format, kind, isPrice, FALSE));
    EXPECT_EQ(Chart()->FormatScaledValue(c.value, kind, format), c.scaled) << c.indicator;
    std::string text;
    std::string unit;
    ASSERT_TRUE(Chart()->FormatIndicatorValue(c.indicator, c.value, FALSE, text, unit)) << c.indicator;
    EXPECT_EQ(text, c.scaled) << c.indicator;
    EXPECT_EQ(unit, std::string(c.unit).empty() ? std::string() : LoadString(39182)) << c.indicator;
    EXPECT_EQ(Chart()->FormatScaledValue(-2147483648.0, kind, format), "--") << c.indicator;
  }
  // The cursor's text of a theoretical price keeps two decimals.
  EXPECT_EQ(Chart()->FormatKeySeriesValue(Key(), 12345, 9, 2), "123.45");
  EXPECT_EQ(Chart()->FormatKeySeriesValue(nullptr, 12345, 9, 2), "");
}

// The basis row of a futures symbol: the feed's basis at the bar's time, "--" without one; only with the setting
// on and only for futures.
TEST_F(TickChartInspectorTest, AFuturesBarShowsItsBasisRow) {
  const struct {
    int type;
    int subType;
    int showPriceDiff;
    bool row;
  } cases[] = {{6, 0, 1, true}, {6, 1, 1, false}, {6, 0, 0, false}, {1, 0, 1, false}};
  for (const auto& c : cases) {
    OpenSymbol(c.type, c.subType, kSpreadTableNone, [&](CTickModeData& data) {
      data.SetVolume(1);
      data.SetShowAvgLine(0);
      data.SetShowPriceDiff(c.showPriceDiff);
    });
    ClearBars(kToolTickField);
    AddBars(kToolTickField, {{{kTickFieldTime, ChartSeconds(9, 5)}, {kFieldLast, 2300000}, {66, -1550}},
                             {{kTickFieldTime, ChartSeconds(9, 6)}, {kFieldLast, 2300100}}});
    std::vector<InspectorRow> rows;
    Chart()->FillPriceInspectorRows(0, Key(), rows, FALSE, 0, FALSE, FALSE);
    const std::vector<std::string> labels = Labels(rows);
    const bool shown = std::find(labels.begin(), labels.end(), LoadString(63030)) != labels.end();
    EXPECT_EQ(shown, c.row) << c.type << "/" << c.subType << " setting " << c.showPriceDiff;
    if (c.row) {
      ASSERT_EQ(rows.size(), 6u);
      EXPECT_EQ(rows[5].value, "-15.50");
      EXPECT_EQ(rows[5].color, 27);
      rows.clear();
      Chart()->FillPriceInspectorRows(1, Key(), rows, FALSE, 0, FALSE, FALSE);
      EXPECT_EQ(rows[5].value, "--");  // that trade carries no basis
      rows.clear();
      Chart()->FillPriceInspectorRows(-1, Key(), rows, FALSE, 0, FALSE, FALSE);
      EXPECT_EQ(rows[5].value, LoadString(39129));
    }
    ClosePage();
  }
}

TEST_F(TickChartInspectorTest, ValueLabelsFollowTheToolPointAndHide) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 5, 7), 10050}, {ChartSeconds(9, 6, 0), 9950}});
  TickToolPoint point;
  ASSERT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 0, 10050, point, nullptr));
  Chart()->ShowToolValueLabels(point, TRUE);
  EXPECT_TRUE(Chart()->GetYValueWnd().IsWindowVisible());
  EXPECT_EQ(Chart()->GetYValueWnd().GetWindowText(), "100.50");
  EXPECT_EQ(Chart()->GetXValueWnd().GetWindowText(), "09:05:07");
  CRect first;
  Chart()->GetYValueWnd().GetWindowRect(&first);
  // Another value moves the value label; the time label keeps its text.
  point.value = 10100;
  Chart()->ShowToolValueLabels(point, TRUE);
  EXPECT_EQ(Chart()->GetYValueWnd().GetWindowText(), "101.00");
  CRect second;
  Chart()->GetYValueWnd().GetWindowRect(&second);
  EXPECT_LT(second.top, first.top);
  Chart()->ShowToolValueLabels(point, FALSE);
  EXPECT_FALSE(Chart()->GetYValueWnd().IsWindowVisible());
  EXPECT_FALSE(Chart()->GetXValueWnd().IsWindowVisible());
}

}  // namespace
