#pragma once
// The quote pane's row arithmetic, free of the window: the rows a page of grids shows from its top row, which grid
// holds a row, where the scroll bar's requests and the page keys move the top row and the cursor, and the cursor
// kept off subtitle rows.

#include <functional>

#include "platform/core/WinTypes.h"

class CQuotePaneScroll {
 public:
  // rowCount: the rows the list holds; lastRow: the last row a page may show (LastRow); rowsPerGrid rows in each
  // of `grids` grids make a page.
  CQuotePaneScroll(int rowCount, int lastRow, int rowsPerGrid, int grids)
      : m_rowCount(rowCount), m_lastRow(lastRow), m_rowsPerGrid(rowsPerGrid), m_grids(grids) {}

  // The last row a page may show: the list's last, less the subtitle rows when they are hidden; at least 0.
  static int LastRow(int rowCount, int subTitleRows, bool showSubTitles);

  int Page() const { return m_rowsPerGrid * m_grids; }
  bool NeedsScrollBar() const { return Page() < m_lastRow + 1; }
  // A top row that never leaves a page's worth of rows unshown at the end; at least 0.
  int ClampTop(int top) const;
  // The top row of one grid of the page.
  int GridTop(int top, int grid) const { return top + grid * m_rowsPerGrid; }
  // The grid of the page from `top` that shows a row; -1 when the page does not show it.
  int GridOfRow(int row, int top) const;
  // Where a scroll-bar request (SB_LINEUP .. SB_THUMBTRACK, position for the thumb's) moves the top row from
  // `top`; cycle: the page cycling wraps a page down from the last page to the first. false for a request that
  // does not scroll, or a target past the last row.
  bool ScrollTarget(UINT code, int top, int position, bool cycle, int& target) const;
  // Where a page key moves the cursor (step pages, -1 or 1) on the page from `top`, before subtitle rows are
  // skipped; false when a page down has nothing further to show.
  bool PageCursor(int cursor, int step, int top, int& row) const;
  // The cursor held inside the rows and moved onto a symbol row: first in the direction given, then the other
  // way; it stays where it is when no row is a symbol row. -1 without rows.
  static int SkipSubTitleRows(int cursor, int rowCount, bool forward, const std::function<bool(int)>& isSymbol);

 private:
  int m_rowCount;
  int m_lastRow;
  int m_rowsPerGrid;
  int m_grids;
};
