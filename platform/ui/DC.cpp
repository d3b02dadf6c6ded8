#include "platform/ui/DC.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPen>
#include <QTransform>

#include "platform/ui/DCInternal.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/GlyphPictures.h"
#include "platform/ui/TextPictures.h"

namespace {

// An escapement of a whole turn writes as none.
constexpr LONG kFullTurnTenths = 3600;

int ToQtFlags(UINT format) {
  int flags = 0;
  if (format & DT_CENTER) {
    flags |= Qt::AlignHCenter;
  } else if (format & DT_RIGHT) {
    flags |= Qt::AlignRight;
  } else {
    flags |= Qt::AlignLeft;
  }
  // Windows honours vertical placement only for single-line text.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) {
    flags |= Qt::AlignVCenter;
  } else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) {
    flags |= Qt::AlignBottom;
  } else {
    flags |= Qt::AlignTop;
  }
  if (format & DT_SINGLELINE) {
    flags |= Qt::TextSingleLine;
  } else if (format & DT_WORDBREAK) {
    flags |= Qt::TextWordWrap;
  }
  if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
  if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
  if (!(format & DT_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  return flags;
}

// The resolution of the painter's device (-1 without a painter), asked once per painter.
int DeviceDpi(DCImpl* d) {
  if (!d->painter) return -1;
  if (d->deviceDpi == 0) d->deviceDpi = d->painter->device()->logicalDpiY();
  return d->deviceDpi;
}

// The DC's font made current in its cache, held for one call, over the DC's base font: the painter's, or the
// application's while a memory DC has no painter yet.
struct TextFont {
  FontCache& cache;
  std::lock_guard<std::mutex> lock;
  explicit TextFont(DCImpl* d) : cache(FontCacheOf(d->font)), lock(cache.mutex) {
    if (d->painter)
      cache.Use(d->font, d->painter->font(), DeviceDpi(d));
    else
      cache.Use(d->font, QGuiApplication::font(), -1);
  }
};

void SetTextPen(DCImpl* d, QPainter* p) {
  const QColor color = ToQColor(d->textColor);
  if (d->textPen.style() != Qt::SolidLine || d->textPen.color() != color) d->textPen = QPen(color);
  // QPainter compares too, but only after building a pen from the colour.
  if (p->pen() != d->textPen) p->setPen(d->textPen);
}

bool HasDecoration(const QFont& font) { return font.underline() || font.strikeOut() || font.overline(); }

// The picture behind a memory DC, with its painter ended so it can be read.
const QImage* SourceImage(CDC* src) {
  if (!src || !src->Impl()) return nullptr;
  DCImpl* s = src->Impl();
  if (!s->memory || !s->bitmap) return nullptr;
  s->EndBitmapPainter();
  return &s->bitmap->Impl()->image;
}

QImage Keyed(const QImage& in, COLORREF transparent) {
  QImage out = in.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = qRgb(GetRValue(transparent), GetGValue(transparent), GetBValue(transparent));
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
    }
  }
  return out;
}

}  // namespace

void DCImpl::EndBitmapPainter() {
  if (memory && ownedPainter) {
    ownedPainter->end();
    ownedPainter.reset();
    painter = nullptr;
    deviceDpi = 0;
  }
}

// The painter of the DC; a memory DC begins one on its bitmap when first needed.
QPainter* DCPainter(DCImpl* d);

static QPainter* PainterOf(DCImpl* d) { return DCPainter(d); }

// What a copy from src onto a DC draws with: src's picture and the DC's painter (impl is the DC's own). False when
// either is missing or src is that DC itself.
static bool BlitParts(const CDC* dc, DCImpl* impl, CDC* src, const QImage*& image, QPainter*& painter) {
  image = SourceImage(src);
  if (!image || src == dc) return false;
  painter = PainterOf(impl);
  return painter != nullptr;
}

QPainter* DCPainter(DCImpl* d) {
  if (!d) return nullptr;
  if (!d->painter && d->memory && d->bitmap && !d->bitmap->Impl()->image.isNull()) {
    d->ownedPainter = std::make_unique<QPainter>(&d->bitmap->Impl()->image);
    d->painter = d->ownedPainter.get();
    d->deviceDpi = 0;
    if (d->mapped) d->ApplyMapping();
    if (d->clip || d->outerClip) d->ApplyClip();
  }
  return d->painter;
}

CDC::CDC() : m_impl(std::make_unique<DCImpl>()) {}
CDC::CDC(std::unique_ptr<DCImpl> impl) : m_impl(std::move(impl)) {}

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC*) {
  DeleteDC();
  m_impl = std::make_unique<DCImpl>();
  m_impl->memory = true;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!m_impl) return FALSE;
  m_impl->EndBitmapPainter();
  if (m_impl->bitmap && m_impl->bitmap->Impl()->selectedInto == this) m_impl->bitmap->Impl()->selectedInto = nullptr;
  m_impl->bitmap = nullptr;
  return TRUE;
}

bool CDC::HasSurface() const { return m_impl && (m_impl->painter || (m_impl->memory && m_impl->bitmap)); }

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  CBitmap* old = m_impl->bitmap;
  if (!m_impl->memory) return nullptr;
  m_impl->EndBitmapPainter();
  if (old && old->Impl()->selectedInto == this) old->Impl()->selectedInto = nullptr;
  m_impl->bitmap = bitmap;
  if (bitmap) bitmap->Impl()->selectedInto = this;
  return old;
}

CFont* CDC::SelectObject(CFont* font) {
  CFont* old = m_impl->font;
  m_impl->font = font;
  return old;
}

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_impl->textColor, color); }
COLORREF CDC::GetTextColor() const { return m_impl->textColor; }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_impl->bkColor, color); }
COLORREF CDC::GetBkColor() const { return m_impl->bkColor; }
int CDC::SetBkMode(int mode) { return std::exchange(m_impl->bkMode, mode); }
int CDC::GetBkMode() const { return m_impl->bkMode; }

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
  QPainter* p = PainterOf(m_impl.get());
  if (!p || rect.IsRectEmpty()) return;
  p->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) { FillSolidRect(CRect(x, y, x + cx, y + cy), color); }

void CDC::DrawFocusRect(const CRect& rect) {
  QPainter* p = PainterOf(m_impl.get());
  if (!p || rect.IsRectEmpty()) return;
  p->save();
  p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white, 1, Qt::DotLine);
  pen.setCosmetic(true);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  p->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
  p->restore();
}

int CDC::DrawText(const std::string& text, CRect* rect, UINT format) {
  if (!rect) return 0;
  DCImpl* d = m_impl.get();
  const int flags = ToQtFlags(format);
  const bool wraps = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  if (format & DT_CALCRECT) {
    TextFont font(d);
    FontCache& cache = font.cache;
    QSize size;
    if (wraps) {
      const QRect bound = cache.Metrics().boundingRect(
          QRect(rect->left, rect->top, std::max(rect->Width(), 1), INT_MAX / 4), flags, QString::fromStdString(text));
      size = bound.size();
    } else {
      size = cache.Box(flags, cache.Text(text));
    }
    rect->right = rect->left + size.width();
    rect->bottom = rect->top + size.height();
    return size.height();
  }
  QPainter* p = PainterOf(d);
  if (!p) return 0;
  TextFont font(d);
  FontCache& cache = font.cache;
  if (text.empty()) return 0;
  TextEntry& entry = cache.Text(text);
  // Qt's ellipsis leaves a text that fits as it is; only a text that may not fit is handed to it.
  const bool elide = (format & DT_END_ELLIPSIS) && !wraps &&
                     (entry.lengthVariants || cache.WiderThan(entry, rect->Width()));
  const bool mnemonic = (flags & Qt::TextShowMnemonic) && entry.ampersand;
  const QRect r(rect->left, rect->top, rect->Width(), rect->Height());
  // Right-to-left lines are placed by widths Qt keeps to itself: they, like multi-line, elided, mnemonic and
  // decorated texts, go through Qt's general text drawing.
  const Qt::LayoutDirection direction = p->layoutDirection();
  const bool leftToRight =
      direction == Qt::LeftToRight || (direction == Qt::LayoutDirectionAuto && !entry.rightToLeft);
  const CachedLine* line = nullptr;
  if (!elide && !wraps && !mnemonic && leftToRight && p->transform().type() <= QTransform::TxTranslate &&
      !HasDecoration(cache.Font()))
    line = cache.Line(p, DeviceDpi(d), direction, entry);
  if (line == nullptr) {
    const QString qtext = elide ? cache.Metrics().elidedText(entry.text, Qt::ElideRight, rect->Width()) : entry.text;
    p->save();
    p->setFont(cache.Font());
    const QRect bound = p->boundingRect(r, flags, qtext);
    if (d->bkMode == OPAQUE) p->fillRect(bound.intersected(r), ToQColor(d->bkColor));
    p->setPen(ToQColor(d->textColor));
    p->drawText(r, flags, qtext);
    p->restore();
    return bound.height();
  }
  // The shaped line placed exactly as Qt places a single line it draws in a rectangle, its glyphs drawn as they
  // were laid out.
  const QRectF area(r);
  qreal yoff = 0;
  if (flags & Qt::AlignBottom) {
    yoff = area.height() - line->height;
  } else if (flags & Qt::AlignVCenter) {
    yoff = (area.height() - line->height) / 2;
  }
  qreal xoff = 0;
  qreal drawOff = 0;
  if (flags & Qt::AlignRight) {
    xoff = area.width() - line->width;
    drawOff = area.width() - line->advance;
  } else if (flags & Qt::AlignHCenter) {
    xoff = (area.width() - line->width) / 2;
    drawOff = (area.width() - line->advance) / 2;
  }
  const QRectF bounds(area.x() + xoff, area.y() + yoff, line->width, line->height);
  const QRect bound = bounds.toAlignedRect();
  if (d->bkMode == OPAQUE) p->fillRect(bound.intersected(r), ToQColor(d->bkColor));
  SetTextPen(d, p);
  const bool clip = !(flags & Qt::TextDontClip) && !area.contains(bounds);
  const QPointF origin(area.x() + drawOff, area.y() + yoff);
  TextPictureAttempt picture;
  if (TryDrawTextPicture(p, *line, origin, clip ? &r : nullptr, picture)) return bound.height();
  // A text met for the first time (a new figure) from its glyphs' pictures where they are known to be exact.
  if (!TryDrawGlyphPictures(p, *line, origin, clip ? &r : nullptr)) {
    if (clip) {
      p->save();
      p->setClipRect(area, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : line->runs) p->drawGlyphRun(origin, run);
    if (clip) p->restore();
  }
  KeepTextPicture(picture);
  return bound.height();
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
  DCImpl* d = m_impl.get();
  QPainter* p = PainterOf(d);
  if (!p) return FALSE;
  LOGFONT lf;
  const bool described = d->font != nullptr && d->font->GetLogFont(&lf) != 0;
  TextFont font(d);
  FontCache& cache = font.cache;
  const QFontMetrics& fm = cache.Metrics();
  TextEntry& entry = cache.Text(text);
  p->save();
  p->setFont(cache.Font());
  // A font with an escapement writes along a line turned that many tenths of a degree anticlockwise about the
  // text's top-left corner.
  const bool turned = described && lf.lfEscapement % kFullTurnTenths != 0;
  if (turned) {
    p->translate(x, y);
    p->rotate(-lf.lfEscapement / 10.0);
    x = 0;
    y = 0;
  }
  if (d->bkMode == OPAQUE) {
    p->fillRect(QRect(x, y, cache.Extent(entry), fm.height()), ToQColor(d->bkColor));
  }
  p->setPen(ToQColor(d->textColor));
  if (described && IsVerticalFace(lf)) {
    // A vertical face lays ideographs on their side along the line, so a line turned downwards shows them
    // upright one under the other; other characters follow the line.
    qreal along = x;
    for (const char32_t cp : entry.text.toUcs4()) {
      const QString one = QString::fromUcs4(&cp, 1);
      const qreal advance = fm.horizontalAdvance(one);
      if (IsUprightInVerticalText(cp)) {
        p->save();
        p->translate(along + advance / 2, y + fm.height() / 2.0);
        p->rotate(-90);
        p->drawText(QPointF(-advance / 2, -fm.height() / 2.0 + fm.ascent()), one);
        p->restore();
      } else {
        p->drawText(QPointF(along, y + fm.ascent()), one);
      }
      along += advance;
    }
  } else {
    // Windows places the top of the text at y; Qt takes the baseline.
    p->drawText(QPoint(x, y + fm.ascent()), entry.text);
  }
  p->restore();
  return TRUE;
}

CSize CDC::GetTextExtent(const std::string& text) const {
  TextFont font(m_impl.get());
  return CSize(font.cache.Extent(font.cache.Text(text)), font.cache.Height());
}

int CDC::GetClipBox(CRect* rect) const {
  QRect box;
  if (m_impl->memory && m_impl->bitmap) {
    const CSize size = m_impl->bitmap->GetSize();
    box = QRect(0, 0, size.cx, size.cy);
  } else if (m_impl->painter) {
    box = m_impl->paintBox;
  }
  bool several = false;
  if (const std::optional<QRegion> effective = m_impl->EffectiveClip()) {
    const QRegion clip = m_impl->MappingTransform().inverted().map(*effective);
    box = box.intersected(clip.boundingRect());
    several = QRegion(box).intersected(clip).rectCount() > 1;
  }
  if (rect != nullptr) *rect = CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
  if (box.isEmpty()) return 1;
  return several ? 3 : 2;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  const QImage* image = nullptr;
  QPainter* p = nullptr;
  if (!BlitParts(this, m_impl.get(), src, image, p)) return FALSE;
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(QPoint(x, y), *image, QRect(xSrc, ySrc, width, height));
  p->restore();
  return TRUE;
}

BOOL CDC::StretchBlt(int xDest, int yDest, int wDest, int hDest, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc,
                     DWORD rop) {
  if (rop != SRCCOPY || wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0) return FALSE;
  const QImage* image = nullptr;
  QPainter* p = nullptr;
  if (!BlitParts(this, m_impl.get(), src, image, p)) return FALSE;
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawImage(QRect(xDest, yDest, wDest, hDest), *image, QRect(xSrc, ySrc, wSrc, hSrc));
  p->restore();
  return TRUE;
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int wDest, int hDest, CDC* src, int xSrc, int ySrc, int wSrc,
                         int hSrc, COLORREF transparent) {
  const QImage* image = nullptr;
  QPainter* p = nullptr;
  if (!BlitParts(this, m_impl.get(), src, image, p)) return FALSE;
  const QImage area = Keyed(image->copy(xSrc, ySrc, wSrc, hSrc), transparent);
  p->drawImage(QRect(xDest, yDest, wDest, hDest), area);
  return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const {
  if (!m_impl->memory || !m_impl->bitmap) return CLR_INVALID;
  m_impl->EndBitmapPainter();
  const QImage& image = m_impl->bitmap->Impl()->image;
  if (!image.valid(x, y)) return CLR_INVALID;
  return FromQColor(QColor::fromRgb(image.pixel(x, y)));
}
