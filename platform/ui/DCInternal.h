#pragma once
// Private state of CDC and CBitmap (Qt types); only platform/ui/*.cpp include this.

#include <memory>

#include <vector>

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QPainter>
#include <QPen>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

struct BitmapImpl {
  QImage image;
  // The memory DC that currently draws into this bitmap (its painter must end before the image is read).
  CDC* selectedInto = nullptr;
};

struct DCImpl {
  QPainter* painter = nullptr;         // the painter drawing on the surface (owned when ownedPainter is set)
  std::unique_ptr<QPainter> ownedPainter;
  CBitmap* bitmap = nullptr;           // memory DC: the selected bitmap
  bool memory = false;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  CFont* font = nullptr;
  CPen* pen = nullptr;      // null: a black one-pixel solid pen
  CBrush* brush = nullptr;  // null: a white brush
  QPoint position;          // the current position of MoveTo/LineTo
  int rop2 = 13;            // R2_COPYPEN
  std::vector<QRegion> savedClips;
  QRect paintBox;           // a window's paint DC: the area the paint was asked for
  int deviceDpi = 0;        // the painter's device resolution once asked for (0: not yet)
  QPen textPen{Qt::NoPen};  // the pen text was last drawn with
  // Ends the memory DC's painter so the bitmap's image may be read or replaced.
  void EndBitmapPainter();
};

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
