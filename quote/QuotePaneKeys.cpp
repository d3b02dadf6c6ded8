// What the quote pane does with keys, row clicks and its grids' notices: the cursor moves across the matrix of
// grids, Enter opens the cursor's symbol as a link, Delete takes it out of a user list, a clicked row becomes the
// cursor row, column drags and resizes reach every grid and the settings, the columns scroll by one, and the
// analysis chart's symbol picks reach the rows. After a key move the active symbol follows the cursor and goes to
// the linked panes.

#include <algorithm>
#include <string>

#include "config/ColorRules.h"
#include "controls/GridConstants.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/KeyState.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "util/TitleList.h"

namespace {

// Either Ctrl key held at this moment.
bool IsEitherCtrlDown() { return GetAsyncKeyState(VK_LCONTROL) < 0 || GetAsyncKeyState(VK_RCONTROL) < 0; }

bool IsKeysPaneBareFullScreen(CWnd* wnd) { return GetOwnerFrameState(wnd) == OwnerFrameState::kBareFullScreen; }

}  // namespace

// ---- keys -------------------------------------------------------------------------------------------------------------

BOOL CQuotePaneWnd::OnKeyDownMessage(UINT key) {
  CQuoteModeData* data = GetQuoteModeData();
  // An empty list ends every key here, before the previous row is touched, so the cursor
  // arithmetic below has at least one symbol in the list.
  if (data == nullptr || m_pList == nullptr || m_pList->GetCount() == 0) return TRUE;
  // The starting row is kept for two uses: the test for a move after the switch, and the direction
  // in which AfterSelectionChange skips headings.
  m_nPrevRow = m_nCurRow;
  BOOL linkPosted = FALSE;
  switch (key) {
    case VK_SCROLL:
      SendMessage(WM_COMMAND, ID_QUOTE_TOGGLE_CYCLE, 0);
      return FALSE;
    case VK_PRIOR:
      MoveCursorPage(-1);
      break;
    case VK_NEXT:
      MoveCursorPage(1);
      break;
    case VK_UP:
      // A refused step returns at once, so the linked panes are not sent the same symbol again.
      if (!MoveCursorUp()) return FALSE;
      break;
    case VK_DOWN:
      if (!MoveCursorDown()) return FALSE;
      break;
    case VK_LEFT:
    case VK_RIGHT:
      // With Ctrl the columns scroll and the cursor row is not moved by this branch; the code
      // after the switch still runs.
      if (IsEitherCtrlDown())
        SendMessage(WM_COMMAND, key == VK_RIGHT ? ID_QUOTE_COLUMNS_RIGHT : ID_QUOTE_COLUMNS_LEFT, 0);
      else
        MoveCursorAcross(key == VK_RIGHT);
      break;
    case VK_DELETE:
      if (m_rows.empty()) return FALSE;
      DeleteCursorSymbol();
      break;
    case VK_RETURN:
      linkPosted = OpenCursorSymbolLink();
      if (!linkPosted) return FALSE;
      break;
    default:
      return FALSE;
  }
  // The move is complete: the active symbol follows the cursor, and a known symbol goes to the linked panes.
  const BOOL moved = m_nCurRow != m_nPrevRow;
  // The move is judged by row number. After a Delete the same row number can hold another symbol;
  // both flags are then FALSE, but AfterSelectionChange still compares the symbols and updates the
  // active one.
  AfterSelectionChange(moved, moved);
  std::string symbol;
  if (GetSymbol(symbol) && CQuoteStore::IsKnown(symbol) && !IsKeysPaneBareFullScreen(this))
    OnSymbolChosen(symbol, std::string());
  return linkPosted;
}

void CQuotePaneWnd::MoveCursorAcross(bool right) {
  CQuoteModeData* data = GetQuoteModeData();
  const int count = static_cast<int>(m_grids.size());
  // The row arithmetic below needs a selected grid and a positive row count per grid; without them
  // the key does nothing.
  if (data == nullptr || m_nCurGrid < 0 || m_nCurGrid >= count || m_nRowsPerGrid <= 0) return;
  if (right ? m_nCurGrid >= count - 1 : m_nCurGrid <= 0) return;
  const int rows = std::max(1, data->GetRow());
  const int columns = std::max(1, data->GetColumn());
  const bool byRow = data->GetGridsByRow() != 0;
  // Reading order runs along the matrix rows; the grids are numbered along them only with GridsByRow.
  auto toPosition = [&](int index) { return byRow ? index : (index % rows) * columns + index / rows; };
  // The two conversions are inverses. With 2 rows by 3 columns numbered down the columns, grid 3
  // stands at row 1, column 1, which is position 4; position 4 gives (4 % 3) * 2 + 4 / 3 = 3
  // again.
  auto toIndex = [&](int position) { return byRow ? position : (position % columns) * rows + position / columns; };
  const int start = data->GetScreenStart();
  // The cursor keeps its line inside the grid. With start 20, 10 rows per grid and the cursor on
  // 34 in grid 1, the offset is 4, and grid 2 receives row 44.
  const int offset = m_nCurRow - (start + m_nCurGrid * m_nRowsPerGrid);
  const int step = right ? 1 : -1;
  const int total = rows * columns;
  auto rowIn = [&](int index) { return start + index * m_nRowsPerGrid + offset; };
  int position = toPosition(m_nCurGrid) + step;
  if (position < 0 || position >= total) return;
  const int target = rowIn(toIndex(position));
  // The nearest neighbour is tested first: if its row lies outside the list, the cursor stays, and
  // no grid farther on is tried.
  if (right ? target >= static_cast<int>(m_rows.size()) : target < 0) return;
  for (; position >= 0 && position < total; position += step) {
    const int index = toIndex(position);
    CQuoteGrid* grid = GetGrid(index);
    // Grids that are absent or show only headings are passed over, in the direction of the key.
    if (grid == nullptr || !grid->HasSymbolRows()) continue;
    const int row = rowIn(index);
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    m_nPrevRow = m_nCurRow;
    m_nCurRow = row;
    PlaceGridRows();
    return;
  }
}

BOOL CQuotePaneWnd::OpenCursorSymbolLink() {
  std::string symbol;
  if (!GetSymbol(symbol) || !CQuoteStore::IsKnown(symbol)) return FALSE;
  CStockKey* pooled = m_mainPool ? m_mainPool->FindPoolStockKey(symbol) : nullptr;
  // The link is made from the pooled key's id when the pool knows the symbol, else from the row's
  // own symbol.
  const std::string link = MakeLinkKey(pooled != nullptr ? pooled->GetSymbolID() : symbol, GetListID(), FALSE);
  if (link.empty()) return FALSE;
  // Ctrl is read at this moment, not when Enter went down, and picks which of the two functions is
  // posted.
  PostFunction(IsEitherCtrlDown() ? kQuoteFuncOpenLinkCtrl : kQuoteFuncOpenLink, link);
  return TRUE;
}

void CQuotePaneWnd::DeleteCursorSymbol() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetListID(1) == nullptr || m_pList == nullptr) return;
  DeleteSymbol();
  // Whether or not a row went, the lists are saved and every window told.
  if (CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr)
    lists->SaveSymbolList();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "OnKeyDown 更動 SymbolList!!");
  // Sent last, once the lists are saved.
  KVSCall("", -1, kQuoteKvsKindLists2, "");
}

// ---- Up and Down ------------------------------------------------------------------------------------------------------

int CQuotePaneWnd::MatrixGridWithSymbols(int grid, bool down) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return -1;
  // Both counts are at least 1, so the division and remainder below are defined.
  const int rows = std::max(1, data->GetRow());
  const int columns = std::max(1, data->GetColumn());
  // Grids are numbered along the matrix rows here (GridsByRow).
  int row = grid / columns;
  int column = grid % columns;
  for (;;) {
    // Steps along a matrix column and wraps into the neighbouring one. With 2 rows by 3 columns,
    // down from grid 4 (row 1, column 1) leads to row 0, column 2, which is grid 2; up from grid 1
    // leads to grid 3.
    row += down ? 1 : -1;
    if (row >= rows) {
      row = 0;
      ++column;
    } else if (row < 0) {
      row = rows - 1;
      --column;
    }
    // The column index moves in one direction only, so the search must end here: past the outer
    // columns the answer is -1, without wrapping round to the other side.
    if (column < 0 || column >= columns) return -1;
    const int index = row * columns + column;
    CQuoteGrid* target = GetGrid(index);
    if (target != nullptr && target->HasSymbolRows()) return index;
  }
}

void CQuotePaneWnd::EnsureCursorVisible() {
  CQuoteModeData* data = GetQuoteModeData();
  // The page is a divisor below, so a pane with no room for a row is turned away first. With 10
  // rows per grid and the cursor on 27, the wanted top row is 20.
  const int page = GetRowsPerGrid();
  if (data == nullptr || page <= 0) return;
  if (m_nCurRow != data->GetScreenStart())
    ScrollTo(m_nCurRow / page * page);  // the top row is clamped so that the last page stays full
  else
    PlaceGridRows();
}

void CQuotePaneWnd::ScrollByOverflow(bool down) {
  CQuoteModeData* data = GetQuoteModeData();
  if (!m_scrollBar || m_scrollBar->GetSafeHwnd() == nullptr || data == nullptr || m_rows.empty()) return;
  const int start = data->GetScreenStart();
  const int lastVisible = start + GetRowsPerGrid() - 1;
  // Nothing is left to scroll once the last row shows, or, going up, when the page already starts
  // at row 0.
  if (down ? lastVisible >= GetLastRow() : start == 0) return;
  // Only the outer grid in the direction of travel scrolls the page; from an inner grid the cursor
  // can pass to a neighbour instead.
  if (m_nCurGrid != (down ? static_cast<int>(m_grids.size()) - 1 : 0)) return;
  // The amount is how far the cursor has passed the edge: with start 0, 10 rows and the cursor on
  // 10, lastVisible is 9 and the page moves by 1.
  const int amount = down ? m_nCurRow - lastVisible : start - m_nCurRow;
  if (amount > 0) ScrollTo(down ? start + amount : start - amount);
}

void CQuotePaneWnd::CursorOntoGrid(int grid, bool down) {
  CQuoteModeData* data = GetQuoteModeData();
  // Both grid searches answer -1 when they find none; the cursor then keeps the row it already
  // has.
  if (data == nullptr || grid < 0) return;
  const int top = data->GetScreenStart() + grid * m_nRowsPerGrid;
  // Enters from the side of travel: with start 0 and 10 rows per grid, grid 1 is entered on row 10
  // going down and on row 19 going up, or on the last row if the list ends sooner.
  m_nCurRow = std::max(0, std::min(down ? top : top + m_nRowsPerGrid - 1, GetLastRow()));
  SkipSubTitleRows(down);
}

int CQuotePaneWnd::IndexGridWithSymbols(int grid, bool down) {
  // Goes by grid number, not by place in the matrix, and relies on GetGrid giving null beyond
  // either end to stop.
  for (int i = grid + (down ? 1 : -1); GetGrid(i) != nullptr; i += down ? 1 : -1)
    if (GetGrid(i)->HasSymbolRows()) return i;
  return -1;
}

BOOL CQuotePaneWnd::MoveCursorUp() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_rows.empty() || m_nCurRow <= 0) return FALSE;
  const int selected = m_nCurGrid;
  CQuoteGrid* grid = GetGrid(selected);
  // The cursor row steps first; the grid is asked afterwards whether its own selection can follow.
  --m_nCurRow;
  SkipSubTitleRows(false);
  // No grid holds the cursor, as when the page was scrolled away from it, so the page is brought
  // to the cursor.
  if (selected < 0 || grid == nullptr) {
    EnsureCursorVisible();
    return TRUE;
  }
  if (grid->CursorUp()) {
    PlaceGridRows();
    return TRUE;
  }
  // No symbol row above inside the grid.
  const bool byRow = data->GetGridsByRow() != 0;
  // From grid 0 the upward search runs off the first column and returns -1, so the cursor keeps
  // its one-row step and the branch for grid 0 below scrolls the page.
  if (byRow) CursorOntoGrid(MatrixGridWithSymbols(selected, false), false);
  if (selected != 0) {
    // The cursor's row lies on none of the shown grids, so handing it to a neighbour would lose
    // its place; the page moves to it instead.
    if (NeedsScrollBar() && GridOfCurRow() < 0) {
      EnsureCursorVisible();
      return TRUE;
    }
    // The nearest grid before it that shows a symbol takes the selection on its last row; with GridsByRow the
    // grid that shows the cursor does.
    if (!byRow) CursorOntoGrid(IndexGridWithSymbols(selected, false), false);
  } else {
    // The cursor left the top of the page.
    m_bKeyScroll = TRUE;
    ScrollByOverflow(false);
  }
  PlaceGridRows();
  return TRUE;
}

BOOL CQuotePaneWnd::MoveCursorDown() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_rows.empty()) return FALSE;
  const int last = GetLastRow();
  const int selected = m_nCurGrid;
  CQuoteGrid* grid = GetGrid(selected);
  const bool moved = m_nCurRow < last;
  if (moved) ++m_nCurRow;
  // This test stands before the one for a step made: on the last row an off-page cursor is still
  // brought back into view, while a visible one returns FALSE.
  if (selected < 0 || grid == nullptr) {
    SkipSubTitleRows(true);
    EnsureCursorVisible();
    return TRUE;
  }
  if (!moved) return FALSE;
  SkipSubTitleRows(true);
  if (grid->CursorDown()) {
    PlaceGridRows();
    return TRUE;
  }
  // No symbol row below inside the grid.
  const bool byRow = data->GetGridsByRow() != 0;
  const int r = m_nRowsPerGrid;
  const int lastGrid = static_cast<int>(m_grids.size()) - 1;
  // This can change the cursor row, so the comparisons with the last row below judge the row after
  // the jump.
  if (byRow) CursorOntoGrid(MatrixGridWithSymbols(selected, true), true);
  // Without GridsByRow the nearest later grid that shows a symbol takes the selection on its first row; with it
  // the grid that shows the cursor does.
  auto passToNextGrid = [&] {
    if (!byRow) CursorOntoGrid(IndexGridWithSymbols(selected, true), true);
  };
  if (m_nCurRow == last) {
    if (NeedsScrollBar()) {
      m_bKeyScroll = TRUE;
      ScrollByOverflow(true);
    } else if (selected != lastGrid && (selected + 1) * r < last + 1) {
      // Without a scroll bar the selection passes on only if rows remain behind the selected grid:
      // with 10 rows per grid, grid 0 passes when the last row is 10, since 10 < 11, but not when
      // it is 9.
      passToNextGrid();
    }
  } else if (selected != lastGrid) {
    if (NeedsScrollBar() && GridOfCurRow() < 0) {
      EnsureCursorVisible();
      return TRUE;
    }
    if (r < last + 1) passToNextGrid();
  } else {
    // The cursor left the bottom of the page.
    m_bKeyScroll = TRUE;
    if (NeedsScrollBar()) ScrollByOverflow(true);
  }
  PlaceGridRows();
  return TRUE;
}

// ---- the cursor -------------------------------------------------------------------------------------------------------

void CQuotePaneWnd::SelectGridRow(int row, UINT gridId) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr) return;
  // The grids' window ids run on from the first id in index order.
  const int index = static_cast<int>(gridId) - static_cast<int>(kQuoteGridFirstId);
  if (row < 0 || index < 0 || index >= static_cast<int>(m_grids.size())) return;
  const int absolute = index * m_nRowsPerGrid + data->GetScreenStart() + row;
  // Hidden headings stand after the last symbol row: a click below the drawn rows picks nothing.
  if (absolute >= static_cast<int>(m_rows.size()) || absolute > GetLastRow()) return;
  const int before = m_nCurRow;
  m_nPrevRow = m_nCurRow;
  m_nCurRow = absolute;
  // A click on a heading goes on in the direction of the move, so a heading below the old cursor
  // leads to a symbol further down.
  if (m_nCurRow != before) SkipSubTitleRows(m_nCurRow > before);
  PlaceGridRows();
}

void CQuotePaneWnd::AfterSelectionChange(BOOL notify, BOOL announce) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  // The direction comes from the previous row, which callers must therefore set before they move
  // the cursor; an unchanged row counts as downward.
  SkipSubTitleRows(m_nCurRow >= m_nPrevRow);
  if (m_nPrevRow >= 0 && m_nPrevRow < static_cast<int>(m_rows.size()) &&
      m_rows[static_cast<size_t>(m_nPrevRow)].IsSubTitle())
    m_nPrevRow = m_nCurRow;
  std::string symbol;
  std::string active;
  data->GetSymbolID(active);
  // The active symbol is set only when it differs. With no symbol under the cursor it stays,
  // except that an empty list of type kListSymbols clears it.
  if (GetSymbol(symbol)) {
    if (symbol != active) data->SetSymbolID(symbol, TRUE, FALSE);
  } else {
    const CListID* id = data->GetListID(1);
    if (id != nullptr && id->GetType() == kListSymbols && (m_pList == nullptr || m_pList->GetCount() == 0))
      data->SetSymbolID(std::string(), TRUE, FALSE);
  }
  if (notify) SetModified(1, TRUE, FALSE);
  if (announce && !data->GetShowCursor()) ShowSymbolInPage(std::string());
}

// ---- the grids' notices -----------------------------------------------------------------------------------------------

BOOL CQuotePaneWnd::OnGridNotify(UINT code, const NMHDR* header) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || header == nullptr) return FALSE;
  // The header's fields are reused: code carries a column, row or state, and idFrom the grid's id,
  // except in the column width notice, where idFrom is the new width.
  const int value = static_cast<int>(header->code);
  switch (code) {
    case GRID_NOTIFY_HEADER_CLICK: {
      const int index = static_cast<int>(header->idFrom) - static_cast<int>(kQuoteGridFirstId);
      CQuoteGrid* grid = GetGrid(index);
      if (grid == nullptr || !m_pTitleList) return TRUE;
      const int field = grid->GetColumnField(value);
      CSingleDBChecker guard;
      // A column without a field sorts nothing, and the guard is not even asked.
      if (field > 0 && guard.Check(this)) OnSortColumn(field, TRUE);
      return TRUE;
    }
    case GRID_NOTIFY_RESIZE_STATE:
      m_nColumnDrag = value;
      // Every grid learns of the drag, not just the one under the mouse, so that all treat the
      // column alike.
      for (auto& grid : m_grids) grid->SetResizingColumn(value != 0);
      // A column sized by hand ends automatic widths; otherwise OnWidthTimer could widen the
      // column again.
      data->SetAutoColumnWidth(0);
      return TRUE;
    case GRID_NOTIFY_ROW_CLICK: {
      if (m_pList == nullptr || m_pList->GetCount() == 0) return TRUE;
      m_nPrevRow = m_nCurRow;
      const int before = m_nCurRow;
      SelectGridRow(value, static_cast<UINT>(header->idFrom));
      const BOOL moved = m_nCurRow != before;
      // A click on the row that already has the cursor passes FALSE twice, yet the active symbol
      // is still brought in line with it.
      AfterSelectionChange(moved, moved);
      SyncActiveFrameTabs();
      return TRUE;
    }
    case GRID_NOTIFY_COLUMN_WIDTH: {
      const int width = std::max(kQuoteMinColumnWidth, static_cast<int>(header->idFrom));
      for (auto& grid : m_grids) {
        grid->SetColumnWidth(value, width, FALSE);
        grid->SetLayoutMode(kQuoteGridLayoutSized);
      }
      // The settings take the same clamped width as the grids, and do so before the relayout.
      data->SetColumnWidth(value, width, FALSE);
      const CRect area = GridArea();
      Relayout(area.Width(), area.Height(), FALSE);
      for (auto& grid : m_grids) grid->UpdateLayout();
      SetModified(2, TRUE, FALSE);
      data->SetAutoColumnWidth(0);
      return TRUE;
    }
    case GRID_NOTIFY_BORDER_DBLCLK: {
      // FitOneColumn has already stored the width and set it in the grids, so only layout and the
      // modified mark remain. A column that measures nothing skips both.
      if (FitOneColumn(value)) {
        const CRect area = GridArea();
        Relayout(area.Width(), area.Height(), FALSE);
        SetModified(2, TRUE, FALSE);
      }
      data->SetAutoColumnWidth(0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// ---- column scroll ----------------------------------------------------------------------------------------------------

void CQuotePaneWnd::ScrollGridColumns(bool right) {
  CQuoteModeData* data = GetQuoteModeData();
  CQuoteGrid* first = GetGrid(0);
  if (data == nullptr || first == nullptr) return;
  data->SetGridAlign(right ? kQuoteGridAlignRight : kQuoteGridAlignLeft);
  BOOL moved = FALSE;
  for (auto& grid : m_grids) {
    // Reads back the alignment set above, so it has to be stored before this loop.
    grid->SetLayoutMode(data->GetGridAlign());
    const int before = grid->GetFirstScrollColumn();
    grid->ScrollColumns(right ? ID_GRID_SCROLL_RIGHT : ID_GRID_SCROLL_LEFT);
    // One grid that scrolled is enough to store the new position, which is taken from the first
    // grid for all.
    if (grid->GetFirstScrollColumn() != before) moved = TRUE;
    grid->Invalidate(FALSE);
  }
  // Columns that fit the grid width do not scroll, and then nothing changes.
  if (!moved) return;
  data->SetFirstCol(first->GetFirstScrollColumn());
  UpdateColumnArrows();
  SetModified(2, TRUE, FALSE);
}

// ---- the analysis chart's picks ---------------------------------------------------------------------------------------

LRESULT CQuotePaneWnd::OnAnalysisOpenSymbol(const char* symbol) {
  if (m_mainPool == nullptr) return 0;
  // A symbol the pool does not hold opens nothing.
  if (CStockKey* key = m_mainPool->FindPoolStockKey(symbol)) OpenSymbolLink(key);
  return 0;
}

LRESULT CQuotePaneWnd::OnAnalysisPickSymbol(const char* symbol) {
  CQuoteGrid* grid = GetGrid(0);
  if (grid == nullptr || GetQuoteModeData() == nullptr) return 0;
  const int shown = grid->GetVisibleRowCount();
  for (int line = 0; line < shown; ++line) {
    const QuoteRow* row = grid->GetLineRow(line);
    // Only the lines shown in the first grid are searched; lines without a row are passed, and the
    // first match ends the search.
    if (row == nullptr || row->name != symbol) continue;
    CRect cell;
    // The rectangle itself is not used: the call only tests that the line has a cell, and without
    // one the cursor stays.
    if (grid->GetCellRect(line, 0, &cell)) {
      m_nPrevRow = m_nCurRow;
      m_nCurRow = grid->GetTopRow() + line;
      grid->SetCursorRow(line);
      OnSymbolChosen(row->name, std::string());
    }
    break;
  }
  return 0;
}
