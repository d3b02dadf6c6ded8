/*
 * Holds one process-wide set of window callbacks behind a mutex and lets a scope object disable
 * the enabled windows for as long as it lives. Each scope works on its own copy of the callbacks,
 * so the mutex is not held while they run, and windows are enabled through the same callbacks that
 * disabled them.
 */
#include "plugins/certificate/LockProcessWindow.h"

#include <mutex>

namespace {

struct HookSlot {
  std::mutex mutex;
  bool set = false;
  CAWindowLockHooks hooks{};
};

HookSlot& Slot() {
  static HookSlot slot;
  return slot;
}

void Record(HWND window, void* context) {
  auto* lock = static_cast<std::pair<const CAWindowLockHooks*, std::vector<HWND>*>*>(context);
  if (lock->first->isWindowEnabled(lock->first->context, window)) lock->second->push_back(window);
}

}  // namespace

void SetWindowLockHooks(const CAWindowLockHooks* hooks) {
  std::lock_guard<std::mutex> lock(Slot().mutex);
  // A set lacking one of the three callbacks counts as none.
  Slot().set = hooks != nullptr && hooks->enumWindows != nullptr && hooks->isWindowEnabled != nullptr &&
               hooks->enableWindow != nullptr;
  Slot().hooks = Slot().set ? *hooks : CAWindowLockHooks{};
}

CLockProcessWindow::CLockProcessWindow() {
  {
    std::lock_guard<std::mutex> lock(Slot().mutex);
    if (!Slot().set) return;
    hooks_ = Slot().hooks;
  }
  std::pair<const CAWindowLockHooks*, std::vector<HWND>*> visit{&hooks_, &windows_};
  hooks_.enumWindows(hooks_.context, &Record, &visit);
  for (HWND window : windows_) hooks_.enableWindow(hooks_.context, window, FALSE);
}

CLockProcessWindow::~CLockProcessWindow() {
  for (HWND window : windows_) hooks_.enableWindow(hooks_.context, window, TRUE);
  windows_.clear();
}

int RunDialogWithWindowLock(ICADialog& dialog) {
  // The destructor runs whether DoModal returns or throws, so the windows come back either way.
  CLockProcessWindow lock;
  return dialog.DoModal();
}
