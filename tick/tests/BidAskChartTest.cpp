// The bid/ask pane's chart (offscreen): the readable rounding of its range, the series each chart type draws,
// the labels of the market of counts, the tabs' captions, the rotation on its timer and the repaint after new
// data. A unit test of the chart: its host stands where the pane stands (BidAskHostFixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/ui/Screenshot.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskTabCtrl.h"
#include "tick/tests/BidAskHostFixture.h"

namespace {

using namespace bidasktest;

class BidAskChartTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    chart = std::make_unique<CBidAskChart>();  // as the split window owns it
    ASSERT_TRUE(chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300), &host, 1));
    // Three updates: bid volume, bid count, ask volume, ask count, traded volume and count.
    Add(At(9, 0, 0), {600000, 20000, 400000, 10000, 300000, 30000});
    Add(At(9, 5, 0), {900000, 40000, 500000, 30000, 400000, 50000});
    Add(At(9, 10, 0), {1000000, 50000, 800000, 40000, 700000, 70000});
  }
  std::vector<std::string> TabCaptions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < chart->GetTabCtrl()->GetItemCount(); ++i) captions.push_back(chart->GetTabCtrl()->GetItemText(i));
    return captions;
  }
  void TearDown() override {
    chart.reset();
    HostTest::TearDown();
  }
  std::unique_ptr<CBidAskChart> chart;
};

TEST(BidAskChartRangeTest, RangesRoundToReadableSteps) {
  const struct {
    double low, high, roundedLow, roundedHigh;
  } cases[] = {{0, 2.4, 0, 3}, {12, 47, 10, 70}, {0, 350, 0, 420}, {-3.2, 18.6, -10, 20}, {0, 0, 0, 3}};
  for (const auto& c : cases) {
    double low = c.low, high = c.high;
    CBidAskChart::RoundRange(low, high);
    EXPECT_EQ(low, c.roundedLow) << c.low << ".." << c.high;
    EXPECT_EQ(high, c.roundedHigh) << c.low << ".." << c.high;
  }
}

TEST_F(BidAskChartTest, EachTypeDrawsItsSeries) {
  // The whole market's values divide by 100; changes from the record before, the first record its own.
  const struct {
    int type;
    std::vector<bool> shown;
    std::vector<double> first, last;
  } cases[] = {
      {1, {true, true, true}, {30, 40, 10}, {10, 30, 15}},
      {2, {true, true, true}, {6000, 4000, 3000}, {1000, 3000, 3000}},
      {3, {true, true, true}, {200, 100, 300}, {100, 100, 200}},
      {4, {true, true, true}, {30, 40, 10}, {20, 20, 10}},
      {5, {true, true, true}, {6000, 4000, 3000}, {10000, 8000, 7000}},
      {6, {true, true, true}, {200, 100, 300}, {500, 400, 700}},
      {7, {true, true, false}, {3000, 1000, 0}, {-2000, 0, 0}},
      {8, {true, true, false}, {3000, 1000, 0}, {3000, 1000, 0}},
      {9, {false, false, true}, {0, 0, 2000}, {0, 0, -2000}},
      {10, {false, false, true}, {0, 0, 2000}, {0, 0, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    host.data.SetType(c.type);
    chart->Recalculate();
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(chart->IsSeriesShown(k), c.shown[static_cast<size_t>(k)]) << k;
      ASSERT_EQ(chart->GetSeries(k).size(), 3u);
      EXPECT_DOUBLE_EQ(chart->GetSeries(k).front(), c.first[static_cast<size_t>(k)]) << k;
      EXPECT_DOUBLE_EQ(chart->GetSeries(k).back(), c.last[static_cast<size_t>(k)]) << k;
    }
    EXPECT_LT(chart->GetMainMin(), chart->GetMainMax());
  }
}

TEST_F(BidAskChartTest, TheMarketOfCountsLabelsWholeNumbers) {
  CQuoteStore::AddSymbol(SymbolRecord::Make(10, "WNEI.TE", "WNEI", "WNEI.TE"), CStockAttr("WNEI.TE", 10, 2));
  host.data.SetType(2);
  host.data.SetSymbolID(std::string("WNEI.TE"));
  chart->Recalculate();
  PaintInto(chart.get());
  ASSERT_FALSE(chart->GetValueLabels().empty());
  for (const std::string& label : chart->GetValueLabels()) EXPECT_EQ(label.find('.'), std::string::npos) << label;
  // Plotted whole, its range is of the values as they stand.
  EXPECT_GE(chart->GetMainMax(), 3000);
  host.data.SetSymbolID(std::string(kMarket));
  chart->Recalculate();
  EXPECT_LT(chart->GetMainMax(), 3000);
}

TEST_F(BidAskChartTest, TabsCaptionTheShownChartTypes) {
  const struct {
    int dataType;
    std::vector<UINT> ids;
    std::vector<int> captions;
  } cases[] = {
      {0, {}, {42030, 42031, 42032, 42033, 42034, 42035, 42036, 42037, 42038, 42039}},
      {12, {}, {42030, 42040, 42041, 42033, 42034, 42035, 42036, 42037, 42038, 42039}},
      {12, {4, 5, 6}, {42034, 42035, 42036}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataType);
    host.data.SetDataType(c.dataType);
    host.data.SetChartIDs(c.ids);
    chart->RebuildTabs();
    std::vector<std::string> expected;
    for (int id : c.captions) expected.push_back(LoadString(static_cast<UINT>(id)));
    EXPECT_EQ(TabCaptions(), expected);
  }
}

TEST_F(BidAskChartTest, RotationStepsThroughTheShownTypesAndWaitsForTheMenu) {
  host.data.SetChartIDs(std::vector<UINT>{2, 4, 6});
  host.data.SetType(3);
  host.data.SetRotate(1);
  host.data.SetCycleTime(5);
  chart->RebuildTabs();
  chart->ApplyRotation();
  std::vector<int> types;
  for (int i = 0; i < 4; ++i) {
    chart->SendMessage(WM_TIMER, bidask::kRotateTimer, 0);
    types.push_back(host.data.GetType());
  }
  EXPECT_EQ(types, (std::vector<int>{5, 7, 3, 5}));
  EXPECT_EQ(chart->GetTabCtrl()->GetCurSel(), 1);
  host.popupOpen = 1;
  chart->SendMessage(WM_TIMER, bidask::kRotateTimer, 0);
  EXPECT_EQ(host.data.GetType(), 5);
  host.popupOpen = 0;
  host.data.SetRotate(0);
  chart->SendMessage(WM_TIMER, bidask::kRotateTimer, 0);
  EXPECT_EQ(host.data.GetType(), 5);
  // The keys' steps go both ways through the same list.
  chart->PreviousType();
  EXPECT_EQ(host.data.GetType(), 3);
  chart->PreviousType();
  EXPECT_EQ(host.data.GetType(), 7);
}

TEST_F(BidAskChartTest, NewDataRepaintsTheNewestSegmentUnlessTheRangeChanged) {
  host.data.SetType(5);
  chart->Recalculate();
  PaintInto(chart.get());
  CRect client;
  chart->GetClientRect(&client);
  // Notification 6 (the list replaced) repaints everything.
  EXPECT_EQ(chart->GetUpdateRect(6), client);
  // A small step inside the range: the span of the last two records.
  Add(At(9, 15, 0), {1000000, 50000, 810000, 40000, 700000, 70000});
  const CRect segment = chart->GetUpdateRect(5);
  EXPECT_FALSE(segment.IsRectEmpty());
  EXPECT_LT(segment.Width(), client.Width() / 4);
  EXPECT_GT(segment.right, chart->GetPlotRect().left);
  // A jump past the range: everything.
  Add(At(9, 20, 0), {9000000, 50000, 800000, 40000, 700000, 70000});
  EXPECT_EQ(chart->GetUpdateRect(5), client);
  ASSERT_TRUE(RenderToPng(&host, testing::TempDir() + "bidask-chart.png"));
}

}  // namespace
