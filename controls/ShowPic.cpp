/*
 * Places one image of a strip centred above a point, draws it and keeps its rectangle for later
 * queries. When Draw returns 0, the rectangle and drawn flag of the previous call stay in force.
 */
#include "controls/ShowPic.h"

#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"

int CShowPic::Draw(CDC* dc, int left, int top, int right, int bottom, int x, int y, int image, void* /*unused*/) {
  if (dc == nullptr) return 0;
  const CRect area(left, top, right, bottom);
  if (area.IsRectEmpty() || !area.PtInRect(CPoint(x, y))) return 0;
  const std::string path = GetResBitmapPath(static_cast<UINT>(m_bitmapId));
  CBitmap strip;
  if (!strip.LoadFromFile(path)) return 0;
  const int w = strip.GetSize().cx / kImageCount;
  const int h = strip.GetSize().cy;
  // Rejecting an area smaller than the picture also keeps the lower bound of both clamps below
  // from exceeding the upper one.
  if (w <= 0 || h <= 0 || area.Width() < w || area.Height() < h) return 0;
  int px = std::max(0, x - w / 2);
  int py = std::max(0, y - m_gap - h);
  bool draw = true;
  if (m_clamp != 0) {
    px = std::clamp(px, area.left, area.right - w);
    py = std::clamp(py, area.top, area.bottom - h);
  } else {
    const CRect placed(px, py, px + w, py + h);
    draw = placed.left >= area.left && placed.top >= area.top && placed.right <= area.right &&
           placed.bottom <= area.bottom;
  }
  CImageList images;
  if (!images.Create(path, w, kMaskColor)) return 0;
  // Without clamping, a picture that sticks out skips the drawing call, but m_rect still moves to
  // its place.
  m_drawn = draw && images.Draw(dc, image, CPoint(px, py)) ? TRUE : FALSE;
  m_rect = CRect(px, py, px + w, py + h);
  return 1;
}
