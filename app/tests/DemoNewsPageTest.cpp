// The demo's news page (518) in the program's own main frame, started and logged in as the demo, while the
// simulated market's clock runs: the headlines travel the program's own road (the data service posts, the
// data-service manager pulls and hands them to the stock manager, whose news store fetches each one before the
// panes hear of it), and each news pane lists them newest first as its settings filter them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsCriteria.h"
#include "data/DataConstants.h"
#include "data/NewsSymbolLinks.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "testsupport/RecordingMailer.h"
#include "testsupport/WindowPicture.h"
#include "data/StockMgr.h"
#include "frame/MainFrame.h"
#include "ext/symbols/ListID.h"
#include "news/NewsGrid.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsTitleWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/document/kvView.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "web/KvNewsBar.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kNewsMarketSeed = 31;
constexpr int kNewsMarketRate = 5;
constexpr int kNewsStepMs = 60 * 1000;
constexpr const char* kNewsPage = "518";
constexpr const char* kNewsToday = "20261216";
constexpr UINT kNewsVkNext = 0x22;

CNewsPaneWnd* DemoNewsPaneOf(CPageViewWnd* page, int frame) {
  CPaneFrame* paneFrame = page != nullptr ? page->GetPaneFrame(frame) : nullptr;
  return paneFrame != nullptr ? dynamic_cast<CNewsPaneWnd*>(paneFrame->GetCurPane()) : nullptr;
}

int NewsCountOfDate(const CNewsArray& array, const std::string& date) {
  int n = 0;
  for (int i = 0; i < array.GetCount(); ++i) n += array.GetItemPtr(i)->Date() == date ? 1 : 0;
  return n;
}

// The symbol of the frame's active pane.
std::string ActivePaneSymbol(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  std::string symbol;
  if (page != nullptr && page->GetActivePane() != nullptr) page->GetActivePane()->GetSymbol(symbol);
  return symbol;
}

TEST(DemoNewsPageTest, ThePanesFollowTheMarketsHeadlinesAsTheClockRuns) {
  DemoMarketClock market(kNewsMarketSeed, kNewsMarketRate);
  // The user's mail program, which the news bar's mail button hands the story to.
  RecordingMailer mailer;
  DemoProgram program{"news-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  ASSERT_NE(g_pStockMgr, nullptr);
  CNewsCage* cage = g_pStockMgr->GetNewsCage();
  ASSERT_NE(cage, nullptr) << "the login started the news store";

  // The demo user is entitled to two of the three providers: the criteria the settings offer hold those two.
  CNewsCriteria criteria;
  ASSERT_TRUE(g_pStockMgr->GetNewsCriteria(criteria));
  ASSERT_EQ(criteria.GetProviderCount(), 2);
  char entry[kNewsProviderRecordSize];
  std::set<std::string> offered;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(criteria.GetProvider(i, entry));
    offered.insert(CNewsCriteria::ProviderCode(entry));
  }
  EXPECT_EQ(offered, (std::set<std::string>{"1", "2"}));

  CPageViewWnd* page = OpenDemoPage(frame, kNewsPage);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 2);
  CNewsPaneWnd* all = DemoNewsPaneOf(page, 0);
  CNewsPaneWnd* second = DemoNewsPaneOf(page, 1);
  ASSERT_NE(all, nullptr) << "start-up registers the news pane for mode 11";
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return all->IsReady() && second->IsReady(); }, kDemoWaitMs));
  ASSERT_NE(all->GetNewsArray(), nullptr);
  ASSERT_NE(second->GetNewsArray(), nullptr);
  const int allBefore = all->GetNewsArray()->GetCount();
  const int secondBefore = second->GetNewsArray()->GetCount();
  EXPECT_EQ(allBefore, cage->GetItemCount()) << "without a filter the pane lists the whole store";
  EXPECT_GT(secondBefore, 0);
  EXPECT_LT(secondBefore, allBefore);

  // The store holds only the entitled providers' headlines.
  for (const auto& item : cage->GetItems()) ASSERT_NE(item.first.provider, "3");
  // Half an hour of the morning: six headlines, the providers in turn (2, 3, 1, 2, 3, 1); the four of the
  // entitled providers arrive, two of them provider 2's.
  market.Run(30, kNewsStepMs);
  const CNewsArray& listed = *all->GetNewsArray();
  EXPECT_EQ(NewsCountOfDate(listed, kNewsToday), 4);
  EXPECT_EQ(listed.GetCount(), allBefore + 4);
  EXPECT_EQ(listed.GetItemPtr(0)->Key, cage->GetItems().begin()->second->Key) << "the newest first";
  EXPECT_EQ(listed.GetItemPtr(0)->Date(), kNewsToday);
  const CNewsArray& filtered = *second->GetNewsArray();
  EXPECT_EQ(NewsCountOfDate(filtered, kNewsToday), 2);
  for (int i = 0; i < filtered.GetCount(); ++i) ASSERT_EQ(filtered.GetItemPtr(i)->ProviderCode(), "2") << i;

  // A reader who paged down keeps his rows while headlines arrive above them.
  all->SetFocus();
  all->SendMessage(WM_KEYDOWN, kNewsVkNext, 0);
  const int top = all->GetTopIndex();
  ASSERT_GT(top, 0);
  const std::string topKey = all->GetNewsArray()->GetItemPtr(top)->Key;
  const std::string selectedKey = all->GetNewsArray()->GetItemPtr(all->GetSelectedIndex())->Key;
  market.Run(10, kNewsStepMs);
  EXPECT_EQ(all->GetNewsArray()->GetItemPtr(all->GetTopIndex())->Key, topKey);
  EXPECT_EQ(all->GetNewsArray()->GetItemPtr(all->GetSelectedIndex())->Key, selectedKey) << "the selection stays on its headline";
  EXPECT_EQ(all->GetTopIndex(), top + 1) << "09:35 brings provider 2's headline, 09:40 provider 3's";

  // A provider filter given in the settings applies at once.
  CNewsModeData* data = second->GetNewsModeData();
  ASSERT_NE(data, nullptr);
  data->SetProviders({"1"});
  second->ApplySettings();
  ASSERT_GT(second->GetNewsArray()->GetCount(), 0);
  for (int i = 0; i < second->GetNewsArray()->GetCount(); ++i)
    ASSERT_EQ(second->GetNewsArray()->GetItemPtr(i)->ProviderCode(), "1") << i;
  // A filter naming no provider of the store is switched off and saved so.
  data->SetProviders({"9"});
  second->ApplySettings();
  EXPECT_EQ(data->GetFilterProvider(), 0);
  EXPECT_TRUE(data->GetProviders().empty());
  EXPECT_EQ(second->GetNewsArray()->GetCount(), cage->GetItemCount());

  // The symbol filter keeps the headlines that name a symbol of the watch list (the demo list).
  CNewsModeData* allData = all->GetNewsModeData();
  ASSERT_NE(allData, nullptr);
  allData->SetFilterSymbol(1);
  all->ApplySettings();
  const int watched = all->GetNewsArray()->GetCount();
  EXPECT_GT(watched, 0);
  EXPECT_LT(watched, cage->GetItemCount());
  for (int i = 0; i < watched; ++i) EXPECT_NE(all->GetNewsArray()->GetItemPtr(i)->Symbols.find(".TW"), std::string::npos) << i;
  // A list of type 3 handed by the link group is no watch list.
  CListID notWatched;
  notWatched.SetData(3, "x");
  EXPECT_FALSE(all->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&notWatched), 0));
  EXPECT_EQ(all->GetNewsArray()->GetCount(), watched);
  allData->SetFilterSymbol(0);
  all->ApplySettings();
  EXPECT_FALSE(all->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&notWatched), 0)) << "nor without the filter";

  // A reload empties the list and asks the service again; the headlines come back as it answers.
  const int beforeReload = second->GetNewsArray()->GetCount();
  second->SendMessage(WM_PANE_RELOAD, 0, 0);
  EXPECT_EQ(second->GetNewsArray()->GetCount(), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return second->GetNewsArray()->GetCount() == beforeReload; }, kDemoWaitMs));

  // The list's newest-headline command takes it back to the head.
  ASSERT_NE(all->GetTitleWnd(), nullptr);
  all->GetTitleWnd()->SendMessage(WM_COMMAND, CNewsTitleWnd::kNewestButtonId, 0);
  EXPECT_EQ(all->GetTopIndex(), 0);
  EXPECT_EQ(all->GetSelectedIndex(), 0);
  CNewsGrid* grid = all->GetGrid();
  ASSERT_NE(grid, nullptr);
  grid->UpdateWindow();
  // A row's tip is its date, time and headline; the marker column takes no tip.
  ASSERT_NE(all->GetToolTip(), nullptr);
  const CNewsItem* third = all->GetNewsArray()->GetItemPtr(2);
  CRect tipRow;
  ASSERT_TRUE(grid->GetRowRect(2, &tipRow));
  EXPECT_EQ(all->GetToolTip()->GetTipTextAt(grid->GetCellEntry(CNewsGrid::kColTime, 2).CenterPoint()),
            CNewsGrid::TimeTemplate(third->Record) + " " + third->Headline());
  EXPECT_EQ(all->GetToolTip()->GetTipTextAt(CPoint(10, 2)), "");
  // The font commands size the rows; 7502 takes the title line away and gives it back.
  const int rowHeight = all->GetRowRect(0).Height();
  const int titleHeight = all->GetTitleWnd()->GetTitleHeight();
  EXPECT_GT(titleHeight, 0);
  // The list lies inside the split window's frame.
  CRect listRect;
  all->GetTitleWnd()->GetWindowRect(&listRect);
  ::ScreenToClient(all->GetSafeHwnd(), &listRect);
  const int listTop = listRect.top;
  EXPECT_EQ(listTop, 1);
  EXPECT_EQ(all->GetRowRect(0).top, listTop + titleHeight);
  all->SendMessage(WM_COMMAND, 6105, 0);
  EXPECT_GT(all->GetRowRect(0).Height(), rowHeight);
  all->SendMessage(WM_COMMAND, 6107, 0);
  EXPECT_EQ(all->GetRowRect(0).Height(), rowHeight);
  all->SendMessage(WM_COMMAND, 7502, 0);
  EXPECT_EQ(all->GetRowRect(0).top, listTop);
  all->SendMessage(WM_COMMAND, 7502, 0);
  EXPECT_EQ(all->GetRowRect(0).top, listTop + titleHeight);
  // A click on a headline of a type-1 pane shows its story in the frame's news detail bar.
  CRect row;
  ASSERT_TRUE(grid->GetRowRect(1, &row));
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 20, row.CenterPoint().y));
  EXPECT_EQ(all->GetSelectedIndex(), 1);
  auto* bar = dynamic_cast<CKvNewsBar*>(frame->GetNewsBar());
  ASSERT_NE(bar, nullptr) << "start-up hands the frames the news bar";
  EXPECT_TRUE(bar->IsWindowVisible());
  const CNewsItem* clicked = all->GetNewsArray()->GetItemPtr(1);
  EXPECT_NE(bar->GetShownPage().find(clicked->Headline()), std::string::npos);
  EXPECT_EQ(std::string(all->GetShownRecord().headline), clicked->Headline());
  // The symbols of the headline that the demo's symbol table knows come as links by name and code.
  const std::string first = clicked->Symbols.substr(0, clicked->Symbols.find(','));
  std::string known;
  ASSERT_TRUE(first.find('.') != std::string::npos && g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, first, "", known))
      << "the demo's headlines concern listed symbols: " << clicked->Symbols;
  EXPECT_NE(bar->GetShownPage().find(LoadString(IDS_NEWS_RELATED_SYMBOLS) + "<a href=\"" +
                                     CKVHtmlCtrl::SymbolLinkAddress(first) + "\">" + known + "("),
            std::string::npos)
      << bar->GetShownPage();
  // A right click on the symbol's link: the frame's menu of that symbol, whose commands act on it; a code the
  // symbol table does not know opens none.
  {
    int menus = 0;
    int items = 0;
    CMenu::TrackResponder before = CMenu::SetTrackResponder([&](const CMenu& menu) {
      ++menus;
      items = menu.GetMenuItemCount();
      return 0u;
    });
    const std::string code = first.substr(0, first.find('.'));
    bar->SendMessage(WM_HTMLCTRL_SYMBOL_MENU, reinterpret_cast<WPARAM>(code.c_str()), MAKELPARAM(300, 300));
    EXPECT_EQ(menus, 1);
    EXPECT_GT(items, 0);
    EXPECT_EQ(frame->GetPendingText(), first) << "the code completed with its exchange";
    bar->SendMessage(WM_HTMLCTRL_SYMBOL_MENU, reinterpret_cast<WPARAM>("NOSUCH"), MAKELPARAM(300, 300));
    EXPECT_EQ(menus, 1);
    CMenu::SetTrackResponder(std::move(before));
  }
  frame->UpdateWindow();
  const fs::path png = PictureFolder() / "news-pane.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);

  // The bar's buttons over the story: a click on the mail button hands the headline and the story's file to the
  // user's mail program.
  for (int i = 0; i < CKvNewsBar::kButtonCount; ++i) {
    ASSERT_NE(bar->GetButton(i), nullptr);
    EXPECT_TRUE(bar->GetButton(i)->IsWindowVisible()) << i;
  }
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar->GetHtmlCtrl()->GetHtmlBody(body) && body.find(clicked->Headline()) != std::string::npos; },
      kDemoWaitMs));
  EXPECT_TRUE(WriteWindowPicture(bar->GetDockingFrame(), "news-detail-bar.png"));
  CKVIconButton* mail = bar->GetButton(CKvNewsBar::kCmdMail - CKvNewsBar::kCmdSave);
  mail->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  mail->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  const std::vector<std::string> args = mailer.TakeArguments();
  ASSERT_FALSE(args.empty()) << "the mail program was started";
  EXPECT_NE(std::find(args.begin(), args.end(), clicked->Headline()), args.end()) << "the headline is the subject";
  EXPECT_EQ(mailer.Attached(), bar->GetStoryText());

  // A click on the related symbol's link opens that symbol in the frame.
  bool followed = false;
  bar->GetHtmlCtrl()->RunScript("document.links[0].click(); 'done'", [&](const std::string&) { followed = true; });
  EXPECT_TRUE(PumpMessagesUntil([&] { return followed && ActivePaneSymbol(frame) == first; }, kDemoWaitMs))
      << ActivePaneSymbol(frame);
}

}  // namespace
