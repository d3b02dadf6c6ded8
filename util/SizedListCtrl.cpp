#include "util/SizedListCtrl.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "util/UtilConstants.h"

namespace {

// What the comparison needs while the rows are sorted.
struct SortContext {
  const CListCtrl* list;
  int column;
  bool ascending;
};

// Latin letters compare without regard to their case; other bytes by their values.
int CompareNoCase(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The texts of two rows, by their indexes before the sort.
int CompareRowTexts(LPARAM first, LPARAM second, LPARAM data) {
  const auto* context = reinterpret_cast<const SortContext*>(data);
  const int order = CompareNoCase(context->list->GetItemText(static_cast<int>(first), context->column),
                                  context->list->GetItemText(static_cast<int>(second), context->column));
  return context->ascending ? order : -order;
}

}  // namespace

CSizedListCtrl::CSizedListCtrl() = default;

void CSizedListCtrl::SubclassHeader(BOOL autoSize) {
  m_flatHeader = true;
  if (m_sortedColumn >= 0) SetSortArrow(m_sortedColumn, m_ascending);
  if (autoSize) AutoSizeColumn(-1);
}

void CSizedListCtrl::AutoSizeColumn(int column) {
  if (column >= 0) {
    SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    return;
  }
  for (int c = 0; c < GetColumnCount(); ++c) SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
}

BOOL CSizedListCtrl::SortColumn(int column, BOOL ascending) {
  if (column < 0 || column >= GetColumnCount()) return FALSE;
  m_sortedColumn = column;
  m_ascending = ascending;
  if (m_flatHeader) SetSortArrow(column, ascending);
  SortContext context{this, column, ascending != FALSE};
  return SortItemsEx(CompareRowTexts, reinterpret_cast<DWORD_PTR>(&context));
}

BOOL CSizedListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHEADER*>(lParam);
  if (header == nullptr || (header->hdr.code != HDN_ITEMCLICKA && header->hdr.code != HDN_ITEMCLICKW))
    return CListCtrl::OnNotify(wParam, lParam, result);
  BOOL ascending = TRUE;
  switch (header->iButton) {
    case kHeaderLeftButton: ascending = header->iItem == m_sortedColumn ? !m_ascending : TRUE; break;
    case kHeaderRightButton: ascending = GetSortArrowColumn() >= 0 ? IsSortArrowAscending() : m_ascending; break;
    default: return FALSE;  // the list's own handling: the parent hears of the column click
  }
  SortColumn(header->iItem, ascending);
  if (result != nullptr) *result = 0;
  return TRUE;
}
