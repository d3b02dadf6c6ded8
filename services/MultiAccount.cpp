/*
 * Runs the dialog from a row model, rows_, and a report that is rebuilt from it. FillRows reads
 * the market defaults, fills gaps with suggestions and builds the rows; clicks in the report reach
 * TickRow, RemoveIdentity or SetUpCertificate through OnNotify. Ticks and removals stay pending in
 * rows_ and removed_ until OnOK has checked them and passed them to the account manager, while
 * OnCancel undoes the pending marks. Adding and verifying run in dialogs of their own, and a
 * confirmed change ends in a save and a new login.
 */
#include "services/MultiAccount.h"

#include <iterator>

#include "config/Config.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ReportNotify.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/AccountMgr.h"
#include "services/CAMgr.h"
#include "services/CaOtherUIDSettingDlg.h"
#include "services/IdentityReport.h"
#include "services/MgrHV2.h"
#include "services/MultiAccSetDlg.h"
#include "services/MultiAccountVertify.h"
#include "services/PwdDlgUID.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"

namespace {

constexpr int kMultiWidth = 560;
constexpr int kMultiHeight = 380;
const CRect kMultiAddRect(10, 10, 130, 38);
const CRect kMultiVerifyRect(138, 10, 258, 38);
const CRect kMultiOkRect(kMultiWidth - 196, kMultiHeight - 44, kMultiWidth - 106, kMultiHeight - 14);
const CRect kMultiCancelRect(kMultiWidth - 100, kMultiHeight - 44, kMultiWidth - 10, kMultiHeight - 14);
// The report lies this far inside the dialog and from the buttons above and below it.
constexpr int kMultiReportLeft = 10;
constexpr int kMultiReportRight = 11;
constexpr int kMultiReportGap = 5;

// Item positions within a record, so they must match the order of the AddItem calls in
// CMultiAccountRecord: the uid is item 0, the tick 2, the buttons 5 and 6. OnNotify tells the
// clicked column by the same numbers.
constexpr int kMultiItemCheck = 2;
constexpr int kMultiItemRemove = 5;
constexpr int kMultiItemCertificate = 6;
constexpr IdentityColumn kMultiColumns[] = {{0, 47801, 96, true},  {1, 47802, 110, true}, {kMultiItemCheck, 47803, 38, true},
                                       {3, 47804, 76, true},  {4, 47805, 130, false}, {kMultiItemRemove, 47806, 38, true},
                                       // The second button column shares the first one's heading.
                                       {kMultiItemCertificate, 0, 38, true}};
// Indexed by market - 1, like the log formats below, because market numbers start at 1.
constexpr UINT kMultiMarketLabels[kMultiMarkets] = {IDS_MULTI_STOCK, IDS_MULTI_FUTURES, IDS_MULTI_HK};
constexpr const char* kMultiChangeLogs[kMultiMarkets] = {
    "Multi Account - OnOK(): CMultiAccount Default stock acc change to %s",
    "Multi Account - OnOK(): CMultiAccount Default futopt acc change to %s",
    "Multi Account - OnOK(): CMultiAccount Default HK acc change to %s"};

std::unique_ptr<CReportRecordItem> Text(const std::string& text) {
  return std::make_unique<CReportRecordItemText>(text);
}

}  // namespace

CMultiAccountRecord::CMultiAccountRecord(const MultiAccountRow& row) : row_(row) {
  AddItem(Text(row.uid));
  AddItem(Text(row.name));
  // A market number out of range gets an empty label, and this test also keeps it from indexing
  // the label table.
  const bool market = row.market >= 1 && row.market <= kMultiMarkets;
  AddItem(std::make_unique<CIdentityCheckItem>(row.isDefault ? TRUE : FALSE, market));
  AddItem(Text(market ? LoadString(kMultiMarketLabels[row.market - 1]) : std::string()));
  AddItem(Text(row.account));
  // Rows without buttons end at item 4, the account. The row builder grants buttons only on the
  // first row of an identity other than the main one.
  if (row.buttons) {
    AddItem(MakeIdentityButton(kMultiActionRemove, LoadString(IDS_MULTI_REMOVE), true));
    AddItem(MakeIdentityButton(kMultiActionCertificate, LoadString(IDS_MULTI_CERTIFICATE), true));
  }
}

CMultiAccount::CMultiAccount(CMgrHV2& bridge, CAccountMgr& accounts, CCAMgr* certificates, CWnd* parent)
    : CDialog(IDD_MULTI_ACCOUNT, parent), bridge_(bridge), accounts_(accounts), certificates_(certificates) {}

CMultiAccount::~CMultiAccount() {
  // The report exists only once OnInitDialog has run, so a dialog that was never opened has
  // nothing to clear.
  if (report_) report_->RemoveAllRecords();
}

void CMultiAccount::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MULTI_TITLE)).Size(kMultiWidth, kMultiHeight);
  tpl.Button(IDC_MULTI_ADD, LoadString(IDS_MULTI_ADD), kMultiAddRect);
  tpl.Button(IDC_MULTI_VERIFY, LoadString(IDS_MULTI_VERIFY), kMultiVerifyRect);
  tpl.Button(IDOK, LoadString(IDS_IDENTITY_OK), kMultiOkRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_PWD_UID_CANCEL), kMultiCancelRect);
}

// Looks the active service up anew on each call instead of keeping a pointer. The result can be
// null, for instance without a deal manager, and callers have to test it.
CTradeSvcAccount* CMultiAccount::Service() const {
  CDealMgr* deal = DealMgr();
  return deal != nullptr ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID()) : nullptr;
}

BOOL CMultiAccount::OnInitDialog() {
  CDialog::OnInitDialog();
  report_ = std::make_unique<CKvtReportCtrl>();
  // Works out to x 10 to 549 and y 43 to 331: five below the Add button's bottom at 38 and five
  // above the OK button's top at 336.
  const CRect place(kMultiReportLeft, kMultiAddRect.bottom + kMultiReportGap, kMultiWidth - kMultiReportRight, kMultiOkRect.top - kMultiReportGap);
  if (!report_->Create(WS_CHILD | WS_VISIBLE, place, this, IDC_MULTI_REPORT)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - OnCreate(): the report cannot be made");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  AddIdentityColumns(*report_, kMultiColumns, static_cast<int>(std::size(kMultiColumns)));
  // Has to come before the log line, which prints the opening_ values that are filled here.
  FillRows();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnInitDialog(): CMultiAccount Default Stock %s, FutOpt %s, HK %s",
            opening_[0].c_str(), opening_[1].c_str(), opening_[2].c_str());
  changed_ = false;
  accepted_ = false;
  return TRUE;
}

void CMultiAccount::FillRows() {
  rows_.clear();
  // With several identities stored and no check information for the file, Verify is shown and Add
  // is disabled; in every other case Add is enabled and Verify hidden. The user therefore has to
  // prove the stored identities before adding another.
  const bool unchecked = accounts_.GetCheckState() == kAccountFileNoInfo && accounts_.GetUIDCount() > 1;
  if (CWnd* add = GetDlgItem(IDC_MULTI_ADD)) add->EnableWindow(unchecked ? FALSE : TRUE);
  if (CWnd* verify = GetDlgItem(IDC_MULTI_VERIFY)) verify->ShowWindow(unchecked ? SW_SHOW : SW_HIDE);
  CTradeSvcAccount* service = Service();
  // Without an active service rows_ stays empty, and ShowRows then leaves an empty report.
  if (service != nullptr) {
    for (int market = 1; market <= kMultiMarkets; ++market) {
      const size_t m = static_cast<size_t>(market - 1);
      stored_[m] = accounts_.GetDefaultAccount(MarketDefaultKey(market));
      // opening_ may go on to take a suggestion while stored_ keeps the manager's value. OnOK
      // compares the ticks with opening_, so accepting a suggestion unchanged does not count as a
      // change.
      opening_[m] = stored_[m];
      if (!opening_[m].empty()) continue;
      // A suggestion alone is not saved: the end of the opening clears the changed flag again.
      opening_[m] = CMultiAccountRows::Suggest(market, accounts_, *service);
      accounts_.SetDefaultAccount(MarketDefaultKey(market), opening_[m]);
      changed_ = true;
    }
    rows_ = CMultiAccountRows::Build(accounts_, *service, opening_);
  }
  ShowRows();
}

void CMultiAccount::ShowRows() {
  if (!report_) return;
  report_->RemoveAllRecords();
  report_->ResetSort();
  // Records go in with the order of rows_, because TickRow uses one row number for both the report
  // and rows_.
  for (const MultiAccountRow& row : rows_) report_->AddRecord(std::make_unique<CMultiAccountRecord>(row));
  report_->Populate();
}

// Copies the state of the report's box into rows_, which is what OnOK reads. Two ticks in one
// market are allowed here and refused only by OnOK.
void CMultiAccount::TickRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !report_) return;
  auto* record = dynamic_cast<CMultiAccountRecord*>(report_->GetRowRecord(row));
  if (record == nullptr) return;
  // Only a cell whose action is -1 goes on; for any other value the row keeps its tick.
  if (IdentityCellAction(record->GetItem(kMultiItemCheck)) != -1) return;
  auto* check = dynamic_cast<CIdentityCheckItem*>(record->GetItem(kMultiItemCheck));
  rows_[static_cast<size_t>(row)].isDefault = check != nullptr && check->IsChecked();
  report_->RedrawRow(row);
}

void CMultiAccount::ClickRowAction(int row, UINT action) {
  // RemoveIdentity and SetUpCertificate index rows_ without a check of their own and rely on this
  // one.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  if (action == kMultiActionRemove) {
    RemoveIdentity(row);
  } else if (action == kMultiActionCertificate) {
    SetUpCertificate(row);
  }
}

void CMultiAccount::SetUpCertificate(int row) {
  if (certificates_ == nullptr) return;
  // Taken from owner, which each row carries, and not from uid, which is filled only on an
  // identity's first row.
  const std::string uid = rows_[static_cast<size_t>(row)].owner;
  std::string file, password;
  int useType = 0;
  certificates_->GetData(uid, file, password, useType);
  CCaOtherUIDSettingDlg dialog(certificates_, this);
  dialog.SetData(uid, file, password, certificates_->GetUseType());
  // The plain password is wiped as soon as the dialog has been given it, so that the copy does not
  // linger while the dialog is open. The same string is filled again after OK and wiped once more.
  WipeString(password);
  if (dialog.DoModal() != IDOK) return;
  dialog.GetData(file, password);
  // Certificate settings are stored right away and do not touch changed_: cancelling the identity
  // dialog later does not take them back, and they cause no new login.
  certificates_->AddData(uid, file, password);
  WipeString(password);
  if (!certificates_->SaveData()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - the certificate settings cannot be saved");
}

BOOL CMultiAccount::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMREPORTRECORDITEM*>(lParam);
  // The order of the tests matters: nm is read only after it is known to be non-null and to come
  // from the report. Other notifications go to the base class.
  if (nm == nullptr || wParam != IDC_MULTI_REPORT || nm->hdr.code != KVT_NM_REPORT_ITEMBUTTONCLICK)
    return CDialog::OnNotify(wParam, lParam, result);
  const int item = nm->pColumn != nullptr ? nm->pColumn->GetItemIndex() : -1;
  if (item == kMultiItemCheck) {
    TickRow(nm->iRow);
  } else if (item == kMultiItemRemove || item == kMultiItemCertificate) {
    const int action = IdentityCellAction(nm->pItem);
    if (action > 0) ClickRowAction(nm->iRow, static_cast<UINT>(action));
  }
  // Reports the click as handled even when it fell in a column without an action.
  if (result != nullptr) *result = 1;
  return TRUE;
}

// Only marks the identity and hides its rows; OnOK deletes it from the account manager. Expects
// the row to be the identity's first one, which is where the button sits.
void CMultiAccount::RemoveIdentity(int row) {
  const std::string uid = rows_[static_cast<size_t>(row)].owner;
  removed_.push_back(uid);
  // State 2 has the lowest bit clear, so the row builder skips the item if the rows are built
  // again. The loop does not stop at the first match, so a duplicate id is marked as well.
  for (int n = 0; n < accounts_.GetUIDCount(); ++n)
    if (CUIDItem* item = accounts_.GetUIDItem(n); item != nullptr && item->GetUID() == uid) item->SetState(2);
  // The identity's first row, then its other accounts' rows (no id of their own).
  auto first = rows_.begin() + row;
  // With rows A, A's second account and B, removing row 0 moves last to 2, erases rows 0 and 1 and
  // leaves B as row 0.
  auto last = first + 1;
  while (last != rows_.end() && last->uid.empty()) ++last;
  rows_.erase(first, last);
  changed_ = true;
  ShowRows();
}

BOOL CMultiAccount::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_MULTI_ADD:
      OnAddButton();
      return TRUE;
    case IDC_MULTI_VERIFY:
      OnVerifyButton();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CMultiAccount::OnClose() {
  // The title bar's close does nothing: OK or Cancel end the dialog.
  if (accepted_) CDialog::OnClose();
}

void CMultiAccount::OnAddButton() {
  CMultiAccSetDlg add(bridge_, accounts_, this);
  if (add.DoModal() != IDOK) return;
  const bool added = add.IsChanged();
  if (added) {
    if (!accounts_.SaveFile(std::string()))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - OnAddButton(): the account file is not saved");
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnAddButton(): Save update info");
    accounts_.Reload(CConfig::GetUserRoot() + "/Data");
  }
  // Rebuilding the rows drops ticks the user had changed but not confirmed, even when nothing was
  // added.
  FillRows();
  if (added) {
    // An added identity forces the save and new login through OnOK although no default may differ.
    // If OnOK refuses the ticks, the dialog stays open with the flag still set.
    changed_ = true;
    OnOK();
  }
}

void CMultiAccount::OnVerifyButton() {
  CMultiAccountVertify verify(accounts_, this);
  if (verify.DoModal() != IDOK) return;
  // A nonzero result counts as proven: the file is saved and the count of failures goes back to 0.
  // With 0 the account file is deleted. Both ways end the trade login.
  if (verify.GetResult() != 0) {
    if (!accounts_.SaveFile(std::string()))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - OnVertifyButton(): the account file is not saved");
    CRegConfig user;
    if (user.Open(REGCONFIG_ROOT_USER)) user.SaveDword(kMultiSettingsSection, kMultiVerifyErrorValue, 0);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnVertifyButton(): CMultiAccount Vertify success. Logout.");
    bridge_.Host().ShowMessageOver(this, LoadString(IDS_MULTI_SAVED), MB_OK | MB_ICONINFORMATION);
  } else {
    accounts_.DeleteFile();
    KVLogLine(KVLOG_MAIN, KVLOG_INFO,
              "Multi Account - OnVertifyButton(): CMultiAccount Vertify fail. Delete XML File. Logout.");
  }
  accepted_ = true;
  EndDialog(IDOK);
  bridge_.Host().LogoutAndRelogin();
}

// Checks everything before it changes the account manager, so each early return leaves the dialog
// open with the pending removals intact and Cancel still able to undo them.
void CMultiAccount::OnOK() {
  std::vector<bool> ticked;
  for (const MultiAccountRow& row : rows_) ticked.push_back(row.isDefault);
  MarketDefaults chosen;
  if (UINT twice = CMultiAccountRows::ChooseDefaults(rows_, ticked, chosen)) {
    bridge_.Host().ShowMessageOver(this, LoadString(twice), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  for (size_t m = 0; m < kMultiMarkets; ++m) {
    // A market left without a tick is no change by itself; whether it may stay empty is decided by
    // MissingDefault below.
    if (chosen[m].empty() || chosen[m] == opening_[m]) continue;
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, kMultiChangeLogs[m], chosen[m].c_str());
    changed_ = true;
  }
  CTradeSvcAccount* service = Service();
  if (service == nullptr) return;
  // Takes the pending removals into account, so a market whose only accounts belong to removed
  // identities needs no default.
  if (UINT missing = CMultiAccountRows::MissingDefault(accounts_, *service, removed_, chosen)) {
    bridge_.Host().ShowMessageOver(this, LoadString(missing), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  for (const std::string& uid : removed_) {
    accounts_.DelUIDItem(uid);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnOK(): CMultiAccount Delete UID %s", HideLoginNameTail(uid).c_str());
    changed_ = true;
  }
  removed_.clear();
  for (int market = 1; market <= kMultiMarkets; ++market)
    accounts_.SetDefaultAccount(MarketDefaultKey(market), chosen[static_cast<size_t>(market - 1)]);
  accepted_ = true;
  EndDialog(IDOK);
  // With nothing changed, OK just closes the dialog: no save, no message and no new login.
  if (changed_) SaveAndRelogin();
}

void CMultiAccount::SaveAndRelogin() {
  // A failed save is only logged; the message and the new login follow all the same.
  if (!accounts_.SaveFile(std::string()))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - OnOK(): the account file is not saved");
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnOK(): CMultiAccount Save update info. Logout.");
  bridge_.Host().ShowMessageOver(this, LoadString(IDS_MULTI_SAVED), MB_OK | MB_ICONINFORMATION);
  bridge_.Host().LogoutAndRelogin();
}

void CMultiAccount::OnCancel() {
  // Removed identities are still in the account manager, only marked, so setting state 1 brings
  // them back.
  for (const std::string& uid : removed_)
    for (int n = 0; n < accounts_.GetUIDCount(); ++n)
      if (CUIDItem* item = accounts_.GetUIDItem(n); item != nullptr && item->GetUID() == uid) item->SetState(1);
  removed_.clear();
  // The suggestions made at the opening go too: nothing the user did not confirm stays to be saved later.
  for (int market = 1; market <= kMultiMarkets; ++market)
    accounts_.SetDefaultAccount(MarketDefaultKey(market), stored_[static_cast<size_t>(market - 1)]);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnCancel(): CMultiAccount User push cancel");
  EndDialog(IDCANCEL);
}
