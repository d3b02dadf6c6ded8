/*
 * Construction pushes a cursor onto Qt's override stack and destruction pops one, with a count
 * kept alongside.
 */
#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int g_shown = 0;
}  // namespace

CWaitCursor::CWaitCursor() {
  ++g_shown;
  // Without a GUI application object, only the count changes.
  if (qGuiApp != nullptr) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor() {
  --g_shown;
  if (qGuiApp != nullptr) QGuiApplication::restoreOverrideCursor();
}

int CWaitCursor::ShownCount() { return g_shown; }
