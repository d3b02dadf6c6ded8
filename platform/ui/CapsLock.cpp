// The Caps Lock state: asked of the X server the program's windows are on (its keyboard indicators), else
// followed from the Caps Lock presses the windows took, as the layer's other key states are.
#include <QGuiApplication>

#include <atomic>

#include "platform/ui/KeyState.h"
#include "platform/ui/WndInternal.h"

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define VK_HAVE_XKB 1
#endif

namespace {

// Caps Lock is the first keyboard indicator of the X keyboard extension.
constexpr unsigned kCapsLockIndicator = 0x1;

std::atomic<bool> g_capsLockFollowed{false};

// FALSE when the program does not run on an X server (the offscreen and other platforms).
bool AskWindowSystem(bool* on) {
#ifdef VK_HAVE_XKB
  auto* app = qGuiApp;
  if (app == nullptr) return false;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return false;
  unsigned state = 0;
  if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return false;
  *on = (state & kCapsLockIndicator) != 0;
  return true;
#else
  (void)on;
  return false;
#endif
}

}  // namespace

namespace wndlayer {

void NoteCapsLockPress() { g_capsLockFollowed = !g_capsLockFollowed.load(); }

}  // namespace wndlayer

BOOL IsCapsLockOn() {
  bool on = false;
  if (AskWindowSystem(&on)) return on ? TRUE : FALSE;
  return g_capsLockFollowed.load() ? TRUE : FALSE;
}
