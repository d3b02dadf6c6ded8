#include "news/PinButton.h"

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

// The glyph keeps this far from the box's edges, as the close box's cross does.
constexpr int kGlyphInset = 4;
constexpr int kLetterSideInset = 2;

void Outline(CDC& dc, const CRect& box) {
  dc.MoveTo(box.left, box.top);
  dc.LineTo(box.right - 1, box.top);
  dc.LineTo(box.right - 1, box.bottom - 1);
  dc.LineTo(box.left, box.bottom - 1);
  dc.LineTo(box.left, box.top);
}

}  // namespace

// The pin is a box, filled while it is down; the mail box an envelope.
void CPinButton::Draw(CDC& dc, COLORREF color) const {
  CPen pen(PS_SOLID, 1, color);
  CPen* oldPen = dc.SelectObject(&pen);
  if (m_glyph == kGlyphPin) {
    const CRect head(m_rect.left + kGlyphInset, m_rect.top + kGlyphInset, m_rect.right - kGlyphInset,
                     m_rect.bottom - kGlyphInset);
    if (m_down) {
      dc.FillSolidRect(head, color);
    } else {
      Outline(dc, head);
    }
  } else {
    const CRect letter(m_rect.left + kLetterSideInset, m_rect.top + kGlyphInset, m_rect.right - kLetterSideInset,
                       m_rect.bottom - kGlyphInset);
    Outline(dc, letter);
    dc.LineTo(letter.CenterPoint().x, letter.CenterPoint().y);
    dc.LineTo(letter.right - 1, letter.top);
  }
  dc.SelectObject(oldPen);
}
