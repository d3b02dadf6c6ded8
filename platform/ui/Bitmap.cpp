#include "platform/ui/Bitmap.h"

#include <QImage>
#include <QPainter>

#include "platform/ui/DCInternal.h"
#include "platform/ui/ImageFile.h"

CBitmap::CBitmap() : m_impl(std::make_unique<BitmapImpl>()) {}

CBitmap::~CBitmap() {
  if (m_impl->selectedInto) m_impl->selectedInto->SelectObject(static_cast<CBitmap*>(nullptr));
}

BOOL CBitmap::LoadFromFile(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return FALSE;
  if (m_impl->selectedInto) m_impl->selectedInto->Impl()->EndBitmapPainter();
  // A format a painter can draw into (files may hold indexed colours).
  m_impl->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  if (width <= 0 || height <= 0) return FALSE;
  if (m_impl->selectedInto) m_impl->selectedInto->Impl()->EndBitmapPainter();
  m_impl->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  m_impl->image.fill(Qt::black);
  return TRUE;
}

BOOL CBitmap::CreateScreenBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return FALSE;
  if (m_impl->selectedInto) m_impl->selectedInto->Impl()->EndBitmapPainter();
  m_impl->image = QImage(width, height, QImage::Format_RGB32);
  m_impl->image.fill(Qt::black);
  return TRUE;
}

BOOL CBitmap::DeleteObject() {
  if (m_impl->image.isNull()) return FALSE;
  if (m_impl->selectedInto) m_impl->selectedInto->Impl()->EndBitmapPainter();
  m_impl->image = QImage();
  return TRUE;
}

bool CBitmap::IsLoaded() const { return !m_impl->image.isNull(); }

CSize CBitmap::GetSize() const { return CSize(m_impl->image.width(), m_impl->image.height()); }

BOOL CBitmap::DrawTransparent(CDC* dc, int x, int y, COLORREF transparent) const {
  if (!dc || !IsLoaded()) return FALSE;
  CDC mem;
  mem.CreateCompatibleDC(dc);
  CBitmap* self = const_cast<CBitmap*>(this);
  CBitmap* old = mem.SelectObject(self);
  const CSize size = GetSize();
  const BOOL ok = dc->TransparentBlt(x, y, size.cx, size.cy, &mem, 0, 0, size.cx, size.cy, transparent);
  mem.SelectObject(old);
  return ok;
}

BOOL CBitmap::SaveToFile(const std::string& path) const {
  if (m_impl->selectedInto) m_impl->selectedInto->Impl()->EndBitmapPainter();
  return SaveImageFile(m_impl->image, path) ? TRUE : FALSE;
}
