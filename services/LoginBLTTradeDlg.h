#pragma once
// The dialog in which the user logs in to one of the broker's trade servers: a login id and trade password in
// one of two login methods, with remember-id and keep-password options kept in the user settings; the login
// goes through the trade bridge, whose connection state of the server follows the dialog (0 idle, 1 busy,
// 2 connected). In a trade edition the accepted trade login then logs in to the login service with the trade
// identity, and the dialog finishes when the login service answers; elsewhere it finishes at once.

#include <memory>
#include <string>

#include "config/TradeLoginSettings.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"

class CAccountMgr;
class CCAMgr;
class CHtmlMessageWnd;
class CHttpFetcher;
class CMgrHV2;
class CMgrKvs;
class CTradeLogoCtrl;
struct AccInfo;

class CLoginBLTTradeDlg : public CDialog, public ILoginDialogMark {
 public:
  static constexpr UINT kTemplateId = 425;
  static constexpr int kStatusId = 6535;
  static constexpr int kIdRadioId = 1179;
  static constexpr int kAccountRadioId = 1178;
  static constexpr int kIdLabelId = 654;
  static constexpr int kLoginIdEditId = 1124;
  static constexpr int kPasswordEditId = 1123;
  // The caption beside the password edit.
  static constexpr int kPasswordLabelId = 653;
  static constexpr int kRememberIdId = 1198;
  static constexpr int kKeepPasswordId = 1199;
  static constexpr int kSimCheckId = 1202;
  static constexpr int kNetworkButtonId = 6900;
  static constexpr int kTestButtonId = 6851;
  static constexpr int kLogoId = 6537;
  static constexpr int kNoticeId = 236;
  static constexpr int kCustomNoticeId = 9611;

  CLoginBLTTradeDlg(CMgrHV2& bridge, int serverIndex, CWnd* parent = nullptr);
  ~CLoginBLTTradeDlg() override;

  // The login service a trade edition logs in to after the trade login (none: the trade-edition finish cannot
  // run and the login fails with its message).
  void SetLoginService(CMgrKvs* kvs) { kvs_ = kvs; }
  // The user's other identities and the accounts' permission flags (none: both steps are skipped).
  void SetAccountMgr(CAccountMgr* mgr) { accountMgr_ = mgr; }
  // The certificate settings of the identities, loaded after the login (none: not loaded).
  void SetCAMgr(CCAMgr* mgr) { caMgr_ = mgr; }
  // The demo installation's settings file whose trade user fills an empty dialog (empty: none).
  void SetDemoSettingsFile(const std::string& path) { demoSettingsFile_ = path; }

  // 1 once a login was finished completely, 0 when the finish stopped at an account that must change its
  // password; what the bridge's connect returns.
  int GetLoginDone() const { return loginDone_; }
  // The broker's logo the dialog shows; null when the server's plug-in gives none.
  const CTradeLogoCtrl* GetLogo() const { return logo_.get(); }
  // The broker's login notice; null when the server's configuration gives none.
  CHtmlMessageWnd* GetNotice() const { return notice_.get(); }
  // The broker's second, own notice ("LoginDBMessageCustom"); null when the configuration gives none.
  CHtmlMessageWnd* GetCustomNotice() const { return customNotice_.get(); }

  // The permission settings of a service configuration text ("YVPermitCheck"): the channel list and the
  // server without a leading "http://"; "NULL" for a missing setting, both empty for an empty text.
  static void ParsePermitConfig(const std::string& text, std::string& permitList, std::string& permitServer);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  // Enter is the login while the dialog is idle only: pressed again while a login runs (an impatient press, or
  // one meant for the window that comes next) it would press the button that then stops the login. The stop
  // stays the button's own click.
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SelectLoginMethod(int method);
  void LoadLoginFields();
  void InitLoginId();
  void FillDemoUser();
  // The service's simulation mode ("EnableSim" of its "TradeDefault" settings) and the simulation check it asks for.
  void LoadTradeDefault();
  // The simulated trade type of the mode and the check goes to the deal manager before the login is sent.
  void ApplySimType();
  void ShowLogo();
  // The broker's web page (the configuration's "WebSite") in the desktop's browser: http and https only.
  void OpenBrokerPage();
  void ShowNotice();
  void EnableLoginControls(bool idle);
  void ShowStatus(const std::string& text);
  void Refuse(int messageId, int focusId, const std::string& text);
  void StopLogin();
  // The remembered id and passwords replace the typed ones, which are wiped.
  static void RestoreRemembered(const CTradeLoginSettings& remembered);
  void OnLoginFailed(const CTradeLoginSettings& remembered);
  // A trade edition's accepted trade login goes on at the login service; FALSE when that cannot start.
  BOOL LoginServiceWithTrade();
  void OnLoginServiceFailed();
  LRESULT OnKvsNotify(int type, int code);
  // A login the login service accepted but its login information ended (a CMgrKvs::TakeLogin answer).
  void OnLoginInfoEnded(int taken);
  void LoginOtherUID();
  void LoadPermitConfig();
  void CheckAccountPermits();
  std::string FindAccountUID(const std::string& accountKey);
  // The record of the server's login account (the user's id for method 1, branch and account for method 2);
  // FALSE when no account matches.
  BOOL FindLoginAccount(AccInfo& out);
  void FinishLogin();
  int CheckedMethod() const;
  std::string ServerTSID() const;

  CMgrHV2& bridge_;
  int serverIndex_;
  CMgrKvs* kvs_ = nullptr;
  CAccountMgr* accountMgr_ = nullptr;
  CCAMgr* caMgr_ = nullptr;
  std::string demoSettingsFile_;
  // Set when the user stops a login: a late login-service answer is then left alone.
  bool skipKvsNotify_ = false;
  std::unique_ptr<CTradeLogoCtrl> logo_;
  std::unique_ptr<CHtmlMessageWnd> notice_;
  std::unique_ptr<CHtmlMessageWnd> customNotice_;
  // The id as typed, unmasked; emptied whenever the user edits the id so it is read again.
  std::string loginId_;
  // "EnableSim" of the service's "TradeDefault" settings; 0 when the service has none.
  int simMode_ = 0;
  std::string permitList_;
  std::string permitServer_;
  int loginDone_ = 1;
};
