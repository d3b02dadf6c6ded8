// The quote table's menus and commands: the pane menu's items by position and layout, the column menu and its
// edits announced to every pane, the row menu, grids side by side and the settings sheet's copy.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/excel/ExcelAp.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/tests/QuotePaneFixture.h"
#include "testsupport/TempFolder.h"
#include "util/TitleList.h"

namespace {

namespace fs = std::filesystem;

// What a tracked menu offered: its command ids, the enabled ones among them, and how often one opened.
struct MenuSeen {
  // Sets drop order and duplicates, so an id offered twice counts once and is in `enabled` if
  // either item is active.
  std::set<UINT> ids;
  std::set<UINT> enabled;
  int opened = 0;
  // Walks the menu depth first, handing each popup's own state down: an active item under a grayed
  // popup is recorded in `ids` but not in `enabled`. A popup adds no id of its own, and separators
  // are skipped.
  void Collect(const CMenu& menu, bool parentEnabled) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const CMenu::Item* item = menu.GetItem(i);
      const bool on = parentEnabled && (item->flags & (MF_GRAYED | MF_DISABLED)) == 0;
      if (item->popup) {
        Collect(*item->popup, on);
      } else if ((item->flags & MF_SEPARATOR) == 0) {
        ids.insert(item->id);
        if (on) enabled.insert(item->id);
      }
    }
  }
};

class QuotePaneMenusTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    // Both folders must exist before the title file is written, because an output stream does not
    // create missing directories.
    fs::create_directories(root_ / "System");
    fs::create_directories(root_ / "Data");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the pane setup that follows. MT starts with fields 1, 2 and 6, and the column counts
    // and positions in the tests below build on that.
    std::ofstream(root_ / "System" / CKVTitleMgr::kSysTitleFile) << R"(<TitleLists Default="MT">
      <Title ID="MT" Name="Menus"><Col F1="1"/><Col F1="2"/><Col F1="6"/></Title>
      <Title ID="LK" Name="Link"><Col F1="1"/><Col F1="253"/><Col F1="48"/><Col F1="126"/></Title>
      <Field ID="1" Text="Code"/><Field ID="2" Text="Name"/>
      <FieldGroup Name="Price"><Field ID="6" Text="Ref"/><Field ID="48" Text="Last"/></FieldGroup>
    </TitleLists>)";
    SetUpQuotePane((root_ / "Data").string(), (root_ / "System").string());
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW"}) AddQuoteSymbol(id);
    // H1 carries a heading entry between its symbols and P1 has none; the menu and spreadsheet
    // tests rely on that difference.
    stockMgr.GetSymbolListMgr()->AddSymbolList("H1", kListUser, "Headed", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    stockMgr.GetSymbolListMgr()->AddSymbolList("P1", kListUser, "Plain", "2330.TW,2317.TW", 1);
    // Stands in for the user at a tracked menu: it records what was offered and answers with
    // `choose_`, which stays 0 in tests that only look at the menu.
    previousTrack_ = CMenu::SetTrackResponder([this](const CMenu& menu) {
      MenuSeen seen;
      seen.Collect(menu, true);
      // The running count is carried into the fresh record before that replaces the old one. After
      // two menus `opened` is 2, while the id sets describe the second menu alone.
      seen.opened = ++seen_.opened;
      seen_ = seen;
      return choose_;
    });
  }
  void TearDown() override {
    // The responder captures this fixture, so the earlier one goes back before the fixture is
    // destroyed.
    CMenu::SetTrackResponder(previousTrack_);
    SetModalResponder(nullptr);
    QuotePaneTestBase::TearDown();
  }
  void OpenQuote(const CListID& list, int showType) {
    OpenQuotePage(list, "MT", [showType](CQuoteModeData& data) { data.SetShowType(showType); });
    ASSERT_NE(Pane(), nullptr);
  }
  // A screen point in the first grid: over the header of a column, or in its rows.
  CPoint HeaderPoint(int column) const {
    // Probes the header pixel by pixel, 3 pixels below the window's top, and returns the first x
    // that hits the wanted column. Asking the grid itself keeps the tests independent of column
    // widths.
    CQuoteGrid* grid = Pane()->GetGrid(0);
    CRect window;
    grid->GetWindowRect(&window);
    for (int x = 0; x < window.Width(); ++x) {
      int hit = -1;
      CRect rect;
      if (grid->HitTestHeaderColumn(x, 3, &hit, &rect) && hit == column) return CPoint(window.left + x, window.top + 3);
    }
    // A non-fatal failure is used because the fatal assertions cannot appear in a function that
    // returns a value.
    ADD_FAILURE() << "no header point of column " << column;
    return CPoint();
  }
  CPoint RowsPoint() const {
    CRect window;
    Pane()->GetGrid(0)->GetWindowRect(&window);
    // Measured up from the bottom edge to stay clear of the header, whatever its height.
    return CPoint(window.left + 5, window.bottom - 5);
  }
  void RightClick(CQuotePaneWnd* pane, CPoint screen) {
    // WM_CONTEXTMENU carries screen coordinates, which is why both point helpers add the window's
    // origin.
    pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
  }
  // Counts recorded calls with this code and exact text whose id is -1. Tests compare the count
  // before and after an action, so earlier calls do not matter.
  static int Calls(int code, const std::string& text) {
    int n = 0;
    for (const KVSCallRecord& call : KVSTestGetCalls()) n += call.code == code && call.id == -1 && call.text == text;
    return n;
  }
  TempFolder temp_{"vk_quotemenus"};
  // Initialised from `temp_`, so it has to stay declared after it.
  const fs::path root_ = temp_.Path();
  CMenu::TrackResponder previousTrack_;
  MenuSeen seen_;
  UINT choose_ = 0;
};

TEST_F(QuotePaneMenusTest, ThePaneMenuEnablesItsItemsByPositionAndLayout) {
  struct Case {
    const char* list;
    int showType;
    std::set<UINT> enabled;
    std::set<UINT> disabled;
    bool frameCopy;
  };
  const Case kCases[] = {
      // The warrant layout: only the settings, the fonts and the row moves; no frame copy and paste.
      {"H1", 2, {ID_PANE_SETTINGS, 6105, 6106, 6107, 6204, 6205}, {7502, 8031, 8032, 8007, 8008, 8034, 7505}, false},
      // Headings make the sub-title and partial-sort items available; rows the fitting.
      {"H1", 1, {7502, 8031, 8032, 8033, 8007, ID_PANE_SETTINGS, 8008}, {}, true},
      {"P1", 1, {7502, 8007, ID_PANE_SETTINGS}, {8031, 8032, 8033}, true},
  };
  for (const Case& c : kCases) {
    OpenQuote(CListID(kListUser, c.list), c.showType);
    // Cleared after the page is open, so that `opened` counts the right click alone.
    seen_ = {};
    RightClick(Pane(), RowsPoint());
    ASSERT_EQ(seen_.opened, 1) << c.list << " " << c.showType;
    if (c.showType == 2) {
      // In this layout the enabled set must match exactly, so one extra active item fails the
      // test. The other layouts are only checked for the ids listed in their case.
      std::set<UINT> expected(c.enabled);
      EXPECT_EQ(seen_.enabled, expected) << "only the six positions are enabled";
    }
    for (UINT id : c.enabled) EXPECT_TRUE(seen_.enabled.count(id)) << id << " in " << c.list << " " << c.showType;
    for (UINT id : c.disabled) EXPECT_FALSE(seen_.enabled.count(id)) << id << " in " << c.list << " " << c.showType;
    EXPECT_EQ(seen_.ids.count(ID_PANE_COPY) == 1, c.frameCopy) << c.showType;
    EXPECT_EQ(seen_.ids.count(ID_PANE_PASTE) == 1, c.frameCopy) << c.showType;
    // Each case opens its own page, so the previous one is closed first.
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneMenusTest, TheColumnMenuOpensOnAHeaderUnlessBusyOrInTheWarrantLayout) {
  struct Case {
    int showType;
    bool dragging;
    int opened;
  };
  for (const Case& c : {Case{1, false, 1}, Case{1, true, 0}, Case{2, false, 0}}) {
    OpenQuote(CListID(kListUser, "P1"), c.showType);
    // Sets the grid's resizing flag directly, standing in for a column drag in progress.
    Pane()->GetGrid(0)->SetResizingColumn(c.dragging);
    seen_ = {};
    RightClick(Pane(), HeaderPoint(1));
    EXPECT_EQ(seen_.opened, c.opened) << c.showType << " " << c.dragging;
    if (c.opened == 1) {
      EXPECT_EQ(Pane()->GetMenuColumn(), 1);
      EXPECT_TRUE(seen_.enabled.count(ID_QUOTE_REMOVE_COLUMN));
      // Field 48 is not in MT but sits in the title file's Price group, so it is offered for
      // insertion. A field's id serves as its menu command.
      EXPECT_TRUE(seen_.enabled.count(48)) << "the field group's field to insert";
      EXPECT_TRUE(seen_.ids.count(164) == 0) << "a field the manager cannot name is not offered";
    }
    // Over the rows a busy grid still opens nothing; otherwise the pane menu opens.
    seen_ = {};
    RightClick(Pane(), RowsPoint());
    EXPECT_EQ(seen_.opened, c.dragging ? 0 : 1);
    // The flag is cleared before the page goes away, so no grid is closed in the middle of a
    // resize.
    Pane()->GetGrid(0)->SetResizingColumn(FALSE);
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneMenusTest, TheListEditorIsOnlyForUserLists) {
  // Gives the main frame's symbol menu a recognisable command, so its presence in the row menu can
  // be checked by id.
  main.symbolMenuCommand = 7777;
  struct Case {
    CListID list;
    bool editor;
  };
  for (const Case& c : {Case{CListID(kListUser, "P1"), true}, Case{CListID(kListAll, ""), false}}) {
    OpenQuote(c.list, 1);
    ASSERT_FALSE(Pane()->GetRows().empty());
    seen_ = {};
    // Calls the row handler directly, so no hit test on a grid row is involved; the menu row is
    // then expected to be 0.
    Pane()->OnRowContextMenu(nullptr, CPoint(), 0, CPoint(5, 5), 1);
    ASSERT_EQ(seen_.opened, 1);
    EXPECT_TRUE(seen_.ids.count(7777)) << "the main frame's symbol menu";
    EXPECT_TRUE(seen_.enabled.count(ID_PANE_ADD_TO_LIST));
    EXPECT_EQ(seen_.ids.count(ID_QUOTE_EDIT_SYMBOLS) == 1, c.editor);
    EXPECT_EQ(Pane()->GetMenuRow(), 0);
    seen_ = {};
    RightClick(Pane(), RowsPoint());
    // This checks the enabled set, not mere presence, so the pane menu may still show the item
    // grayed for other lists.
    EXPECT_EQ(seen_.enabled.count(ID_QUOTE_EDIT_SYMBOLS) == 1, c.editor);
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneMenusTest, GridsSideBySideKeepTheCursorRowInView) {
  const std::string ids = AddNumberedSymbols("M", 80);
  stockMgr.GetSymbolListMgr()->AddSymbolList("LONG", kListUser, "Long", ids, 1);
  OpenQuote(CListID(kListUser, "LONG"), 1);
  // Rows count from 0 and the generated symbols from M000, so M050 lands on row 50 of 80.
  Pane()->OnPaneSymbol("M050.TW");
  ASSERT_EQ(Pane()->GetCurRow(), 50);
  struct Case {
    UINT command;
    int grids;
    bool rebuilt;
  };
  // The cases share one page and build on each other: it starts with one grid, so the first
  // command asks for the number already there, then it goes to three and back to two. Reordering
  // them would change which ones rebuild.
  for (const Case& c : {Case{8002, 1, false}, Case{8004, 3, true}, Case{8003, 2, true}}) {
    CQuoteModeData* data = Pane()->GetQuoteModeData();
    // Right alignment acts as a marker: a rebuild puts it back to left, while a command that
    // changes nothing leaves it.
    data->SetGridAlign(kQuoteGridAlignRight);
    Pane()->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(data->GetColumn(), c.grids) << c.command;
    EXPECT_EQ(Pane()->GetGridCount(), c.grids) << c.command;
    EXPECT_EQ(data->GetGridAlign() == kQuoteGridAlignLeft, c.rebuilt) << "the current number changes nothing";
    EXPECT_GE(Pane()->GetCurGrid(), 0) << c.command;
    // Together with the next check this bounds the cursor row by one grid's worth of rows. With a
    // start of 40 and 20 rows per grid, rows 40 to 59 are covered and 50 is among them.
    EXPECT_LE(data->GetScreenStart(), 50);
    EXPECT_GT(data->GetScreenStart() + Pane()->GetRowsPerGrid(), 50) << "the cursor row stays in view";
  }
}

TEST_F(QuotePaneMenusTest, RemovingAColumnAsksFirst) {
  // No comes first, so its expected count of 3 is taken before any column has been removed.
  for (int answer : {IDNO, IDYES}) {
    OpenQuote(CListID(kListUser, "P1"), 1);
    int asked = 0;
    SetModalResponder([&](const ModalRequest& request) {
      // Adds 1 for a message box and 0 for any other modal request.
      asked += request.kind == ModalRequest::Kind::MessageBox;
      return answer;
    });
    choose_ = ID_QUOTE_REMOVE_COLUMN;
    RightClick(Pane(), HeaderPoint(2));
    choose_ = 0;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Pane()->GetTitleList()->GetCount(), answer == IDYES ? 2 : 3) << answer;
    // The responder refers to locals of this loop round, so it is removed before they go out of
    // scope.
    SetModalResponder(nullptr);
    page->DestroyWindow();
  }
}

// A field inserted from the column menu is saved with the user's sets and announced with code 5; the page's other
// pane reloads the set when that notice reaches it (here handed to it as the login manager relays it).
TEST_F(QuotePaneMenusTest, AnInsertedColumnIsSavedAndReachesThePanesShowingTheSet) {
  // Two frames with one quote pane each, both on the same list and column set, so an edit in the
  // first concerns the second.
  Open({{PM_QUOTE}, {PM_QUOTE}}, [](CMultiPageData&, CPageData& pageData) {
    for (int frame = 0; frame < 2; ++frame) {
      auto* data = dynamic_cast<CQuoteModeData*>(pageData.GetFrame(frame)->GetPanes()[0]->GetModeData(PM_QUOTE));
      data->SetListID(CListID(kListUser, "P1"));
      data->SetTitleListID("MT");
      data->Validate();
    }
  });
  auto* other = dynamic_cast<CQuotePaneWnd*>(page->Frame(1)->GetCurPane());
  ASSERT_NE(Pane(), nullptr);
  ASSERT_NE(other, nullptr);
  const int before = Calls(kQuoteKvsKindColumnSets, "");
  choose_ = kFieldLast;
  RightClick(Pane(), HeaderPoint(0));
  choose_ = 0;
  EXPECT_EQ(Pane()->GetTitleList()->GetFieldID(0, 1), kFieldLast) << "after the clicked column";
  EXPECT_EQ(Calls(kQuoteKvsKindColumnSets, ""), before + 1);
  // The other pane still holds its old columns here, which shows that the reload below comes from
  // the notice and not from a shared title list.
  EXPECT_FALSE(other->GetTitleList()->HasField(kFieldLast));
  SendServiceKvs(*other, kQuoteKvsUpdate, kQuoteKvsKindColumnSets, std::string());
  EXPECT_EQ(other->GetTitleList()->GetFieldID(0, 1), kFieldLast) << "code 5 reloads the set";
  // A fresh manager reads the folders again, so the result comes from disk and not from memory.
  // Load takes the system folder first, whereas SetUpQuotePane takes the data folder first.
  CKVTitleMgr again;
  ASSERT_TRUE(again.Load((root_ / "System").string(), (root_ / "Data").string()));
  CKVTitle* raw = nullptr;
  ASSERT_TRUE(again.GetTitle("MT", &raw, 0));
  // The manager hands out a title the caller owns, so it is wrapped at once to be freed.
  std::unique_ptr<CKVTitle> saved(raw);
  // MT was 1,2,6; inserting 48 after column 0 gives 1,48,2,6.
  EXPECT_EQ(saved->GetFieldList(), "1,48,2,6");
}

// The settings command over a sheet that changes its copy: OK applies the copy and announces it, Cancel changes
// nothing. The sheet here is the bare base the application's real sheet derives from.
TEST_F(QuotePaneMenusTest, TheSettingsSheetsCopyIsAppliedOnOkOnly) {
  const CPaneWnd::SheetFactory previous =
      SetModeSettingsSheet(PM_QUOTE, [](CPaneWnd* pane, std::unique_ptr<CModeData> copy) {
        return std::make_unique<CModeSettingsSheet>(pane, std::move(copy));
      });
  OpenQuote(CListID(kListUser, "P1"), 1);
  // Both answers run on the same page, and Cancel must come first: once OK has hidden the header,
  // the check that Cancel left it shown could no longer hold.
  for (int answer : {IDCANCEL, IDOK}) {
    const int before = Calls(kQuoteKvsKindSettings, kQuoteKvsListCountChange);
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      // Any modal that is not the settings sheet is cancelled.
      if (sheet == nullptr) return IDCANCEL;
      auto* copy = dynamic_cast<CQuoteModeData*>(sheet->GetModeDataCopy());
      EXPECT_NE(copy, Pane()->GetQuoteModeData());
      // The copy is changed in both rounds, so only the answer decides whether the pane's own data
      // follows.
      copy->SetShowHeader(0);
      return answer;
    });
    Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    const bool ok = answer == IDOK;
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetShowHeader() == 0, ok) << answer;
    EXPECT_EQ(Calls(kQuoteKvsKindSettings, kQuoteKvsListCountChange), before + (ok ? 1 : 0)) << answer;
  }
  // Puts back the earlier factory, so later tests do not get this bare sheet.
  SetModeSettingsSheet(PM_QUOTE, previous);
}

// The spreadsheet link: every symbol row in display order (8034) or the pane's symbol (8035), with the set's
// fields but the K-bar and the other field a spreadsheet cannot take, written to the Download folder.
TEST_F(QuotePaneMenusTest, TheSpreadsheetLinkWritesTheRowsAndFieldsItAsksFor) {
  TempFolder downloads{"vk_quotelink"};
  const char* before = std::getenv("XDG_DOWNLOAD_DIR");
  // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
  // `before` only tells whether the variable was set.
  const std::string kept = before != nullptr ? before : "";
  setenv("XDG_DOWNLOAD_DIR", downloads.Path().c_str(), 1);
  // LK holds fields 1, 253, 48 and 126, and the expected header keeps just 1 and 48. H1's heading
  // entry likewise yields no line, leaving three symbol lines.
  OpenQuotePage(CListID(kListUser, "H1"), "LK", [](CQuoteModeData&) {});
  ASSERT_NE(Pane(), nullptr);
  // Picks the symbol that the single-symbol command is expected to write.
  Pane()->OnPaneSymbol("2317.TW");
  struct Case {
    UINT command;
    std::vector<std::string> lines;
  };
  const Case kCases[] = {
      {ID_QUOTE_LINK_LIST,
       {"symbol,1,48", "2330.TW,VeskaDDE|看盤資料連結!2330.TW.1,VeskaDDE|看盤資料連結!2330.TW.48",
        "2317.TW,VeskaDDE|看盤資料連結!2317.TW.1,VeskaDDE|看盤資料連結!2317.TW.48",
        "2882.TW,VeskaDDE|看盤資料連結!2882.TW.1,VeskaDDE|看盤資料連結!2882.TW.48"}},
      {ID_QUOTE_LINK_SYMBOL, {"symbol,1,48", "2317.TW,VeskaDDE|看盤資料連結!2317.TW.1,VeskaDDE|看盤資料連結!2317.TW.48"}},
  };
  for (const Case& c : kCases) {
    // Requests accumulate, so they are cleared to make the one found below belong to this command.
    ClearDDETARequests();
    Pane()->SendMessage(WM_COMMAND, c.command, 0);
    ASSERT_EQ(GetDDETARequests().size(), 1u) << c.command;
    const std::string file = GetDDETARequests()[0].file;
    EXPECT_EQ(fs::path(file).parent_path(), downloads.Path());
    std::ifstream in(file);
    std::vector<std::string> lines;
    // Cuts a trailing carriage return, so the comparison does not depend on the line ending;
    // without one, find returns npos and the whole line is kept.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    EXPECT_EQ(lines, c.lines) << c.command;
  }
  // An unset variable is unset again instead of being left empty, since the two are different
  // states.
  if (before != nullptr)
    setenv("XDG_DOWNLOAD_DIR", kept.c_str(), 1);
  else
    unsetenv("XDG_DOWNLOAD_DIR");
}

}  // namespace
