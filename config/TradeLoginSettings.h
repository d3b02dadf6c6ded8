#pragma once
// The trade login's remembered values: account identities and passwords (passwords only protected, and only
// while the user asks to be remembered), the login switches and the login serial.

#include <string>

#include "platform/core/WinTypes.h"

class CTradeLoginSettings {
 public:
  void Exchange(BOOL load);
  // Either remember switch is on.
  bool Remembering() const { return remAcc != 0 || remPID != 0; }
  // The login id of the login method: 1 the personal id, 2 the account, 4 the futures id, 8 the general id; empty
  // for any other method.
  std::string MethodLoginID() const;
  // The login kind the method logs in with: 2 -> 1, 4 -> 2, 8 -> 9, any other 0.
  int MethodLoginKind() const;
  // The trade password of the login method: 1 the personal-id password, 2 the account password, else empty.
  std::string MethodPassword() const;

  std::string pid, ivacno, foid, genId;  // the account identities
  std::string pwd, pidPwd;               // protected
  std::string bid;
  std::string futOptPass;                // protected
  std::string furtherText;
  DWORD method = 0;
  DWORD remPID = 1;
  DWORD remAcc = 1;
  DWORD futOptContinue = 0;
  DWORD keepPass = 0;
  DWORD keepAccPass = 0;
  DWORD keepFutOptPass = 0;
  DWORD bookKeeping = 0;
  std::string furtherText2;
  std::string loginSerial;  // plain
  // Set by a trade login whose account is a test account, cleared by every other (kept for the run only).
  BOOL testAccount = FALSE;
};
