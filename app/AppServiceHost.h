#pragma once
// The running program as the service managers see it: the application object's run, version and kv.ini
// values, the manager host's identity texts and login configuration, the main log and the frame manager's hooks.

#include "services/ServiceHost.h"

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
  void OnConnStateChanged(int state) override;
  int ShowTopMessage(const std::string& text, UINT type) override;
  BOOL Disconnect(int mode) override;
  void SwitchConnection(int mode) override;
  BOOL SetServiceConnState(int state) override;

  // The trade login's hooks.
  void OnTradeConnStateChanged(int state, const std::string& tsid) override;
  BOOL IsLoginDlgRunning() const override;
  BOOL IsClosing() const override;
  HWND GetStockMgrWnd() const override;
  int LoginServiceWithTrade(const std::string& uid, const std::string& tsid) override;
  void DisconnectLoginService() override;

 private:
  CKvcMgr& owner_;
};
