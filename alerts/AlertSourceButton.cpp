/*
 * Draws the title button's caption in the pane's colours, with one colour for both text and
 * underline. It draws nothing if the pane, its colour set, the DC or the font is missing, or the
 * rectangle is empty.
 */
#include "alerts/AlertSourceButton.h"

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

void DrawAlertSourceButton(ZIVPaneWnd* pane, CDC* dc, const CFontRef& font, const CRect& rect, BOOL hover) {
  CColorSet* colors = pane != nullptr ? pane->GetColorSet() : nullptr;
  if (dc == nullptr || !font || colors == nullptr || rect.IsRectEmpty()) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  const COLORREF colour = colors->GetColor(hover ? kZIVClrUp : kZIVClrText);
  dc->SetTextColor(colour);
  CRect text = rect;
  dc->DrawText(LoadString(kIdsZIVTitleButton), text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  // The hovered button is underlined, as a link is.
  if (hover) dc->FillSolidRect(CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom - 1), colour);
  // The DC is the caller's, so its earlier font is selected again before returning.
  dc->SelectObject(old);
}
