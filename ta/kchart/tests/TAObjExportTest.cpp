// The chart's export as a table of texts, its edge bars and a sub chart's latest value, and the bars' x span:
// over the simulated market's minute bars and over windows of known bars.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TAConstants.h"
#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjCalcSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

constexpr int kOneMinute = 2;
constexpr int kBollinger = 3011;
constexpr int kRSI = 1001;  // two lines: a short and a long RSI

bool StartsWithEquals(const std::string& cell) { return !cell.empty() && cell[0] == '='; }

using TAObjExportMarket = TAObjFixture<>;

TEST_F(TAObjExportMarket, HundredMinuteBarsWithBandsAndTwoRSIsGiveElevenColumns) {
  Open(kTAObjStock, kOneMinute);
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 400, FALSE), 1);
  ASSERT_TRUE(obj.PrepareWindow(&key, {100, 100, 50, 0, 0}, 0, TRUE));
  obj.m_mainIndicators.push_back(MakeTestCalc(kBollinger, {20, 200, 200, 1}, obj));
  obj.m_subIndicators.push_back(MakeTestCalc(kRSI, {6, 12}, obj));
  ASSERT_EQ(obj.m_mainIndicators[0]->GetLineCount(), 3);
  ASSERT_EQ(obj.m_subIndicators[0]->GetLineCount(), 2);
  ASSERT_TRUE(obj.CalcMainChartTA(&key, 50, 149));
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 50, 149));

  KExportTable table;
  int rows = 0, columns = 0;
  ASSERT_TRUE(obj.ExportToSafeArray(table, rows, columns, &key.GetAttr()));
  EXPECT_EQ(rows, 101);
  EXPECT_EQ(columns, 6 + 3 + 2);
  ASSERT_EQ(table.size(), 101U);
  const std::vector<std::string>& titles = table[0];
  ASSERT_EQ(titles.size(), 11U);
  EXPECT_EQ(titles[0], LoadString(41224));
  EXPECT_EQ(titles[1], LoadString(39003));
  EXPECT_EQ(titles[5], LoadString(41228));
  EXPECT_EQ(titles[6], obj.m_mainIndicators[0]->GetName(0, key.GetAttr().GetSymbolType()));
  EXPECT_EQ(titles[9], obj.m_subIndicators[0]->GetName(0, key.GetAttr().GetSymbolType()));
  for (const std::string& title : titles) EXPECT_FALSE(StartsWithEquals(title)) << title;

  const KBar* bars = static_cast<const KBar*>(obj.GetMainDataSet()->GetDataArray());
  for (int row = 1; row <= 100; ++row) {
    const KBar& bar = bars[50 + row - 1];
    const std::vector<std::string>& cells = table[static_cast<size_t>(row)];
    ASSERT_EQ(cells.size(), 11U);
    for (const std::string& cell : cells) EXPECT_TRUE(StartsWithEquals(cell)) << row;
    const int date = bar.tradingDate > 0 ? bar.tradingDate : bar.date;
    EXPECT_EQ(cells[0], StrFormat("=%02d/%02d/%02d", date / 10000, date / 100 % 100, date % 100));
    EXPECT_EQ(cells[1], StrFormat("=%02d:%02d:%02d", bar.time / 10000, bar.time / 100 % 100, bar.time % 100));
    EXPECT_EQ(cells[2], "=" + key.GetAttr().GetPriceString(bar.open));
    EXPECT_EQ(cells[5], "=" + key.GetAttr().GetPriceString(bar.close));
  }
  // The middle band of the last row is the 20-bar average of the closes, as the overlay's own text gives it.
  std::vector<std::string> label(12);
  obj.m_mainIndicators[0]->FormatValueLabel(&obj.GetSymbolInfo(), 149, key.GetAttr().GetDecimalPt(), kOneMinute,
                                            label.data(), 0, false);
  EXPECT_EQ(table[100][6], "=" + label[1]);
}

class TAObjExportTest : public TAObjDrawTest {
 protected:
  void SetUp() override {
    TAObjDrawTest::SetUp();
    bars = MakeWalkBars(60, 12);
  }
  std::vector<KBar> bars;
};

TEST_F(TAObjExportTest, AMissingOpenIsShownAsMissingAndTheOverlaysGetNoBar) {
  bars[25].open = kMissingInt;
  obj.m_mainIndicators.push_back(MakeTestCalc(3001, {5}, obj));
  obj.m_subIndicators.push_back(MakeTestCalc(kRSI, {6, 12}, obj));
  SetBarWindow(obj, bars, 0, {30, 30, 20, 0, 0});
  ASSERT_TRUE(obj.CalcMainChartTA(nullptr, 20, 49));
  ASSERT_TRUE(obj.CalcSubChartTA(nullptr, 20, 49));
  KExportTable table;
  int rows = 0, columns = 0;
  ASSERT_TRUE(obj.ExportToSafeArray(table, rows, columns, &attr));
  EXPECT_EQ(rows, 31);
  EXPECT_EQ(columns, 5 + 1 + 2);
  const std::string missing = "=" + LoadString(41169);
  const std::vector<std::string>& broken = table[25 - 20 + 1];
  EXPECT_EQ(broken[1], missing);
  EXPECT_EQ(broken[2], "=" + attr.GetPriceString(bars[25].high));
  // The average is given no bar: its cell is the missing text, while the row before has a value.
  EXPECT_NE(table[25 - 20][5], broken[5]);
  std::vector<std::string> label(8);
  obj.m_mainIndicators[0]->FormatValueLabel(&obj.GetSymbolInfo(), -1, attr.GetDecimalPt(), 8, label.data(), 0, false);
  EXPECT_EQ(broken[5], "=" + label[1]);
  // The sub chart below id 3001 keeps its bar.
  obj.m_subIndicators[0]->FormatValueLabel(&obj.GetSymbolInfo(), 25, attr.GetDecimalPt(), 8, label.data(), 0, false);
  EXPECT_EQ(broken[6], "=" + label[1]);
}

TEST_F(TAObjExportTest, EveryColumnTheIndicatorsReturnIsKept) {
  // 60 three-line overlays: 180 indicator columns, more than a fixed row of 172 could hold.
  for (int i = 0; i < 60; ++i) obj.m_mainIndicators.push_back(MakeTestCalc(kBollinger, {5 + i % 10, 200, 200, 1}, obj));
  SetBarWindow(obj, bars, 0, {30, 30, 20, 0, 0});
  ASSERT_TRUE(obj.CalcMainChartTA(nullptr, 20, 49));
  KExportTable table;
  int rows = 0, columns = 0;
  ASSERT_TRUE(obj.ExportToSafeArray(table, rows, columns, &attr));
  EXPECT_EQ(columns, 5 + 180);
  for (const std::vector<std::string>& row : table) ASSERT_EQ(row.size(), 185U);
  std::vector<std::string> label(12);
  obj.m_mainIndicators[59]->FormatValueLabel(&obj.GetSymbolInfo(), 49, attr.GetDecimalPt(), 8, label.data(), 0,
                                             false);
  EXPECT_EQ(table[30][184], "=" + label[9]);
}

TEST_F(TAObjExportTest, NothingToExportWithoutBarsOrSymbol) {
  KExportTable table{{"kept"}};
  int rows = -1, columns = -1;
  EXPECT_FALSE(obj.ExportToSafeArray(table, rows, columns, &attr));
  SetBarWindow(obj, bars, 0, {30, 30, 20, 0, 0});
  EXPECT_FALSE(obj.ExportToSafeArray(table, rows, columns, nullptr));
  SetBarWindow(obj, bars, 0, {30, 0, 20, 0, 0});
  EXPECT_FALSE(obj.ExportToSafeArray(table, rows, columns, &attr));
  EXPECT_EQ(table, (KExportTable{{"kept"}}));
  EXPECT_EQ(rows, -1);
}

TEST_F(TAObjExportTest, EdgeBars) {
  int close = 0, date = 0, time = -1;
  EXPECT_FALSE(obj.GetEdgeBar(&attr, close, date, time, TRUE));
  SetBarWindow(obj, bars, 0, {30, 30, 20, 0, 0});
  ASSERT_TRUE(obj.GetEdgeBar(&attr, close, date, time, FALSE));
  EXPECT_EQ(close, bars[20].close);
  EXPECT_EQ(date, bars[20].date);
  EXPECT_EQ(time, 0);
  ASSERT_TRUE(obj.GetEdgeBar(&attr, close, date, time, TRUE));
  EXPECT_EQ(close, bars[49].close);
  EXPECT_EQ(date, bars[49].date);
  // An empty window has no newest bar.
  SetBarWindow(obj, bars, 0, {30, 0, 20, 0, 0});
  EXPECT_FALSE(obj.GetEdgeBar(&attr, close, date, time, TRUE));

  // The bars' span runs from the first slot's centre to the newest bar's: 30 slots of 10 pixels from x 1.
  SetBarWindow(obj, bars, 0, {30, 25, 20, 0, 0});
  CRect span;
  ASSERT_TRUE(obj.GetBarSpanRect(CRect(0, 10, 302, 100), 0, span));
  EXPECT_EQ(span, CRect(6, 10, 1 + 24 * 10 + 5, 100));
}

// A sub-chart calculator whose outputs the test sets: one value per record, MISSING_VALUE for an invalid one.
class PresetOutputs : public CTASubBase {
 public:
  PresetOutputs(int id, CTAObj* owner, const std::vector<double>& values)
      : CTASubBase(CTAIndexArgument(id, 1, std::string(), {0, 0, 0, 0}, {1, 1, 1, 1}), owner) {
    for (const double v : values) Outputs().push_back(CTAOutput(0, 0, {v, 0, 3}));
  }
};

TEST_F(TAObjExportTest, ASubChartsEdgeValueIsItsLatestValidOne) {
  std::vector<double> values(50);
  for (int i = 0; i < 50; ++i) values[static_cast<size_t>(i)] = 100 + i;
  values[48] = values[49] = MISSING_VALUE;
  obj.m_subIndicators.push_back(std::make_shared<PresetOutputs>(1004, &obj, values));
  SetBarWindow(obj, bars, 0, {30, 30, 20, 0, 0});
  double value = -1;
  int date = 0, time = -1;
  ASSERT_TRUE(obj.GetSubChartEdgeValue(&attr, 0, value, date, time, TRUE));
  EXPECT_EQ(value, 147);
  EXPECT_EQ(date, bars[49].date);
  ASSERT_TRUE(obj.GetSubChartEdgeValue(&attr, 0, value, date, time, FALSE));
  EXPECT_EQ(value, 120);
  EXPECT_FALSE(obj.GetSubChartEdgeValue(&attr, 1, value, date, time, TRUE));

  // The TLB indicator on a flat area takes no value from a record marked 3.
  obj.m_subIndicators[0] = std::make_shared<PresetOutputs>(1031, &obj, values);
  obj.SetAreaMax(1, 2);
  obj.SetAreaMin(1, 0);
  ASSERT_TRUE(obj.GetSubChartEdgeValue(&attr, 0, value, date, time, TRUE));
  EXPECT_EQ(value, 0);
  obj.SetAreaMax(1, 50);
  ASSERT_TRUE(obj.GetSubChartEdgeValue(&attr, 0, value, date, time, TRUE));
  EXPECT_EQ(value, 147);
}

}  // namespace
