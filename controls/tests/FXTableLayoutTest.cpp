// Where the cross-rate table lies and how its scroll codes move it.
#include <gtest/gtest.h>

#include "controls/FXTableLayout.h"

namespace fxtablelayouttest {

TEST(FXTableLayoutTest, TheTableEndsAtTheLastColumnAndRowThatReachPastTheWindowOrAtItsEnd) {
  // Columns 100 wide and rows 20 high; 8 around the table and 16 for the bars.
  struct Row {
    int width, height, symbols, firstRow, firstColumn;
    CRect rect;
    bool horizontal, vertical;
    int columnsPerPage, rowsPerPage;
  } const kRows[] = {
      // Everything fits: n + 2 columns (headers and the base) and n + 3 rows (title and header).
      {1000, 500, 3, 0, 0, CRect(8, 8, 508, 128), false, false, 8, 21},
      // Too narrow: the columns end with the one that passes 400 - 16.
      {400, 500, 7, 0, 0, CRect(8, 8, 408, 208), true, false, 2, 21},
      // Too low: the rows end with the one that passes 150 - 16.
      {1000, 150, 7, 0, 0, CRect(8, 8, 908, 148), false, true, 8, 4},
      // Scrolled to row 5 of 7: rows 5 to 7 and the headers.
      {1000, 150, 7, 5, 0, CRect(8, 8, 908, 108), false, true, 8, 4},
      // Exactly filled: one column less per page (the last column drawn is the one that passes the edge).
      {824, 1000, 10, 0, 0, CRect(8, 8, 908, 268), true, false, 6, 46},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.width << "x" << row.height << " n " << row.symbols);
    FXTableGeometry g;
    g.clientWidth = row.width;
    g.clientHeight = row.height;
    g.symbols = row.symbols;
    g.columnWidth = 100;
    g.rowHeight = 20;
    g.firstRow = row.firstRow;
    g.firstColumn = row.firstColumn;
    EXPECT_EQ(CFXTableLayout::TableRect(g), row.rect);
    EXPECT_EQ(CFXTableLayout::OverflowsHorizontally(g), row.horizontal);
    EXPECT_EQ(CFXTableLayout::OverflowsVertically(g), row.vertical);
    EXPECT_EQ(CFXTableLayout::ColumnsPerPage(g), row.columnsPerPage);
    EXPECT_EQ(CFXTableLayout::RowsPerPage(g), row.rowsPerPage);
  }
  // Nothing fits a page: 0.
  FXTableGeometry tiny;
  tiny.clientWidth = 120;
  tiny.clientHeight = 60;
  tiny.columnWidth = 100;
  tiny.rowHeight = 20;
  EXPECT_EQ(CFXTableLayout::ColumnsPerPage(tiny), 0);
  EXPECT_EQ(CFXTableLayout::RowsPerPage(tiny), 0);
}

TEST(FXTableLayoutTest, VerticalCodesZeroAndOneMoveARowHorizontalSixAndSevenAColumn) {
  // Eleven rows or columns in all, three a page.
  constexpr int kTotal = 11;
  constexpr int kPage = 3;
  struct Row {
    bool vertical;
    int code, position, first, next;
  } const kRows[] = {
      {true, 0, 0, 4, 3},  {true, 0, 0, 0, 0},  {true, 1, 0, 4, 5},   {true, 1, 0, 8, 8},
      {true, 6, 0, 4, 4},  {true, 7, 0, 4, 4},  // no column codes vertically
      {false, 0, 0, 4, 4}, {false, 1, 0, 4, 4},  // no row codes horizontally
      {false, 6, 0, 4, 3}, {false, 6, 0, 0, 0}, {false, 7, 0, 4, 5},  {false, 7, 0, 8, 8},
      {true, 2, 0, 4, 1},  {true, 2, 0, 2, 0},  {false, 2, 0, 1, 0},
      {true, 3, 0, 4, 7},  {true, 3, 0, 5, 8},  {false, 3, 0, 6, 8},  // the last page ends at the table's end
      {true, 4, 6, 0, 6},  {false, 4, 2, 7, 2}, {true, 5, 9, 2, 2},  // a track while dragging moves nothing
  };
  for (const Row& row : kRows) {
    EXPECT_EQ(CFXTableLayout::ScrollTo(row.vertical, row.code, row.position, row.first, kPage, kTotal), row.next)
        << (row.vertical ? "vertical" : "horizontal") << " code " << row.code << " from " << row.first;
  }
  // A page of 0 scrolls by 1.
  EXPECT_EQ(CFXTableLayout::ScrollTo(true, 3, 0, 0, 0, kTotal), 1);
}

}  // namespace fxtablelayouttest
