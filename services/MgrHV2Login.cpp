// The trade-server bridge's trade login: the login record and request, the wait for its answer, taking the
// answer in, the connection states, connect and disconnect with their follow-up steps, and the logout.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "config/Config.h"
#include "config/SysParam.h"
#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/base/RequestTracker.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTrade.h"
#include "ext/marketdata/HQObj.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Messages.h"
#include "services/AccountMgr.h"
#include "services/MgrHV2.h"
#include "services/MgrHq.h"
#include "services/MgrMsg.h"
#include "services/ProxyRef.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcAccountVector.h"

namespace {

std::atomic<bool> g_restartNeeded{false};

// Where the data set of the last trade-edition login is kept.
constexpr const char* kRegSettingsSection = "Settings";
constexpr const char* kRegDataSet = "DataSet";
// The trade extra value with the number of identities a main identity may add.
constexpr const char* kExtraMultiUID = "MultiUID";
constexpr const char* kExtraDataSet = "DataSet";
// The user extra values naming the RT version and the message board's address.
constexpr const char* kExtraRTVersion = "RTVer";
constexpr const char* kExtraMsgWebUrl = "MsgWebUrl";
// The permission flag text that allows the extended trade functions.
constexpr const char* kPermissionYes = "Y";

bool IsLoginKind(int kind) { return (kind >= 0 && kind <= kLoginKindMax) || kind == kLoginKindGeneral; }

}  // namespace

bool CMgrHV2::IsRestartNeeded() { return g_restartNeeded.load(); }
void CMgrHV2::ResetRestartNeededForTest() { g_restartNeeded.store(false); }

std::string CMgrHV2::FailText(int step) const {
  return FormatResource(LoadString(IDS_HV_LOGIN_FAIL), {kHVUnitName, std::to_string(step)});
}

std::string CMgrHV2::ResultErrorText(const std::string& description, const std::string& code) {
  if (description.empty() && code.empty()) return std::string();
  return StrFormat("%s(%s)", description.c_str(), code.c_str());
}

// ---- Connection states ----------------------------------------------------------------------------------------

int CMgrHV2::TradeConnState(int index) {
  ITSObject* object = GetServerTSObject(index);
  if (object == nullptr) return 0;
  int state = 0;
  if (!object->GetState(&state)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::TradeConnState() GetState fail.");
    return 0;
  }
  return state;
}

void CMgrHV2::SetTradeConnState(int index, int state, BOOL force) {
  CTradeSvcKvc2* server = GetServer(index);
  if (server == nullptr) return;
  if (!force && TradeConnState(index) == state) return;
  ITSObject* object = server->GetTSObject();
  if (object == nullptr) return;
  if (!object->SetState(state)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::TradeConnState() SetState fail.");
    return;
  }
  // The login service shows the trade state as its own in a trade edition.
  if (Host().IsTradeEdition()) KVSSetConnState(state);
  Host().OnTradeConnStateChanged(state, server->GetTSID());
}

int CMgrHV2::GetConnState() { return TradeConnState(0); }

void CMgrHV2::SetConnState(int state) {
  if (GetServer(0) == nullptr || TradeConnState(0) == state) return;
  SetTradeConnState(0, state, FALSE);
}

// ---- Login record and request ---------------------------------------------------------------------------------

BOOL CMgrHV2::BuildLoginInfo(int kind, int flag, HVP_LOGIN_INFO& record) const {
  if (kind != -1 && !IsLoginKind(kind)) return FALSE;
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  std::memset(&record, 0, sizeof record);
  record.flag = flag != -1 ? flag : (Host().IsTradeEdition() ? 0 : 1);
  record.kind = kind != -1 ? kind : trade.MethodLoginKind();
  PutRecordField(record.branchId, sizeof record.branchId, trade.bid);
  std::string loginId = trade.MethodLoginID();
  // The account and futures methods log in with the branch in front of the id.
  if (trade.method == kTradeMethodAccount || trade.method == kTradeMethodFutures) loginId = trade.bid + loginId;
  loginId += trade.loginSerial;
  PutRecordField(record.loginId, sizeof record.loginId, loginId);
  std::string password = kind == kLoginKindFutOpt ? trade.futOptPass : trade.MethodPassword();
  PutRecordField(record.password, sizeof record.password, password);
  WipeString(password);
  record.multiMarket = static_cast<int>(CSysParam::GetUseMultiMarket());
  record.reserved = 0;
  CDealMgr* deal = DealMgr();
  record.simulation = deal != nullptr && deal->IsTradeSimType(2) ? 1 : 0;
  return TRUE;
}

BOOL CMgrHV2::AbortRequest(int code) { return tracker_.Abort(code); }

int CMgrHV2::SendLoginRequest(const char* unit, ITSObject* object, const HVP_LOGIN_INFO& record,
                              CProxyRef<ITSResultLogin>& login) {
  // A logout still on its way would end the session this login opens.
  if (!pendingLogouts_.Settle(object)) {
    MainLog()(KVLOG_FAILURE).Write("%s the logout before the login had no answer in %u ms; it is cancelled", unit,
                                   static_cast<unsigned>(CPendingLogouts::kSettleMs));
  }
  CProxyRef<ITSRequest> request;
  if (!HVPRequest_Login(object, request.Out(), &record) || !request) {
    MainLog()(KVLOG_FAILURE).Write("%s HVPRequest_Login fail.", unit);
    FailStep(kFailRequest);
    return 0;
  }
  int called = request->Call(tracker_.GetNotifyParam());
  if (called < 0) {
    MainLog()(KVLOG_FAILURE).Write("%s Call fail.%d", unit, called);
    FailStep(kFailCall);
    return 0;
  }
  int waitResult = 0;
  if (!tracker_.Wait(request.Get(), REQUEST_WAIT_LIMIT, &waitResult)) {
    MainLog()(KVLOG_FAILURE).Write("%s RequestTracker.Wait fails.", unit);
    FailStep(kFailWait);
    return 0;
  }
  if (waitResult != kWaitCompleted) {
    MainLog()(KVLOG_FAILURE).Write("%s RequestTracker.Wait return %d", unit, waitResult);
    if (waitResult == kWaitStopped) lastError_ = LoadString(IDS_HV_LOGIN_STOPPED);
    else if (waitResult == kWaitTimedOut) lastError_ = LoadString(IDS_HV_LOGIN_NO_ANSWER);
    else FailStep(kFailWaitResult);
    return 0;
  }
  CProxyRef<ITSResult> result;
  if (!request->GetResult(result.Out()) || !result) {
    MainLog()(KVLOG_FAILURE).Write("%s GetResult fail.", unit);
    FailStep(kFailGetResult);
    return 0;
  }
  int code = result->GetResultCode();
  if (code != 0) {
    MainLog()(KVLOG_FAILURE).Write("%s GetResultCode() is %d", unit, code);
    lastLoginCode_ = code;
    lastLoginErrNo_ = std::atoi(result->GetErrorCode().c_str());
    lastError_ = ResultErrorText(result->GetDescription(), result->GetErrorCode());
    // A refusal that carries its login view goes on to the result handling, which records it and hands a
    // forced update's version text on; without one the text above stands.
    if (!HVPResult_Login(result.Get(), login.Out()) || !login) return 0;
    return 1;
  }
  if (!HVPResult_Login(result.Get(), login.Out()) || !login) {
    MainLog()(KVLOG_FAILURE).Write("%s HVPResult_Login fail.", unit);
    FailStep(kFailResultLogin);
    return 0;
  }
  return 1;
}

int CMgrHV2::HandleConn(int index, CWnd* owner, int fresh, int kind, int flag) {
  ITSObject* object = GetServerTSObject(index);
  if (object == nullptr) {
    FailStep(kFailNoObject);
    return 0;
  }
  HVP_LOGIN_INFO record;
  if (!BuildLoginInfo(kind, flag, record)) return 0;  // a kind the proxy does not know: silently nothing
  CProxyRef<ITSResultLogin> login;
  int sent = SendLoginRequest("CMgrHV::HandleConn()", object, record, login);
  int recordFlag = record.flag;
  WipeBytes(&record, sizeof record);
  if (!sent) return 0;
  return HandleConnResult(index, login.Get(), recordFlag, owner, fresh);
}

// ---- The login result -----------------------------------------------------------------------------------------

int CMgrHV2::HandleConnResult(int index, ITSResultLogin* result, int flag, CWnd* owner, int fresh) {
  MainLog()(KVLOG_INFO).Write("Login Result:");
  CTradeSvcKvc2* server = GetServer(index);
  ITSObject* object = server != nullptr ? server->GetTSObject() : nullptr;
  if (result == nullptr || object == nullptr) {
    FailStep(kFailNoObject);
    return 0;
  }
  lastLoginCode_ = result->GetResultCode();
  if (lastLoginCode_ != 0) {
    std::string code = result->GetErrorCode();
    std::string description = result->GetDescription();
    lastLoginErrNo_ = std::atoi(code.c_str());
    std::string detail = StrFormat("LoginCode=%d ErrCode=%s Desc=%s", lastLoginCode_, code.c_str(), description.c_str());
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() Login fail:%s", detail.c_str());
    lastError_ = ResultErrorText(description, code);
    if (lastLoginCode_ == kLoginCodeForceUpdate) {
      MainLog()(KVLOG_INFO).Write("CMgrHV::HandleConnResult() Login Force Update");
      Host().CheckAppVersion(result->GetVersion());
    }
    return 0;
  }
  lastLoginErrNo_ = 0;

  std::int64_t serverTime = result->GetServerTime();
  if (serverTime > 0) {
    std::time_t seconds = static_cast<std::time_t>(serverTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    HQSetServerTime((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday,
                    local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec);
  }

  std::string uid = TrimWhitespace(result->GetTradeUID());
  if (uid.empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() GetTradeID is empty.");
    FailStep(kFailEmptyUID);
    return 0;
  }
  if (fresh == 0 && uid != server->TradeUID()) {
    Host().ShowMessageOver(owner, LoadString(IDS_HV_RELOGIN_OTHER_UID), MB_OK | MB_ICONEXCLAMATION);
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() Relogin different UID account.");
    FailStep(kFailOtherUID);
    return 0;
  }
  MainLog()(KVLOG_INFO).Write("Trade UID: %s", HideLoginNameTail(uid).c_str());
  server->TradeUID(uid);
  extTradePermission_ = result->GetPermission() == kPermissionYes;

  CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  int accountCount = result->GetAccCount();
  if (result->IsTestAccount()) {
    trade.testAccount = TRUE;
    MainLog()(KVLOG_INFO).Write("Test Account !!");
  } else {
    trade.testAccount = FALSE;
    if (accountCount <= 0) {
      MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() GetAccCount return 0.");
      FailStep(kFailNoAccount);
      return 0;
    }
  }

  const std::string& tsid = server->GetTSID();
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(tsid);
  if (service != nullptr && service->UpdateMainUID().empty()) {
    MainLog()(KVLOG_INFO).Write("Primary UID: %s", HideLoginNameTail(uid).c_str());
    service->UpdateMainUID(uid);
    service->SetUID(uid);
  }

  std::string password = trade.MethodPassword();
  HVP_USERINFO user;
  std::memset(&user, 0, sizeof user);
  PutRecordField(user.uid, sizeof user.uid, uid);
  PutRecordField(user.password, sizeof user.password, password);
  object->SetUserInfo(&user);
  WipeBytes(&user, sizeof user);

  if (fresh != 0) object->ClearAccount();
  if (service != nullptr) service->AddUserAcc(uid, uid);
  for (int i = 0; i < accountCount; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (!result->GetAccInfo(i, &account)) continue;
    if (account.noticeFlag != 0) {
      // A notice account is shown to the user and not kept.
      Host().ShowMessageOver(owner, RecordFieldText(account.notice, sizeof account.notice), MB_OK | MB_ICONINFORMATION);
      WipeBytes(&account, sizeof account);
      continue;
    }
    PutRecordField(account.password, sizeof account.password, password);
    object->AddAccount(&account);
    if (service != nullptr) service->AddAccInfo(account);
    MainLog()(KVLOG_INFO).Write(
        "[Account] UID:%s TradeID:%s ChangePwd:%d Credit:%d MsgServer:%s Port:%d MsgID:%s MsgServerName:%s "
        "Flag:%d Creator:%s",
        HideLoginNameTail(RecordFieldText(account.uid, sizeof account.uid)).c_str(),
        RecordFieldText(account.tradeId, sizeof account.tradeId).c_str(),
        account.changePwd, account.credit, RecordFieldText(account.msgServer, sizeof account.msgServer).c_str(),
        account.msgPort, RecordFieldText(account.msgId, sizeof account.msgId).c_str(),
        RecordFieldText(account.msgServerName, sizeof account.msgServerName).c_str(), account.accountFlag,
        RecordFieldText(account.creator, sizeof account.creator).c_str());
    WipeBytes(&account, sizeof account);
  }
  WipeString(password);
  // The identities the user keeps beside this login are read again, and this login's entry takes its accounts.
  if (CAccountMgr* mgr = Host().GetAccountMgr()) {
    mgr->Reload(CConfig::GetUserRoot() + "/Data");
    UpdateUIDItems(uid, result);
  }
  Host().SwitchTradeBars();

  if (service != nullptr) {
    service->SetAuthKey(uid, result->GetAuthKey());
    service->ClearLoginRecords(uid);
  }
  AddCARecords(result, uid, object, service);

  KVSSetExtra(result->GetExtra().c_str());
  KVSSetTradeExtra(result->GetTradeExtra().c_str());
  if (service != nullptr) {
    if (service->UpdateMainUID() == uid) {
      char multi[32] = {};
      if (KVSGetTradeExtraValue(kExtraMultiUID, multi, sizeof multi)) service->SetMultiUID(std::atoi(multi));
      service->LoadUidFile(TRUE);
    }
    service->SetLoggedIn(uid, 1);
  }

  server->InitTDates(result);
  MainLog()(KVLOG_INFO).Write("Handle Trade Date...");

  if (flag != 0) return 1;
  return TradeEditionLogin(index, result, uid, owner);
}

namespace {

QuoteAccountTexts QuoteTexts(const HVP_QUOTEACCINFO& quote) {
  QuoteAccountTexts texts;
  texts.exchRights = RecordFieldText(quote.exchRights, sizeof quote.exchRights);
  texts.accountName = RecordFieldText(quote.accountName, sizeof quote.accountName);
  texts.pullFreq = RecordFieldText(quote.pullFreq, sizeof quote.pullFreq);
  texts.settings = RecordFieldText(quote.settings, sizeof quote.settings);
  return texts;
}

// A text of the quote record into a field of the market-data server record, cut to what the field holds.
template <std::size_t N, std::size_t M>
void CopyServerText(char (&target)[N], const char (&source)[M]) {
  std::string text = RecordFieldText(source, M);
  if (text.size() >= N) text.resize(N - 1);
  std::memset(target, 0, N);
  std::memcpy(target, text.data(), text.size());
}

}  // namespace

void CMgrHV2::TakeQuoteServers(const HVP_QUOTEACCINFO& quote) {
  KVS_HQSINFO* block = dataService_ != nullptr ? dataService_->GetHqsBlock() : nullptr;
  if (block == nullptr) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() no market-data server record for the quote servers.");
    return;
  }
  CopyServerText(block->htmlServer, quote.server1);
  CopyServerText(block->dbServer, quote.server2);
  CopyServerText(block->rtServer, quote.server3);
  CopyServerText(block->rtServerPull, quote.server4);
  block->rtPort = quote.port;
}

// The login service's user extra values a trade-edition login hands on: the RT version, the message board's
// address and the pull frequencies of the entitled exchanges.
void CMgrHV2::PassOnUserExtras(const QuoteAccountTexts& quote) {
  char value[1024] = {};
  if (dataService_ != nullptr && KVSGetTradeUserExtraValue(kExtraRTVersion, value, sizeof value) && value[0] != '\0')
    dataService_->SetRTVersion(std::atoi(value));
  std::memset(value, 0, sizeof value);
  if (KVSGetTradeUserExtraValue(kExtraMsgWebUrl, value, sizeof value) && value[0] != '\0') Host().SetMsgBoardUrl(value);
  MainLog()(KVLOG_INFO).Write("ExchPullFreq: %s", quote.pullFreq.c_str());
  if (dataService_ != nullptr) dataService_->SetPullFrequencies(quote.exchRights, quote.pullFreq);
}

int CMgrHV2::TradeEditionLogin(int, ITSResultLogin* result, const std::string& uid, CWnd* owner) {
  HVP_QUOTEACCINFO quote;
  std::memset(&quote, 0, sizeof quote);
  if (!result->GetQuoteAccInfo(&quote)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() GetQuoteAccInfo Failed.");
    FailStep(kFailNoQuoteAccount);
    return 0;
  }
  if (RecordFieldText(quote.exchRights, sizeof quote.exchRights).empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::HandleConnResult() %s(TradeUID:%s) has not any exchange right.",
                                   RecordFieldText(quote.accountName, sizeof quote.accountName).c_str(), uid.c_str());
    lastError_ = Host().GetNoticeText(kNoticeNoExchangeRight);
    return 0;
  }
  KVSSetUserExtra(result->GetUserExtra().c_str());
  TakeQuoteServers(quote);
  CUserSettings& settings = GetUserSettings();
  settings.SetQuoteAccount(QuoteTexts(quote));
  settings.LoginName(uid);
  std::string password = settings.TradeLogin().MethodPassword();
  settings.Password(password);
  WipeString(password);
  HQSetAuth(settings.Key(), settings.ExchID(), settings.NewsID(), settings.AppID());
  HVSetAuth(settings.Key().c_str());
  HQMsgSetAuth(settings.Key());
  PassOnUserExtras(settings.GetQuoteAccount());

  // The data set: a change while the program runs cannot be taken in without a restart.
  char value[256] = {};
  std::string dataSet = KVSGetTradeUserExtraValue(kExtraDataSet, value, sizeof value) ? value : "";
  if (dataSet.empty()) dataSet = LoadString(IDS_HV_DEFAULT_DATASET);
  std::string previous;
  CRegConfig user;
  if (user.Open(REGCONFIG_ROOT_USER)) user.GetString(kRegSettingsSection, kRegDataSet, previous);
  if (previous.empty()) previous = LoadString(IDS_HV_DEFAULT_DATASET);
  if (user.IsOpen()) user.SaveString(kRegSettingsSection, kRegDataSet, dataSet);
  settings.DataSet(dataSet);
  if (dataSet != previous) {
    std::string host = RecordFieldText(quote.server2, sizeof quote.server2);
    if (Host().IsAppInitDone() || !HQRefreshBegin(host, settings.Key(), dataSet)) g_restartNeeded.store(true);
  }
  if (g_restartNeeded.load()) {
    Host().ShowMessageOver(owner, LoadString(IDS_HV_RESTART_NEEDED), MB_OK | MB_ICONEXCLAMATION);
    lastLoginErrNo_ = kLoginErrShown;
    return 0;
  }
  Host().OnTradeLoginCompleted();
  return 1;
}
