#include "services/MultiAccSetDlg.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/UrlReplace.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ReportNotify.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/AccountMgr.h"
#include "services/IdentityReport.h"
#include "services/IDDataList.h"
#include "services/MgrHV2.h"
#include "services/MultiAccountRows.h"
#include "services/PwdDlgUID.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"

namespace {

constexpr int kSetWidth = 420;
constexpr int kSetHeight = 400;
const CRect kSetPlaceRect(10, 84, 410, 320);
const CRect kSetOkRect(kSetWidth - 100, kSetHeight - 44, kSetWidth - 10, kSetHeight - 14);
constexpr int kSetReportBottomGap = 6;
constexpr int kSetItemCheck = 0;
constexpr int kSetItemCertificate = 3;
constexpr IdentityColumn kSetColumns[] = {
    {kSetItemCheck, 51100, 36, true}, {1, 63670, 110, true}, {2, 63671, 110, true},
    {kSetItemCertificate, IDS_MULTI_SET_CERTIFICATE, 38, true}};
// The certificate record's text that marks an identity whose certificate the user does not set up.
constexpr const char* kSetNoCertificateSetup = "2";
// The broker's error code of an identity it does not know for this login.
constexpr const char* kSetErrorNoIdentity = "SP000103";


CTradeSvcAccount* ActiveService() {
  CDealMgr* deal = DealMgr();
  return deal != nullptr ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID()) : nullptr;
}

std::string ActiveTSID() {
  CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

}  // namespace

CMultiAccSetRec::CMultiAccSetRec(const std::string& uid, const std::string& name, bool removable,
                                 bool certificateButton)
    : uid_(uid), removable_(removable) {
  AddItem(std::make_unique<CIdentityCheckItem>(FALSE, removable));
  AddItem(std::make_unique<CReportRecordItemText>(uid));
  AddItem(std::make_unique<CReportRecordItemText>(name));
  if (certificateButton)
    AddItem(MakeIdentityButton(kMultiSetActionCertificate, LoadString(IDS_MULTI_SET_CERTIFICATE), true));
  else
    AddItem(std::make_unique<CReportRecordItemText>(std::string()));
}

bool CMultiAccSetRec::IsTicked() const {
  auto* check = dynamic_cast<CIdentityCheckItem*>(GetItem(kSetItemCheck));
  return check != nullptr && check->IsChecked();
}

CMultiAccSetDlg::CMultiAccSetDlg(CMgrHV2& bridge, CAccountMgr& accounts, CWnd* parent)
    : CDialog(IDD_MULTI_ACC_SET, parent), bridge_(bridge), accounts_(accounts) {}

CMultiAccSetDlg::~CMultiAccSetDlg() {
  if (report_) report_->RemoveAllRecords();
}

void CMultiAccSetDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MULTI_SET_TITLE)).Size(kSetWidth, kSetHeight);
  tpl.Static(0, LoadString(IDS_MULTI_SET_UID_LABEL), CRect(10, 14, 100, 36));
  tpl.Edit(IDC_MULTI_SET_UID, CRect(104, 12, 300, 36));
  tpl.Static(0, LoadString(IDS_MULTI_SET_PASSWORD_LABEL), CRect(10, 46, 100, 68));
  tpl.Edit(IDC_MULTI_SET_PASSWORD, CRect(104, 44, 300, 68), ES_PASSWORD);
  tpl.Button(IDC_MULTI_SET_ADD, LoadString(IDS_MULTI_SET_ADD), CRect(310, 12, 410, 40), BS_DEFPUSHBUTTON);
  tpl.Static(IDC_MULTI_SET_PLACE, std::string(), kSetPlaceRect);
  tpl.Button(IDC_MULTI_SET_REMOVE, LoadString(IDS_MULTI_SET_REMOVE), CRect(10, kSetHeight - 44, 110, kSetHeight - 14));
  tpl.Button(IDOK, LoadString(IDS_IDENTITY_OK), kSetOkRect);
}

BOOL CMultiAccSetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect place = kSetPlaceRect;
  if (CWnd* holder = GetDlgItem(IDC_MULTI_SET_PLACE)) holder->ShowWindow(SW_HIDE);
  place.bottom = kSetOkRect.top - kSetReportBottomGap;
  report_ = std::make_unique<CKvtReportCtrl>();
  if (!report_->Create(WS_CHILD | WS_VISIBLE, place, this, IDC_MULTI_SET_REPORT)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - CMultiAccSetDlg: the report cannot be made");
    EndDialog(IDOK);
    return TRUE;
  }
  AddIdentityColumns(*report_, kSetColumns, static_cast<int>(std::size(kSetColumns)));
  listed_.clear();
  FillRows();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnInitDialog(): CMultiAccSetDlg Default ACC %s",
            HideLoginNameTail(listed_).c_str());
  changed_ = false;
  accepted_ = false;
  SetReady(true);
  return TRUE;
}

void CMultiAccSetDlg::FillRows() {
  report_->RemoveAllRecords();
  report_->ResetSort();
  CTradeSvcAccount* service = ActiveService();
  ITSObject* object = CDealMgr::GetTSObject(ActiveTSID());
  for (int n = 0; n < accounts_.GetUIDCount(); ++n) {
    const CUIDItem* item = accounts_.GetUIDItem(n);
    if (item == nullptr || (item->GetState() & 1) == 0) continue;
    const std::string& uid = item->GetUID();
    const bool removable = service == nullptr || strcasecmp(uid.c_str(), service->GetMainUID().c_str()) != 0;
    const CUserAcc* user = service != nullptr ? service->FindUserAcc(uid) : nullptr;
    listed_ += " " + uid;
    // An identity added in this dialog logs in with its accounts only at the next login: until then it is
    // listed by its id alone.
    if (user == nullptr) {
      report_->AddRecord(std::make_unique<CMultiAccSetRec>(uid, std::string(), removable, false));
      continue;
    }
    const std::string disp = user->GetDispUID();
    const size_t dash = disp.find('-');
    const std::string name = TrimWhitespace(dash == std::string::npos ? std::string() : disp.substr(dash + 1));
    bool button = true;
    if (user->GetAccountCount() > 0) {
      const AccInfo* first = user->GetAccount(0);
      HVP_CAINFO ca;
      std::memset(&ca, 0, sizeof ca);
      // An identity whose certificate record cannot be read is listed all the same, without the certificate
      // button: the user must still see (and may remove) every stored identity.
      button = object != nullptr && first != nullptr && object->GetCAInfo(first->kind, uid.c_str(), &ca) &&
               strcasecmp(RecordFieldText(ca.signText, sizeof ca.signText).c_str(), kSetNoCertificateSetup) != 0;
      WipeBytes(&ca, sizeof ca);
    }
    report_->AddRecord(std::make_unique<CMultiAccSetRec>(uid, name.empty() ? disp : name, removable, button));
  }
  if (object != nullptr) object->Release();
  UpdateRemoveButton();
  report_->Populate();
}

void CMultiAccSetDlg::UpdateRemoveButton() {
  bool any = false;
  for (int r = 0; r < report_->GetRecordCount(); ++r)
    if (auto* record = dynamic_cast<CMultiAccSetRec*>(report_->GetRecord(r)); record != nullptr && record->IsRemovable())
      any = true;
  if (CWnd* remove = GetDlgItem(IDC_MULTI_SET_REMOVE)) remove->EnableWindow(any && ready_ ? TRUE : FALSE);
}

void CMultiAccSetDlg::SetReady(bool ready) {
  ready_ = ready;
  SetDlgItemText(IDC_MULTI_SET_ADD, LoadString(ready ? IDS_MULTI_SET_ADD : IDS_MULTI_SET_ADDING));
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(ready ? TRUE : FALSE);
  if (CWnd* remove = GetDlgItem(IDC_MULTI_SET_REMOVE)) remove->EnableWindow(ready ? TRUE : FALSE);
  if (ready) UpdateRemoveButton();
}

void CMultiAccSetDlg::Show(const std::string& text) {
  bridge_.Host().ShowMessageOver(this, text, MB_OK | MB_ICONINFORMATION);
}

BOOL CMultiAccSetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_MULTI_SET_ADD:
      if (ready_) {
        OnAddAccount();
      } else {
        // A second press stops the login under way.
        SetReady(true);
        if (bridge_.IsWaitingForRequest()) bridge_.AbortRequest(1);
      }
      return TRUE;
    case IDC_MULTI_SET_REMOVE:
      OnDeleteAccount();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CMultiAccSetDlg::OnAddAccount() {
  SetReady(false);
  const std::string uid = UpperUID(TrimWhitespace(GetDlgItemText(IDC_MULTI_SET_UID)));
  std::string password = TrimWhitespace(GetDlgItemText(IDC_MULTI_SET_PASSWORD));
  auto empty = [&](UINT text, int focus) {
    Show(LoadString(text));
    GotoDlgCtrl(GetDlgItem(focus));
    WipeString(password);
    SetReady(true);
  };
  if (uid.empty()) return empty(IDS_MULTI_SET_UID_EMPTY, IDC_MULTI_SET_UID);
  if (password.empty()) return empty(IDS_MULTI_SET_PASSWORD_EMPTY, IDC_MULTI_SET_PASSWORD);
  auto clearEdits = [this] {
    SetDlgItemText(IDC_MULTI_SET_UID, std::string());
    SetDlgItemText(IDC_MULTI_SET_PASSWORD, std::string());
  };
  if (accounts_.HasUID(uid, 0)) {
    Show(FormatResource(LoadString(IDS_MULTI_SET_STORED), {uid}));
    clearEdits();
    WipeString(password);
    SetReady(true);
    return;
  }
  int mustChange = 0;
  // The login waits through the bridge's request tracker, which keeps this dialog's messages flowing: a second
  // press of the add button stops it.
  const int result = bridge_.ConnectUID(ActiveTSID(), uid, password, this, TRUE, &mustChange);
  std::string shown;
  std::string logged;
  if (result != 0 && mustChange != 0) {
    Show(LoadString(IDS_MULTI_SET_MUST_CHANGE));
    WipeString(password);
    SetReady(true);
    return;
  }
  if (result != 0) {
    accounts_.AddUIDItem(uid, password);
    FillRows();
    shown = FormatResource(LoadString(IDS_MULTI_SET_ADDED), {uid});
    logged = FormatResource(LoadString(IDS_MULTI_SET_ADDED), {HideLoginNameTail(uid)});
    Show(shown);
    clearEdits();
    changed_ = true;
  } else {
    shown = bridge_.GetLastError();
    logged = shown;
    if (shown.find(kSetErrorNoIdentity) != std::string::npos) shown += "\r\n" + LoadString(IDS_MULTI_SET_SP000103);
    Show(shown);
    // The broker's page for the id that failed: a record of no account type holding only the id.
    AccInfo failed;
    CUrlReplace::ClearAccount(failed);
    std::strncpy(failed.tradeId, uid.c_str(), sizeof failed.tradeId - 1);
    bridge_.OpenAccountWebPage(failed, TRUE);
    clearEdits();
  }
  WipeString(password);
  SetReady(true);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnAddAccount(): %s", logged.c_str());
}

void CMultiAccSetDlg::OnDeleteAccount() {
  CTradeSvcAccount* service = ActiveService();
  if (service == nullptr) return;
  bool ticked = false;
  for (int r = 0; r < report_->GetRecordCount(); ++r) {
    auto* record = dynamic_cast<CMultiAccSetRec*>(report_->GetRecord(r));
    if (record == nullptr || !record->IsTicked()) continue;
    ticked = true;
    const std::string uid = record->GetUID();
    if (const CUserAcc* user = service->FindUserAcc(uid)) {
      for (int i = 0; i < user->GetAccountCount(); ++i) {
        const AccInfo* account = user->GetAccount(i);
        if (account == nullptr || account->kind < 1 || account->kind > kMultiMarkets) continue;
        const char* key = MarketDefaultKey(account->kind);
        if (accounts_.GetDefaultAccount(key) == RecordFieldText(account->tradeId, sizeof account->tradeId))
          accounts_.SetDefaultAccount(key, std::string());
      }
    }
    accounts_.DelUIDItem(uid);
    Show(FormatResource(LoadString(IDS_MULTI_SET_REMOVED), {uid}));
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnDeleteAccount(): %s",
              FormatResource(LoadString(IDS_MULTI_SET_REMOVED), {HideLoginNameTail(uid)}).c_str());
    changed_ = true;
  }
  if (!ticked) Show(LoadString(IDS_MULTI_SET_NONE_TICKED));
  FillRows();
}

void CMultiAccSetDlg::TickRow(int row) {
  auto* record = dynamic_cast<CMultiAccSetRec*>(report_ != nullptr ? report_->GetRowRecord(row) : nullptr);
  if (record == nullptr) return;
  IdentityCellAction(record->GetItem(kSetItemCheck));
  report_->RedrawRow(row);
}

BOOL CMultiAccSetDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMREPORTRECORDITEM*>(lParam);
  if (nm == nullptr || wParam != IDC_MULTI_SET_REPORT || nm->hdr.code != KVT_NM_REPORT_ITEMBUTTONCLICK)
    return CDialog::OnNotify(wParam, lParam, result);
  const int item = nm->pColumn != nullptr ? nm->pColumn->GetItemIndex() : -1;
  if (item == kSetItemCheck) TickRow(nm->iRow);
  const bool found = item == kSetItemCertificate && IdentityCellAction(nm->pItem) == static_cast<int>(kMultiSetActionCertificate)
                         ? SetUpCertificate(nm->iRow)
                         : true;
  if (result != nullptr) *result = found ? 1 : 0;
  return TRUE;
}

bool CMultiAccSetDlg::SetUpCertificate(int row) {
  auto* record = dynamic_cast<CMultiAccSetRec*>(report_ != nullptr ? report_->GetRowRecord(row) : nullptr);
  CTradeSvcAccount* service = ActiveService();
  const CUserAcc* user = record != nullptr && service != nullptr ? service->FindUserAcc(record->GetUID()) : nullptr;
  if (user == nullptr) return false;
  for (int i = 0; i < user->GetAccountCount(); ++i) {
    const AccInfo* account = user->GetAccount(i);
    if (account == nullptr || account->kind < 1 || account->kind > kMultiMarkets) continue;
    if (!bridge_.SetupAccountCA(account->kind, record->GetUID()))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - the certificate of %s cannot be set up",
                HideLoginNameTail(record->GetUID()).c_str());
    break;
  }
  return true;
}

void CMultiAccSetDlg::OnOK() {
  accepted_ = true;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnOK(): CMultiAccSetDlg push OK");
  EndDialog(IDOK);
}

void CMultiAccSetDlg::OnClose() {
  if (accepted_) CDialog::OnClose();
}
