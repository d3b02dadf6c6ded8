#include "util/TileBlit.h"

#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "util/UtilConstants.h"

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
    for (int c = 0; c < columns; ++c) {
      int x = left + c * kBlitTileSize;
      int w = std::min(kBlitTileSize, right - x);
      if (memory.BitBlt(0, 0, w, h, source, x, y, SRCCOPY) && target->BitBlt(x, y, w, h, &memory, 0, 0, SRCCOPY))
        ++copies;
    }
  }
  if (old != nullptr) memory.SelectObject(old);
  return copies;
}
