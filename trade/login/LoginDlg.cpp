/*
 * Runs the quote-service login from the typed credentials to a finished or refused login. OnOK
 * serves the button both as Login and as Stop: it picks the server through PrepareServer, sends
 * the request and returns, and the outcome arrives later as WM_KVS_NOTIFY in OnKvsNotify. That
 * method finishes the login, shows the failure, or starts another round by posting the button's
 * own command. requestRunning_ and stopped_ tell a live request from an abandoned one, while
 * attemptsLeft_, backupLeft_ and useBackup_ carry the retry state from one round to the next.
 */
#include "trade/login/LoginDlg.h"

#include <cstdio>

#include "config/AppRegConfig.h"
#include "config/EnvironmentalTesting.h"
#include "config/KvNetworkSettingDlg.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/MessageBox.h"

// The service is not owned and has to outlive the dialog. With a null service the server box stays
// unfilled and OnOK does nothing.
CLoginDlg::CLoginDlg(CWnd* parent, ILoginServiceLink* service) : CDialog(IDD_LOGIN, parent), service_(service) {}

void CLoginDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_LOGIN_TITLE)).Size(380, 320);
  tpl.Static(IDC_LOGIN_CAPTION, std::string(), CRect(16, 10, 364, 40));
  tpl.Edit(IDC_LOGIN_USER, CRect(16, 50, 364, 76), ES_AUTOHSCROLL);
  tpl.Edit(IDC_LOGIN_PASSWORD, CRect(16, 84, 364, 110), ES_AUTOHSCROLL | ES_PASSWORD);
  // The server box and the typed-address edit share one rectangle; FillServerBox hides whichever
  // is not in use.
  tpl.ComboBox(IDC_LOGIN_SERVER, CRect(16, 118, 364, 144), CBS_DROPDOWN);
  tpl.Edit(IDC_LOGIN_TYPED_SERVER, CRect(16, 118, 364, 144), ES_AUTOHSCROLL);
  tpl.CheckBox(IDC_LOGIN_AUTO, std::string(), CRect(16, 152, 364, 174));
  tpl.Edit(IDC_LOGIN_STATUS, CRect(16, 182, 364, 246), ES_MULTILINE | ES_READONLY);
  tpl.Static(IDC_LOGIN_HIDDEN, std::string(), CRect(16, 250, 100, 262));
  tpl.Button(IDC_LOGIN_NETWORK, LoadString(IDS_NETWORK_BUTTON), CRect(16, 276, 92, 304));
  tpl.Button(IDC_LOGIN_TEST, LoadString(IDS_ENV_TEST_BUTTON), CRect(96, 276, 164, 304));
  tpl.Button(IDOK, LoadString(IDS_LOGIN_LOGIN), CRect(172, 276, 264, 304), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_LOGIN_CANCEL), CRect(272, 276, 364, 304));
}

int CLoginDlg::Message(UINT stringId, UINT type) {
  return MessageBoxA(m_hWnd, LoadString(stringId), LoadString(IDS_LOGIN_TITLE), type | MB_TOPMOST);
}

void CLoginDlg::ShowStatus(const std::string& text) { SetDlgItemText(IDC_LOGIN_STATUS, text); }

void CLoginDlg::EnableLoginControls(BOOL enable) {
  if (CWnd* ok = GetDlgItem(IDOK)) {
    // The button stays enabled in both states, because during a request it is the Stop button.
    ok->EnableWindow(TRUE);
    SetDlgItemText(IDOK, LoadString(enable ? IDS_LOGIN_LOGIN : IDS_LOGIN_STOP));
  }
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(enable);
  if (CWnd* network = GetDlgItem(IDC_LOGIN_NETWORK)) network->EnableWindow(enable);
  if (CWnd* test = GetDlgItem(IDC_LOGIN_TEST)) test->EnableWindow(enable);
  if (service_) service_->SetConnState(enable ? kLoginConnIdle : kLoginConnBusy);
}

BOOL CLoginDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // This has to come before the pending code is shown, since InitControls clears the status text.
  InitControls();
  attemptsLeft_ = 1;
  CUserSettings& settings = GetUserSettings();
  // A kept failure code takes precedence over automatic login, so the user sees the message and no
  // new attempt starts by itself.
  if (service_ && service_->GetPendingCode() != 0) {
    ShowStatus(LoadString(static_cast<UINT>(service_->GetKvsNotifyMessageID(service_->GetPendingCode(), nullptr))));
    service_->ClearPendingCode();
  } else if (settings.GetAutoLoginMode() != kAutoLoginOff && !password_.empty()) {
    // Posted, not called, so the login starts from the message queue after OnInitDialog has
    // returned.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
  SetDlgItemText(IDC_LOGIN_CAPTION, LoadString(IDS_LOGIN_CAPTION));
  return TRUE;
}

void CLoginDlg::InitControls() {
  SetDlgItemText(IDC_LOGIN_USER, userId_);
  SetDlgItemText(IDC_LOGIN_PASSWORD, password_);
  FillServerBox();
  EnableLoginControls(TRUE);
  SetDlgItemText(IDCANCEL, LoadString(IDS_LOGIN_CANCEL));
  ShowStatus(std::string());
  if (CWnd* hidden = GetDlgItem(IDC_LOGIN_HIDDEN)) {
    hidden->ShowWindow(SW_HIDE);
    hidden->EnableWindow(FALSE);
  }
  GotoDlgCtrl(GetDlgItem(userId_.empty() ? IDC_LOGIN_USER : IDC_LOGIN_PASSWORD));
}

void CLoginDlg::FillServerBox() {
  CComboBox* box = ServerBox();
  if (box == nullptr || service_ == nullptr) return;
  box->ResetContent();
  int remembered = -1;
  for (int i = 0; i < service_->GetServerCount(); ++i) {
    const KvsServerEntry* entry = service_->GetServer(i);
    // Backup servers never appear in the box; they are reached only through SelectBackupServer.
    if (entry == nullptr || entry->backup != 0) continue;
    int item = box->AddString(entry->name.empty() ? entry->address : entry->name);
    // Skipped entries make box positions differ from the service's indexes, so each item carries
    // its own index. With a backup at index 1 between two normal servers, box items 0 and 1 hold 0
    // and 2.
    box->SetItemData(item, static_cast<DWORD_PTR>(i));
    if (i == service_->GetSelectedIndex()) remembered = item;
  }
  // What the box does not list counts as backup: 5 servers with 3 listed give 2.
  backupLeft_ = service_->GetServerCount() - box->GetCount();
  CWnd* typed = GetDlgItem(IDC_LOGIN_TYPED_SERVER);
  // Without a listed server the user types an address; otherwise the typed edit is hidden and the
  // service's switch decides whether the box can be changed.
  if (box->GetCount() == 0) {
    SetDlgItemText(IDC_LOGIN_TYPED_SERVER, service_->GetTypedAddress());
    box->ShowWindow(SW_HIDE);
    box->EnableWindow(FALSE);
  } else {
    if (typed) {
      typed->ShowWindow(SW_HIDE);
      typed->EnableWindow(FALSE);
    }
    box->SetCurSel(remembered >= 0 ? remembered : 0);
    box->EnableWindow(service_->GetEnableHostSel() != 0);
  }
  const int mode = GetUserSettings().GetAutoLoginMode();
  CheckDlgButton(IDC_LOGIN_AUTO, mode != kAutoLoginOff ? BST_CHECKED : BST_UNCHECKED);
  // In this mode the user cannot turn automatic login off here, and a password already filled in
  // is locked too.
  if (mode == kAutoLoginInstalled) {
    if (CWnd* check = GetDlgItem(IDC_LOGIN_AUTO)) check->EnableWindow(FALSE);
    if (!password_.empty()) {
      if (CWnd* pass = GetDlgItem(IDC_LOGIN_PASSWORD)) pass->EnableWindow(FALSE);
    }
  }
}

void CLoginDlg::SelectServer(int index, BOOL fromBackup) {
  if (service_ == nullptr) return;
  if (fromBackup) {
    // OnKvsNotify lowers backupLeft_ before this runs, so the 1 is added back: with 2 backups left
    // the count drops to 1 and SelectBackupServer gets 2, and the next time it gets 1.
    service_->SelectBackupServer(index + 1);
  } else if (index != -1) {
    service_->SetSelectedIndex(index);
  }
}

void CLoginDlg::OnServerSelChange() {
  // A box without a selection means a backup is wanted. OnKvsNotify clears the selection to bring
  // this about.
  CComboBox* box = ServerBox();
  const int selected = box ? box->GetCurSel() : CB_ERR;
  if (selected != CB_ERR) SelectServer(static_cast<int>(box->GetItemData(selected)), FALSE);
  else SelectServer(backupLeft_, TRUE);
}

// Settles which server the next request goes to and returns FALSE, after a message, when there is
// none to use. OnOK calls it before it checks the credentials.
BOOL CLoginDlg::PrepareServer() {
  // Set when the user agreed to a backup. It is used up here, so a later press of the button does
  // not move on to another one.
  if (useBackup_) {
    OnServerSelChange();
    useBackup_ = 0;
  }
  CComboBox* box = ServerBox();
  if (box != nullptr && box->GetCount() > 0) {
    if (box->GetCurSel() != CB_ERR) {
      CAppRegConfig reg;
      // Only a server selected in the box is remembered in the registry. A backup in use is just
      // named in the box's text below.
      if (reg.Open(-1)) reg.RegConfigSaveInt(kLoginRegSetting, kLoginRegLastHostIdx, service_->GetSelectedIndex());
      return TRUE;
    }
    std::string server;
    std::string path;
    service_->GetServerText(server, path);
    box->SetText(StrFormat("%s(%s-%s)", LoadString(IDS_LOGIN_BACKUP_IN_USE).c_str(), server.c_str(), path.c_str()));
    return TRUE;
  }
  CWnd* typed = GetDlgItem(IDC_LOGIN_TYPED_SERVER);
  if (typed == nullptr) {
    Message(IDS_LOGIN_CANNOT_SEND, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  const std::string address = TrimWhitespace(GetDlgItemText(IDC_LOGIN_TYPED_SERVER));
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  // The text has to begin with four integers separated by dots, so a host name is refused.
  if (address.empty() || std::sscanf(address.c_str(), "%d.%d.%d.%d", &a, &b, &c, &d) != 4) {
    Message(IDS_LOGIN_BAD_ADDRESS, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(typed);
    return FALSE;
  }
  // Index -1 stands for the typed address; OnKvsNotify also reads it as a sign that retries and
  // backups do not apply.
  service_->SetSelectedIndex(-1);
  service_->SetTypedAddress(address);
  return TRUE;
}

void CLoginDlg::OnOK() {
  if (service_ == nullptr) return;
  userId_ = GetDlgItemText(IDC_LOGIN_USER);
  password_ = GetDlgItemText(IDC_LOGIN_PASSWORD);
  stopped_ = 0;
  // The system-data refresh dialogs come with the refresh area; until then a login goes straight on.
  if (KVSIsLogin() || requestRunning_) {
    // Here the button means Stop. stopped_ makes OnKvsNotify swallow notifications that still
    // arrive for the abandoned request, until the next press resets it.
    service_->SetAppInitState(kLoginAppInitStopped);
    stopped_ = 1;
    requestRunning_ = false;
    attemptsLeft_ = 1;
    if (service_->GetSelectedIndex() != -1) {
      CComboBox* box = ServerBox();
      // Failed rounds may have lowered the count, so stopping makes the full number of backups
      // available again.
      backupLeft_ = service_->GetServerCount() - (box ? box->GetCount() : 0);
    }
    service_->Connect(FALSE, TRUE);
    EnableLoginControls(TRUE);
    return;
  }
  if (!PrepareServer()) return;
  // Blanks around the user id and password are dropped, so a field holding only blanks counts as
  // empty.
  userId_ = TrimWhitespace(userId_);
  password_ = TrimWhitespace(password_);
  if (userId_.empty() || password_.empty()) {
    Message(IDS_LOGIN_EMPTY_FIELDS, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(userId_.empty() ? IDC_LOGIN_USER : IDC_LOGIN_PASSWORD));
    return;
  }
  // The controls go busy before the request is sent; if HandleConn refuses it, the branch below
  // sets them idle again.
  EnableLoginControls(FALSE);
  std::string server;
  std::string path;
  service_->GetServerText(server, path);
  // The string's text comes from the language table, so it is never used as a format: the address follows it.
  ShowStatus(LoadString(IDS_LOGIN_CONNECTING) + " " + server);
  // A TRUE result means only that the request is under way. The login's outcome comes later
  // through OnKvsNotify.
  if (service_->HandleConn(userId_, password_, this, std::string())) {
    requestRunning_ = true;
    ShowStatus(LoadString(IDS_LOGIN_SENT));
  } else {
    EnableLoginControls(TRUE);
    Message(IDS_LOGIN_CANNOT_SEND, MB_OK | MB_ICONEXCLAMATION);
  }
}

void CLoginDlg::OnCancel() { CDialog::OnCancel(); }

BOOL CLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_LOGIN_SERVER && code == CBN_SELCHANGE) {
    OnServerSelChange();
    return TRUE;
  }
  if (id == IDC_LOGIN_NETWORK && code == BN_CLICKED) {
    RunNetworkSettings(this);
    return TRUE;
  }
  if (id == IDC_LOGIN_TEST && code == BN_CLICKED) {
    RunEnvironmentalTesting(this);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

LRESULT CLoginDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KVS_NOTIFY) return OnKvsNotify(static_cast<int>(wParam), static_cast<int>(lParam));
  return CDialog::WindowProc(message, wParam, lParam);
}

// Handles one login state. It returns 0 for a type it does not handle and 1 for everything else,
// including states ignored after a stop.
LRESULT CLoginDlg::OnKvsNotify(int type, int state) {
  if (type != 0) return 0;
  if (stopped_) return 1;
  requestRunning_ = false;
  lastState_ = state;
  service_->RelayLoginState(state);
  CUserSettings& settings = GetUserSettings();
  if (state == kLoginNoticeLoggedIn) {
    // The credentials are stored whatever AfterLogin answers, so they are kept even when a restart
    // is needed.
    const int answer = service_->AfterLogin(this, 0);
    settings.LoginName(userId_);
    settings.Password(password_);
    if (answer == kAfterLoginRestart) {
      ShowStatus(LoadString(IDS_LOGIN_RESTART_NEEDED));
      EnableLoginControls(TRUE);
      // The login is given up although it was accepted; the dialog stays open with the restart
      // text and idle buttons.
      KVSAbort();
      return 1;
    }
    ShowStatus(LoadString(IDS_LOGIN_DONE));
    service_->ConnectDataService();
    FinishLogin();
    return 1;
  }
  if (state == kLoginNoticeNeedsNewVersion) {
    EndDialog(IDCANCEL);
    return 1;
  }
  // From here on the state is a failure: the buttons are freed and the connection is dropped
  // before the message is chosen.
  EnableLoginControls(TRUE);
  service_->Connect(FALSE, TRUE);
  int fatal = 0;
  const int id = service_->GetKvsNotifyMessageID(state, &fatal);
  if (state == kLoginNoticeServiceText) {
    // A refusal with the service's own text is never fatal, so it leads to neither a retry nor a
    // backup.
    fatal = 0;
    ShowStatus(service_->GetLoginErrorText());
  } else {
    ShowStatus(LoadString(static_cast<UINT>(id)));
  }
  if (!fatal || service_->GetSelectedIndex() == -1) return 1;
  // The count is normally 1, so the first fatal failure brings it to 0 and goes on to the backup
  // question; a count of 2 would post one retry first.
  if (--attemptsLeft_ > 0) {
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 1;
  }
  // No is the default button, so a stray Enter does not switch servers.
  if (backupLeft_ > 0 && Message(IDS_LOGIN_ASK_BACKUP, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
    --backupLeft_;
    useBackup_ = 1;
    CAppRegConfig reg;
    const int keepSelection = reg.Open(-1) ? reg.RegConfigLoadInt(kLoginRegKvs, kLoginRegEnableSelectHost, 0) : 0;
    if (keepSelection == 0) {
      // Without a selection, OnServerSelChange takes its backup branch when the posted command
      // reaches PrepareServer.
      if (CComboBox* box = ServerBox()) box->SetCurSel(-1);
    }
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    attemptsLeft_ = 1;
  }
  return 1;
}

void CLoginDlg::FinishLogin() {
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  EndDialog(IDOK);
  service_->SetConnState(kLoginConnDone);
  service_->VersionCheck();
  // The warnings get this dialog's parent as owner, because the dialog itself is already ending.
  service_->ShowWarningDialog(GetParent());
  service_->OnLoginFinished();
}

void CLoginDlg::OnDestroy() {
  // Runs however the dialog ends, cancel included, and reads the box while the window still
  // exists. The registry value is written in each mode, but the in-memory mode is left alone when
  // it is kAutoLoginInstalled, which a plain 0 or 1 would overwrite.
  const int checked = IsDlgButtonChecked(IDC_LOGIN_AUTO) == BST_CHECKED ? 1 : 0;
  CAppRegConfig reg;
  if (reg.Open(-1)) reg.RegConfigSaveInt(kLoginRegSettings, kLoginRegAutoPro, checked);
  CUserSettings& settings = GetUserSettings();
  if (settings.GetAutoLoginMode() != kAutoLoginInstalled) settings.SetAutoLoginMode(checked);
  CDialog::OnDestroy();
}
