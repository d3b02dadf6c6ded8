#include "market/panes/OptDataTable.h"

#include <algorithm>

namespace {

// The least width of the titles: three wide characters, or half the titles' own width when none was measured.
constexpr int kTitleLeastWideChars = 3;

}  // namespace

BOOL COptDataTable::LayoutMeasured(int left, int top, int right, int /*bottom*/) {
  if ((m_columns != 2 && m_columns != 3) || m_padded.size() != static_cast<size_t>(m_columns)) return FALSE;
  int sum = 0;
  int unmeasured = 0;
  for (const CRect& rect : m_padded) {
    sum += rect.Width();
    if (rect.Width() < 1) ++unmeasured;
  }
  if (sum <= 0) return FALSE;
  const int width = right - left;
  const int gaps = (m_columns - 1) - unmeasured;
  const int spare = gaps < 1 ? 0 : (width - sum) / gaps;
  const int wide = m_wideSize.Width();
  const size_t titles = m_columns == 3 ? 1 : 0;
  int t = m_padded[titles].Width();
  const int least = wide < 1 ? t / 2 : kTitleLeastWideChars * wide;
  // A narrow window takes its shortage from the titles (from both gaps with two value columns).
  if (spare < 0) t = std::max(t + (m_columns == 3 ? 2 : 1) * spare, least);
  auto height = [&](size_t column) { return m_padded[column].Height(); };
  m_layout.clear();
  if (m_columns == 2) {
    const int values = std::max(width - t, 0);
    m_layout.emplace_back(left, top, left + t, top + height(0));
    m_layout.emplace_back(left + t, top, left + t + values, top + height(1));
    return TRUE;
  }
  const int side = std::max((width - t) / 2, 0);
  m_layout.emplace_back(left, top, left + side, top + height(0));
  m_layout.emplace_back(left + side, top, left + side + t, top + height(1));
  m_layout.emplace_back(left + side + t, top, left + side + t + side, top + height(2));
  return TRUE;
}
