// The Hong Kong module's intraday chart in a tick pane of the demo's tick page (502) in the program's own main
// frame, after the demo's start and logins, over a simulated Hong Kong day: 0700.HK with its two benchmark indices
// from the market data, the price line, the benchmark lines and the minute volumes following the trades, a trade
// repainting only its strip, and a picture for a person to look at (hk-module-chart.png).
//
// The Hong Kong page that shows this chart by itself comes later; until then the test hosts it in the tick pane's
// chart place (kind 1) by registering its class there before the page opens, as the later page's start-up will.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "app/tests/MarketMinutes.h"
#include "app/tests/TickPageOpen.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kHKMarketSeed = 76;
constexpr const char* kHKStock = "0700.HK";
// From the Taiwan open (09:00) to 15:00 in Hong Kong, the same clock.
constexpr int kDayMinutes = 6 * 60;
constexpr int kMarketRate = 30;

TEST(HKModuleChartLiveTest, AHongKongStockWithTwoBenchmarksThroughASimulatedDay) {
  HQTestReset(kHKMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() {
      HQTestResetAsNew();
      CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChartWnd));
    }
  } marketGivenBack;
  HQTestSetRate(kMarketRate);
  DemoProgram program{"hk-module-chart"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChartHKModuleWnd)));
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SetSymbol(kHKStock, TRUE, FALSE));
  ASSERT_TRUE(pane->SelectKind(kTickKindChart));
  auto* chart = dynamic_cast<CTickChartHKModuleWnd*>(pane->GetChild(kTickKindChart));
  ASSERT_NE(chart, nullptr);
  CTickModeData* data = pane->GetTickModeData();
  ASSERT_NE(data, nullptr);
  // The user picks the market's benchmark list (the pane's benchmark choice) over the related symbols.
  data->SetShowBenchmark(true);
  data->SetBenchmarkIndex(0);
  const auto list = data->GetBenchmarkList(0);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> benchmarks;
  for (const auto& entry : list->GetItems()) benchmarks.push_back(entry.symbol);
  EXPECT_EQ(benchmarks, (std::vector<std::string>{"HSI.HK", "HSCEI.HK"})) << "the market names two";
  chart->ReloadChart();
  ASSERT_EQ(chart->GetBenchmarkKeys().size(), 2u);

  RunMarketMinutes(kDayMinutes - 5);
  ASSERT_GT(chart->GetStockKey()->GetTickCurrentIndex(1), 0) << "the stock traded through the day";
  for (const auto& bench : chart->GetBenchmarkKeys()) EXPECT_GT(bench->GetTickCurrentIndex(1), 0) << bench->GetSymbolID();
  EXPECT_FALSE(chart->GetShown().minuteTimes.empty());
  EXPECT_NE(chart->GetShown().top, chart->GetShown().bottom);

  // The last minutes: the trades repaint strips of the chart, not all of it, once its range has settled.
  chart->UpdateWindow();
  std::vector<CRect> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == chart->GetSafeHwnd()) invalidated.push_back(rect);
  });
  RunMarketMinutes(5);
  CWnd::SetInvalidateObserver(nullptr);
  CRect client;
  chart->GetClientRect(&client);
  ASSERT_FALSE(invalidated.empty()) << "the chart follows the trades";
  int strips = 0;
  for (const CRect& r : invalidated) strips += r.Width() < client.Width() / 4 ? 1 : 0;
  EXPECT_GT(strips, 0) << "a trade within the range repaints its strip";

  chart->UpdateWindow();
  const fs::path png = PictureFolder() / "hk-module-chart.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);
}

}  // namespace
