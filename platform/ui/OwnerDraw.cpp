/*
 * Fills one draw record and runs the owner's callback on it between saving and restoring the DC.
 */
#include "platform/ui/OwnerDraw.h"

#include "platform/ui/DC.h"
#include "platform/ui/Wnd.h"

void DrawOwnerItem(UINT type, CWnd& control, UINT item, UINT state, DWORD_PTR data, CDC& dc, const CRect& rect,
                   const std::function<void(LPDRAWITEMSTRUCT)>& drawItem, UINT action) {
  DRAWITEMSTRUCT draw;
  draw.CtlType = type;
  draw.CtlID = static_cast<UINT>(control.GetDlgCtrlID());
  draw.itemID = item;
  draw.itemState = state;
  draw.itemAction = action;
  draw.hwndItem = control.GetSafeHwnd();
  draw.pDC = &dc;
  draw.rcItem = rect;
  draw.itemData = data;
  dc.SaveDC();
  // Narrows the clip already set, so a partial repaint stays within its part.
  dc.IntersectClipRect(rect);
  drawItem(&draw);
  dc.RestoreDC(-1);
}
