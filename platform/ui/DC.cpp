#include "platform/ui/DC.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/ui/DCInternal.h"
#include "platform/ui/Font.h"

namespace {

QFont ToQFont(const CFont* font, const QFont& base) {
  QFont f = base;
  if (!font || !font->IsCreated()) return f;
  LOGFONT lf;
  font->GetLogFont(&lf);
  if (!lf.lfFaceName.empty()) f.setFamily(QString::fromStdString(lf.lfFaceName));
  if (font->PointSize10() > 0) {
    f.setPointSizeF(font->PointSize10() / 10.0);
  } else if (lf.lfHeight != 0) {
    f.setPixelSize(std::abs(static_cast<int>(lf.lfHeight)));
  }
  if (lf.lfWeight > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.lfWeight, 100, 900)));
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  return f;
}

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

QFont BaseFont(const DCImpl* d) {
  if (d->painter) return d->painter->font();
  return QGuiApplication::font();
}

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
  }
}

// The painter of the DC; a memory DC begins one on its bitmap when first needed.
QPainter* DCPainter(DCImpl* d);

static QPainter* PainterOf(DCImpl* d) { return DCPainter(d); }

QPainter* DCPainter(DCImpl* d) {
  if (!d) return nullptr;
  if (!d->painter && d->memory && d->bitmap && !d->bitmap->Impl()->image.isNull()) {
    d->ownedPainter = std::make_unique<QPainter>(&d->bitmap->Impl()->image);
    d->painter = d->ownedPainter.get();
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

int CDC::DrawText(const std::string& text, CRect* rect, UINT format) {
  if (!rect) return 0;
  const QFont font = ToQFont(m_impl->font, BaseFont(m_impl.get()));
  const QFontMetrics fm(font);
  const int flags = ToQtFlags(format);
  QString qtext = QString::fromStdString(text);
  const bool wraps = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  if (format & DT_CALCRECT) {
    const int width = wraps ? std::max(rect->Width(), 1) : INT_MAX / 4;
    const QRect bound = fm.boundingRect(QRect(rect->left, rect->top, width, INT_MAX / 4), flags, qtext);
    rect->right = rect->left + bound.width();
    rect->bottom = rect->top + bound.height();
    return bound.height();
  }
  QPainter* p = PainterOf(m_impl.get());
  if (!p) return 0;
  if ((format & DT_END_ELLIPSIS) && !wraps) qtext = fm.elidedText(qtext, Qt::ElideRight, rect->Width());
  const QRect r(rect->left, rect->top, rect->Width(), rect->Height());
  p->save();
  p->setFont(font);
  const QRect bound = p->boundingRect(r, flags, qtext);
  if (m_impl->bkMode == OPAQUE) p->fillRect(bound.intersected(r), ToQColor(m_impl->bkColor));
  p->setPen(ToQColor(m_impl->textColor));
  p->drawText(r, flags, qtext);
  p->restore();
  return bound.height();
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
  QPainter* p = PainterOf(m_impl.get());
  if (!p) return FALSE;
  const QFont font = ToQFont(m_impl->font, BaseFont(m_impl.get()));
  const QFontMetrics fm(font);
  const QString qtext = QString::fromStdString(text);
  p->save();
  p->setFont(font);
  if (m_impl->bkMode == OPAQUE) {
    p->fillRect(QRect(x, y, fm.horizontalAdvance(qtext), fm.height()), ToQColor(m_impl->bkColor));
  }
  p->setPen(ToQColor(m_impl->textColor));
  // Windows places the top of the text at y; Qt takes the baseline.
  p->drawText(QPoint(x, y + fm.ascent()), qtext);
  p->restore();
  return TRUE;
}

CSize CDC::GetTextExtent(const std::string& text) const {
  const QFontMetrics fm(ToQFont(m_impl->font, BaseFont(m_impl.get())));
  return CSize(fm.horizontalAdvance(QString::fromStdString(text)), fm.height());
}

int CDC::GetClipBox(CRect* rect) const {
  QRect box;
  if (m_impl->memory && m_impl->bitmap) {
    const CSize size = m_impl->bitmap->GetSize();
    box = QRect(0, 0, size.cx, size.cy);
  } else if (m_impl->painter) {
    box = m_impl->paintBox;
  }
  if (rect != nullptr) *rect = CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
  return box.isEmpty() ? 1 : 2;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  const QImage* image = SourceImage(src);
  if (!image || src == this) return FALSE;
  QPainter* p = PainterOf(m_impl.get());
  if (!p) return FALSE;
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(QPoint(x, y), *image, QRect(xSrc, ySrc, width, height));
  p->restore();
  return TRUE;
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int wDest, int hDest, CDC* src, int xSrc, int ySrc, int wSrc,
                         int hSrc, COLORREF transparent) {
  const QImage* image = SourceImage(src);
  if (!image || src == this) return FALSE;
  QPainter* p = PainterOf(m_impl.get());
  if (!p) return FALSE;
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
