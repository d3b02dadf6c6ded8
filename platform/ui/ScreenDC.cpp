#include "platform/ui/ScreenDC.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/ui/DCInternal.h"
#include "platform/ui/WndInternal.h"

namespace {

struct ScreenInversion {
  QRect rect;  // screen pixels
  bool halftone = false;
  bool operator==(const ScreenInversion&) const = default;
};

// The inversions the screen shows, in the order they were made (user-interface thread only).
std::vector<ScreenInversion>& Inversions() {
  static std::vector<ScreenInversion> inversions;
  return inversions;
}

// The half-tone pattern: white where (x + y) is even, see-through elsewhere, so a difference with it inverts
// every other pixel and leaves the rest.
const QImage& HalftoneInvertPattern() {
  static const QImage pattern = [] {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) image.setPixel(x, y, (x + y) % 2 == 0 ? 0xFFFFFFFFu : 0x00000000u);
    return image;
  }();
  return pattern;
}

}  // namespace

void PaintInversion(QPainter* painter, const QRect& rect, bool halftone, const QColor& color, QPointF patternOrigin) {
  if (painter == nullptr || rect.isEmpty()) return;
  painter->save();
  painter->setCompositionMode(QPainter::CompositionMode_Difference);
  painter->setPen(Qt::NoPen);
  if (halftone) {
    QBrush brush(HalftoneInvertPattern());
    painter->setBrushOrigin(patternOrigin);
    painter->fillRect(rect, brush);
  } else {
    painter->fillRect(rect, color);
  }
  painter->restore();
}

namespace wndlayer {

void ToggleScreenInversion(const QRect& rect, bool halftone) {
  if (rect.isEmpty()) return;
  const ScreenInversion inversion{rect, halftone};
  std::vector<ScreenInversion>& all = Inversions();
  // Inverting the same rectangle again undoes it: the pair is dropped instead of kept twice.
  const auto same = std::find(all.begin(), all.end(), inversion);
  if (same != all.end()) {
    all.erase(same);
  } else {
    all.push_back(inversion);
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    const QRect local(top->mapFromGlobal(rect.topLeft()), rect.size());
    if (local.intersects(top->rect())) top->update(local);
  }
}

void PaintScreenInversions(QWidget* widget, QPainter* painter) {
  const std::vector<ScreenInversion>& all = Inversions();
  if (all.empty() || widget == nullptr || painter == nullptr) return;
  painter->save();
  painter->resetTransform();
  painter->setClipping(false);
  // The pattern lines up with the screen, so the inversion is one pattern across every window it covers.
  const QPointF origin = widget->mapFromGlobal(QPointF(0, 0));
  for (const ScreenInversion& inversion : all) {
    const QRect local = QRect(widget->mapFromGlobal(inversion.rect.topLeft()), inversion.rect.size()) & widget->rect();
    PaintInversion(painter, local, inversion.halftone, Qt::white, origin);
  }
  painter->restore();
}

}  // namespace wndlayer

CScreenDC::CScreenDC() { Impl()->screen = true; }

CScreenDC::~CScreenDC() = default;

int GetScreenInversionCount() { return static_cast<int>(Inversions().size()); }
