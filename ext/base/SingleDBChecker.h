#pragma once
// The single-dialog guard: the settings dialogs, sheets, wizards and file dialogs of the terminal share the
// user's symbol-list and settings data, so only one of them may be open at a time. A command asks a guard
// before it opens its dialog and does nothing when the guard refuses; the guard it got is held until the guard
// ends (the end of the command). A modeless dialog, or a print preview, holds a reference while it is up.
// Main thread only.

#include "platform/core/WinTypes.h"

class CWnd;

class CSingleDBChecker {
 public:
  CSingleDBChecker() = default;
  ~CSingleDBChecker();
  CSingleDBChecker(const CSingleDBChecker&) = delete;
  CSingleDBChecker& operator=(const CSingleDBChecker&) = delete;

  // TRUE, and this guard held, when no other guard or reference is held; FALSE otherwise. A guard that holds
  // already answers TRUE again. `owner` is the window that would own the dialog: the guard is program-wide, so
  // the answer does not depend on it.
  BOOL Check(CWnd* owner = nullptr);
  BOOL IsHeld() const { return m_held ? TRUE : FALSE; }

  // A reference held by something open without a guard of its own (a modeless dialog, a print preview).
  static void AddRef();
  static void Release();
  // Guards and references held now (the main frame keeps its command states current while it is above 0).
  static int GetRefCount();

 private:
  bool m_held = false;
};
