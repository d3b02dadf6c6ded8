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
};
