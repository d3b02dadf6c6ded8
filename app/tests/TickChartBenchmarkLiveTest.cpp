// The intraday chart of the demo's tick page (502) in the program's own main frame, after the demo's start and
// logins, with the market's benchmark of 2330.TW (TSE.TW) shown: the benchmark's key takes the index's new trades
// as the simulated market makes them, so its line follows the market instead of standing still.
#include <gtest/gtest.h>

#include <string>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "app/tests/MarketMinutes.h"
#include "app/tests/TickPageOpen.h"

namespace {

constexpr std::uint64_t kBenchMarketSeed = 77;
constexpr const char* kTwStock = "2330.TW";
constexpr const char* kTwBenchmark = "TSE.TW";
constexpr int kTickFreq = 1;

int LastTickTime(const CStockKey& key) {
  const int n = key.GetTickCurrentIndex(kTickFreq);
  return n > 0 ? key.GetTickField(kTickFreq, n - 1, kTickFieldTime) : 0;
}

TEST(TickChartBenchmarkLiveTest, TheBenchmarkLineFollowsTheIndexTradesOfTheDay) {
  HQTestReset(kBenchMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"tick-chart-benchmark"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SetSymbol(kTwStock, TRUE, FALSE));
  ASSERT_TRUE(pane->SelectKind(kTickKindChart));
  auto* chart = dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart));
  ASSERT_NE(chart, nullptr);
  CTickModeData* data = pane->GetTickModeData();
  ASSERT_NE(data, nullptr);
  // The user shows the market's benchmark list.
  data->SetShowBenchmark(true);
  data->SetBenchmarkIndex(0);
  chart->OnBenchmarkListChanged();
  ASSERT_EQ(chart->GetBenchmarkKeys().size(), 1u);
  const CStockKey* bench = chart->GetBenchmarkKeys()[0].get();
  ASSERT_EQ(bench->GetSymbolID(), kTwBenchmark);

  RunMarketMinutes(30);
  const int countAfterHalfHour = bench->GetTickCurrentIndex(kTickFreq);
  const int timeAfterHalfHour = LastTickTime(*bench);
  EXPECT_GT(countAfterHalfHour, 0) << "the index traded in the chart's key";
  RunMarketMinutes(30);
  ASSERT_EQ(chart->GetBenchmarkKeys().size(), 1u);
  EXPECT_EQ(chart->GetBenchmarkKeys()[0].get(), bench) << "the key stays while the list stays";
  EXPECT_GT(bench->GetTickCurrentIndex(kTickFreq), countAfterHalfHour) << "the next half hour's trades came in";
  EXPECT_GT(LastTickTime(*bench), timeAfterHalfHour) << "the line's end moved on";

  // The list turned off: the chart lets the subscription go with its key.
  data->SetShowBenchmark(false);
  chart->OnBenchmarkListChanged();
  EXPECT_TRUE(chart->GetBenchmarkKeys().empty());
}

}  // namespace
