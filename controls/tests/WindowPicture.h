#pragma once
// A picture of a window as it paints itself (children included), or as it shows now after its paints, read pixel
// by pixel.

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/Wnd.h"

struct WindowPicture {
  CBitmap bitmap;
  CDC dc;
  bool ok = false;
  // Painted: the window paints itself anew into the picture; Shown: the pixels it shows, as its paints left them.
  enum class Source { Painted, Shown };
  explicit WindowPicture(CWnd* wnd, Source source = Source::Painted) {
    ok = (source == Source::Painted ? RenderWindowToBitmap(wnd, &bitmap) : CopyWindowPixels(wnd, &bitmap)) != FALSE;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
  }
  COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
  // How many pixels of an area show the colour.
  int Count(const CRect& area, COLORREF colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour ? 1 : 0;
    return count;
  }
};
