#include "trade/views/ViewGradient.h"

#include "platform/ui/DC.h"

namespace {

// One colour channel (shift 0, 8 or 16) part of the way from one colour to another.
int MixChannel(COLORREF from, COLORREF to, int shift, int step, int steps) {
  const int a = static_cast<int>((from >> shift) & 0xFF);
  const int b = static_cast<int>((to >> shift) & 0xFF);
  return steps <= 1 ? a : a + (b - a) * step / (steps - 1);
}

}  // namespace

void FillViewGradient(CDC& dc, const CRect& rect, COLORREF top, COLORREF bottom) {
  const int lines = rect.Height();
  for (int y = 0; y < lines; ++y) {
    const COLORREF color = static_cast<COLORREF>(MixChannel(top, bottom, 0, y, lines) |
                                                 (MixChannel(top, bottom, 8, y, lines) << 8) |
                                                 (MixChannel(top, bottom, 16, y, lines) << 16));
    dc.FillSolidRect(rect.left, rect.top + y, rect.Width(), 1, color);
  }
}
