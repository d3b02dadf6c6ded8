// The quote pane's row and layout arithmetic without a window: the last row a page shows, the top row held to
// the list, the grid of a row, the scroll bar's and the page keys' moves, the cursor kept off subtitle rows, the
// matrix of grids, the warrant layout's grid area and the columns' overflow. Where a row repeats what the pane
// did before the arithmetic moved out of it, it says so.
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Messages.h"
#include "quote/QuotePaneGeometry.h"
#include "quote/QuotePaneScroll.h"

namespace {

TEST(QuotePaneScroll, TheLastRowAPageShows) {
  const struct {
    int rows, subTitles;
    bool shown;
    int last;
  } cases[] = {{0, 0, true, 0}, {10, 0, true, 9}, {10, 2, false, 7}, {10, 2, true, 9}, {1, 3, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CQuotePaneScroll::LastRow(c.rows, c.subTitles, c.shown), c.last)
        << c.rows << " rows, " << c.subTitles << " subtitles" << (c.shown ? " shown" : " hidden");
  }
}

TEST(QuotePaneScroll, TheTopRowAndTheGridOfARow) {
  // Sixty rows on two grids of ten.
  const CQuotePaneScroll scroll(60, 59, 10, 2);
  EXPECT_EQ(scroll.Page(), 20);
  EXPECT_TRUE(scroll.NeedsScrollBar());
  const struct {
    int top, clamped;
  } tops[] = {{0, 0}, {30, 30}, {40, 40}, {45, 40}, {59, 40}, {-5, 0}};
  for (const auto& c : tops) EXPECT_EQ(scroll.ClampTop(c.top), c.clamped) << c.top;
  EXPECT_EQ(scroll.GridTop(30, 1), 40);
  const struct {
    int row, grid;
  } rows[] = {{9, -1}, {10, 0}, {19, 0}, {20, 1}, {29, 1}, {30, -1}};
  for (const auto& c : rows) EXPECT_EQ(scroll.GridOfRow(c.row, 10), c.grid) << c.row;
  // A list that fits: no bar, the top stays at 0; grids not laid out yet hold no row.
  const CQuotePaneScroll fits(6, 5, 10, 2);
  EXPECT_FALSE(fits.NeedsScrollBar());
  EXPECT_EQ(fits.ClampTop(3), 0);
  EXPECT_EQ(CQuotePaneScroll(60, 59, 0, 2).GridOfRow(0, 0), -1);
  EXPECT_FALSE(CQuotePaneScroll(20, 19, 10, 2).NeedsScrollBar());  // exactly one page
  EXPECT_TRUE(CQuotePaneScroll(21, 20, 10, 2).NeedsScrollBar());
}

TEST(QuotePaneScroll, WhereTheScrollBarMovesTheTopRow) {
  const CQuotePaneScroll scroll(60, 59, 10, 2);
  const struct {
    const char* name;
    UINT code;
    int top, position;
    bool cycle, moves;
    int target;
  } cases[] = {
      {"line up at the top", SB_LINEUP, 0, 0, false, true, 0},
      {"line up", SB_LINEUP, 5, 0, false, true, 4},
      {"line down", SB_LINEDOWN, 39, 0, false, true, 40},
      {"line down on the last page", SB_LINEDOWN, 40, 0, false, true, 40},
      {"page up near the top", SB_PAGEUP, 15, 0, false, true, 0},
      {"page up", SB_PAGEUP, 30, 0, false, true, 10},
      {"page down", SB_PAGEDOWN, 0, 0, false, true, 20},
      {"page down onto the last page", SB_PAGEDOWN, 20, 0, false, true, 40},
      {"page down on the last page", SB_PAGEDOWN, 40, 0, false, true, 40},
      {"page down on the last page, cycling", SB_PAGEDOWN, 40, 0, true, true, 0},
      {"the thumb let go", SB_THUMBPOSITION, 0, 1, false, true, 1},
      {"the thumb dragged", SB_THUMBTRACK, 0, 3, false, true, 3},
      {"the thumb past the last row", SB_THUMBTRACK, 0, 70, false, false, 70},
  };
  for (const auto& c : cases) {
    int target = -1;
    EXPECT_EQ(scroll.ScrollTarget(c.code, c.top, c.position, c.cycle, target), c.moves) << c.name;
    EXPECT_EQ(target, c.target) << c.name;
  }
  int target = -1;
  EXPECT_FALSE(scroll.ScrollTarget(SB_ENDSCROLL, 10, 0, false, target));
}

TEST(QuotePaneScroll, PageCyclingPagesTheListAndWraps) {
  // As the pane's page cycling went over sixty rows: a page at a time, the last page ending with the last row,
  // then back to the first.
  for (int rowsPerGrid : {7, 10, 13}) {
    const CQuotePaneScroll scroll(60, 59, rowsPerGrid, 1);
    const int page = scroll.Page();
    const int pages = (60 + page - 1) / page;
    std::vector<int> tops;
    int top = 0;
    for (int i = 0; i < pages; ++i) {
      ASSERT_TRUE(scroll.ScrollTarget(SB_PAGEDOWN, top, 0, true, top));
      tops.push_back(top);
    }
    std::vector<int> expected;
    for (int i = 1; i < pages - 1; ++i) expected.push_back(i * page);
    expected.push_back(60 - page);
    expected.push_back(0);
    EXPECT_EQ(tops, expected) << rowsPerGrid;
  }
}

TEST(QuotePaneScroll, ThePageKeysMoveTheCursor) {
  const CQuotePaneScroll scroll(60, 59, 10, 2);
  const struct {
    int cursor, step, top;
    bool moves;
    int row;
  } cases[] = {{5, 1, 0, true, 25},  {5, -1, 0, true, 0},     {50, 1, 30, true, 59},
               {45, 1, 40, false, -1}, {45, -1, 40, true, 25}, {30, 1, 39, true, 50}};
  for (const auto& c : cases) {
    int row = -1;
    EXPECT_EQ(scroll.PageCursor(c.cursor, c.step, c.top, row), c.moves) << c.cursor << " " << c.step;
    EXPECT_EQ(row, c.row) << c.cursor << " " << c.step;
  }
}

TEST(QuotePaneScroll, TheCursorLeavesSubtitleRows) {
  // A heading, two symbols, a heading, a symbol, a heading.
  const std::vector<bool> rows = {false, true, true, false, true, false};
  auto isSymbol = [&](int row) { return static_cast<bool>(rows[static_cast<size_t>(row)]); };
  const int n = static_cast<int>(rows.size());
  const struct {
    int cursor;
    bool forward;
    int row;
  } cases[] = {{0, true, 1},  {3, true, 4},  {3, false, 2}, {5, true, 4},  {9, false, 4},
               {-3, true, 1}, {2, false, 2}, {0, false, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(CQuotePaneScroll::SkipSubTitleRows(c.cursor, n, c.forward, isSymbol), c.row)
        << c.cursor << (c.forward ? " forward" : " back");
  }
  EXPECT_EQ(CQuotePaneScroll::SkipSubTitleRows(1, 3, true, [](int) { return false; }), 1);  // only headings
  EXPECT_EQ(CQuotePaneScroll::SkipSubTitleRows(0, 0, true, isSymbol), -1);                 // no rows
}

TEST(QuotePaneGeometry, TheMatrixOfGrids) {
  const struct {
    const char* name;
    int rows, columns;
    bool byRow;
    int top, width, height;
    std::vector<CRect> cells;
  } cases[] = {
      {"along the rows", 2, 3, true, 20, 300, 200,
       {CRect(0, 20, 98, 118), CRect(100, 20, 198, 118), CRect(200, 20, 298, 118), CRect(0, 120, 98, 218),
        CRect(100, 120, 198, 218), CRect(200, 120, 298, 218)}},
      {"down the columns", 2, 3, false, 20, 300, 200,
       {CRect(0, 20, 98, 118), CRect(0, 120, 98, 218), CRect(100, 20, 198, 118), CRect(100, 120, 198, 218),
        CRect(200, 20, 298, 118), CRect(200, 120, 298, 218)}},
      {"one grid, remainders left over", 1, 1, true, 0, 301, 99, {CRect(0, 0, 299, 97)}},
      {"no rows or columns count as one", 0, 0, true, 5, 50, 40, {CRect(0, 5, 48, 43)}},
      {"too small for the gap", 1, 2, true, 0, 3, 1, {CRect(0, 0, 0, 0), CRect(1, 0, 1, 0)}},
  };
  for (const auto& c : cases) {
    const std::vector<CRect> cells =
        QuotePaneGeometry::GridCells(c.rows, c.columns, c.byRow, c.top, c.width, c.height);
    ASSERT_EQ(cells.size(), c.cells.size()) << c.name;
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_TRUE(cells[i] == c.cells[i]) << c.name << " grid " << i;
  }
}

TEST(QuotePaneGeometry, TheWarrantLayoutsGridArea) {
  const struct {
    CRect client;
    int rowHeight, fixed, bottom;
  } cases[] = {
      {CRect(0, 0, 400, 600), 20, 40, 282},   // thirteen rows fit in the upper half: twelve and the gap
      {CRect(0, 0, 400, 600), 21, 40, 300},   // twelve only: the upper half
      {CRect(0, 0, 400, 600), 0, 40, 300},    // rows of no height: the upper half
      {CRect(0, 10, 400, 610), 20, 40, 292},  // from the client's top
      {CRect(0, 0, 400, 0), 20, 40, 0},       // an empty client
  };
  for (const auto& c : cases) {
    const CRect area = QuotePaneGeometry::WarrantGridArea(c.client, c.rowHeight, c.fixed);
    EXPECT_EQ(area.bottom, c.bottom) << c.rowHeight << " " << c.client.top;
    EXPECT_EQ(area.top, c.client.top);
    EXPECT_EQ(area.left, c.client.left);
    EXPECT_EQ(area.right, c.client.right);
  }
}

TEST(QuotePaneGeometry, ColumnsOverflowAGrid) {
  // Two grids across 600 pixels: 300 each, less 18 for the side column, and 16 more without a scroll bar.
  const struct {
    std::vector<UINT> widths;
    int width, columns;
    bool scrollBar, overflow;
  } cases[] = {
      {{100, 100, 100}, 600, 2, true, true},   {{100, 100, 100}, 600, 2, false, true},
      {{100, 100, 90}, 600, 2, true, true},    {{100, 100, 90}, 600, 2, false, false},
      {{100, 100, 82}, 600, 2, true, false},   {{}, 600, 2, true, false},
      {{300}, 600, 0, true, false},            // no columns count as one grid
      {{82}, 100, 1, true, false},             {{83}, 100, 1, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuotePaneGeometry::ColumnsOverflow(c.widths, c.width, c.columns, c.scrollBar), c.overflow)
        << c.widths.size() << " columns in " << c.width << (c.scrollBar ? " with a bar" : "");
  }
}

}  // namespace
