/*
 * Turns a captured image file into a flat array of colours, then measures regions of it by
 * counting pixels. The region functions first cut their rectangle to the picture, because the
 * pixel accessors check no bounds; a region wholly outside leaves nothing to loop over. The ink
 * share builds on the main colour and the colour count, while cropping goes from file to file
 * without the array.
 */
#include "app/tests/installed/ScreenPicture.h"

#include <algorithm>
#include <unordered_map>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

bool ScreenPicture::Load(const std::string& path) {
  CBitmap bitmap;
  // A failed read leaves the pixels of an earlier load in place.
  if (!bitmap.LoadFromFile(path)) return false;
  const CSize size = bitmap.GetSize();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  *this = ScreenPicture(size.cx, size.cy, 0);
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) Set(x, y, dc.GetPixel(x, y));
  return !IsEmpty();
}

void ScreenPicture::Fill(const CRect& area, COLORREF colour) {
  const CRect clipped = ClipToPicture(*this, area);
  for (int y = clipped.top; y < clipped.bottom; ++y)
    for (int x = clipped.left; x < clipped.right; ++x) Set(x, y, colour);
}

CRect ClipToPicture(const ScreenPicture& picture, const CRect& area) {
  CRect clipped;
  clipped.IntersectRect(area, picture.Bounds());
  return clipped;
}

// On a tie the colour that reaches the top count first wins: A B B A gives B. An empty region
// gives 0, the same value as black.
COLORREF MainColour(const ScreenPicture& picture, const CRect& area) {
  const CRect clipped = ClipToPicture(picture, area);
  std::unordered_map<COLORREF, int> counts;
  COLORREF best = 0;
  int bestCount = 0;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      const int n = ++counts[picture.At(x, y)];
      if (n > bestCount) {
        bestCount = n;
        best = picture.At(x, y);
      }
    }
  }
  return best;
}

double InkShare(const ScreenPicture& picture, const CRect& area) {
  const CRect clipped = ClipToPicture(picture, area);
  // Widened before multiplying; a 100 by 20 region with 1900 ground pixels gives 1 - 1900/2000 =
  // 0.05.
  const long long total = static_cast<long long>(clipped.Width()) * clipped.Height();
  if (total <= 0) return 0;
  return 1.0 - static_cast<double>(CountColour(picture, clipped, MainColour(picture, clipped))) / total;
}

int CountColour(const ScreenPicture& picture, const CRect& area, COLORREF colour) {
  const CRect clipped = ClipToPicture(picture, area);
  int count = 0;
  for (int y = clipped.top; y < clipped.bottom; ++y)
    for (int x = clipped.left; x < clipped.right; ++x) count += picture.At(x, y) == colour;
  return count;
}

int ChangedPixels(const ScreenPicture& a, const ScreenPicture& b, const CRect& area) {
  // -1 keeps pictures that cannot be compared apart from 0, no change; a caller's "at least n"
  // test fails on both.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  const CRect clipped = ClipToPicture(a, area);
  int count = 0;
  for (int y = clipped.top; y < clipped.bottom; ++y)
    for (int x = clipped.left; x < clipped.right; ++x) count += a.At(x, y) != b.At(x, y);
  return count;
}

bool SavePictureCrop(const std::string& from, const CRect& area, const std::string& to) {
  CBitmap source;
  if (!source.LoadFromFile(from)) return false;
  CRect part;
  if (!part.IntersectRect(area, CRect(CPoint(0, 0), source.GetSize()))) return false;
  CDC sourceDc, partDc;
  sourceDc.CreateCompatibleDC(nullptr);
  sourceDc.SelectObject(&source);
  CBitmap cropped;
  // Compatible with the context already holding the source, since in GDI a fresh memory context
  // would give a monochrome bitmap.
  if (!cropped.CreateCompatibleBitmap(&sourceDc, part.Width(), part.Height())) return false;
  partDc.CreateCompatibleDC(nullptr);
  partDc.SelectObject(&cropped);
  partDc.BitBlt(0, 0, part.Width(), part.Height(), &sourceDc, part.left, part.top);
  partDc.DeleteDC();
  return cropped.SaveToFile(to) != FALSE;
}

std::string Describe(const CRect& area) {
  return "(" + std::to_string(area.left) + "," + std::to_string(area.top) + ")-(" + std::to_string(area.right) +
         "," + std::to_string(area.bottom) + ")";
}
