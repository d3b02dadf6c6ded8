/*
 * Draws grid cells with a single painter that stays open on one image for the object's whole life.
 * Each distinct text is laid out on first use and then reused, which works because the font is
 * fixed in the constructor. Colour is not part of the cached layout; it comes from the painter's
 * pen at draw time.
 */
#include "platform/ui/testing/GridTextAnchor.h"

#include <unordered_map>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>

struct CGridTextAnchor::Impl {
  // Declared before the painter so that it is destroyed after it; a painter must not outlive its
  // device.
  QImage image;
  QPainter painter;
  QFont font;
  QColor pen;
  std::unordered_map<std::string, QStaticText> texts;
};

CGridTextAnchor::CGridTextAnchor(int width, int height, const std::string& face, int pixelSize)
    : m_impl(std::make_unique<Impl>()) {
  Impl& d = *m_impl;
  // The surface the grid's memory DC draws into, and its font as the DC makes it from the description.
  d.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  d.font = QGuiApplication::font();
  d.font.setFamily(QString::fromStdString(face));
  d.font.setWeight(QFont::Normal);
  d.font.setItalic(false);
  d.font.setUnderline(false);
  d.font.setStrikeOut(false);
  d.font.setPixelSize(pixelSize);
  d.painter.begin(&d.image);
  d.painter.setFont(d.font);
}

CGridTextAnchor::~CGridTextAnchor() { m_impl->painter.end(); }

void CGridTextAnchor::Fill(COLORREF colour) {
  m_impl->painter.fillRect(m_impl->image.rect(), QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
}

void CGridTextAnchor::DrawText(const CRect& cell, const std::string& text, COLORREF colour, bool left) {
  if (text.empty()) return;
  Impl& d = *m_impl;
  auto found = d.texts.find(text);
  if (found == d.texts.end()) {
    QStaticText laidOut(QString::fromStdString(text));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out with the painter's own font and an identity transform, so drawing need not lay it
    // out again.
    laidOut.prepare(QTransform(), d.font);
    found = d.texts.emplace(text, std::move(laidOut)).first;
  }
  const QColor ink(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  // The pen colour starts as an invalid QColor, so the first text sets the painter's pen.
  if (ink != d.pen) {
    d.pen = ink;
    d.painter.setPen(ink);
  }
  const QSizeF size = found->second.size();
  const qreal x = left ? cell.left : cell.right - size.width();
  // A 14-high text in a cell from 10 to 30 starts at 10 + (20 - 14) / 2 = 13.
  const qreal y = cell.top + (cell.Height() - size.height()) / 2;
  d.painter.drawStaticText(QPointF(x, y), found->second);
}
