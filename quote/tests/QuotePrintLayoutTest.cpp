// The paging of a printed quote table: rows per page, column bands and what each page number shows.

#include <gtest/gtest.h>

#include <vector>

#include "quote/QuotePrintLayout.h"

namespace {

// Pages are numbered down the rows of one band before the next band starts, so with 3 pages down,
// page 4 is the top of the second band.
TEST(QuotePrintLayoutTest, PagesRunDownTheRowsOfEachBandInTurn) {
  // 50 table rows and the header row fit the height: rows of 10 at scale 3 in 51 x 30.
  CQuotePrintLayout layout;
  // A row takes 10 * 3 = 30 of the height 51 * 30, which gives 51 lines. One goes to the header,
  // leaving 50, and 120 rows then need 3 pages.
  layout.SetRows(120, 51 * 30, 3, 10);
  ASSERT_EQ(layout.GetRowsPerPage(), 50);
  ASSERT_EQ(layout.GetPagesDown(), 3);
  // Columns of 100 at scale 3 in a width of 700: two a band.
  ASSERT_EQ(layout.PackColumns({100, 100, 100, 100}, 700, 3), 2);
  ASSERT_EQ(layout.GetPageCount(), 6);
  struct Page {
    int page, band, firstColumn, endColumn, firstRow, endRow;
  };
  // Ends are exclusive, and the last page of a band is cut at the row count: rows 100 to 120, not
  // 150.
  const Page kPages[] = {{1, 0, 0, 2, 0, 50},   {2, 0, 0, 2, 50, 100}, {3, 0, 0, 2, 100, 120},
                         {4, 1, 2, 4, 0, 50},   {5, 1, 2, 4, 50, 100}, {6, 1, 2, 4, 100, 120}};
  for (const Page& p : kPages) {
    CQuotePrintLayout::PageSpan span;
    ASSERT_TRUE(layout.GetPageSpan(p.page, span)) << p.page;
    EXPECT_EQ(span.band, p.band) << p.page;
    EXPECT_EQ(span.firstColumn, p.firstColumn) << p.page;
    EXPECT_EQ(span.endColumn, p.endColumn) << p.page;
    EXPECT_EQ(span.firstRow, p.firstRow) << p.page;
    EXPECT_EQ(span.endRow, p.endRow) << p.page;
  }
  // Page numbers start at 1. With 2 bands of 3 pages, 6 is the last one, so 0 and 7 are both
  // refused.
  CQuotePrintLayout::PageSpan span;
  EXPECT_FALSE(layout.GetPageSpan(0, span));
  EXPECT_FALSE(layout.GetPageSpan(7, span));
}

TEST(QuotePrintLayoutTest, ColumnsArePackedIntoBandsOfThePrintableWidth) {
  struct Case {
    const char* name;
    std::vector<int> widths;
    int width;
    int scale;
    std::vector<int> starts;
  };
  // The starts end with the column count as a closing mark. A column whose scaled width brings the
  // sum up to the width, not only past it, opens a new band: 50 * 3 + 50 * 3 = 300 breaks at 300.
  // A first column that is too wide stays in band 0 and leaves no empty band before it.
  const Case kCases[] = {
      {"all fit", {100, 100}, 1000, 1, {0, 2}},
      {"the column that reaches the width begins a band", {100, 100, 100}, 250, 1, {0, 2, 3}},
      {"a band restarts with the breaking column's width", {50, 50, 50}, 300, 3, {0, 1, 2, 3}},
      {"widths count at the scale", {100, 100, 100}, 700, 3, {0, 2, 3}},
      {"a column wider than the page is a band of its own", {900, 10, 10}, 500, 1, {0, 1, 3}},
      {"no columns", {}, 500, 1, {}},
  };
  for (const Case& c : kCases) {
    CQuotePrintLayout layout;
    const int bands = layout.PackColumns(c.widths, c.width, c.scale);
    EXPECT_EQ(layout.GetBandStarts(), c.starts) << c.name;
    // The closing mark is not a band, so the count is one less than the starts. Without columns
    // there is no mark either, hence the separate 0.
    EXPECT_EQ(bands, c.starts.empty() ? 0 : static_cast<int>(c.starts.size()) - 1) << c.name;
  }
}

TEST(QuotePrintLayoutTest, APageTooShortForOneRowStillPrintsOneRowPerPage) {
  struct Case {
    int rows, height, scale, rowHeight;
    int rowsPerPage, pagesDown;
  };
  const Case kCases[] = {
      {7, 5, 3, 10, 1, 7},     // below one row
      {7, 30, 3, 10, 1, 7},    // the header row alone
      {7, 0, 3, 10, 1, 7},     // no height at all
      {0, 300, 1, 10, 29, 1},  // no rows: one page
      {30, 300, 1, 10, 29, 2},
  };
  for (const Case& c : kCases) {
    CQuotePrintLayout layout;
    layout.SetRows(c.rows, c.height, c.scale, c.rowHeight);
    // One narrow column makes a single band, so the page count must equal the pages down.
    layout.PackColumns({10}, 1000, 1);
    EXPECT_EQ(layout.GetRowsPerPage(), c.rowsPerPage) << c.rows << " rows in " << c.height;
    EXPECT_EQ(layout.GetPagesDown(), c.pagesDown) << c.rows << " rows in " << c.height;
    EXPECT_EQ(layout.GetPageCount(), c.pagesDown) << c.rows << " rows in " << c.height;
  }
  // SetRows is not called here. The page count still has a floor of 1, but that page has no
  // columns to describe, so GetPageSpan refuses it.
  CQuotePrintLayout empty;
  EXPECT_EQ(empty.PackColumns({}, 100, 1), 0);
  EXPECT_EQ(empty.GetPageCount(), 1) << "a table without columns still prints one page";
  CQuotePrintLayout::PageSpan span;
  EXPECT_FALSE(empty.GetPageSpan(1, span));
}

}  // namespace
