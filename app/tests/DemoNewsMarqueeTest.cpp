// The demo's news page (518) in the program's own main frame, started and logged in as the demo: the marquee tab
// of its first pane scrolls the headlines the simulated market publishes while it runs, and a click on one opens
// its story in the frame's news detail bar with the links of its symbols.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "alerts/MarqueeConstants.h"
#include "data/NewsArray.h"
#include "data/NewsItem.h"
#include "data/NewsSymbolLinks.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "news/MarqNews.h"
#include "news/MarqNewsItem.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsSplitWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "web/KvNewsBar.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMarqueeMarketSeed = 31;
constexpr int kMarqueeMarketRate = 5;
constexpr int kMarqueeStepMs = 60 * 1000;
constexpr const char* kNewsPage = "518";
constexpr const char* kNewsToday = "20261216";
constexpr int kMarqueeTab = 1;

// The client x where an item of the strip's first group starts now, brought into the strip's current cycle.
int ItemClientX(const CMarqNews& marquee, size_t index) {
  int x = -marquee.GetOffset();
  for (size_t j = 0; j < index; ++j) x += marquee.GetGroup(0)[j]->GetWidth();
  const int cycle = marquee.GetCycleWidth();
  while (x < 0 && marquee.GetOffset() > 0) x += cycle;
  return x;
}

// The index of the strip's first item of a headline of the day, or -1.
int TodaysItem(const CMarqNews& marquee) {
  const auto& items = marquee.GetGroup(0);
  for (size_t j = 0; j < items.size(); ++j) {
    const auto* item = dynamic_cast<const CMarqNewsItem*>(items[j].get());
    if (item != nullptr && NewsField(item->GetRecord().date, sizeof item->GetRecord().date) == kNewsToday)
      return static_cast<int>(j);
  }
  return -1;
}

TEST(DemoNewsMarqueeTest, TheMarqueeScrollsThePublishedHeadlineAndAClickOpensItsStory) {
  DemoMarketClock market(kMarqueeMarketSeed, kMarqueeMarketRate);
  DemoProgram program{"news-marquee"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);

  CPageViewWnd* page = OpenDemoPage(frame, kNewsPage);
  ASSERT_NE(page, nullptr);
  CPaneFrame* paneFrame = page->GetPaneFrame(0);
  ASSERT_NE(paneFrame, nullptr);
  ASSERT_EQ(paneFrame->GetTabCount(), 2) << "the news page's first frame has the marquee's tab";
  paneFrame->SelectTab(kMarqueeTab, TRUE);
  auto* pane = dynamic_cast<CNewsPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->IsReady(); }, kDemoWaitMs));
  ASSERT_EQ(pane->GetNewsModeData()->GetType(), kNewsTypeMarquee);
  CMarqNews* marquee = pane->GetMarquee();
  ASSERT_NE(marquee, nullptr);
  EXPECT_TRUE(marquee->IsWindowVisible());
  EXPECT_FALSE(pane->GetSplitWnd()->IsWindowVisible());
  // The timer thread's ticks load the newest headline and move it in from the right edge.
  ASSERT_TRUE(PumpMessagesUntil([&] { return marquee->IsLoaded(); }, kDemoWaitMs));
  const int entered = marquee->GetOffset();
  ASSERT_TRUE(PumpMessagesUntil([&] { return marquee->GetOffset() != entered; }, kDemoWaitMs));
  EXPECT_EQ(TodaysItem(*marquee), -1) << "before the open the store holds the earlier days' headlines only";

  // Half an hour of the market: the day's first headlines arrive and join the strip at its next cycle's end.
  pane->SendMessage(WM_COMMAND, kNewsCmdSpeedFirst, 0);
  market.Run(30, kMarqueeStepMs);
  ASSERT_GT(pane->GetNewsArray()->GetCount(), 0);
  ASSERT_EQ(pane->GetNewsArray()->GetItemPtr(0)->Date(), kNewsToday);
  ASSERT_TRUE(PumpMessagesUntil([&] { return TodaysItem(*marquee) >= 0; }, 4 * kDemoWaitMs))
      << "the strip takes the published headline";
  const int index = TodaysItem(*marquee);
  const auto* item = dynamic_cast<const CMarqNewsItem*>(marquee->GetGroup(0)[static_cast<size_t>(index)].get());
  ASSERT_NE(item, nullptr);
  CRect strip;
  marquee->GetClientRect(&strip);
  // It scrolls into view.
  ASSERT_TRUE(PumpMessagesUntil([&] {
    const int x = ItemClientX(*marquee, static_cast<size_t>(index));
    return x >= 0 && x + item->GetHeadlineRect().left + 20 < strip.right;
  }, 4 * kDemoWaitMs));
  frame->UpdateWindow();
  const fs::path png = PictureFolder() / "news-marquee.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));

  // A click on its headline opens its story in the news detail bar.
  const int x = ItemClientX(*marquee, static_cast<size_t>(index)) + item->GetHeadlineRect().left + 4;
  const int y = marquee->GetTopMargin() + item->GetHeadlineRect().Height() / 2;
  ASSERT_EQ(marquee->HitTest(x, y) % kMarqueeHitIndex, CMarqNewsItem::kHitHeadline);
  marquee->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  marquee->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  auto* bar = dynamic_cast<CKvNewsBar*>(frame->GetNewsBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(std::string(pane->GetShownRecord().headline), std::string(item->GetRecord().headline));
  EXPECT_NE(bar->GetShownPage().find(item->GetHeadline()), std::string::npos) << bar->GetShownPage();
  const std::string links = BuildNewsSymbolLinks(item->GetSymbols());
  EXPECT_FALSE(links.empty()) << "the demo's headlines concern listed symbols: " << item->GetSymbols();
  EXPECT_NE(bar->GetShownPage().find(LoadString(IDS_NEWS_RELATED_SYMBOLS)), std::string::npos);
}

}  // namespace
