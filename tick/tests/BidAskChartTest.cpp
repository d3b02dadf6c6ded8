// The bid/ask pane's chart (offscreen): the readable rounding of its range, the series each chart type draws,
// the labels of the market of counts, the tabs' captions, the rotation on its timer, the repaint after new
// data, its answers to the drawing tools and the inspector, the cursor's labels, the break mark and the paint log. A unit test of the chart: its host stands where the pane stands (BidAskHostFixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/StrFormat.h"
#include "ta/objects/InspItem.h"
#include "testsupport/TempFolder.h"
#include "util/ChartPerf.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/PaintNow.h"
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

// The tab strip's rotation button turns the rotation over and its tip shows it; the timer then steps.
TEST_F(BidAskChartTest, TheTabStripsSwitchTurnsTheRotationOver) {
  host.data.SetChartIDs(std::vector<UINT>{2, 4, 6});
  host.data.SetType(3);
  chart->RebuildTabs();
  chart->ApplyRotation();
  CBidAskTabCtrl* tabs = chart->GetTabCtrl();
  const struct {
    int rotate;
    int caption;
    int typeAfterTimer;
  } steps[] = {{1, 40256, 5}, {0, 40257, 5}, {1, 40256, 7}};
  EXPECT_EQ(tabs->GetToolTipText(CKVTabCtrl::kButtonRotation), LoadString(40257));
  for (const auto& step : steps) {
    ASSERT_TRUE(tabs->IsButtonShown(CKVTabCtrl::kButtonRotation));
    const CRect switchRect = tabs->GetButtonRect(CKVTabCtrl::kButtonRotation);
    ASSERT_FALSE(switchRect.IsRectEmpty());
    const CPoint at = switchRect.CenterPoint();
    tabs->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(host.data.GetRotate(), step.rotate);
    EXPECT_EQ(tabs->GetTabRotate(), step.rotate != 0);
    EXPECT_EQ(tabs->GetToolTipText(CKVTabCtrl::kButtonRotation), LoadString(static_cast<UINT>(step.caption)));
    chart->SendMessage(WM_TIMER, bidask::kRotateTimer, 0);
    EXPECT_EQ(host.data.GetType(), step.typeAfterTimer) << step.rotate;
  }
  // A click on a tab still selects its type.
  const CPoint first = tabs->GetItemRect(0).CenterPoint();
  tabs->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.x, first.y));
  EXPECT_EQ(host.data.GetType(), 3);
  EXPECT_EQ(host.data.GetRotate(), 1);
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

// The tools' view of the chart: the two areas, a pixel's record and value and back, stored points of today at the
// pane's frequency only.
TEST_F(BidAskChartTest, ToolPointsMapToRecordsAndValuesAndBack) {
  host.data.SetType(2);  // the first record stands in its strip
  chart->Recalculate();
  PaintInto(chart.get());
  ASSERT_TRUE(chart->IsStripOn());
  const CRect plot = chart->GetPlotRect();
  const CRect strip = chart->GetStripRect();
  const struct {
    CPoint at;
    int area;
  } hits[] = {{CPoint(plot.left + 5, plot.bottom - 5), 0},
              {CPoint(strip.left + 5, strip.top + 2), 1},
              {CPoint(plot.left - 3, plot.top + 5), -1},
              {CPoint(plot.left + 5, plot.bottom + 5), -1}};
  for (const auto& h : hits) {
    BidAskChartAreaInfo info;
    EXPECT_EQ(chart->HitTestArea(h.at, &info, FALSE), h.area) << h.at.x << "," << h.at.y;
    if (h.area >= 0) { EXPECT_EQ(info.rect, h.area == 0 ? plot : strip); }
  }
  EXPECT_EQ(chart->GetAreaFreq(0), bidask::kFreqEveryTick);
  EXPECT_EQ(chart->GetAreaFreq(2), -1);
  // Near the second record's x, half way up: that record, the middle of the range; back to the same pixel.
  const CPoint pixel(chart->RecordX(1) + 1, plot.top + plot.Height() / 2);
  CToolLogicPoint logical;
  ASSERT_TRUE(chart->PixelToLogical(0, &pixel, &logical));
  EXPECT_EQ(logical.nBarOffset, 1);
  EXPECT_EQ(logical.nTimeKey, At(9, 5, 0));
  EXPECT_EQ(logical.nDate, chart->GetTradeDateKey());
  EXPECT_NEAR(logical.dPrice, (chart->GetMainMin() + chart->GetMainMax()) / 2, (chart->GetMainMax() - chart->GetMainMin()) / 20);
  CPoint back;
  BOOL visible = FALSE;
  ASSERT_TRUE(chart->LogicalToPixelEx(0, &back, &logical, FALSE, &visible));
  EXPECT_EQ(back.x, chart->RecordX(1));
  EXPECT_NEAR(back.y, pixel.y, 1);
  EXPECT_TRUE(visible);
  // A step of the inspector's arrow keys reaches the next record either way.
  for (const auto& [dx, record] : {std::pair{1, 2}, std::pair{-1, 0}}) {
    const CPoint stepped(chart->RecordX(1) + dx * chart->GetBarWidth(), pixel.y);
    ASSERT_TRUE(chart->PixelToLogical(0, &stepped, &logical));
    EXPECT_EQ(logical.nBarOffset, record) << dx;
  }
  // Above the plot the value is held at the range's top.
  const CPoint above(pixel.x, plot.top - 3);
  ASSERT_TRUE(chart->PixelToLogical(0, &above, &logical));
  EXPECT_DOUBLE_EQ(logical.dPrice, chart->GetMainMax());
  // Past the records: refused, or with clamp held inside the plot's right edge.
  CToolLogicPoint beyond;
  beyond.nBarOffset = 7;
  EXPECT_FALSE(chart->LogicalToPixelEx(0, &back, &beyond, FALSE, &visible));
  ASSERT_TRUE(chart->LogicalToPixelEx(0, &back, &beyond, TRUE, &visible));
  EXPECT_LT(back.x, plot.right);
  EXPECT_FALSE(visible);
  // A stored point: today's, at the pane's frequency, on a record's time.
  const int today = chart->GetTradeDateKey();
  const struct {
    int freq, date, time;
    bool found;
    int record;
  } stored[] = {{bidask::kFreqEveryTick, today, At(9, 10, 0), true, 2},
                {bidask::kFreqOneMinute, today, At(9, 10, 0), false, 0},
                {bidask::kFreqEveryTick, today + 1, At(9, 10, 0), false, 0},
                {bidask::kFreqEveryTick, today, At(9, 10, 1), false, 0}};
  for (const auto& c : stored) {
    CToolLogicPoint found;
    EXPECT_EQ(chart->StoredToLogical(0, c.freq, c.date, c.time, 5.0, &found, &visible) != FALSE, c.found) << c.freq;
    if (c.found) { EXPECT_EQ(found.nBarOffset, c.record); }
  }
}

// The inspector's rows at a record by chart type: time, symbol, the type's heading and series, the cursor's
// value held inside the range.
TEST_F(BidAskChartTest, TheInspectorShowsTheRowsOfTheChartType) {
  struct Row {
    int label;
    std::string value;
    int colour;
  };
  const struct {
    int type, dataType;
    std::vector<Row> rows;
  } cases[] = {
      {1, 0, {{40224, "", 21}, {40209, "10.00", 28}, {40210, "30.00", 29}, {40211, "15.00", 78}}},
      {5, 0, {{40222, "", 21}, {40203, "100.00", 76}, {40204, "80.00", 77}, {40205, "70.00", 78}}},
      {6, 100, {{40251, "", 21}, {40206, "5.00", 76}, {40207, "4.00", 77}, {40208, "7.00", 78}}},
      {7, 0, {{40222, "", 21}, {40244, "-20.00", 76}, {40245, "0.00", 77}}},
      {9, 0, {{40222, "", 21}, {40248, "-20.00", 78}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    host.data.SetType(c.type);
    host.data.SetDataType(c.dataType);
    chart->Recalculate();
    PaintInto(chart.get());
    ToolPoint point;
    point.nTimeKey = At(9, 10, 0);
    point.dPrice = 1e9;
    std::vector<CInspectItem> lines;
    ASSERT_EQ(chart->GetInspectLines(0, point, lines), static_cast<int>(c.rows.size()) + 3);
    EXPECT_EQ(lines[0].name, LoadString(40202));
    EXPECT_EQ(lines[0].value, "09:10:00");
    EXPECT_EQ(lines[1].name, LoadString(39016));
    EXPECT_EQ(lines[1].value, kMarket);
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(lines[i + 2].name, LoadString(static_cast<UINT>(c.rows[i].label))) << i;
      EXPECT_EQ(lines[i + 2].value, c.rows[i].value) << i;
      EXPECT_EQ(lines[i + 2].colour, host.colors.GetColor(c.rows[i].colour)) << i;
    }
    EXPECT_EQ(lines.back().name, LoadString(39018));
    EXPECT_EQ(lines.back().value, StrFormat("%.1f", chart->GetMainMax()));
  }
  // Outside the areas there are no rows.
  std::vector<CInspectItem> lines;
  EXPECT_EQ(chart->GetInspectLines(3, ToolPoint(), lines), 0);
}

// The cursor's labels: the value left of the plot at its height, the time under the record; hidden and emptied
// without a position.
TEST_F(BidAskChartTest, CursorLabelsShowTheValueAndTheTimeOfTheRecord) {
  host.data.SetType(5);
  chart->Recalculate();
  PaintInto(chart.get());
  const CRect plot = chart->GetPlotRect();
  const double value = (chart->GetMainMin() + chart->GetMainMax()) / 2;
  chart->ShowCursorLabels(0, 1, value, TRUE);
  const CToolYValueWnd& valueLabel = chart->GetValueLabel();
  const CToolYValueWnd& timeLabel = chart->GetTimeLabel();
  ASSERT_TRUE(valueLabel.IsWindowVisible());
  ASSERT_TRUE(timeLabel.IsWindowVisible());
  EXPECT_EQ(valueLabel.GetWindowText(), StrFormat("%.1f", value));
  EXPECT_EQ(timeLabel.GetWindowText(), "09:05:00");
  CRect valueRect, timeRect, chartRect;
  valueLabel.GetWindowRect(&valueRect);
  timeLabel.GetWindowRect(&timeRect);
  chart->GetWindowRect(&chartRect);
  EXPECT_EQ(valueRect.right - chartRect.left, plot.left);
  EXPECT_NEAR((valueRect.top + valueRect.bottom) / 2 - chartRect.top, plot.top + plot.Height() / 2, 2);
  EXPECT_NEAR((timeRect.left + timeRect.right) / 2 - chartRect.left, chart->RecordX(1), 1);
  EXPECT_GE(timeRect.top - chartRect.top, plot.bottom);
  chart->ShowCursorLabels(-1, -1, 0, FALSE);
  EXPECT_FALSE(valueLabel.IsWindowVisible());
  EXPECT_FALSE(timeLabel.IsWindowVisible());
  EXPECT_EQ(valueLabel.GetWindowText(), "");
}

// The break mark beside the first record's strip: four short lines across the value axis in the text colour,
// only while the strip is in use.
TEST_F(BidAskChartTest, TheStripCarriesABreakMarkOnTheValueAxis) {
  const COLORREF text = host.colors.GetColor(21);
  for (int type : {2, 5}) {
    SCOPED_TRACE(type);
    host.data.SetType(type);
    chart->Recalculate();
    ClientPicture picture;
    ASSERT_TRUE(picture.Make(chart.get()));
    CDC& dc = picture.dc;
    chart->DrawTo(&dc, 1);
    const CRect strip = type == 2 ? chart->GetStripRect() : chart->GetPlotRect();
    const int h = strip.Height();
    const int x = strip.left + 1;
    int marks = 0;
    for (int y : {strip.top + h / 4, strip.top + h / 2 - 1, strip.top + h / 2 + 1, strip.top + h * 3 / 4}) {
      bool found = false;
      for (int dy = -1; dy <= 1; ++dy) found = found || dc.GetPixel(x, y + dy) == text;
      marks += found ? 1 : 0;
    }
    EXPECT_EQ(chart->IsStripOn(), type == 2);
    EXPECT_EQ(marks, type == 2 ? 4 : 0);
  }
}

// With performance logging on every paint writes its time: a whole redraw and a repaint of the newest span.
TEST_F(BidAskChartTest, EveryPaintIsLoggedWhilePerformanceLoggingIsOn) {
  TempFolder dir("vk-bidask-perf");
  ASSERT_TRUE(KVLogInit(dir.Path(), KVLOG_OPT_ALL, 511, FALSE, TRUE, 0));
  CKVLog log;
  ASSERT_TRUE(log.storage(dir.Path(), KVLOG_MAIN, "Kv", TRUE, FALSE));
  bool logOn = false;
  CChartPerf::SetEnabledSource([&] { return logOn; });
  host.data.SetType(5);
  chart->Recalculate();
  ASSERT_TRUE(PaintNow(chart.get(), nullptr));  // not timed
  logOn = true;
  ASSERT_TRUE(PaintNow(chart.get(), nullptr));
  Add(At(9, 15, 0), {1000000, 50000, 810000, 40000, 700000, 70000});
  const CRect segment = chart->GetUpdateRect(5);
  ASSERT_FALSE(segment.IsRectEmpty());
  ASSERT_TRUE(PaintNow(chart.get(), &segment));
  CChartPerf::SetEnabledSource(nullptr);
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(KVLogReadFile(log.GetFilePath(), "", lines, error)) << error;
  KVLogFini();
  std::vector<std::string> paints;
  for (const std::string& line : lines)
    if (line.find("BidAskChart OnPaint") != std::string::npos) paints.push_back(line.substr(line.find("BidAskChart")));
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0].rfind("BidAskChart OnPaint ReDraw All ([", 0), 0u) << paints[0];
  EXPECT_EQ(paints[1].rfind("BidAskChart OnPaint over elaspse ([", 0), 0u) << paints[1];
}

}  // namespace
