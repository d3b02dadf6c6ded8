/*
 * Collects an account kind, branch, account number and password, and logs that account in through
 * the bridge. SetService has to supply the server and its configuration first, because the branch
 * list is read from config_. The kind box drives the branch box: OnInitDialog and OnCommand both
 * call FillBranches, which keeps the branches of the chosen market. OnOK checks the input, stores
 * it in the trade login settings and then calls ReLoginServer, which is passed no account or
 * password of its own.
 */
#include "services/ZIVReLoginDlg.h"

#include <cstring>

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeRecords.h"
#include "frame/FrameConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Icon.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"

namespace {

constexpr int kReLoginWidth = 330;
constexpr int kReLoginHeight = 200;
// The re-login takes the login kind from the stored trade method.
constexpr int kLoginKindOfMethod = -1;

}  // namespace

ZIVReLoginDlg::ZIVReLoginDlg(CMgrHV2& bridge, CWnd* parent) : CDialog(IDD_ZIV_RELOGIN, parent), bridge_(bridge) {}

// Gives back the reference that SetService took.
ZIVReLoginDlg::~ZIVReLoginDlg() {
  if (config_ != nullptr) config_->Release();
}

void ZIVReLoginDlg::SetService(int serverIndex, ITSConfig* config, const std::string& tsid) {
  serverIndex_ = serverIndex;
  // The new reference is taken before the old one is released: when the same configuration is set
  // again, releasing first could drop its last reference. A null config just clears the field.
  if (config != nullptr) config->AddRef();
  if (config_ != nullptr) config_->Release();
  config_ = config;
  tsid_ = tsid;
}

// Numbers of seven or more characters come back unchanged. An empty one would become seven zeros,
// so OnOK refuses empty input before it pads.
std::string ZIVReLoginDlg::PadAccount(const std::string& account) {
  if (account.size() >= kReLoginAccountLength) return account;
  return std::string(kReLoginAccountLength - account.size(), '0') + account;
}

std::string ZIVReLoginDlg::MarketOfKind(int kind) {
  if (kind == kReLoginKindStock) return "S";
  if (kind == kReLoginKindFutures) return "F";
  return std::string();
}

void ZIVReLoginDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_RELOGIN_TITLE)).Size(kReLoginWidth, kReLoginHeight);
  tpl.Static(0, LoadString(IDS_RELOGIN_KIND_LABEL), CRect(12, 14, 96, 36));
  tpl.ComboBox(IDC_RELOGIN_KIND, CRect(100, 12, 316, 36), CBS_DROPDOWNLIST);
  tpl.Static(0, LoadString(IDS_RELOGIN_BRANCH_LABEL), CRect(12, 46, 96, 68));
  tpl.ComboBox(IDC_RELOGIN_BRANCH, CRect(100, 44, 316, 68), CBS_DROPDOWNLIST);
  tpl.Static(0, LoadString(IDS_RELOGIN_ACCOUNT_LABEL), CRect(12, 78, 96, 100));
  tpl.Edit(IDC_RELOGIN_ACCOUNT, CRect(100, 76, 316, 100));
  tpl.Static(0, LoadString(IDS_RELOGIN_PASSWORD_LABEL), CRect(12, 110, 96, 132));
  tpl.Edit(IDC_RELOGIN_PASSWORD, CRect(100, 108, 316, 132), ES_PASSWORD);
  tpl.Button(IDOK, LoadString(IDS_RELOGIN_LOGIN), CRect(134, 154, 222, 182), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_RELOGIN_CLOSE), CRect(228, 154, 316, 182));
}

BOOL ZIVReLoginDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The program's icon, big and small.
  SetWindowIcon(this, LoadResIcon(IDR_MAINFRAME), TRUE);
  SetWindowIcon(this, LoadResIcon(IDR_MAINFRAME), FALSE);
  auto* kinds = GetDlgItemAs<CComboBox>(IDC_RELOGIN_KIND);
  if (kinds == nullptr) return TRUE;
  const int method = static_cast<int>(GetUserSettings().TradeLogin().method);
  // A stored method that is neither of the two kinds leaves the first entry, securities, selected.
  int selected = 0;
  for (const auto& [text, kind] : {std::pair{IDS_RELOGIN_STOCK_KIND, kReLoginKindStock},
                                   std::pair{IDS_RELOGIN_FUTURES_KIND, kReLoginKindFutures}}) {
    const int item = kinds->AddString(LoadString(text));
    // The kind travels as item data, so SelectedKind does not depend on an entry's position or its
    // text.
    kinds->SetItemData(item, static_cast<DWORD_PTR>(kind));
    if (kind == method) selected = item;
  }
  kinds->SetCurSel(selected);
  // SetCurSel sends no CBN_SELCHANGE, so OnCommand does not run and the first fill has to be asked
  // for here.
  FillBranches();
  GotoDlgCtrl(GetDlgItem(IDC_RELOGIN_ACCOUNT));
  // FALSE tells the dialog manager that the focus has been set already; TRUE would let it move the
  // focus to the first control.
  return FALSE;
}

BOOL ZIVReLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_RELOGIN_KIND && HIWORD(wParam) == CBN_SELCHANGE) {
    FillBranches();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// Returns 0 when nothing is selected, which is neither kind and gives an empty market letter in
// MarketOfKind.
int ZIVReLoginDlg::SelectedKind() const {
  auto* kinds = GetDlgItemAs<CComboBox>(IDC_RELOGIN_KIND);
  if (kinds == nullptr || kinds->GetCurSel() < 0) return 0;
  return static_cast<int>(kinds->GetItemData(kinds->GetCurSel()));
}

void ZIVReLoginDlg::FillBranches() {
  auto* branches = GetDlgItemAs<CComboBox>(IDC_RELOGIN_BRANCH);
  if (branches == nullptr) return;
  branches->ResetContent();
  const std::string market = MarketOfKind(SelectedKind());
  const int count = config_ != nullptr ? config_->GetBranchCount() : 0;
  for (int i = 0; i < count; ++i) {
    HVP_BRANCHINFO branch{};
    if (!config_->GetBranch(i, &branch)) continue;
    const std::string code = RecordFieldText(branch.code, sizeof branch.code);
    // A branch without a code is left out, since the code is what the login settings and the check
    // for a known account are built from.
    if (code.empty() || RecordFieldText(branch.market, sizeof branch.market) != market) continue;
    const std::string name = RecordFieldText(branch.name, sizeof branch.name);
    const int item = branches->AddString(StrFormat("%s-%s", name.c_str(), code.c_str()));
    // The item data is the index in the configuration, as filtering shifts the positions: with
    // markets F, S, S the first securities entry sits at position 0 but stands for branch 1.
    branches->SetItemData(item, static_cast<DWORD_PTR>(i));
  }
  // On an empty list this selects nothing, and ReadSelectedBranch then reports that there is no
  // branch.
  branches->SetCurSel(0);
}

BOOL ZIVReLoginDlg::ReadSelectedBranch(HVP_BRANCHINFO* out) {
  auto* branches = GetDlgItemAs<CComboBox>(IDC_RELOGIN_BRANCH);
  const int item = branches != nullptr ? branches->GetCurSel() : -1;
  std::memset(out, 0, sizeof(*out));
  // The order of the tests matters: item is -1 when the combo is missing, so branches is not
  // touched in that case. The message is shown here, and callers need not add one.
  if (item < 0 || config_ == nullptr || !config_->GetBranch(static_cast<int>(branches->GetItemData(item)), out)) {
    Tell(IDS_RELOGIN_NO_BRANCH);
    return FALSE;
  }
  return TRUE;
}

// Compares the account as "branch-number" with the user's trade ids: branch "9A95" and the padded
// "0012345" are looked up as "9A95-0012345". The caller has to pad first, or a short number would
// not match. Without a service or a user the answer is false and the login may go on.
bool ZIVReLoginDlg::AlreadyLoggedIn(const std::string& branchCode, const std::string& account) const {
  CTradeSvcAccount* service = g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(bridge_.GetTSID(0)) : nullptr;
  CUserAcc* user = service != nullptr ? service->FindUserAcc(service->GetUID()) : nullptr;
  if (user == nullptr) return false;
  const std::string joined = branchCode + "-" + account;
  for (int n = 0; n < user->GetAccountCount(); ++n) {
    const AccInfo* record = user->GetAccount(n);
    if (record != nullptr && RecordFieldText(record->tradeId, sizeof record->tradeId) == joined) return true;
  }
  return false;
}

void ZIVReLoginDlg::Tell(UINT text) { bridge_.Host().ShowMessageOver(this, LoadString(text), MB_OK | MB_ICONEXCLAMATION); }

// Shows the message and then puts the focus on the field to be corrected; the dialog stays open.
void ZIVReLoginDlg::Refuse(UINT text, int focus) {
  Tell(text);
  GotoDlgCtrl(GetDlgItem(focus));
}

void ZIVReLoginDlg::OnOK() {
  // Set before the bridge is called, so that a cancel from here on goes through AbortRequest.
  requestStarted_ = 1;
  const std::string typed = TrimWhitespace(GetDlgItemText(IDC_RELOGIN_ACCOUNT));
  std::string password = TrimWhitespace(GetDlgItemText(IDC_RELOGIN_PASSWORD));
  if (typed.empty()) return Refuse(IDS_RELOGIN_NO_ACCOUNT, IDC_RELOGIN_ACCOUNT);
  if (password.empty()) return Refuse(IDS_RELOGIN_NO_PASSWORD, IDC_RELOGIN_PASSWORD);
  const std::string account = PadAccount(typed);
  // The padded number is written back, so the user sees the account that is sent.
  if (account != typed) SetDlgItemText(IDC_RELOGIN_ACCOUNT, account);
  HVP_BRANCHINFO branch{};
  if (!ReadSelectedBranch(&branch)) {
    WipeString(password);
    return;
  }
  const std::string code = RecordFieldText(branch.code, sizeof branch.code);
  if (AlreadyLoggedIn(code, account)) {
    WipeString(password);
    Tell(IDS_RELOGIN_ALREADY_IN);
    return;
  }
  CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  trade.bid = code;
  // Securities keep this value and the login follows trade.method; futures replace it with a kind
  // of their own below.
  int loginKind = kLoginKindOfMethod;
  if (SelectedKind() == kReLoginKindStock) {
    trade.method = kReLoginKindStock;
    trade.ivacno = account;
    trade.pwd = password;
  } else {
    // A futures account logs in with the futures password, as the futures account dialog does: the trade
    // password of the method is kept for the securities methods only, so it would never reach the login.
    trade.method = kReLoginKindFutures;
    trade.foid = account;
    trade.futOptPass = password;
    loginKind = kLoginKindFutOpt;
  }
  // The settings hold the password by now, so the local copy is cleared before the login starts.
  WipeString(password);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "ZIVReLoginDlg::OnOK() branch %s kind %d", code.c_str(), SelectedKind());
  // A result other than 0 counts as success. On 0 the dialog stays open for another try, with the
  // bridge's error text shown if there is one.
  if (bridge_.ReLoginServer(tsid_, serverIndex_, this, loginKind) != 0) {
    EndDialog(IDOK);
    return;
  }
  const std::string why = bridge_.GetLastError();
  if (!why.empty()) bridge_.Host().ShowMessageOver(this, why, MB_OK | MB_ICONEXCLAMATION);
}

void ZIVReLoginDlg::OnCancel() {
  // The request is aborted before the dialog closes, since the bridge was given this dialog as its
  // window.
  if (requestStarted_ != 0) {
    bridge_.AbortRequest(1);
    requestStarted_ = 0;
  }
  EndDialog(IDCANCEL);
}
