/*
 * Reads screen rectangles and colour depth from Qt on every call, keeping nothing.
 */
#include "platform/ui/Monitors.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Adds the width to x because QRect::right() is one less: x 0 and width 1920 give 1920, not 1919.
CRect ToRect(const QRect& r) { return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }

std::vector<CRect> Collect(bool workArea) {
  std::vector<CRect> out;
  // The cast also fails for a console-only QCoreApplication, which has no screens.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return out;
  QScreen* primary = QGuiApplication::primaryScreen();
  auto add = [&](QScreen* s) { out.push_back(ToRect(workArea ? s->availableGeometry() : s->geometry())); };
  if (primary) add(primary);
  for (QScreen* s : QGuiApplication::screens()) {
    // Skips the primary, already added first.
    if (s != primary) add(s);
  }
  return out;
}

}  // namespace

std::vector<CRect> EnumDisplayMonitorRects() { return Collect(false); }
std::vector<CRect> EnumDisplayMonitorWorkAreas() { return Collect(true); }

int GetPrimaryScreenDepth() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  QScreen* primary = QGuiApplication::primaryScreen();
  return primary != nullptr ? primary->depth() : 0;
}
