// The demo's tick page (502) in the program's own main frame, started through the program's start-up and logged
// in as the demo: the symbol menu of the pane's title adds the pane's symbol to the list the user picks in the
// add dialog, and the quote page over that list (501) then shows it as its last row; the pages offer the symbol's
// news list and the Hong Kong page among their tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/KVNewsArray.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolAddDlg.h"
#include "ext/symbols/SymbolConstants.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "quote/QuotePaneWnd.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickHKWnd.h"
#include "tick/TickNewsWnd.h"
#include "tick/TickPaneWnd.h"

namespace demoticks_test {

// The tick page set's futures page, and the demo user's own list, which does not hold its symbol.
constexpr int kFuturesPage = 1;
constexpr const char* kFuturesSymbol = "TXF00.TF";
constexpr const char* kUserList = "DEMO1";
constexpr const char* kUserListName = "自選股";
// The tick page set's first page over 2330.TW and its Hong Kong page over 0700.HK.
constexpr int kStockPage = 0;
constexpr int kHongKongPage = 2;

TEST(DemoTicksPageTest, TheTitlesSymbolMenuAddsTheSymbolToTheListPickedAndTheQuotePageShowsIt) {
  DemoProgram program{"ticks-add-to-list"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(kFuturesPage), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the futures page opens a tick pane";
  ASSERT_TRUE(PumpMessagesUntil([&] { return !pane->GetSymbolTextRect().IsRectEmpty(); }, kDemoWaitMs))
      << "the title shows the symbol";
  std::string symbol;
  ASSERT_TRUE(pane->GetSymbol(symbol));
  ASSERT_EQ(symbol, kFuturesSymbol);

  // A right click on the title's symbol: its menu, whose item the user takes.
  std::string itemText;
  CMenu::TrackResponder previousMenu = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    itemText = menu.GetMenuString(ID_PANE_ADD_TO_LIST, MF_BYCOMMAND);
    return itemText.empty() ? 0 : ID_PANE_ADD_TO_LIST;
  });
  // The add dialog: the user's lists, the one picked and OK.
  std::vector<std::string> shown;
  ModalResponder previousModal = SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CSymbolAddDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    int choose = -1;
    for (size_t i = 0; i < dialog->GetChoices().size(); ++i) {
      shown.push_back(dialog->GetChoices()[i].caption);
      if (dialog->GetChoices()[i].id == kUserList) choose = static_cast<int>(i);
    }
    if (choose < 0) return IDCANCEL;
    dialog->GetLists().SetCurSel(choose);
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  const CRect text = pane->GetSymbolTextRect();
  CPoint click = text.CenterPoint();
  ::ClientToScreen(pane->GetSafeHwnd(), &click);
  pane->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(click.x, click.y));
  CMenu::SetTrackResponder(previousMenu);
  SetModalResponder(previousModal);
  EXPECT_EQ(itemText, "更多功能") << "the symbol menu offers the item";
  ASSERT_FALSE(shown.empty()) << "the add dialog was shown";
  EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(kUserListName)), shown.end());

  // The list now ends with the symbol, and the quote page over it shows the symbol as its last row.
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  std::vector<std::string> ids;
  ASSERT_TRUE(lists->GetSymbolListIDs(kListUser, lists->FindSymbolList(kListUser, kUserList), ids));
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), kFuturesSymbol);
  CPageViewWnd* quotes = OpenDemoPage(frame, "501");
  ASSERT_NE(quotes, nullptr);
  auto* table = dynamic_cast<CQuotePaneWnd*>(quotes->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(table, nullptr) << "page 501 opens a quote table";
  std::string last;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        for (const QuoteRow& row : table->GetRows())
          if (row.IsSymbol())
            if (CStockKey* key = table->GetEntryStockKey(row.entry)) last = key->GetSymbolID();
        return last == kFuturesSymbol;
      },
      kDemoWaitMs))
      << "the quote page's last row is " << last;
}

// The tick page set offers the symbol's news list on its first page and the Hong Kong page on its Hong Kong
// page: each is a tab of the pane, and choosing it shows the window of its kind on the page's symbol.
// Pictures: ticks-news-tab.png and ticks-hk-tab.png.
TEST(DemoTicksPageTest, TheTickPagesOfferTheNewsListAndTheHongKongPageAmongTheirTabs) {
  DemoProgram program{"ticks-tabs"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  struct Row {
    int page;
    const char* symbol;
    int kind;
    const char* picture;
    // What the window of the kind shows of the symbol once chosen.
    std::function<bool(CTickChildWnd*)> shows;
  };
  const Row kRows[] = {
      {kStockPage, "2330.TW", CTickNewsWnd::kKind, "ticks-news-tab.png",
       [](CTickChildWnd* shown) {
         auto* news = dynamic_cast<CTickNewsWnd*>(shown);
         return news != nullptr && news->GetList() != nullptr && news->GetList()->GetCount() > 0;
       }},
      {kHongKongPage, "0700.HK", kTickKindHongKong, "ticks-hk-tab.png",
       [](CTickChildWnd* shown) {
         auto* hk = dynamic_cast<CTickHKWnd*>(shown);
         CHKModuleViewWnd* view = hk != nullptr ? hk->GetModuleView() : nullptr;
         return view != nullptr && view->ShowsModules() && view->GetTitleText().find("0700") != std::string::npos;
       }},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.symbol);
    page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(row.page), 0);
    auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == row.symbol; }, kDemoWaitMs));
    ASSERT_GE(pane->FindKindTab(row.kind), 0) << "the pane offers kind " << row.kind;
    ASSERT_TRUE(pane->SelectKind(row.kind));
    CTickChildWnd* shown = pane->GetChild(row.kind);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return shown->IsWindowVisible() && row.shows(shown); }, kDemoWaitMs))
        << "the chosen tab shows its window on the page's symbol";
    shown->UpdateWindow();
    EXPECT_TRUE(WriteWindowPicture(pane, row.picture));
  }
}

}  // namespace demoticks_test
