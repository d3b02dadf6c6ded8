// Editing a user list from the quote table: the edit dialog's operations over a list with a heading, adding the
// typed symbol, and what is saved and announced when the dialog closes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/SymbolBoxIds.h"
#include "controls/SymbolEditCall.h"
#include "controls/SymbolEditDlg.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/SymbolAddDlg.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/MessageBox.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

// Opens a quote pane over a user list for each test, sends it edit calls or menu commands as
// window messages, and checks the result in three places: the rows kept by the list manager, the
// pane's cursor and the recorded notices. A modal responder answers message boxes and dialogs, so
// no test waits for a user. What it records in boxes, dialogs and addDialogs adds up until a test
// clears it. Notices are never cleared here, so tests compare the count before and after a step.
class QuotePaneListEditTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW", "1101.TW", "2603.TW"}) AddQuoteSymbol(id);
    // Known to the store but without a quote yet.
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "9999.TW", "9999", "9999.TW"), CStockAttr("9999.TW", 1, 1));
    // The heading is a row of its own: in E1 row 0 is 2330.TW, row 1 the heading, row 2 2317.TW
    // and row 3 2882.TW. The cursor numbers in the tests count it.
    lists()->AddSymbolList("E1", kListUser, "Edit", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    lists()->AddSymbolList("E0", kListUser, "Empty", "", 1);
    CKVTitle set("ET", "Edit", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
    // Message boxes get boxAnswer as it stands at the moment of the call, so a test can change the
    // answer without installing a new responder. Dialogs are cancelled.
    SetModalResponder([this](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return boxAnswer;
      }
      dialogs.push_back(request.dialog);
      // The type has to be tested here, while the dialog still exists; the pointer stored above
      // may later be counted but not followed.
      addDialogs += dynamic_cast<CSymbolAddDlg*>(request.dialog) != nullptr;
      return IDCANCEL;
    });
  }
  void TearDown() override {
    // The responder holds this fixture's address, so it is taken out before the fixture is torn
    // down.
    SetModalResponder(nullptr);
    QuotePaneTestBase::TearDown();
  }
  CKVSymbolListMgr* lists() { return stockMgr.GetSymbolListMgr(); }
  // The adjust callback changes the pane's settings for the page being opened. The assertion ends
  // only this helper, which it can do because the helper returns void.
  void OpenList(const char* id, const std::function<void(CQuoteModeData&)>& adjust = [](CQuoteModeData&) {}) {
    OpenQuotePage(CListID(kListUser, id), "ET", adjust);
    ASSERT_NE(Pane(), nullptr);
  }
  // Sends the pane the same message for every operation, with the address of a local struct in
  // LPARAM. SendMessage returns only after the handler has run, so the pane's answers (current,
  // atFirstRow, atLastRow) are already in the struct when it is returned by value.
  SymbolEditCall Call(SymbolEditOp op, const std::string& symbol = std::string()) {
    SymbolEditCall call;
    call.op = op;
    call.resolved = symbol;
    Pane()->SendMessage(WM_SYMBOL_EDIT_CALL, static_cast<WPARAM>(op), reinterpret_cast<LPARAM>(&call));
    return call;
  }
  // Reads the rows from the list manager, not from the pane, and joins them in the form
  // AddSymbolList takes, headings included. A list without rows gives an empty string.
  std::string Rows(const char* id) {
    std::vector<std::string> ids;
    lists()->GetSymbolListIDs(kListUser, lists()->FindSymbolList(kListUser, id), ids);
    std::string joined;
    for (const std::string& row : ids) joined += (joined.empty() ? "" : ",") + row;
    return joined;
  }
  // Counts the recorded calls of the list kind whose id is -1. The record also holds what earlier
  // steps caused, so only a difference between two counts means anything.
  static int ListNotices() {
    int n = 0;
    for (const KVSCallRecord& call : KVSTestGetCalls()) n += call.code == kQuoteKvsKindLists2 && call.id == -1;
    return n;
  }
  std::vector<std::string> boxes;
  // The dialogs run (only to count them: they are gone once answered) and how many were the add dialog.
  std::vector<CWnd*> dialogs;
  int addDialogs = 0;
  int boxAnswer = IDOK;
};

TEST_F(QuotePaneListEditTest, TheDialogsOperationsOverAListWithAHeading) {
  struct Case {
    const char* name;
    const char* list;
    // Row numbers include the heading, so 1 is not used as a cursor row in E1.
    int cursor;  // the cursor row before
    SymbolEditOp op;
    const char* symbol;
    const char* rows;       // the list afterwards
    const char* current;    // the dialog's symbol afterwards
    int cursorAfter;
    BYTE atTop;
    BYTE atBottom;
    size_t boxes;           // message 35074 shown
  };
  // For the move down, the cursor is on 2330.TW in row 0 and the next symbol is 2317.TW in row 2.
  // The two change places around the heading in row 1, and the cursor follows 2330.TW to row 2.
  // For the delete, row 2 goes, 2882.TW moves up into it and is now the last row, so the cursor
  // stays at 2 and atBottom becomes 1.
  const Case kCases[] = {
      {"insert into an empty list", "E0", 0, SymbolEditOp::InsertSymbolAfter, "1101.TW", "1101.TW", "1101.TW", 0, 1, 1, 0},
      {"insert before the cursor row", "E1", 2, SymbolEditOp::InsertSymbolBefore, "1101.TW",
       "2330.TW,:Heading,1101.TW,2317.TW,2882.TW", "1101.TW", 2, 0, 0, 0},
      {"insert after the cursor row", "E1", 2, SymbolEditOp::InsertSymbolAfter, "1101.TW",
       "2330.TW,:Heading,2317.TW,1101.TW,2882.TW", "1101.TW", 3, 0, 0, 0},
      {"a duplicate moves the cursor to it", "E1", 0, SymbolEditOp::InsertSymbolAfter, "2882.TW",
       "2330.TW,:Heading,2317.TW,2882.TW", "2882.TW", 3, 0, 1, 1},
      {"replace", "E1", 3, SymbolEditOp::ReplaceSymbol, "2603.TW", "2330.TW,:Heading,2317.TW,2603.TW", "2603.TW", 3, 0,
       1, 0},
      {"moving the first symbol up does nothing", "E1", 0, SymbolEditOp::MoveSymbolUp, "",
       "2330.TW,:Heading,2317.TW,2882.TW", "2330.TW", 0, 1, 0, 0},
      {"a move down skips the heading", "E1", 0, SymbolEditOp::MoveSymbolDown, "", "2317.TW,:Heading,2330.TW,2882.TW",
       "2330.TW", 2, 0, 0, 0},
      {"a move up skips the heading", "E1", 2, SymbolEditOp::MoveSymbolUp, "", "2317.TW,:Heading,2330.TW,2882.TW",
       "2317.TW", 0, 1, 0, 0},
      {"delete", "E1", 2, SymbolEditOp::DeleteSymbol, "", "2330.TW,:Heading,2882.TW", "2882.TW", 2, 0, 1, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case edits the list in the manager, so both lists are built again to give every case
    // the same start.
    lists()->RemoveSymbolList("E1", kListUser);
    lists()->AddSymbolList("E1", kListUser, "Edit", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    lists()->RemoveSymbolList("E0", kListUser);
    lists()->AddSymbolList("E0", kListUser, "Empty", "", 1);
    OpenList(c.list);
    boxes.clear();
    // The pane opens with its cursor on row 0, so only other rows need selecting. The condition
    // also keeps the empty list E0 from being indexed, as it has no row 0.
    if (c.cursor > 0) Pane()->OnPaneSymbol(Pane()->GetRows()[static_cast<size_t>(c.cursor)].name);
    ASSERT_EQ(Pane()->GetCurRow(), c.cursor);
    // Taken after the page is open, so that anything recorded while opening is not counted against
    // the operation.
    const int notices = ListNotices();
    const SymbolEditCall call = Call(c.op, c.symbol);
    EXPECT_EQ(Rows(c.list), c.rows);
    EXPECT_EQ(call.current, c.current);
    EXPECT_EQ(Pane()->GetCurRow(), c.cursorAfter);
    EXPECT_EQ(call.atFirstRow, c.atTop);
    EXPECT_EQ(call.atLastRow, c.atBottom);
    EXPECT_EQ(boxes.size(), c.boxes);
    EXPECT_EQ(ListNotices(), notices) << "the dialog's operations neither save nor announce";
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneListEditTest, DeletingTheLastEntryEmptiesTheDialogsSymbol) {
  lists()->AddSymbolList("E2", kListUser, "One", "2330.TW", 1);
  OpenList("E2");
  // GetEditRowCount leaves current as it was sent, which is empty, although the list still has a
  // row.
  EXPECT_EQ(Call(SymbolEditOp::GetEditRowCount).current, "") << "asking changes nothing";
  const SymbolEditCall call = Call(SymbolEditOp::DeleteSymbol);
  EXPECT_EQ(Rows("E2"), "");
  EXPECT_EQ(call.current, "");
  // Without rows neither end flag is set. This differs from a list of one symbol, where both are
  // 1, as the insert into the empty list shows.
  EXPECT_EQ(call.atFirstRow, 0);
  EXPECT_EQ(call.atLastRow, 0);
  EXPECT_TRUE(Pane()->GetRows().empty());
}

// A list taller than its two grids: an insert after the first grid's last row moves the cursor into the second
// grid; after the second grid's last row the page scrolls by one row.
TEST_F(QuotePaneListEditTest, InsertingAfterAGridsLastRowKeepsTheCursorInView) {
  const std::string ids = AddNumberedSymbols("N", 60);
  lists()->AddSymbolList("E3", kListUser, "Long", ids, 1);
  // Two grid columns put the rows of one list into two grids side by side, numbered 0 and 1.
  OpenList("E3", [](CQuoteModeData& data) { data.SetColumn(2); });
  const int perGrid = Pane()->GetGridRows();
  ASSERT_GT(perGrid, 2);
  // The list must be longer than both grids together; otherwise the second case would have nothing
  // to scroll.
  ASSERT_LT(2 * perGrid, 60);
  struct Case {
    int cursor;
    const char* symbol;
    int grid;
    int start;
  };
  // With 20 rows per grid, the first case inserts after row 19: the new row 20 is the first of
  // grid 1 and the page stays at 0. The second inserts after row 39: row 40 lies below the visible
  // rows 0 to 39, so the page starts at 1 and the row is the last of grid 1.
  for (const Case& c : {Case{perGrid - 1, "1101.TW", 1, 0}, Case{2 * perGrid - 1, "2603.TW", 1, 1}}) {
    Pane()->OnPaneSymbol(Pane()->GetRows()[static_cast<size_t>(c.cursor)].name);
    ASSERT_EQ(Pane()->GetQuoteModeData()->GetScreenStart(), 0);
    const SymbolEditCall call = Call(SymbolEditOp::InsertSymbolAfter, c.symbol);
    EXPECT_EQ(call.current, c.symbol);
    EXPECT_EQ(Pane()->GetCurRow(), c.cursor + 1);
    EXPECT_EQ(Pane()->GetCurGrid(), c.grid) << c.symbol;
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetScreenStart(), c.start) << c.symbol;
    // Puts the page back to the top, which the next case asserts before its insert.
    Pane()->GetQuoteModeData()->SetScreenStart(0);
  }
}

TEST_F(QuotePaneListEditTest, TheEditDialogSavesAndAnnouncesOnlyAChange) {
  struct Case {
    const char* name;
    int cycle;
    int answer;
    bool opens;
    bool change;
    int notices;
  };
  const Case kCases[] = {
      {"closed unchanged", 0, IDYES, true, false, 0},
      {"closed after a change", 0, IDYES, true, true, 1},
      {"No keeps cycling", 1, IDNO, false, false, 0},
      {"Yes stops cycling first", 1, IDYES, true, false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    lists()->RemoveSymbolList("E1", kListUser);
    lists()->AddSymbolList("E1", kListUser, "Edit", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    OpenList("E1", [&](CQuoteModeData& data) { data.SetCycleMode(c.cycle); });
    boxAnswer = c.answer;
    boxes.clear();
    dialogs.clear();
    // Replaces the responder of SetUp, because the change must be made while the dialog is open.
    // It refers to the current case, so it is installed again in each round.
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return boxAnswer;
      }
      dialogs.push_back(request.dialog);
      auto* dlg = dynamic_cast<CSymbolEditDlg*>(request.dialog);
      EXPECT_NE(dlg, nullptr);
      if (dlg != nullptr) {
        // By the time the dialog is shown it already holds the symbol and the end flag of the
        // pane's cursor row.
        EXPECT_EQ(dlg->GetCurrentSymbol(), "2330.TW");
        EXPECT_TRUE(dlg->IsAtFirstRow());
      }
      // The move itself announces nothing, so a notice counted afterwards comes from closing the
      // dialog.
      if (c.change) Call(SymbolEditOp::MoveSymbolDown);
      // The dialog is answered with Cancel even after a change, so the save depends on the change
      // and not on the button.
      return IDCANCEL;
    });
    const int notices = ListNotices();
    Pane()->SendMessage(WM_COMMAND, ID_QUOTE_EDIT_SYMBOLS, 0);
    EXPECT_EQ(dialogs.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(boxes.size(), c.cycle ? 1u : 0u) << "the cycling question";
    // The mode stays 1 only if the pane was cycling and the answer was not Yes.
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetCycleMode(), c.cycle && c.answer != IDYES ? 1 : 0);
    EXPECT_EQ(ListNotices(), notices + c.notices);
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneListEditTest, AddingTheTypedSymbolOrARowsSymbol) {
  // The list is opened once for all cases. Each case starts from the rows and the cursor the one
  // before it left, so their order matters.
  OpenList("E1");
  main.resolvable["1101"] = "1101.TW";
  main.resolvable["2317"] = "2317.TW";
  struct Case {
    const char* typed;
    // The two commands differ in the typed text: ID_PANE_ADD_TO_LIST opens the add dialog even
    // when 1101 is typed.
    UINT command;
    const char* rows;
    int cursor;
    size_t boxes;
    size_t dialogs;
    int notices;
  };
  const Case kCases[] = {
      // The typed symbol goes before the cursor row and is announced.
      {"1101", ID_PANE_ADD_TYPED_TO_LIST, "1101.TW,2330.TW,:Heading,2317.TW,2882.TW", 0, 0, 0, 1},
      // One the list shows already: 35074 and the cursor onto it.
      {"2317", ID_PANE_ADD_TYPED_TO_LIST, "1101.TW,2330.TW,:Heading,2317.TW,2882.TW", 3, 1, 0, 0},
      // Without a typed text the row's symbol goes to the add dialog.
      {"", ID_PANE_ADD_TYPED_TO_LIST, "1101.TW,2330.TW,:Heading,2317.TW,2882.TW", 3, 0, 1, 0},
      {"1101", ID_PANE_ADD_TO_LIST, "1101.TW,2330.TW,:Heading,2317.TW,2882.TW", 3, 0, 1, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    main.symbolBoxText = c.typed;
    boxes.clear();
    dialogs.clear();
    addDialogs = 0;
    const int notices = ListNotices();
    Pane()->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(Rows("E1"), c.rows);
    EXPECT_EQ(Pane()->GetCurRow(), c.cursor);
    EXPECT_EQ(boxes.size(), c.boxes);
    EXPECT_EQ(dialogs.size(), c.dialogs);
    EXPECT_EQ(addDialogs, static_cast<int>(c.dialogs)) << "the library's add dialog";
    EXPECT_EQ(ListNotices(), notices + c.notices);
  }
  // A row whose quote is not valid offers nothing.
  lists()->AddSymbolList("E4", kListUser, "Quiet", "9999.TW", 1);
  CListID quiet(kListUser, "E4");
  Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&quiet), 0);
  // The row must be there, so that the missing dialog below is due to its quote and not to an
  // empty list.
  ASSERT_EQ(Pane()->GetRows().size(), 1u);
  dialogs.clear();
  main.symbolBoxText.clear();
  Pane()->SendMessage(WM_COMMAND, ID_PANE_ADD_TO_LIST, 0);
  EXPECT_TRUE(dialogs.empty());
}

}  // namespace
