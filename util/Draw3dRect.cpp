#include "util/Draw3dRect.h"

#include "platform/ui/DC.h"

void Draw3dRect(CDC* dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight) {
  dc->FillSolidRect(r.left, r.top, r.Width() - 1, 1, topLeft);
  dc->FillSolidRect(r.left, r.top, 1, r.Height() - 1, topLeft);
  dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
  dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
}
