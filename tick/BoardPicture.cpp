// The kept board picture: when it is drawn whole, which steps a change draws again, and the copy to the target.
#include "tick/BoardPicture.h"

namespace {

bool Meets(const CRect& a, const CRect& b) {
  CRect meet;
  return meet.IntersectRect(a, b) != FALSE;
}

}  // namespace

void CBoardPicture::Forget() {
  m_valid = false;
  m_steps.clear();
}

bool CBoardPicture::CanKeepFor(CDC* target, const CRect& area) {
  if (target == nullptr || !target->HasSurface() || target->GetMapMode() != MM_TEXT || area.IsRectEmpty() ||
      area.left < 0 || area.top < 0)
    return false;
  const CSize size(area.right, area.bottom);
  if (!(size == m_size)) {
    m_valid = false;
    m_size = CSize();
    if (!m_dc.HasSurface()) m_dc.CreateCompatibleDC(target);
    if (!m_bitmap.CreateCompatibleBitmap(&m_dc, size.cx, size.cy)) return false;
    m_dc.SelectObject(&m_bitmap);
    m_size = size;
  }
  // Text is laid out for the resolution of the surface it is drawn on: a copy equals drawing only at the same one.
  return target->GetDeviceCaps(LOGPIXELSY) == m_dc.GetDeviceCaps(LOGPIXELSY);
}

void CBoardPicture::Paint(CDC* target, const CRect& area, COLORREF background, const std::vector<long long>& layout,
                          std::vector<Step> steps, const DrawStep& draw) {
  m_stepsDrawn = 0;
  if (!CanKeepFor(target, area)) {
    Forget();
    for (size_t i = 0; i < steps.size(); ++i) draw(target, i);
    m_stepsDrawn = steps.size();
    return;
  }
  std::vector<long long> key = layout;
  key.push_back(target->GetBkMode());
  key.push_back(target->GetDeviceCaps(LOGPIXELSY));
  bool whole = !m_valid || key != m_layout || steps.size() != m_steps.size();
  std::vector<size_t> changed;
  for (size_t i = 0; !whole && i < steps.size(); ++i) {
    if (steps[i].reach != m_steps[i].reach) whole = true;
    else if (!(steps[i] == m_steps[i])) changed.push_back(i);
  }
  // Redrawing each changed step's reach with every step reaching into it may cost more than drawing all once.
  size_t redraws = 0;
  for (size_t c = 0; !whole && c < changed.size(); ++c)
    for (const Step& step : steps) redraws += Meets(step.reach, steps[changed[c]].reach) ? 1 : 0;
  if (redraws >= steps.size()) whole = true;
  m_dc.SetBkMode(target->GetBkMode());
  if (whole)
    DrawAll(area, background, steps, draw);
  else
    DrawChanged(area, background, steps, changed, draw);
  m_layout = std::move(key);
  m_steps = std::move(steps);
  m_valid = true;
  target->BitBlt(area.left, area.top, area.Width(), area.Height(), &m_dc, area.left, area.top, SRCCOPY);
}

void CBoardPicture::DrawAll(const CRect& area, COLORREF background, const std::vector<Step>& steps,
                            const DrawStep& draw) {
  m_dc.FillSolidRect(area, background);
  for (size_t i = 0; i < steps.size(); ++i) draw(&m_dc, i);
  m_stepsDrawn = steps.size();
}

void CBoardPicture::DrawChanged(const CRect& area, COLORREF background, const std::vector<Step>& steps,
                                const std::vector<size_t>& changed, const DrawStep& draw) {
  for (size_t c : changed) {
    CRect dirty;
    if (!dirty.IntersectRect(steps[c].reach, area)) continue;
    // Within the changed step's reach the picture is made as the whole paint makes it: the background, then every
    // step that reaches there, in their order, cut at the reach so nothing outside it moves.
    m_dc.SaveDC();
    m_dc.IntersectClipRect(dirty);
    m_dc.FillSolidRect(dirty, background);
    for (size_t i = 0; i < steps.size(); ++i) {
      if (!Meets(steps[i].reach, dirty)) continue;
      draw(&m_dc, i);
      ++m_stepsDrawn;
    }
    m_dc.RestoreDC(-1);
  }
}
