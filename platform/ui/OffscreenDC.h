#pragma once
// The one off-screen drawing context every double-buffering window shares: a pane draws its picture into it
// and copies that to the screen or the printer, so a page of many panes keeps a single bitmap instead of one
// per pane. Nobody keeps the context across messages: each use asks for it again.

#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Size.h"

// The largest drawing the shared context takes: a side of 16384 pixels and 64 million pixels in all.
constexpr int kOffscreenMaxSide = 16384;
constexpr long long kOffscreenMaxPixels = 64LL * 1024 * 1024;

class COffscreenDC {
 public:
  COffscreenDC();
  ~COffscreenDC();
  COffscreenDC(const COffscreenDC&) = delete;
  COffscreenDC& operator=(const COffscreenDC&) = delete;

  // A memory DC for a drawing of size.cx by size.cy pixels at (0, 0), in the default state (black text on
  // white, opaque, no font, pen, brush or clip chosen), good until the next call. For the screen the bitmap is
  // kept and only ever grows, so it may be larger than asked; otherwise (print preview, which copies the whole
  // picture) it is exactly the size asked. Null for an empty size or one beyond the limits above: the caller
  // then draws straight into its target.
  CDC* GetDC(const CSize& size, bool screen);
  // The size of the bitmap behind the DC (0 x 0 before the first use and after Release).
  CSize GetBitmapSize() const;
  // Frees the bitmap; the next GetDC makes a new one.
  void Release();

  // The program's shared context, made on first use (user-interface thread only).
  static COffscreenDC& Shared();

 private:
  CBitmap m_bitmap;
  std::unique_ptr<CDC> m_dc;
};
