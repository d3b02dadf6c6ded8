// The trade-server bridge's secondary login identities: their login and logout, the password prompt loop of the
// identity dialogs, and the switch of the current identity.
#include <cstring>

#include "config/SysParam.h"
#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Messages.h"
#include "services/AccountMgr.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/ProxyRef.h"
#include "services/PwdDlgUID.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcAccountVector.h"

// Logs an identity in and spreads the answer over two holders: the trade object, which serves the
// current identity, and the service's account entry, which keeps the data per identity. SwitchUID
// relies on that second copy: it empties the trade object and refills it from the entry without a
// new login. ConnectUID and LoginUIDWithPrompt both end in HandleConnUID or HandleDisconnUID and
// differ in how much of the answer is kept. Failure texts travel in lastError_, which the prompt
// loop shows before it asks again.
int CMgrHV2::HandleConnUID(const std::string& tsid, const std::string& uid, const std::string& password,
                           int* needPwdChange, CWnd*, BOOL addToService, BOOL caOnly) {
  ITSObject* object = FindServerTSObject(tsid);
  if (object == nullptr) {
    FailStep(kFailUidNoObject);
    return 0;
  }
  HVP_LOGIN_INFO record;
  std::memset(&record, 0, sizeof record);
  record.flag = 1;
  record.kind = kLoginKindDefault;
  PutRecordField(record.loginId, sizeof record.loginId, uid);
  PutRecordField(record.password, sizeof record.password, password);
  record.multiMarket = static_cast<int>(CSysParam::GetUseMultiMarket());
  CDealMgr* deal = DealMgr();
  record.simulation = deal != nullptr && deal->IsTradeSimType(2) ? 1 : 0;
  CProxyRef<ITSResultLogin> login;
  int sent = SendLoginRequest("CMgrHV::HandleConnUID()", object, record, login);
  // The record holds the plain password, so it is wiped before the result is looked at and no
  // return path can skip it.
  WipeBytes(&record, sizeof record);
  if (!sent) return 0;

  int code = login->GetResultCode();
  if (code != 0) {
    std::string errorCode = login->GetErrorCode();
    std::string description = login->GetDescription();
    std::string detail = StrFormat("LoginCode=%d ErrCode=%s Desc=%s", code, errorCode.c_str(), description.c_str());
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnUID() Login fail:%s", detail.c_str());
    lastError_ = ResultErrorText(description, errorCode);
    if (lastError_.empty()) FailStep(kFailResultNone);
    return 0;
  }
  // The returned id is only tested, and one of blanks alone counts as empty. What follows is
  // stored under the uid that was passed in.
  std::string resultUid = TrimWhitespace(login->GetTradeUID());
  if (resultUid.empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnUID() GetTradeID is empty.");
    FailStep(kFailEmptyUID);
    return 0;
  }
  int accountCount = login->GetAccCount();
  // Also guards the vector below: a negative count cast to size_t would ask for an enormous size.
  if (accountCount <= 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnUID() GetAccCount return 0.");
    FailStep(kFailNoAccount);
    return 0;
  }
  std::vector<AccInfo> accounts(static_cast<size_t>(accountCount));
  for (int i = 0; i < accountCount; ++i) {
    std::memset(&accounts[static_cast<size_t>(i)], 0, sizeof(AccInfo));
    login->GetAccInfo(i, &accounts[static_cast<size_t>(i)]);
    // One account is enough to raise the flag, and it is never lowered here, so the caller sets it
    // to 0 first. A null pointer means the caller does not want to know.
    if (accounts[static_cast<size_t>(i)].changePwd == 1 && needPwdChange != nullptr) *needPwdChange = 1;
  }
  Host().SwitchTradeBars();
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(tsid);
  if (service != nullptr && !caOnly) {
    // The identity's accounts trade with its own password, never the main login's.
    for (AccInfo& account : accounts) {
      // The password goes in before either call, so that the service and the trade object both
      // receive a complete record.
      PutRecordField(account.password, sizeof account.password, password);
      service->AddAccInfo(account);
      if (addToService) object->AddAccount(&account);
    }
    service->SetAuthKey(uid, login->GetAuthKey());
  }
  // Each entry may now hold the password, so the whole block is wiped before the vector frees it.
  if (!accounts.empty()) WipeBytes(accounts.data(), accounts.size() * sizeof(AccInfo));
  // The identity's earlier records go first; otherwise AddCARecords would add this login's records
  // to those of the last one.
  if (service != nullptr) service->ClearLoginRecords(uid);
  AddCARecords(login.Get(), uid, object, service);
  // Marked last, once accounts and certificates are in place. A certificate-only login leaves the
  // mark as it was.
  if (!caOnly && service != nullptr) service->SetLoggedIn(uid, 1);
  return 1;
}

// Gives each certificate record to the trade object and, if there is a service, to the identity's
// entry, from which SwitchUID can add it again. A record that cannot be read is skipped and the
// rest still count.
void CMgrHV2::AddCARecords(ITSResultLogin* result, const std::string& uid, ITSObject* object,
                           CTradeSvcAccount* service) {
  int caCount = result->GetCACount();
  for (int i = 0; i < caCount; ++i) {
    HVP_CAINFO record;
    std::memset(&record, 0, sizeof record);
    if (!result->GetCAInfo(i, &record)) continue;
    object->AddCAInfo(uid.c_str(), &record);
    if (service != nullptr) service->AddLoginRecord(uid, record);
    MainLog()(KVLOG_INFO).Write("[CA] Type:%d Require:%d CLSID:%s Param:%s Msg:%s InitSignString:%s", record.type,
                                record.require, RecordFieldText(record.plugin, sizeof record.plugin).c_str(),
                                RecordFieldText(record.param, sizeof record.param).c_str(),
                                RecordFieldText(record.message, sizeof record.message).c_str(),
                                RecordFieldText(record.initSignString, sizeof record.initSignString).c_str());
    // The signer is the holder's id: its tail stays out of the log, as the login id's does.
    MainLog()(KVLOG_INFO).Write("Signer: %s", HideLoginNameTail(RecordFieldText(record.signer, sizeof record.signer)).c_str());
    // The record includes the signer key, so it is cleared on each turn after its last use.
    WipeBytes(&record, sizeof record);
  }
}

// The service's entry changes only after the logout request has started. If there is no trade
// object, or the request cannot be built or started, FALSE is returned and the identity stays as
// it was.
BOOL CMgrHV2::HandleDisconnUID(const std::string& tsid, const std::string& uid, CWnd*) {
  ITSObject* object = FindServerTSObject(tsid);
  if (object == nullptr) return FALSE;
  HVP_LOGOUT_INFO record;
  std::memset(&record, 0, sizeof record);
  record.flag = 1;
  record.kind = kLoginKindDefault;
  PutRecordField(record.loginId, sizeof record.loginId, uid);
  CProxyRef<ITSRequest> request;
  if (!HVPRequest_Logout(object, request.Out(), &record) || !request) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleDisconnUID() HVPRequest_Logout fail.");
    return FALSE;
  }
  int started = pendingLogouts_.Start(object, request.Get());
  if (started < 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleDisconnUID() Call fail.%d", started);
    return FALSE;
  }
  if (CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(tsid)) {
    service->SetLoggedIn(uid, 0);
    service->RemoveUser(uid, FALSE);
  }
  return TRUE;
}

// Password and needPwdChange matter only for a connect. lastError_ is not cleared here, unlike in
// LoginUIDWithPrompt.
int CMgrHV2::ConnectUID(const std::string& tsid, const std::string& uid, const std::string& password, CWnd* window,
                        BOOL connect, int* needPwdChange) {
  if (FindServer(tsid) == nullptr) return 0;
  // The last TRUE is caOnly and outweighs the one before it: accounts, authentication key and
  // login mark stay untouched, and only the certificate records are renewed.
  if (connect) return HandleConnUID(tsid, uid, password, needPwdChange, window, TRUE, TRUE);
  return HandleDisconnUID(tsid, uid, window);
}

// A given password is tried once and its failure is left in lastError_ for the caller. An empty
// one opens the dialog until a login succeeds or the user cancels, and a cancel returns 0.
int CMgrHV2::LoginUIDWithPrompt(const std::string& tsid, const std::string& uid, const std::string& password,
                                BOOL connect, CWnd* window) {
  lastError_.clear();
  if (!connect) return HandleDisconnUID(tsid, uid, window);
  int needChange = 0;
  if (!password.empty()) return HandleConnUID(tsid, uid, password, &needChange, window, FALSE, FALSE);
  int result = 0;
  for (;;) {
    // A new dialog is built on each turn, so a rejected password is not carried over by this loop.
    CPwdDlgUID dialog(window, uid);
    if (dialog.DoModal() != IDOK) break;
    result = HandleConnUID(tsid, uid, dialog.GetPassword(), &needChange, window, FALSE, FALSE);
    if (result == 1) break;
    if (!lastError_.empty()) Host().ShowMessageOver(window, lastError_, MB_OK | MB_ICONEXCLAMATION);
  }
  return result;
}

// The order matters: processing is off before the accounts are emptied and comes back on only
// after the accounts, certificates and current uid all belong to the new identity.
int CMgrHV2::SwitchUID(const std::string& tsid, const std::string& uid) {
  CTradeSvcKvc2* server = FindServer(tsid);
  if (msgMgr_ != nullptr) msgMgr_->SubscribeTradeService(tsid, uid, 1);
  if (server != nullptr) server->SetProcessing(FALSE);
  ITSObject* object = server != nullptr ? server->GetTSObject() : nullptr;
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(tsid);
  if (object == nullptr || service == nullptr) return 0;
  object->ClearAccount();
  // A uid without an entry leaves the trade object with no accounts, yet the switch still
  // completes and returns 1.
  if (CUserAcc* user = service->FindUserAcc(uid)) {
    for (int i = 0; i < user->GetAccountCount(); ++i) object->AddAccount(user->GetAccount(i));
    for (int i = 0; i < user->GetLoginRecordCount(); ++i) object->AddCAInfo(uid.c_str(), user->GetLoginRecord(i));
  }
  service->SetUID(uid);
  Host().RunLoginIDUpdateDlg(uid);
  server->SetProcessing(TRUE);
  if (msgMgr_ != nullptr) msgMgr_->SubscribeTradeService(tsid, uid, 0);
  return 1;
}

// Rebuilds the identity's account list from a login answer while keeping the used mark of each
// account. Returns 0 when there is no account manager, item or result.
int CMgrHV2::UpdateUIDItems(const std::string& uid, ITSResultLogin* result) {
  CAccountMgr* mgr = Host().GetAccountMgr();
  CUIDItem* item = mgr != nullptr ? mgr->AddUIDItem(uid, std::string()) : nullptr;
  if (item == nullptr || result == nullptr) return 0;
  std::vector<std::pair<std::string, int>> accounts;
  for (int i = 0; i < result->GetAccCount(); ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (result->GetAccInfo(i, &account)) {
      const std::string id = RecordFieldText(account.tradeId, sizeof account.tradeId);
      // The mark has to be read now, while the item still has its old list. If A was used and B
      // was not, an answer with A and B yields A with 1 and B with 0.
      accounts.emplace_back(id, item->IsAccountUsed(id) ? 1 : 0);
    }
    WipeBytes(&account, sizeof account);
  }
  // Clearing only after the whole answer is read also drops accounts that the server no longer
  // names.
  item->ClearAccounts();
  for (const auto& [id, use] : accounts) item->AddAccount(id, use);
  return 1;
}
