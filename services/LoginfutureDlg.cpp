/*
 * Logs in again with a preset futures account through the trade bridge. The service id and account
 * must be set before the dialog opens: OnInitDialog copies the account into its edit, and TryLogin
 * fails without a service id. OnOK relabels the cancel button as a stop button, runs TryLogin and
 * closes the dialog only on success. OnCancel aborts a request that TryLogin has marked as
 * started.
 */
#include "services/LoginfutureDlg.h"

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrHV2.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/ZIVReLoginDlg.h"

namespace {

constexpr int kFutureWidth = 320;
constexpr int kFutureHeight = 170;

}  // namespace

CLoginfutureDlg::CLoginfutureDlg(CMgrHV2& bridge, CWnd* parent) : CDialog(IDD_LOGIN_FUTURE, parent), bridge_(bridge) {}

void CLoginfutureDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_LOGIN_FUTURE_TITLE)).Size(kFutureWidth, kFutureHeight);
  tpl.Static(0, LoadString(IDS_LOGIN_FUTURE_ACCOUNT_LABEL), CRect(12, 14, 100, 36));
  tpl.Edit(IDC_LOGIN_FUTURE_ACCOUNT, CRect(104, 12, 306, 36), ES_READONLY);
  tpl.Static(0, LoadString(IDS_RELOGIN_PASSWORD_LABEL), CRect(12, 46, 100, 68));
  tpl.Edit(IDC_LOGIN_FUTURE_PASSWORD, CRect(104, 44, 306, 68), ES_PASSWORD);
  tpl.CheckBox(IDC_LOGIN_FUTURE_KEEP, LoadString(IDS_LOGIN_FUTURE_KEEP), CRect(104, 76, 306, 98));
  tpl.Button(IDOK, LoadString(IDS_RELOGIN_LOGIN), CRect(124, 124, 212, 152), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_RELOGIN_CLOSE), CRect(218, 124, 306, 152));
}

BOOL CLoginfutureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_LOGIN_FUTURE_ACCOUNT, account_);
  if (CWnd* account = GetDlgItem(IDC_LOGIN_FUTURE_ACCOUNT)) account->EnableWindow(FALSE);
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  // The stored password is filled in only when the user chose to keep it; otherwise the edit
  // starts empty and the box unchecked.
  if (GetDlgItem(IDC_LOGIN_FUTURE_KEEP) != nullptr && trade.keepFutOptPass != 0) {
    SetDlgItemText(IDC_LOGIN_FUTURE_PASSWORD, trade.futOptPass);
    CheckDlgButton(IDC_LOGIN_FUTURE_KEEP, BST_CHECKED);
  }
  GotoDlgCtrl(GetDlgItem(IDC_LOGIN_FUTURE_PASSWORD));
  // FALSE tells the dialog code that the focus was already set here, so it does not move it to the
  // first control.
  return FALSE;
}

void CLoginfutureDlg::Refuse(UINT text, int focus) {
  bridge_.Host().ShowMessageOver(this, LoadString(text), MB_OK | MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(focus));
}

BOOL CLoginfutureDlg::TryLogin() {
  CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  // The keep choice is stored before the input checks, so it is remembered even when the attempt
  // is then refused.
  if (GetDlgItem(IDC_LOGIN_FUTURE_KEEP) != nullptr)
    trade.keepFutOptPass = IsDlgButtonChecked(IDC_LOGIN_FUTURE_KEEP) == BST_CHECKED ? 1 : 0;
  requestStarted_ = 1;
  const std::string account = TrimWhitespace(GetDlgItemText(IDC_LOGIN_FUTURE_ACCOUNT));
  std::string password = TrimWhitespace(GetDlgItemText(IDC_LOGIN_FUTURE_PASSWORD));
  if (account.empty()) {
    Refuse(IDS_RELOGIN_NO_ACCOUNT, IDC_LOGIN_FUTURE_ACCOUNT);
    return FALSE;
  }
  if (password.empty()) {
    Refuse(IDS_RELOGIN_NO_PASSWORD, IDC_LOGIN_FUTURE_PASSWORD);
    return FALSE;
  }
  // A missing service id is only logged, with no message to the user; the local password copy is
  // wiped first because this return bypasses the wipe below.
  if (tsid_.empty()) {
    WipeString(password);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CLoginfutureDlg::OnOK() no trade service");
    return FALSE;
  }
  // Account and password go into the shared settings before the bridge call, which is not given
  // either of them as an argument.
  trade.foid = account;
  trade.futOptPass = password;
  WipeString(password);
  // Any nonzero result is success. On 0 the bridge's last error is shown, or nothing when that
  // text is empty.
  if (bridge_.ReLoginServer(tsid_, 0, this, kLoginKindFutOpt) != 0) return TRUE;
  const std::string why = bridge_.GetLastError();
  if (!why.empty()) bridge_.Host().ShowMessageOver(this, why, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}

void CLoginfutureDlg::OnOK() {
  CWnd* ok = GetDlgItem(IDOK);
  // Both captions are saved before the change so that a failed attempt puts the dialog back as it
  // was and the user can try again.
  const std::string okCaption = GetDlgItemText(IDOK);
  const std::string cancelCaption = GetDlgItemText(IDCANCEL);
  if (ok != nullptr) ok->EnableWindow(FALSE);
  SetDlgItemText(IDCANCEL, LoadString(IDS_LOGIN_FUTURE_STOP));
  if (TryLogin()) {
    EndDialog(IDOK);
    return;
  }
  if (ok != nullptr) ok->EnableWindow(TRUE);
  SetDlgItemText(IDOK, okCaption);
  SetDlgItemText(IDCANCEL, cancelCaption);
}

void CLoginfutureDlg::OnCancel() {
  if (requestStarted_ != 0) {
    bridge_.AbortRequest(1);
    requestStarted_ = 0;
  }
  EndDialog(IDCANCEL);
}
