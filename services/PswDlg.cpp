/*
 * Lays out the password dialog, checks what was typed and sends the change on one of two paths. A
 * non-null bridge_ selects the trade server; otherwise the loginChange_ callback does the work.
 * The setters have to be called before the dialog runs, because OnInitDialog and OnOK read what
 * they store. OnInitDialog stacks the parts with a running y and leaves out those that are not
 * needed. OnOK runs CheckPasswords first, keeps the new password only after a successful change,
 * and wipes its local copies on every way out.
 */
#include "services/PswDlg.h"

#include <cctype>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportTables.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/BalloonEdit.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SysColor.h"
#include "services/AccountMgr.h"
#include "services/MgrHV2.h"
#include "services/PwdDlgUID.h"
#include "services/ServiceHost.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"

namespace {

// The rows of the dialog, from the notice down: each edit lies 4 pixels right of its label.
constexpr int kLeft = 16;
constexpr int kTop = 12;
constexpr int kLabelWidth = 110;
constexpr int kEditGap = 4;
constexpr int kEditWidth = 200;
constexpr int kRowHeight = 24;
constexpr int kRowStep = 32;
constexpr int kNoticeHeight = 40;
constexpr int kMessageGap = 3;
constexpr int kMessageHeight = 64;
constexpr int kButtonGap = 25;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kDialogWidth = 360;
constexpr int kDialogHeight = 360;

// One password row. Its position in kRows is also the index into edits_ and into the texts of
// CheckPasswords, so the order old, new, confirmation must stay the same in all three.
struct PswRow {
  int label;
  int edit;
  UINT text;
};
constexpr PswRow kRows[] = {{IDC_PSW_OLD_LABEL, IDC_PSW_OLD, IDS_PSW_OLD_LABEL},
                            {IDC_PSW_NEW_LABEL, IDC_PSW_NEW, IDS_PSW_NEW_LABEL},
                            {IDC_PSW_CONFIRM_LABEL, IDC_PSW_CONFIRM, IDS_PSW_CONFIRM_LABEL}};

// The at sign counts as a letter here, so "@1" meets the letter-and-digit rule. Accented letters
// do not count.
bool IsRuleLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@'; }

}  // namespace

CPswDlg::CPswDlg(CMgrHV2& bridge, CWnd* parent) : CDialog(IDD_PSW_DLG, parent), host_(bridge.Host()), bridge_(&bridge) {}

// bridge_ stays null here, which is what the other methods test to take the login service's path.
CPswDlg::CPswDlg(IServiceHost& host, LoginServiceChange change, CWnd* parent)
    : CDialog(IDD_PSW_DLG, parent), host_(host), loginChange_(std::move(change)) {}

CPswDlg::~CPswDlg() {
  WipeString(currentPassword_);
  WipeString(newPassword_);
}

void CPswDlg::SetCurrentPassword(const std::string& password) {
  // Wiped first because assigning a longer text may move the string to a new buffer and leave the
  // old password in the freed one.
  WipeString(currentPassword_);
  currentPassword_ = password;
}

// The login service's change has no trade service: no range, no broker's message, no further identities.
std::string CPswDlg::TSID() const { return bridge_ != nullptr ? bridge_->GetTSID(serviceIndex_) : std::string(); }

// The first check that fails decides the message, so the order matters: the later comparisons can
// rely on all three texts being non-empty and the old password being right.
PswCheck CPswDlg::CheckPasswords(std::string& oldPassword, std::string& newPassword, std::string& confirm,
                                 const std::string& current, int minLength, int maxLength) {
  std::string* texts[] = {&oldPassword, &newPassword, &confirm};
  for (std::string* text : texts) {
    std::string trimmed = TrimWhitespace(*text);
    WipeString(*text);
    *text = trimmed;
    // The copy made for trimming holds the password too, so it is wiped like the untrimmed text.
    WipeString(trimmed);
  }
  for (size_t i = 0; i < std::size(texts); ++i)
    if (texts[i]->empty()) return {IDS_PSW_EMPTY, kRows[i].edit};
  if (oldPassword != current) return {IDS_PSW_OLD_WRONG, IDC_PSW_OLD};
  if (newPassword != confirm) return {IDS_PSW_MISMATCH, IDC_PSW_NEW};
  if (newPassword == current) return {IDS_PSW_SAME_AS_OLD, 0};
  bool letter = false;
  bool digit = false;
  for (char c : newPassword) {
    letter = letter || IsRuleLetter(c);
    digit = digit || std::isdigit(static_cast<unsigned char>(c)) != 0;
  }
  // One letter and one digit anywhere are enough; other characters are allowed but count as
  // neither.
  if (!letter || !digit) return {IDS_PSW_RULE, 0};
  const int length = static_cast<int>(newPassword.size());
  // With a range of 6 to 12, "abc12" has 5 characters and is refused. If either limit is 0, no
  // length is refused here. The length is counted in bytes.
  if (minLength != 0 && maxLength != 0 && (length < minLength || length > maxLength)) return {IDS_PSW_RANGE, IDC_PSW_NEW};
  return {};
}

void CPswDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PSW_TITLE)).Size(kDialogWidth, kDialogHeight);
  tpl.Static(IDC_PSW_NOTICE, std::string(), CRect(kLeft, kTop, kDialogWidth - kLeft, kTop + kNoticeHeight));
  // Labels, user box and buttons are created at the origin with only their size; OnInitDialog
  // moves them. The password edits are not in the template, as CreateEdits makes them.
  for (const PswRow& row : kRows) tpl.Static(row.label, LoadString(row.text), CRect(0, 0, kLabelWidth, kRowHeight));
  tpl.ComboBox(IDC_PSW_USERS, CRect(0, 0, kEditWidth, kRowHeight), CBS_DROPDOWNLIST);
  tpl.Button(IDOK, LoadString(IDS_PSW_CHANGE), CRect(0, 0, kButtonWidth, kButtonHeight), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_PWD_UID_CANCEL), CRect(0, 0, kButtonWidth, kButtonHeight));
}

BOOL CPswDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The range the trade service allows; without a maximum the edits take 12 characters.
  PwdSetting range;
  CDealMgr::GetPwdSetting(TSID(), range);
  // Both limits must be stored before CreateEdits, which takes the new password's limit from
  // maxLength_.
  minLength_ = range.first;
  maxLength_ = range.second;
  CreateEdits();

  // The layout from the notice down: the notice only when the broker asks for the change.
  int y = kTop;
  CStatic* notice = GetDlgItemAs<CStatic>(IDC_PSW_NOTICE);
  if (notice != nullptr) {
    // When the notice is hidden, y does not advance, so the rows move up into its place.
    if (demanded_ != 0) {
      notice->SetText(LoadString(IDS_PSW_DEMANDED));
      notice->SetTextColors(kPswNoticeColour, GetSysColor(COLOR_BTNFACE), kPswNoticeColour, GetSysColor(COLOR_BTNFACE),
                            TRUE);
      notice->MoveWindow(CRect(kLeft, y, kDialogWidth - kLeft, y + kNoticeHeight));
      y += kNoticeHeight + kEditGap;
    } else {
      notice->ShowWindow(SW_HIDE);
    }
  }
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // The label sits 4 pixels lower than its edit.
    if (CWnd* label = GetDlgItem(kRows[i].label)) label->MoveWindow(CRect(kLeft, y + 4, kLeft + kLabelWidth, y + 4 + kRowHeight));
    const int editLeft = kLeft + kLabelWidth + kEditGap;
    if (edits_[i]) edits_[i]->MoveWindow(CRect(editLeft, y, editLeft + kEditWidth, y + kRowHeight));
    y += kRowStep;
  }
  // The rectangle is worked out in advance, but it takes up space only if ShowMessageView
  // succeeds.
  const CRect messageRect(kLeft, y + kMessageGap, kDialogWidth - kLeft, y + kMessageGap + kMessageHeight);
  // Without a message of the broker its place is left out, so the buttons follow the rows.
  y = (ShowMessageView(messageRect) ? messageRect.bottom : y) + kButtonGap;
  // With a width of 360 this button spans 153 to 241 and Cancel spans 251 to 339, which leaves 10
  // pixels between them.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->MoveWindow(CRect(kDialogWidth - 2 * kButtonWidth - kLeft - 15, y, kDialogWidth - kButtonWidth - kLeft - 15, y + kButtonHeight));
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->MoveWindow(CRect(kDialogWidth - kButtonWidth - kLeft - 5, y, kDialogWidth - kLeft - 5, y + kButtonHeight));
  // The user box is hidden and disabled, yet still filled below, because OnOK reads the identity
  // to change from its selection.
  if (CWnd* users = GetDlgItem(IDC_PSW_USERS)) {
    users->ShowWindow(SW_HIDE);
    users->EnableWindow(FALSE);
  }
  FillUserBox();
  // The window ends below the buttons.
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  // With neither notice nor message the rows start at 12, 44 and 76, the buttons at 133, and 186
  // is wanted. With both, the rows start at 56, the message covers 155 to 219, the buttons start
  // at 244, and 297 is wanted.
  const int wanted = y + kButtonHeight + kButtonGap;
  // The window only shrinks. The surplus of client height is taken from the window height, so
  // caption and borders keep their size: a client height of 360 with 186 wanted removes 174.
  if (client.Height() > wanted) MoveWindow(window.left, window.top, window.Width(), window.Height() - (client.Height() - wanted));
  CenterWindow();
  if (edits_[0]) GotoDlgCtrl(edits_[0].get());
  // FALSE tells the dialog manager that the focus has already been set; TRUE would let it move to
  // the first control.
  return FALSE;
}

void CPswDlg::CreateEdits() {
  const int maxNew = maxLength_ != 0 ? maxLength_ : kPswNewDefaultMaxLength;
  for (size_t i = 0; i < std::size(kRows); ++i) {
    auto edit = std::make_unique<CBalloonEdit>();
    // An edit that fails stays null in edits_, so each use tests it. OnOK then reads it as an
    // empty text, which CheckPasswords refuses.
    if (!edit->Create(this, kRows[i].edit, CRect(0, 0, kEditWidth, kRowHeight), ES_PASSWORD | ES_AUTOHSCROLL)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPswDlg: the password edit %d cannot be created", kRows[i].edit);
      continue;
    }
    // Only the old password has a fixed limit; the new one and its confirmation share the
    // service's maximum.
    edit->SetLimitText(i == 0 ? kPswOldMaxLength : maxNew);
    edit->SetBalloonTip(LoadString(IDS_PSW_TIP_TITLE), LoadString(IDS_PSW_TIP_TEXT), kPswTipShowMs);
    edit->SetText(std::string());
    edits_[i] = std::move(edit);
  }
}

// Returns false without a deal manager, a message, any content or a window, and the caller then
// reserves no space.
bool CPswDlg::ShowMessageView(const CRect& rect) {
  CDealMgr* deal = DealMgr();
  std::string url, text;
  int width = 0;
  int height = 0;
  if (deal == nullptr || !deal->GetHtmlTextMessage(TSID(), kPswMessageId, kPswMessageName, &url, &text, &width, &height))
    return false;
  if (url.empty() && text.empty()) return false;
  auto view = std::make_unique<CHtmlMessageWnd>();
  if (!view->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, this, IDC_PSW_MESSAGE_VIEW)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPswDlg: the password message window cannot be created");
    return false;
  }
  // The address takes precedence when the broker gives both an address and a text.
  if (!url.empty())
    view->SetHtmlUrl(url);
  else
    view->SetHtmlText(text);
  // The member keeps the window alive after this method returns.
  messageView_ = std::move(view);
  return true;
}

void CPswDlg::FillUserBox() {
  CComboBox* users = GetDlgItemAs<CComboBox>(IDC_PSW_USERS);
  if (users == nullptr) return;
  users->ResetContent();
  std::vector<std::string> added;
  // Skips empty and repeated identities, so uid_ is not listed again when the account manager also
  // holds it.
  auto add = [&](const std::string& uid) {
    if (uid.empty()) return;
    for (const std::string& known : added)
      if (known == uid) return;
    added.push_back(uid);
    users->AddString(uid);
  };
  // The bridge's current identity first: the change is for it unless another is chosen.
  add(uid_);
  CTradeSvcAccount* service = g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(TSID()) : nullptr;
  for (int n = 0; accountMgr_ != nullptr && service != nullptr && n < accountMgr_->GetUIDCount(); ++n) {
    const std::string& uid = accountMgr_->GetUIDItem(n)->GetUID();
    // Only identities with a user account at this service are offered.
    if (service->FindUserAcc(uid) != nullptr) add(uid);
  }
  // Selects the first entry, which is uid_ unless that is empty.
  if (users->GetCount() > 0) users->SetCurSel(0);
}

void CPswDlg::ShowTopMessage(const std::string& text) { host_.ShowMessageOver(this, text, MB_OK | MB_ICONEXCLAMATION); }

void CPswDlg::OnOK() {
  std::string oldPassword = edits_[0] ? edits_[0]->GetText() : std::string();
  std::string newPassword = edits_[1] ? edits_[1]->GetText() : std::string();
  std::string confirm = edits_[2] ? edits_[2]->GetText() : std::string();
  // The three texts are local copies of passwords, so every return below has to call this first.
  auto wipeAll = [&] {
    WipeString(oldPassword);
    WipeString(newPassword);
    WipeString(confirm);
  };
  // serviceIndex_ starts at -1, so a server that was not set is reported as not connected. The
  // login service's path skips this test.
  if (bridge_ != nullptr && (serviceIndex_ < 0 || !bridge_->IsTradeConnected(serviceIndex_))) {
    ShowTopMessage(LoadString(IDS_PSW_NOT_CONNECTED));
    wipeAll();
    return;
  }
  const PswCheck check = CheckPasswords(oldPassword, newPassword, confirm, currentPassword_, minLength_, maxLength_);
  // The trimmed texts stay in the edits, as typed.
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (edits_[i]) edits_[i]->SetText(i == 0 ? oldPassword : i == 1 ? newPassword : confirm);
  if (check.message != 0) {
    std::string text;
    if (check.message == IDS_PSW_EMPTY) {
      // The message is put together from the label of the empty field and the general text, so it
      // names the field to fill in.
      for (const PswRow& row : kRows)
        if (row.edit == check.focus) text = LoadString(row.text);
      text += LoadString(IDS_PSW_EMPTY);
    } else if (check.message == IDS_PSW_RANGE) {
      text = FormatResource(LoadString(IDS_PSW_RANGE), {std::to_string(minLength_), std::to_string(maxLength_)});
    } else {
      text = LoadString(check.message);
    }
    ShowTopMessage(text);
    // A focus of 0 matches no row and leaves the focus where it is.
    for (size_t i = 0; i < std::size(kRows); ++i)
      if (kRows[i].edit == check.focus && edits_[i]) GotoDlgCtrl(edits_[i].get());
    wipeAll();
    return;
  }
  CWnd* ok = GetDlgItem(IDOK);
  // Disabled while the change runs, so a second press cannot send it again.
  if (ok != nullptr) ok->EnableWindow(FALSE);
  CComboBox* users = GetDlgItemAs<CComboBox>(IDC_PSW_USERS);
  std::string uid;
  if (users != nullptr && users->GetCurSel() >= 0) uid = users->GetLBText(users->GetCurSel());
  std::string loginError;
  // Without a bridge or a callback nothing is sent, and the result is a failure with the general
  // message.
  const BOOL changed = bridge_ != nullptr ? bridge_->ChangePwd(serviceIndex_, newPassword, std::string(), 0, uid)
                       : loginChange_   ? loginChange_(newPassword, &loginError)
                                        : FALSE;
  if (ok != nullptr) ok->EnableWindow(TRUE);
  if (changed) {
    // Stored before EndDialog so that the caller can fetch it with GetNewPassword() once the
    // dialog has ended.
    WipeString(newPassword_);
    newPassword_ = newPassword;
    const std::string text = LoadString(IDS_PSW_CHANGED);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "ERRID = %d, strErr = %s", static_cast<int>(IDS_PSW_CHANGED), text.c_str());
    ShowTopMessage(text);
    wipeAll();
    EndDialog(IDOK);
    return;
  }
  // Each path has its own source for the error text. The dialog stays open after a failure, with
  // the typed texts still in the edits for another try.
  const std::string error = bridge_ != nullptr ? bridge_->GetLastError() : loginError;
  ShowTopMessage(error.empty() ? LoadString(IDS_PSW_CHANGE_FAILED) : error);
  wipeAll();
}

void CPswDlg::OnCancel() { EndDialog(IDCANCEL); }
