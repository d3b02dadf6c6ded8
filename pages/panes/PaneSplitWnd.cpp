/*
 * Draws the border that separates one part of a split pane from its neighbours.
 */
#include "pages/panes/PaneSplitWnd.h"

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

void CPaneSplitWnd::DrawPartFrame(CDC* dc, const CRect& paneRect, COLORREF background) const {
  if (dc == nullptr || paneRect.IsRectEmpty()) return;
  CRect frame = paneRect;
  frame.InflateRect(1, 1);
  dc->Draw3dRect(frame, background, GetSysColor(COLOR_BTNHIGHLIGHT));
  CPen pen(PS_SOLID, kPartFrameLineWidth, background);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(CPoint(frame.right, frame.top));
  dc->LineTo(CPoint(frame.right, frame.bottom));
  CRect client;
  GetClientRect(&client);
  // Only a part that reaches the client's bottom gets the lower line.
  if (frame.bottom >= client.bottom) {
    dc->MoveTo(CPoint(frame.left, frame.bottom));
    dc->LineTo(CPoint(frame.right, frame.bottom));
  }
  // The old pen goes back before pen is destroyed on return.
  dc->SelectObject(old);
}
