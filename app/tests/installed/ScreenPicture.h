#pragma once
// A picture of the X screen as the screen capture wrote it, read pixel by pixel, and what a region of it shows:
// its main colour, the share of pixels that differ from it, how often a colour occurs, and what changed against
// another picture of the same screen.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class ScreenPicture {
 public:
  ScreenPicture() = default;
  ScreenPicture(int width, int height, COLORREF fill)
      : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

  // Reads a PNG file; false when it cannot be read.
  bool Load(const std::string& path);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  CRect Bounds() const { return CRect(0, 0, m_width, m_height); }
  bool IsEmpty() const { return m_pixels.empty(); }
  COLORREF At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
  void Set(int x, int y, COLORREF colour) { m_pixels[static_cast<size_t>(y) * m_width + x] = colour; }
  void Fill(const CRect& area, COLORREF colour);

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<COLORREF> m_pixels;
};

// The part of `area` that lies on the picture.
CRect ClipToPicture(const ScreenPicture& picture, const CRect& area);
// The region's most frequent colour.
COLORREF MainColour(const ScreenPicture& picture, const CRect& area);
// The share (0 to 1) of the region's pixels that are not its main colour: 0 for one flat colour.
double InkShare(const ScreenPicture& picture, const CRect& area);
int CountColour(const ScreenPicture& picture, const CRect& area, COLORREF colour);
// How many pixels of the region differ between two pictures of the same size.
int ChangedPixels(const ScreenPicture& a, const ScreenPicture& b, const CRect& area);
// Writes the part `area` of the PNG file `from` to the PNG file `to`.
bool SavePictureCrop(const std::string& from, const CRect& area, const std::string& to);
// Text for a failure message: "(x,y)-(x,y)".
std::string Describe(const CRect& area);
