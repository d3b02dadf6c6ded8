#pragma once
// CZRMemDC: the off-screen drawing context the windows of one class share. A chart window draws its whole
// picture into its class's context and copies it to the screen in one blit, so a page of many charts keeps one
// bitmap per window class (apart from the panes' shared context, which a pane may be drawing into while its
// chart draws) and never flickers.

#include "platform/ui/OffscreenDC.h"
#include "platform/ui/Size.h"

class CDC;

class CZRMemDC {
 public:
  CZRMemDC() = default;
  CZRMemDC(const CZRMemDC&) = delete;
  CZRMemDC& operator=(const CZRMemDC&) = delete;

  // A memory DC for a picture of size at (0, 0), good until the next call; the bitmap is kept and only ever
  // grows. With erase the picture's area is white, otherwise it holds what the last user drew. Null for an
  // empty size or one beyond the off-screen limits: the caller then draws straight into its target.
  CDC* GetDC(const CSize& size, bool erase);
  CSize GetBitmapSize() const { return m_offscreen.GetBitmapSize(); }
  void Release() { m_offscreen.Release(); }

  // The one context of the window class Owner, made on first use and freed at exit (user-interface thread).
  template <class Owner>
  static CZRMemDC& ForClass() {
    static CZRMemDC shared;
    return shared;
  }

 private:
  COffscreenDC m_offscreen;
};
