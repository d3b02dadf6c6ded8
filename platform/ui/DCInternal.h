#pragma once
// Private state of CDC and CBitmap (Qt types); only platform/ui/*.cpp include this.

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QPainter>
#include <QPen>
#include <QTransform>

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
  bool screen = false;  // the screen DC: PatBlt inverts the windows under it, nothing else draws
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  CFont* font = nullptr;
  CPen* pen = nullptr;      // null: a black one-pixel solid pen
  CBrush* brush = nullptr;  // null: a white brush
  QPoint position;          // the current position of MoveTo/LineTo
  int rop2 = 13;            // R2_COPYPEN
  // GDI's clip region, in device pixels (the coordinates before the DC's mapping): it stays where it is when the
  // mapping changes and outlives the painter, which a memory DC ends whenever its bitmap is read. None: no clip.
  std::optional<QRegion> clip;
  std::vector<std::optional<QRegion>> savedClips;
  // The clip a painter handed in from outside already had (a delegate's item, say), taken when the DC first
  // clips: like GDI's meta region it bounds every clip of the DC and stays when the DC's own clip goes.
  std::optional<QRegion> outerClip;
  bool outerClipTaken = false;
  QRect paintBox;           // a window's paint DC: the area the paint was asked for
  int deviceDpi = 0;        // the painter's device resolution once asked for (0: not yet)
  QPen textPen{Qt::NoPen};  // the pen text was last drawn with
  // The pen and brush last made for drawing shapes, with what they were made from: a run of lines in one pen hands
  // the painter the very pen it holds, which it takes without comparing or allocating.
  struct StrokeKey {
    COLORREF color;
    int width;
    int style;
    int cap;
    bool operator==(const StrokeKey&) const = default;
  };
  std::optional<StrokeKey> strokeKey;
  QPen strokePen;
  std::optional<COLORREF> fillKey;
  QBrush fillBrush;
  // Mapping (MM_TEXT or MM_ANISOTROPIC), applied over the transform the painter had when mapping began.
  int mapMode = 1;
  QPoint windowOrg;
  QPoint viewportOrg;
  QSize windowExt{1, 1};
  QSize viewportExt{1, 1};
  bool mapped = false;         // a mapping other than the identity was set at some point
  QTransform baseTransform;    // the device's own transform under the mapping
  bool baseSet = false;
  // Device capabilities that differ from the painter's device (a print preview draws on a smaller picture than
  // the printer it stands for); 0: ask the device.
  int capsHorzRes = 0;
  int capsVertRes = 0;
  int capsNumColors = 0;
  int capsLogPixels = 0;
  // Ends the memory DC's painter so the bitmap's image may be read or replaced.
  void EndBitmapPainter();
  // Gives the painter the base transform with the mapping over it.
  void ApplyMapping();
  // The DC's mapping alone (logical to device pixels), without the device's own transform.
  QTransform MappingTransform() const;
  // Takes the outer clip from the painter the first time the DC clips.
  void TakeOuterClip();
  // What bounds drawing now: the clip region within the outer clip; none when neither exists.
  std::optional<QRegion> EffectiveClip() const;
  // Gives the painter the effective clip (or none).
  void ApplyClip();
};

// A GDI region: the pixels it holds.
struct RgnImpl {
  QRegion region;
};

// Where an arc of GDI's runs on the ellipse of a rectangle, in Qt's sixteenths of a degree: from the angle of the
// ray through the start point, counter-clockwise, to that of the ray through the end (a whole turn when the two
// rays are one).
struct EllipseSpan {
  int start = 0;
  int length = 0;
};
EllipseSpan ArcSpanOf(const CRect& rect, CPoint start, CPoint end);

// Our DC over a painter that Qt handed in (a delegate's, a control's paint), for what the program draws.
template <typename Draw>
void PaintOwnerDrawn(QPainter& painter, Draw draw) {
  auto impl = std::make_unique<DCImpl>();
  impl->painter = &painter;
  CDC dc(std::move(impl));
  draw(dc);
}

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Inverts the rectangle of the painter's device: with the half-tone pattern (aligned to patternOrigin) every
// other pixel, else by the difference with color (white inverts all). Done twice, the pixels are as they were.
void PaintInversion(QPainter* painter, const QRect& rect, bool halftone, const QColor& color, QPointF patternOrigin);
