#include "modes/MyListBox.h"

#include <cstring>

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

void CMyListBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  CDC& dc = *draw->pDC;
  const int index = static_cast<int>(draw->itemID);
  std::string text;
  std::int16_t mark = ModeListRecord{}.mark;
  if (index >= 0) {
    text = GetText(index);
    if (const ModeListRecord* record = ModeListRecordOf(draw->itemData)) mark = record->mark;
  }
  const COLORREF oldText = dc.SetTextColor(ModeListTextColor(mark, IsWindowEnabled() != FALSE));
  const COLORREF oldBack = dc.SetBkColor(GetSysColor(COLOR_WINDOW));
  const CRect& rect = draw->rcItem;
  // Unlike the check list, a selected entry is highlighted whether or not the list is enabled.
  if ((draw->itemState & ODS_SELECTED) != 0) {
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc.FillSolidRect(rect, GetSysColor(COLOR_HIGHLIGHT));
  } else {
    dc.FillSolidRect(rect, oldBack);
  }
  CRect line = rect;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldText);
  dc.SetBkColor(oldBack);
}

void CMyListBox::MeasureItem(LPMEASUREITEMSTRUCT measure) {
  if (measure == nullptr) return;
  // A surface without the dialog's font selected into it, as the list's own device context is.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CSize size = dc.GetTextExtent(GetText(static_cast<int>(measure->itemID)));
  measure->itemHeight = static_cast<UINT>(2 * size.cy);
}

int CMyListBox::CompareItem(LPCOMPAREITEMSTRUCT compare) {
  if (compare == nullptr) return 0;
  const char* first = reinterpret_cast<const char*>(compare->itemData1);
  const char* second = reinterpret_cast<const char*>(compare->itemData2);
  if (first == nullptr || second == nullptr) return 0;
  return std::strcmp(second, first);
}
