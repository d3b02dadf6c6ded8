/*
 * Gives the plain marquee item its behaviour and derived items their text helpers. Measure must
 * run before the rest is of use: it stores the text's rectangle relative to the item's own origin,
 * and the hit test, the widths and Draw all read that rectangle. Draw shifts a copy of it to the
 * strip position and puts the DC's settings back.
 */
#include "alerts/MarqueeItem.h"

#include <algorithm>

#include "alerts/MarqueeConstants.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

// The header returns its own literal 10 as the spacing; this stops the build when the shared
// constant is changed without it.
static_assert(kMarqueeItemSpacing == 10);

CMarqueeItem::CMarqueeItem() : m_text(kMarqueeItemDefaultText) {}

void CMarqueeItem::Measure(CDC* dc, const CFontRef&, const CFontRef&) {
  if (dc == nullptr) return;
  CRect rect(0, 0, 0, 0);
  // DT_CALCRECT only sizes the rectangle and draws nothing. The DC's current font counts here, as
  // both font arguments are ignored.
  dc->DrawText(m_text, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  m_rect = CRect(0, 0, rect.Width(), rect.Height());
}

int CMarqueeItem::HitTest(int x, int y) const { return m_rect.PtInRect(CPoint(x, y)) ? kMarqueeKindItem : 0; }

// A text 37 wide takes 47 with the spacing; one 5 wide would take 15 and is raised to 20, as is an
// item not yet measured.
int CMarqueeItem::GetWidth() const {
  const int width = m_rect.right + GetSpacing() - m_rect.left;
  return width <= kMarqueeItemMinWidth ? kMarqueeItemMinWidth : width;
}

CRect CMarqueeItem::GetHotRect(int kind) const { return kind == kMarqueeKindItem ? m_rect : CRect(); }

int CMarqueeItem::GetContentWidth() const { return m_rect.right - m_rect.left; }

std::string CMarqueeItem::GetToolTipText(int kind) const {
  return kind == kMarqueeKindItem ? kMarqueeItemTipText : kMarqueeNoToolTip;
}

void CMarqueeItem::CopyFrom(const CMarqueeItem* other) {
  if (other == nullptr) return;
  m_text = other->m_text;
  m_rect = other->m_rect;
}

void CMarqueeItem::OnContextMenu(CMarquee*, int, int) {}

void CMarqueeItem::Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont*,
                        CFont*) {
  if (dc == nullptr) return;
  CRect rect = m_rect;
  rect.OffsetRect(x, y);
  CRect meet;
  if (!meet.IntersectRect(rect, clip)) return;
  const COLORREF color = colors != nullptr ? colors->GetColor(CLR_TEXT) : RGB(255, 255, 255);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc->SetTextColor(color);
  dc->DrawText(m_text, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  dc->SetTextColor(oldColor);
  dc->SetBkMode(oldMode);
  // The underline lies on the row just below the text, since a rectangle's bottom is exclusive.
  // The old pen goes back before the local one is destroyed.
  if (hoverDelta == kMarqueeKindItem) {
    CPen pen(PS_SOLID, 1, color);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(rect.left, rect.bottom);
    dc->LineTo(rect.right, rect.bottom);
    dc->SelectObject(oldPen);
  }
}

CSize CMarqueeItem::TextExtent(CDC* dc, const CFontRef& font, const std::string& text) {
  if (dc == nullptr || text.empty()) return CSize(0, 0);
  if (font) return font->CalcTextSizeCached(dc, text);
  return dc->GetTextExtent(text);
}

// After a right edge of 60 with gap 5, an extent 30 wide gives 65 to 95. An empty one gives 60 to
// 60, so a missing part leaves no double gap.
CRect CMarqueeItem::PlaceAfter(int previousRight, const CSize& extent, int gap) {
  const int left = previousRight + (extent.cx > 0 ? gap : 0);
  return CRect(left, 0, left + extent.cx, extent.cy);
}

void CMarqueeItem::DrawPart(CDC* dc, const std::string& text, CRect rect, int x, int y, const CRect& clip,
                            CFont* font, COLORREF color) {
  rect.OffsetRect(x, y);
  CRect meet;
  if (dc == nullptr || text.empty() || !meet.IntersectRect(rect, clip)) return;
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const COLORREF oldColor = dc->SetTextColor(color);
  dc->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  dc->SetTextColor(oldColor);
  if (font != nullptr) dc->SelectObject(old);
}
