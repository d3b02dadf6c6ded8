/*
 * Waits for a broker web login message, then shows the login name from the user settings and
 * enables the login button. The name must be in the settings before the message arrives, because
 * the message only signals and TakeStoredIdentity reads the name itself. WindowProc receives the
 * signal, and OnOK lets the dialog end only once identity_ is filled.
 */
#include "services/LoginTradeWebDlg.h"

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "services/TradeLoginConstants.h"
#include "services/ZIVReLoginDlg.h"

namespace {

constexpr int kWebLoginWidth = 340;
constexpr int kWebLoginHeight = 160;

}  // namespace

CLoginTradeWebDlg::CLoginTradeWebDlg(CWnd* parent) : CDialog(IDD_LOGIN_TRADE_WEB, parent) {}

void CLoginTradeWebDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_LOGIN_TRADE_WEB_TITLE)).Size(kWebLoginWidth, kWebLoginHeight);
  tpl.Static(IDC_LOGIN_TRADE_WEB_NOTE, LoadString(IDS_LOGIN_TRADE_WEB_WAITING), CRect(12, 12, 328, 52));
  tpl.Static(0, LoadString(IDS_LOGIN_TRADE_WEB_ID_LABEL), CRect(12, 64, 100, 86));
  tpl.Edit(IDC_LOGIN_TRADE_WEB_ID, CRect(104, 62, 328, 86), ES_READONLY);
  tpl.Button(IDOK, LoadString(IDS_RELOGIN_LOGIN), CRect(146, 116, 234, 144), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_RELOGIN_CLOSE), CRect(240, 116, 328, 144));
}

BOOL CLoginTradeWebDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Nothing to log in with until the broker's page has handed an identity over.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  return TRUE;
}

void CLoginTradeWebDlg::OnOK() {
  // Tests the identity itself instead of relying on the button state, so IDOK is never returned
  // with an empty GetIdentity().
  if (identity_.empty()) return;
  CDialog::OnOK();
}

void CLoginTradeWebDlg::TakeStoredIdentity() {
  // Read afresh on each signal: a later name replaces the earlier one, and an empty name disables
  // the button again.
  identity_ = GetUserSettings().LoginName();
  SetDlgItemText(IDC_LOGIN_TRADE_WEB_ID, identity_);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(identity_.empty() ? FALSE : TRUE);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CLoginTradeWebDlg the broker's web site handed %s identity",
            identity_.empty() ? "no" : "an");
}

LRESULT CLoginTradeWebDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Other codes of the same message go on to the base class.
  if (message == WM_BROKER_WEB_LOGIN && wParam == kWebLoginFillDialogCode) {
    TakeStoredIdentity();
    return 1;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
