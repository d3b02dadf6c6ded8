// The tick pane as printed: its own title and group line, then each shown child's picture at its place.
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/TickChildWnd.h"
#include "tick/TickPaneWnd.h"

void CTickPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (scale < 1) scale = 1;
  OnDraw(dc);
  CRect pane;
  GetWindowRect(&pane);
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) continue;
    CRect rect;
    child->GetWindowRect(&rect);
    // The child draws at its own origin: into a picture of its size, then copied to its offset in the pane.
    CDC picture;
    CBitmap bitmap;
    if (!picture.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, rect.Width(), rect.Height())) continue;
    picture.SelectObject(&bitmap);
    child->DrawBackground(&picture, scale);
    dc->BitBlt((rect.left - pane.left) * scale, (rect.top - pane.top) * scale, rect.Width(), rect.Height(), &picture,
               0, 0, SRCCOPY);
  }
}

void CTickPaneWnd::PrintPane(CDC* dc, int /*scale*/, int page, const CRect& area, int dx, int dy) {
  CPaneWnd::PrintPane(dc, 1, page, area, dx, dy);
}
