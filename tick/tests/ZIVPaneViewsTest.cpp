// The time-and-sales pane over its real match views, the match grids and the match marquee: the list it binds
// and subscribes, the notifications its views take, how it takes lists, merged refresh requests and change
// notifications, its commands' states and its grid count. The pane runs in a page frame over a real stock
// manager with a user list and the quote library's store.

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "alerts/MarqueeMatch.h"
#include "alerts/MarqueeMatchItem.h"
#include "config/FontMgr2.h"
#include "controls/MatchGrid.h"
#include "controls/PaneNotifyMessages.h"
#include "data/DataConstants.h"
#include "data/MatchStockBuffer.h"
#include "data/StockList.h"
#include "ext/base/RcFile.h"
#include "pages/model/ZIVModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/tests/ZIVPaneFixture.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"
#include "tick/MatchGridCircle.h"
#include "tick/ZIVMatchGrids.h"

namespace {

class ZIVPaneViewsTest : public ZIVPaneFixture {
 protected:
  void RegisterViews() override {
    ZIVMatchGrids::Register();
    CMarqueeMatch::Register();
  }
  static ZIVMatchGrids* Grids(ZIVPaneWnd* pane) { return dynamic_cast<ZIVMatchGrids*>(pane->GetView()); }
};

}  // namespace

TEST_F(ZIVPaneViewsTest, TheMatchGridsBindTheListWhoseSymbolsThePaneSubscribes) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}, {"Column", "2"}});
  ASSERT_NE(pane, nullptr);
  ZIVMatchGrids* view = Grids(pane);
  ASSERT_NE(view, nullptr) << "the real match grids under their name";
  EXPECT_EQ(view->GetGridCount(), 2);
  EXPECT_EQ(pane->GetListSymbols(), (std::vector<std::string>{"AAA.TW", "BBB.TW", "CCC.TW"}));
  EXPECT_TRUE(pane->IsQuotesSubscribed());
  EXPECT_EQ(pane->GetPool().GetQuoteListText(pane->GetQuoteList()), "AAA.TW,BBB.TW,CCC.TW");
  EXPECT_EQ(view->GetQueue().GetStockList(), pane->GetBoundList());
  // A list symbol's notification concerns the view; one outside the list does not.
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("BBB.TW", 0, 0, 300)), 1);
  EXPECT_EQ(Notify(pane, kHqsQuote, Payload("BBB.TW", 0, 0, 300)), 1);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("ZZZ.TW", 0, 0, 300)), 0);
  EXPECT_NE(pane->GetPool().FindPoolStockKey("BBB.TW"), nullptr) << "the pool holds a trading symbol's key";

  // Hidden, the pane holds no subscription; shown again it takes the list's symbols back.
  pane->ActivateData(FALSE);
  EXPECT_FALSE(pane->IsQuotesSubscribed());
  EXPECT_EQ(pane->GetPool().GetQuoteListText(pane->GetQuoteList()), "");
  pane->ActivateData(TRUE);
  EXPECT_TRUE(pane->IsQuotesSubscribed());
}

TEST_F(ZIVPaneViewsTest, TypeTwoShowsTheMatchMarqueeOverTheViewArea) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "2"}, {"MarqueeData", "6"}});
  ASSERT_NE(pane, nullptr);
  auto* marquee = dynamic_cast<CMarqueeMatch*>(pane->GetView());
  ASSERT_NE(marquee, nullptr) << "the real match marquee under its name";
  ASSERT_NE(marquee->GetSafeHwnd(), nullptr);
  EXPECT_EQ(marquee->GetDlgCtrlID(), 9031);
  EXPECT_TRUE(marquee->IsActive());
  EXPECT_EQ(marquee->GetMarqueeData().GetSpeed(), 6);
  CRect place, view = pane->GetViewRect();
  marquee->GetClientRect(&place);
  EXPECT_EQ(place.Width(), view.Width());
  EXPECT_EQ(place.Height(), view.Height());
  EXPECT_EQ(marquee->GetQueue().GetStockList(), pane->GetBoundList());
  EXPECT_EQ(marquee->GetQueue().GetCapacity(), 400);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("AAA.TW", 0, 0, 300)), 1);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("ZZZ.TW", 0, 0, 300)), 0);
  // The pane's speed commands reach it; freezing holds it and answers the state before.
  pane->SendMessage(WM_COMMAND, kZIVCmdSpeedFirst + 1, 0);
  EXPECT_EQ(marquee->GetMarqueeData().GetSpeed(), 3);
  EXPECT_FALSE(marquee->Freeze(TRUE));
  EXPECT_TRUE(marquee->Freeze(FALSE));
  // Before any trade the strip loads the idle item.
  ASSERT_TRUE(SpinUntil([&] { return marquee->IsLoaded() != 0; }, 5000));
  ASSERT_GT(marquee->GetGroupCount(), 0);
  const auto* idle = dynamic_cast<const CMarqueeMatchItem*>(marquee->GetGroup(0).front().get());
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->GetIndex(), -1);
  // The same list bound again, or the user's reload of the pane's data, starts a running strip afresh: its
  // items go, it enters from the right edge again and the trades it held are gone.
  struct Restart {
    const char* what;
    std::function<void()> run;
  };
  const Restart kRestarts[] = {
      {"the list bound again", [&] { marquee->BindList(CListID(kListUser, "L1")); }},
      {"the pane reloaded", [&] { pane->SendMessage(WM_PANE_RELOAD, 0, 0); }},
  };
  for (const Restart& restart : kRestarts) {
    SCOPED_TRACE(restart.what);
    ASSERT_TRUE(SpinUntil([&] { return marquee->IsLoaded() != 0 && marquee->GetOffset() > -place.Width(); }, 5000))
        << "the strip runs";
    restart.run();
    EXPECT_EQ(marquee->IsLoaded(), 0);
    EXPECT_EQ(marquee->GetGroupCount(), 0);
    EXPECT_EQ(marquee->GetOffset(), -place.Width());
    EXPECT_TRUE(marquee->GetQueue().GetPending().empty());
    EXPECT_TRUE(marquee->GetQueue().GetReplay().empty());
  }
}

TEST_F(ZIVPaneViewsTest, AListTheStockManagerCannotOpenLeavesAnEmptyView) {
  Open({{PM_TS}}, [&](CMultiPageData&, CPageData& pageData) {
    auto* data = dynamic_cast<ZIVModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TS));
    data->SetUIType(0);
    data->SetListID(CListID(kListUser, "NOPE"));
  });
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page->Frame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(Grids(pane), nullptr);
  std::string symbols;
  EXPECT_EQ(Grids(pane)->GetSelectedSymbols(symbols), 0) << "no trade shown";
  if (pane->GetBoundList() == nullptr) {
    EXPECT_FALSE(pane->IsQuotesSubscribed());
    EXPECT_EQ(Notify(pane, kHqsTick, Payload("AAA.TW", 0, 0, 300)), 0) << "without a list nothing concerns it";
  }
}

TEST_F(ZIVPaneViewsTest, ANewListRebuildsAndTheSameListOnlyRefreshesTheTabs) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}});
  ASSERT_NE(pane, nullptr);
  const int builds = pane->GetBuildCount();
  const size_t marks = page->modifiedLevels.size();
  CListID same(kListUser, "L1");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&same), 0);
  EXPECT_EQ(pane->GetBuildCount(), builds);
  EXPECT_EQ(page->modifiedLevels.size(), marks);
  CListID special(kListSpecial, "L2");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&special), 0);
  EXPECT_EQ(pane->GetBuildCount(), builds) << "a type-3 list is not taken";
  CListID other(kListUser, "L2");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0);
  EXPECT_EQ(pane->GetBuildCount(), builds + 1);
  ASSERT_GT(page->modifiedLevels.size(), marks);
  EXPECT_EQ(page->modifiedLevels.back(), 1);
  EXPECT_EQ(pane->GetListSymbols(), (std::vector<std::string>{"CCC.TW"}));
}

TEST_F(ZIVPaneViewsTest, QueuedRefreshRequestsAreHandledOnce) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}});
  ASSERT_NE(pane, nullptr);
  const int before = pane->GetRefreshCount();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(pane->PostMessage(kZIVMsgRefresh, 0, 0));
  ASSERT_TRUE(SpinUntil([&] { return pane->GetRefreshCount() > before; }));
  SpinFor(50);
  EXPECT_EQ(pane->GetRefreshCount(), before + 1);
}

// Over either view, a change text that names a list symbol rebuilds it.
TEST_F(ZIVPaneViewsTest, AChangeTextNamingAListSymbolRebuildsTheView) {
  for (const char* type : {"1", "2"}) {
    SCOPED_TRACE(type);
    ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", type}});
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(Notify(pane, kZIVNotifySymbolChange, Payload("BBB.TW", kZIVChangeTextOffset, 7, kZIVChangeCodeOffset)),
              0);
    Notify(pane, kZIVNotifySymbolChange, Payload("QQQ.TW", kZIVChangeTextOffset, 7, kZIVChangeCodeOffset));
    Notify(pane, kZIVNotifySymbolChange, Payload("ZZZ.TW", kZIVChangeTextOffset, 8, kZIVChangeCodeOffset));
    Notify(pane, kZIVNotifyChangeCode, Payload("", 4, 9, 0));
    ASSERT_EQ(pane->GetChangeTexts().count(7), 1u);
    EXPECT_EQ(pane->GetChangeTexts().at(7), "BBB.TW QQQ.TW");
    EXPECT_EQ(pane->GetChangeTexts().at(9), "");
    struct Row {
      int code;
      int builds;  // more than before
    };
    const Row kRows[] = {{8, 0}, {9, 0}, {5, 0}, {7, 1}};
    for (const Row& row : kRows) {
      SCOPED_TRACE(row.code);
      const int before = pane->GetBuildCount();
      Notify(pane, kZIVNotifyChangeText, Payload("", 4, row.code, 0));
      EXPECT_EQ(pane->GetBuildCount() - before, row.builds);
    }
    page->DestroyWindow();
  }
}

TEST_F(ZIVPaneViewsTest, CommandStatesFollowTheViewType) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Column", "2"}, {"MarqueeData", "6"}});
  ASSERT_NE(pane, nullptr);
  ZIVModeData* data = pane->GetZIVModeData();
  struct State {
    BOOL enabled, checked;
  };
  struct Row {
    int type;
    State title, columns2, columns3, speed6, speed3;
  };
  const Row kRows[] = {
      {1, {TRUE, TRUE}, {TRUE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}, {FALSE, FALSE}},
      {2, {FALSE, FALSE}, {FALSE, FALSE}, {FALSE, FALSE}, {TRUE, TRUE}, {TRUE, FALSE}},
      {3, {TRUE, TRUE}, {TRUE, TRUE}, {TRUE, FALSE}, {TRUE, TRUE}, {TRUE, FALSE}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    data->SetType(row.type);
    const std::pair<UINT, State> items[] = {{kZIVCmdShowTitle, row.title},
                                            {kZIVCmdColumnsFirst + 1, row.columns2},
                                            {kZIVCmdColumnsFirst + 2, row.columns3},
                                            {kZIVCmdSpeedLast, row.speed6},
                                            {kZIVCmdSpeedFirst + 1, row.speed3}};
    for (const auto& [id, state] : items) {
      SCOPED_TRACE(id);
      CCmdUI ui;
      ui.m_nID = id;
      ASSERT_TRUE(pane->OnUpdateZIVCommand(ui));
      EXPECT_EQ(ui.m_enabled, state.enabled);
      EXPECT_EQ(ui.m_checked, state.checked);
    }
  }
  // Commands: three grids rebuild the view with three; a marquee speed is stored.
  data->SetType(1);
  pane->SendMessage(WM_COMMAND, kZIVCmdColumnsFirst + 2, 0);
  EXPECT_EQ(data->GetColumn(), 3);
  ASSERT_NE(Grids(pane), nullptr);
  EXPECT_EQ(Grids(pane)->GetGridCount(), 3);
  pane->SendMessage(WM_COMMAND, kZIVCmdSpeedFirst, 0);
  EXPECT_EQ(data->GetMarqueeData(), 0);
  // The menu's words follow the speeds: speed 0 takes the largest step.
  EXPECT_EQ(LoadString(kZIVCmdSpeedFirst), "快速");
  EXPECT_EQ(LoadString(kZIVCmdSpeedFirst + 1), "中速");
  EXPECT_EQ(LoadString(kZIVCmdSpeedLast), "慢速");
  pane->SendMessage(WM_COMMAND, kZIVCmdShowTitle, 0);
  EXPECT_FALSE(data->GetShowTitle());
  EXPECT_TRUE(pane->GetTitleRect().IsRectEmpty());
  // The pane menu leaves the view items of the match views and greys the group item without a selection.
  std::unique_ptr<CMenu> menu = pane->BuildPaneMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetMenuState(2, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_EQ(menu->GetMenuState(3, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_NE(menu->GetMenuState(kZIVCmdAddToGroup, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(ZIVPaneViewsTest, TheColumnSettingIsClampedToOneToFiveMatchGrids) {
  const struct {
    const char* column;
    int grids;
  } rows[] = {{"0", 1}, {"-2", 1}, {"1", 1}, {"3", 3}, {"5", 5}, {"7", 5}, {"9", 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.column);
    ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}, {"Column", row.column}});
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(Grids(pane), nullptr);
    EXPECT_EQ(Grids(pane)->GetGridCount(), row.grids);
    page->DestroyWindow();
  }
}

// A trade of a list symbol in the marquee: queued once, its item names the symbol, and a right click on it opens
// the pane's symbol menu for its list entry.
TEST_F(ZIVPaneViewsTest, TheMarqueesTradeItemOpensThePanesSymbolMenu) {
  CQuoteStore::SetField("BBB.TW", kFieldName, 0, "BBB");
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "2"}});
  ASSERT_NE(pane, nullptr);
  auto* marquee = dynamic_cast<CMarqueeMatch*>(pane->GetView());
  ASSERT_NE(marquee, nullptr);
  marquee->BindList(CListID(kListUser, "L1"));
  QuoteFields tick;
  tick[kTickFieldTime].number = 9 * 3600 + 30;
  tick[kFieldLast].number = 512;
  tick[kTickFieldVolume].number = 3;
  CQuoteStore::AddTick("BBB.TW", CMatchStockBuffer::kTradeTickFrequency, tick);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("BBB.TW", 0, 0, 300)), 1);
  ASSERT_EQ(marquee->GetQueue().GetPending().size(), 1u);
  EXPECT_EQ(marquee->GetQueue().GetPending().front().symbolId, "BBB.TW");
  EXPECT_EQ(marquee->GetQueue().GetPending().front().timeText, "09:00:30");
  EXPECT_EQ(Notify(pane, kHqsQuote, Payload("BBB.TW", 0, 0, 300)), 1);
  EXPECT_EQ(marquee->GetQueue().GetReplay().size(), 1u) << "no new trade, nothing queued again";
  ASSERT_TRUE(SpinUntil([&] { return marquee->IsLoaded() != 0; }, 5000));
  const auto* item = dynamic_cast<const CMarqueeMatchItem*>(marquee->GetGroup(0).front().get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetSymbolID(), "BBB.TW") << "the strip starts with the waiting trade";
  EXPECT_EQ(item->GetText(), "BBB") << "its name";
  marquee->SetFreeze(1);
  CRect client;
  marquee->GetClientRect(&client);
  // The strip enters from the right edge: move it so the item lies in view.
  ASSERT_TRUE(SpinUntil(
      [&] {
        for (int x = 0; x < client.Width(); ++x)
          for (int y = 0; y < client.Height(); ++y)
            if (marquee->HitTestItem(x, y, nullptr, nullptr)) return true;
        marquee->SetFreeze(0);
        SpinFor(20);
        marquee->SetFreeze(1);
        return false;
      },
      10000))
      << "the trade's name comes into view";
  CPoint at(-1, -1);
  for (int x = 0; x < client.Width() && at.x < 0; ++x)
    for (int y = 0; y < client.Height() && at.x < 0; ++y)
      if (marquee->HitTestItem(x, y, nullptr, nullptr)) at = CPoint(x, y);
  std::vector<UINT> shown;
  CMenu::TrackResponder before = CMenu::SetTrackResponder([&](const CMenu& menu) {
    shown.push_back(static_cast<UINT>(menu.GetMenuItemCount()));
    return 0u;
  });
  CPoint screen = at;
  ClientToScreen(marquee->GetSafeHwnd(), &screen);
  marquee->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(marquee->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
  CMenu::SetTrackResponder(before);
  EXPECT_EQ(shown.size(), 1u) << "a menu opened";
  EXPECT_EQ(pane->GetPickedSymbol(), "BBB.TW") << "the pane's symbol menu of the trade's list entry";
}

// A relayout that leaves the grids where they stood repaints none of grid 0's rows but the newest trade's and the
// position's (the other grids wholly); trades shown after it repaint only their rows; a list bound afresh all.
TEST_F(ZIVPaneViewsTest, ARelayoutInPlaceRepaintsOnlyTheRowsOfGridZeroItChanges) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}, {"Column", "2"}});
  ASSERT_NE(pane, nullptr);
  ZIVMatchGrids* view = Grids(pane);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetGridCount(), 2);
  CMatchGrid* first = view->GetGrid(0);
  CMatchGrid* second = view->GetGrid(1);
  ASSERT_GT(first->GetVisibleRowCount(0), CMatchGridCircle::kRowsWithoutSeparator);
  for (int n = 0; n < 4; ++n) {
    QuoteFields tick;
    tick[kTickFieldTime].number = 9 * 3600 + n;
    tick[kFieldLast].number = 500 + n;
    tick[kTickFieldVolume].number = n + 1;
    CQuoteStore::AddTick(kSymbols[n % 3], CMatchStockBuffer::kTradeTickFrequency, tick);
    Notify(pane, kHqsTick, Payload(kSymbols[n % 3], 0, 0, 300));
  }
  ASSERT_EQ(view->GetCircle().GetRing().GetCount(), 4);
  SpinFor(50);

  std::vector<std::pair<HWND, CRect>> marked;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { marked.emplace_back(hwnd, rect); });
  const auto area = [&](const CWnd* grid) {
    CRect all;
    for (const auto& [hwnd, rect] : marked)
      if (hwnd == grid->GetSafeHwnd()) all.UnionRect(all, rect);
    return all;
  };
  pane->RecalcLayout();
  const CRect relaidFirst = area(first), relaidSecond = area(second);
  marked.clear();
  QuoteFields tick;
  tick[kTickFieldTime].number = 9 * 3600 + 10;
  tick[kFieldLast].number = 520;
  tick[kTickFieldVolume].number = 9;
  CQuoteStore::AddTick("BBB.TW", CMatchStockBuffer::kTradeTickFrequency, tick);
  Notify(pane, kHqsTick, Payload("BBB.TW", 0, 0, 300));
  const CRect tradedFirst = area(first), tradedSecond = area(second);
  // The list bound afresh shows no trade: every grid is drawn anew.
  marked.clear();
  view->BindList(CListID(kListUser, "L1"));
  const CRect reboundFirst = area(first);
  CWnd::SetInvalidateObserver(nullptr);

  CRect row, client;
  ASSERT_TRUE(first->GetRowRect(0, &row));
  second->GetClientRect(&client);
  // Trades 1 to 4 fill rows 0 to 3: the relayout repaints row 3 (the newest, unmarked and marked again) and row 4,
  // the position.
  CRect expected;
  ASSERT_TRUE(first->GetRowRect(3, &expected));
  CRect position;
  ASSERT_TRUE(first->GetRowRect(4, &position));
  expected.UnionRect(expected, position);
  EXPECT_EQ(relaidFirst.top, expected.top);
  EXPECT_EQ(relaidFirst.bottom, expected.bottom);
  EXPECT_EQ(relaidSecond, client) << "the other grid is repainted wholly";
  // The fifth trade: row 3 unmarked, row 4 shown and marked, row 5 the separator.
  ASSERT_TRUE(first->GetRowRect(5, &position));
  EXPECT_EQ(tradedFirst.top, expected.top);
  EXPECT_EQ(tradedFirst.bottom, position.bottom);
  EXPECT_TRUE(tradedSecond.IsRectEmpty()) << "the other grid shows nothing new";
  EXPECT_EQ(view->GetCircle().GetRing().GetCount(), 0);
  EXPECT_EQ(reboundFirst, client) << "grid 0 drawn anew";
}

// The title names the trades' list: a user list by its name, every symbol's list and a missing default by the
// all-symbols word, any other list (a symbol text) by the default list's name behind its word.
TEST_F(ZIVPaneViewsTest, TheTitleCaptionsTheListByItsKind) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}});
  ASSERT_NE(pane, nullptr);
  ZIVMatchGrids* view = Grids(pane);
  ASSERT_NE(view, nullptr);
  const std::string all = LoadString(kStrAllSymbols);
  const std::string defaultList = LoadString(kStrDefaultList) + "(First)";
  ASSERT_FALSE(all.empty());
  struct Row {
    CListID id;
    std::string caption;
  };
  const Row kRows[] = {
      {CListID(kListUser, "L2"), "Second"},
      {CListID(kListAll, ""), all},
      {CListID(kListSymbols, "AAA.TW,BBB.TW"), defaultList},
      // The settings take the default list as the user list it is.
      {CListID(kListDefault, ""), "First"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.caption);
    pane->GetZIVModeData()->SetListID(row.id);
    EXPECT_EQ(view->GetListCaption(), row.caption);
  }
  // Without a default list the other kinds take the all-symbols word too.
  stockMgr.GetSymbolListMgr()->SetDefaultListID("NONE");
  pane->GetZIVModeData()->SetListID(CListID(kListSymbols, "AAA.TW"));
  EXPECT_EQ(view->GetListCaption(), all);
}

// The grids take their fonts from the pane's time-and-sales settings: a larger font there makes taller rows, so
// fewer fit in the same grid, and its digits' cut texts are measured anew.
TEST_F(ZIVPaneViewsTest, TheMatchGridsTakeThePanesTimeAndSalesFonts) {
  // The font manager with its faces, as start-up has it.
  ASSERT_TRUE(CFontMgr2::Init());
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}, {"Column", "2"}});
  ASSERT_NE(pane, nullptr);
  ZIVMatchGrids* view = Grids(pane);
  ASSERT_NE(view, nullptr);
  ZIVModeData* data = pane->GetZIVModeData();
  ASSERT_NE(data, nullptr);
  CMatchGrid* grid = view->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  const int rowsBefore = grid->GetVisibleRowCount(0);
  ASSERT_GT(rowsBefore, 1);
  ASSERT_TRUE(data->GetFontRef(kFontKindText)) << "the settings give the grids a font";
  const int heightBefore = data->GetFontRef(kFontKindText)->GetHeight();
  data->SetFontSize(2 * kFontSize);
  ASSERT_GT(data->GetFontRef(kFontKindText)->GetHeight(), heightBefore);
  view->OnFontsChanged();
  for (int g = 0; g < view->GetGridCount(); ++g) {
    CMatchGrid* each = view->GetGrid(g);
    each->UpdateLayout();
    EXPECT_LT(each->GetVisibleRowCount(0), rowsBefore) << "grid " << g << " draws rows in the larger font";
  }
}
