// The demo's tick page (502) on its futures tab, started through the program's own start-up and logged in as
// the demo: the intraday chart's time axis gives its width to the session that trades, and the line it compares
// the futures with (their index) moves with them and is named, with its own prices, where a person looks for it.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickChartTypes.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"

namespace demofutures_test {

constexpr int kFuturesPage = 1;
// The futures' day session, 08:45 to 13:45, in seconds of the day; the night session (15:00 to 05:00) before it
// has no trade in the demo's day.
constexpr int kDayOpen = 8 * 3600 + 45 * 60;
constexpr int kDayClose = 13 * 3600 + 45 * 60;

// The intraday chart of a tab of the page, the tab shown; null when it holds none.
CTickChartWnd* ShowTickChartTab(CPageViewWnd* page, int tab) {
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(tab), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  return pane != nullptr ? dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
}

TEST(DemoFuturesChartTest, AnUntradedNightSessionLeavesTheAxisToTheDaySession) {
  DemoProgram program{"futures-chart"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(0, 0, 1024, 720);
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  CTickChartWnd* chart = ShowTickChartTab(page, kFuturesPage);
  ASSERT_NE(chart, nullptr);
  CRect area;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return chart->GetSessionCount() > 0 && chart->GetPriceAreaRect(nullptr, area) && area.Width() > 100; },
      kDemoWaitMs));
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "futures-chart-day-session.png").string()));

  ASSERT_FALSE(chart->GetSessionStarts().empty());
  EXPECT_EQ(chart->GetSessionStarts().front(), static_cast<UINT>(kDayOpen)) << "the axis starts at the day's open";
  // The day's open is drawn at the chart's left edge and its close near the right one: the trading session has
  // the width, not the night that did not trade.
  const int open = chart->TimeToX(area, kDayOpen, FALSE);
  const int close = chart->TimeToX(area, kDayClose, FALSE);
  EXPECT_LE(open - area.left, 2);
  EXPECT_GE(close - open, area.Width() * 9 / 10) << "open at " << open << ", close at " << close << " of "
                                                 << area.left << "-" << area.right;
}

}  // namespace demofutures_test

namespace demofutures_test {

constexpr std::uint64_t kCompareMarketSeed = 31;
constexpr int kCompareMarketRate = 40;
constexpr int kStepMs = 5 * 1000;
constexpr int kStepsPerMinute = 12;
constexpr int kCompareMinutes = 40;
constexpr int kIndexLineColour = 79;

// The correlation of two equally long series.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = static_cast<double>(a.size());
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(DemoFuturesChartTest, TheIndexLineMovesWithTheFuturesAndItsTipAndInspectorNameItWithItsPrices) {
  DemoMarketClock market(kCompareMarketSeed, kCompareMarketRate);
  DemoProgram program{"futures-compare"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(0, 0, 1280, 900);
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  CTickChartWnd* chart = ShowTickChartTab(page, kFuturesPage);
  ASSERT_NE(chart, nullptr);
  market.Run(kCompareMinutes * kStepsPerMinute, kStepMs);
  TickChartLayout layout;
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->CalcInsetLayout(nullptr, layout) && layout.price.Width() > 100; },
                                kDemoWaitMs));
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "futures-chart-index-line.png").string()));

  const CStockKey* key = chart->GetStockKey();
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(chart->GetBenchmarkKeys().size(), 1U) << "the futures are compared with their index";
  const CStockKey* index = chart->GetBenchmarkKeys().front().get();
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->GetSymbolID(), "TSE.TW");
  BOOL found = FALSE;
  const int indexRef = chart->GetRefPrice(index, &found);
  const int keyRef = chart->GetRefPrice(key, &found);
  PriceScaleParams scale;
  ASSERT_TRUE(chart->GetPriceScaleParams(key, layout.price, scale));
  const int freq = chart->GetMinuteFreq();

  // The y of each line at the minutes both traded: the index line's minute-to-minute moves follow the futures'.
  std::vector<double> futuresMoves, indexMoves;
  std::vector<CPoint> indexPoints;
  double lastFutures = 0, lastIndex = 0;
  int k = 0;
  const int keyMinutes = chart->GetTickCount(key, freq);
  for (int i = 0; i < chart->GetTickCount(index, freq); ++i) {
    const int time = chart->GetTickField(index, freq, i, kTickFieldTime);
    while (k < keyMinutes && chart->GetTickField(key, freq, k, kTickFieldTime) < time) ++k;
    if (k >= keyMinutes || chart->GetTickField(key, freq, k, kTickFieldTime) != time) continue;
    const double indexY = chart->PriceToYDouble(
        chart->ScaleBenchmarkPrice(index, chart->GetTickField(index, freq, i, kFieldLast), indexRef, key, keyRef),
        scale);
    const double futuresY = chart->PriceToYDouble(chart->GetTickField(key, freq, k, kFieldLast), scale);
    if (!indexPoints.empty()) {
      futuresMoves.push_back(futuresY - lastFutures);
      indexMoves.push_back(indexY - lastIndex);
    }
    lastFutures = futuresY;
    lastIndex = indexY;
    indexPoints.emplace_back(chart->TimeToX(layout.price, time, FALSE), static_cast<int>(indexY));
  }
  ASSERT_GE(futuresMoves.size(), static_cast<size_t>(kCompareMinutes / 2));
  EXPECT_GT(Correlation(futuresMoves, indexMoves), 0.8) << "the index line runs with the futures, not against them";

  // Resting on the index line names it; the inspector there lists it in the line's colour with the index's own
  // prices (two decimals), not the feed's whole numbers.
  const CPoint point = indexPoints[indexPoints.size() / 2];
  const int tipId = chart->OnToolHitTest(point, nullptr);
  ASSERT_NE(tipId, 0) << "a tip rests on the line at " << point.x << "," << point.y;
  std::string tip;
  LRESULT result = 0;
  ASSERT_TRUE(chart->OnToolTipNotify(static_cast<UINT>(tipId), &tip, &result));
  EXPECT_NE(tip.find("加權指數"), std::string::npos) << tip;

  TickToolPoint toolPoint;
  ASSERT_TRUE(chart->PointToToolPoint(kChartAreaPrice, point, toolPoint));
  std::vector<InspectorRow> rows;
  chart->GetInspectorRows(kChartAreaPrice, toolPoint, rows);
  size_t named = rows.size();
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].value == "加權指數") named = r;
  ASSERT_LT(named + 1, rows.size()) << "the inspector names the index line";
  EXPECT_EQ(rows[named].color, kIndexLineColour) << "in the colour its line is drawn in";
  EXPECT_TRUE(std::regex_match(rows[named + 1].value, std::regex(R"(\d{5}\.\d\d)")))
      << rows[named + 1].label << " " << rows[named + 1].value;
  // The futures' own price row keeps its whole points.
  ASSERT_GT(rows.size(), 2U);
  EXPECT_TRUE(std::regex_match(rows[2].value, std::regex(R"(\d{5})"))) << rows[2].label << " " << rows[2].value;

  // The stock page's inspector gives 2330.TW's price in its two decimals as well.
  CTickChartWnd* stockChart = ShowTickChartTab(page, 0);
  ASSERT_NE(stockChart, nullptr);
  TickChartLayout stockLayout;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return stockChart->GetStockKey() != nullptr && stockChart->CalcInsetLayout(nullptr, stockLayout) &&
               stockLayout.price.Width() > 100;
      },
      kDemoWaitMs));
  TickToolPoint stockPoint;
  ASSERT_TRUE(stockChart->PointToToolPoint(kChartAreaPrice, stockLayout.price.CenterPoint(), stockPoint));
  rows.clear();
  stockChart->GetInspectorRows(kChartAreaPrice, stockPoint, rows);
  ASSERT_GT(rows.size(), 2U);
  EXPECT_EQ(rows[0].value, "台積電");
  EXPECT_TRUE(std::regex_match(rows[2].value, std::regex(R"(\d+\.\d\d)"))) << rows[2].label << " " << rows[2].value;
}

}  // namespace demofutures_test
