/*
 * Hands out the shared off-screen context, whitening only the requested area when asked, not the
 * whole kept bitmap.
 */
#include "platform/ui/ZRMemDC.h"

#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"

CDC* CZRMemDC::GetDC(const CSize& size, bool erase) {
  CDC* dc = m_offscreen.GetDC(size, true);
  if (dc != nullptr && erase) dc->FillSolidRect(CRect(0, 0, size.cx, size.cy), RGB(255, 255, 255));
  return dc;
}
