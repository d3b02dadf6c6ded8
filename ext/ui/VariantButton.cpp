#include "ext/ui/VariantButton.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

namespace {
// How far the glyph keeps from the button's edges, in pixels.
constexpr int kGlyphInset = 3;
}  // namespace

CRect CVariantButton::GlyphRect(const CRect& client) {
  const int side = std::max(std::min(client.Width(), client.Height()) - 2 * kGlyphInset, 1);
  const int left = client.left + (client.Width() - side) / 2;
  const int top = client.top + (client.Height() - side) / 2;
  return CRect(left, top, left + side, top + side);
}

void CVariantButton::DrawButton(CDC& dc, const CRect& client) {
  // The face and its edge as every flat button has them (the button is made without a caption).
  CKVIconButton::DrawButton(dc, client);
  const CRect glyph = GlyphRect(client);
  const COLORREF ink = GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  CPen pen(PS_SOLID, 1, ink);
  CPen* old = dc.SelectObject(&pen);
  switch (m_variant) {
    case kClose:
      // Two strokes corner to corner, each two pixels thick; LineTo leaves out its end point.
      for (int d = 0; d < 2; ++d) {
        dc.MoveTo(glyph.left + d, glyph.top);
        dc.LineTo(glyph.right + d, glyph.bottom);
        dc.MoveTo(glyph.right - 1 - d, glyph.top);
        dc.LineTo(glyph.left - 1 - d, glyph.bottom);
      }
      break;
    case kMinimize:
      dc.FillSolidRect(glyph.left, glyph.bottom - 2, glyph.Width(), 2, ink);
      break;
    case kRestore:
      dc.FillSolidRect(glyph.left, glyph.top, glyph.Width(), 2, ink);
      dc.FillSolidRect(glyph.left, glyph.top, 1, glyph.Height(), ink);
      dc.FillSolidRect(glyph.right - 1, glyph.top, 1, glyph.Height(), ink);
      dc.FillSolidRect(glyph.left, glyph.bottom - 1, glyph.Width(), 1, ink);
      break;
  }
  dc.SelectObject(old);
}
