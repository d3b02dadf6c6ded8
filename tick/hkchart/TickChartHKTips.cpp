/*
 * Packs a hit's position, panel and line mask into one tool id, reads the mask back to name the
 * touched lines, and tests line segments against the small rectangle around the cursor.
 */
#include "tick/hkchart/TickChartHKTips.h"

#include <algorithm>
#include <cstdint>

namespace hktips {

namespace {
constexpr const char kTipLineBreak[] = "\r\n";

UINT_PTR Cell(int pixels) { return static_cast<UINT_PTR>(std::max(pixels, 0) / kCellPixels % kCellsPerAxis); }

// Which side of the line through a and b a point lies on: -1, 0 or 1.
int Side(CPoint a, CPoint b, int x, int y) {
  const int64_t cross = static_cast<int64_t>(b.x - a.x) * (y - a.y) - static_cast<int64_t>(b.y - a.y) * (x - a.x);
  return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}
}  // namespace

UINT_PTR ToolId(int x, int y, int panel, unsigned mask) {
  mask &= kMaskBits;
  if (mask == 0) return 0;
  // Point (7, 10) in panel 1 gives 2 * 10 + 3 * 1000 + 1 = 3021 above the 16 low bits; a panel of
  // 10 or more would run into the column's part.
  return (Cell(x) * kColumnFactor + Cell(y) * kRowFactor + static_cast<UINT_PTR>(std::max(panel, 0))) * kIdShift +
         mask;
}

std::string TipText(UINT_PTR id, const std::vector<std::string>& names) {
  std::string text;
  const unsigned mask = MaskOf(id);
  for (int i = 0; i < kMaxLines && i < static_cast<int>(names.size()); ++i) {
    if ((mask & (1U << i)) == 0) continue;
    if (!text.empty()) text += kTipLineBreak;
    text += names[static_cast<size_t>(i)];
  }
  return text;
}

bool SegmentTouches(const CRect& rect, CPoint a, CPoint b) {
  const int corners[4][2] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom},
                             {rect.right, rect.bottom}};
  int above = 0, below = 0;
  for (const auto& c : corners) {
    const int side = Side(a, b, c[0], c[1]);
    if (side > 0) ++above;
    if (side < 0) ++below;
  }
  // A corner exactly on the line counts for neither side, so grazing a corner still touches. When
  // a equals b all sides are 0 and only the bounds below decide.
  if (above == 4 || below == 4) return false;
  const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  return bottom >= rect.top && top <= rect.bottom && right >= rect.left && left <= rect.right;
}

}  // namespace hktips
