#include "util/TileBlit.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dib.h"
#include "util/UtilConstants.h"

WORD DibBitCountFor(int bits) {
  if (bits < 2) return 1;
  if (bits <= 4) return 4;
  if (bits <= 8) return 8;
  return 24;
}

BOOL StretchDCBitmap(CDC* target, CDC* source, int targetLeft, int targetTop, int targetRight, int targetBottom,
                     int sourceLeft, int sourceTop, int sourceRight, int sourceBottom) {
  if (target == nullptr || source == nullptr) return FALSE;
  CBitmap* bitmap = GetCurrentBitmap(source);
  BITMAP bm;
  if (bitmap == nullptr || GetObject(bitmap, sizeof bm, &bm) == 0) return FALSE;
  // The header with room for the colour table of a depth that has one.
  const WORD bitCount = DibBitCountFor(bm.bmPlanes * bm.bmBitsPixel);
  const size_t colours = bitCount <= 8 ? size_t{1} << bitCount : 0;
  std::vector<BYTE> header(std::max(sizeof(BITMAPINFO), sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD)));
  auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
  *info = BITMAPINFO{};
  info->bmiHeader.biWidth = bm.bmWidth;
  info->bmiHeader.biHeight = bm.bmHeight;
  info->bmiHeader.biBitCount = bitCount;
  info->bmiHeader.biCompression = BI_RGB;
  std::vector<BYTE> bits(static_cast<size_t>(DibRowBytes(bm.bmWidth, bitCount)) * static_cast<size_t>(bm.bmHeight));
  if (GetDIBits(source, bitmap, 0, static_cast<UINT>(bm.bmHeight), bits.data(), info, DIB_RGB_COLORS) == 0)
    return FALSE;
  return StretchDIBits(target, targetLeft, targetTop, targetRight - targetLeft, targetBottom - targetTop, sourceLeft,
                       sourceTop, sourceRight - sourceLeft, sourceBottom - sourceTop, bits.data(), info,
                       DIB_RGB_COLORS, SRCCOPY) != 0
             ? TRUE
             : FALSE;
}

int BlitInTiles(CDC* target, CDC* source, int left, int top, int right, int bottom, BOOL direct) {
  if (target == nullptr || source == nullptr || right <= left || bottom <= top) return 0;
  int width = right - left, height = bottom - top;
  if (direct) return target->BitBlt(left, top, width, height, source, left, top, SRCCOPY) ? 1 : 0;
  CDC memory;
  CBitmap tile;
  if (!memory.CreateCompatibleDC(target) || !tile.CreateCompatibleBitmap(target, kBlitTileSize, kBlitTileSize))
    return 0;
  CBitmap* old = memory.SelectObject(&tile);
  int rows = (height + kBlitTileSize - 1) / kBlitTileSize;
  int columns = (width + kBlitTileSize - 1) / kBlitTileSize;
  int copies = 0;
  for (int r = 0; r < rows; ++r) {
    int y = top + r * kBlitTileSize;
    int h = std::min(kBlitTileSize, bottom - y);
    // The device-independent copy counts rows from the bottom: a short tile's rows lie at the top of the tile
    // bitmap, kBlitTileSize - h rows up from its bottom.
    int fromBottom = kBlitTileSize - h;
    for (int c = 0; c < columns; ++c) {
      int x = left + c * kBlitTileSize;
      int w = std::min(kBlitTileSize, right - x);
      if (memory.BitBlt(0, 0, w, h, source, x, y, SRCCOPY) &&
          StretchDCBitmap(target, &memory, x, y, x + w, y + h, 0, fromBottom, w, fromBottom + h))
        ++copies;
    }
  }
  if (old != nullptr) memory.SelectObject(old);
  return copies;
}
