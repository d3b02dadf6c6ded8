// The titles of the chart areas, laid out and drawn into an off-screen picture, and the highest and lowest bar.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"
#include "util/ChartPerf.h"
#include "util/tests/TempMainLog.h"

namespace {

class TAObjTitlesTest : public TAObjDrawTest {
 protected:
  void AddOverlay(int id, std::vector<int> params) {
    params.resize(4, 0);
    obj.m_mainIndicators.push_back(
        CreateIndicator(id, 1, params[0], params[1], params[2], params[3], std::string(), {1, 1, 1, 1}, &obj));
  }
  // Bars shown and the overlays calculated.
  void Calculate() {
    SetBarWindow(obj, MakeWalkBars(80, 12), 0, {60, 60, 20, 0, 0});
    const CStockKey key(attr);
    ASSERT_TRUE(obj.CalcMainChartTA(&key, 20, 79));
    ASSERT_TRUE(obj.CalcSubChartTA(&key, 20, 79));
  }
  // The top of the first title item of an overlay.
  int TitleTop(size_t overlay) const { return obj.m_mainIndicators[overlay]->GetTitleRect(0).top; }
  int TitleLeft(size_t overlay) const { return obj.m_mainIndicators[overlay]->GetTitleRect(0).left; }
  int DigitWidth() {
    return modeData.GetSmallerFontRef(1)->CalcTextSize(&dc, "9").cx;
  }
  int DigitHeight() { return modeData.GetSmallerFontRef(1)->CalcTextSize(&dc, "9").cy; }
  const CRect kChart{0, 0, 560, 300};
};

TEST_F(TAObjTitlesTest, AveragesShareARowBandsAndSarOpenRowsOfTheirOwn) {
  AddOverlay(3001, {5});
  AddOverlay(3002, {10});
  AddOverlay(3003, {20});
  AddOverlay(3011, {20, 200, 200, 1});
  AddOverlay(3012, {2, 2, 2});
  Calculate();
  CRect rect;
  obj.CalcMainChartTATitle(&dc, &attr, &modeData, kChart, 2, 1, rect);
  const int h = DigitHeight(), w = DigitWidth();
  ASSERT_GT(h, 0);
  // Row 1: the three averages side by side, each starting two digit widths after the one before.
  EXPECT_EQ(TitleTop(0), kChart.top + 2);
  EXPECT_EQ(TitleTop(1), TitleTop(0));
  EXPECT_EQ(TitleTop(2), TitleTop(0));
  EXPECT_EQ(TitleLeft(0), kChart.left + 2);
  EXPECT_EQ(TitleLeft(1), obj.m_mainIndicators[0]->GetTitleRect(0).right + 2 * w);
  EXPECT_EQ(TitleLeft(2), obj.m_mainIndicators[1]->GetTitleRect(0).right + 2 * w);
  // Row 2 the bands, row 3 the SAR, both from the left.
  EXPECT_EQ(TitleTop(3), kChart.top + 2 + (h + 2));
  EXPECT_EQ(TitleLeft(3), kChart.left + 2);
  EXPECT_EQ(TitleTop(4), kChart.top + 2 + 2 * (h + 2));
  // The area's title rectangle holds all three rows, and the titles were drawn into it.
  EXPECT_EQ(obj.GetTitleRect(0), rect);
  EXPECT_EQ(rect.top, kChart.top + 2);
  EXPECT_EQ(rect.bottom, kChart.top + 2 + 2 * (h + 2) + h);
  EXPECT_GT(Count(Background(), rect), 0);
  EXPECT_LT(Count(Background(), rect), rect.Width() * rect.Height());
}

TEST_F(TAObjTitlesTest, AListStartingWithAnotherOverlayKeepsItOnTheFirstRow) {
  AddOverlay(3011, {20, 200, 200, 1});
  AddOverlay(3001, {5});
  Calculate();
  CRect rect;
  obj.CalcMainChartTATitle(&dc, &attr, &modeData, kChart, 2, 1, rect);
  EXPECT_EQ(TitleTop(0), kChart.top + 2);
  // An average after it continues its row.
  EXPECT_EQ(TitleTop(1), kChart.top + 2);
  EXPECT_GT(TitleLeft(1), obj.m_mainIndicators[0]->GetTitleRect(0).left);
}

TEST_F(TAObjTitlesTest, TitlesTakeTheirValuesAtTheirBars) {
  // The main chart's titles at the last record of the data window, a sub chart's at the last shown bar: with ten
  // records kept after the shown bars but no bars in them, the average's title has no value, the sub chart's has.
  AddOverlay(3001, {5});
  obj.m_subIndicators.push_back(CreateIndicator(2001, 1, 5, 10, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  SetBarWindow(obj, MakeWalkBars(80, 12), 0, {60, 60, 20, 0, 10});
  const CStockKey key(attr);
  ASSERT_TRUE(obj.CalcMainChartTA(&key, 20, 79));
  ASSERT_TRUE(obj.CalcSubChartTA(&key, 20, 79));
  CRect rect;
  obj.CalcMainChartTATitle(&dc, &attr, &modeData, kChart, 2, 1, rect);
  CRect sub;
  obj.CalcSubChartTATitleRect(&dc, &attr, &modeData, CRect(0, 300, 560, 400), 1, 2, 1, sub);
  EXPECT_FALSE(sub.IsRectEmpty());
  const CTASubBase& ma = *obj.m_mainIndicators[0];
  const CTASubBase& vol = *obj.m_subIndicators[0];
  EXPECT_EQ(ma.GetTitleValue(0).find_first_of("0123456789"), std::string::npos) << ma.GetTitleValue(0);
  EXPECT_NE(vol.GetTitleValue(0).find_first_of("0123456789"), std::string::npos) << vol.GetTitleValue(0);
}

TEST_F(TAObjTitlesTest, ASubChartLowerThanItsTitleRowDrawsNoTitle) {
  obj.m_subIndicators.push_back(CreateIndicator(2001, 1, 5, 10, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  Calculate();
  struct Row {
    int height;
    bool drawn;
  };
  const int rowHeight = modeData.GetSmallerFontRef(0)->CalcTextSize(&dc, "國").cy + 2;
  for (const Row& r : {Row{rowHeight, false}, Row{rowHeight + 1, true}, Row{100, true}}) {
    Clear();
    const CRect area(0, 200, 560, 200 + r.height);
    CRect rect(1, 1, 2, 2);
    obj.CalcSubChartTATitleRect(&dc, &attr, &modeData, area, 1, 2, 1, rect);
    EXPECT_EQ(!rect.IsRectEmpty(), r.drawn) << r.height;
    EXPECT_EQ(obj.GetTitleRect(1), rect);
    EXPECT_EQ(Count(Background(), CRect(0, 200, 560, 230)) < 560 * 30, r.drawn) << r.height;
  }
  // No such sub chart: nothing is stored.
  CRect untouched(1, 1, 2, 2);
  obj.CalcSubChartTATitleRect(&dc, &attr, &modeData, CRect(0, 0, 560, 100), 2, 2, 1, untouched);
  EXPECT_EQ(untouched, CRect(1, 1, 2, 2));
}

TEST_F(TAObjTitlesTest, SlowSubChartTitleStepsAreLoggedWithPerformanceLoggingOn) {
  obj.m_subIndicators.push_back(CreateIndicator(2001, 1, 5, 10, 0, 0, std::string(), {1, 1, 1, 1}, &obj));
  Calculate();
  CTempMainLog log("vk_taobjtitles");
  ASSERT_TRUE(log.Open());
  // Every reading of the clock moves it on by one step: each timed step reads it twice.
  int64_t now = 0, step = 0;
  bool on = false;
  CChartPerf::SetClock([&] { return now += step; });
  CChartPerf::SetEnabledSource([&] { return on; });
  struct Row {
    bool on;
    int64_t stepMicros;
    int lines;
  };
  const std::string lookup = "[2330.TW]TAObj CalcSubChartTATitleRect0(";
  for (const Row& r : {Row{true, 1000, 0}, Row{true, 2000, 2}, Row{false, 50000, 0}}) {
    on = r.on;
    step = r.stepMicros;
    const int before = log.LinesWith(lookup);
    CRect rect;
    obj.CalcSubChartTATitleRect(&dc, &attr, &modeData, CRect(0, 300, 560, 400), 1, 2, 1, rect);
    EXPECT_EQ(log.LinesWith(lookup) - before, r.lines) << r.stepMicros;
  }
  EXPECT_EQ(log.LinesWith(") GetFitHistData over elapse([2]millisecs)!"), 1);
  EXPECT_EQ(log.LinesWith(") over elapse([2]millisecs)!"), 1);
  CChartPerf::SetEnabledSource(nullptr);
  CChartPerf::SetClock(nullptr);
}

TEST_F(TAObjTitlesTest, HighestAndLowestBars) {
  // Closes 10 12 12 8 8 11; highs and lows spread around them; one bar with a missing open.
  std::vector<KBar> bars = {TestBar(20240102, 10, 15, 9, 10),  TestBar(20240103, 12, 13, 11, 12),
                            TestBar(20240104, 12, 20, 11, 12), TestBar(20240105, 8, 9, 3, 8),
                            TestBar(20240108, 8, 9, 7, 8),     TestBar(20240109, 11, 12, 10, 11)};
  bars.push_back(TestBar(20240110, 0, 30, 1, 25));  // not counted: no open
  SetBars(bars);
  const CHistData& set = *obj.GetMainDataSet();
  struct Row {
    int first, limit, style;
    bool found;
    int high, low;
  };
  const Row rows[] = {
      {0, 100, 0, true, 2, 4},   // closes: the later of equal ones
      {0, 100, 4, true, 2, 4},
      {0, 100, 1, true, 2, 3},   // highs and lows
      {0, 100, 2, true, 2, 3},
      {3, 100, 0, true, 5, 4},   // from bar 3 on
      {0, 2, 0, true, 1, 0},     // bars below the limit only
      {0, 100, 3, false, -1, -1},
  };
  for (const Row& r : rows) {
    obj.SetHighBarIndex(-1);
    obj.SetLowBarIndex(-1);
    EXPECT_EQ(obj.FindHighLowBars(&set, &attr, r.first, 0, r.limit, r.style), r.found) << r.style;
    EXPECT_EQ(obj.GetHighBarIndex(), r.high) << r.first << "/" << r.limit << "/" << r.style;
    EXPECT_EQ(obj.GetLowBarIndex(), r.low) << r.first << "/" << r.limit << "/" << r.style;
  }
  // All closes equal: both at the last counted bar.
  SetBars({TestBar(20240102, 5, 6, 4, 5), TestBar(20240103, 5, 6, 4, 5), TestBar(20240104, 5, 6, 4, 5)});
  EXPECT_TRUE(obj.FindHighLowBars(obj.GetMainDataSet().get(), &attr, 0, 0, 100, 0));
  EXPECT_EQ(obj.GetHighBarIndex(), 2);
  EXPECT_EQ(obj.GetLowBarIndex(), 2);
  EXPECT_FALSE(obj.FindHighLowBars(nullptr, &attr, 0, 0, 100, 0));
  EXPECT_FALSE(obj.FindHighLowBars(obj.GetMainDataSet().get(), nullptr, 0, 0, 100, 0));
}

}  // namespace
