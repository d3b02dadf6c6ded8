#pragma once
// Keeps the program's top-level windows disabled while the signing component shows a dialog, so the user cannot
// reach the program behind it. The windows are reached through the callbacks the program registers with
// SetCAWindowLock; without them the lock does nothing.

#include <vector>

#include "plugins/interface/ICAPlugin.h"

// Registers (copies) the program's window callbacks; null removes them.
void SetWindowLockHooks(const CAWindowLockHooks* hooks);

class CLockProcessWindow {
 public:
  // Records every enabled top-level window of the program and disables them, in that order.
  CLockProcessWindow();
  // Enables the recorded windows again, in the same order; windows that were disabled before stay disabled.
  ~CLockProcessWindow();
  CLockProcessWindow(const CLockProcessWindow&) = delete;
  CLockProcessWindow& operator=(const CLockProcessWindow&) = delete;

  const std::vector<HWND>& Windows() const { return windows_; }

 private:
  CAWindowLockHooks hooks_{};
  std::vector<HWND> windows_;
};

// A dialog the signing component runs modally.
class ICADialog {
 public:
  virtual int DoModal() = 0;

 protected:
  ~ICADialog() = default;
};

// The user-interface hook: runs the dialog modally with the program's windows locked, returns its result.
int RunDialogWithWindowLock(ICADialog& dialog);
