#include "services/IDSetupDlg.h"

#include <algorithm>
#include <cctype>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "services/IDMiniDlg.h"
#include "services/IDDataList.h"
#include "services/MgrHV2.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"

namespace {

constexpr int kSetupWidth = 420;
constexpr int kSetupHeight = 330;
const CRect kSetupListRect(12, 96, 300, 276);
constexpr int kSetupSideLeft = 310;
constexpr int kSetupSideWidth = 98;
constexpr int kSetupSideTop = 96;
constexpr int kSetupSideStep = 34;
constexpr int kSetupButtonHeight = 28;

struct SideButton {
  int id;
  UINT text;
};
constexpr SideButton kSetupSideButtons[] = {{IDC_ID_SETUP_UP, IDS_ID_SETUP_UP},
                                       {IDC_ID_SETUP_DOWN, IDS_ID_SETUP_DOWN},
                                       {IDC_ID_SETUP_REMOVE, IDS_ID_SETUP_REMOVE},
                                       {IDC_ID_SETUP_LOGIN, IDS_ID_SETUP_LOGIN},
                                       {IDC_ID_SETUP_LOGOUT, IDS_ID_SETUP_LOGOUT}};


}  // namespace

CIDSetupDlg::CIDSetupDlg(CMgrHV2& bridge, CWnd* parent) : CDialog(IDD_ID_SETUP_DLG, parent), bridge_(bridge) {}

CIDSetupDlg::~CIDSetupDlg() = default;

void CIDSetupDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ID_SETUP_TITLE)).Size(kSetupWidth, kSetupHeight);
  tpl.Static(0, LoadString(IDS_ID_MINI_UID_LABEL), CRect(12, 14, 100, 36));
  tpl.Edit(IDC_ID_SETUP_UID, CRect(104, 12, 300, 36));
  tpl.Static(0, LoadString(IDS_ID_MINI_PASSWORD_LABEL), CRect(12, 44, 100, 66));
  tpl.Edit(IDC_ID_SETUP_PASSWORD, CRect(104, 42, 300, 66), ES_PASSWORD);
  tpl.Button(IDC_ID_SETUP_ADD, LoadString(IDS_ID_SETUP_ADD), CRect(kSetupSideLeft, 12, kSetupSideLeft + kSetupSideWidth, 40),
             BS_DEFPUSHBUTTON);
  tpl.Static(0, LoadString(IDS_ID_SETUP_LIST_LABEL), CRect(12, 74, 300, 94));
  for (size_t i = 0; i < std::size(kSetupSideButtons); ++i) {
    const int top = kSetupSideTop + static_cast<int>(i) * kSetupSideStep;
    tpl.Button(kSetupSideButtons[i].id, LoadString(kSetupSideButtons[i].text),
               CRect(kSetupSideLeft, top, kSetupSideLeft + kSetupSideWidth, top + kSetupButtonHeight));
  }
  tpl.Static(0, LoadString(IDS_ID_SETUP_CURRENT_LABEL), CRect(12, 290, 100, 312));
  tpl.Static(IDC_ID_SETUP_CURRENT, std::string(), CRect(104, 290, 300, 312));
  tpl.Button(IDC_ID_SETUP_CLOSE, LoadString(IDS_ID_CLOSE),
             CRect(kSetupSideLeft, 286, kSetupSideLeft + kSetupSideWidth, 286 + kSetupButtonHeight));
}

BOOL CIDSetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  listBox_ = std::make_unique<CListBox>();
  if (!listBox_->CreateListBox(this, IDC_ID_SETUP_LIST, kSetupListRect))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CIDSetupDlg: the identity list cannot be made");
  // The password box starts empty: a further identity has a password of its own, never the main login's.
  SetDlgItemText(IDC_ID_SETUP_PASSWORD, std::string());
  ShowCurrent();
  RefreshList();
  return TRUE;
}

int CIDSetupDlg::Selection() const { return listBox_ != nullptr ? listBox_->GetCurSel() : -1; }

int CIDSetupDlg::Ask(UINT text) {
  return bridge_.Host().ShowMessageOver(this, LoadString(text), MB_YESNO | MB_ICONQUESTION);
}

void CIDSetupDlg::ShowCurrent() {
  if (service_ == nullptr) return;
  std::string shown = service_->GetUID();
  if (CUserAcc* user = service_->FindUserAcc(shown); user != nullptr && !user->GetDispUID().empty())
    shown = user->GetDispUID();
  SetDlgItemText(IDC_ID_SETUP_CURRENT, shown);
}

void CIDSetupDlg::RefreshList() {
  if (listBox_ == nullptr) return;
  listBox_->ResetContent();
  list_.Clear();
  if (service_ != nullptr) {
    const std::string mainUid = service_->UpdateMainUID();
    for (int n = 0; n < service_->GetUserCount(); ++n) {
      CUserAcc* user = service_->GetUserAcc(n);
      if (user == nullptr || user->GetUID() == mainUid) continue;
      const std::string name = user->GetDispUID().empty() ? user->GetUID() : user->GetDispUID();
      list_.Add(user->GetUID(), name, user->GetLoggedIn());
      listBox_->AddString(
          list_.FormatItem(list_.GetCount() - 1, LoadString(IDS_ID_STATE_IN), LoadString(IDS_ID_STATE_OUT)));
    }
  }
  listBox_->SetCurSel(list_.GetCount() > 0 ? 0 : -1);
  UpdateButtons();
}

void CIDSetupDlg::UpdateButtons() {
  const IDButtonStates states = list_.ButtonStates(Selection());
  const std::pair<int, bool> controls[] = {{IDC_ID_SETUP_UP, states.up},       {IDC_ID_SETUP_DOWN, states.down},
                                           {IDC_ID_SETUP_REMOVE, states.remove}, {IDC_ID_SETUP_LOGIN, states.login},
                                           {IDC_ID_SETUP_LOGOUT, states.logout}};
  for (const auto& [id, enabled] : controls)
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enabled ? TRUE : FALSE);
  if (listBox_ != nullptr) listBox_->EnableWindow(states.list ? TRUE : FALSE);
}

void CIDSetupDlg::RewriteLine(int n) {
  if (listBox_ == nullptr || n < 0 || n >= list_.GetCount()) return;
  listBox_->DeleteString(n);
  listBox_->InsertString(n, list_.FormatItem(n, LoadString(IDS_ID_STATE_IN), LoadString(IDS_ID_STATE_OUT)));
}

void CIDSetupDlg::SwitchTo(const std::string& uid) {
  if (service_ == nullptr || uid.empty() || uid == service_->GetUID()) return;
  bridge_.Host().SwitchTradeUID(service_->GetTSID(), uid, this);
}

void CIDSetupDlg::OnOK() { OnAdd(); }

BOOL CIDSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  switch (id) {
    case IDC_ID_SETUP_ADD:
      OnAdd();
      return TRUE;
    case IDC_ID_SETUP_CLOSE:
      EndDialog(0);
      return TRUE;
    case IDC_ID_SETUP_UP:
      OnMove(-1);
      return TRUE;
    case IDC_ID_SETUP_DOWN:
      OnMove(1);
      return TRUE;
    case IDC_ID_SETUP_REMOVE:
      OnDelete();
      return TRUE;
    case IDC_ID_SETUP_LOGIN:
      OnLoginID();
      return TRUE;
    case IDC_ID_SETUP_LOGOUT:
      OnLogoutID();
      return TRUE;
    case IDC_ID_SETUP_IDLE:
      return TRUE;
    case IDC_ID_SETUP_LIST:
      if (HIWORD(wParam) == LBN_SELCHANGE) UpdateButtons();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CIDSetupDlg::OnAdd() {
  if (service_ == nullptr) return;
  std::string uid = TrimWhitespace(GetDlgItemText(IDC_ID_SETUP_UID));
  std::string password = TrimWhitespace(GetDlgItemText(IDC_ID_SETUP_PASSWORD));
  auto refuse = [&](UINT text, int focus) {
    GotoDlgCtrl(GetDlgItem(focus));
    bridge_.Host().ShowMessageOver(this, LoadString(text), MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(focus));
    WipeString(password);
  };
  if (uid.empty()) return refuse(IDS_ID_EMPTY, IDC_ID_SETUP_UID);
  uid = UpperUID(uid);
  if (password.empty()) return refuse(IDS_ID_PASSWORD_EMPTY, IDC_ID_SETUP_PASSWORD);
  if (CUserAcc* user = service_->FindUserAcc(uid); user != nullptr && user->GetLoggedIn() != 0)
    return refuse(IDS_ID_ALREADY_IN, IDC_ID_SETUP_UID);
  // The identity logs in with the password typed here.
  CIDMiniDlg login(bridge_, uid, password, this);
  WipeString(password);
  login.SetService(service_);
  login.SetAutomatic(true);
  const INT_PTR result = login.DoModal();
  if (result == IDCANCEL) return;
  if (login.GetLoggedIn() == 0) {
    GotoDlgCtrl(GetDlgItem(IDC_ID_SETUP_UID));
    return;
  }
  SetDlgItemText(IDC_ID_SETUP_UID, std::string());
  SetDlgItemText(IDC_ID_SETUP_PASSWORD, std::string());
  SwitchTo(login.GetUID());
  RefreshList();
  if (listBox_ != nullptr && list_.GetCount() > 0) {
    listBox_->SetCurSel(list_.GetCount() - 1);
    GotoDlgCtrl(listBox_.get());
  }
  UpdateButtons();
  ShowCurrent();
}

void CIDSetupDlg::OnLoginID() {
  const int selection = Selection();
  if (selection < 0 || service_ == nullptr) return;
  CIDMiniDlg login(bridge_, list_.GetUID(selection), this);
  login.SetService(service_);
  if (login.DoModal() == IDCANCEL) return;
  const std::string uid = login.GetUID();
  if (uid.empty()) return;
  SwitchTo(uid);
  if (CUserAcc* user = service_->FindUserAcc(uid)) {
    list_.SetLoggedIn(selection, user->GetLoggedIn());
    RewriteLine(selection);
    listBox_->SetCurSel(selection);
    GotoDlgCtrl(listBox_.get());
    UpdateButtons();
    ShowCurrent();
  }
}

bool CIDSetupDlg::LogoutUID(const std::string& uid) {
  if (bridge_.LoginUIDWithPrompt(service_->GetTSID(), uid, std::string(), FALSE, this) != 0) return true;
  std::string why = bridge_.GetLastError();
  if (why.empty()) why = LoadString(IDS_ID_LOGOUT_FAILED);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CIDSetupDlg: the identity's logout failed: %s", why.c_str());
  bridge_.Host().ShowMessageOver(this, why, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CIDSetupDlg::OnLogoutID() {
  if (service_ == nullptr) return;
  const std::string question = LoadString(IDS_ID_LOGOUT_ASK) + service_->UpdateMainUID() + "\n" +
                               LoadString(IDS_ID_LOGOUT_ASK_TAIL);
  if (bridge_.Host().ShowMessageOver(this, question, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  const int selection = Selection();
  if (selection < 0) return;
  const std::string uid = list_.GetUID(selection);
  if (!LogoutUID(uid)) return;
  if (service_->FindUserAcc(uid) != nullptr) {
    list_.SetLoggedIn(list_.IndexOf(uid), 0);
    RewriteLine(selection);
    listBox_->SetCurSel(selection);
    GotoDlgCtrl(listBox_.get());
    UpdateButtons();
  }
  // The current identity logged out: the main one takes its place.
  if (uid == service_->GetUID()) bridge_.Host().SwitchTradeUID(service_->GetTSID(), service_->UpdateMainUID(), this);
  ShowCurrent();
}

void CIDSetupDlg::OnDelete() {
  const int selection = Selection();
  if (service_ == nullptr || list_.GetCount() == 0 || selection < 0) return;
  const std::string uid = list_.GetUID(selection);
  CUserAcc* user = service_->FindUserAcc(uid);
  const bool loggedIn = user != nullptr && user->GetLoggedIn() != 0;
  if (Ask(loggedIn ? IDS_ID_REMOVE_IN : IDS_ID_REMOVE_OUT) == IDNO) return;
  if (loggedIn && !LogoutUID(uid)) return;
  if (service_->FindUserAcc(uid) != nullptr) service_->RemoveUser(uid, TRUE);
  if (list_.GetCount() > 0) {
    list_.RemoveAt(selection);
    listBox_->DeleteString(selection);
  }
  if (loggedIn) bridge_.Host().SwitchTradeUID(service_->GetTSID(), service_->UpdateMainUID(), this);
  listBox_->SetCurSel(list_.GetCount() > 0 ? std::max(selection - 1, 0) : -1);
  GotoDlgCtrl(listBox_.get());
  ShowCurrent();
  UpdateButtons();
}

void CIDSetupDlg::OnMove(int step) {
  const int selection = Selection();
  const int other = selection + step;
  if (service_ == nullptr || selection < 0 || list_.GetCount() == 0 || other < 0 || other >= list_.GetCount()) return;
  if (!service_->SwapUsers(list_.GetUID(selection), list_.GetUID(other))) return;
  list_.Swap(selection, other);
  RewriteLine(selection);
  RewriteLine(other);
  GotoDlgCtrl(listBox_.get());
  listBox_->SetCurSel(other);
  UpdateButtons();
}
