#include "services/IDMiniDlg.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/IDDataList.h"
#include "services/MgrHV2.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr UINT_PTR kMiniAutoTimerId = 1;
constexpr int kMiniWidth = 320;
constexpr int kMiniHeight = 190;


}  // namespace

CIDMiniDlg::CIDMiniDlg(CMgrHV2& bridge, const std::string& uid, const std::string& password, CWnd* parent)
    : CDialog(IDD_ID_MINI_DLG, parent), bridge_(bridge), uid_(uid), password_(password) {}

CIDMiniDlg::~CIDMiniDlg() { WipeString(password_); }

void CIDMiniDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ID_MINI_TITLE)).Size(kMiniWidth, kMiniHeight);
  tpl.Static(0, LoadString(IDS_ID_MINI_UID_LABEL), CRect(12, 14, 100, 36));
  tpl.Edit(IDC_ID_MINI_UID, CRect(104, 12, 306, 36));
  tpl.Static(0, LoadString(IDS_ID_MINI_PASSWORD_LABEL), CRect(12, 46, 100, 68));
  tpl.Edit(IDC_ID_MINI_PASSWORD, CRect(104, 44, 306, 68), ES_PASSWORD);
  tpl.Edit(IDC_ID_MINI_STATUS, CRect(12, 78, 306, 130), ES_MULTILINE | ES_READONLY);
  tpl.Button(IDOK, LoadString(IDS_ID_LOGIN), CRect(124, 144, 212, 172), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_ID_CLOSE), CRect(218, 144, 306, 172));
}

BOOL CIDMiniDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_ID_MINI_UID, uid_);
  SetDlgItemText(IDC_ID_MINI_PASSWORD, password_);
  CWnd* uidBox = GetDlgItem(IDC_ID_MINI_UID);
  if (automatic_)
    SetTimer(kMiniAutoTimerId, kIdMiniAutoDelayMs);
  else if (uidBox != nullptr && !uid_.empty())
    uidBox->EnableWindow(FALSE);
  if (uid_.empty())
    GotoDlgCtrl(uidBox);
  else if (password_.empty())
    GotoDlgCtrl(GetDlgItem(IDC_ID_MINI_PASSWORD));
  else if (uidBox != nullptr)
    uidBox->EnableWindow(FALSE);
  return TRUE;
}

void CIDMiniDlg::OnTimer(UINT_PTR id) {
  if (id != kMiniAutoTimerId) return CDialog::OnTimer(id);
  KillTimer(kMiniAutoTimerId);
  OnOK();
}

void CIDMiniDlg::EnableOK(bool enable) {
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(enable ? TRUE : FALSE);
}

void CIDMiniDlg::Refuse(UINT text, int focus) {
  GotoDlgCtrl(GetDlgItem(focus));
  const std::string message = LoadString(text);
  bridge_.Host().ShowMessageOver(this, message, MB_OK | MB_ICONEXCLAMATION);
  SetStatus(message);
  EnableOK(true);
}

void CIDMiniDlg::OnOK() {
  if (service_ == nullptr) return;
  SetStatus(std::string());
  uid_ = TrimWhitespace(GetDlgItemText(IDC_ID_MINI_UID));
  WipeString(password_);
  password_ = TrimWhitespace(GetDlgItemText(IDC_ID_MINI_PASSWORD));
  SetStatus(LoadString(IDS_ID_CONNECTING));
  EnableOK(false);
  SetDlgItemText(IDCANCEL, LoadString(IDS_ID_STOP));
  if (uid_.empty()) return Refuse(IDS_ID_EMPTY, IDC_ID_MINI_UID);
  uid_ = UpperUID(uid_);
  if (password_.empty()) return Refuse(IDS_ID_PASSWORD_EMPTY, IDC_ID_MINI_PASSWORD);
  if (uid_ == service_->UpdateMainUID()) return Refuse(IDS_ID_ALREADY_IN, IDC_ID_MINI_UID);
  if (CUserAcc* user = service_->FindUserAcc(uid_); user != nullptr && user->GetLoggedIn() != 0) {
    Refuse(IDS_ID_ALREADY_IN, IDC_ID_MINI_UID);
    loggedIn_ = 1;
    EndDialog(0);
    return;
  }
  // The login waits through the bridge's request tracker, which keeps this dialog's messages flowing: Cancel
  // can stop it.
  const int result = bridge_.LoginUIDWithPrompt(service_->GetTSID(), uid_, password_, TRUE, this);
  if (result != 0) {
    const std::string done = LoadString(IDS_ID_LOGGED_IN);
    SetStatus(done);
    done_ = true;
    loggedIn_ = 1;
    EnableOK(true);
    bridge_.Host().ShowMessageOver(this, done, MB_OK | MB_ICONINFORMATION);
    SetDlgItemText(IDCANCEL, LoadString(IDS_ID_CLOSE));
    GotoDlgCtrl(GetDlgItem(IDCANCEL));
    if (service_->FindUserAcc(uid_) != nullptr) EndDialog(0);
    return;
  }
  std::string why = bridge_.GetLastError();
  if (why.empty()) why = LoadString(IDS_ID_LOGIN_FAILED);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CIDMiniDlg: the identity's login failed: %s", why.c_str());
  SetStatus(why);
  bridge_.Host().ShowMessageOver(this, why, MB_OK | MB_ICONEXCLAMATION);
  EnableOK(true);
  SetDlgItemText(IDCANCEL, LoadString(IDS_ID_CLOSE));
  SetDlgItemText(IDC_ID_MINI_PASSWORD, std::string());
  GotoDlgCtrl(GetDlgItem(IDC_ID_MINI_PASSWORD));
  loggedIn_ = 0;
  if (automatic_) EndDialog(0);
}

void CIDMiniDlg::OnCancel() {
  CWnd* ok = GetDlgItem(IDOK);
  if (ok == nullptr || ok->IsWindowEnabled()) {
    if (done_) {
      EndDialog(IDOK);
      return;
    }
    uid_.clear();
    EndDialog(IDCANCEL);
    return;
  }
  // A login under way: its wait ends with a failure, which OnOK then reports.
  bridge_.AbortRequest(1);
  SetStatus(LoadString(IDS_ID_LOGIN_STOPPED));
  EnableOK(true);
  SetDlgItemText(IDCANCEL, LoadString(IDS_ID_CLOSE));
}
