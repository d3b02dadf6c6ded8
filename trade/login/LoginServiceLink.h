#pragma once
// What the quote-service login dialog asks of the login-service manager: its server list with the selected
// entry, the login request, the post-login steps and the connection state. The manager sits above the trade
// area, so it implements this and hands itself to the dialog.

#include <string>

#include "platform/core/WinTypes.h"
#include "trade/LoginInfo.h"

class CWnd;

class ILoginServiceLink {
 public:
  virtual ~ILoginServiceLink() = default;

  // The login service's own server list (KvsServerEntry layout), the selected index (-1: the typed address)
  // and the typed address.
  virtual int GetServerCount() const = 0;
  virtual const KvsServerEntry* GetServer(int index) const = 0;
  virtual int GetSelectedIndex() const = 0;
  virtual void SetSelectedIndex(int index) = 0;
  virtual std::string GetTypedAddress() const = 0;
  virtual void SetTypedAddress(const std::string& address) = 0;
  // The list's switch that lets the user choose the server (EnableHostSel of the server list).
  virtual int GetEnableHostSel() const = 0;
  // A failure code kept from an earlier login attempt (0: none); the dialog shows it once and clears it.
  virtual int GetPendingCode() const = 0;
  virtual void ClearPendingCode() = 0;

  virtual BOOL HandleConn(const std::string& user, const std::string& password, CWnd* owner,
                          const std::string& extra) = 0;
  virtual BOOL GetServerText(std::string& server, std::string& path) = 0;
  virtual BOOL SelectBackupServer(int n) = 0;
  virtual void SetAppInitState(int state) = 0;
  virtual int VersionCheck() = 0;
  // Lists the warnings of the user's exchange entitlements modally over the parent (nothing shows without any).
  virtual void ShowWarningDialog(CWnd* parent) = 0;
  // 1 done, 2 the user's data set changed and its refresh could not start (message shown with owner).
  virtual int AfterLogin(CWnd* owner, int flag) = 0;
  virtual BOOL Connect(BOOL connect, int mode) = 0;
  virtual void SetConnState(int state) = 0;
  virtual int GetKvsNotifyMessageID(int code, int* fatal) = 0;
  // The login service's own text for the refusal that carries one (state 10).
  virtual std::string GetLoginErrorText() = 0;
  // Relays a login state to the stock manager's window (WM_KVS_NOTIFY, type 0, pointer to the 4-byte state).
  virtual void RelayLoginState(int state) = 0;
  // After a successful login when the system data were refreshed before: the real-time transport mode from the
  // network settings, the data service's real-time flag cleared, the data service connected (both parts).
  virtual void ConnectDataService() = 0;
  // The frame manager's steps of a finished login (service list, authorisation checks, page-map address,
  // the main frames' display modes); nothing when there is no frame manager.
  virtual void OnLoginFinished() = 0;
};
