/*
 * Lends out a memory DC over one reusable bitmap. GetDC checks the limits, replaces the bitmap
 * only when its size must change, and selects it into a fresh DC.
 */
#include "platform/ui/OffscreenDC.h"

#include <algorithm>

COffscreenDC::COffscreenDC() = default;

COffscreenDC::~COffscreenDC() { Release(); }

CDC* COffscreenDC::GetDC(const CSize& size, bool screen) {
  if (size.cx <= 0 || size.cy <= 0 || size.cx > kOffscreenMaxSide || size.cy > kOffscreenMaxSide) return nullptr;
  const CSize have = m_bitmap.IsLoaded() ? m_bitmap.GetSize() : CSize();
  // With 800 x 600 held, a screen request for 600 x 900 makes 800 x 900.
  const CSize want = screen ? CSize(std::max(have.cx, size.cx), std::max(have.cy, size.cy)) : size;
  if (static_cast<long long>(want.cx) * want.cy > kOffscreenMaxPixels) return nullptr;
  // A new DC each time: whatever the last user selected or set is gone.
  m_dc.reset();
  if (!(want == have) && !m_bitmap.CreateScreenBitmap(want.cx, want.cy)) return nullptr;
  m_dc = std::make_unique<CDC>();
  m_dc->CreateCompatibleDC(nullptr);
  m_dc->SelectObject(&m_bitmap);
  return m_dc.get();
}

CSize COffscreenDC::GetBitmapSize() const { return m_bitmap.IsLoaded() ? m_bitmap.GetSize() : CSize(); }

void COffscreenDC::Release() {
  // The DC goes first, as it still has the bitmap selected.
  m_dc.reset();
  m_bitmap.DeleteObject();
}

COffscreenDC& COffscreenDC::Shared() {
  static COffscreenDC shared;
  return shared;
}
