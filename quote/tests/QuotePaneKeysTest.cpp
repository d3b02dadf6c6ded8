// Keys, row clicks and the grids' notices of a quote pane on a real offscreen page.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/GridConstants.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/testing/Spin.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

// Holds the Ctrl key down the way keyboard input does (through the message queue) until it goes.
class HeldCtrlKey {
 public:
  explicit HeldCtrlKey(CWnd* wnd) : m_wnd(wnd) {
    m_wnd->PostMessage(WM_KEYDOWN, VK_CONTROL, 0);
    SpinUntil([] { return GetKeyState(VK_CONTROL) < 0; });
  }
  ~HeldCtrlKey() {
    m_wnd->PostMessage(WM_KEYUP, VK_CONTROL, 0);
    SpinUntil([] { return GetKeyState(VK_CONTROL) >= 0; });
  }

 private:
  CWnd* m_wnd;
};

class QuotePaneKeysTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW", "0050.TW"}) AddQuoteSymbol(id);
    stockMgr.GetSymbolListMgr()->AddSymbolList("K1", kListUser, "Mine", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    CKVTitle set("KT", "Keys", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  void OpenKeys(const std::function<void(CQuoteModeData&)>& adjust) {
    OpenQuotePage(CListID(kListUser, "K1"), "KT", adjust);
    ASSERT_NE(Pane(), nullptr);
  }
  // A list of `count` symbols made the pane's list.
  void UseLongList(int count) {
    std::string ids;
    for (int i = 0; i < count; ++i) {
      char id[16];
      std::snprintf(id, sizeof(id), "K%03d.TW", i);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 1));
      ids += (ids.empty() ? "" : ",") + std::string(id);
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("K2", kListUser, "Long", ids, 1);
    CListID list(kListUser, "K2");
    Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), 0);
    ASSERT_EQ(static_cast<int>(Pane()->GetRows().size()), count);
  }
  void Key(UINT key) { Pane()->SendMessage(WM_KEYDOWN, key, 0); }
  std::string Active() {
    std::string symbol;
    Pane()->GetQuoteModeData()->GetSymbolID(symbol);
    return symbol;
  }
  void Notify(UINT code, UINT_PTR from, int value) {
    NMHDR header{};
    header.idFrom = from;
    header.code = static_cast<UINT>(value);
    Pane()->SendMessage(WM_NOTIFY, code, reinterpret_cast<LPARAM>(&header));
  }
  static int ListAnnouncements() {
    int n = 0;
    for (const KVSCallRecord& call : KVSTestGetCalls())
      n += call.code == kQuoteKvsKindLists2 && call.id == -1 && call.edition.empty() && call.text.empty();
    return n;
  }
};

// Left and Right keep the row offset and step through the 2 x 2 matrix in reading order, whichever way the grids
// are numbered; the active symbol follows.
TEST_F(QuotePaneKeysTest, LeftAndRightStepThroughTheMatrixInReadingOrder) {
  for (const bool byRow : {true, false}) {
    SCOPED_TRACE(byRow ? "grids numbered along the rows" : "grids numbered down the columns");
    OpenKeys([byRow](CQuoteModeData& data) {
      data.SetRow(2);
      data.SetColumn(2);
      data.SetGridsByRow(byRow);
    });
    UseLongList(4 * Pane()->GetGridRows());
    const int r = Pane()->GetGridRows();
    ASSERT_GE(r, 2);
    Key(VK_DOWN);
    ASSERT_EQ(Pane()->GetCurRow(), 1);
    struct Step {
      UINT key;
      int gridByRow, gridByColumn;
    };
    const Step kSteps[] = {
        {VK_RIGHT, 1, 2},  // upper right
        {VK_RIGHT, 2, 1},  // lower left
        {VK_RIGHT, 3, 3},  // lower right
        {VK_RIGHT, 3, 3},  // nothing after the last cell
        {VK_LEFT, 2, 1},
        {VK_LEFT, 1, 2},
        {VK_LEFT, 0, 0},
        {VK_LEFT, 0, 0},  // nothing before the first cell
    };
    for (const Step& step : kSteps) {
      Key(step.key);
      const int grid = byRow ? step.gridByRow : step.gridByColumn;
      EXPECT_EQ(Pane()->GetCurGrid(), grid) << step.key;
      EXPECT_EQ(Pane()->GetCurRow(), grid * r + 1) << step.key;
      EXPECT_TRUE(Pane()->GetGrid(grid)->IsCursorShown());
      EXPECT_EQ(Pane()->GetGrid(grid)->GetCursorRow(), 1);
      EXPECT_EQ(Active(), Pane()->GetRows()[static_cast<size_t>(grid * r + 1)].name);
    }
    page->DestroyWindow();
  }
}

// Enter opens the cursor's symbol as a link over the pane's list: function 51, with Ctrl held function 52.
TEST_F(QuotePaneKeysTest, EnterOpensTheCursorSymbolWithCtrlAsTheOtherLink) {
  OpenKeys([](CQuoteModeData&) {});
  Key(VK_DOWN);
  ASSERT_EQ(Active(), "2317.TW");
  const std::string link = CPaneWnd::MakeLinkKey("2317.TW", Pane()->GetListID(), FALSE);
  Key(VK_RETURN);
  {
    HeldCtrlKey ctrl(Pane());
    EXPECT_LT(GetAsyncKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetAsyncKeyState(VK_RCONTROL), 0);
    Key(VK_RETURN);
  }
  EXPECT_GE(GetAsyncKeyState(VK_LCONTROL), 0);
  ASSERT_EQ(main.functions.size(), 2u);
  EXPECT_EQ(main.functions[0], std::make_pair(kQuoteFuncOpenLink, link));
  EXPECT_EQ(main.functions[1], std::make_pair(kQuoteFuncOpenLinkCtrl, link));
}

// Delete takes the cursor's symbol out of a user list and the rows close up; a symbol-text list keeps its rows.
// Either way every window hears that the lists changed.
TEST_F(QuotePaneKeysTest, DeleteTakesTheCursorSymbolOutOfAUserList) {
  OpenKeys([](CQuoteModeData&) {});
  Key(VK_DOWN);
  ASSERT_EQ(Pane()->GetCurRow(), 2);
  const int announced = ListAnnouncements();
  Key(VK_DELETE);
  std::vector<std::string> names;
  for (const QuoteRow& row : Pane()->GetRows()) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"2330.TW", ":Heading", "2882.TW"}));
  EXPECT_EQ(Pane()->GetCurRow(), 2);
  EXPECT_EQ(Active(), "2882.TW");
  std::vector<std::string> ids;
  const int index = stockMgr.GetSymbolListMgr()->FindSymbolList(kListUser, "K1");
  ASSERT_TRUE(stockMgr.GetSymbolListMgr()->GetSymbolListIDs(kListUser, index, ids));
  EXPECT_EQ(ids, (std::vector<std::string>{"2330.TW", ":Heading", "2882.TW"}));
  EXPECT_EQ(ListAnnouncements(), announced + 1);

  CListID text(kListSymbols, "0050.TW,2330.TW");
  Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&text), 0);
  ASSERT_EQ(Pane()->GetRows().size(), 2u);
  Key(VK_DELETE);
  EXPECT_EQ(Pane()->GetRows().size(), 2u) << "only user lists lose symbols";
  EXPECT_EQ(ListAnnouncements(), announced + 2);
}

// A click on a row's link cell makes it the cursor row through the grid's row notice; a notice for a heading
// moves on to the symbol below it, and one outside the rows is ignored.
TEST_F(QuotePaneKeysTest, ARowClickMakesTheCursorRow) {
  OpenKeys([](CQuoteModeData&) {});
  CQuoteGrid* grid = Pane()->GetGrid(0);
  const CRect code = grid->GetLinkTextRect(3, 0);
  ASSERT_FALSE(code.IsRectEmpty());
  const LPARAM at = MAKELPARAM((code.left + code.right) / 2, (code.top + code.bottom) / 2);
  grid->SendMessage(WM_MOUSEMOVE, 0, at);
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  grid->SendMessage(WM_LBUTTONUP, 0, at);
  EXPECT_EQ(Pane()->GetCurRow(), 3);
  EXPECT_EQ(grid->GetCursorRow(), 3);
  EXPECT_EQ(Active(), "2882.TW");

  struct Case {
    int row;
    int cursor;
  };
  const Case kCases[] = {{0, 0}, {1, 2}, {-1, 2}, {9, 2}};
  for (const Case& c : kCases) {
    Notify(GRID_NOTIFY_ROW_CLICK, kQuoteGridFirstId, c.row);
    EXPECT_EQ(Pane()->GetCurRow(), c.cursor) << c.row;
    EXPECT_EQ(Active(), Pane()->GetRows()[static_cast<size_t>(c.cursor)].name) << c.row;
  }
}

// A column drag reaches every grid; a resize gives every grid and the settings the width, never under 10.
TEST_F(QuotePaneKeysTest, ColumnDragsAndResizesReachEveryGridAndTheSettings) {
  OpenKeys([](CQuoteModeData& data) {
    data.SetRow(1);
    data.SetColumn(2);
    data.SetColumnWidthCount(4);
    for (int c = 0; c < 4; ++c) data.SetColumnWidth(c, 60, FALSE);
  });
  Pane()->GetQuoteModeData()->SetAutoColumnWidth(1);
  Notify(GRID_NOTIFY_RESIZE_STATE, kQuoteGridFirstId, 1);
  EXPECT_EQ(Pane()->GetColumnDrag(), 1);
  for (int g = 0; g < 2; ++g) EXPECT_TRUE(Pane()->GetGrid(g)->IsResizingColumn()) << g;
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetAutoColumnWidth(), 0);
  Notify(GRID_NOTIFY_RESIZE_STATE, kQuoteGridFirstId, 0);
  for (int g = 0; g < 2; ++g) EXPECT_FALSE(Pane()->GetGrid(g)->IsResizingColumn()) << g;

  const int kWidths[][2] = {{77, 77}, {3, kQuoteMinColumnWidth}};
  for (const auto& w : kWidths) {
    Notify(GRID_NOTIFY_COLUMN_WIDTH, static_cast<UINT_PTR>(w[0]), 1);
    for (int g = 0; g < 2; ++g) {
      std::vector<UINT> widths;
      Pane()->GetGrid(g)->GetColumnWidths(widths);
      ASSERT_GT(widths.size(), 1u);
      EXPECT_EQ(static_cast<int>(widths[1]), w[1]) << "grid " << g << " asked " << w[0];
    }
    EXPECT_EQ(static_cast<int>(Pane()->GetQuoteModeData()->GetColumnWidths().at(1)), w[1]);
  }
}

// Ctrl+Right and Ctrl+Left scroll the columns of every grid by one and keep the first column in the settings.
TEST_F(QuotePaneKeysTest, CtrlArrowsScrollTheColumnsOfEveryGrid) {
  CKVTitle wide("KW", "Wide", 0);
  for (int field : {1, 2, 48, 49, 50, 3, 5, 8, 9, 47}) wide.AddColumn(field);
  stockMgr.GetTitleMgr()->Add(wide);
  OpenQuotePage(CListID(kListUser, "K1"), "KW", [](CQuoteModeData& data) {
    data.SetRow(1);
    data.SetColumn(2);
    data.SetColumnWidthCount(11);
    for (int c = 0; c < 11; ++c) data.SetColumnWidth(c, 200, FALSE);
  });
  ASSERT_NE(Pane(), nullptr);
  const int first = Pane()->GetGrid(0)->GetFirstScrollColumn();
  {
    HeldCtrlKey ctrl(Pane());
    Key(VK_RIGHT);
    for (int g = 0; g < 2; ++g) EXPECT_EQ(Pane()->GetGrid(g)->GetFirstScrollColumn(), first + 1) << g;
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetFirstCol(), first + 1);
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetGridAlign(), kQuoteGridAlignRight);
    EXPECT_EQ(Pane()->GetCurGrid(), 0) << "with Ctrl the cursor stays in its grid";
    Key(VK_LEFT);
    EXPECT_EQ(Pane()->GetGrid(1)->GetFirstScrollColumn(), first);
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetFirstCol(), first);
  }
}

// The analysis chart's click puts the cursor on the symbol's row of the first grid; its double click opens the
// symbol as a link. Symbols the pane does not show change nothing.
TEST_F(QuotePaneKeysTest, TheAnalysisChartsPicksReachTheRows) {
  OpenKeys([](CQuoteModeData&) {});
  Pane()->SendMessage(WM_ANALYSIS_PICK_SYMBOL, reinterpret_cast<WPARAM>("2882.TW"), 0);
  EXPECT_EQ(Pane()->GetCurRow(), 3);
  EXPECT_EQ(Pane()->GetGrid(0)->GetCursorRow(), 3);
  Pane()->SendMessage(WM_ANALYSIS_PICK_SYMBOL, reinterpret_cast<WPARAM>("9999.TW"), 0);
  EXPECT_EQ(Pane()->GetCurRow(), 3);

  Pane()->SendMessage(WM_ANALYSIS_OPEN_SYMBOL, reinterpret_cast<WPARAM>("9999.TW"), 0);
  EXPECT_TRUE(main.functions.empty());
  Pane()->SendMessage(WM_ANALYSIS_OPEN_SYMBOL, reinterpret_cast<WPARAM>("2317.TW"), 0);
  ASSERT_EQ(main.functions.size(), 1u);
  EXPECT_EQ(main.functions[0],
            std::make_pair(kQuoteFuncOpenLink, CPaneWnd::MakeLinkKey("2317.TW", Pane()->GetListID(), FALSE)));
}

// A column border's double click fits that column alone, narrower too, in every grid and the settings, to the width
// the whole refit gives it; automatic widths stop. A column the set does not have changes nothing.
TEST_F(QuotePaneKeysTest, ABorderDoubleClickFitsThatColumnAlone) {
  OpenKeys([](CQuoteModeData& data) {
    data.SetRow(1);
    data.SetColumn(2);
    data.SetColumnWidthCount(3);
    for (int c = 0; c < 3; ++c) data.SetColumnWidth(c, 400, FALSE);
  });
  Pane()->GetQuoteModeData()->SetAutoColumnWidth(1);
  Notify(GRID_NOTIFY_BORDER_DBLCLK, kQuoteGridFirstId, 2);
  const std::vector<UINT> fitted = Pane()->GetQuoteModeData()->GetColumnWidths();
  ASSERT_GE(fitted.size(), 3u);
  EXPECT_GT(fitted[2], static_cast<UINT>(kQuoteMinColumnWidth));
  EXPECT_LT(fitted[2], 400u) << "the fit narrows a column wider than its texts";
  EXPECT_EQ(fitted[0], 400u);
  EXPECT_EQ(fitted[1], 400u);
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetAutoColumnWidth(), 0);
  for (int g = 0; g < 2; ++g) {
    std::vector<UINT> widths;
    Pane()->GetGrid(g)->GetColumnWidths(widths);
    ASSERT_GT(widths.size(), 2u);
    EXPECT_EQ(widths[2], fitted[2]) << g;
    EXPECT_EQ(widths[1], 400u) << g;
  }
  // The one-column fit and the whole refit measure alike.
  ASSERT_TRUE(Pane()->FitColumns(TRUE));
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetColumnWidths().at(2), fitted[2]);

  const std::vector<UINT> before = Pane()->GetQuoteModeData()->GetColumnWidths();
  for (const int column : {-1, 3, 40}) {
    Notify(GRID_NOTIFY_BORDER_DBLCLK, kQuoteGridFirstId, column);
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetColumnWidths(), before) << column;
  }
}

// With headings hidden the grids show only symbol rows and the pane keeps its headings after them, so the cursor
// indexes and the drawn rows agree: a click on a grid row picks the symbol drawn there, and the grid's cursor stands
// on that row.
TEST_F(QuotePaneKeysTest, WithHeadingsHiddenARowClickPicksTheDrawnSymbol) {
  OpenKeys([](CQuoteModeData& data) { data.SetShowSubTitle(0); });
  CQuoteGrid* grid = Pane()->GetGrid(0);
  const auto& rows = Pane()->GetRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows.back().IsSubTitle()) << "the hidden heading goes after the symbol rows";
  EXPECT_EQ(Pane()->GetLastRow(), 2);
  // Drawn: 2330.TW, 2317.TW, 2882.TW (the heading between the first two is hidden).
  const std::pair<int, const char*> kClicks[] = {{2, "2882.TW"}, {0, "2330.TW"}, {1, "2317.TW"}, {3, "2317.TW"}};
  for (const auto& [row, symbol] : kClicks) {
    Notify(GRID_NOTIFY_ROW_CLICK, kQuoteGridFirstId, row);
    EXPECT_EQ(Active(), symbol) << row;
    EXPECT_LE(grid->GetCursorRow(), 2) << row;
  }
  Notify(GRID_NOTIFY_ROW_CLICK, kQuoteGridFirstId, 2);
  EXPECT_EQ(grid->GetCursorRow(), 2);
}

}  // namespace

// Up and Down step inside the selected grid and then on across the matrix: with GridsByRow down (or up) the matrix
// column and on to the next (previous) column, else to the next (previous) grid index; past the page the top row
// moves by what the cursor left behind, and a cursor off the page brings its page back.
TEST_F(QuotePaneKeysTest, UpAndDownPassTheCursorAcrossTheMatrixAndScrollByTheOverflow) {
  struct Case {
    const char* what;
    int matrixRows, matrixColumns;
    bool byRow;
    int pages, extra;  // the list holds pages x r + extra rows (r rows per grid)
    int linesDown;     // the top row scrolled down this far first
    int grid, line;    // then this line of this grid clicked (-1: nothing clicked)
    UINT key;
    // What follows, in rows per grid and rows: r x cursorGrids + cursorRows and so on.
    int cursorGrids, cursorRows, selected, top;
    bool keyScroll;
  };
  const Case kCases[] = {
      {"2x1: the last row of the first grid goes on into the second", 2, 1, false, 3, 0, 0, 0, -1, VK_DOWN, 1, 0, 1, 0,
       false},
      {"2x1: the page's last row scrolls one row on", 2, 1, false, 3, 0, 0, 1, -1, VK_DOWN, 2, 0, 1, 1, true},
      {"2x1: nothing after the list's last row on the last page", 2, 1, false, 2, 1, 1, 1, -1, VK_DOWN, 2, 0, 1, 1,
       false},
      {"2x1: the first grid's top row scrolls one row back", 2, 1, false, 3, 0, 1, 0, 0, VK_UP, 0, 0, 0, 0, true},
      {"2x1: a cursor off the page brings its page back", 2, 1, false, 3, 0, 2, -1, 0, VK_DOWN, 0, 1, 0, 0, false},
      {"1x2: on into the right grid", 1, 2, false, 3, 0, 0, 0, -1, VK_DOWN, 1, 0, 1, 0, false},
      {"1x2: the right grid's one row is the list's last", 1, 2, false, 1, 1, 0, 0, -1, VK_DOWN, 1, 0, 1, 0, false},
      {"1x2: nothing after a list one grid holds", 1, 2, false, 1, 0, 0, 0, -1, VK_DOWN, 1, -1, 0, 0, false},
      {"1x2: back into the left grid", 1, 2, false, 3, 0, 0, 1, 0, VK_UP, 1, -1, 0, 0, false},
      {"2x2 by row: down the matrix column", 2, 2, true, 5, 0, 0, 0, -1, VK_DOWN, 2, 0, 2, 0, false},
      {"2x2 by row: from the bottom on to the next column's top", 2, 2, true, 5, 0, 0, 2, -1, VK_DOWN, 1, 0, 1, 0,
       false},
      {"2x2 by row: up from the top to the previous column's bottom", 2, 2, true, 5, 0, 0, 1, 0, VK_UP, 3, -1, 2, 0,
       false},
      {"2x2 by row: up the matrix column", 2, 2, true, 5, 0, 0, 2, 0, VK_UP, 1, -1, 0, 0, false},
      {"2x2 by row: the last grid's bottom scrolls one row on", 2, 2, true, 5, 0, 0, 3, -1, VK_DOWN, 4, 0, 3, 1, true},
      {"2x2 by column: on to the next grid index", 2, 2, false, 5, 0, 0, 0, -1, VK_DOWN, 1, 0, 1, 0, false},
      {"2x2 by column: back to the previous grid index", 2, 2, false, 5, 0, 0, 2, 0, VK_UP, 2, -1, 1, 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    OpenKeys([&c](CQuoteModeData& data) {
      data.SetRow(c.matrixRows);
      data.SetColumn(c.matrixColumns);
      data.SetGridsByRow(c.byRow);
    });
    const int r = Pane()->GetGridRows();
    ASSERT_GE(r, 2);
    UseLongList(c.pages * r + c.extra);
    ASSERT_EQ(Pane()->GetGridRows(), r);
    for (int i = 0; i < c.linesDown; ++i) Pane()->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_EQ(Pane()->GetQuoteModeData()->GetScreenStart(), c.linesDown);
    if (c.grid >= 0) {
      Notify(GRID_NOTIFY_ROW_CLICK, kQuoteGridFirstId + static_cast<UINT_PTR>(c.grid), c.line < 0 ? r - 1 : c.line);
      ASSERT_EQ(Pane()->GetCurGrid(), c.grid);
    } else {
      ASSERT_EQ(Pane()->GetCurGrid(), -1);
    }
    Key(c.key);
    const int cursor = c.cursorGrids * r + c.cursorRows;
    EXPECT_EQ(Pane()->GetCurRow(), cursor);
    EXPECT_EQ(Pane()->GetCurGrid(), c.selected);
    EXPECT_EQ(Pane()->GetQuoteModeData()->GetScreenStart(), c.top);
    EXPECT_EQ(Pane()->IsKeyScroll() != FALSE, c.keyScroll);
    CQuoteGrid* grid = Pane()->GetGrid(c.selected);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsCursorShown());
    EXPECT_EQ(grid->GetTopRow() + grid->GetCursorRow(), cursor);
    EXPECT_EQ(Active(), Pane()->GetRows()[static_cast<size_t>(cursor)].name);
    page->DestroyWindow();
  }
}
