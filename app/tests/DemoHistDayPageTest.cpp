// The demo's page 521 in the program's own main frame: 2330.TW's chart of a past trading day. It opens on the last
// trading day before the market's day with that day's trades from the simulated market's history; a day picked in
// the date button's calendar replaces it, and a picture of it is kept for a person to look at (hist-day.png).
// Beside it the index future's pre-market board shows the simulated matches as a list, then as a chart after its
// second button (premarket-list.png, premarket.png).

#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/CalendarDlg.h"
#include "tick/DateTimeBtn.h"
#include "tick/HistDayConstants.h"
#include "tick/HistDayRules.h"
#include "tick/HistTickChartWnd.h"
#include "tick/PreMarketConstants.h"
#include "tick/TickPMSChartWnd.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickPreMarketSimWnd.h"

namespace fs = std::filesystem;

namespace demohistday_test {

constexpr std::uint64_t kHistDayMarketSeed = 43;
constexpr int kHistDayMarketRate = 20;

TEST(DemoHistDayPageTest, Page521ShowsAPastDayAndTheDayPickedInItsCalendar) {
  DemoMarketClock market(kHistDayMarketSeed, kHistDayMarketRate);
  DemoProgram program{"histday-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, "521");
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->GetPaneFrameCount(), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  auto* chart = dynamic_cast<CHistTickChartWnd*>(pane->GetChild(kTickKindHistChart));
  ASSERT_NE(chart, nullptr) << "start-up registers the past-day chart for kind 43";
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return pane->GetStockKey() != nullptr && chart->GetTickCount(pane->GetStockKey(), HQ_HIST_DAILY_TICKS) > 0;
      },
      kDemoWaitMs));
  CStockKey* key = pane->GetStockKey();
  const std::vector<int>& dates = chart->GetTradingDates();
  ASSERT_GT(dates.size(), 200u) << "a year of trading days";
  // The default day: the first listed day before the quote's day.
  const int quoteDay = CHistDayRules::ReferenceDay(key->GetField(kFieldQuoteTime), CTime::GetCurrentTime());
  EXPECT_LT(chart->GetChosenDate(), quoteDay);
  EXPECT_EQ(chart->GetChosenDate(), dates.front());
  EXPECT_EQ(key->GetHistDailyDate(), dates.front());
  EXPECT_NE(chart->GetFieldValue(kFieldOpen), "--");

  // A day two weeks back picked in the calendar.
  const int picked = dates[9];
  SetModalResponder([&](const ModalRequest& request) {
    auto* calendar = dynamic_cast<CCalendarDlg*>(request.dialog);
    EXPECT_NE(calendar, nullptr);
    if (calendar != nullptr) calendar->GetCalendar().SelectAsUser(CHistDayRules::MidnightOf(picked));
    return IDCANCEL;
  });
  chart->GetDateButton()->OpenCalendar();
  SetModalResponder({});
  EXPECT_EQ(chart->GetChosenDate(), picked);
  ASSERT_TRUE(PumpMessagesUntil([&] { return key->GetHistDailyDate() == picked; }, kDemoWaitMs));
  const int ticks = chart->GetTickCount(key, HQ_HIST_DAILY_TICKS);
  EXPECT_GT(ticks, 200) << "a minute's trade over the day's sessions";
  std::string close;
  key->GetHistDailyFieldString(kFieldLast, close, 0);
  std::string last;
  key->GetHistDailyTickFieldString(HQ_HIST_DAILY_TICKS, ticks - 1, kFieldLast, last);
  EXPECT_EQ(last, close) << "the day's last trade is its close";

  chart->UpdateWindow();
  const fs::path png = PictureFolder() / "hist-day.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);
}

TEST(DemoHistDayPageTest, Page521sPreMarketBoardShowsTheMatchesAsAListAndAsAChart) {
  DemoMarketClock market(kHistDayMarketSeed, kHistDayMarketRate);
  DemoProgram program{"premarket-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, "521");
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->GetPaneFrameCount(), 1);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(1)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  auto* board = dynamic_cast<CTickPreMarketSimWnd*>(pane->GetChild(kPmsKind));
  ASSERT_NE(board, nullptr) << "start-up registers the pre-market board for kind 47";
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetTickCurrentIndex(kPmsSeries) > 0; },
      kDemoWaitMs));
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), "TXF00.TF");
  EXPECT_TRUE(board->HasSimulation());
  EXPECT_EQ(pane->GetStockKey()->GetExtAttrField(kExtAttrPreMarketPeriods, "V1"), "08300845");
  EXPECT_EQ(board->GetViewMode(), 1);
  EXPECT_TRUE(board->GetList()->IsWindowVisible());
  board->UpdateWindow();
  const fs::path list = PictureFolder() / "premarket-list.png";
  ASSERT_TRUE(frame->WriteScreenshot(list.string()));

  board->SendMessage(WM_COMMAND, kPmsChartButton, 0);
  EXPECT_EQ(board->GetViewMode(), 2);
  CTickPMSChartWnd* chart = board->GetChart();
  ASSERT_TRUE(chart->IsWindowVisible());
  EXPECT_EQ(chart->GetSessionCount(), 2);
  chart->UpdateWindow();
  const fs::path png = PictureFolder() / "premarket.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_FALSE(chart->GetDrawnLabels().empty());
  EXPECT_GT(chart->GetDrawnColumns().size(), 20u) << "a column for most of the sixty matches";
  EXPECT_EQ(chart->GetDrawnVolumeLines().size(), 30u) << "one line a minute from 08:30 to 08:59";
}

}  // namespace demohistday_test
