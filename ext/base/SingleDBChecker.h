#pragma once
// The single-dialog guard of the frame commands: a command that opens a dialog over the user's data takes the
// guard first and does nothing when another such dialog holds it. A checker holds the guard from a successful
// Check until it is destroyed or released; one guard is held at a time.

#include "platform/core/WinTypes.h"

class CWnd;

class CSingleDBChecker {
 public:
  CSingleDBChecker() = default;
  ~CSingleDBChecker();
  CSingleDBChecker(const CSingleDBChecker&) = delete;
  CSingleDBChecker& operator=(const CSingleDBChecker&) = delete;

  // TRUE when the guard was free (this checker now holds it) or this checker already holds it; FALSE when
  // another checker holds it. owner: the window the guarded dialog will be shown over.
  BOOL Check(CWnd* owner);
  void Release();
  BOOL IsHeld() const { return m_held ? TRUE : FALSE; }
  // How many checkers hold the guard (0 or 1): a frame keeps its command states current while it is held.
  static int GetRefCount();

 private:
  bool m_held = false;
};
