#include "controls/LineStyleComboBox.h"

#include <cstdlib>
#include <string>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

void CKvLineStyleComboBox::InitStyles() {
  if (GetCount() != 0) return;
  for (int style = 0; style < kStyleCount; ++style) AddString(std::to_string(style));
}

int CKvLineStyleComboBox::SelectStyle(int style) {
  if (style < 0 || style >= kStyleCount) {
    SetCurSel(-1);
    return CB_ERR;
  }
  return SetCurSel(style);
}

int CKvLineStyleComboBox::GetSelStyle() const {
  const int selected = GetCurSel();
  return selected == CB_ERR ? -1 : selected;
}

void CKvLineStyleComboBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  CDC& dc = *draw->pDC;
  const COLORREF ink = FillItemBack(*draw);
  if (draw->itemID == static_cast<UINT>(-1)) return;
  // The item's text is its pen style: "0" to "4".
  const int style = std::atoi(GetLBText(static_cast<int>(draw->itemID)).c_str());
  const CRect& item = draw->rcItem;
  if (item.Width() <= 2 * kLineMargin) return;
  CPen pen(style, 1, ink);
  CPen* old = dc.SelectObject(&pen);
  const int y = item.top + item.Height() / 2;
  dc.MoveTo(item.left + kLineMargin, y);
  dc.LineTo(item.right - kLineMargin, y);
  dc.SelectObject(old);
}
