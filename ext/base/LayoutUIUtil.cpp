/*
 * Measures a combo box's entries on a memory device context and sets the dropped list's width from
 * the widest one.
 */
#include "ext/base/LayoutUIUtil.h"

#include <algorithm>
#include <string>

#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"

int LayoutUIUtil::CalcFitComboBoxWidth(CComboBox* combo) {
  if (combo == nullptr || combo->GetSafeHwnd() == nullptr) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  LOGFONT lf{};
  CFont font;
  // Measured in the font the list shows its entries in.
  if (combo->GetFont(&lf) && font.CreateFontIndirect(&lf)) dc.SelectObject(&font);
  int widest = 0;
  for (int i = 0; i < combo->GetCount(); ++i) widest = std::max(widest, dc.GetTextExtent(combo->GetLBText(i)).cx);
  CRect box;
  combo->GetClientRect(&box);
  // A box 100 wide whose widest entry measures 120 asks for 120 + 17 + 8 = 145.
  const int width = std::max(box.Width(), widest + kListScrollBarRoom + kListRowMargins);
  return std::max(0, combo->SetDroppedWidth(width));
}
