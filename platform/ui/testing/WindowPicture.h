#pragma once
// A window's picture for tests: the window and its children rendered once into a bitmap, its pixels read by point
// or counted by colour, so a check of many pixels renders the window only once.

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wnd.h"

class CWindowPicture {
 public:
  explicit CWindowPicture(CWnd* wnd) {
    m_made = RenderWindowToBitmap(wnd, &m_bitmap) != FALSE;
    m_dc.CreateCompatibleDC(nullptr);
    if (m_made) m_dc.SelectObject(&m_bitmap);
  }
  CWindowPicture(const CWindowPicture&) = delete;
  CWindowPicture& operator=(const CWindowPicture&) = delete;

  // CLR_INVALID when the window has no picture.
  COLORREF Pixel(int x, int y) const { return m_made ? m_dc.GetPixel(x, y) : CLR_INVALID; }
  // The pixels of the rectangle in the colour; -1 when the window has no picture.
  int Count(const CRect& rect, COLORREF colour) const {
    if (!m_made) return -1;
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) count += m_dc.GetPixel(x, y) == colour ? 1 : 0;
    return count;
  }

 private:
  CBitmap m_bitmap;
  CDC m_dc;
  bool m_made = false;
};
