// The news strip of the demo's K-chart page (504) in the program's own main frame, started and logged in as the
// demo while the simulated market's clock runs: it lists the store's headlines about the chart's symbol for the
// chart's newest day, scrolling the chart back to older days lists the symbol's own history for them, and Enter
// on the chart or a click on a row opens the story in the frame's news detail bar.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/TextCompare.h"
#include "frame/MainFrame.h"
#include "news/TANewsGrid.h"
#include "news/TANewsWnd.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "testsupport/ChartNewsReading.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "web/KvNewsBar.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kChartNewsSeed = 31;
constexpr int kChartNewsRate = 5;
constexpr int kChartNewsStepMs = 60 * 1000;
constexpr int kPaneWaitMs = 10000;
// At most this many runs of ten market minutes for a headline about the chart's symbol, each waited on this long.
constexpr int kHeadlineSteps = 60;
constexpr int kStepWaitMs = 200;
constexpr const char* kKChartPage = "504";
// At most this many bars the chart is scrolled back for a day whose history names its symbol.
constexpr int kScrollBackBars = 20;

TEST(DemoChartNewsTest, TheChartsStripListsItsSymbolsNewsForTheDaysItShowsAndOpensStories) {
  DemoMarketClock market(kChartNewsSeed, kChartNewsRate);
  DemoProgram program{"chart-news"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText(kKChartPage);
  box->PressKey(VK_RETURN);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  CKChartPaneWnd* pane = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        for (int f = 0; f < page->GetPaneFrameCount() && pane == nullptr; ++f)
          pane = dynamic_cast<CKChartPaneWnd*>(page->GetPaneFrame(f)->GetCurPane());
        return pane != nullptr && pane->GetChartWnd() != nullptr;
      },
      kPaneWaitMs));
  auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  CTANewsWnd* news = chart->GetNewsWnd();
  ASSERT_NE(news, nullptr);
  CTANewsGrid* grid = news->GetGrid();
  ASSERT_NE(grid, nullptr);

  // The page shows the news area: the strip takes the chart's query of its newest day from the store.
  // The market runs until a headline about the symbol arrives for the day.
  for (int step = 0; step < kHeadlineSteps && grid->GetCount() == 0; ++step) {
    market.Run(10, kChartNewsStepMs);
    PumpMessagesUntil([&] { return grid->GetCount() > 0; }, kStepWaitMs);
  }
  ASSERT_TRUE(PumpMessagesUntil([&] { return news->GetKind() != CTANewsWnd::kNoKind && grid->GetCount() > 0; },
                                kPaneWaitMs))
      << "the strip lists the symbol's news of the chart's day: kind " << news->GetKind() << " date "
      << news->GetDate() << " days " << news->GetDays() << " from " << grid->GetDates().generalFrom << " to "
      << grid->GetDates().generalTo << " history " << grid->GetDates().stockDate << "/" << grid->GetDates().stockDays
      << " store " << (grid->GetGeneralNews() != nullptr ? grid->GetGeneralNews()->GetCount() : -1);
  EXPECT_TRUE(news->IsWindowVisible());
  EXPECT_EQ(news->GetSymbol(), "2330.TW");
  const std::string newest = news->GetDate();
  const CTANewsGrid::DateSplit dates = grid->GetDates();
  const std::vector<std::string> expected =
      StoreHeadlinesAbout(*g_pStockMgr, news->GetSymbol(), dates.generalFrom, dates.generalTo);
  ASSERT_FALSE(expected.empty());
  ASSERT_GE(grid->GetCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(grid->GetRecord(static_cast<int>(i), nullptr, nullptr), CTANewsGrid::kRecordGeneral) << i;
    EXPECT_EQ(StripHeadlineAt(*grid, static_cast<int>(i)), expected[i]) << i;
  }
  // Drawn: the rows' time cells take their places as the strip paints.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        frame->UpdateWindow();
        return !grid->GetCellRect(CTANewsGrid::kColTime, 0).IsRectEmpty();
      },
      kPaneWaitMs))
      << "the first row is drawn";
  const fs::path png = PictureFolder() / "chart-news.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);

  // A click on the first row shows its story in the frame's news detail bar.
  auto* detail = dynamic_cast<CKvNewsBar*>(frame->GetNewsBar());
  ASSERT_NE(detail, nullptr);
  const CRect cell = grid->GetCellRect(CTANewsGrid::kColTime, 0);
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(grid->GetSelectedIndex(), 0);
  EXPECT_NE(detail->GetShownPage().find(expected[0]), std::string::npos) << detail->GetShownPage();

  // The chart scrolled back to older days asks for them: the symbol's own history, and Enter on the chart
  // opens the selected one.
  // Bar by bar back from the newest: each day the chart ends on is the strip's day, until one whose history names
  // the symbol.
  // (The first steps may only take in the empty slots right of the newest bar.)
  std::vector<std::string> days;
  for (int step = 0; step < kScrollBackBars && (days.empty() || grid->GetCount() == 0); ++step) {
    pane->ScrollChart(-1);
    PumpMessagesUntil([&] { return news->GetDate() < (days.empty() ? newest : days.back()); }, kStepWaitMs);
    if (news->GetDate() == newest) continue;
    ASSERT_TRUE(days.empty() || news->GetDate() < days.back()) << "each step back is an older day";
    days.push_back(news->GetDate());
    EXPECT_EQ(news->GetKind(), CTANewsGrid::kKindStock) << "a day before the newest reads the symbol's history";
    PumpMessagesUntil([&] { return grid->GetCount() > 0; }, kStepWaitMs);
  }
  ASSERT_FALSE(days.empty()) << "the strip follows the chart's days back from " << newest;
  ASSERT_GT(grid->GetCount(), 0) << "the history names the symbol on one of " << days.size() << " days back";
  for (int i = 0; i < grid->GetCount(); ++i) {
    HQStockNewsHeadline record{};
    ASSERT_EQ(grid->GetRecord(i, &record, nullptr), CTANewsGrid::kRecordStock) << i;
    EXPECT_LE(RecordFieldText(record.date, sizeof record.date), news->GetDate()) << i;
  }
  // The chart hands its keys to the strip: Down to the last item and no further, then Enter opens it.
  for (int i = 0; i < grid->GetCount(); ++i) pane->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(grid->GetSelectedIndex(), grid->GetCount() - 1);
  const std::string story = StripHeadlineAt(*grid, grid->GetSelectedIndex());
  pane->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_NE(detail->GetShownPage().find(story), std::string::npos) << detail->GetShownPage();
}

}  // namespace
