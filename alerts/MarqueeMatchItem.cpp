/*
 * Shows one trade as four parts in a row: name, time, price and change. SetMatch copies the
 * trade's values, Measure then lays the parts out from the item's origin, and Draw, the hit test
 * and the widths rely on that layout. New texts therefore need a new Measure before they are
 * drawn. The price state, worked out from price, change and limits, picks the colours and the
 * triangle's direction.
 */
#include "alerts/MarqueeMatchItem.h"

#include <algorithm>

#include "alerts/MarqMatchNoiftyBuffer2.h"
#include "alerts/MarqueeMatch.h"
#include "alerts/MarqueeConstants.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"

// The base constructor sets a placeholder text, which must not show up as a name.
CMarqueeMatchItem::CMarqueeMatchItem() { m_text.clear(); }

void CMarqueeMatchItem::SetMatch(const MarqMatchItem& match) {
  m_timeText = match.timeText;
  m_text = match.name;
  m_priceText = match.priceText;
  m_price = match.price;
  m_changeText = match.changeText;
  m_change = match.change;
  m_limitUp = match.limitUp;
  m_limitDown = match.limitDown;
  m_symbolType = match.symbolType;
  m_symbolId = match.symbolId;
  m_index = match.index;
  // Comes last because it reads the four values copied above.
  m_state = MatchPriceStateOf(m_price, m_change, m_limitUp, m_limitDown);
}

// Each part starts where the previous one ends. With a name 40 wide, a time 30 wide, no price, and
// a change 25 wide and 12 high, the name spans 20 to 60, the time 65 to 95, the price 95 to 95,
// and the change, widened to 25 + 12 + 2 = 39, spans 100 to 139.
void CMarqueeMatchItem::Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) {
  if (dc == nullptr) return;
  const CSize name = TextExtent(dc, font0, m_text);
  m_rect = CRect(kMarqueeMatchNameX, 0, kMarqueeMatchNameX + name.cx, name.cy);
  m_timeRect = PlaceAfter(m_rect.right, TextExtent(dc, font1, m_timeText), kMarqueeTextGap);
  m_priceRect = PlaceAfter(m_timeRect.right, TextExtent(dc, font1, m_priceText), kMarqueeTextGap);
  CSize change = TextExtent(dc, font1, m_changeText);
  // The triangle takes a square as high as the text in front of it.
  if (change.cx > 0) change.cx += change.cy + kMarqueeTriangleShrink;
  m_changeRect = PlaceAfter(m_priceRect.right, change, kMarqueeTextGap);
  // All parts share the tallest bottom, so that texts in two fonts are centred on the same line.
  const int bottom = std::max({m_rect.bottom, m_timeRect.bottom, m_priceRect.bottom, m_changeRect.bottom});
  for (CRect* rect : {&m_rect, &m_timeRect, &m_priceRect, &m_changeRect}) rect->bottom = bottom;
}

// Only the name reacts to the mouse; time, price and change do not. An item with index -1 has no
// hot part at all.
int CMarqueeMatchItem::HitTest(int x, int y) const {
  return m_index != -1 && m_rect.PtInRect(CPoint(x, y)) ? kMarqueeKindItem : 0;
}

// With a change ending at 139 and a height of 12 the width is 139 + 5 * 12 = 199. Measure leaves
// that right edge at 20 or more even for empty texts, so 0 means an item not yet measured, which
// takes 20 * 10 = 200.
int CMarqueeMatchItem::GetWidth() const {
  const int height = std::max(m_rect.Height(), kMarqueeMinItemHeight);
  return m_changeRect.right != 0 ? m_changeRect.right + kMarqueeMatchTailHeights * height
                                 : kMarqueeEmptyWidthHeights * height;
}

// Kinds other than price and change, 0 included, give the name's rectangle.
CRect CMarqueeMatchItem::GetHotRect(int kind) const {
  if (kind == kMarqueeKindPrice) return m_priceRect;
  if (kind == kMarqueeKindChange) return m_changeRect;
  return m_rect;
}

int CMarqueeMatchItem::GetContentWidth() const { return std::max(0, m_changeRect.right - m_rect.left); }

std::string CMarqueeMatchItem::GetToolTipText(int) const { return m_text + " " + m_priceText; }

void CMarqueeMatchItem::CopyFrom(const CMarqueeItem* other) {
  // The base copies text and name rectangle and ignores null. A source of another item type stops
  // at the cast below, so its trade fields are not touched.
  CMarqueeItem::CopyFrom(other);
  const auto* match = dynamic_cast<const CMarqueeMatchItem*>(other);
  if (match == nullptr || match == this) return;
  m_priceRect = match->m_priceRect;
  m_changeRect = match->m_changeRect;
  m_timeRect = match->m_timeRect;
  m_priceText = match->m_priceText;
  m_changeText = match->m_changeText;
  m_timeText = match->m_timeText;
  m_state = match->m_state;
  m_limitUp = match->m_limitUp;
  m_limitDown = match->m_limitDown;
  m_change = match->m_change;
  m_price = match->m_price;
  m_symbolType = match->m_symbolType;
  m_symbolId = match->m_symbolId;
  m_index = match->m_index;
}

void CMarqueeMatchItem::OnContextMenu(CMarquee* owner, int x, int y) {
  // Other kinds of owner are ignored. The index is passed on even when it is -1, and the marquee
  // then opens the background menu.
  if (auto* marquee = dynamic_cast<CMarqueeMatch*>(owner)) marquee->OnItemMenu(m_index, m_symbolId, x, y);
}

void CMarqueeMatchItem::Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta,
                             CFont* font0, CFont* font1) {
  if (dc == nullptr || colors == nullptr) return;
  const COLORREF text = colors->GetColor(CLR_TEXT);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  DrawPart(dc, m_text, m_rect, x, y, clip, font0, text);
  DrawPart(dc, m_timeText, m_timeRect, x, y, clip, font1, text);
  m_state = MatchPriceStateOf(m_price, m_change, m_limitUp, m_limitDown);
  CRect price = m_priceRect;
  price.OffsetRect(x, y);
  CRect meet;
  // A negative result means the state has no background colour, and must not reach GetColor.
  if (const int back = MatchPriceBackColor(m_state); back >= 0 && !m_priceText.empty() && meet.IntersectRect(price, clip))
    dc->FillSolidRect(price, colors->GetColor(back));
  DrawPart(dc, m_priceText, m_priceRect, x, y, clip, font1, colors->GetColor(MatchPriceTextColor(m_state)));
  CRect change = m_changeRect;
  change.OffsetRect(x, y);
  if (!m_changeText.empty() && meet.IntersectRect(change, clip)) {
    const bool up = m_state == kPriceUp || m_state == kPriceLimitUp;
    const bool down = m_state == kPriceDown || m_state == kPriceLimitDown;
    // At a height of 12 the side is 10 and the triangle's box runs from 1 to 11, one pixel clear
    // on each edge.
    const int side = change.Height() - kMarqueeTriangleShrink;
    if (up || down)
      CDrawFunc::DrawTriangle(dc, CRect(change.left + 1, change.top + 1, change.left + 1 + side, change.top + 1 + side),
                              up ? TRUE : FALSE, colors->GetColor(up ? CLR_UP : CLR_DOWN));
    CRect words = m_changeRect;
    // Skips the room Measure added for the triangle: at height 12 the text starts 14 further
    // right. An unchanged price keeps this indent although no triangle is drawn.
    words.left += words.Height() + kMarqueeTriangleShrink;
    DrawPart(dc, m_changeText, words, x, y, clip, font1, colors->GetColor(up ? CLR_UP : down ? CLR_DOWN : CLR_TEXT));
  }
  dc->SetBkMode(oldMode);
  // The hover line covers the last pixel row inside the name's rectangle, and it is left out for
  // an item without a list entry.
  if (hoverDelta == kMarqueeKindItem && m_index != -1) {
    CRect name = m_rect;
    name.OffsetRect(x, y);
    dc->FillSolidRect(name.left, name.bottom - 1, name.Width(), 1, text);
  }
}
