#pragma once
// The quote-service login dialog: user id, password, the login server (from the login service's list or a
// typed address), automatic login; sends the login request through the login-service manager, follows the
// service's state notifications, moves on to a backup server when a server cannot be reached, and once logged
// in stores the credentials, connects the data service and closes with IDOK.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginServiceLink.h"

class CLoginDlg : public CDialog, public ILoginDialogMark {
 public:
  CLoginDlg(CWnd* parent, ILoginServiceLink* service);

  void SetUserId(const std::string& userId) { userId_ = userId; }
  void SetPassword(const std::string& password) { password_ = password; }
  // The last login state received; the caller reads it after the dialog ended (17: a newer version is needed).
  int GetLastState() const { return lastState_; }

  void ShowStatus(const std::string& text);
  // Idle (TRUE) or busy (FALSE): the login button's caption, the other buttons, the manager's connection state.
  void EnableLoginControls(BOOL enable);
  void FinishLogin();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void InitControls();
  void FillServerBox();
  void SelectServer(int index, BOOL fromBackup);
  void OnServerSelChange();
  BOOL PrepareServer();
  LRESULT OnKvsNotify(int type, int state);
  int Message(UINT stringId, UINT type);
  CComboBox* ServerBox() const { return GetDlgItemAs<CComboBox>(IDC_LOGIN_SERVER); }

  ILoginServiceLink* service_;
  std::string userId_;
  std::string password_;
  int backupLeft_ = 0;
  int attemptsLeft_ = 1;
  int lastState_ = 0;
  int stopped_ = 0;
  int useBackup_ = 0;
  bool requestRunning_ = false;
};
