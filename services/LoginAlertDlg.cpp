/*
 * Asks the trade service about a list of accounts one after another and puts the answers into one
 * text box. Opening the dialog or pressing its button starts a pass; an answer arrives as a window
 * message, is read in a second, posted message, and leads to the next query while accounts remain.
 * The account pointers are borrowed, next_ marks the account being asked, and request_ holds at
 * most one request. A missing result or the timeout ends the dialog, while an account that cannot
 * be asked is only skipped.
 */
#include "services/LoginAlertDlg.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "services/TradeSvcAccountVector.h"

namespace {

constexpr UINT kIdsAlertTitle = 57344;
constexpr UINT kIdsOk = 37148;
constexpr UINT kIdsQuery = 37952;
constexpr UINT kIdsNoNotices = 35087;
constexpr UINT kIdsNoResult = 37490;
constexpr UINT kIdsTimedOut = 60080;
constexpr UINT kIdsQuerying = 63015;
constexpr UINT kIdsAccountHeading = 63016;
constexpr UINT kIdsPayments = 63009;
constexpr UINT kIdsNoPayments = 51634;
constexpr UINT kIdsPaymentLine = 63017;
constexpr UINT kIdsPayDate = 51632;
constexpr UINT kIdsReceivable = 63012;
constexpr UINT kIdsPayable = 51633;
constexpr UINT kIdsCredit = 63010;
constexpr UINT kIdsBankBalance = 51074;
constexpr UINT kIdsAccountState3 = 64921;
constexpr UINT kIdsAccountState4 = 64922;

// The account kind queried, and the account code and type of the request's account record.
constexpr int kSecuritiesAccount = 1;
constexpr char kNoticeAccountCode = '5';
constexpr int kAnyAccountType = -1;
// The account states that add a note to the account's block.
constexpr int kAccountState3 = 3;
constexpr int kAccountState4 = 4;
// The groups of the answer by their Type.
constexpr int kPaymentGroup = 0;
constexpr int kCreditGroup = 1;
constexpr int kBankGroup = 2;
// The Gregorian year of the Republic of China calendar's year 0.
constexpr int kRocYearOffset = 1911;
constexpr std::size_t kPayDateDigits = 8;

const CRect kNoticeBoxRect(10, 10, 390, 230);
const CRect kQueryRect(210, 240, 296, 266);
const CRect kAlertOkRect(304, 240, 390, 266);

// The length stops at the array's end, so a field filled to its last byte without a terminating
// zero is not read past.
std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// "20240115" as the Part's three texts: year 113, month "01", day "15"; a date of other digits stays as written.
std::string PayDateText(const std::string& date) {
  // The cuts below need eight characters: substr throws when its start lies beyond the end, so a
  // shorter text is returned unchanged.
  if (date.size() < kPayDateDigits) return date;
  const int year = std::atoi(date.substr(0, 4).c_str()) - kRocYearOffset;
  return FormatResource(LoadString(kIdsPayDate), {StrFormat("%d", year), date.substr(4, 2), date.substr(6, 2)});
}

}  // namespace

LoginAlertDlg::LoginAlertDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

LoginAlertDlg::~LoginAlertDlg() { ReleaseRequest(true); }

void LoginAlertDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsAlertTitle)).Size(400, 276);
  tpl.Edit(kNoticeBoxId, kNoticeBoxRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(kQueryButtonId, LoadString(kIdsQuery), kQueryRect);
  tpl.Button(IDOK, LoadString(kIdsOk), kAlertOkRect);
}

void LoginAlertDlg::EnableQueryButton(BOOL enable) {
  if (CWnd* button = GetDlgItem(kQueryButtonId)) button->EnableWindow(enable);
}

BOOL LoginAlertDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(LoadString(kIdsAlertTitle));
  accounts_.clear();
  CDealMgr* deal = DealMgr();
  CTradeSvcAccount* service =
      deal != nullptr && g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID()) : nullptr;
  for (int u = 0; service != nullptr && u < service->GetUserCount(); ++u) {
    const CUserAcc* user = service->GetUserAcc(u);
    for (int a = 0; user != nullptr && a < user->GetAccountCount(); ++a) {
      const AccInfo* account = user->GetAccount(a);
      if (account != nullptr && account->kind == kSecuritiesAccount) accounts_.push_back(account);
    }
  }
  // A missing deal manager, service list or active service leaves the list empty too, so all of
  // these cases end here.
  if (accounts_.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "LoginAlertDlg: the active trade service has no securities account");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  StartNextQuery();
  return TRUE;
}

// request_ must be null on entry, since success overwrites it. On failure everything acquired here
// is released and request_ and current_ keep their values, so StartNextQuery can move on to the
// next account.
bool LoginAlertDlg::SendQuery(const AccInfo& account) {
  ITSObject* service = CDealMgr::GetTSObject(DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string());
  if (service == nullptr) return false;
  ITSParam* params = nullptr;
  ITSRequest* request = nullptr;
  HVP_ACCOUNT_INFO record{};
  // The chain stops at the first failing step, and later steps use what earlier ones made: the
  // parameters go into the request, the filled record into SetAccInfo. Whatever was created before
  // a failure is still released below.
  bool sent = HVPCreateTSParam(&params) && HVPRequest_MIXQueryData(service, &request, kQueryName, params) &&
              CDealMgr::BuildRequestAccInfo(service, &record, FieldText(account.tradeId, sizeof(account.tradeId)).c_str(),
                                            FieldText(account.tradeKey, sizeof(account.tradeKey)).c_str(),
                                            kNoticeAccountCode, kAnyAccountType) &&
              request->SetAccInfo(&record);
  // The record may carry the trade password: it goes no further than the request.
  std::memset(&record, 0, sizeof record);
  if (params != nullptr) params->Release();
  if (sent) {
    HVP_NOTIFYPARAM notify;
    notify.hWnd = GetSafeHwnd();
    notify.message = WM_TRADE_REQUEST_DONE;
    notify.tag = reinterpret_cast<LPARAM>(this);
    sent = request->Call(&notify) >= 0;
  }
  service->Release();
  if (!sent) {
    if (request != nullptr) request->Release();
    return false;
  }
  request_ = request;
  current_ = AccXmlInfo{&account, std::string()};
  return true;
}

// A successful send leaves next_ alone; OnTradeResult advances it when the answer is in. With
// three accounts of which the second cannot be asked, the pass queries index 0, then 2, and ends
// with two entries in results_.
bool LoginAlertDlg::StartNextQuery() {
  EnableQueryButton(FALSE);
  while (next_ < static_cast<int>(accounts_.size())) {
    if (SendQuery(*accounts_[next_])) {
      SetDlgItemText(kNoticeBoxId, LoadString(kIdsQuerying));
      SetTimer(kTimeoutTimer, timeoutMs_);
      return true;
    }
    // Asking the same account again would never end while its query cannot be made: the pass goes on without it.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "LoginAlertDlg: the notices of account %s could not be asked, skipped",
              FieldText(accounts_[next_]->tradeId, sizeof(accounts_[next_]->tradeId)).c_str());
    ++next_;
  }
  // Reached when no remaining account could be asked. Answers from earlier in the pass are still
  // shown, and the index returns to 0 so that the button starts a whole new pass.
  next_ = 0;
  more_ = FALSE;
  if (!results_.empty()) ShowNotices();
  EnableQueryButton(TRUE);
  return false;
}

LRESULT LoginAlertDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADE_REQUEST_DONE:
      if (lParam != reinterpret_cast<LPARAM>(this)) return 0;
      KillTimer(kTimeoutTimer);
      // The answer is read in a later message, so the request is not released while its own
      // notification is still being handled.
      PostMessage(WM_TRADE_RESULT, 0, 0);
      return 0;
    case WM_TRADE_RESULT:
      OnTradeResult();
      return 0;
    default:
      return CDialog::WindowProc(message, wParam, lParam);
  }
}

void LoginAlertDlg::OnTradeResult() {
  ITSResult* result = nullptr;
  if (request_ == nullptr || !request_->GetResult(&result) || result == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "LoginAlertDlg: the notices query came back without a result");
    ReleaseRequest(false);
    results_.clear();
    kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsNoResult), MB_OK | MB_ICONERROR);
    EndDialog(IDCANCEL);
    return;
  }
  current_.result = result->GetResultText();
  result->Release();
  results_.push_back(current_);
  ++next_;
  if (next_ < static_cast<int>(accounts_.size())) {
    more_ = TRUE;
  } else {
    next_ = 0;
    more_ = FALSE;
    ShowNotices();
  }
  // The finished request goes before StartNextQuery, because SendQuery stores the new one in
  // request_ without releasing the old. The button is enabled for the end of a pass;
  // StartNextQuery disables it again when more_ is set.
  ReleaseRequest(false);
  EnableQueryButton(TRUE);
  if (more_) StartNextQuery();
}

void LoginAlertDlg::OnTimer(UINT_PTR id) {
  if (id != kTimeoutTimer) {
    CDialog::OnTimer(id);
    return;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "LoginAlertDlg: no answer to the notices query within %u ms", timeoutMs_);
  // The request and the timer are both gone before the message box opens, because the box runs its
  // own message loop, in which the timer could fire again.
  ReleaseRequest(true);
  KillTimer(kTimeoutTimer);
  EnableQueryButton(TRUE);
  kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsTimedOut), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  EndDialog(IDCANCEL);
}

BOOL LoginAlertDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kQueryButtonId && HIWORD(wParam) == BN_CLICKED) {
    CWnd* button = GetDlgItem(kQueryButtonId);
    // A disabled button marks a running query, so its state is checked here as well: a second
    // start would overwrite request_ while it is in use.
    if (button != nullptr && button->IsWindowEnabled()) StartNextQuery();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void LoginAlertDlg::OnDestroy() {
  KillTimer(kTimeoutTimer);
  ReleaseRequest(true);
  CDialog::OnDestroy();
}

// Setting the pointer to null makes repeated calls harmless, which OnDestroy followed by the
// destructor depends on. An answered request is released without a cancel.
void LoginAlertDlg::ReleaseRequest(bool cancel) {
  if (request_ == nullptr) return;
  if (cancel) request_->Cancel();
  request_->Release();
  request_ = nullptr;
}

void LoginAlertDlg::ShowNotices() {
  std::string text;
  for (const AccXmlInfo& entry : results_) {
    std::string block;
    const std::string body = FormatNotices(entry.result);
    // An unreadable answer gives no body and so no heading, but the account's state note is still
    // added.
    if (!body.empty())
      block = LoadString(kIdsAccountHeading) + FieldText(entry.account->name, sizeof(entry.account->name)) + "\r\n" +
              body + "\r\n";
    if (entry.account->accountFlag == kAccountState3) block += LoadString(kIdsAccountState3);
    if (entry.account->accountFlag == kAccountState4) block += LoadString(kIdsAccountState4);
    text += block;
  }
  SetDlgItemText(kNoticeBoxId, text.empty() ? LoadString(kIdsNoNotices) : text);
  results_.clear();
  Invalidate();
}

// A document with an Info gives at least the no-payments line, so an empty return means only an
// unreadable answer. The blocks come out as payments, credit, bank, whatever their order in the
// document.
std::string LoginAlertDlg::FormatNotices(const std::string& answer) {
  pugi::xml_document doc;
  if (!doc.load_buffer(answer.data(), answer.size(), pugi::parse_default, pugi::encoding_utf8)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "LoginAlertDlg: an account's notices are not XML");
    return std::string();
  }
  const pugi::xml_node info = doc.child("Info");
  if (!info) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "LoginAlertDlg: an account's notices have no Info");
    return std::string();
  }
  // A group counts by its Type written as one digit; other texts and a missing Type are other groups.
  const auto typeOf = [](const pugi::xml_node& group) {
    const std::string type = group.attribute("Type").value();
    return type.size() == 1 && type[0] >= '0' && type[0] <= '9' ? type[0] - '0' : -1;
  };
  std::string payments;
  for (const pugi::xml_node& group : info.children()) {
    if (group.type() != pugi::node_element || typeOf(group) != kPaymentGroup) continue;
    for (const pugi::xml_node& row : group.children()) {
      if (row.type() != pugi::node_element) continue;
      const std::string date = row.attribute("PayDate").value();
      if (date.empty()) continue;
      const std::string netPay = row.attribute("NetPay").value();
      // The sign is cut off because the wording carries it: "-1500" gives "1500" with the payable
      // text, "+200" gives "200" with the receivable one, and zero counts as payable. An empty
      // text or one of signs alone finds no position, and the check below keeps substr from
      // throwing on npos.
      const std::size_t digits = netPay.find_first_not_of("+-");
      const std::string amount = COrderUtil::ConvertNumber(digits == std::string::npos ? std::string() : netPay.substr(digits), -1);
      const UINT format = std::atof(netPay.c_str()) > 0 ? kIdsReceivable : kIdsPayable;
      payments += LoadString(kIdsPaymentLine) + PayDateText(date) + FormatResource(LoadString(format), {amount}) + "\r\n";
    }
  }
  std::string body = payments.empty() ? LoadString(kIdsNoPayments) + "\r\n" : LoadString(kIdsPayments) + "\r\n" + payments;
  // Looks only at the first element row; without a row or the attribute the text is empty, and the
  // line is still written with its label.
  const auto firstAttribute = [](const pugi::xml_node& group, const char* name) {
    for (const pugi::xml_node& row : group.children())
      if (row.type() == pugi::node_element) return std::string(row.attribute(name).value());
    return std::string();
  };
  // A Credit of "165" is written as the label followed by "165%"; two groups of this type give two
  // lines.
  for (const pugi::xml_node& group : info.children())
    if (group.type() == pugi::node_element && typeOf(group) == kCreditGroup)
      body += StrFormat("%s%s%%\r\n", LoadString(kIdsCredit).c_str(), firstAttribute(group, "Credit").c_str());
  for (const pugi::xml_node& group : info.children())
    if (group.type() == pugi::node_element && typeOf(group) == kBankGroup)
      body += StrFormat("%s:%s\r\n", LoadString(kIdsBankBalance).c_str(), firstAttribute(group, "bamt").c_str());
  return body;
}
