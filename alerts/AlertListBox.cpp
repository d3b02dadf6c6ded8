/*
 * Stores the alert rows and draws them, keeping two parallel records: the list box's own rows and
 * a vector of heap-allocated items. Each row's item data is a raw pointer to its item, which the
 * vector owns, so adding and resetting must change both together. Drawing reads only that pointer,
 * the column edges and the row font.
 */
#include "alerts/AlertListBox.h"

#include <algorithm>

#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

CAlertListBox::CAlertListBox() = default;

CAlertListBox::~CAlertListBox() = default;

// Splits the packed number by decimal places: 93005 gives 93005 / 10000 = 9, 93005 / 100 % 100 =
// 30 and 93005 % 100 = 5, so the text is " 09:30:05".
std::string CAlertListBox::TimeText(int timeOfDay) {
  return StrFormat(" %02d:%02d:%02d", timeOfDay / 10000, timeOfDay / 100 % 100, timeOfDay % 100);
}

int CAlertListBox::AddItem(int number, int timeOfDay, const std::string& first, const std::string& second,
                           COLORREF text, COLORREF back, int at) {
  auto item = std::make_unique<AlertListItem>();
  item->text = text;
  item->back = back;
  item->number = StrFormat("%d", number);
  item->time = TimeText(timeOfDay);
  item->first = first;
  item->second = second;
  // Longest is by byte count, not by drawn width; an equally long text does not replace the one
  // kept.
  if (first.size() > m_longest.size()) m_longest = first;
  const int index = InsertString(at, first);
  SetItemData(index, reinterpret_cast<UINT_PTR>(item.get()));
  // The item goes in at the index the list box answered, so m_items[i] stays the item of row i.
  // Growing the vector moves the owning pointers but not the items, which keeps the addresses
  // stored in the rows valid.
  m_items.insert(m_items.begin() + index, std::move(item));
  return index;
}

void CAlertListBox::ResetItems() {
  // The rows go before their items are freed, so no row is left pointing at a freed item.
  ResetContent();
  m_items.clear();
  m_longest.clear();
}

const AlertListItem* CAlertListBox::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return nullptr;
  return m_items[static_cast<size_t>(index)].get();
}

void CAlertListBox::Recolour(COLORREF text, COLORREF back) {
  for (const auto& item : m_items) {
    item->text = text;
    item->back = back;
  }
  // No background erase is asked for, since DrawItem fills the whole row itself.
  Invalidate(FALSE);
}

void CAlertListBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr || draw->itemData == 0) return;
  const auto* item = reinterpret_cast<const AlertListItem*>(draw->itemData);
  CDC& dc = *draw->pDC;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  // A selected row swaps its two colours, here for the background and below for the text.
  dc.FillSolidRect(draw->rcItem, selected ? item->text : item->back);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(selected ? item->back : item->text);
  CFont* old = m_font != nullptr ? dc.SelectObject(m_font) : nullptr;
  const CRect& row = draw->rcItem;
  const std::array<std::pair<const std::string*, UINT>, 4> cells = {
      std::pair{&item->number, UINT{DT_RIGHT}}, std::pair{&item->time, UINT{DT_RIGHT}},
      std::pair{&item->first, UINT{DT_LEFT}}, std::pair{&item->second, UINT{DT_LEFT}}};
  for (size_t column = 0; column < cells.size(); ++column) {
    CRect cell(m_columns[column].first, row.top, m_columns[column].second, row.bottom);
    // An empty column is skipped; until SetColumns is called all four are empty and a row shows
    // its background alone.
    if (cell.IsRectEmpty()) continue;
    dc.DrawText(*cells[column].first, &cell,
                cells[column].second | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  if (old != nullptr) dc.SelectObject(old);
}
