#pragma once
// CBitmap: a picture in memory, loaded from a PNG or BMP file or made blank, that a memory DC draws into and
// that can be drawn with one colour treated as transparent (the splash pictures use 0xFF00FF).

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
struct BitmapImpl;

class CBitmap {
 public:
  CBitmap();
  ~CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  BOOL LoadFromFile(const std::string& path);
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // A bitmap in the screen's own opaque format, as a window's double buffer is: it holds no alpha, so copying
  // it onto the window is a plain copy of its rows, not a blend.
  BOOL CreateScreenBitmap(int width, int height);
  BOOL DeleteObject();
  bool IsLoaded() const;
  CSize GetSize() const;
  // Draws the whole picture at (x, y), leaving out the pixels of the transparent colour (0x00BBGGRR).
  BOOL DrawTransparent(CDC* dc, int x, int y, COLORREF transparent) const;
  BOOL SaveToFile(const std::string& path) const;

  BitmapImpl* Impl() const { return m_impl.get(); }

 private:
  std::unique_ptr<BitmapImpl> m_impl;
};
