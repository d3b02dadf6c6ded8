#pragma once
// The running program as the service managers see it: the application object's run, version and kv.ini
// values, the manager host's identity texts and login configuration, the main log and the frame manager's hooks.

#include <functional>

#include "services/ServiceHost.h"

class CDialog;
class CKvcMgr;

class CAppServiceHost : public IServiceHost {
 public:
  explicit CAppServiceHost(CKvcMgr& owner) : owner_(owner) {}

  const std::string& GetCommandLine() const override;
  const std::string& GetVersionLong() const override;
  const std::string& GetLang() const override;
  const std::string& GetEditionCode() const override;
  bool IsTradeEdition() const override;
  BOOL IsAppInitDone() const override;
  // Read when asked: [App] VELTRTVersion and the [RT] values as the application read them, [RT] QuoteAPI from
  // kv.ini now.
  ServiceIniValues GetIniValues() const override;

  const std::string& GetIdentity() const override;
  const std::string& GetIdentityWithLangCode() const override;
  const std::string& GetLocalIP() const override;
  const std::string& GetKvsRegPath() const override;
  CLoginInfo* GetLoginInfo() const override;

  CKVLog& MainLog() override;

  CWnd* GetOwnerMainFrame() override;
  CMainFrame* GetFrameMgrMainFrame(const CWnd* window, int n) override;
  void OnConnStateChanged(int state) override;
  int ShowTopMessage(const std::string& text, UINT type) override;
  BOOL Disconnect(int mode) override;
  void SwitchConnection(int mode) override;
  BOOL SetServiceConnState(int state) override;
  int GetServiceConnState() const override;
  BOOL HasNebServer() const override;

  // The trade login's hooks.
  void OnTradeConnStateChanged(int state, const std::string& tsid) override;
  BOOL IsLoginDlgRunning() const override;
  BOOL IsClosing() const override;
  HWND GetStockMgrWnd() const override;
  int LoginServiceWithTrade(const std::string& uid, const std::string& tsid) override;
  void DisconnectLoginService() override;

  // ---- trade login dialogs ----
  // The trade login dialog of a server; loginResult: 1 when the login was finished completely.
  int RunTradeLoginDlg(int index, int* loginResult) override;
  int RunDialogOverFrames(CDialog& dialog) override;
  CAccountMgr* GetAccountMgr() const override;
  CCAMgr* GetCAMgr() const override;
  void SwitchTradeUID(const std::string& tsid, const std::string& uid, CWnd* parent) override;
  void LogoutAndRelogin() override;
  BOOL ShowToolWindow(CDialog* window, UINT templateId) override;
  // The login notices after a trade login, modally over the main frame.
  void RunLoginAlertDlg() override;
  void SetMsgBoardUrl(const std::string& url) override;
  // A trade server's version text and its refusal of this version reach the frame manager's update path.
  void CheckAppVersion(const std::string& version) override;
  void ShowForcedVersionDlg() override;
  void SwitchTradeBars() override;
  // ---- trade login service steps ----
  // The start-up trade configuration update dialog (CTradeConfigUpdateDlg) belongs to the dialogs' area, which
  // registers how to run it; the runner answers the dialog's result (IDYES goes on). Null unregisters.
  using TradeConfigUpdateRunner = std::function<int(CWnd* owner)>;
  static void SetTradeConfigUpdateRunner(TradeConfigUpdateRunner runner);
  // The registered dialog's answer; IDYES, logged, when none is registered: the start goes on with the trade
  // configuration as it stands.
  static int RunTradeConfigUpdate(CWnd* owner);

 private:
  // A dialog the trade login opens, through the frame manager's modal runner when there is one.
  int RunModalOverFrames(CDialog& dlg);

  CKvcMgr& owner_;
};
