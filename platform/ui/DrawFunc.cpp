#include "platform/ui/DrawFunc.h"

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <map>
#include <mutex>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"

QPainter* DCPainter(DCImpl* d);

namespace {

// Room around a triangle's box in its picture, so an outline reaching past the box is kept whole.
constexpr int kMargin = 2;
// The smallest face a status icon's caption is shrunk to.
constexpr int kMinIconFontHeight = 6;

void PolygonTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF color) {
  CPen pen(PS_SOLID, 1, color);
  CBrush brush(color);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  const int mid = (box.left + box.right - 1) / 2;
  CPoint points[3];
  if (up) {
    points[0] = CPoint(mid, box.top);
    points[1] = CPoint(box.right - 1, box.bottom - 1);
    points[2] = CPoint(box.left, box.bottom - 1);
  } else {
    points[0] = CPoint(box.left, box.top);
    points[1] = CPoint(box.right - 1, box.top);
    points[2] = CPoint(mid, box.bottom - 1);
  }
  dc->Polygon(points, 3);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

// Quote tables draw a change triangle in thousands of cells a frame, in a handful of sizes and colours.
// Rasterizing a filled, outlined polygon costs many times copying a small picture, and an aliased shape at
// whole-pixel places is the same pixels wherever it lies: each triangle is drawn once into a transparent picture
// and copied from then on.
struct TriangleKey {
  int width;
  int height;
  bool up;
  COLORREF color;
  auto operator<=>(const TriangleKey&) const = default;
};

struct TriangleCache {
  std::mutex mutex;
  std::map<TriangleKey, QImage> pictures;
};

constexpr size_t kMaxTriangles = 256;

// The triangle's picture when copying it gives exactly what drawing it would: a plain copying DC on a painter
// that is neither scaled nor anti-aliased. A null image otherwise.
QImage CachedTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF color) {
  DCImpl* d = dc->Impl();
  QPainter* p = DCPainter(d);
  if (p == nullptr || d->rop2 != R2_COPYPEN || (p->renderHints() & QPainter::Antialiasing) ||
      p->compositionMode() != QPainter::CompositionMode_SourceOver || p->opacity() != 1.0)
    return QImage();
  const QTransform& t = p->transform();
  if (t.type() > QTransform::TxTranslate || t.dx() != static_cast<int>(t.dx()) || t.dy() != static_cast<int>(t.dy()))
    return QImage();
  static TriangleCache cache;
  std::lock_guard lock(cache.mutex);
  const TriangleKey key{box.Width(), box.Height(), up != FALSE, color};
  auto hit = cache.pictures.find(key);
  if (hit != cache.pictures.end()) return hit->second;
  if (cache.pictures.size() >= kMaxTriangles) cache.pictures.clear();
  CDC picture;
  picture.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&picture, key.width + 2 * kMargin, key.height + 2 * kMargin);
  bitmap.Impl()->image.fill(Qt::transparent);
  picture.SelectObject(&bitmap);
  PolygonTriangle(&picture, CRect(kMargin, kMargin, kMargin + key.width, kMargin + key.height), up, color);
  picture.SelectObject(static_cast<CBitmap*>(nullptr));
  cache.pictures.emplace(key, bitmap.Impl()->image);
  return bitmap.Impl()->image;
}

}  // namespace

void CDrawFunc::DrawTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  // A copy of the picture (it shares the pixels) stays valid whatever the cache does meanwhile.
  const QImage picture = CachedTriangle(dc, box, up, color);
  if (!picture.isNull()) {
    DCPainter(dc->Impl())->drawImage(QPoint(box.left - kMargin, box.top - kMargin), picture);
    return;
  }
  PolygonTriangle(dc, box, up, color);
}

void CDrawFunc::DrawArrow(CDC* dc, const CRect& box, BOOL up, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  const int head = std::max(1, box.Height() / 2);
  const int mid = (box.left + box.right - 1) / 2;
  if (up) {
    DrawTriangle(dc, CRect(box.left, box.top, box.right, box.top + head), TRUE, color);
    dc->FillSolidRect(CRect(mid, box.top + head, mid + 1, box.bottom), color);
  } else {
    DrawTriangle(dc, CRect(box.left, box.bottom - head, box.right, box.bottom), FALSE, color);
    dc->FillSolidRect(CRect(mid, box.top, mid + 1, box.bottom - head), color);
  }
}

void CDrawFunc::DrawEven(CDC* dc, const CRect& box, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  const int y = (box.top + box.bottom) / 2;
  dc->FillSolidRect(CRect(box.left + 1, y - 1, box.right - 1, y + 1), color);
}

void CDrawFunc::DrawChartBorder(CDC* dc, const CRect& rect, COLORREF color) {
  if (dc == nullptr || rect.IsRectEmpty()) return;
  dc->FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), color);
  dc->FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), color);
  dc->FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), color);
  dc->FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), color);
}

void CDrawFunc::Draw3DTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF light, COLORREF shadow) {
  if (dc == nullptr || box.Width() < 3 || box.Height() < 3) return;
  const int left = box.left;
  const int right = box.right - 1;
  const int top = box.top;
  const int bottom = box.bottom - 1;
  const int mid = (left + right) / 2;
  CPen lightPen(PS_SOLID, 1, light);
  CPen shadowPen(PS_SOLID, 1, shadow);
  CPen* old = dc->SelectObject(&lightPen);
  if (up) {
    // Apex at the top: the left slope is lit, the right slope and the base are in shadow.
    dc->MoveTo(left, bottom);
    dc->LineTo(mid, top);
    dc->SelectObject(&shadowPen);
    dc->MoveTo(mid, top);
    dc->LineTo(right, bottom);
    dc->MoveTo(right, bottom);
    dc->LineTo(left - 1, bottom);
  } else {
    // Apex at the bottom: the top edge and the left slope are lit, the right slope is in shadow.
    dc->MoveTo(right, top);
    dc->LineTo(left, top);
    dc->LineTo(mid, bottom);
    dc->SelectObject(&shadowPen);
    dc->MoveTo(mid, bottom);
    dc->LineTo(right, top);
  }
  dc->SelectObject(old);
}

namespace {

constexpr int kArtPatternBits = 8;

bool ArtPixelOn(BYTE pattern, int index) { return (pattern & (0x80 >> (index % kArtPatternBits))) != 0; }

// Both forms of the patterned line; a null background leaves the gaps untouched.
void ArtLine(CDC* dc, CPoint from, CPoint to, BYTE pattern, COLORREF line, const COLORREF* background) {
  if (dc == nullptr || from == to) return;
  const int sx = (to.x > from.x) - (to.x < from.x);
  const int sy = (to.y > from.y) - (to.y < from.y);
  if (sx == 0 || sy == 0) {
    // A grid line: its span filled once with the pattern as a tile of eight pixels, laid so that the pattern's
    // first pixel falls on `from` and runs towards `to` (a chart draws dozens of these per paint; a fill per run
    // of set bits made the grid the larger part of a chart's paint).
    const int length = std::abs(to.x - from.x) + std::abs(to.y - from.y);
    const CRect span = sx > 0   ? CRect(from.x, from.y, from.x + length, from.y + 1)
                       : sx < 0 ? CRect(from.x - length + 1, from.y, from.x + 1, from.y + 1)
                       : sy > 0 ? CRect(from.x, from.y, from.x + 1, from.y + length)
                                : CRect(from.x, from.y - length + 1, from.x + 1, from.y + 1);
    QPainter* painter = DCPainter(dc->Impl());
    if (painter == nullptr) return;
    const bool across = sx != 0;
    QImage tile(across ? kArtPatternBits : 1, across ? 1 : kArtPatternBits, QImage::Format_ARGB32);
    const bool forward = sx > 0 || sy > 0;
    for (int k = 0; k < kArtPatternBits; ++k) {
      // A line drawn backwards meets the tile's texels from its far end.
      const bool on = ArtPixelOn(pattern, forward ? k : kArtPatternBits - 1 - k);
      const QColor colour = on ? ToQColor(line) : background != nullptr ? ToQColor(*background) : QColor(Qt::transparent);
      tile.setPixelColor(across ? k : 0, across ? 0 : k, colour);
    }
    const QPoint origin = forward ? QPoint(from.x, from.y)
                                  : across ? QPoint(from.x + 1, from.y) : QPoint(from.x, from.y + 1);
    const QPointF oldOrigin = painter->brushOrigin();
    painter->setBrushOrigin(origin);
    painter->fillRect(QRect(span.left, span.top, span.Width(), span.Height()), QBrush(tile));
    painter->setBrushOrigin(oldOrigin);
    return;
  }
  // Any other slope: the pixels Bresenham's walk visits, one by one.
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  int err = dx + dy;
  CPoint p = from;
  for (int i = 0; p != to; ++i) {
    if (ArtPixelOn(pattern, i))
      dc->FillSolidRect(p.x, p.y, 1, 1, line);
    else if (background != nullptr)
      dc->FillSolidRect(p.x, p.y, 1, 1, *background);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

}  // namespace

void CDrawFunc::DrawArtLine(CDC* dc, CPoint from, CPoint to, BYTE pattern, COLORREF line, COLORREF background) {
  ArtLine(dc, from, to, pattern, line, &background);
}

void CDrawFunc::DrawArtLine(CDC* dc, CPoint from, CPoint to, BYTE pattern, COLORREF line) {
  ArtLine(dc, from, to, pattern, line, nullptr);
}

void CDrawFunc::DrawAdumbrate(CDC* dc, const CRect& box, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  if (box.Width() < 3 || box.Height() < 3) {
    dc->FillSolidRect(box, color);
    return;
  }
  // Three bands: the first and last rows without their end pixels, the rows between whole.
  dc->FillSolidRect(CRect(box.left + 1, box.top, box.right - 1, box.top + 1), color);
  dc->FillSolidRect(CRect(box.left, box.top + 1, box.right, box.bottom - 1), color);
  dc->FillSolidRect(CRect(box.left + 1, box.bottom - 1, box.right - 1, box.bottom), color);
}

void CDrawFunc::DrawContinuousTradeICON(CDC* dc, const CRect& box, const std::string& caption, COLORREF text,
                                        COLORREF fill, CFont* font) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  dc->FillSolidRect(box, fill);
  if (caption.empty()) return;
  CFont* before = font != nullptr ? dc->SelectObject(font) : nullptr;
  // A two-character caption is wider than the square of one line: its face is made smaller to fit.
  CFont fitted;
  const int room = box.Width() - 2;
  const CSize extent = dc->GetTextExtent(caption);
  LOGFONT lf{};
  if (font != nullptr && extent.cx > room && room > 0 && font->GetLogFont(&lf)) {
    const int height = std::max(kMinIconFontHeight, std::abs(static_cast<int>(lf.lfHeight)) * room / extent.cx);
    lf.lfHeight = lf.lfHeight < 0 ? -height : height;
    lf.lfWidth = 0;
    if (fitted.CreateFontIndirect(&lf)) dc->SelectObject(&fitted);
  }
  const COLORREF oldText = dc->SetTextColor(text);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect rect = box;
  dc->DrawText(caption, rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  if (font != nullptr) dc->SelectObject(before);
}
