/*
 * Puts the column-wise grid into the link grid's window, passes content questions on to it, and
 * adds a message shown as a single entry and scrolling to a given entry.
 */
#include "controls/NavigateGridWnd.h"

#include <memory>

#include "controls/LinkGridConstants.h"
#include "ext/base/RcFile.h"

CKVNavigateGridWnd::CKVNavigateGridWnd() : CKVLinkGridWnd(std::make_unique<CKVNavigateGridCtrl>()) {}

void CKVNavigateGridWnd::SetCentered(int centered) { Navigate().SetCentered(centered); }

void CKVNavigateGridWnd::ShowMessage(const std::string& text) {
  CKVNavigateGridCtrl& grid = Navigate();
  grid.ClearTexts();
  grid.ClearKeys();
  grid.AddText(text.empty() ? LoadString(IDS_NAVIGATE_GRID_NO_ENTRIES) : text);
  // Set after AddText, because the grid's OnEntriesAdded puts the flag back to 0.
  grid.SetMessageFlag(1);
  grid.UpdateRowCount();
  Relayout();
}

BOOL CKVNavigateGridWnd::IsSameContent(const std::vector<std::string>* texts,
                                       const std::vector<std::string>* keys) const {
  return Navigate().IsSameContent(texts, keys);
}

void CKVNavigateGridWnd::EnsureVisible(int index) {
  const CKVNavigateGridCtrl& grid = Navigate();
  const int r = grid.GetRowCount();
  if (r <= 0 || index < 0) return;
  const int row = index % r;
  const int first = grid.GetFirstRow();
  CRect area;
  grid.GetClientRect(&area);
  const int visible = grid.GetVisibleRows(area.Height());
  if (row < first) {
    // Scrolling goes through the window's own messages, one per line, instead of setting the
    // grid's first row directly.
    for (int lines = first - row; lines > 0; --lines) SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  } else if (row > first + visible - 1) {
    // The count aims to bring the row to the top, not just into view: with first row 2 and 5
    // visible rows, row 9 asks for 7 steps where 3 would show it.
    for (int lines = row - first; lines > 0; --lines) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  }
  // The column: the horizontal bar is never shown, so these steps change nothing while the font fitting keeps
  // every column in view.
  const int column = index / r;
  const int firstColumn = grid.GetFirstColumn();
  if (column > firstColumn + grid.GetVisibleColumns() - 1) {
    for (int steps = column - firstColumn; steps > 0; --steps) SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
  } else if (column < firstColumn) {
    for (int steps = firstColumn - column; steps > 0; --steps) SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
  }
}
