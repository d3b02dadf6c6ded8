#include "services/TradeSvcKvc2.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

namespace {

// A trading date is requested again this long after it was taken in.
constexpr std::int64_t kTDateRefreshSeconds = 1800;
// Retries are spread over this many seconds.
constexpr int kRandomDelaySpan = 60;

}  // namespace

CTradeSvcKvc2::CTradeSvcKvc2(const std::string& tsid, const std::string& name) : CTradeService(tsid), name_(name) {}

CTradeSvcKvc2::~CTradeSvcKvc2() {
  if (tsObject_ != nullptr) tsObject_->Release();
}

const std::string& CTradeSvcKvc2::TSName(const std::string& value) {
  if (!value.empty()) name_ = value;
  return name_;
}

const std::string& CTradeSvcKvc2::TradeUID(const std::string& value) {
  if (!value.empty()) tradeUid_ = value;
  return tradeUid_;
}

BOOL CTradeSvcKvc2::InitTSObject(CMgrHV2* bridge) {
  if (bridge == nullptr) return FALSE;
  if (tsObject_ != nullptr) return TRUE;
  // The proxy hands out a server's object as soon as its list is read, so no notify parameter is waited on.
  if (!HVPGetTSObject(GetTSID().c_str(), &tsObject_, nullptr) || tsObject_ == nullptr) {
    tsObject_ = nullptr;
    bridge->Host().MainLog()(KVLOG_FAILURE).Write("CTradeSvcKvc2::InitTSObject() HVPGetTSObject fails.\n");
    return FALSE;
  }
  return TRUE;
}

void CTradeSvcKvc2::UpdateNameFromService() {
  if (tsObject_ == nullptr) return;
  ITSConfig* config = nullptr;
  if (!tsObject_->GetConfig(&config) || config == nullptr) return;
  HVP_CONFIGTEXT text;
  std::memset(&text, 0, sizeof text);
  text.kind = HVP_CONFIG_TEXT_NAME;
  if (config->GetText(&text)) {
    text.text[sizeof text.text - 1] = '\0';
    TSName(text.text);
  }
  config->Release();
}

int CTradeSvcKvc2::GetConnState() const {
  int state = 0;
  if (tsObject_ == nullptr || !tsObject_->GetState(&state)) return 0;
  return state;
}

void CTradeSvcKvc2::SetProcessing(BOOL start) {
  if (start) StartProcTradeData();
  else StopProcTradeData();
}

BOOL CTradeSvcKvc2::StartProcTradeData() {
  const std::string& tsid = GetTSID();
  if (tsid.empty() || tsObject_ == nullptr) return FALSE;
  int count = tsObject_->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (!tsObject_->GetAccount(i, &account)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartProcTradeData() GetAccount fails.\n");
      continue;
    }
    KVS_ACCOUNTINFO info;
    std::memset(&info, 0, sizeof info);
    info.kind = account.kind;
    PutRecordField(info.tradeId, sizeof info.tradeId, RecordFieldText(account.tradeId, sizeof account.tradeId));
    PutRecordField(info.name, sizeof info.name, RecordFieldText(account.name, sizeof account.name));
    PutRecordField(info.uid, sizeof info.uid, RecordFieldText(account.uid, sizeof account.uid));
    PutRecordField(info.dispUid, sizeof info.dispUid, RecordFieldText(account.dispUid, sizeof account.dispUid));
    WipeBytes(&account, sizeof account);
    if (!KVSAddTSAccount(tsid.c_str(), &info))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartProcTradeData() KVSAddTSAccount fails.\n");
    AddDateKind(info.kind);
  }
  if (!KVSSetTSStatus(tsid.c_str(), 1))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartProcTradeData() KVSSetTSStatus fail.\n");
  return TRUE;
}

BOOL CTradeSvcKvc2::StopProcTradeData() {
  const std::string& tsid = GetTSID();
  if (tsid.empty() || tsObject_ == nullptr) return FALSE;
  if (!KVSClearTSAccount(tsid.c_str()))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StopProcTradeData() KVSClearTSAccount fail.\n");
  if (!KVSSetTSStatus(tsid.c_str(), 0))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StopProcTradeData() KVSSetTSStatus fail.\n");
  {
    std::lock_guard<std::mutex> lock(dateLock_);
    tdates_.clear();
  }
  dateKinds_.clear();
  return TRUE;
}

void CTradeSvcKvc2::AddDateKind(int kind) {
  if (std::find(dateKinds_.begin(), dateKinds_.end(), kind) == dateKinds_.end()) dateKinds_.push_back(kind);
}

std::time_t CTradeSvcKvc2::DateToTime(int yyyymmdd) {
  int year = yyyymmdd / 10000;
  int month = yyyymmdd / 100 % 100;
  int day = yyyymmdd % 100;
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_isdst = -1;
  std::time_t time = std::mktime(&tm);
  return time > 0 ? time : 0;
}

int CTradeSvcKvc2::RandomDelaySeconds() {
  // One generator for every server's worker, seeded once: seeding from the clock on each thread would hand
  // workers started in the same second the same delays.
  static std::mutex mutex;
  static std::mt19937 generator{std::random_device{}()};
  std::lock_guard<std::mutex> lock(mutex);
  return static_cast<int>(generator() % kRandomDelaySpan);
}

BOOL CTradeSvcKvc2::InitTDates(ITSResultLogin* result) {
  if (result == nullptr) return FALSE;
  std::int64_t now = std::time(nullptr);
  std::int64_t serverTime = result->GetServerTime();
  std::int64_t offset = serverTime > 0 ? now - serverTime : 0;
  const std::string& tsid = GetTSID();
  KVSClearTDateSubTTMap(tsid.c_str());
  for (int i = 0; i < result->GetAccTDateCount(); ++i) {
    int kind = 0;
    HVP_ACCTDATEINFO record;
    std::memset(&record, 0, sizeof record);
    if (result->GetAccTDate(i, &kind, &record)) SetAccTDate(kind, record, offset);
  }
  for (int i = 0; i < result->GetTDateCount(); ++i) {
    int kind = 0;
    HVP_TDATEINFO record;
    std::memset(&record, 0, sizeof record);
    if (!result->GetTDate(i, &kind, &record)) continue;
    AddDateKind(record.dateKind);
    SetTDate(kind, record, offset);
    std::lock_guard<std::mutex> lock(dateLock_);
    auto it = tdates_.find({kind, record.subType});
    if (it != tdates_.end()) it->second.nextUpdate = now + kTDateRefreshSeconds;
  }
  return TRUE;
}

BOOL CTradeSvcKvc2::SetTDate(int kind, const HVP_TDATEINFO& record, std::int64_t offset) {
  if (record.date == 0) return FALSE;
  if (DateToTime(record.date) == 0 || DateToTime(record.nextDate) == 0 || DateToTime(record.lastDate) == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              "CTradeSvcKvc2::SetTDate() date/dateNext/dateLast is invalid.date=%d dateNext=%d dateLast=%d\n",
              record.date, record.nextDate, record.lastDate);
    return FALSE;
  }
  std::int64_t nextChange = record.nextChange;
  if (nextChange == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::SetTDate() timeNext is invalid.\n");
    nextChange = std::time(nullptr) + RandomDelaySeconds();
  }
  {
    std::lock_guard<std::mutex> lock(dateLock_);
    TDateEntry& entry = tdates_[{kind, record.subType}];
    entry.record = record;
    entry.nextAdjust = nextChange + offset;
  }
  KVS_TDATE tdate;
  std::memset(&tdate, 0, sizeof tdate);
  tdate.date = DateToTime(record.date);
  tdate.value = record.value;
  tdate.lastDate = DateToTime(record.lastDate);
  tdate.subType = record.subType;
  const std::string& tsid = GetTSID();
  if (!KVSSetTDate(tsid.c_str(), kind, &tdate)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::SetTDate() KVSSetTDate fail.\n");
    return FALSE;
  }
  std::string ids = RecordFieldText(record.ids, sizeof record.ids);
  std::size_t start = 0;
  while (start <= ids.size()) {
    std::size_t end = ids.find(',', start);
    if (end == std::string::npos) end = ids.size();
    std::string id = ids.substr(start, end - start);
    if (!id.empty()) KVSSetID2SubTT(tsid.c_str(), id.c_str(), kind, record.subType);
    start = end + 1;
  }
  return TRUE;
}

BOOL CTradeSvcKvc2::SetAccTDate(int kind, const HVP_ACCTDATEINFO& record, std::int64_t offset) {
  if (record.date == 0) return FALSE;
  if (DateToTime(record.date) == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::SetAccTDate() date is invalid.date=%d\n", record.date);
    return FALSE;
  }
  std::int64_t nextChange = record.nextChange;
  if (nextChange == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::SetAccTDate() timeNext is invalid.\n");
    nextChange = std::time(nullptr) + RandomDelaySeconds();
  }
  {
    std::lock_guard<std::mutex> lock(dateLock_);
    AccTDateEntry& entry = accTdates_[kind];
    entry.record = record;
    entry.nextAdjust = nextChange + offset;
  }
  const std::string& tsid = GetTSID();
  KVS_ACCTDATE date{DateToTime(record.date)};
  if (!KVSSetAccTDate(tsid.c_str(), kind, &date)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::SetAccTDate() KVSSetAccTDate fail.\n");
    return FALSE;
  }
  std::string numbers = RecordFieldText(record.subTypes, sizeof record.subTypes);
  std::size_t start = 0;
  while (start <= numbers.size()) {
    std::size_t end = numbers.find(',', start);
    if (end == std::string::npos) end = numbers.size();
    std::string number = numbers.substr(start, end - start);
    if (!number.empty()) KVSSetSubTT2Session(tsid.c_str(), std::atoi(number.c_str()), record.session);
    start = end + 1;
  }
  return TRUE;
}

int CTradeSvcKvc2::GetAccTDate(int accountKind) const {
  std::lock_guard<std::mutex> lock(dateLock_);
  auto it = accTdates_.find(accountKind);
  return it != accTdates_.end() ? it->second.record.date : 0;
}

BOOL CTradeSvcKvc2::GetTDateRecord(int dateKind, int subType, HVP_TDATEINFO* out) const {
  std::lock_guard<std::mutex> lock(dateLock_);
  auto it = tdates_.find({dateKind, subType});
  if (it == tdates_.end() || out == nullptr) return FALSE;
  *out = it->second.record;
  return TRUE;
}

BOOL CTradeSvcKvc2::GetTDateTimes(int dateKind, int subType, std::int64_t* nextAdjust,
                                  std::int64_t* nextUpdate) const {
  std::lock_guard<std::mutex> lock(dateLock_);
  auto it = tdates_.find({dateKind, subType});
  if (it == tdates_.end()) return FALSE;
  if (nextAdjust != nullptr) *nextAdjust = it->second.nextAdjust;
  if (nextUpdate != nullptr) *nextUpdate = it->second.nextUpdate;
  return TRUE;
}
