/*
 * Works out new top rows and cursor rows from the counts given to the constructor. No method
 * changes the object or the view; the caller applies the result. LastRow supplies the bound for
 * scrolling, and SkipSubTitleRows settles the cursor after a page key.
 */
#include "quote/QuotePaneScroll.h"

#include <algorithm>

#include "platform/ui/Messages.h"

int CQuotePaneScroll::LastRow(int rowCount, int subTitleRows, bool showSubTitles) {
  int last = rowCount - 1;
  if (!showSubTitles) last -= subTitleRows;
  return std::max(0, last);
}

int CQuotePaneScroll::ClampTop(int top) const {
  // With last row 9 and a page of 4, top 8 becomes 6; a list shorter than the page goes negative
  // here and ends at 0.
  if (m_lastRow < top + Page()) top = m_lastRow + 1 - Page();
  return std::max(0, top);
}

int CQuotePaneScroll::GridOfRow(int row, int top) const {
  if (m_rowsPerGrid <= 0) return -1;
  const int offset = row - top;
  return offset < 0 || offset >= Page() ? -1 : offset / m_rowsPerGrid;
}

bool CQuotePaneScroll::ScrollTarget(UINT code, int top, int position, bool cycle, int& target) const {
  const int page = Page();
  const int last = m_lastRow;
  switch (code) {
    case SB_LINEUP:
      target = std::max(0, top - 1);
      break;
    case SB_LINEDOWN:
      target = last >= top + page ? top + 1 : top;
      break;
    case SB_PAGEUP:
      target = std::max(0, top - page);
      break;
    case SB_PAGEDOWN:
      // With last row 9 and a page of 4, top 1 goes to 5, but top 3 only to 6, which keeps the
      // last page full.
      if (cycle && top + page == last + 1)
        target = 0;  // page cycling wraps from the last page to the first
      else
        target = 2 * page + top - 1 < last ? top + page : last + 1 - page;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      target = position;
      break;
    default:
      return false;
  }
  return target <= last;
}

bool CQuotePaneScroll::PageCursor(int cursor, int step, int top, int& row) const {
  if (step > 0 && top + Page() >= m_rowCount) return false;
  row = std::clamp(cursor + step * Page(), 0, m_lastRow);
  return true;
}

int CQuotePaneScroll::SkipSubTitleRows(int cursor, int rowCount, bool forward,
                                       const std::function<bool(int)>& isSymbol) {
  if (rowCount <= 0) return -1;
  cursor = std::clamp(cursor, 0, rowCount - 1);
  // The second pass searches the other way from the same row, since a search that runs off the
  // rows leaves the cursor unmoved.
  for (int pass = 0; pass < 2 && !isSymbol(cursor); ++pass) {
    const int step = (forward == (pass == 0)) ? 1 : -1;
    int row = cursor;
    while (row >= 0 && row < rowCount && !isSymbol(row)) row += step;
    if (row >= 0 && row < rowCount) cursor = row;
  }
  return cursor;
}
