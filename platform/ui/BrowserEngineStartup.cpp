#include "platform/ui/BrowserEngineStartup.h"

#include <unistd.h>

#include <cstdlib>

#include <QCoreApplication>

BOOL PrepareBrowserEngine(BOOL runningAsRoot) {
  // The engine's sandbox needs a user namespace of its own, which Chromium will not make for root: started as
  // root (a container, a CI job) the engine aborts unless the sandbox is off. A normal user keeps the sandbox,
  // and an explicit choice in the environment is never overridden.
  if (runningAsRoot) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  if (QCoreApplication::instance() != nullptr) return FALSE;
  // The engine renders with OpenGL contexts shared with the window's; Qt must know before the application
  // object is made.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return TRUE;
}

BOOL IsRunningAsRoot() { return geteuid() == 0 ? TRUE : FALSE; }
