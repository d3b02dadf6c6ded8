#pragma once
// A picture in memory, filled with one colour (white unless told), that a test draws into through its DC and
// reads back pixel by pixel.

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

struct MemoryCanvas {
  static constexpr COLORREF kWhite = RGB(255, 255, 255);
  CBitmap bitmap;
  CDC dc;
  MemoryCanvas(int width, int height, COLORREF ground = kWhite) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, ground);
  }
};
