// The Hong Kong module page of the demo's View menu in the program's own main frame ("module://16?;PG,0005.HK|"
// and a list of six Hong Kong stocks), over a simulated morning of the Hong Kong market: every module of the page
// is made and follows the trades; the tabs the person chose come back after another page and Back; the numeric
// pad's plus and minus step through the link's list, round past either end, and keep the list; a symbol the page
// does not show says so; a link whose symbol is a command is not run as a link; the page prints at the scale that
// fills the sheet, with its header and footer. A picture for a person to look at: hk-module-doc.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneConstants.h"
#include "pages/window/PagePrintLayout.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PaperSheet.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/RightClickMenu.h"
#include "testsupport/TabStripClick.h"
#include "testsupport/WindowPicture.h"
#include "app/tests/TickPageOpen.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "config/FontSize.h"
#include "config/SysParam.h"
#include "tick/TickModeData.h"
#include "tick/TickHKWnd.h"
#include "tick/TickConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/HKPageWnd.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/TickPaneWnd.h"
#include "tick/hk/TickQuoteHKModule_1Wnd.h"
#include "tick/hk/TickTSHKModuleWnd.h"

namespace demo_hk_module_page {

constexpr std::uint64_t kMarketSeed = 17;
constexpr int kMarketRate = 40;
// Half an hour into the Hong Kong morning session.
constexpr int kMorning = 100000;
constexpr int kStepMs = 5 * 1000;
constexpr int kStepsPerMinute = 12;
// The quote list's row of the currency.
constexpr int kCurrencyRow = 20;
constexpr const char* kMenuText = "港股模組頁";
constexpr const char* kList = "5,0005.HK,0700.HK,0941.HK,1299.HK,0388.HK,2318.HK";

CHKModuleViewWnd* ShownHKView(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CHKModuleViewWnd*>(view->GetContentWnd()) : nullptr;
}

CkvDoc* ShownDocument(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? view->GetDocument() : nullptr;
}

// The page of the View menu's item once its modules have their windows; null when it does not come.
CHKModuleViewWnd* OpenFromViewMenu(CMainFrame* frame) {
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), kMenuText);
  if (command == 0) return nullptr;
  frame->SendMessage(WM_COMMAND, command, 0);
  PumpMessagesUntil(
      [&] {
        CHKModuleViewWnd* view = ShownHKView(frame);
        return view != nullptr && view->GetPage() != nullptr && view->GetPage()->GetStockKey() != nullptr;
      },
      kDemoWaitMs);
  return ShownHKView(frame);
}

std::string PageSymbol(CHKModuleViewWnd* view) {
  std::string symbol;
  view->GetSymbol(symbol);
  return symbol;
}

class DemoHKModulePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(WaitForDataService());
    frame_->MoveWindow(20, 20, 1280, 860);
    view_ = OpenFromViewMenu(frame_);
    ASSERT_NE(view_, nullptr) << "the View menu opens the Hong Kong module page";
  }
  void RunMinutes(int minutes) { market_.Run(minutes * kStepsPerMinute, kStepMs); }

  DemoMarketClock market_{kMarketSeed, kMarketRate, kMorning};
  DemoProgram program_{"hk-module-page"};
  CMainFrame* frame_ = nullptr;
  CHKModuleViewWnd* view_ = nullptr;
};

TEST_F(DemoHKModulePageTest, EveryModuleFollowsTheMorningAndTheChosenTabsComeBackAfterAnotherPage) {
  CHKPageWnd* page = view_->GetPage();
  EXPECT_EQ(PageSymbol(view_), "0005.HK") << "the page takes the link's symbol";
  EXPECT_TRUE(view_->ShowsModules());
  EXPECT_NE(view_->GetTitleText().find("滙豐控股"), std::string::npos) << view_->GetTitleText();
  for (int child = 0; child < CHKPageWnd::kModuleCount; ++child) {
    CTickChildWnd* module = page->GetModule(child);
    ASSERT_NE(module, nullptr) << child;
    EXPECT_EQ(dynamic_cast<CTickKindPlaceholderWnd*>(module), nullptr) << "module " << child << " is built";
    ASSERT_NE(module->GetSafeHwnd(), nullptr) << child;
    CRect place;
    module->GetWindowRect(&place);
    EXPECT_FALSE(place.IsRectEmpty()) << "module " << child << " has its place";
  }

  // The quote list's currency row names the stock's currency.
  auto* quotes = dynamic_cast<CTickQuoteHKModule_1Wnd*>(page->GetModule(0));
  ASSERT_NE(quotes, nullptr);
  ASSERT_NE(quotes->GetRow(kCurrencyRow), nullptr);
  EXPECT_EQ(quotes->GetRow(kCurrencyRow)->text, "HKD");

  // The time and sales and the broker queue follow the market.
  auto* sales = dynamic_cast<CTickTSHKModuleWnd*>(page->GetModule(2));
  auto* broker = dynamic_cast<CTickHKBrokerWnd*>(page->GetModule(CHKPageWnd::kModuleBroker));
  ASSERT_NE(sales, nullptr);
  ASSERT_NE(broker, nullptr);
  RunMinutes(3);
  ASSERT_TRUE(PumpMessagesUntil([&] { return sales->GetShownCount() > 0 && !broker->GetRows().GetRows(0).empty(); },
                                kDemoWaitMs));
  const int salesBefore = sales->GetShownCount();
  const auto bidBrokers = broker->GetRows().GetRows(0);
  RunMinutes(10);
  EXPECT_TRUE(PumpMessagesUntil([&] { return sales->GetShownCount() > salesBefore; }, kDemoWaitMs))
      << "the time and sales lists the new trades";
  EXPECT_TRUE(PumpMessagesUntil([&] { return broker->GetRows().GetRows(0) != bidBrokers; }, kDemoWaitMs))
      << "the broker queue follows the queue";
  EXPECT_TRUE(WriteWindowPicture(view_, "hk-module-doc.png"));

  // The person opens the left container's first page and the right container's K chart, goes to another page
  // and comes back: both tabs are as they were left.
  CTabContainerWnd* left = page->GetTabContainer(CHKPageWnd::kModuleLeftTabs);
  CTabContainerWnd* right = page->GetTabContainer(CHKPageWnd::kModuleRightTabs);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->GetCurrentTab(), 1) << "without a saved state both open on their second page";
  EXPECT_EQ(right->GetCurrentTab(), 1);
  ClickTab(*left, 0);
  ClickTab(*right, CHKPageWnd::kRightTabKLine);
  ASSERT_EQ(left->GetCurrentTab(), 0);
  ASSERT_EQ(right->GetCurrentTab(), CHKPageWnd::kRightTabKLine);
  CPageViewWnd* other = OpenMenuPage(frame_, "港股看盤", 1);
  ASSERT_NE(other, nullptr) << "another page in its place";
  frame_->SendMessage(WM_COMMAND, ID_NAV_BACK, 0);
  CHKModuleViewWnd* back = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        back = ShownHKView(frame_);
        return back != nullptr && back->GetPage() != nullptr &&
               back->GetPage()->GetTabContainer(CHKPageWnd::kModuleRightTabs) != nullptr;
      },
      kDemoWaitMs));
  EXPECT_EQ(back->GetPage()->GetTabContainer(CHKPageWnd::kModuleLeftTabs)->GetCurrentTab(), 0);
  EXPECT_EQ(back->GetPage()->GetTabContainer(CHKPageWnd::kModuleRightTabs)->GetCurrentTab(),
            CHKPageWnd::kRightTabKLine);
  EXPECT_EQ(back->GetTabStateText(), "2;5,0#8,3#");
}

TEST_F(DemoHKModulePageTest, ThePadsPlusAndMinusStepThroughTheLinksListRoundBothEnds) {
  CkvDoc* doc = ShownDocument(frame_);
  ASSERT_NE(doc, nullptr);
  const auto step = [&](UINT command) {
    view_->SendMessage(WM_COMMAND, command, 0);
    return PageSymbol(view_);
  };
  // The list's id holds the symbol itself: only the symbol after ";PG," changes, the list stays whole.
  EXPECT_EQ(step(ID_PANE_NEXT_SYMBOL), "0700.HK");
  EXPECT_EQ(doc->GetPageURL().GetText(), std::string("module://16?;PG,0700.HK|") + kList);
  EXPECT_EQ(view_->GetPage()->GetStockKey()->GetSymbolID(), "0700.HK") << "the page's key follows";
  EXPECT_EQ(step(ID_PANE_PREV_SYMBOL), "0005.HK");
  EXPECT_EQ(step(ID_PANE_PREV_SYMBOL), "2318.HK") << "before the first comes the last";
  EXPECT_EQ(step(ID_PANE_NEXT_SYMBOL), "0005.HK") << "after the last comes the first";
  EXPECT_EQ(doc->GetPageURL().GetText(), std::string("module://16?;PG,0005.HK|") + kList);
  // A symbol the user enters in the main frame goes to the page (its module kind takes symbols) and into its link.
  frame_->SetActiveSymbol("0941.HK", TRUE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return PageSymbol(view_) == "0941.HK"; }, kDemoWaitMs));
  EXPECT_EQ(doc->GetPageURL().GetText(), std::string("module://16?;PG,0941.HK|") + kList);
  EXPECT_EQ(step(ID_PANE_NEXT_SYMBOL), "1299.HK") << "and the list steps on from it";
  // A symbol outside the list steps to its first entry.
  view_->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("0001.HK"), 0);
  ASSERT_EQ(PageSymbol(view_), "0001.HK");
  EXPECT_EQ(step(ID_PANE_PREV_SYMBOL), "0005.HK");
}

TEST_F(DemoHKModulePageTest, ASymbolThePageDoesNotShowIsSaidAndACommandLinkIsNotOpened) {
  view_->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0);
  EXPECT_FALSE(view_->ShowsModules());
  EXPECT_FALSE(view_->GetPage()->IsWindowVisible()) << "the modules hide";
  EXPECT_TRUE(WriteWindowPicture(view_, "hk-module-not-shown.png"));

  // A link whose symbol is the exit command: commands 6481 and 6482 hand the frame only symbols, so the program
  // runs on; the real symbol after it does open.
  view_->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("command://sz_Map_Exit"), 0);
  ASSERT_EQ(PageSymbol(view_), "command://sz_Map_Exit");
  view_->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK, 0);
  view_->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK_NEW, 0);
  view_->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("0700.HK"), 0);
  view_->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownHKView(frame_) == nullptr; }, kDemoWaitMs))
      << "0700.HK opened as a link";
  EXPECT_NE(frame_->GetSafeHwnd(), nullptr) << "the program did not exit";
}

// A right click on the title's stock opens the stock's menu at the title's bottom-left corner, ending in the
// add-to-list item; the stock's own menu offers this page for it. Elsewhere a page of its own document has no menu.
TEST_F(DemoHKModulePageTest, ARightClickOnTheTitlesStockOpensItsMenuEndingInTheAddToListItem) {
  const CRect title = view_->GetTitleTextRect();
  ASSERT_FALSE(title.IsRectEmpty());
  const OpenedMenuSeen seen = RightClickAt(view_, title.CenterPoint());
  EXPECT_EQ(seen.opened, 1);
  ASSERT_FALSE(seen.ids.empty());
  EXPECT_TRUE(seen.Offers(ID_PANE_ADD_TO_LIST)) << "item 6118";
  EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), std::string(kMenuText)), seen.texts.end())
      << "the stock's menu offers its module page";
  CPoint corner(title.left, title.bottom);
  ClientToScreen(view_->GetSafeHwnd(), &corner);
  EXPECT_EQ(CMenu::GetLastTrackPoint(), corner);
  // Over a module: no menu in a page of its own document.
  CTickChildWnd* quotes = view_->GetPage()->GetModule(0);
  EXPECT_EQ(RightClickAt(quotes, CPoint(20, 20)).opened, 0);

  // The same page inside a tick pane (page 527, kind 38): over a module the tick pane's own menu opens.
  CPageViewWnd* hosted = OpenMenuPage(frame_, "港股看盤", 1);
  ASSERT_NE(hosted, nullptr);
  auto* pane = dynamic_cast<CTickPaneWnd*>(hosted->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  CHKModuleViewWnd* inPane = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        auto* hk = dynamic_cast<CTickHKWnd*>(pane->GetPlaceChild(0));
        inPane = hk != nullptr ? hk->GetModuleView() : nullptr;
        return inPane != nullptr && inPane->GetPage() != nullptr && inPane->GetPage()->GetModule(0) != nullptr &&
               inPane->GetPage()->GetModule(0)->GetSafeHwnd() != nullptr;
      },
      kDemoWaitMs));
  const OpenedMenuSeen paneMenu = RightClickAt(inPane->GetPage()->GetModule(0), CPoint(20, 20));
  EXPECT_EQ(paneMenu.opened, 1);
  EXPECT_TRUE(paneMenu.Offers(kTickCmdShowTitle)) << "the tick pane's menu";
}

// The font commands change the page's size and its title strip with it; the drawing tools go to the chart the
// right container shows: the inspector chosen on the intraday chart, chosen again it is put down.
TEST_F(DemoHKModulePageTest, FontAndDrawingToolCommandsRunOnThePageAndItsShownChart) {
  CTickModeData* data = view_->GetPage()->GetTickModeData();
  ASSERT_NE(data, nullptr);
  const int size = data->GetFontSize();
  const int title = view_->GetTitleHeight();
  view_->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_GT(data->GetFontSize(), size);
  EXPECT_GT(view_->GetTitleHeight(), title) << "the title strip follows the larger font";
  view_->SendMessage(WM_COMMAND, ID_FONT_DEFAULT, 0);
  EXPECT_EQ(data->GetFontSize(), size);

  CTabContainerWnd* right = view_->GetPage()->GetTabContainer(CHKPageWnd::kModuleRightTabs);
  ASSERT_NE(right, nullptr);
  ClickTab(*right, CHKPageWnd::kRightTabChart);
  ASSERT_NE(view_->GetPage()->GetToolPane(), nullptr) << "the shown chart takes the tools";
  CCmdUI item;
  item.m_nID = ID_DRAW_TOOL_INSPECTOR;
  ASSERT_TRUE(view_->UpdateCommand(item));
  EXPECT_TRUE(item.m_enabled) << "the chart takes the inspector";
  CToolMgr* tools = frame_->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  view_->SendMessage(WM_COMMAND, ID_DRAW_TOOL_INSPECTOR, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  ASSERT_TRUE(view_->UpdateCommand(item));
  EXPECT_TRUE(item.m_checked);
  view_->SendMessage(WM_COMMAND, ID_DRAW_TOOL_INSPECTOR, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeNone) << "chosen again it is put down";
}

TEST_F(DemoHKModulePageTest, ThePagePrintsAtTheScaleThatFillsTheSheetWithItsHeaderAndFooter) {
  // A 400 x 600 view on a sheet of 4800 x 6000: 6000 / 600 = 10 lies below 4800 / 400 = 12, so the scale is
  // (6000 - 400) / 600 = 9.
  view_->MoveWindow(CRect(0, 0, 400, 600));
  ASSERT_TRUE(PumpMessagesUntil([&] { return view_->GetPage()->GetModule(0)->GetSafeHwnd() != nullptr; }, kDemoWaitMs));
  constexpr int kSheetWidth = 4800;
  constexpr int kSheetHeight = 6000;
  PaperSheet sheet;
  ASSERT_TRUE(sheet.Make(kSheetWidth, kSheetHeight));
  CPrintInfo print;
  print.m_pPD = std::make_unique<CKVPrintDialog>(FALSE, nullptr);
  print.m_pPD->m_pd.nMaxPage = 3;
  print.m_nCurPage = 2;
  view_->PrintView(&sheet.dc, 0, DMORIENT_PORTRAIT, &print);
  EXPECT_EQ(view_->GetLastPrintScale(), 9);
  EXPECT_NE(view_->GetLastPrintBands().find("第 2 頁，共 3 頁"), std::string::npos) << view_->GetLastPrintBands();
  EXPECT_NE(view_->GetLastPrintBands().find(frame_->GetWindowText()), std::string::npos);
  ASSERT_TRUE(sheet.paper.SaveToFile((PictureFolder() / "hk-module-printed.png").string()));
  // Centred below the top margin: the title strip's background is printed where the view's top-left lands, the
  // margin above stays white.
  const CPoint at = PagePrintOffset(DMORIENT_PORTRAIT, kSheetWidth, 9, 400);
  EXPECT_NE(sheet.dc.GetPixel(at.x + 4, at.y + 4), PaperSheet::kPaper) << "the title strip is printed";
  EXPECT_NE(sheet.dc.GetPixel(at.x + 9 * 200, at.y + 9 * 300), PaperSheet::kPaper) << "the modules are printed";
  EXPECT_EQ(sheet.dc.GetPixel(kSheetWidth / 2, at.y - 60), PaperSheet::kPaper) << "the margin";
}

// "*999" typed in a tick pane on a Hong Kong share opens this page on the share: the link the pane opens it with
// ends in the marker that the page takes into its document, which is part of neither the symbol nor the list.
TEST_F(DemoHKModulePageTest, TheTickPanesProfileKeyOpensThePageOnItsShare) {
  CTickPaneWnd* pane = OpenTickPage(frame_);
  ASSERT_NE(pane, nullptr);
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("0700.HK"), 0);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == "0700.HK" &&
                   pane->GetStockKey()->IsQuoteValid(); },
      kDemoWaitMs));
  // Typed as the user's keyboard setting has it.
  ASSERT_NE(g_pSysParam, nullptr);
  ASSERT_TRUE(pane->OnKeyText(std::string(g_pSysParam->GetKeyBoardType() == 0 ? "*" : "/") + "999"));
  CHKModuleViewWnd* view = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        view = ShownHKView(frame_);
        return view != nullptr && view->GetPage() != nullptr && view->GetPage()->GetStockKey() != nullptr;
      },
      kDemoWaitMs))
      << "the page did not come up on a share: "
      << (ShownDocument(frame_) != nullptr ? ShownDocument(frame_)->GetPageURL().GetText() : std::string());
  EXPECT_EQ(PageSymbol(view), "0700.HK");
  EXPECT_EQ(view->GetPage()->GetStockKey()->GetSymbolID(), "0700.HK");
  EXPECT_TRUE(view->ShowsModules());
  CkvDoc* doc = ShownDocument(frame_);
  ASSERT_NE(doc, nullptr);
  EXPECT_NE(doc->GetPageURL().GetText().find(";SetSymbolToDoc"), std::string::npos) << doc->GetPageURL().GetText();
}

}  // namespace demo_hk_module_page
