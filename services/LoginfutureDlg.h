#pragma once
// Logging in with the futures account that belongs to the user's login: the account shown, its futures
// password (kept when the user asks), and the login through the trade-server bridge as a re-login of the
// same person. The trade bridge's command that logs in with another futures account opens it.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CMgrHV2;

constexpr UINT IDD_LOGIN_FUTURE = 11068;
constexpr int IDC_LOGIN_FUTURE_ACCOUNT = 1121;
constexpr int IDC_LOGIN_FUTURE_PASSWORD = 1122;
constexpr int IDC_LOGIN_FUTURE_KEEP = 1198;

constexpr UINT IDS_LOGIN_FUTURE_TITLE = 37494;
constexpr UINT IDS_LOGIN_FUTURE_ACCOUNT_LABEL = 37495;
constexpr UINT IDS_LOGIN_FUTURE_KEEP = 37496;
constexpr UINT IDS_LOGIN_FUTURE_STOP = 6906;

class CLoginfutureDlg : public CDialog {
 public:
  CLoginfutureDlg(CMgrHV2& bridge, CWnd* parent);
  CLoginfutureDlg(const CLoginfutureDlg&) = delete;
  CLoginfutureDlg& operator=(const CLoginfutureDlg&) = delete;

  void SetTradeServiceId(const std::string& tsid) { tsid_ = tsid; }
  void SetAccountId(const std::string& account) { account_ = account; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  // Sends the login; TRUE when it succeeded.
  BOOL TryLogin();
  void Refuse(UINT text, int focus);

  CMgrHV2& bridge_;
  std::string tsid_;
  std::string account_;
  int requestStarted_ = 0;
};
