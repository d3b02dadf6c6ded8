// The quote pane's symbol list: the list ids it takes under its locks and selected groups, the two list
// combos, the linked sort of a warrant page and page cycling.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitle.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DlgControls.h"
#include "quote/QuoteConstants.h"
#include "ext/login/KvsProxy.h"
#include "quote/QuoteGrid.h"
#include "quote/tests/QuotePaneFixture.h"
#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// A quote pane in a page over user lists, groups of two exchanges and a holdings list.
class QuoteListsTest : public QuotePaneTestBase {
 protected:
  // L1 and L4 hold the same symbols, but only L1 has a heading. Tests that count rows by index use
  // L4, where row and symbol numbers agree. A group list is named by its group and sub-group
  // together, such as "TSE,Semis".
  void SetUp() override {
    SetUpQuotePane();
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW", "0050.TW", "4743.TW"}) AddQuoteSymbol(id);
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    lists->AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    lists->AddSymbolList("L2", kListUser, "Other", "0050.TW", 1);
    lists->AddSymbolList("L4", kListUser, "Plain", "2330.TW,2317.TW,2882.TW", 1);
    lists->AddGroup(kGroupNormal, "TSE", "Semis", {"2330.TW", "2317.TW"});
    lists->AddGroup(kGroupNormal, "TSE", "Banks", {"2882.TW"});
    lists->AddGroup(kGroupNormal, "OTC", "Bio", {"4743.TW"});
    CKVTitle set("T1", "Basic", 0);
    // The column at index 1 shows field 2. Tests read that index to tell this column set from
    // another.
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  void OpenQuote(const CListID& list, const std::function<void(CQuoteModeData&)>& adjust) {
    OpenQuotePage(list, "T1", adjust);
  }
  // L5: sixty symbols C000.TW ... C059.TW.
  void AddLongList() {
    std::string ids;
    for (int i = 0; i < 60; ++i) {
      char id[16];
      std::snprintf(id, sizeof(id), "C%03d.TW", i);
      AddQuoteSymbol(id);
      ids += (ids.empty() ? "" : ",") + std::string(id);
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("L5", kListUser, "Long", ids, 1);
  }
  // Takes the list from the pane's settings, not from its rows, so tests check the rows or the
  // cursor symbol separately.
  CListID Current() const { return *Pane()->GetQuoteModeData()->GetListID(1); }
  std::string Symbol() const {
    std::string symbol;
    Pane()->GetSymbol(symbol);
    return symbol;
  }
  // The selected groups: user lists, the TSE group, holdings lists, and a group the manager does not know.
  static void SelectGroups(CQuoteModeData& data) {
    // Types and ids are parallel: entry i of one belongs to entry i of the other, and the
    // selection names these entries by index. So index 1 is the group TSE, and index 3 is the
    // unknown NOPE.
    data.SetGroupTypes({kListUser, kListGroup, kListTrade, kListGroup});
    data.SetGroupIDs({"", "TSE", "", "NOPE"});
    data.SetSelectedGroups({0, 1, 2, 3});
  }
};

TEST_F(QuoteListsTest, ListIdsUnderTheLocksAndTheSelectedGroups) {
  struct Case {
    const char* name;
    int lockSymbol;
    bool lockGroup;
    bool groups;
    CListID start;
    CListID sent;
    // The result alone does not say whether the list was taken: a sub-group dropped by the group
    // lock also returns TRUE. That is why the list afterwards is compared as well.
    LRESULT result;
    CListID after;
  };
  const CListID mine(kListUser, "L1"), other(kListUser, "L2"), semis(kListGroup, "TSE,Semis"),
      banks(kListGroup, "TSE,Banks"), bio(kListGroup, "OTC,Bio"), text(kListSymbols, "0050.TW");
  // Under the group lock the part before the comma decides. From "TSE,Semis" the pane takes
  // "TSE,Banks", while "OTC,Bio" leaves it where it was. With groups selected, "OTC,Bio" is
  // refused with FALSE, because OTC is not among them.
  const Case kCases[] = {
      {"a locked pane refuses", 1, false, false, mine, other, FALSE, mine},
      {"a free pane takes another list", 0, false, false, mine, other, TRUE, other},
      {"a sub-group of the same group", 0, true, false, semis, banks, TRUE, banks},
      {"another group's sub-group is dropped", 0, true, false, semis, bio, TRUE, semis},
      {"a symbol text passes the group lock", 0, true, false, semis, text, TRUE, text},
      {"the same text of another kind", 0, false, false, mine, CListID(kListTrade, "L1"), TRUE,
       CListID(kListTrade, "L1")},
      {"a group no selected group offers", 0, false, true, mine, bio, FALSE, mine},
      {"a group a selected group offers", 0, false, true, mine, banks, TRUE, banks},
  };
  // A holdings list with the text L1 of the user list, so that one case changes only the kind. It
  // is added here and not in SetUp, because the combo test expects that there are no holdings
  // lists.
  stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListTrade, "Holdings", "0050.TW", 1);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenQuote(c.start, [&](CQuoteModeData& data) {
      data.SetLockSymbol(c.lockSymbol);
      data.SetLockGroup(c.lockGroup);
      if (c.groups) SelectGroups(data);
    });
    ASSERT_NE(Pane(), nullptr);
    CListID sent = c.sent;
    EXPECT_EQ(Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&sent), 0), c.result);
    // Kind and text are both compared, as two lists of different kinds can share the text L1.
    EXPECT_EQ(Current().GetType(), c.after.GetType());
    EXPECT_EQ(Current().GetText(), c.after.GetText());
    page->DestroyWindow();
  }
}

TEST_F(QuoteListsTest, TheSameListAgainChangesNothingAndAForcedListPassesTheLock) {
  OpenQuote(CListID(kListUser, "L1"), [](CQuoteModeData& data) { data.SetLockSymbol(1); });
  ASSERT_NE(Pane(), nullptr);
  // Moves the cursor off the first row, stepping over the heading to 2317.TW. The cursor position
  // then shows whether the rows were loaded again.
  Pane()->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(Symbol(), "2317.TW");
  // The lock has to be off here, since a locked pane answers a sent list with FALSE and the
  // repeated list would not be tested.
  Pane()->GetQuoteModeData()->SetLockSymbol(0);
  // A second object with equal content, so the pane must recognise the list by its value and not
  // by its address.
  CListID same(kListUser, "L1");
  EXPECT_EQ(Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&same), 0), TRUE);
  EXPECT_EQ(Symbol(), "2317.TW") << "no reload";
  Pane()->GetQuoteModeData()->SetLockSymbol(1);
  // The text starts with a number for the kind; what follows its comma, "OTC,Bio", becomes the
  // list's text. The lock was set again just above, and the forced list still gets through.
  EXPECT_EQ(Pane()->SendMessage(WM_PANE_FORCE_SYMBOL, reinterpret_cast<WPARAM>("2,OTC,Bio"), 0), TRUE);
  EXPECT_EQ(Current().GetText(), "OTC,Bio");
  EXPECT_EQ(Symbol(), "4743.TW");
  // A text that cannot be read as a list is refused and leaves the forced list in place.
  EXPECT_EQ(Pane()->SendMessage(WM_PANE_FORCE_SYMBOL, reinterpret_cast<WPARAM>("no list"), 0), FALSE);
  EXPECT_EQ(Current().GetText(), "OTC,Bio");
}

TEST_F(QuoteListsTest, ALockedPaneStillTakesALinkedSort) {
  OpenQuote(CListID(kListUser, "L4"), [](CQuoteModeData& data) { data.SetLockSymbol(1); });
  ASSERT_NE(Pane(), nullptr);
  struct Case {
    const char* text;
    // The entry numbers of the rows from top to bottom. L4 has no heading, so before the first
    // sort they are 0, 1, 2 for 2330.TW, 2317.TW and 2882.TW.
    std::vector<int> entries;
    int sortColumn;
    const char* symbol;
  };
  // The cases build on each other. "Idxs:2,0,1" puts entry 2 (2882.TW) first, then 0 (2330.TW) and
  // 1 (2317.TW). In the third, index 7 is no row of the list, so the order stays, yet the sort
  // column becomes 49 and the cursor goes to 2330.TW. The fourth has no indexes at all and changes
  // nothing, not even column or cursor.
  const Case kCases[] = {
      {"sort:2882.TW,0,48,1;Idxs:2,0,1-IDs:2882.TW,2330.TW,2317.TW", {2, 0, 1}, 48, "2882.TW"},
      // The same sort again changes nothing; an index list that is not the rows' own leaves the rows.
      {"sort:2882.TW,0,48,1;Idxs:2,0,1-IDs:2882.TW,2330.TW,2317.TW", {2, 0, 1}, 48, "2882.TW"},
      {"sort:2330.TW,0,49,2;Idxs:7,0,1-IDs:", {2, 0, 1}, 49, "2330.TW"},
      {"sort:2317.TW,0,48,2;Idxs:", {2, 0, 1}, 49, "2330.TW"},
  };
  // The message carries a list id besides the sort text. With a sort text in LPARAM the pane must
  // leave that id alone, so L4 is still expected at the end.
  CListID any(kListUser, "L2");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&any), reinterpret_cast<LPARAM>(c.text)),
              TRUE);
    std::vector<int> entries;
    for (const QuoteRow& row : Pane()->GetRows()) entries.push_back(row.entry);
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetSortColumn(), c.sortColumn);
    EXPECT_EQ(Symbol(), c.symbol);
    EXPECT_EQ(Current().GetText(), "L4") << "a sort text is no list";
  }
}

// Groups of the second family are offered only to a login whose features include them.
TEST_F(QuoteListsTest, SecondFamilyGroupsNeedTheirFeature) {
  stockMgr.GetSymbolListMgr()->AddGroup(kGroupSecond, "ZG", "Picks", {"0050.TW"});
  // Reads the combo anew on each call, because its entries change with every login.
  auto texts = [this] {
    std::vector<std::string> out;
    for (int i = 0; i < Pane()->GetKindCombo()->GetCount(); ++i) out.push_back(Pane()->GetKindCombo()->GetLBText(i));
    return out;
  };
  // ZEP02 in the second case is not enough: ZG appears only in the third, whose features include
  // ZEP01. It then comes before TSE, in the order of the selected groups.
  const struct {
    const char* features;  // nullptr: nobody logged in
    std::vector<std::string> kinds;
  } kCases[] = {
      {nullptr, {"TSE"}},
      {"A1;ZEP02", {"TSE"}},
      {"A1;ZEP01;B2", {"ZG", "TSE"}},
  };
  OpenQuote(CListID(kListGroup, "TSE,Semis"), [](CQuoteModeData& data) {
    data.SetGroupTypes({kListGroup2, kListGroup});
    data.SetGroupIDs({"ZG", "TSE"});
    data.SetSelectedGroups({0, 1});
  });
  ASSERT_NE(Pane(), nullptr);
  for (const auto& c : kCases) {
    // Ends the login of the case before, so its features cannot carry over. For the case without
    // features this is the whole setup.
    KVSFini();
    if (c.features != nullptr) {
      const std::string login = std::string("<Result><Data Code=\"0\"><Features>") + c.features +
                                "</Features></Data></Result>";
      ASSERT_TRUE(KVSDefaultLogin(login.c_str()));
    }
    // The page was opened before these logins, so the group names are loaded and the combo filled
    // again, in that order, to bring in the new features.
    Pane()->LoadGroupNames();
    Pane()->FillKindCombo();
    EXPECT_EQ(texts(), c.kinds) << (c.features != nullptr ? c.features : "no login");
  }
  // The login does not belong to the fixture, so it is ended here and not left to the tests that
  // follow.
  KVSFini();
}

TEST_F(QuoteListsTest, TheCombosOfferTheSelectedGroupsAndChooseLists) {
  OpenQuote(CListID(kListUser, "L1"), [](CQuoteModeData& data) { SelectGroups(data); });
  ASSERT_NE(Pane(), nullptr);
  CComboBox* kinds = Pane()->GetKindCombo();
  CComboBox* lists = Pane()->GetListCombo();
  ASSERT_NE(kinds, nullptr);
  ASSERT_NE(lists, nullptr);
  auto texts = [](CComboBox* combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo->GetCount(); ++i) out.push_back(combo->GetLBText(i));
    return out;
  };
  // Holdings lists are left out while there are none, and so is the group the manager does not know.
  EXPECT_EQ(texts(kinds), (std::vector<std::string>{LoadString(IDS_QUOTE_USER_LISTS), "TSE"}));
  EXPECT_EQ(kinds->GetCurSel(), 0);
  EXPECT_EQ(texts(lists), (std::vector<std::string>{"Mine", "Other", "Plain"}));
  EXPECT_EQ(lists->GetCurSel(), 0);

  // SelectAsUser stands for a choice made by hand. Choosing a kind also chooses its first list,
  // here "TSE,Semis", and fills the list combo with the sub-groups of that kind.
  kinds->SelectAsUser(1);
  EXPECT_EQ(Current().GetType(), kListGroup);
  EXPECT_EQ(Current().GetText(), "TSE,Semis");
  EXPECT_EQ(texts(lists), (std::vector<std::string>{"Semis", "Banks"}));
  EXPECT_EQ(kinds->GetCurSel(), 1);
  lists->SelectAsUser(1);
  EXPECT_EQ(Current().GetText(), "TSE,Banks");
  // The cursor symbol shows that the rows were loaded too and not just the list id changed.
  EXPECT_EQ(Symbol(), "2882.TW");
  // Going back to the user lists lands on the first of them, L1.
  kinds->SelectAsUser(0);
  EXPECT_EQ(Current().GetType(), kListUser);
  EXPECT_EQ(Current().GetText(), "L1");
  page->DestroyWindow();

  struct Case {
    int lockSymbol;
    bool lockGroup;
    BOOL kindsEnabled;
    BOOL listsEnabled;
  };
  // The group lock disables only the kind combo, so another list of the same kind can still be
  // chosen. The symbol lock disables both combos. The last case has no lock and shows that both
  // are otherwise enabled.
  for (const Case& c : {Case{0, true, FALSE, TRUE}, Case{1, false, FALSE, FALSE}, Case{0, false, TRUE, TRUE}}) {
    OpenQuote(CListID(kListUser, "L1"), [&](CQuoteModeData& data) {
      SelectGroups(data);
      data.SetLockSymbol(c.lockSymbol);
      data.SetLockGroup(c.lockGroup);
    });
    ASSERT_NE(Pane(), nullptr);
    EXPECT_EQ(Pane()->GetKindCombo()->IsWindowEnabled(), c.kindsEnabled) << c.lockSymbol << c.lockGroup;
    EXPECT_EQ(Pane()->GetListCombo()->IsWindowEnabled(), c.listsEnabled) << c.lockSymbol << c.lockGroup;
    page->DestroyWindow();
  }
}

// Changed settings: a new list id reloads the rows, new selected groups refill the kind combo, the symbol lock
// switches both combos, a new column set is applied; settings that change nothing of these keep the rows.
TEST_F(QuoteListsTest, ChangedSettingsApplyTheirListsAndColumnSet) {
  CKVTitle other("T2", "Other", 0);
  // Field 48 stands at index 1 here, where T1 has field 2, so this one index tells which column
  // set the grid uses.
  for (int field : {1, 48}) other.AddColumn(field);
  stockMgr.GetTitleMgr()->Add(other);
  OpenQuote(CListID(kListUser, "L1"), [](CQuoteModeData&) {});
  ASSERT_NE(Pane(), nullptr);
  // Copies the settings as they are now. Each step below changes one setting in a fresh copy, so
  // everything applied before stays and only that one difference is tested.
  auto settings = [this] {
    CQuoteModeData copy;
    copy.Copy(*Pane()->GetQuoteModeData());
    return copy;
  };
  // Leaves out headings, which is why L1 gives three symbols although it has four rows.
  auto symbols = [this] {
    std::vector<std::string> ids;
    for (const QuoteRow& row : Pane()->GetRows())
      if (row.IsSymbol()) ids.push_back(Pane()->GetEntryStockKey(row.entry)->GetSymbolID());
    return ids;
  };
  ASSERT_EQ(symbols(), (std::vector<std::string>{"2330.TW", "2317.TW", "2882.TW"}));

  CQuoteModeData same = settings();
  const size_t marks = page->modifiedLevels.size();
  EXPECT_TRUE(Pane()->ApplyModeData(same));
  EXPECT_EQ(symbols(), (std::vector<std::string>{"2330.TW", "2317.TW", "2882.TW"}));
  // Applying settings marks the page as modified even when they equal the old ones.
  EXPECT_GT(page->modifiedLevels.size(), marks);

  CQuoteModeData list = settings();
  list.SetListID(CListID(kListUser, "L2"));
  EXPECT_TRUE(Pane()->ApplyModeData(list));
  EXPECT_EQ(Current().GetText(), "L2");
  EXPECT_EQ(symbols(), (std::vector<std::string>{"0050.TW"}));

  CQuoteModeData groups = settings();
  SelectGroups(groups);
  EXPECT_TRUE(Pane()->ApplyModeData(groups));
  EXPECT_EQ(Pane()->GetKindCombo()->GetCount(), 2) << "user lists and the TSE group";

  CQuoteModeData locked = settings();
  locked.SetLockSymbol(1);
  EXPECT_TRUE(Pane()->ApplyModeData(locked));
  EXPECT_FALSE(Pane()->GetKindCombo()->IsWindowEnabled());
  EXPECT_FALSE(Pane()->GetListCombo()->IsWindowEnabled());
  // This copy is taken after the lock was applied and carries it, so the lock must be cleared by
  // name.
  CQuoteModeData unlocked = settings();
  unlocked.SetLockSymbol(0);
  EXPECT_TRUE(Pane()->ApplyModeData(unlocked));
  EXPECT_TRUE(Pane()->GetKindCombo()->IsWindowEnabled());
  EXPECT_TRUE(Pane()->GetListCombo()->IsWindowEnabled());

  CQuoteModeData columns = settings();
  columns.SetTitleListID("T2");
  EXPECT_TRUE(Pane()->ApplyModeData(columns));
  EXPECT_EQ(Pane()->GetTitleList()->GetID(), "T2");
  EXPECT_EQ(Pane()->GetGrid(0)->GetColumnField(1), 48);
}

// What a settings sheet changes in the matrix of grids, the header switch and the fonts shows at once.
TEST_F(QuoteListsTest, ChangedSettingsLayOutTheMatrixHeaderAndFontsAgain) {
  OpenQuote(CListID(kListUser, "L1"), [](CQuoteModeData&) {});
  ASSERT_NE(Pane(), nullptr);
  const auto settings = [this] {
    CQuoteModeData copy;
    copy.Copy(*Pane()->GetQuoteModeData());
    return copy;
  };
  ASSERT_EQ(Pane()->GetGrid(1), nullptr) << "one grid to start with";
  CQuoteModeData matrix = settings();
  matrix.SetRow(2);
  matrix.SetColumn(2);
  EXPECT_TRUE(Pane()->ApplyModeData(matrix));
  // Two rows of two grids give the indexes 0 to 3; index 4 must then be empty. A width above zero
  // shows that a grid was not only created but also placed.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(Pane()->GetGrid(i), nullptr) << i;
    CRect rect;
    Pane()->GetGrid(i)->GetWindowRect(&rect);
    EXPECT_GT(rect.Width(), 0) << i;
    EXPECT_EQ(Pane()->GetGrid(i)->GetColumnField(1), 2) << "the column set reaches every new grid";
  }
  EXPECT_EQ(Pane()->GetGrid(4), nullptr);
  CQuoteModeData header = settings();
  header.SetShowHeader(0);
  EXPECT_TRUE(Pane()->ApplyModeData(header));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Pane()->GetGrid(i)->GetHeaderHeight(), 0) << i;
  // Measured after the header is off and before the font changes, so that only the larger font can
  // explain the taller row.
  const int rowHeight = Pane()->GetGrid(0)->GetRowHeight();
  CQuoteModeData fonts = settings();
  fonts.SetFontSize(fonts.GetFontSize() + 8);
  EXPECT_TRUE(Pane()->ApplyModeData(fonts));
  EXPECT_GT(Pane()->GetGrid(0)->GetRowHeight(), rowHeight);
}

TEST_F(QuoteListsTest, AListOfNoSelectedGroupTakesTheFirstGroupsList) {
  // The page opens with a list that its only selected group, TSE, does not offer. At opening the
  // pane replaces such a list by the group's first one, while a list sent to an open pane is
  // refused.
  OpenQuote(CListID(kListGroup, "OTC,Bio"), [](CQuoteModeData& data) {
    data.SetGroupTypes({kListGroup});
    data.SetGroupIDs({"TSE"});
    data.SetSelectedGroups({0});
  });
  ASSERT_NE(Pane(), nullptr);
  EXPECT_EQ(Current().GetText(), "TSE,Semis");
  EXPECT_EQ(Symbol(), "2330.TW");
}

TEST_F(QuoteListsTest, PageCyclingPagesALongListAndWraps) {
  AddLongList();
  OpenQuote(CListID(kListUser, "L5"), [](CQuoteModeData& data) { data.SetCycleTime(3); });
  ASSERT_NE(Pane(), nullptr);
  // This local hides the fixture's page member for the rest of the test; here it is the number of
  // rows in one page.
  const int page = Pane()->GetRowsPerGrid();
  ASSERT_GT(page, 0);
  ASSERT_LT(page, 30) << "the list needs more than two pages";
  auto top = [this] { return Pane()->GetQuoteModeData()->GetScreenStart(); };
  // Sends the timer message itself, so the test does not wait and one call is exactly one step of
  // cycling.
  auto tick = [this] { Pane()->SendMessage(WM_TIMER, kQuotePageCycleTimer, 0); };
  tick();
  EXPECT_EQ(top(), 0) << "cycling is off";
  // The Scroll Lock key turns cycling on; further down the menu command turns it off.
  Pane()->SendMessage(WM_KEYDOWN, VK_SCROLL, 0);
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetCycleMode(), 1);
  std::vector<int> tops;
  // Rounds up, so that a partly filled last page counts. With 25 rows per page, (60 + 24) / 25
  // gives 3 pages.
  const int pages = (60 + page - 1) / page;
  for (int i = 0; i < pages; ++i) {
    tick();
    tops.push_back(top());
  }
  std::vector<int> expected;
  // With 25 rows per page the loop adds only 25. The last page starts at 35 and not at 50, so that
  // it is full, and the third tick returns to 0: the list is 25, 35, 0.
  for (int i = 1; i < pages - 1; ++i) expected.push_back(i * page);
  expected.push_back(60 - page);  // the last page ends with the last row
  expected.push_back(0);          // and wraps to the first
  EXPECT_EQ(tops, expected);
  Pane()->SendMessage(WM_COMMAND, ID_QUOTE_TOGGLE_CYCLE, 0);
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetCycleMode(), 0);
  tick();
  // The page was at 0 when cycling was turned off, and a further tick must leave it there.
  EXPECT_EQ(top(), 0);

  // A list that fits never moves.
  CListID mine(kListUser, "L1");
  Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&mine), 0);
  // Cycling has to be on again; with it off the page would stay at 0 whatever the length of the
  // list.
  Pane()->SendMessage(WM_COMMAND, ID_QUOTE_TOGGLE_CYCLE, 0);
  tick();
  tick();
  EXPECT_EQ(top(), 0);
}

TEST_F(QuoteListsTest, ALinkedSymbolOfTheListComesIntoView) {
  AddLongList();
  struct Case {
    const char* name;
    CListID list;
    int lockSymbol;
    const char* sent;
    const char* cursor;
    // Tells whether the page must have scrolled. Each page opens at row 0, so a start above 0 is
    // enough to show it.
    bool moved;
  };
  // C045.TW is in row 45, which is below the first page. In the other cases the cursor stays on
  // the first row of the list: the symbol is missing, the pane is locked, or the list is a symbol
  // text, which does not follow even a symbol it contains.
  const Case kCases[] = {
      {"a symbol scrolled out of view", CListID(kListUser, "L5"), 0, "C045.TW", "C045.TW", true},
      {"a symbol the list lacks", CListID(kListUser, "L5"), 0, "2330.TW", "C000.TW", false},
      {"a locked pane", CListID(kListUser, "L5"), 1, "C045.TW", "C000.TW", false},
      {"a symbol-text list", CListID(kListSymbols, "2330.TW,2317.TW"), 0, "2317.TW", "2330.TW", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenQuote(c.list, [&](CQuoteModeData& data) { data.SetLockSymbol(c.lockSymbol); });
    ASSERT_NE(Pane(), nullptr);
    Pane()->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(c.sent), 0);
    EXPECT_EQ(Symbol(), c.cursor);
    const int top = Pane()->GetQuoteModeData()->GetScreenStart();
    EXPECT_EQ(top > 0, c.moved);
    if (c.moved) {
      // Together with the next check this means that row 45 is visible: the page starts at or
      // above it and ends below it. The exact start is left open.
      EXPECT_LE(top, 45);
      EXPECT_GT(top + Pane()->GetRowsPerGrid(), 45);
      std::string active;
      // The pane's settings must name the new symbol as well, not only the cursor.
      Pane()->GetQuoteModeData()->GetSymbolID(active);
      EXPECT_EQ(active, c.sent);
    }
    EXPECT_EQ(Current().GetType(), c.list.GetType()) << "the list stays";
    page->DestroyWindow();
  }
}

TEST_F(QuoteListsTest, TheHeaderCaptionNamesTheList) {
  // L2 is called "Other". A list that is only a symbol text has no name of its own, so its caption
  // is the default list's label with that name in brackets.
  stockMgr.GetSymbolListMgr()->SetDefaultListID("L2");
  struct Case {
    CListID list;
    std::string caption;
  };
  const Case kCases[] = {
      {CListID(kListUser, "L1"), "Mine"},
      {CListID(kListGroup, "TSE,Banks"), "Banks"},
      {CListID(kListAll, ""), LoadString(IDS_QUOTE_ALL_SYMBOLS)},
      {CListID(kListSymbols, "2330.TW"), LoadString(IDS_QUOTE_DEFAULT_LIST) + "(Other)"},
  };
  for (const Case& c : kCases) {
    OpenQuote(c.list, [](CQuoteModeData&) {});
    ASSERT_NE(Pane(), nullptr);
    std::string caption;
    Pane()->FormatListCaption(caption);
    EXPECT_EQ(caption, c.caption) << c.list.ToString();
    page->DestroyWindow();
  }
  // If this text could not be loaded, it would be missing on both sides of the comparison above
  // and the case would still pass, so it is checked on its own.
  EXPECT_FALSE(LoadString(IDS_QUOTE_DEFAULT_LIST).empty());
}

TEST_F(QuoteListsTest, TheHeaderLinksOpenTheListAndColumnEditorsUnderTheLinkCursor) {
  // The folder must be set before the link cursor is loaded, or the cursor files would not be
  // found.
  SetCursorFolder(std::string(VK_SOURCE_DIR) + "/res/cursors");
  OpenQuote(CListID(kListUser, "L1"), SelectGroups);
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  const CRect list = pane->GetEditListRect();
  const CRect columns = pane->GetEditColumnsRect();
  ASSERT_FALSE(list.IsRectEmpty());
  ASSERT_FALSE(columns.IsRectEmpty());
  // At least 6 pixels must lie between the two links, so that one point cannot hit both.
  EXPECT_LE(list.right + 6, columns.left) << "the list link stands left of the column link";
  for (CComboBox* combo : {pane->GetKindCombo(), pane->GetListCombo()}) {
    CRect place;
    combo->GetWindowRect(&place);
    // GetWindowRect gives screen coordinates and the link rectangles are in the pane's own, so the
    // combo's place is converted before the two are compared.
    ScreenToClient(pane->GetSafeHwnd(), &place);
    CRect overlap;
    // A hidden combo may keep a rectangle that overlaps the link; only a visible one would cover
    // it.
    EXPECT_FALSE(combo->IsWindowVisible() && overlap.IntersectRect(place, columns)) << "no link under a combo";
  }

  // The mouse over a link underlines it and shows the colour set's link cursor; off the links it is gone.
  auto move = [&](CPoint point) { pane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); };
  // The centres of the two links, used for the mouse moves here and for the clicks below.
  const CPoint overList((list.left + list.right) / 2, (list.top + list.bottom) / 2);
  const CPoint overColumns((columns.left + columns.right) / 2, (columns.top + columns.bottom) / 2);
  move(overList);
  EXPECT_TRUE(pane->IsEditListHover());
  EXPECT_FALSE(pane->IsEditColumnsHover());
  // A move sent straight to the window does not bring the WM_SETCURSOR that real mouse input
  // causes, so it is sent by hand. LPARAM holds the hit-test code in its low word and the mouse
  // message in its high word.
  pane->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  const HCURSOR link = LoadCursorResource(GetWndColorSet(pane)->GetCursorID());
  // Without this check a cursor that failed to load could be compared as null.
  ASSERT_NE(link, nullptr) << "the colour set's link cursor ships with the program";
  EXPECT_EQ(GetCursor(), link);
  // A point 40 pixels below the strip, where there is no link.
  move(CPoint(2, list.bottom + 40));
  EXPECT_FALSE(pane->IsEditListHover());
  pane->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_NE(GetCursor(), link);
  move(overColumns);
  EXPECT_TRUE(pane->IsEditColumnsHover());
  // When the mouse leaves the window no further move arrives, so this message has to end the hover
  // state.
  pane->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(pane->IsEditColumnsHover());

  // A click on each link runs its editor, which the user cancels here.
  std::vector<std::string> editors;
  // The answer object ends with its scope. It is declared after editors, so it is destroyed first
  // and cannot write to a vector that is gone.
  ResponderScope answer([&](const ModalRequest& modal) {
    // A message box has no dialog object and is recorded as "message"; for a dialog its window
    // title is kept as text, which stays valid after the dialog closes.
    editors.push_back(modal.dialog != nullptr ? modal.dialog->GetWindowText() : "message");
    return IDCANCEL;
  });
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(overList.x, overList.y));
  ASSERT_EQ(editors.size(), 1u);
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(overColumns.x, overColumns.y));
  ASSERT_EQ(editors.size(), 2u);
  EXPECT_NE(editors[0], editors[1]) << "two different editors";
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, list.bottom + 40));
  EXPECT_EQ(editors.size(), 2u);

  // Over a group the list link is gone; the column link stays.
  const CListID semis(kListGroup, "TSE,Semis");
  // SelectGroups has made TSE one of the offered groups, so the pane accepts this list; without
  // that it would return FALSE.
  ASSERT_EQ(pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&semis), 0), TRUE);
  EXPECT_TRUE(pane->GetEditListRect().IsRectEmpty());
  EXPECT_FALSE(pane->GetEditColumnsRect().IsRectEmpty());
  page->DestroyWindow();
}

// The header strip opens with the combos from its left (the kind combo only while it offers kinds of the
// selected groups) and ends with the links at its right.
TEST_F(QuoteListsTest, TheCombosOpenTheHeaderStripAndTheLinksEndIt) {
  OpenQuote(CListID(kListUser, "L1"), SelectGroups);
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  // Gives a combo's rectangle in the pane's client coordinates, so that its edges can be compared
  // with fixed numbers.
  auto place = [pane](CWnd* wnd) {
    CRect rect;
    wnd->GetWindowRect(&rect);
    ScreenToClient(pane->GetSafeHwnd(), &rect);
    return rect;
  };
  CRect client;
  pane->GetClientRect(&client);
  struct Case {
    const char* name;
    bool kinds;  // the kind combo keeps its entries
    int kindLeft, kindRight, listLeft, listRight;
  };
  // Each combo is 150 wide with a gap of 6 between them: the kind combo runs from 0 to 150 and the
  // list combo from 156 to 306. Without kinds the list combo moves to the left edge, 0 to 150. The
  // kind edges of the second case are not read. That case empties the combo for good, so it has to
  // come last.
  const Case kCases[] = {
      {"the kind combo offers kinds", true, 0, 150, 156, 306},
      {"a kind combo without entries", false, 0, 0, 0, 150},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (!c.kinds) pane->GetKindCombo()->ResetContent();
    // The size is unchanged, but emptying the combo alone is not expected to move anything; the
    // new layout hides it and shifts its neighbour.
    pane->Relayout(client.Width(), client.Height(), FALSE);
    EXPECT_EQ(pane->GetKindCombo()->IsWindowVisible() != FALSE, c.kinds);
    if (c.kinds) {
      EXPECT_EQ(place(pane->GetKindCombo()).left, c.kindLeft);
      EXPECT_EQ(place(pane->GetKindCombo()).right, c.kindRight);
    }
    const CRect list = place(pane->GetListCombo());
    EXPECT_TRUE(pane->GetListCombo()->IsWindowVisible());
    EXPECT_EQ(list.left, c.listLeft);
    EXPECT_EQ(list.right, c.listRight);
    EXPECT_EQ(list.top, 0);
    // The links are placed from the right edge, 6 pixels in, so the column link stays where it is
    // when the combos move.
    EXPECT_EQ(pane->GetEditColumnsRect().right, client.Width() - 6) << "the column link ends the strip";
  }
}

}  // namespace

