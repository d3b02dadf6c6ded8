/*
 * Draws one candle by mapping each price to a pixel row of the box, then painting the wick, the
 * body and the body's frame in that order. Later steps cover earlier ones, so the wick shows only
 * outside the body.
 */
#include "platform/ui/KBar.h"

#include <algorithm>
#include <cstdint>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

// The y of a price in the box, the top standing for upper and the bottom row for lower.
int PriceY(const CRect& box, int price, int upper, int lower) {
  // Widened before subtracting, since two int limits far apart can overflow int.
  const std::int64_t span = static_cast<std::int64_t>(upper) - lower;
  const std::int64_t clamped = std::clamp<std::int64_t>(price, std::min(upper, lower), std::max(upper, lower));
  const std::int64_t rows = box.Height() - 1;
  // With top 0, height 21, upper 110 and lower 90, a price of 105 lands on row 5 * 20 / 20 = 5.
  return box.top + static_cast<int>((static_cast<std::int64_t>(upper) - clamped) * rows / span);
}

}  // namespace

BOOL CKBar::DrawKBar(CDC* dc, const CRect& box, int open, int high, int low, int close, int upper, int lower,
                     COLORREF body, COLORREF outline) {
  if (dc == nullptr || box.Width() < 3 || box.Height() < 2) return FALSE;
  if (upper == kMissing || lower == kMissing || upper == lower) return FALSE;
  if (open == kMissing || high == kMissing || low == kMissing || close == kMissing) return FALSE;
  // The right edge is exclusive: a box from 0 to 7 has its middle at column 3.
  const int mid = (box.left + box.right - 1) / 2;
  CPen pen(PS_SOLID, 1, outline);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->MoveTo(mid, PriceY(box, high, upper, lower));
  // LineTo leaves out its end point, so one more row is needed to paint the low itself.
  dc->LineTo(mid, PriceY(box, low, upper, lower) + 1);
  dc->SelectObject(oldPen);
  const int yOpen = PriceY(box, open, upper, lower);
  const int yClose = PriceY(box, close, upper, lower);
  // The extra row keeps a body one pixel high when open equals close.
  const CRect bodyRect(box.left, std::min(yOpen, yClose), box.right, std::max(yOpen, yClose) + 1);
  dc->FillSolidRect(bodyRect, body);
  CPen framePen(PS_SOLID, 1, outline);
  oldPen = dc->SelectObject(&framePen);
  const CPoint frame[5] = {{bodyRect.left, bodyRect.top},
                           {bodyRect.right - 1, bodyRect.top},
                           {bodyRect.right - 1, bodyRect.bottom - 1},
                           {bodyRect.left, bodyRect.bottom - 1},
                           {bodyRect.left, bodyRect.top}};
  dc->Polyline(frame, 5);
  dc->SelectObject(oldPen);
  return TRUE;
}
