#pragma once
// What the service managers need of the running program, handed to them at start-up by the application core
// that owns them (it sits above them): the run's command line, version, language and edition, the kv.ini values
// they read, the identity texts the service libraries are started with, the main log and the frame manager's
// hooks. Every answer has a neutral default, that of a program that has not started, so a manager also works on
// its own.

#include <string>

#include "platform/core/WinTypes.h"

class CKVLog;
class CLoginInfo;
class CMainFrame;
class CWnd;
class CDialog;
class CAccountMgr;
class CCAMgr;

// The kv.ini values of the data-service managers ([App] RTVersion, the [RT] connection options and QuoteAPI).
struct ServiceIniValues {
  int rtVersion = -1;  // -1: keep the version the login service gives
  int echo = 0;
  int noDelay = 0;
  int echoPeriod = 0;
  std::string monitorSymbol;
  int quoteApi = 1;  // not 0: the broker quote module is loaded (when it is installed)
  int connMsg = 1;   // not 0: each trade login opens its accounts' trade-message connections
  // [Web] ReviewKeySuffix: the text the account review page's check value ends with, shared with the broker.
  std::string reviewKeySuffix;
};

class IServiceHost {
 public:
  virtual ~IServiceHost() = default;

  // The run: its whole command line (program path first), the long version text, the language code ("TW"
  // unless set), the edition code; whether the edition trades through the trade bridge and whether the
  // start-up has finished.
  virtual const std::string& GetCommandLine() const;
  virtual const std::string& GetVersionLong() const;
  virtual const std::string& GetLang() const;
  virtual const std::string& GetEditionCode() const;
  virtual bool IsTradeEdition() const { return false; }
  virtual BOOL IsAppInitDone() const { return TRUE; }
  virtual ServiceIniValues GetIniValues() const { return {}; }

  // The identity texts the service libraries are started with, the local address, the login service's
  // registry path and the login-server configuration (null when there is none).
  virtual const std::string& GetIdentity() const;
  virtual const std::string& GetIdentityWithLangCode() const;
  virtual const std::string& GetLocalIP() const;
  virtual const std::string& GetKvsRegPath() const;
  virtual CLoginInfo* GetLoginInfo() const { return nullptr; }

  // The program's main log (unbound by default: its lines go to the log library's defaults).
  virtual CKVLog& MainLog();

  // The frame manager's hooks: the main frame a window without a parent belongs to, a change of a data
  // connection's state, a top-most message box (by default one without an owner), and the login helpers that
  // pick the edition's login service (Disconnect and SwitchConnection with their mode, its connection state).
  virtual CWnd* GetOwnerMainFrame() { return nullptr; }
  // Main frame n of the frame manager when the window is the frame manager's; null otherwise or without one.
  virtual CMainFrame* GetFrameMgrMainFrame(const CWnd* /*window*/, int /*n*/) { return nullptr; }
  virtual void OnConnStateChanged(int /*state*/) {}
  virtual int ShowTopMessage(const std::string& text, UINT type);
  virtual BOOL Disconnect(int /*mode*/) { return FALSE; }
  virtual void SwitchConnection(int /*mode*/) {}
  virtual BOOL SetServiceConnState(int /*state*/) { return FALSE; }
  // The connection state of the edition's login service (0: logged out).
  virtual int GetServiceConnState() const { return 0; }
  // The logged-in user has an order-return server of a known kind.
  virtual BOOL HasNebServer() const { return FALSE; }

  // ---- The trade login's hooks ------------------------------------------------------------------------
  // A trade server's connection state changed (the tray, balloon and status texts).
  virtual void OnTradeConnStateChanged(int /*state*/, const std::string& /*tsid*/) {}
  // A login refused with the forced-update code hands on the version the server asks for; after the connect
  // failed the forced-version dialog is shown.
  virtual void CheckAppVersion(const std::string& /*version*/) {}
  virtual void ShowForcedVersionDlg() {}
  // Runs the trade login dialog of a server modally over the main frame: IDOK with *loginResult set, else
  // another answer (by default, with no dialog, IDCANCEL).
  virtual int RunTradeLoginDlg(int index, int* loginResult);
  // One of the login dialogs runs in the frame manager's modal runner.
  virtual BOOL IsLoginDlgRunning() const { return FALSE; }
  // The frame manager closes: a disconnect asks nothing.
  virtual BOOL IsClosing() const { return FALSE; }
  // The dialogs after a connect: the wait for the login-id update, the account notices.
  virtual void RunLoginIDUpdateDlg(const std::string& /*uid*/) {}
  virtual void RunLoginAlertDlg() {}
  virtual void SwitchTradeBars() {}
  // The program's stock-manager window, subscribed to trade messages while a server is connected.
  virtual HWND GetStockMgrWnd() const { return nullptr; }
  // A trade edition's login service logs in with the trade identity (the silent connect) or is disconnected
  // (a trade server's disconnect); the login-service manager does both.
  virtual int LoginServiceWithTrade(const std::string& /*uid*/, const std::string& /*tsid*/) { return 0; }
  virtual void DisconnectLoginService() {}
  // A trade-edition trade login completed at the login service's end.
  virtual void OnTradeLoginCompleted() {}
  // The address a trade-edition login names for the message board (never empty).
  virtual void SetMsgBoardUrl(const std::string& /*url*/) {}
  // The frame manager's text for a login-service notice number.
  virtual std::string GetNoticeText(int /*notice*/) const { return std::string(); }
  // A message box over an owner (null: the frame manager's).
  virtual int ShowMessageOver(CWnd* owner, const std::string& text, UINT type);
  // Runs a dialog of a manager through the frame manager's modal runner; without a frame manager it counts as
  // cancelled (IDCANCEL) and does not run.
  virtual int RunDialogOverFrames(CDialog& dialog);
  // The login identity manager of the run (null before the frame manager made it).
  virtual CAccountMgr* GetAccountMgr() const { return nullptr; }
  // The certificate settings of the identities (null before the frame manager made them).
  virtual CCAMgr* GetCAMgr() const { return nullptr; }
  // Makes the identity the trade service's current one (a login first when it is listed but logged out).
  virtual void SwitchTradeUID(const std::string& /*tsid*/, const std::string& /*uid*/, CWnd* /*parent*/) {}
  // Ends the trade login and starts it again (the identities changed): posted, it runs after the dialogs.
  virtual void LogoutAndRelogin() {}
  // Shows a tool window of the frame manager, made from its template the first time (the frame manager's
  // window its parent), restored when minimised and brought to the front; FALSE without one or when it cannot
  // be made.
  virtual BOOL ShowToolWindow(CDialog* /*window*/, UINT /*templateId*/) { return FALSE; }

  // The host of a manager that was given none: every answer is the default.
  static IServiceHost& Neutral();
};
