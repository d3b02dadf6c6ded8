// The demo's market-breadth page (526) in the program's own main frame, opened from the View menu: its three
// market-breadth panes (views 1, 3 and 11) over a simulated morning from before the open. In the pre-open the
// breadth charts hold no samples; once the index trades, the panes sample the breadth symbol as the index
// updates, the first view's samples are the index's values as they stood at their times, and the first and third
// views sample the same snapshots; late in a minute the breadth charts hold that minute's snapshots, one a second.
// Pictures for a person to look at: breadth-adv1.png, breadth-adv3.png and breadth-adv11.png; the page is then
// printed to a PDF through the print road.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "market/breadth/AdvPaneWnd.h"
#include "pages/document/kvView.h"
#include "pages/model/AdvModeData.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPixels.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/WindowPicture.h"
#include "testsupport/PrintViewToPdf.h"

namespace {

constexpr std::uint64_t kBreadthMarketSeed = 41;
constexpr int kBreadthMarketRate = 40;
// The morning starts a quarter of an hour before the stocks' open, in the index's pre-open.
constexpr int kBeforeOpen = 84500;
constexpr int kStepMs = 5 * 1000;
constexpr int kStepsPerMinute = 12;
// The second of a minute the pictures are taken at.
constexpr int kLateInAMinute = 50;

CAdvPaneWnd* PaneOf(CPageViewWnd* page, int frame) {
  CPaneFrame* paneFrame = page->GetPaneFrame(frame);
  return paneFrame != nullptr ? dynamic_cast<CAdvPaneWnd*>(paneFrame->GetCurPane()) : nullptr;
}

TEST(DemoBreadthPageTest, TheBreadthPageSamplesTheMarketThroughAMorningFromBeforeTheOpen) {
  HQTestResetAt(kBreadthMarketSeed, kBeforeOpen);
  HQTestSetRate(kBreadthMarketRate);
  // Whatever the test's end, the process's later tests get the market a new process has.
  struct ResetAsNew {
    ~ResetAsNew() { HQTestResetAsNew(); }
  } resetAfter;
  const auto RunMinutes = [](int minutes) {
    for (int step = 0; step < minutes * kStepsPerMinute; ++step) {
      HQTestAdvance(kStepMs);
      PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
    }
  };
  DemoProgram program{"breadth-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "市場漲跌");
  ASSERT_NE(command, 0u) << "the View menu offers the breadth page";
  frame->SendMessage(WM_COMMAND, command, 0);
  CPageViewWnd* page = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        page = frame->GetActiveView() != nullptr ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())
                                                 : nullptr;
        return page != nullptr && page->GetPaneFrameCount() == 3;
      },
      kDemoWaitMs));
  CAdvPaneWnd* panes[3] = {PaneOf(page, 0), PaneOf(page, 1), PaneOf(page, 2)};
  const int views[3] = {1, 3, 11};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(panes[i], nullptr) << "start-up registers the breadth pane for mode 3";
    EXPECT_EQ(panes[i]->GetAdvModeData()->GetAdvID(), views[i]);
  }
  // The pre-open: the index reports its opening state and nothing has traded, so no pane holds a sample.
  RunMinutes(2);
  ASSERT_NE(panes[0]->GetIndexKey(), nullptr);
  EXPECT_EQ(panes[0]->GetIndexKey()->GetField(kFieldStatus), adv::kPreOpenStatus);
  EXPECT_EQ(panes[0]->GetBreadthPointCount(), 0);
  EXPECT_EQ(panes[1]->GetBreadthPointCount(), 0);
  // Into the session: the panes sample the breadth symbol as the index updates.
  RunMinutes(16);
  ASSERT_TRUE(PumpMessagesUntil([&] { return panes[0]->GetBreadthPointCount() >= 2; }, kDemoWaitMs));
  EXPECT_NE(panes[0]->GetIndexKey()->GetField(kFieldStatus), adv::kPreOpenStatus);
  EXPECT_GT(panes[0]->GetIndexPointCount(), 10);
  EXPECT_GE(panes[1]->GetBreadthPointCount(), 1);
  // Both views sampled the same snapshots: their newest samples are of the same second, and every time both
  // hold, the first view's value is the index's as it stood then (its newest trade at or before that second; the
  // snapshot may come between two trades of one second).
  const auto CheckSharedSamples = [&] {
    const std::vector<int>& times1 = panes[0]->GetSampleTimes();
    const std::vector<int>& times3 = panes[1]->GetSampleTimes();
    const int n1 = panes[0]->GetBreadthPointCount(), n3 = panes[1]->GetBreadthPointCount();
    EXPECT_EQ(times1[static_cast<size_t>(n1 - 1)], times3[static_cast<size_t>(n3 - 1)]);
    const CStockKey* index = panes[0]->GetIndexKey();
    int shared = 0;
    for (int i = 0; i < n1; ++i) {
      const int second = times1[static_cast<size_t>(i)];
      bool inBoth = false;
      for (int j = 0; j < n3; ++j) inBoth = inBoth || times3[static_cast<size_t>(j)] == second;
      if (!inBoth) continue;
      ++shared;
      const double value = panes[0]->GetBreadthSeriesA()[static_cast<size_t>(i)];
      const int ticks = index->GetTickCurrentIndex(1);
      int traded = -1;
      for (int t = 0; t < ticks; ++t) {
        const int time = index->GetTickField(1, t, kTickFieldTime);
        if (time <= second) traded = std::max(traded, time);
      }
      bool matches = false;
      for (int t = 0; t < ticks; ++t)
        matches = matches || (index->GetTickField(1, t, kTickFieldTime) == traded &&
                              index->GetTickField(1, t, kFieldLast) / 100.0 == value);
      EXPECT_TRUE(matches) << second << " " << value;
    }
    EXPECT_GE(shared, 1);
  };
  CheckSharedSamples();
  // The Shanghai view's minutes, after its open at 09:30, as the Shanghai index trades.
  RunMinutes(60);
  ASSERT_NE(panes[2]->GetIndexKey(), nullptr);
  EXPECT_GT(panes[2]->GetMinutes().size(), 5u);
  EXPECT_GT(panes[2]->GetPercentSpan(), 0);
  // Late in a minute, second by second: the breadth charts hold that minute's snapshots, one a second, as a
  // trader watching the page sees them (the first view's 80 places about three quarters full, the third view's 30
  // at its capacity).
  const auto SecondOfMinute = [&] {
    const int n = panes[0]->GetBreadthPointCount();
    return n > 0 ? panes[0]->GetSampleTimes()[static_cast<size_t>(n - 1)] % 60 : 0;
  };
  for (int second = 0; second < 2 * 60 && (second < 60 || SecondOfMinute() < kLateInAMinute); ++second) {
    HQTestAdvance(1000);
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
  }
  ASSERT_GE(SecondOfMinute(), kLateInAMinute);
  const int n1 = panes[0]->GetBreadthPointCount();
  EXPECT_GE(n1, kLateInAMinute * 2 / 3);
  const std::vector<int>& times = panes[0]->GetSampleTimes();
  // None is from before the minute of the index's newest trade.
  const CStockKey* indexKey = panes[0]->GetIndexKey();
  const int newestTrade = indexKey->GetTickField(1, indexKey->GetTickCurrentIndex(1) - 1, kTickFieldTime);
  ASSERT_NE(newestTrade, kMissingInt);
  const int minute = newestTrade / 60 * 60;
  for (int i = 0; i < n1; ++i) EXPECT_GE(times[static_cast<size_t>(i)], minute) << i;
  EXPECT_GE(panes[1]->GetBreadthPointCount(), panes[1]->GetBreadthCapacity() * 3 / 4);
  CheckSharedSamples();
  for (CAdvPaneWnd* pane : panes) pane->UpdateWindow();
  EXPECT_TRUE(WriteWindowPicture(panes[0], "breadth-adv1.png"));
  EXPECT_TRUE(WriteWindowPicture(panes[1], "breadth-adv3.png"));
  EXPECT_TRUE(WriteWindowPicture(panes[2], "breadth-adv11.png"));

  // The page printed to a PDF through the print road.
  const PrinterDefaults saved = AppPrinterDefaults();
  AppPrinterDefaults().outputFile = (program.Root() / "breadth-page.pdf").string();
  const std::string bytes = PrintViewToPdf(frame);
  AppPrinterDefaults() = saved;
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_GT(bytes.size(), 2000u);
}

}  // namespace
