// A symbol list given to a page of the demo: the page's active pane takes the list and, but for a server-made
// list (type 3) given to a tick or a K-chart pane, the list's first symbol too. Run with the real panes of the
// demo's tick page (502) and K-chart page (504).

#include <gtest/gtest.h>

#include <string>

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/ModeData.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "testsupport/DemoMarketClock.h"

namespace {

// A server-made group the market could send: its source symbol first.
constexpr const char* kServerGroup = "HOT.TW";
constexpr const char* kGroupSource = "2882.TW";
constexpr const char* kGroupFirst = "2454.TW";
constexpr const char* kSymbolsText = "2303.TW,2881.TW";
constexpr const char* kSymbolsFirst = "2303.TW";

}  // namespace

TEST(DemoListRoutingTest, AServerListChangesTheListOfATickOrKChartPaneButNotItsSymbol) {
  DemoProgram program{"list-routing"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  // The market's groups are in (they are read again when the feed connects).
  ASSERT_TRUE(WaitForDataService());
  ASSERT_NE(g_pStockMgr, nullptr);
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  // The group's one symbol carries the list's members as its ticks, as the market sends a ranking.
  lists->AddGroup(kGroupSpecial, kServerGroup, "", {kGroupSource});
  for (const char* member : {kGroupFirst, "2330.TW"}) {
    QuoteFields tick;
    tick[kTickFieldMember] = QuoteValue{0, member, true};
    CQuoteStore::AddTick(kGroupSource, kSpecialListFrequency, tick);
  }
  struct Row {
    const char* page;
    const char* paneClass;
    int type;
    const char* text;
    bool symbolChanges;
    const char* symbolAfter;  // when it changes
  };
  const Row kRows[] = {
      {"502", "CTickPaneWnd", kListSpecial, kServerGroup, false, nullptr},
      {"502", "CTickPaneWnd", kListSymbols, kSymbolsText, true, kSymbolsFirst},
      {"504", "CKChartPaneWnd", kListSpecial, kServerGroup, false, nullptr},
      {"504", "CKChartPaneWnd", kListSymbols, kSymbolsText, true, kSymbolsFirst},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.page << " " << row.type);
    CPageViewWnd* page = OpenDemoPage(frame, row.page);
    ASSERT_NE(page, nullptr);
    CPaneWnd* pane = page->GetActivePane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsKindOf(row.paneClass));
    std::string before;
    ASSERT_TRUE(pane->GetSymbol(before));
    CListID id(row.type, row.text);
    page->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&id), 0);
    CModeData* data = pane->GetCurModeData();
    ASSERT_NE(data, nullptr);
    CListID* taken = data->GetListID(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetType(), row.type) << "the pane takes the list";
    EXPECT_EQ(taken->GetText(), row.text);
    std::string after;
    ASSERT_TRUE(pane->GetSymbol(after));
    if (row.symbolChanges)
      EXPECT_EQ(after, row.symbolAfter);
    else
      EXPECT_EQ(after, before);
  }
}
