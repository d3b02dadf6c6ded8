#pragma once
// A sheet of white paper for a print test: a memory DC of the printer's size with a bitmap selected and filled
// white, which the window under test prints into and the test reads back.

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"

struct PaperSheet {
  static constexpr COLORREF kPaper = RGB(255, 255, 255);
  // FALSE when the bitmap cannot be made.
  bool Make(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    if (!paper.CreateCompatibleBitmap(&dc, width, height)) return false;
    dc.SelectObject(&paper);
    dc.FillSolidRect(CRect(0, 0, width, height), kPaper);
    return true;
  }
  CDC dc;
  CBitmap paper;
};
