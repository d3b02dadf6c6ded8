#pragma once
// The paging of a printed quote table: how many rows fit one page, how the columns are packed into bands that
// fit the page's width, and which band and rows each page number shows. Pages run down the rows of the first
// band, then down the rows of the next.

#include <vector>

class CQuotePrintLayout {
 public:
  // What one page shows: its band, the band's columns [firstColumn, endColumn) and the rows [firstRow, endRow).
  struct PageSpan {
    int band = 0;
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;
  };

  void Reset();
  // The rows that fit a printable height of rows `rowHeight` high at the scale, the header row taken off. A page
  // always takes at least one row, however short it is: a page count must never divide by none.
  void SetRows(int rowCount, int printableHeight, int scale, int rowHeight);
  // Packs the columns' widths at the scale into bands of the printable width: a column that would reach the width
  // begins the next band, unless it is the band's first. Returns the band count (0 without columns).
  int PackColumns(const std::vector<int>& widths, int printableWidth, int scale);
  // Bands x pages down, at least 1.
  int GetPageCount() const;
  // The span of a page numbered from 1; FALSE for a page outside the run or without columns.
  bool GetPageSpan(int page, PageSpan& span) const;

  int GetRowCount() const { return m_rows; }
  int GetRowsPerPage() const { return m_rowsPerPage; }
  int GetPagesDown() const { return m_pagesDown; }
  int GetBandCount() const { return m_bands; }
  // The first column of each band, then the column count.
  const std::vector<int>& GetBandStarts() const { return m_bandStarts; }

 private:
  int m_rows = 0;
  int m_rowsPerPage = 0;
  int m_pagesDown = 1;
  int m_bands = 1;
  std::vector<int> m_bandStarts;
};
