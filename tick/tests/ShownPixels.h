#pragma once
// The pixels of a window once the window system shows it, painted whole, selected into a DC for reading.
#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"

struct ShownPixels {
  CBitmap bitmap;
  CDC dc;
  // FALSE when the window never showed.
  bool Take(CWnd* wnd) {
    const bool shown = SpinUntil([&] {
      wnd->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      return CopyWindowPixels(wnd, &bitmap) != FALSE;
    });
    if (!shown) return false;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    return true;
  }
};
