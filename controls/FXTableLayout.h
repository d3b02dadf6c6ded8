#pragma once
// Where the cross-rate table lies in its window and how it scrolls: the table rectangle for a client size, the
// overflow in each direction, the rows and columns a page holds and the scroll codes' new first row or column.
// The window keeps 16 pixels at the right and the bottom for its scroll bars and 8 around the table.

#include "platform/ui/Rect.h"

struct FXTableGeometry {
  int clientWidth = 0;
  int clientHeight = 0;
  int symbols = 0;  // n
  int columnWidth = 1;
  int rowHeight = 1;
  int firstRow = 0;
  int firstColumn = 0;
};

class CFXTableLayout {
 public:
  static constexpr int kMargin = 8;
  static constexpr int kScrollBarSize = 16;

  // The client rectangle less the margin and the scroll bars, its right and bottom edges at the last column and
  // row (title and header included) that reach past the usable width and height, or at the table's end.
  static CRect TableRect(const FXTableGeometry& g);
  static bool OverflowsHorizontally(const FXTableGeometry& g);
  static bool OverflowsVertically(const FXTableGeometry& g);
  // The columns and rows a page scrolls by (0 when none fits; scrolling takes at least 1).
  static int ColumnsPerPage(const FXTableGeometry& g);
  static int RowsPerPage(const FXTableGeometry& g);
  // The first row (vertical) or column after a scroll code with the page and the total (n + 1); the code's
  // position for 4. Vertical codes 0 and 1 move one row, horizontal 6 and 7 one column, 0 and 1 nothing
  // horizontally; 2 and 3 a page, 4 to the position.
  static int ScrollTo(bool vertical, int code, int position, int first, int page, int total);
};
