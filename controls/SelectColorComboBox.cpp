/*
 * Paints a combo box item as a button-face panel with a framed block of the current colour, and
 * leaves the opening of the box to the parent window. DrawItem paints m_color whichever item it is
 * asked for, so SetColor only stores the value and invalidates the window if there is one.
 */
#include "controls/SelectColorComboBox.h"

#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/SysColor.h"

void CSelectColorComboBox::SetColor(COLORREF color) {
  m_color = color;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

CRect CSelectColorComboBox::SwatchRect(const CRect& item) {
  CRect swatch = item;
  swatch.DeflateRect(kSwatchInsetX, kSwatchInsetY);
  return swatch;
}

BOOL CSelectColorComboBox::OnDropDown() {
  NotifyParent(CBN_DROPDOWN);
  return FALSE;
}

void CSelectColorComboBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  CDC& dc = *draw->pDC;
  const CRect item = draw->rcItem;
  dc.FillSolidRect(item, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(item, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  const CRect swatch = SwatchRect(item);
  // An item up to 4 pixels wide or 6 high has nothing left after the insets.
  if (swatch.IsRectEmpty()) return;
  dc.FillSolidRect(swatch, m_color);
  dc.Draw3dRect(swatch, RGB(0, 0, 0), RGB(0, 0, 0));
}

void CSelectColorComboBox::MeasureItem(LPMEASUREITEMSTRUCT measure) {
  if (measure != nullptr) measure->itemHeight += kExtraItemHeight;
}
