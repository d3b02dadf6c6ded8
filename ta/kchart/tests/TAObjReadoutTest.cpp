// Cursor read-outs: the bar lookup by date and time, the rows of the data window and the inspector, the axis
// labels of the cursor and the count of time boundaries, over windows of known bars.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjCalcSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

constexpr int kReadTick = 1, kReadMinute = 2, kReadDaily = 8, kReadWeekly = 9, kReadMonthly = 10;

KBar IntradayBar(int date, int time, int sequence, int price) {
  KBar bar = TestBar(date, price, price + 5, price - 5, price + 1);
  bar.time = time;
  bar.sequence = sequence;
  return bar;
}

std::string ReadMissing() { return LoadString(41169); }

// The value texts an indicator gives at a bar, one per line.
std::vector<std::string> ValuesAt(CTASubBase& calc, const CTASymbolInfo& info, int index, int frequency) {
  std::vector<std::string> cells(static_cast<size_t>(4 * calc.GetLineCount() + 40));
  const int n = calc.FormatValueLabel(&info, index, info.decimals, frequency, cells.data(), 0, false);
  std::vector<std::string> values;
  for (int i = 0; i < n; ++i) values.push_back(cells[static_cast<size_t>(4 * i + 1)]);
  return values;
}

std::vector<std::string> ValuesOf(const KReadoutRows& rows, size_t from, size_t count) {
  std::vector<std::string> values;
  for (size_t i = from; i < from + count && i < rows.size(); ++i) values.push_back(rows[i].value);
  return values;
}

TEST(TAObjFindBarIndex, ByFrequencyClass) {
  // Days from Monday 2023-05-01 to Wednesday 2023-06-07 (weekdays), then intraday bars of one day.
  const std::vector<KBar> days = MakeWalkBars(28, 4, 20230501);
  const std::vector<KBar> intraday = {IntradayBar(20230517, 93500, 7, 100), IntradayBar(20230517, 93600, 8, 101),
                                      IntradayBar(20230517, 93600, 9, 102)};
  auto dayIndex = [&days](int date) {
    for (size_t i = 0; i < days.size(); ++i)
      if (days[i].date == date) return static_cast<int>(i);
    return -1;
  };
  struct Row {
    int frequency, date, time;
    bool intraday;
    int expected;
  };
  const Row rows[] = {
      {kReadDaily, 20230517, 0, false, dayIndex(20230517)},
      {kReadDaily, 20230520, 0, false, -1},                    // a Saturday: no bar
      {kReadWeekly, 20230517, 0, false, dayIndex(20230519)},   // the week's last bar
      {kReadWeekly, 20230521, 0, false, dayIndex(20230526)},   // Sunday starts the next week
      {kReadMonthly, 20230503, 0, false, dayIndex(20230531)},  // the month's last bar
      {14, 20230601, 0, false, dayIndex(20230607)},         // quarterly: same month and year
      {kReadTick, 20230517, 8, true, 1},
      {kReadTick, 20230517, 10, true, -1},
      {kReadMinute, 20230517, 93559, true, 0},  // same minute, any second
      {kReadMinute, 20230517, 93600, true, 1},  // the first of the minute
      {kReadMinute, 20230518, 93600, true, -1},
      {kReadDaily, 0, 0, false, -1},
  };
  for (const Row& r : rows) {
    const std::vector<KBar>& bars = r.intraday ? intraday : days;
    EXPECT_EQ(CTAObj::FindBarIndex(r.frequency, r.date, r.time, bars.data(), static_cast<int>(bars.size())),
              r.expected)
        << r.frequency << " " << r.date << " " << r.time;
  }
  EXPECT_EQ(CTAObj::FindBarIndex(kReadDaily, 20230517, 0, nullptr, 5), -1);
}

class TAObjReadoutTest : public TAObjDrawTest {
 protected:
  void SetUp() override {
    TAObjDrawTest::SetUp();
    bars = MakeWalkBars(80, 21);
  }
  // The point of a window offset as the drawing tools give it (its record's date).
  ToolPoint PointAt(int offset) const {
    const KBar* records = static_cast<const KBar*>(obj.GetMainDataSet()->GetDataArray());
    const KBar& record = records[obj.GetMainDataSet()->GetStart() + offset];
    ToolPoint point;
    point.nBarIndex = offset;
    point.nDate = record.date;
    point.dPrice = 15000;
    return point;
  }
  std::vector<KBar> bars;
};

TEST_F(TAObjReadoutTest, TheCursorsBarRows) {
  SetBarWindow(obj, bars, 0, {30, 30, 40, 0, 0});
  KReadoutRows rows;
  const auto main = obj.GetMainDataSet();
  ASSERT_EQ(obj.BuildCursorBarRows(&attr, main.get(), PointAt(5), rows, 1), 7);
  const KBar& bar = bars[45];
  const std::vector<std::string> labels = {LoadString(39003), LoadString(41051), LoadString(41052), LoadString(41053),
                                           LoadString(41054), LoadString(41064), LoadString(41058)};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, labels[i]);
    EXPECT_EQ(rows[i].colour, Color(21));
  }
  EXPECT_EQ(rows[0].value, StrFormat("%02d/%02d/%02d", bar.date / 10000, bar.date / 100 % 100, bar.date % 100));
  EXPECT_EQ(rows[1].value, attr.GetPriceString(bar.open));
  EXPECT_EQ(rows[4].value, attr.GetPriceString(bar.close));
  EXPECT_EQ(rows[5].value, attr.GetPriceString(bar.close - bars[44].close));
  EXPECT_NE(rows[6].value, ReadMissing());
  EXPECT_EQ(obj.m_cursorIndex, 45);
}

TEST_F(TAObjReadoutTest, RightOfTheLastBarOnlyLinesShiftedBackShowValues) {
  obj.m_mainIndicators.push_back(MakeTestCalc(3001, {5}, obj));
  obj.m_mainIndicators.push_back(MakeTestCalc(3014, {9, 26, 52}, obj));
  // 30 bars shown from index 40, then 26 dated empty slots.
  SetBarWindow(obj, bars, 0, {56, 30, 40, 26, 0});
  ASSERT_TRUE(obj.CalcMainChartTA(nullptr, 40, 95));
  const auto main = obj.GetMainDataSet();
  const ToolPoint blank = PointAt(35);  // a dated slot five places right of the last bar
  ASSERT_GT(blank.nDate, bars[69].date);

  KReadoutRows barRows;
  obj.BuildCursorBarRows(&attr, main.get(), blank, barRows, 1);
  EXPECT_EQ(barRows[0].value,
            StrFormat("%02d/%02d/%02d", blank.nDate / 10000, blank.nDate / 100 % 100, blank.nDate % 100));
  for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(barRows[i].value, ReadMissing()) << barRows[i].name;

  KReadoutRows overlayRows;
  const int n = obj.BuildCursorOverlayRows(&attr, main.get(), blank, overlayRows, 1);
  CTASubBase& ma = *obj.m_mainIndicators[0];
  CTASubBase& cloud = *obj.m_mainIndicators[1];
  const CTASymbolInfo info = obj.GetSymbolInfo();
  const std::vector<std::string> maNone = ValuesAt(ma, info, -1, kReadDaily);
  const std::vector<std::string> cloudThere = ValuesAt(cloud, info, 40 + 35, kReadDaily);
  ASSERT_EQ(n, static_cast<int>(maNone.size() + cloudThere.size()));
  EXPECT_EQ(ValuesOf(overlayRows, 0, maNone.size()), maNone);
  EXPECT_EQ(ValuesOf(overlayRows, maNone.size(), cloudThere.size()), cloudThere);
  EXPECT_NE(cloudThere, ValuesAt(cloud, info, -1, kReadDaily)) << "the leading lines reach into the blank slots";

  // On a bar both take the bar.
  overlayRows.clear();
  obj.BuildCursorOverlayRows(&attr, main.get(), PointAt(10), overlayRows, 1);
  EXPECT_EQ(ValuesOf(overlayRows, 0, maNone.size()), ValuesAt(ma, info, 50, kReadDaily));

  // All of it as groups: the bar, the overlays and none for the absent sub charts; nothing for a negative offset.
  KReadoutGroups groups;
  EXPECT_EQ(obj.GetCursorInfo(&attr, blank, groups, 1), 7 + n);
  EXPECT_EQ(groups.size(), 2U);
  ToolPoint left = blank;
  left.nBarIndex = -1;
  EXPECT_EQ(obj.GetCursorInfo(&attr, left, groups, 1), 0);
}

TEST_F(TAObjReadoutTest, InspectorRows) {
  obj.m_subIndicators.push_back(MakeTestCalc(1001, {6, 12}, obj));
  SetBarWindow(obj, bars, 0, {30, 30, 0, 0, 0});
  ASSERT_TRUE(obj.CalcSubChartTA(nullptr, 0, 29));
  obj.m_areaDecimals[0] = 2;
  const auto main = obj.GetMainDataSet();
  // The first bar has no change.
  KReadoutRows rows;
  EXPECT_EQ(obj.FillInspectorBarRows(&attr, main.get(), FALSE, PointAt(0), rows, TRUE, 1), 9);
  EXPECT_EQ(rows[6].name, LoadString(41064));
  EXPECT_EQ(rows[6].value, ReadMissing());
  EXPECT_EQ(rows[7].name, LoadString(41065));
  EXPECT_EQ(rows[7].value, ReadMissing());
  EXPECT_EQ(rows[8].name, LoadString(39018));
  EXPECT_EQ(rows[8].value, "150.00");
  {
    // The same value under an axis of one decimal keeps its size.
    const int priceDecimals = attr.GetDecimalPt();
    attr.SetDecimalPt(2);
    obj.m_areaDecimals[0] = 1;
    KReadoutRows shorter;
    obj.FillInspectorBarRows(&attr, main.get(), FALSE, PointAt(0), shorter, TRUE, 1);
    ASSERT_EQ(shorter.size(), 9U);
    EXPECT_EQ(shorter[8].value, "150.0");
    attr.SetDecimalPt(priceDecimals);
    obj.m_areaDecimals[0] = 2;
  }
  // A later bar: its change and rate; without the value row one row fewer; a comparison chart colours from the
  // name on.
  rows.clear();
  EXPECT_EQ(obj.FillInspectorBarRows(&attr, main.get(), TRUE, PointAt(3), rows, TRUE, 4), 8);
  const int change = bars[3].close - bars[2].close;
  EXPECT_EQ(rows[6].value, attr.GetPriceString(change));
  EXPECT_EQ(rows[7].value, StrFormat("%.2f%%", change * 100.0 / bars[2].close));
  EXPECT_EQ(rows[0].colour, Color(21));
  EXPECT_EQ(rows[1].colour, Color(224));
  rows.clear();
  obj.FillInspectorBarRows(&attr, main.get(), TRUE, PointAt(3), rows, FALSE, 4);
  EXPECT_EQ(rows[1].colour, Color(223));

  // The indicator rows: the RSI lines at the bar, then the value at the cursor in the cursor's area (area 1).
  rows.clear();
  const int n = obj.FillInspectorIndicatorRows(&attr, main.get(), 1, PointAt(20), rows, 0, 1);
  const std::vector<std::string> rsi = ValuesAt(*obj.m_subIndicators[0], obj.GetSymbolInfo(), 20, kReadDaily);
  ASSERT_EQ(n, static_cast<int>(rsi.size()) + 1);
  EXPECT_EQ(ValuesOf(rows, 0, rsi.size()), rsi);
  EXPECT_EQ(rows.back().name, LoadString(39018));
  EXPECT_NE(rows.back().value, ReadMissing());
  rows.clear();
  EXPECT_EQ(obj.FillInspectorIndicatorRows(&attr, main.get(), 0, PointAt(20), rows, 0, 1),
            static_cast<int>(rsi.size()));
}

TEST_F(TAObjReadoutTest, AxisLabelsOfTheCursor) {
  struct Row {
    int frequency;
    KBar bar;
    std::string date;
  };
  KBar day = TestBar(20230517, 100, 110, 90, 105);
  const Row rows[] = {
      {kReadDaily, day, "2023/05/17"},
      {kReadWeekly, day, "2023/05/17"},
      {5, IntradayBar(20230517, 93500, 0, 100), "05/17 09:35"},
      {kReadTick, IntradayBar(20230517, 93512, 3, 100), "05/17 09:35:12"},
      {14, day, "2023/05"},
      {16, day, "2023"},
  };
  for (const Row& r : rows) {
    modeData.SetFreq(r.frequency);
    std::vector<KBar> window(10, r.bar);
    SetBarWindow(obj, window, 0, {10, 10, 0, 0, 0});
    obj.SetAreaMax(0, 200);
    obj.SetAreaMin(0, 0);
    KCursorLabelArgs args;
    args.barOffset = 4;
    args.value = 150;
    args.areaRect = CRect(0, 0, 200, 100);
    args.valueX = 205;
    args.dateBaseY = 300;
    KCursorLabels labels;
    ASSERT_TRUE(obj.CalcCursorLabels(&attr, &dc, args, labels)) << r.frequency;
    EXPECT_EQ(labels.dateText, r.date) << r.frequency;
    EXPECT_EQ(labels.datePos, CPoint(4 * 20 + 10, 302));
    EXPECT_EQ(labels.valuePos, CPoint(205, 25));
  }
  // The value goes through single precision: 123456789 shows as 1234567.92.
  modeData.SetFreq(kReadDaily);
  obj.m_areaDecimals[0] = 2;
  KCursorLabelArgs args;
  args.value = 123456789;
  args.areaRect = CRect(0, 0, 200, 100);
  args.pass = {7, 8};
  KCursorLabels labels;
  ASSERT_TRUE(obj.CalcCursorLabels(&attr, &dc, args, labels));
  EXPECT_EQ(labels.valueText, "1234567.92");
  // The value is in the symbol's price units; an axis of fewer decimals only shortens the text.
  const int priceDecimals = attr.GetDecimalPt();
  attr.SetDecimalPt(2);
  obj.m_areaDecimals[0] = 1;
  args.value = 104000;
  ASSERT_TRUE(obj.CalcCursorLabels(&attr, &dc, args, labels));
  EXPECT_EQ(labels.valueText, "1040.0");
  attr.SetDecimalPt(priceDecimals);
  obj.m_areaDecimals[0] = 2;
  args.value = 123456789;
  ASSERT_TRUE(obj.CalcCursorLabels(&attr, &dc, args, labels));
  EXPECT_EQ(obj.m_cursorValue, 123456789);
  EXPECT_EQ(obj.m_cursorPass, (std::array<int, 2>{7, 8}));
  // Beyond the window's slots nothing is placed, but the cursor's area is kept.
  args.barOffset = 10;
  args.area = 0;
  KCursorLabels untouched;
  EXPECT_FALSE(obj.CalcCursorLabels(&attr, &dc, args, untouched));
  EXPECT_TRUE(untouched.dateText.empty());
  args.area = -1;
  EXPECT_FALSE(obj.CalcCursorLabels(&attr, &dc, args, untouched));
  EXPECT_EQ(obj.m_cursorArea, -1);
}

TEST_F(TAObjReadoutTest, TheComparisonChartsLabels) {
  // A tick chart of ten bars; the comparison chart writes minutes for every intraday frequency.
  std::vector<KBar> window;
  for (int i = 0; i < 10; ++i) window.push_back(IntradayBar(20230517, 93500 + i * 6, i + 1, 100));
  modeData.SetFreq(kReadTick);
  SetBarWindow(obj, window, 0, {10, 10, 0, 0, 0});
  obj.SetAreaMax(0, 200);
  obj.SetAreaMin(0, 1);
  KCursorLabelArgs args;
  args.value = 150;
  args.areaRect = CRect(0, 0, 200, 100);
  args.valueX = 205;
  args.dateBaseY = 300;
  ToolPoint point;
  point.nDate = 20230517;
  point.nTimeKey = 3;  // the tick sequence of bar 2 (09:35:12)
  KCursorLabels labels;
  ASSERT_TRUE(obj.CalcCompareCursorLabels(&attr, &dc, args, point, 6, 0, 19, labels));
  EXPECT_EQ(labels.dateText, "05/17 09:35");
  EXPECT_EQ(labels.datePos, CPoint(6 * 10 + 5, 302));  // bar 6 among the caller's 20 slots
  EXPECT_EQ(labels.valuePos.y, CTAObj::ValueToY(150, 0, 100, 200, 1, false));
  // The settings' logarithmic axis (coordinate kind 2) places the value on the log scale.
  modeData.GetMainParam(kReadTick)->SetCoord(2);
  ASSERT_TRUE(obj.CalcCompareCursorLabels(&attr, &dc, args, point, 6, 0, 19, labels));
  EXPECT_EQ(labels.valuePos.y, CTAObj::ValueToY(150, 0, 100, 200, 1, true));
  EXPECT_NE(CTAObj::ValueToY(150, 0, 100, 200, 1, true), CTAObj::ValueToY(150, 0, 100, 200, 1, false));
  // A point without its bar gives no labels.
  point.nTimeKey = 99;
  EXPECT_FALSE(obj.CalcCompareCursorLabels(&attr, &dc, args, point, 6, 0, 19, labels));
}

TEST_F(TAObjReadoutTest, TimeBoundariesOfHourlyBars) {
  // Three days of five hourly bars (minute 0 each), across a month's end.
  std::vector<KBar> window;
  for (const int date : {20230530, 20230531, 20230601})
    for (const int hour : {9, 10, 11, 12, 13}) window.push_back(IntradayBar(date, hour * 10000, 0, 100));
  modeData.SetFreq(7);
  SetBarWindow(obj, window, 0, {15, 15, 0, 0, 0});
  std::array<int, 7> counters{};
  ASSERT_TRUE(obj.CountTimeBoundaries(counters));
  // Months 2, days 3; four hour changes a day after its first bar; each minute mark once a day.
  EXPECT_EQ(counters, (std::array<int, 7>{2, 3, 12, 3, 3, 3, 3}));

  // Five-minute bars of one day: the 30-, 15- and 5-minute marks and every minute change.
  window.clear();
  for (int m = 0; m < 60; m += 5) window.push_back(IntradayBar(20230517, 100000 + m * 100, 0, 100));
  SetBarWindow(obj, window, 0, {12, 12, 0, 0, 0});
  counters = {};
  ASSERT_TRUE(obj.CountTimeBoundaries(counters));
  // The first bar opens the day; the other eleven (minutes 5 to 55) give 1 hour, 1 half hour (30), 3 quarter
  // hours (15, 30, 45), 11 five-minute marks and 11 minute changes.
  EXPECT_EQ(counters, (std::array<int, 7>{1, 1, 1, 1, 3, 11, 11}));
}

TEST_F(TAObjReadoutTest, ToolPointPricesOfTheBarAtItsDate) {
  SetBarWindow(obj, bars, 0, {30, 30, 40, 0, 0});
  ToolPoint point;
  point.nDate = bars[50].date;
  ASSERT_TRUE(obj.FillToolPointPrices(0, kReadDaily, point));
  EXPECT_EQ(point.nOpen, bars[50].open);
  EXPECT_EQ(point.nHigh, bars[50].high);
  EXPECT_EQ(point.nLow, bars[50].low);
  EXPECT_EQ(point.nClose, bars[50].close);
  point.nDate = 20990101;
  EXPECT_FALSE(obj.FillToolPointPrices(0, kReadDaily, point));
}

}  // namespace
