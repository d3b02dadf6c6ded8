#include "frame/MonitorPlacement.h"

namespace {
long long Area(const CRect& a, const CRect& b) {
  CRect r;
  if (!r.IntersectRect(a, b)) return 0;
  return static_cast<long long>(r.Width()) * r.Height();
}

bool Occupied(const std::vector<MonitorFrame>& frames, int monitor, int exceptFrame) {
  for (const MonitorFrame& f : frames)
    if (f.monitor == monitor && f.frameNumber != exceptFrame) return true;
  return false;
}
}  // namespace

int MonitorFromWindowRect(const std::vector<CRect>& workRects, const CRect& windowRect, bool minimised) {
  if (minimised) return -1;
  int best = -1;
  long long bestArea = 0;
  for (size_t i = 0; i < workRects.size(); ++i) {
    const long long area = Area(workRects[i], windowRect);
    if (area > 0 && area >= bestArea) {
      bestArea = area;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int FindFreeMonitor(int monitorCount, const std::vector<MonitorFrame>& frames, int preferred) {
  if (preferred >= 0 && preferred < monitorCount && !Occupied(frames, preferred, -1)) return preferred;
  for (int i = 0; i < monitorCount; ++i)
    if (!Occupied(frames, i, -1)) return i;
  return -1;
}

int ChooseMonitorFor(const std::vector<CRect>& workRects, const std::vector<MonitorFrame>& frames, int frameNumber,
                     const CRect& rect) {
  int first = -1;
  int best = -1;
  long long bestArea = 0;
  for (size_t i = 0; i < workRects.size(); ++i) {
    const int index = static_cast<int>(i);
    if (Occupied(frames, index, frameNumber)) continue;
    if (first < 0) first = index;
    const long long area = Area(workRects[i], rect);
    if (area > 0 && area >= bestArea) {
      bestArea = area;
      best = index;
    }
  }
  return best >= 0 ? best : first;
}

void FitRect(const CRect& work, const CRect& reference, CRect& rect) {
  CRect r = rect;
  if (work.Width() < r.Width()) r.right = r.left + work.Width();
  if (work.Height() < r.Height()) r.bottom = r.top + work.Height();
  const bool inside = r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom;
  if (!inside) {
    if (r.Width() == reference.Width() && r.Height() == reference.Height()) {
      if (r.left < work.left) r.OffsetRect(work.left - r.left, 0);
      if (r.top < work.top) r.OffsetRect(0, work.top - r.top);
      if (r.right > work.right) r.OffsetRect(work.right - r.right, 0);
      if (r.bottom > work.bottom) r.OffsetRect(0, work.bottom - r.bottom);
    } else if (r.Width() == work.Width() && r.Height() == work.Height()) {
      r = work;
    } else {
      CRect cut;
      cut.IntersectRect(r, work);
      r = cut;
    }
  }
  if (r.IsRectEmpty()) r = work;
  rect = r;
}

CRect FramePlace(const CRect& windowRect, const CSize& clientSize) { return CRect(windowRect.TopLeft(), clientSize); }
