/*
 * Reduces row and column measurements to counts and band starts, from which page spans are
 * computed on demand. SetRows and PackColumns share no state, so either may run first. PackColumns
 * must run before GetPageSpan, which reads m_bandStarts.
 */
#include "quote/QuotePrintLayout.h"

#include <algorithm>

void CQuotePrintLayout::Reset() {
  m_rows = 0;
  m_rowsPerPage = 0;
  m_pagesDown = 1;
  m_bands = 1;
  m_bandStarts.clear();
}

void CQuotePrintLayout::SetRows(int rowCount, int printableHeight, int scale, int rowHeight) {
  m_rows = std::max(rowCount, 0);
  const int scaledRow = std::max(scale, 1) * std::max(rowHeight, 1);
  // Every page repeats the band's header row above its table rows.
  m_rowsPerPage = std::max(printableHeight / scaledRow - 1, 1);
  // Rounds up: 25 rows at 10 per page need 3 pages; no rows still give 1.
  m_pagesDown = std::max((m_rows + m_rowsPerPage - 1) / m_rowsPerPage, 1);
}

int CQuotePrintLayout::PackColumns(const std::vector<int>& widths, int printableWidth, int scale) {
  m_bandStarts.clear();
  m_bands = 0;
  if (widths.empty()) return 0;
  m_bandStarts.push_back(0);
  int sum = 1;
  for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
    const int scaled = std::max(scale, 1) * widths[static_cast<size_t>(column)];
    // Widths 40, 40, 40 in 100 at scale 1: the sum would reach 121, so column 2 opens band 1.
    if (column > m_bandStarts.back() && sum + scaled >= printableWidth) {
      m_bandStarts.push_back(column);
      sum = scaled;
    } else {
      sum += scaled;
    }
  }
  m_bands = static_cast<int>(m_bandStarts.size());
  // The closing entry lets GetPageSpan read band + 1 for the last band too.
  m_bandStarts.push_back(static_cast<int>(widths.size()));
  return m_bands;
}

int CQuotePrintLayout::GetPageCount() const { return std::max(m_bands * m_pagesDown, 1); }

bool CQuotePrintLayout::GetPageSpan(int page, PageSpan& span) const {
  if (page < 1 || m_bands < 1 || page > m_bands * m_pagesDown) return false;
  span.band = (page - 1) / m_pagesDown;
  span.firstColumn = m_bandStarts[static_cast<size_t>(span.band)];
  span.endColumn = m_bandStarts[static_cast<size_t>(span.band) + 1];
  span.firstRow = m_rowsPerPage * ((page - 1) % m_pagesDown);
  span.endRow = std::min(span.firstRow + m_rowsPerPage, m_rows);
  return true;
}
