// The demo's news panes in the program's own main frame, started and logged in as the demo: the marquee tab of
// the news page (518) scrolls the headlines the simulated market publishes while it runs, and a click on one opens
// its story in the frame's news detail bar with the links of its symbols; the start page's (500) news pane shows
// a clicked headline's story under its list.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "alerts/MarqueeConstants.h"
#include "data/NewsArray.h"
#include "data/NewsItem.h"
#include "data/NewsSymbolLinks.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "news/MarqNews.h"
#include "news/MarqNewsItem.h"
#include "news/NewsDetailWnd.h"
#include "news/NewsGrid.h"
#include "news/NewsHtml.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsSplitWnd.h"
#include "ext/ui/UiConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/testing/PagePress.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintDC.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PrintedPane.h"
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

namespace {

constexpr const char* kMarqueePage = "500";

// A script's answer in the story's page (its own world: the page's scripts never run).
std::string RunPageScript(CKVHtmlCtrl* html, const std::string& script) {
  std::string result;
  bool answered = false;
  if (!html->RunScript(script, [&](const std::string& value) {
        result = value;
        answered = true;
      }))
    return std::string();
  PumpMessagesUntil([&] { return answered; }, kDemoWaitMs);
  return result;
}
constexpr int kStartNewsFrame = 3;

// The start page's news pane lists the headlines with the story view under them: a click on a headline shows
// its story there.
TEST(DemoNewsStoryTest, AClickOnAHeadlineOfTheStartPageShowsItsStoryUnderTheList) {
  DemoMarketClock market(kMarqueeMarketSeed, kMarqueeMarketRate);
  DemoProgram program{"news-story"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, kMarqueePage);
  ASSERT_NE(page, nullptr);
  CPaneFrame* paneFrame = page->GetPaneFrame(kStartNewsFrame);
  ASSERT_NE(paneFrame, nullptr);
  auto* pane = dynamic_cast<CNewsPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->IsReady(); }, kDemoWaitMs));
  ASSERT_EQ(pane->GetNewsModeData()->GetType(), 2);
  CNewsDetailWnd* story = pane->GetStoryView();
  ASSERT_NE(story, nullptr) << "start-up registers the story view";
  EXPECT_TRUE(story->IsWindowVisible());
  ASSERT_EQ(pane->GetSplitWnd()->GetPaneCount(), 2);
  EXPECT_EQ(pane->GetSplitWnd()->GetPane(1), story) << "the story view lies under the headline list";
  CNewsGrid* grid = pane->GetGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetPageSize() > 2; }, kDemoWaitMs));
  CRect row;
  ASSERT_TRUE(grid->GetRowRect(1, &row));
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.CenterPoint().x, row.CenterPoint().y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.CenterPoint().x, row.CenterPoint().y));
  const int index = pane->GetTopIndex() + 1;
  ASSERT_EQ(story->GetShownIndex(), index);
  const CNewsItem* item = pane->GetNewsArray()->GetItemPtr(index);
  EXPECT_EQ(std::string(story->GetShownRecord().headline), item->Headline());
  char* text = nullptr;
  int length = 0;
  ASSERT_TRUE(pane->GetNewsArray()->GetDetail(index, &text, &length));
  std::string detail(text, static_cast<size_t>(length));
  delete[] text;
  detail = detail.substr(0, detail.find('<', 1));
  EXPECT_NE(story->GetPageContent().find(detail.substr(0, 30)), std::string::npos) << story->GetPageContent();
  // The story's symbols the demo's table knows come as links by name and code.
  EXPECT_NE(story->GetPageContent().find(LoadString(IDS_NEWS_RELATED_SYMBOLS) + "<a href=\"https://zrevent.invalid/"),
            std::string::npos)
      << story->GetPageContent();
  // The page control shows it: its body holds the story once the engine loaded it.
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil([&] {
    return story->GetHtmlView()->GetHtmlBody(body) && body.find(LoadString(IDS_NEWS_RELATED_SYMBOLS)) != std::string::npos;
  }, kDemoWaitMs)) << body;
  // The story's relative addresses (its pictures) lie on the login's HTML server.
  const std::string server = g_pStockMgr->GetHtmlServer();
  ASSERT_FALSE(server.empty());
  EXPECT_EQ(RunPageScript(story->GetHtmlView(), "document.baseURI"), "http://" + server + "/");
  // A click on a symbol link of the story moves the tick pane of the same link group to that symbol.
  CPaneWnd* tick = page->GetPaneFrame(0)->GetCurPane();
  ASSERT_NE(tick, nullptr);
  std::string before;
  ASSERT_TRUE(tick->GetSymbol(before));
  const std::string links = RunPageScript(story->GetHtmlView(),
      "Array.from(document.querySelectorAll('a')).map(function(a) { var r = a.getBoundingClientRect();"
      " return Math.round(r.left + r.width / 2) + ' ' + Math.round(r.top + r.height / 2) + ' ' +"
      " a.getAttribute('href'); }).join('\\n')");
  int x = -1, y = -1;
  std::string target;
  std::istringstream lines(links);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string href;
    int lx = 0, ly = 0;
    if (!(fields >> lx >> ly >> href) || href.rfind(kHtmlSymbolLinkPrefix, 0) != 0) continue;
    const std::string code = href.substr(std::string(kHtmlSymbolLinkPrefix).size());
    if (code == before) continue;
    x = lx, y = ly, target = code;
    break;
  }
  ASSERT_FALSE(target.empty()) << "a symbol link other than the tick pane's symbol: " << links;
  std::string now;
  ASSERT_TRUE(PumpMessagesUntil([&] {
    return (tick->GetSymbol(now) && now == target) || (ClickInBrowserPage(story->GetHtmlView(), x, y) && false);
  }, kDemoWaitMs)) << "the tick pane shows " << now << ", not " << target;
  EXPECT_NE(story->GetPageContent().find(detail.substr(0, 30)), std::string::npos) << "the story stays";

  // A right click on the link opens the main frame's menu of that symbol, whose commands act on it.
  std::vector<UINT> tracked;
  auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    tracked.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) tracked.push_back(menu.GetMenuItemID(i));
    return 0u;
  });
  frame->SetPendingText(std::string());
  ASSERT_TRUE(PumpMessagesUntil([&] {
    return !tracked.empty() || (ClickInBrowserPage(story->GetHtmlView(), x, y, TRUE) && false);
  }, kDemoWaitMs)) << "no symbol menu for " << target;
  EXPECT_EQ(frame->GetPendingText(), target);
  EXPECT_EQ(std::find(tracked.begin(), tracked.end(), CNewsDetailWnd::kCopyMenuCopy), tracked.end());
  // Over selected text the copy menu opens instead; its copy puts the story's text on the clipboard.
  ASSERT_TRUE(story->GetHtmlView()->SelectAll());
  ASSERT_TRUE(PumpMessagesUntil([&] { return story->GetHtmlView()->IsSelectedNow() != FALSE; }, kDemoWaitMs));
  tracked.clear();
  CMenu::SetTrackResponder([&](const CMenu& menu) {
    if (!tracked.empty()) return 0u;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) tracked.push_back(menu.GetMenuItemID(i));
    return CNewsDetailWnd::kCopyMenuCopy;
  });
  CRect html;
  story->GetHtmlView()->GetClientRect(&html);
  ASSERT_TRUE(PumpMessagesUntil([&] {
    return !tracked.empty() || (ClickInBrowserPage(story->GetHtmlView(), 8, html.Height() - 8, TRUE) && false);
  }, kDemoWaitMs));
  // Right clicks given before the first menu came may still open menus: they choose nothing.
  const std::vector<UINT> copyMenu = tracked;
  CMenu::SetTrackResponder([](const CMenu&) { return 0u; });
  EXPECT_EQ(std::vector<UINT>(copyMenu.begin(), copyMenu.begin() + std::min<size_t>(copyMenu.size(), 2)),
            (std::vector<UINT>{CNewsDetailWnd::kCopyMenuCopy, CNewsDetailWnd::kCopyMenuSelectAll}));
  // The story's text as the page shows it: without the markup it starts with.
  const std::string shownText = detail.substr(detail.rfind('>', 8) == std::string::npos ? 0 : detail.rfind('>', 8) + 1, 20);
  std::string copied;
  EXPECT_TRUE(PumpMessagesUntil([&] {
    return GetClipboardPlainText(&copied) && copied.find(shownText) != std::string::npos;
  }, kDemoWaitMs)) << copied << "\n--- detail: " << detail;

  // The pane prints its headline table and the story through the browser into one document.
  const std::string printHtml = pane->BuildPrintHtml();
  EXPECT_NE(printHtml.find(EscapeXmlText(TrimRightSpaces(item->Headline()))), std::string::npos);
  EXPECT_NE(printHtml.find(detail.substr(0, 30)), std::string::npos);
  const fs::path pdf = program.Root() / "news-print.pdf";
  AppPrinterDefaults().outputFile = pdf.string();
  int written = -1;
  ASSERT_TRUE(pane->PrintNewsTo([&](BOOL ok) { written = ok ? 1 : 0; }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return written >= 0; }, kDemoWaitMs));
  AppPrinterDefaults().outputFile.clear();
  EXPECT_EQ(written, 1);
  std::ifstream printed(pdf, std::ios::binary);
  std::string head(5, '\0');
  printed.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_GT(fs::file_size(pdf), 2000u);
  CMenu::SetTrackResponder(previous);

  // The drawn print (and the preview, which draws it) holds the story as it shows, under its title bar.
  CRect shown;
  story->GetHtmlView()->GetWindowRect(&shown);
  ::ScreenToClient(pane->GetSafeHwnd(), &shown);
  ASSERT_FALSE(shown.IsRectEmpty());
  const auto storyColours = [&] {
    const PrintedPane printedPane(pane);
    std::set<COLORREF> colours;
    for (int y = shown.top; printedPane.Printed() && y < shown.bottom; y += 2)
      for (int x = shown.left; x < shown.right; x += 2) colours.insert(printedPane.Pixel(x, y));
    return colours.size();
  };
  EXPECT_GT(storyColours(), 4u) << "the story's text is printed, not a flat box";
  // A split dragged down to the story view alone prints it the same way.
  pane->GetNewsModeData()->SetType(CNewsSplitWnd::kTypeStoryOnly);
  EXPECT_GT(storyColours(), 4u) << "the story view alone";
  pane->GetNewsModeData()->SetType(2);
  frame->UpdateWindow();
  const fs::path png = PictureFolder() / "news-story.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
}

}  // namespace
