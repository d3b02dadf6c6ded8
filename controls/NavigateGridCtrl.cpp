/*
 * Places, hit-tests, lists and steps through entries that fill one column from top to bottom
 * before the next begins. With r rows, entry i stands in row i % r and column i / r, and the cell
 * rectangles, the hit test, the visible cells and the key targets all rest on that rule. The first
 * row and first column shift the layout to the part scrolled into view, so a change to the mapping
 * has to be made in each of them.
 */
#include "controls/NavigateGridCtrl.h"

#include <algorithm>

#include "controls/LinkGridConstants.h"
#include "platform/ui/DC.h"

void CKVNavigateGridCtrl::SetCentered(int centered) {
  m_centered = centered;
  Invalidate();
}

BOOL CKVNavigateGridCtrl::IsSameContent(const std::vector<std::string>* texts,
                                        const std::vector<std::string>* keys) const {
  if (texts == nullptr || keys == nullptr) return FALSE;
  // Equal sizes are settled first, which lets the loops index both arrays without a bounds check.
  if (static_cast<int>(texts->size()) != GetTextCount() || static_cast<int>(keys->size()) != GetKeyCount()) return FALSE;
  std::string text;
  for (int i = 0; i < GetTextCount(); ++i) {
    GetText(i, text);
    if (text != (*texts)[static_cast<size_t>(i)]) return FALSE;
  }
  for (int i = 0; i < GetKeyCount(); ++i) {
    GetKey(i, text);
    if (text != (*keys)[static_cast<size_t>(i)]) return FALSE;
  }
  return TRUE;
}

// ---- Geometry: entry = row + rows x column -------------------------------------------------------------------

BOOL CKVNavigateGridCtrl::GetCellRect(int index, CRect* rect) const {
  const int r = GetRowCount();
  const int cellWidth = GetCellWidth();
  if (r == 0 || GetColumnCount() <= 0 || cellWidth <= 0 || GetRowHeight() <= 0 || index < 0 || index >= GetTextCount())
    return FALSE;
  // A null rect only asks whether the entry has a cell.
  if (rect == nullptr) return TRUE;
  // With 5 rows, first column 1 and first row 1, entry 12 is in column 2 and row 2, so it is drawn
  // one cell in from the left and one down. The result is not clipped: an entry scrolled out of
  // view gets a rectangle outside the visible area.
  rect->left = GetMargin() + (index / r - GetFirstColumn()) * cellWidth;
  rect->right = rect->left + cellWidth;
  rect->top = kLinkGridEdgeGap + (index % r - m_firstRow) * GetRowHeight();
  rect->bottom = rect->top + GetRowHeight();
  return TRUE;
}

int CKVNavigateGridCtrl::HitTest(int x, int y, CRect* rect) const {
  const int r = GetRowCount();
  const int cellWidth = GetCellWidth();
  if (m_message != 0 || r == 0 || GetColumnCount() <= 0 || cellWidth <= 0 || GetRowHeight() <= 0) return -1;
  CRect area;
  GetClientRect(&area);
  area.DeflateRect(GetMargin(), kLinkGridEdgeGap);
  // This test must precede the divisions: they round towards zero, so a point just left of or
  // above the area would otherwise count as column or row 0.
  if (!area.PtInRect(CPoint(x, y))) return -1;
  const int column = (x - area.left) / cellWidth;
  if (column < 0 || column >= GetColumnCount()) return -1;
  const int row = (y - area.top) / GetRowHeight();
  // A point below the column's last row hits nothing (rather than the top of the next column).
  if (row < 0 || row + m_firstRow >= r) return -1;
  // The reverse of GetCellRect: with 5 rows and both offsets 1, a hit in shown row 1 and shown
  // column 1 gives 1 + 5 * 2 + 1 = 12.
  const int index = row + r * (column + GetFirstColumn()) + m_firstRow;
  // The last column may be only partly filled.
  if (index >= GetTextCount()) return -1;
  if (rect != nullptr) {
    rect->left = area.left + column * cellWidth;
    rect->right = rect->left + cellWidth;
    rect->top = area.top + row * GetRowHeight();
    rect->bottom = rect->top + GetRowHeight();
  }
  return index;
}

int CKVNavigateGridCtrl::GetVisibleRows(int height) const {
  if (GetRowHeight() <= 0) return 0;
  // Only whole rows count, and a height smaller than the two edge gaps gives 0.
  return std::clamp((height - 2 * kLinkGridEdgeGap) / GetRowHeight(), 0, GetRowCount());
}

BOOL CKVNavigateGridCtrl::NeedsVScroll(int height) const {
  const int r = GetRowCount();
  return r != 0 && height - 2 * kLinkGridEdgeGap < r * GetRowHeight() ? TRUE : FALSE;
}

// ---- Painting ------------------------------------------------------------------------------------------------

std::vector<CKVLinkGridCtrl::VisibleCell> CKVNavigateGridCtrl::VisibleCells() const {
  std::vector<VisibleCell> cells;
  const int r = GetRowCount();
  const int n = GetTextCount();
  const int cellWidth = GetCellWidth();
  if (r == 0 || GetColumnCount() <= 0 || GetRowHeight() <= 0) return cells;
  CRect client;
  GetClientRect(&client);
  for (int i = 0; i < GetVisibleColumns(); ++i) {
    const int column = i + GetFirstColumn();
    // The last column ends with the last entry: for 12 entries in 5 rows, column 2 stops at 11,
    // not 14.
    const int last = std::min(r * (column + 1) - 1, n - 1);
    int top = client.top + kLinkGridEdgeGap;
    for (int index = r * column + m_firstRow; index <= last; ++index) {
      const int bottom = top + GetRowHeight();
      // A row that would be cut off at the bottom is left out, in line with GetVisibleRows.
      if (bottom > client.bottom - kLinkGridEdgeGap) break;
      cells.push_back({index, CRect(GetMargin() + i * cellWidth, top, GetMargin() + (i + 1) * cellWidth, bottom)});
      top = bottom;
    }
  }
  return cells;
}

UINT CKVNavigateGridCtrl::TextFormat() const {
  return CKVLinkGridCtrl::TextFormat() | (m_centered != 0 ? DT_CENTER : 0);
}

// ---- Keys ----------------------------------------------------------------------------------------------------

void CKVNavigateGridCtrl::OnKey(UINT key) {
  if (m_message != 0) return;
  CKVLinkGridCtrl::OnKey(key);
}

int CKVNavigateGridCtrl::TargetOfKey(UINT key) const {
  const int n = GetTextCount();
  const int r = GetRowCount();
  const int c = GetColumnCount();
  const int s = GetSelection();
  const bool selected = s >= 0 && s < n;
  if (r == 0) return -1;
  const int p = GetVisibleRowsAtClient();
  // The bottom entry of the selection's column, and its top.
  const int bottom = s + r - s % r - 1;
  const int top = s - s % r;
  int target = -1;
  switch (key) {
    case VK_SPACE:
    case VK_DOWN:
      if (s >= n) return -1;
      // With nothing selected (-1) this gives the first entry; from the last entry it wraps to 0.
      return s + 1 >= n ? 0 : s + 1;
    case VK_UP:
      if (!selected) return -1;
      return s == 0 ? n - 1 : s - 1;
    case VK_RIGHT:
      if (s >= n) return -1;
      if (s < 0) return 0;
      // Past the last column the move wraps to the same row of the first: with 12 entries in 5
      // rows, 8 goes to 3.
      target = s + r >= n ? s % r : s + r;
      break;
    case VK_LEFT:
      if (!selected) return -1;
      target = s - r;
      if (target < 0) {
        // Wraps to the same row of the last column, or one column back where that row is empty:
        // with 12 entries in 5 rows, 3 tries 13 and settles on 8.
        target = s + r * (c - 1);
        if (target >= n) target -= r;
      }
      break;
    case VK_PRIOR:
      if (!selected) return -1;
      target = std::max(s - p, top);
      break;
    case VK_NEXT:
      if (!selected) return -1;
      target = std::min({s + p, bottom, n - 1});
      break;
    default:
      return -1;
  }
  // -1 tells the caller there is no move, as when a page key is pressed at the column's end.
  return target == s ? -1 : target;
}
