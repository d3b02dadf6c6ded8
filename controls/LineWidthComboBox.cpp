#include "controls/LineWidthComboBox.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/ui/DC.h"

void CKvLineWidthComboBox::InitWidths() {
  if (GetCount() != 0) return;
  for (int width = 1; width <= kWidthCount; ++width) AddString(std::to_string(width));
}

int CKvLineWidthComboBox::SelectWidth(int width) { return SetCurSel(width - 1); }

int CKvLineWidthComboBox::GetSelWidth() const {
  const int selected = GetCurSel();
  return selected == CB_ERR ? 0 : selected + 1;
}

CRect CKvLineWidthComboBox::LineRect(const CRect& item, int width) {
  const int thickness = std::clamp(width, 0, std::max(0, item.Height()));
  const int top = item.top + (item.Height() - thickness) / 2;
  return CRect(item.left + kLineMargin, top, std::max(item.left + kLineMargin, item.right - kLineMargin), top + thickness);
}

void CKvLineWidthComboBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  CDC& dc = *draw->pDC;
  const COLORREF ink = FillItemBack(*draw);
  if (draw->itemID == static_cast<UINT>(-1)) return;
  // The item's text is its width: "1" to "5".
  const int width = std::atoi(GetLBText(static_cast<int>(draw->itemID)).c_str());
  const CRect line = LineRect(draw->rcItem, width);
  if (line.IsRectEmpty()) return;
  dc.FillSolidRect(line, ink);
}
