#include "app/MiniChartPlacement.h"

#include <algorithm>
#include <climits>

#include "ext/ui/MiniChartRequest.h"

CPoint PlaceMiniChartAt(CPoint anchor, CSize size, const CRect& miniRect, int side, const CRect& workArea) {
  CPoint at = anchor;
  if (at.y + size.cy > workArea.bottom) {
    at.y = anchor.y - size.cy - kMiniChartAnchorGap;
    if (at.y < 0) at.y = kMiniChartAnchorGap;
  }
  if (at.x + size.cx > workArea.right) at.x = anchor.x - size.cx - kMiniChartAnchorGap;
  CRect chart(at.x, at.y, at.x + size.cx, at.y + size.cy);
  CRect overlap;
  if (!overlap.IntersectRect(chart, miniRect)) return at;
  const bool roomLeft = miniRect.left - workArea.left >= size.cx;
  if (side == MiniChartRequest::kSideLeft || (side == MiniChartRequest::kSideAuto && roomLeft))
    at.x = miniRect.left - size.cx;
  else
    at.x = miniRect.right;
  return at;
}

CRect NearestWorkArea(const CRect& rect, const std::vector<CRect>& monitors, const std::vector<CRect>& workAreas) {
  const size_t count = std::min(monitors.size(), workAreas.size());
  if (count == 0) return CRect();
  size_t best = 0;
  long long bestArea = -1;
  long long bestDistance = LLONG_MAX;
  for (size_t i = 0; i < count; ++i) {
    CRect overlap;
    const long long area = overlap.IntersectRect(rect, monitors[i])
                               ? static_cast<long long>(overlap.Width()) * overlap.Height()
                               : 0;
    // How far the rectangle lies outside the monitor, along each axis.
    const long long dx = std::max({0L, static_cast<long>(monitors[i].left - rect.right), static_cast<long>(rect.left - monitors[i].right)});
    const long long dy = std::max({0L, static_cast<long>(monitors[i].top - rect.bottom), static_cast<long>(rect.top - monitors[i].bottom)});
    const long long distance = dx * dx + dy * dy;
    if (area > bestArea || (area == bestArea && area == 0 && distance < bestDistance)) {
      best = i;
      bestArea = area;
      bestDistance = distance;
    }
  }
  return workAreas[best];
}
