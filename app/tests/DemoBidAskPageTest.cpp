// The demo's page 500 in the program's own main frame: its third frame's bid/ask tab shows the bid/ask pane over
// TSE.TW with chart and table. Over a simulated morning the rows follow per five minutes, then per minute after
// the one-minute command, and after each update the chart repaints only its newest segment (the rectangles the pane
// invalidated); pictures of chart and table in types 2 and 7 for a person to look at (bidask-type2.png,
// bidask-type7.png).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/MainFrame.h"
#include "market/MarketConstants.h"
#include "market/panes/BidAskPaneWnd.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskQuoteTable.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kBidAskMarketSeed = 29;
constexpr int kBidAskFrame = 2;
constexpr int kBidAskTab = 1;
constexpr int kStepMs = 5 * 1000;
constexpr int kStepsPerMinute = 12;
constexpr int kBidAskMarketRate = 40;

TEST(DemoBidAskPageTest, Page500sBidAskTabFollowsAMorningByFiveMinutesThenByTheMinute) {
  // The simulated exchange on a clock the test drives, from a fixed day's open.
  DemoMarketClock market(kBidAskMarketSeed, kBidAskMarketRate);
  // Moves the market a number of minutes, five seconds at a time, the program taking every notification.
  const auto RunMinutes = [&market](int minutes) { market.Run(minutes * kStepsPerMinute, kStepMs); };
  DemoProgram program{"bidask-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, "500");
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->GetPaneFrameCount(), kBidAskFrame);
  CPaneFrame* paneFrame = page->GetPaneFrame(kBidAskFrame);
  paneFrame->SelectTab(kBidAskTab, TRUE);
  auto* pane = dynamic_cast<CBidAskPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(pane, nullptr) << "start-up registers the bid/ask pane for mode 7";
  CBidAskModeData* data = pane->GetBidAskModeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetSymbolID(), "TSE.TW");
  EXPECT_EQ(data->GetFreq(), bidask::kFreqFiveMinutes);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetBidAskKey() != nullptr; }, kDemoWaitMs));
  CBidAskChart* chart = pane->GetChart();
  CBidAskQuoteTable* table = pane->GetTable();
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(table, nullptr);

  // Half an hour of the morning: a row per five minutes, each the last update of its bucket (the one still open
  // the newest), though the index's updates come at any second and seldom on a boundary itself.
  const auto bucket = [](int seconds, int span) { return (seconds + span - 1) / span; };
  RunMinutes(30);
  const int fiveMinuteRows = pane->GetRowCount();
  EXPECT_GE(fiveMinuteRows, 5);
  EXPECT_LE(fiveMinuteRows, 7);
  for (int r = 1; r < fiveMinuteRows; ++r)
    EXPECT_EQ(bucket(pane->GetRowValue(r, 0), 300), bucket(pane->GetRowValue(r - 1, 0), 300) + 1)
        << "row " << r << " is the next five minutes";

  // Per minute: a row a minute, more of them than of five minutes.
  pane->SendMessage(WM_COMMAND, ID_BIDASK_FREQ_ONE_MINUTE, 0);
  EXPECT_EQ(data->GetFreq(), bidask::kFreqOneMinute);
  EXPECT_GE(pane->GetRowCount(), 25);
  EXPECT_GT(pane->GetRowCount(), fiveMinuteRows);
  for (int r = 1; r < pane->GetRowCount(); ++r)
    EXPECT_GT(bucket(pane->GetRowValue(r, 0), 60), bucket(pane->GetRowValue(r - 1, 0), 60)) << r;
  const int lastTime = pane->GetRowValue(pane->GetRowCount() - 1, 0);

  // Each update repaints the chart's newest segment, not the whole chart, once the range has settled.
  chart->UpdateWindow();
  std::map<HWND, std::vector<CRect>> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { invalidated[hwnd].push_back(rect); });
  RunMinutes(3);
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_GT(pane->GetRowValue(pane->GetRowCount() - 1, 0), lastTime) << "the newest row follows the updates";
  CRect chartClient;
  chart->GetClientRect(&chartClient);
  const std::vector<CRect>& chartRects = invalidated[chart->GetSafeHwnd()];
  ASSERT_FALSE(chartRects.empty()) << "the chart follows the updates";
  int segments = 0;
  for (const CRect& r : chartRects) segments += r.Width() < chartClient.Width() / 4 ? 1 : 0;
  EXPECT_GT(segments, 0) << "the newest segment alone is repainted";
  EXPECT_FALSE(invalidated[table->GetSafeHwnd()].empty()) << "the table follows the updates";
  EXPECT_EQ(table->GetLastShown(), pane->GetRowCount() - 1);

  // Pictures of chart and table in types 2 and 7.
  for (const auto& [command, name] : {std::pair<UINT, const char*>{ID_BIDASK_TYPE_FIRST + 1, "bidask-type2.png"},
                                      std::pair<UINT, const char*>{ID_BIDASK_TYPE_FIRST + 6, "bidask-type7.png"}}) {
    pane->SendMessage(WM_COMMAND, command, 0);
    EXPECT_EQ(data->GetType(), static_cast<int>(command - ID_BIDASK_TYPE_FIRST) + 1);
    pane->UpdateWindow();
    const fs::path png = PictureFolder() / name;
    ASSERT_TRUE(frame->WriteScreenshot(png.string()));
    EXPECT_GT(fs::file_size(png), 0u);
  }
}

}  // namespace
