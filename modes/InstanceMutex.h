#pragma once
// CInstanceMutex: the identity guard of a settings sheet. Opening it under an identity text tells whether a
// sheet of that identity is already open in this program (ERROR_ALREADY_EXISTS), and that sheet is asked to
// cancel (WM_COMMAND with IDCANCEL). The guard stays inside the program: sheets of another running instance
// are never asked, so no other process can close a sheet.

#include <string>

#include "platform/core/WinError.h"
#include "platform/core/WinTypes.h"

class CWnd;

class CInstanceMutex {
 public:
  // Opens the guard of the identity for the sheet (its window may not exist yet).
  CInstanceMutex(const std::string& identity, CWnd* sheet);
  ~CInstanceMutex();
  CInstanceMutex(const CInstanceMutex&) = delete;
  CInstanceMutex& operator=(const CInstanceMutex&) = delete;

  // ERROR_ALREADY_EXISTS when a sheet of the identity was open when this guard opened; 0 otherwise.
  LONG GetErrorCode() const { return m_errorCode; }
  // Sends the open sheets of the identity (those with a window, not this guard's) the cancel request.
  void CancelOthers() const;

 private:
  std::string m_identity;
  CWnd* m_sheet;
  LONG m_errorCode = 0;
};
