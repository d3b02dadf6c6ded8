/*
 * Collects bars through AddItem, turns their price ranges and values into rectangles in Layout and
 * paints them in Draw. The scale is shared by the items, so adding one can move or shorten the
 * others. Draw runs Layout itself, so the stored rectangles are those of the latest call of
 * either.
 */
#include "ta/BarLeftOdr.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DC.h"

namespace {

constexpr int kTextGap = 2;

}  // namespace

void CBarLeftOdr::AddItem(double low, double high, double value, COLORREF color1, COLORREF color2,
                          const std::string& text, COLORREF textColor) {
  BarLeftItem item;
  item.low = low;
  item.high = high;
  item.value = value;
  item.color1 = color1;
  item.color2 = color2;
  item.text = text;
  item.textColor = textColor;
  m_items.push_back(std::move(item));
}

void CBarLeftOdr::Layout(CDC* dc, const CRect& rect) {
  if (m_items.empty()) return;
  double lowest = m_items.front().low;
  double highest = m_items.front().high;
  double largest = 0;
  int textWidth = 0;
  for (const BarLeftItem& item : m_items) {
    lowest = std::min(lowest, item.low);
    highest = std::max(highest, item.high);
    largest = std::max(largest, item.value);
    // Without a device context no text is measured, and the bars may use the full width.
    if (dc != nullptr && !item.text.empty()) textWidth = std::max(textWidth, dc->GetTextExtent(item.text).cx);
  }
  const double span = highest - lowest;
  // In a width of 200 a widest text of 40 leaves 200 - 42 = 158 for the longest bar. The max keeps
  // the space from going negative when the text is wider than the rectangle.
  const int barSpace = std::max(rect.Width() - (textWidth > 0 ? textWidth + kTextGap : 0), 0);
  auto y = [&](double price) {
    // With no price range there is nothing to divide by; the bars collapse onto the bottom edge
    // and Draw paints no fill for them.
    if (!(span > 0)) return rect.bottom;
    return rect.bottom - static_cast<int>(std::lround((price - lowest) / span * rect.Height()));
  };
  for (BarLeftItem& item : m_items) {
    const int length =
        item.value > 0 && largest > 0 ? static_cast<int>(std::lround(item.value / largest * barSpace)) : 0;
    item.rect = CRect(rect.left, y(item.high), rect.left + length, y(item.low));
  }
}

void CBarLeftOdr::Draw(CDC* dc, const CRect& rect, CFont* font) {
  if (dc == nullptr || m_items.empty()) return;
  // The font has to be selected before Layout, which measures the texts with whatever font the
  // context holds.
  CFont* oldFont = font != nullptr ? dc->SelectObject(font) : nullptr;
  Layout(dc, rect);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  for (const BarLeftItem& item : m_items) {
    const CRect& r = item.rect;
    if (r.Width() > 0 && r.Height() > 0) {
      dc->FillSolidRect(r, item.color1);
      // The outline: one pixel along the top, the bottom and the free end.
      dc->FillSolidRect(r.left, r.top, r.Width(), 1, item.color2);
      dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, item.color2);
      dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), item.color2);
    }
    if (item.text.empty()) continue;
    CRect textRect(r.right + kTextGap, r.top, rect.right, r.bottom);
    dc->SetTextColor(item.textColor);
    dc->DrawText(item.text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  dc->SetBkMode(oldMode);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}
