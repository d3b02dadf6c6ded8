/*
 * Paints one row of a coloured check list. The colours come from the row's record and the list's
 * state, a single call fills the rectangle and writes the text, and the device context then gets
 * its former colours back.
 */
#include "modes/CheckBox.h"

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {
// Where the entry's text starts inside its rectangle.
constexpr int kCheckBoxTextLeft = 2;
constexpr int kCheckBoxTextTop = 3;
}  // namespace

void CCheckBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  const int index = static_cast<int>(draw->itemID);
  // An empty list's row arrives with itemID -1, which the signed index catches.
  if (index < 0 || (draw->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) return;
  CDC& dc = *draw->pDC;
  const bool enabled = IsWindowEnabled() != FALSE;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  const ModeListRecord* record = ModeListRecordOf(draw->itemData);
  // An entry without a record is coloured by a default record's mark.
  COLORREF text = ModeListTextColor(record != nullptr ? record->mark : ModeListRecord{}.mark, enabled);
  COLORREF back = GetSysColor(COLOR_WINDOW);
  // A disabled list shows no selection.
  if (enabled && selected) {
    text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    back = GetSysColor(COLOR_HIGHLIGHT);
  }
  const COLORREF oldText = dc.SetTextColor(text);
  const COLORREF oldBack = dc.SetBkColor(back);
  const CRect& rect = draw->rcItem;
  dc.ExtTextOut(rect.left + kCheckBoxTextLeft, rect.top + kCheckBoxTextTop, ETO_OPAQUE, &rect, GetText(index));
  dc.SetTextColor(oldText);
  dc.SetBkColor(oldBack);
  // Drawn last, as the opaque fill would cover it.
  if (selected && (draw->itemState & ODS_FOCUS) != 0) dc.DrawFocusRect(rect);
}
