// The page a workspace shows and the captions of its tabs as the demo's user meets them through the program's
// own start-up: the tick page's pane tab names its symbol before and after the user steps to another page of
// the set and back, and after a restart; the workspace reopens on the page it showed when the program ended;
// the module pages opened by their numbers give the workspace tab their names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/StockMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"

namespace workspacecaptions_test {

constexpr const char* kTickSymbol = "2330.TW";
constexpr int kFuturesPage = 1;

CPageViewWnd* ActivePage(CMainFrame* frame) {
  return frame->GetActiveView() != nullptr ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())
                                           : nullptr;
}

// The caption of the active pane frame's current tab on the page set's first page.
std::string FirstPaneTab(CPageViewWnd* page) {
  if (page == nullptr || page->GetPaneFrameCount() == 0) return std::string();
  CPaneFrame* paneFrame = page->GetPaneFrame(0);
  const int current = paneFrame->GetCurTab();
  return current >= 0 ? paneFrame->GetTabCtrl()->GetItemText(current) : std::string();
}

std::string SymbolName(const std::string& symbol) {
  std::string name;
  g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, symbol, std::string(), name);
  return name;
}

// The page file the active workspace shows (the user's own copy of a page has the shared copy's name).
std::string PageFile(CMainFrame* frame) {
  CkvDoc* document = frame->GetActiveDocument();
  return document != nullptr ? std::filesystem::path(document->GetPageURL().GetTarget()).filename().string()
                             : std::string();
}

TEST(WorkspaceCaptionsEndToEndTest, TheTickTabNamesItsSymbolAcrossPageChangesAndRestartsOnThePageLeft) {
  DemoProgram program{"workspace-captions"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  const std::string name = SymbolName(kTickSymbol);
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(PumpMessagesUntil([&] { return FirstPaneTab(page).find(name) != std::string::npos; }, kDemoWaitMs))
      << FirstPaneTab(page);

  // To the set's futures page and back, as a click on its page tabs does (the page chosen, the page left).
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(kFuturesPage), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return FirstPaneTab(page).find(name) == std::string::npos; }, kDemoWaitMs))
      << "the futures page shows " << FirstPaneTab(page);
  page->SendMessage(WM_PAGE_TAB_CHANGED, 0, static_cast<LPARAM>(kFuturesPage));
  EXPECT_TRUE(PumpMessagesUntil([&] { return FirstPaneTab(page).find(name) != std::string::npos; }, kDemoWaitMs))
      << "after the side page: " << FirstPaneTab(page);

  // The program ends as Ctrl+C or SIGTERM end it (its frame manager closes with the frame still open).
  const std::string at502 = PageFile(frame);
  const std::string tab502 = frame->GetStatusBar()->GetTabCaption(0);
  program.Stop();
  frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(PumpMessagesUntil([&] { return PageFile(frame) == at502; }, kDemoWaitMs)) << PageFile(frame);
  EXPECT_TRUE(
      PumpMessagesUntil([&] { return FirstPaneTab(ActivePage(frame)).find(name) != std::string::npos; }, kDemoWaitMs))
      << "after the restart: " << FirstPaneTab(ActivePage(frame));
  EXPECT_EQ(frame->GetStatusBar()->GetTabCaption(0), tab502);
}

TEST(WorkspaceCaptionsEndToEndTest, AModulePageOpenedByItsNumberNamesTheWorkspaceTab) {
  DemoProgram program{"workspace-captions"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const struct {
    const char* number;
    const char* name;
  } pages[] = {{"516", "外匯交叉匯率"}, {"517", "權證類股"}, {"524", "證券多筆下單"}, {"525", "興櫃多筆下單"}};
  for (const auto& page : pages) {
    // From the tick page each time, so a tab that kept the page before shows its name.
    OpenDemoPage(frame, "502");
    ASSERT_TRUE(PumpMessagesUntil([&] { return PageFile(frame) == "Ticks.kvp"; }, kDemoWaitMs));
    OpenDemoPage(frame, page.number);
    EXPECT_TRUE(
        PumpMessagesUntil([&] { return frame->GetStatusBar()->GetTabCaption(0) == page.name; }, kDemoWaitMs))
        << page.number << ": " << frame->GetStatusBar()->GetTabCaption(0);
  }
}

}  // namespace workspacecaptions_test
