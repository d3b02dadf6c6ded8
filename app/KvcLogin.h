#pragma once
// The login and connection helpers: the service that connects and logs in is the trade bridge in a trade
// edition and the login-service manager in every other; these operations hide that choice from the rest of
// the program.

#include <string>

#include "platform/core/WinTypes.h"

class CMgrObj;

class CKvcLogin {
 public:
  virtual ~CKvcLogin() = default;

  // The service of this edition (never null while the host exists).
  static CMgrObj* GetService();
  static int GetServiceConnState();
  static BOOL IsServiceConnected();
  static BOOL SetServiceConnState(int state);
  // The login server's address and path; FALSE when the service has none.
  static BOOL GetLoginServerText(std::string& server, std::string& path);
  // Disconnects the service and both data-service connections; FALSE when the service refused.
  static BOOL Disconnect(int mode);
  // The connect/disconnect switch: connects when not connected, else disconnects (and connects again when a
  // connect was requested meanwhile).
  static void SwitchConnection(int mode);
  // The kind of the user's order-return server (0 when there is none).
  static int GetNebServerKind();
  static BOOL HasNebServer();
  // The kind an order-return server type maps to.
  static int NebKindOfType(int serverType);
};

int GetServiceConnState();
BOOL IsServiceConnected();
BOOL SetServiceConnState(int state);
BOOL GetLoginServerText(std::string& server, std::string& path);
BOOL Disconnect(int mode);
void SwitchConnection(int mode);
int GetNebServerKind();
BOOL HasNebServer();
