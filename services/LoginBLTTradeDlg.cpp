#include "services/LoginBLTTradeDlg.h"

#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrHV2.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeLoginFields.h"

namespace {

constexpr UINT kIdsTradeLoginTitle = 57344;
constexpr UINT kIdsTradeLoginButton = 37074;
constexpr UINT kIdsTradeLoginStop = 37075;
constexpr UINT kIdsTradeLoginCancel = 37073;
constexpr UINT kIdsTradeLoginFailed = 37047;
constexpr UINT kIdsPersonalId = 51293;
constexpr UINT kIdsAccountId = 51292;
constexpr UINT kIdsRememberPersonalId = 59404;
constexpr UINT kIdsRememberAccount = 59392;
// Bridge error numbers after which the refusal is not shown again as a message.
constexpr int kErrNoMessage1 = -1002;
constexpr int kErrNoMessage2 = -1;

const CRect kIdRadioRect(10, 10, 140, 30);
const CRect kAccountRadioRect(150, 10, 290, 30);
const CRect kIdLabelRect(10, 40, 100, 60);
const CRect kIdEditRect(100, 40, 290, 62);
const CRect kPasswordLabelRect(10, 70, 100, 90);
const CRect kPasswordEditRect(100, 70, 290, 92);
const CRect kRememberRect(10, 100, 150, 120);
const CRect kKeepRect(150, 100, 290, 120);
const CRect kStatusRect(10, 128, 290, 188);
const CRect kLoginRect(110, 196, 196, 222);
const CRect kCancelRect(204, 196, 290, 222);
constexpr UINT kIdsPasswordLabel = 653;

}  // namespace

CLoginBLTTradeDlg::CLoginBLTTradeDlg(CMgrHV2& bridge, int serverIndex, CWnd* parent)
    : CDialog(kTemplateId, parent), bridge_(bridge), serverIndex_(serverIndex) {}

void CLoginBLTTradeDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsTradeLoginTitle)).Size(300, 232);
  tpl.Button(kIdRadioId, LoadString(kIdsPersonalId), kIdRadioRect, BS_AUTORADIOBUTTON);
  tpl.Button(kAccountRadioId, LoadString(kIdsAccountId), kAccountRadioRect, BS_AUTORADIOBUTTON);
  tpl.Static(kIdLabelId, "", kIdLabelRect);
  tpl.Edit(kLoginIdEditId, kIdEditRect);
  tpl.Static(static_cast<int>(kIdsPasswordLabel), "", kPasswordLabelRect);
  tpl.Edit(kPasswordEditId, kPasswordEditRect, ES_PASSWORD);
  tpl.CheckBox(kRememberIdId, "", kRememberRect);
  tpl.CheckBox(kKeepPasswordId, "", kKeepRect);
  tpl.Edit(kStatusId, kStatusRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDOK, LoadString(kIdsTradeLoginButton), kLoginRect);
  tpl.Button(IDCANCEL, LoadString(kIdsTradeLoginCancel), kCancelRect);
}

BOOL CLoginBLTTradeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (serverIndex_ < 0 || bridge_.GetServer(serverIndex_) == nullptr) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  EnableLoginControls(true);
  SetDlgItemText(kStatusId, std::string());
  SelectLoginMethod(kTradeMethodPID);
  InitLoginId();
  return TRUE;
}

int CLoginBLTTradeDlg::CheckedMethod() const {
  return IsDlgButtonChecked(kAccountRadioId) == BST_CHECKED ? kTradeMethodAccount : kTradeMethodPID;
}

void CLoginBLTTradeDlg::SelectLoginMethod(int method) {
  const bool byAccount = method == kTradeMethodAccount;
  SetDlgItemText(kIdLabelId, LoadString(byAccount ? kIdsAccountId : kIdsPersonalId));
  SetDlgItemText(kRememberIdId, LoadString(byAccount ? kIdsRememberAccount : kIdsRememberPersonalId));
  CheckDlgButton(kIdRadioId, byAccount ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(kAccountRadioId, byAccount ? BST_CHECKED : BST_UNCHECKED);
  LoadLoginFields();
}

void CLoginBLTTradeDlg::LoadLoginFields() {
  TradeLoginShown shown = CTradeLoginFields::LoadLoginFields(GetUserSettings().TradeLogin(), CheckedMethod());
  SetDlgItemText(kLoginIdEditId, shown.loginId);
  loginId_.clear();
  SetDlgItemText(kPasswordEditId, shown.password);
  WipeString(shown.password);
  CheckDlgButton(kRememberIdId, shown.rememberId ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kKeepPasswordId, shown.keepPassword ? BST_CHECKED : BST_UNCHECKED);
}

void CLoginBLTTradeDlg::InitLoginId() {
  std::string id = CTradeLoginFields::InitLoginId(GetUserSettings().TradeLogin());
  if (id.empty() || GetDlgItemText(kLoginIdEditId).empty()) return;
  SetDlgItemText(kLoginIdEditId, CTradeLoginFields::MaskLoginId(id));
  loginId_ = id;  // after the text, whose change empties it
}

void CLoginBLTTradeDlg::EnableLoginControls(bool idle) {
  if (CWnd* login = GetDlgItem(IDOK)) {
    login->EnableWindow(TRUE);
    login->SetWindowText(LoadString(idle ? kIdsTradeLoginButton : kIdsTradeLoginStop));
  }
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(idle ? TRUE : FALSE);
  bridge_.SetTradeConnState(serverIndex_, idle ? HVP_STATE_DISCONNECTED : HVP_STATE_LOGGING_IN, FALSE);
}

void CLoginBLTTradeDlg::ShowStatus(const std::string& text) {
  std::string shown = GetDlgItemText(kStatusId);
  shown += (shown.empty() ? "" : "\r\n") + text;
  SetDlgItemText(kStatusId, shown);
}

void CLoginBLTTradeDlg::Refuse(int messageId, int focusId, const std::string& text) {
  MessageBoxA(GetSafeHwnd(), text.empty() ? LoadString(static_cast<UINT>(messageId)) : text,
              LoadString(kIdsTradeLoginTitle), MB_OK | MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(focusId));
}

BOOL CLoginBLTTradeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kIdRadioId && code == BN_CLICKED) {
    SelectLoginMethod(kTradeMethodPID);
    return TRUE;
  }
  if (id == kAccountRadioId && code == BN_CLICKED) {
    SelectLoginMethod(kTradeMethodAccount);
    return TRUE;
  }
  // Keeping the password means remembering the id; forgetting the id forgets the password too.
  if (id == kRememberIdId && code == BN_CLICKED && IsDlgButtonChecked(kRememberIdId) != BST_CHECKED)
    CheckDlgButton(kKeepPasswordId, BST_UNCHECKED);
  if (id == kKeepPasswordId && code == BN_CLICKED && IsDlgButtonChecked(kKeepPasswordId) == BST_CHECKED)
    CheckDlgButton(kRememberIdId, BST_CHECKED);
  if (id == kLoginIdEditId && code == EN_CHANGE) loginId_.clear();
  return CDialog::OnCommand(wParam, lParam);
}

void CLoginBLTTradeDlg::OnOK() {
  // A click while the login waits stops it.
  if (bridge_.TradeConnState(serverIndex_) != HVP_STATE_DISCONNECTED) {
    bridge_.AbortRequest(1);
    return;
  }
  CDealMgr::bDelayQuery = 1;
  TradeLoginInput input;
  input.method = CheckedMethod();
  input.password = GetDlgItemText(kPasswordEditId);
  if (loginId_.empty()) {
    std::string typed = TrimWhitespace(GetDlgItemText(kLoginIdEditId));
    SetDlgItemText(kLoginIdEditId, CTradeLoginFields::MaskLoginId(typed));
    loginId_ = typed;  // after the masked text, whose change empties the member
  }
  input.loginId = loginId_;
  input.rememberId = IsDlgButtonChecked(kRememberIdId) == BST_CHECKED ? TRUE : FALSE;
  input.keepPassword = IsDlgButtonChecked(kKeepPasswordId) == BST_CHECKED ? TRUE : FALSE;
  TradeLoginCheck check = CTradeLoginFields::CheckInput(input);
  if (check.messageId == 0) {
    CTradeLoginSettings& settings = GetUserSettings().TradeLogin();
    // The typed values go into the settings for the request; the remembered ones come back if it fails.
    CTradeLoginSettings remembered = settings;
    check = CTradeLoginFields::StoreLoginFields(settings, input);
    if (check.messageId == 0) {
      WipeString(input.password);
      EnableLoginControls(false);
      if (bridge_.HandleConn(serverIndex_, this, 1, -1, -1))
        FinishLogin();
      else
        OnLoginFailed(remembered);
    }
    for (std::string* secret : {&remembered.pwd, &remembered.pidPwd, &remembered.futOptPass}) WipeString(*secret);
    if (check.messageId == 0) return;
  }
  WipeString(input.password);
  std::string text;
  if (check.messageId == 47488)
    text = FormatResource(LoadString(47488), {std::to_string(CTradeLoginFields::kMinPasswordLength)});
  Refuse(check.messageId,
         check.focus == TradeLoginField::LoginId ? kLoginIdEditId : kPasswordEditId, text);
}

void CLoginBLTTradeDlg::OnLoginFailed(const CTradeLoginSettings& remembered) {
  CTradeLoginSettings& settings = GetUserSettings().TradeLogin();
  WipeString(settings.pwd);
  WipeString(settings.pidPwd);
  settings = remembered;
  std::string text = bridge_.GetLastError();
  if (text.empty()) text = LoadString(kIdsTradeLoginFailed);
  ShowStatus(text);
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the trade login failed");
  const int errNo = bridge_.GetLastLoginErrNo();
  if (errNo != kErrNoMessage1 && errNo != kErrNoMessage2) {
    MessageBoxA(GetSafeHwnd(), text, LoadString(kIdsTradeLoginTitle), MB_OK | MB_ICONEXCLAMATION);
    if (!(Contains(text, "9100") && Contains(text, "E301"))) {
      SetDlgItemText(kPasswordEditId, std::string());
      GotoDlgCtrl(GetDlgItem(kPasswordEditId));
    }
  }
  EnableLoginControls(true);
  if (bridge_.GetLastLoginCode() == kLoginCodeForceUpdate) EndDialog(IDCANCEL);
}

void CLoginBLTTradeDlg::FinishLogin() {
  if (CWnd* login = GetDlgItem(IDOK)) login->EnableWindow(FALSE);
  EndDialog(IDOK);
  bridge_.SetTradeConnState(serverIndex_, HVP_STATE_CONNECTED, FALSE);
  bridge_.SetupCA(serverIndex_);
  loginDone_ = 1;
}
