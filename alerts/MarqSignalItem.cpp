/*
 * Lays out and draws one signal as a row of five parts: time, name, price, change and message.
 * Measure chains the rectangles from left to right, relative to the item's own origin, and
 * drawing, hit testing and the widths all read them. A new signal or font therefore needs a new
 * Measure before the other methods give matching results.
 */
#include "alerts/MarqSignalItem.h"

#include <algorithm>

#include "alerts/AlertConstants.h"
#include "alerts/SignalConstants.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"

using namespace signalpane;

namespace {

constexpr int kLeadingGap = 50;  // every signal starts this far after the one before
constexpr int kGap = 5;
constexpr int kMinHeight = 10;

// Light grey stands in when there is no colour set.
COLORREF ColorOf(const CColorSet* colors, int index) {
  return colors != nullptr ? colors->GetColor(index) : RGB(192, 192, 192);
}

}  // namespace

void CMarqSignalItem::SetSignal(const CSignalItem* signal, CDC* dc, const CFontRef& font0, const CFontRef& font1) {
  if (signal == nullptr) return;
  m_signal = *signal;
  // Without a DC the rectangles still belong to the former texts until Measure is called.
  if (dc != nullptr) Measure(dc, font0, font1);
}

void CMarqSignalItem::Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) {
  if (dc == nullptr || !font0 || !font1) return;
  // The start of 45 and the gap of 5 add up to the leading gap of 50. An empty part passes a gap
  // of 0, so the parts after it close up.
  m_time = PlaceAfter(kLeadingGap - kGap, TextExtent(dc, font1, m_signal.TimeText), m_signal.TimeText.empty() ? 0 : kGap);
  m_name = PlaceAfter(m_time.right, TextExtent(dc, font0, m_signal.NameText), m_signal.NameText.empty() ? 0 : kGap);
  m_price = PlaceAfter(m_name.right, TextExtent(dc, font1, m_signal.PriceText), m_signal.PriceText.empty() ? 0 : kGap);
  CSize change = TextExtent(dc, font1, m_signal.ChangeText);
  // The triangle needs a square as wide as the text is high, plus a gap: a text of 30 by 12 takes
  // 30 + 12 + 5 = 47.
  if (!m_signal.ChangeText.empty()) change.cx += change.cy + kGap;
  m_change = PlaceAfter(m_price.right, change, m_signal.ChangeText.empty() ? 0 : kGap);
  m_message =
      PlaceAfter(m_change.right, TextExtent(dc, font0, m_signal.MessageText), m_signal.MessageText.empty() ? 0 : kGap);
  const int bottom = std::max({m_time.bottom, m_name.bottom, m_price.bottom, m_change.bottom, m_message.bottom});
  // All parts get the height of the tallest, so the limit block, the underline and the clickable
  // name span the same row.
  for (CRect* r : {&m_time, &m_name, &m_price, &m_change, &m_message}) {
    r->top = 0;
    r->bottom = bottom;
  }
}

int CMarqSignalItem::GetWidth() const {
  const int height = std::max(m_message.Height(), kMinHeight);
  // The message comes last in the chain, so its right edge is the full width, leading gap
  // included. An item not yet measured has 0 there and takes 20 * 10 = 200 instead, so it still
  // occupies room on the strip.
  return m_message.right > 0 ? m_message.right : 20 * height;
}

// The leading gap is left out here, unlike in GetWidth.
int CMarqSignalItem::GetContentWidth() const { return std::max(0, m_message.right - m_time.left); }

int CMarqSignalItem::HitTest(int x, int y) const { return m_name.PtInRect(CPoint(x, y)) ? kHitName : 0; }

CRect CMarqSignalItem::GetHotRect(int kind) const { return kind == kHitName ? m_name : CRect(); }

std::string CMarqSignalItem::GetToolTipText(int kind) const { return kind == kHitName ? m_signal.NameText : "無此 ToolTip"; }

void CMarqSignalItem::CopyFrom(const CMarqueeItem* other) {
  const auto* signal = dynamic_cast<const CMarqSignalItem*>(other);
  if (signal == nullptr) return;
  // The rectangles are copied along with the signal, so the copy can be drawn without measuring
  // again.
  m_time = signal->m_time;
  m_name = signal->m_name;
  m_price = signal->m_price;
  m_change = signal->m_change;
  m_message = signal->m_message;
  m_signal = signal->m_signal;
}

void CMarqSignalItem::Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont* font0,
                           CFont* font1) {
  if (dc == nullptr) return;
  // Transparent text keeps the limit block visible behind the price; the former mode is restored
  // at the end.
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const CSignalItem& s = m_signal;
  DrawPart(dc, s.TimeText, m_time, x, y, clip, font1, ColorOf(colors, kClrText));
  DrawPart(dc, s.NameText, m_name, x, y, clip, font0, GetSymbolColor(s.SymbolKey, colors));
  // A zero price or reference counts as unchanged. Without this test a price of 0 against a
  // reference of 100 would show as a fall.
  const int priceColor = s.Price == 0 || s.RefPrice == 0 ? kClrEven
                         : s.Price < s.RefPrice          ? kClrDown
                         : s.Price > s.RefPrice          ? kClrUp
                                                         : kClrEven;
  // The test for a positive price keeps a price of 0 from matching a limit of 0. If both limits
  // equal the price, the upper one wins.
  const bool limitUp = s.Price > 0 && s.Price == s.LimitUp;
  const bool limitDown = !limitUp && s.Price > 0 && s.Price == s.LimitDown;
  if (limitUp || limitDown) {
    // A price at the day's limit stands on the limit's block.
    CRect block = m_price;
    block.OffsetRect(x, y);
    CRect shown;
    if (shown.IntersectRect(block, clip))
      dc->FillSolidRect(shown, ColorOf(colors, limitUp ? kAlertClrLimitUpBack : kAlertClrLimitDownBack));
  }
  DrawPart(dc, s.PriceText, m_price, x, y, clip, font1,
           ColorOf(colors, limitUp ? kAlertClrLimitUpText : limitDown ? kAlertClrLimitDownText : priceColor));
  if (!s.ChangeText.empty()) {
    const int side = m_change.Height();
    CRect square(m_change.left, m_change.top, m_change.left + side, m_change.top + side);
    square.OffsetRect(x, y);
    const int changeColor = s.Direction >= 1 ? kClrUp : s.Direction < 0 ? kClrDown : kClrEven;
    // The triangle is left out for direction 0, but its square stays reserved, so the text starts
    // at the same place either way.
    if (s.Direction != 0) CDrawFunc::DrawTriangle(dc, square, s.Direction >= 1 ? TRUE : FALSE, ColorOf(colors, changeColor));
    CRect text = m_change;
    text.left += side + kGap;
    DrawPart(dc, s.ChangeText, text, x, y, clip, font1, ColorOf(colors, changeColor));
  }
  // A real signal's caption is drawn in the text colour as the idle item's is.
  DrawPart(dc, s.MessageText, m_message, x, y, clip, font0, ColorOf(colors, kClrText));
  // The caller passes the hover code less this item's base code, so 1 means the mouse is on this
  // item's name, which gets a line one pixel high.
  if (hoverDelta == 1 && !m_name.IsRectEmpty()) {
    CRect line(m_name.left, m_name.bottom - 1, m_name.right, m_name.bottom);
    line.OffsetRect(x, y);
    dc->FillSolidRect(line, ColorOf(colors, kClrText));
  }
  dc->SetBkMode(oldMode);
}
