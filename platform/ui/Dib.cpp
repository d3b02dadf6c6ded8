#include "platform/ui/Dib.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QImage>
#include <QPainter>

#include "platform/ui/DCInternal.h"

QPainter* DCPainter(DCImpl* d);

namespace {

bool SupportedDib(const BITMAPINFO* info) {
  if (info == nullptr || info->bmiHeader.biCompression != BI_RGB || info->bmiHeader.biWidth <= 0 ||
      info->bmiHeader.biHeight == 0)
    return false;
  return info->bmiHeader.biBitCount == 24 || info->bmiHeader.biBitCount == 32;
}

}  // namespace

CBitmap* GetCurrentBitmap(CDC* dc) {
  if (dc == nullptr || dc->Impl() == nullptr || !dc->Impl()->memory) return nullptr;
  return dc->Impl()->bitmap;
}

int GetObject(CBitmap* bitmap, int size, BITMAP* out) {
  if (bitmap == nullptr || out == nullptr || size < static_cast<int>(sizeof(BITMAP)) || !bitmap->IsLoaded()) return 0;
  const CSize extent = bitmap->GetSize();
  *out = BITMAP{};
  out->bmWidth = extent.cx;
  out->bmHeight = extent.cy;
  out->bmPlanes = 1;
  out->bmBitsPixel = 32;
  out->bmWidthBytes = extent.cx * 4;
  return static_cast<int>(sizeof(BITMAP));
}

int GetDIBits(CDC*, CBitmap* bitmap, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info, UINT usage) {
  if (bitmap == nullptr || bits == nullptr || usage != DIB_RGB_COLORS || !SupportedDib(info) || !bitmap->IsLoaded())
    return 0;
  if (CDC* owner = bitmap->Impl()->selectedInto) owner->Impl()->EndBitmapPainter();
  const QImage& image = bitmap->Impl()->image;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const int width = std::min<int>(h.biWidth, image.width());
  const int height = std::abs(h.biHeight);
  const bool bottomUp = h.biHeight > 0;
  const int bytes = h.biBitCount / 8;
  const LONG stride = DibRowBytes(h.biWidth, h.biBitCount);
  auto* out = static_cast<BYTE*>(bits);
  int copied = 0;
  for (UINT line = 0; line < scanLines; ++line) {
    // Scan line n of a bottom-up copy is the picture's row height - 1 - n.
    const int scan = static_cast<int>(startScan + line);
    const int y = bottomUp ? height - 1 - scan : scan;
    if (y < 0 || y >= image.height() || scan >= height) break;
    BYTE* row = out + static_cast<size_t>(line) * stride;
    std::memset(row, 0, static_cast<size_t>(stride));
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb p = pixels[x];
      row[x * bytes] = static_cast<BYTE>(qBlue(p));
      row[x * bytes + 1] = static_cast<BYTE>(qGreen(p));
      row[x * bytes + 2] = static_cast<BYTE>(qRed(p));
    }
    ++copied;
  }
  return copied;
}

int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (dc == nullptr || bits == nullptr || usage != DIB_RGB_COLORS || rop != SRCCOPY || !SupportedDib(info) ||
      srcWidth <= 0 || srcHeight <= 0)
    return 0;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const int height = std::abs(h.biHeight);
  const bool bottomUp = h.biHeight > 0;
  // The source rectangle in top-down rows: a bottom-up copy counts y from its bottom row.
  const int top = bottomUp ? height - ySrc - srcHeight : ySrc;
  if (xSrc < 0 || top < 0 || xSrc + srcWidth > h.biWidth || top + srcHeight > height) return 0;
  const int bytes = h.biBitCount / 8;
  const LONG stride = DibRowBytes(h.biWidth, h.biBitCount);
  QImage area(srcWidth, srcHeight, QImage::Format_RGB32);
  const auto* in = static_cast<const BYTE*>(bits);
  for (int y = 0; y < srcHeight; ++y) {
    const int row = bottomUp ? height - 1 - (top + y) : top + y;
    const BYTE* source = in + static_cast<size_t>(row) * stride + static_cast<size_t>(xSrc) * bytes;
    auto* target = reinterpret_cast<QRgb*>(area.scanLine(y));
    for (int x = 0; x < srcWidth; ++x)
      target[x] = qRgb(source[x * bytes + 2], source[x * bytes + 1], source[x * bytes]);
  }
  QPainter* painter = DCPainter(dc->Impl());
  if (painter == nullptr) return 0;
  painter->save();
  painter->setCompositionMode(QPainter::CompositionMode_Source);
  painter->drawImage(QRect(xDest, yDest, destWidth, destHeight), area);
  painter->restore();
  return srcHeight;
}
