#include "platform/ui/Bar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DC.h"

namespace {

// The free end's shade: each channel at three quarters.
COLORREF Darker(COLORREF color) {
  const auto part = [color](int shift) { return ((color >> shift) & 0xFF) * 3 / 4; };
  return RGB(part(0), part(8), part(16));
}

}  // namespace

int CBar::BarLength(int width, double value, double fullScale) {
  if (width <= 0 || !(value > 0) || !(fullScale > 0)) return 0;
  const double length = std::round(width * std::min(value / fullScale, 1.0));
  return std::clamp(static_cast<int>(length), 1, width);
}

CRect CBar::BarRect(const CRect& rect, double value, double fullScale, int style) {
  const int length = BarLength(rect.Width(), value, fullScale);
  if (length == 0 || rect.Height() <= 0) return CRect();
  if (style == kGrowLeft) return CRect(rect.right - length, rect.top, rect.right, rect.bottom);
  return CRect(rect.left, rect.top, rect.left + length, rect.bottom);
}

void CBar::DrawBar(CDC* dc, const CRect& rect, double value, double fullScale, COLORREF color, int style) {
  if (dc == nullptr) return;
  const CRect bar = BarRect(rect, value, fullScale, style);
  if (bar.IsRectEmpty()) return;
  dc->FillSolidRect(bar, color);
  if (bar.Width() < 3) return;
  const int edge = style == kGrowLeft ? bar.left : bar.right - 1;
  dc->FillSolidRect(CRect(edge, bar.top, edge + 1, bar.bottom), Darker(color));
}
