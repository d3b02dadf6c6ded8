#pragma once
// The pixels of a colour that a window's drawing puts into a rectangle of its client area: the drawing is made into
// a bitmap of the client's size, so what is counted is what the window paints, whatever the screen shows.

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

// draw(CDC*) paints the window's picture; -1 when no bitmap could be made.
template <typename Draw>
int CountPaintedColour(CWnd* wnd, const CRect& rect, COLORREF colour, Draw&& draw) {
  CRect client;
  wnd->GetClientRect(&client);
  CBitmap bitmap;
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()))
    return -1;
  dc.SelectObject(&bitmap);
  draw(&dc);
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) count += dc.GetPixel(x, y) == colour ? 1 : 0;
  return count;
}

// The pixels of a rectangle of a picture that are not of the colour (what a window drew over its background).
inline int CountPixelsUnlike(CBitmap& picture, const CRect& area, COLORREF back) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* old = dc.SelectObject(&picture);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += dc.GetPixel(x, y) != back ? 1 : 0;
  dc.SelectObject(old);
  return count;
}

// The pixels of a rectangle of a picture that are of the colour (a text or mark drawn in it).
inline int CountPixelsOf(CBitmap& picture, const CRect& area, COLORREF colour) {
  return area.Width() * area.Height() - CountPixelsUnlike(picture, area, colour);
}
