/*
 * Computes the table's rectangle, its overflow, its page sizes and its scroll steps from plain
 * numbers, keeping no state between calls. The methods count the same way: from the margin, one
 * title column stands before the n + 1 matrix columns, and two rows (title and header) before the
 * n + 1 matrix rows. The page sizes feed ScrollTo, whose result is the first row or column of the
 * next geometry.
 */
#include "controls/FXTableLayout.h"

#include <algorithm>

namespace {

// The scroll codes of a scroll bar as the table reads them.
constexpr int kLineUp = 0;
constexpr int kLineDown = 1;
constexpr int kPageUp = 2;
constexpr int kPageDown = 3;
constexpr int kThumbPosition = 4;
constexpr int kColumnLeft = 6;
constexpr int kColumnRight = 7;

// The first index from `first` on whose far edge, start + size * (index - first + extra), passes the limit; n
// when none does.
int FirstPast(int start, int size, int first, int extra, int limit, int n) {
  // With start 8, size 50, first 0, extra 2 and limit 184 the edges are 108, 158 and 208, so the
  // result is 2.
  for (int index = first; index <= n; ++index)
    if (start + size * (index - first + extra) > limit) return index;
  return n;
}

// Whole steps of the space, one less when they fill it exactly, and `less` more; 0 below 1.
int PerPage(int space, int step, int less) {
  // A space of 300 with steps of 50 holds 6 exactly, becomes 5, and with `less` 1 gives 4. A step
  // of 0 must not reach the division.
  if (step <= 0) return 0;
  int count = space / step;
  if (space % step == 0) --count;
  count -= less;
  return count < 1 ? 0 : count;
}

}  // namespace

CRect CFXTableLayout::TableRect(const FXTableGeometry& g) {
  CRect rect(0, 0, g.clientWidth, g.clientHeight);
  rect.DeflateRect(kMargin, kMargin);
  rect.right -= kScrollBarSize;
  rect.bottom -= kScrollBarSize;
  const int width = g.clientWidth - kScrollBarSize;
  const int height = g.clientHeight - kScrollBarSize;
  // The usable width ends at the scroll bar. For a client 200 wide, columns of 50 and 10 symbols,
  // e is 2 and the table takes 4 columns, its right edge at 208.
  const int e = FirstPast(rect.left, g.columnWidth, g.firstColumn, 2, width, g.symbols);
  const int f = FirstPast(rect.top, g.rowHeight, g.firstRow, 3, height, g.symbols);
  const int columns = std::min(g.symbols + 2, e - g.firstColumn + 2);
  const int rows = std::min(g.symbols + 3, f - g.firstRow + 3);
  rect.right = rect.left + g.columnWidth * columns;
  rect.bottom = rect.top + g.rowHeight * rows;
  return rect;
}

bool CFXTableLayout::OverflowsHorizontally(const FXTableGeometry& g) {
  // Measures the whole table, whatever column is scrolled to the front.
  return g.clientWidth - kScrollBarSize < (g.symbols + 2) * g.columnWidth + kMargin;
}

bool CFXTableLayout::OverflowsVertically(const FXTableGeometry& g) {
  return g.clientHeight - kScrollBarSize < g.rowHeight * (g.symbols + 3) + kMargin;
}

int CFXTableLayout::ColumnsPerPage(const FXTableGeometry& g) {
  // The title column does not scroll, so it is taken off the page.
  return PerPage(g.clientWidth - (kMargin + kScrollBarSize), g.columnWidth, 1);
}

int CFXTableLayout::RowsPerPage(const FXTableGeometry& g) {
  // The title and header rows stay in place, hence two less.
  return PerPage(g.clientHeight - (kMargin + kScrollBarSize), g.rowHeight, 2);
}

int CFXTableLayout::ScrollTo(bool vertical, int code, int position, int first, int page, int total) {
  // A page of 0 would make the page codes stand still.
  page = std::max(page, 1);
  switch (code) {
    case kLineUp:
      return vertical ? std::max(0, first - 1) : first;
    case kLineDown:
      return vertical && first + page < total ? first + 1 : first;
    case kColumnLeft:
      return vertical ? first : std::max(0, first - 1);
    case kColumnRight:
      return !vertical && first + page < total ? first + 1 : first;
    case kPageUp:
      return std::max(0, first - page);
    case kPageDown:
      // With a total of 11 and a page of 4, first 2 goes to 6, and 6 goes to 7, where the last
      // page begins.
      return first + 2 * page < total ? first + page : total - page;
    case kThumbPosition:
      return position;
    default:
      return first;
  }
}
