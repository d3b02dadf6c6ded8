/*
 * Publishes one trade service's accounts and trading dates and keeps dates and holdings fresh on a
 * worker thread. Starting publishes the login and, for trade bar type 0, builds the holding
 * handlers and starts the worker, which sleeps on a word of signal bits and looks for due work
 * whenever a wait ends without a signal. Dates arrive with the login result or through the
 * worker's own requests; both ways end in SetTDate and SetAccTDate, which store them under
 * dateLock_ and pass them to the KVS and HV calls. A stop signals the worker, joins it and only
 * then drops what it worked on.
 */
#include "services/TradeSvcKvc2.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <cstring>
#include <random>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "config/UserSettings.h"
#include "services/HoldingHandler.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/ProxyRef.h"
#include "services/SecretWipe.h"
#include "services/WorkerWait.h"

namespace {

// A trading date is requested again this long after it was taken in.
constexpr std::int64_t kTDateRefreshSeconds = 1800;
// Retries are spread over this many seconds.
constexpr int kRandomDelaySpan = 60;
// The worker: its wake-ups, the longest wait for one of its requests, the bound of a stop.
constexpr int kSignalStop = 1;
// The signals are single bits, so several can be pending in one word: holdings and date together
// make 6.
constexpr int kSignalHoldings = 2;
constexpr int kSignalDate = 4;
constexpr DWORD kWorkerWakeMs = 1000;
constexpr DWORD kWorkerRequestWaitMs = 120000;
constexpr DWORD kWorkerStopWaitMs = 5000;
constexpr std::int64_t kHoldingsPeriodSeconds = 1800;
constexpr std::int64_t kHoldingsRetrySeconds = 60;

// One value shared by the workers of all services. It is read at each request, so a change counts
// from the next request on; setting 0 brings back the default of 120000 ms.
std::atomic<DWORD> g_workerRequestWaitMs{kWorkerRequestWaitMs};

}  // namespace

CTradeSvcKvc2::CTradeSvcKvc2(const std::string& tsid, const std::string& name) : CTradeService(tsid), name_(name) {}

CTradeSvcKvc2::~CTradeSvcKvc2() {
  // The worker uses tsObject_ for its requests, so it has to be joined before the reference is
  // given back.
  StopThread();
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
  // A second call keeps the object already held; fetching again would overwrite the reference that
  // the destructor releases.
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
    // The last byte is forced to zero so that a name filling the whole buffer still ends inside
    // it. An empty name leaves the present one unchanged.
    text.text[sizeof text.text - 1] = '\0';
    TSName(text.text);
  }
  config->Release();
}

// The answer 0 also covers a missing service object and a failed query.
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
  if (!PublishTradeLogin()) return FALSE;
  // With another trade bar type the login is published and nothing more: no handlers and no
  // worker.
  if (TradeBarType() != 0) return TRUE;
  // A worker still running goes first, with the handlers of its pass.
  if (worker_.joinable()) StopThread();
  // The handlers have to exist before the thread starts, since the worker walks holdings_ without
  // a lock.
  CreateHoldingHandlers();
  // A worker that cannot start is only logged. The login is already published, so the answer stays
  // TRUE.
  if (!StartThread()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartProcTradeData() StartThread fail.\n");
  return TRUE;
}

// Makes one handler for each account whose kind CHoldingHandler::Create accepts and passes over
// the rest. It uses tsObject_ unchecked, so it may run only after PublishTradeLogin has answered
// TRUE.
void CTradeSvcKvc2::CreateHoldingHandlers() {
  holdings_.clear();
  std::string password = GetUserSettings().TradeLogin().MethodPassword();
  int count = tsObject_->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (!tsObject_->GetAccount(i, &account)) continue;
    std::unique_ptr<CHoldingHandler> handler = CHoldingHandler::Create(account.kind);
    if (handler) {
      HVP_ACCOUNT_INFO record;
      std::memset(&record, 0, sizeof record);
      PutRecordField(record.uid, sizeof record.uid, RecordFieldText(account.uid, sizeof account.uid));
      PutRecordField(record.tradeId, sizeof record.tradeId, RecordFieldText(account.tradeId, sizeof account.tradeId));
      PutRecordField(record.tradeKey, sizeof record.tradeKey,
                     RecordFieldText(account.tradeKey, sizeof account.tradeKey));
      PutRecordField(record.password, sizeof record.password, password);
      PutRecordField(record.creator, sizeof record.creator, RecordFieldText(account.creator, sizeof account.creator));
      handler->SetAccountRecord(&record);
      handler->SetOwner(this);
      // The record holds the password and the trade key, so it is wiped as soon as the handler has
      // been given it. It is also a local of this block, so the handler cannot go on using the
      // pointer.
      WipeBytes(&record, sizeof record);
      holdings_.push_back(std::move(handler));
    }
    WipeBytes(&account, sizeof account);
  }
  // The local password is needed until the last account's record is filled, so it is wiped after
  // the loop.
  WipeString(password);
}

// Answers FALSE only without a service id or service object. An account that cannot be read or
// added is logged and skipped, and the remaining ones are still published.
BOOL CTradeSvcKvc2::PublishTradeLogin() {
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
    // Only the kind, trade id, name and the two UIDs are passed on; the rest of the record, the
    // trade key included, is wiped before the publishing call.
    WipeBytes(&account, sizeof account);
    if (!KVSAddTSAccount(tsid.c_str(), &info))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartProcTradeData() KVSAddTSAccount fails.\n");
    // The worker refreshes the trading dates of each account kind.
    if (TradeBarType() == 0) AddDateKind(info.kind);
  }
  // The status is set after the accounts, so they have been handed over by the time the service
  // counts as logged in.
  if (!KVSSetTSStatus(tsid.c_str(), KVS_TS_STATUS_LOGGED_IN))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartProcTradeData() KVSSetTSStatus fail.\n");
  return TRUE;
}

BOOL CTradeSvcKvc2::StopProcTradeData() {
  const std::string& tsid = GetTSID();
  if (tsid.empty() || tsObject_ == nullptr) return FALSE;
  // The worker ends before the accounts are cleared, so it cannot publish dates for the service in
  // between. Without a worker this returns at once.
  StopThread();
  if (!KVSClearTSAccount(tsid.c_str()))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StopProcTradeData() KVSClearTSAccount fail.\n");
  if (!KVSSetTSStatus(tsid.c_str(), 0))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StopProcTradeData() KVSSetTSStatus fail.\n");
  return TRUE;
}

// Without a deal manager the type is 0, the one that runs the worker.
int CTradeSvcKvc2::TradeBarType() {
  CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetTradeBarType() : 0;
}

// Each kind is kept once, because UpdateTDates sends one request per entry.
void CTradeSvcKvc2::AddDateKind(int kind) {
  if (std::find(dateKinds_.begin(), dateKinds_.end(), kind) == dateKinds_.end()) dateKinds_.push_back(kind);
}

// Splits the number by its decimal places and gives local midnight of that day: 20240315 becomes
// year 2024, month 3, day 15. The answer 0 means no usable date. Days before 1970 pass the range
// test but end as 0 too, because their time is negative.
std::time_t CTradeSvcKvc2::DateToTime(int yyyymmdd) {
  int year = yyyymmdd / 10000;
  int month = yyyymmdd / 100 % 100;
  int day = yyyymmdd % 100;
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  // With -1 the C library works out itself whether daylight saving time holds on that day.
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
  // The remainder gives 0 to 59 seconds. The lock is needed because each draw changes the
  // generator's state.
  return static_cast<int>(generator() % kRandomDelaySpan);
}

BOOL CTradeSvcKvc2::InitTDates(ITSResultLogin* result) {
  if (result == nullptr) return FALSE;
  std::int64_t now = std::time(nullptr);
  std::int64_t serverTime = result->GetServerTime();
  // The offset turns server times into local ones. With a local time of 1000 and a server time of
  // 970 it is 30, so a change the server sets at 1500 is due at 1530 local time. Without a server
  // time it is 0.
  std::int64_t offset = serverTime > 0 ? now - serverTime : 0;
  // Cleared once before both loops, because SetAccTDate and SetTDate only add to the maps;
  // clearing between them would lose the account dates' sessions.
  ClearSubTypeMaps();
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
    // Two kinds are in play: the record's dateKind is what a later request asks for, while kind is
    // part of the key in tdates_.
    AddDateKind(record.dateKind);
    SetTDate(kind, record, offset);
    // Taken only now because SetTDate locks dateLock_ itself and the mutex is not recursive.
    std::lock_guard<std::mutex> lock(dateLock_);
    auto it = tdates_.find({kind, record.subType});
    // The dates of the login are fresh, so the worker asks again only after half an hour. A record
    // that SetTDate refused may have no entry, hence the test before.
    if (it != tdates_.end()) it->second.nextUpdate = now + kTDateRefreshSeconds;
  }
  return TRUE;
}

BOOL CTradeSvcKvc2::SetTDate(int kind, const HVP_TDATEINFO& record, std::int64_t offset) {
  // A zero date means there is nothing to set and is not logged, unlike a date that cannot be
  // converted.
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
    // A new key makes an entry and a known one is overwritten. Only the record and nextAdjust are
    // written; nextUpdate is left to InitTDates and UpdateTDates. The entry stays even if one of
    // the publishing calls below fails.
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
  // The proxy keeps the same date in its own form (the same layout).
  HVP_TDATE hvDate;
  // The bytes are copied as they are, so the two structures have to be changed together.
  std::memcpy(&hvDate, &tdate, sizeof hvDate);
  if (!HVSetTDate(tsid.c_str(), kind, &hvDate)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::SetTDate() HVSetTDate fail.\n");
    return FALSE;
  }
  std::string ids = RecordFieldText(record.ids, sizeof record.ids);
  std::size_t start = 0;
  // Splits the list at commas and skips empty pieces. For "A,B" start goes 0, 2, 4: the pieces are
  // A and B, and 4 is past the length of 3, which ends the loop.
  while (start <= ids.size()) {
    std::size_t end = ids.find(',', start);
    if (end == std::string::npos) end = ids.size();
    std::string id = ids.substr(start, end - start);
    if (!id.empty()) {
      KVSSetID2SubTT(tsid.c_str(), id.c_str(), kind, record.subType);
      HVSetID2SubTT(tsid.c_str(), id.c_str(), kind, record.subType);
    }
    start = end + 1;
  }
  return TRUE;
}

// Works like SetTDate, but with one entry per account kind and a single date to check. The
// record's list gives sub type numbers, each of which is tied to the record's session.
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
  // The same splitting as in SetTDate: "1,2" ties the sub types 1 and 2 to the session.
  while (start <= numbers.size()) {
    std::size_t end = numbers.find(',', start);
    if (end == std::string::npos) end = numbers.size();
    std::string number = numbers.substr(start, end - start);
    if (!number.empty()) {
      KVSSetSubTT2Session(tsid.c_str(), std::atoi(number.c_str()), record.session);
      HVSetSubTT2Session(tsid.c_str(), std::atoi(number.c_str()), record.session);
    }
    start = end + 1;
  }
  return TRUE;
}

// Both sides are emptied together because SetTDate and SetAccTDate fill both.
void CTradeSvcKvc2::ClearSubTypeMaps() {
  KVSClearTDateSubTTMap(GetTSID().c_str());
  HVTDateClearSubTTMap(GetTSID().c_str());
}

// The date comes back as the yyyymmdd number of the record; 0 when the account kind has none.
int CTradeSvcKvc2::GetAccTDate(int accountKind) const {
  std::lock_guard<std::mutex> lock(dateLock_);
  auto it = accTdates_.find(accountKind);
  return it != accTdates_.end() ? it->second.record.date : 0;
}

// The caller gets a copy made under the lock, since the worker may replace the entry right
// afterwards.
BOOL CTradeSvcKvc2::GetTDateRecord(int dateKind, int subType, HVP_TDATEINFO* out) const {
  std::lock_guard<std::mutex> lock(dateLock_);
  auto it = tdates_.find({dateKind, subType});
  if (it == tdates_.end() || out == nullptr) return FALSE;
  *out = it->second.record;
  return TRUE;
}

// Either pointer may be null when the caller wants only the other time. Both times are in local
// clock seconds.
BOOL CTradeSvcKvc2::GetTDateTimes(int dateKind, int subType, std::int64_t* nextAdjust,
                                  std::int64_t* nextUpdate) const {
  std::lock_guard<std::mutex> lock(dateLock_);
  auto it = tdates_.find({dateKind, subType});
  if (it == tdates_.end()) return FALSE;
  if (nextAdjust != nullptr) *nextAdjust = it->second.nextAdjust;
  if (nextUpdate != nullptr) *nextUpdate = it->second.nextUpdate;
  return TRUE;
}

// ---- The worker -----------------------------------------------------------------------------------------------

void CTradeSvcKvc2::SetWorkerRequestWaitMs(DWORD ms) { g_workerRequestWaitMs.store(ms > 0 ? ms : kWorkerRequestWaitMs); }

DWORD CTradeSvcKvc2::WorkerRequestWaitMs() { return g_workerRequestWaitMs.load(); }

void CTradeSvcKvc2::Signal(int what) {
  {
    std::lock_guard<std::mutex> lock(signalMutex_);
    // Bits are added to those already waiting, so different signals do not displace each other and
    // repeated ones merge into one.
    signals_ |= what;
  }
  signalCv_.notify_all();
}

int CTradeSvcKvc2::WaitSignals(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(signalMutex_);
  // The condition looks at the word itself, so a signal sent before the wait began is not missed
  // and a spurious wake-up does not end the wait. A timeout gives 0.
  signalCv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signals_ != 0; });
  // The stop outranks the others and stays set; the others are taken.
  if (signals_ & kSignalStop) return kSignalStop;
  // All pending bits are taken at once: with holdings and date waiting the caller gets 6 and the
  // word is 0 again.
  int taken = signals_;
  signals_ = 0;
  return taken;
}

// Reads the stop bit without taking it, so request waits and handlers can ask as often as they
// need.
bool CTradeSvcKvc2::IsStopping() const {
  std::lock_guard<std::mutex> lock(signalMutex_);
  return (signals_ & kSignalStop) != 0;
}

// The marks are set before the signal, so the worker finds them when it wakes. The signal goes out
// even when no handler has that market; the pass then refreshes nothing.
void CTradeSvcKvc2::MarkHoldings(int marketKind) {
  for (const auto& handler : holdings_) {
    if (handler->GetMarketKind() == marketKind) handler->Mark();
  }
  Signal(kSignalHoldings);
}

void CTradeSvcKvc2::SignalAction(int action) {
  action_.store(action);
  // The callers' action codes are account types: the holdings of that market are refreshed.
  MarkHoldings(action);
}

// The worker answers this with a request for every date kind.
void CTradeSvcKvc2::SignalDateChange() { Signal(kSignalDate); }

BOOL CTradeSvcKvc2::StartThread() {
  StopThread();
  {
    std::lock_guard<std::mutex> lock(signalMutex_);
    // WaitSignals leaves the stop bit set, so without this a restarted worker would end at its
    // first wait.
    signals_ = 0;
  }
  continue_.store(1);
  // The previous worker left the event set; StopThread's timed wait would otherwise end at once.
  // This and the values around it have to be in place before the thread starts.
  workerDone_.ResetEvent();
  // The first full holdings refresh is due half an hour after the start; until then the worker
  // refreshes only marked handlers.
  nextHoldings_.store(static_cast<std::int64_t>(std::time(nullptr)) + kHoldingsPeriodSeconds);
  // The std::thread constructor reports a failure by throwing, which is turned into FALSE here.
  try {
    worker_ = std::thread([this] { ThreadProc(); });
  } catch (const std::system_error&) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StartThread() AfxBeginThread fail.\n");
    return FALSE;
  }
  return TRUE;
}

// Must not be called on the worker itself, which would then wait for its own end. Without a worker
// it does nothing.
BOOL CTradeSvcKvc2::StopThread() {
  if (!worker_.joinable()) return TRUE;
  Signal(kSignalStop);
  // Every wait of the worker also watches the stop, so it ends within one request. One still running after the
  // bound is logged and waited for: a thread is never killed.
  if (workerDone_.Wait(kWorkerStopWaitMs) != WAIT_OBJECT_0)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::StopThread() %s: the worker still runs after %u ms.\n",
              GetTSID().c_str(), static_cast<unsigned>(kWorkerStopWaitMs));
  // This wait has no limit. After it no worker code runs any more, so the handlers and date kinds
  // can be cleared without a lock.
  worker_.join();
  holdings_.clear();
  {
    std::lock_guard<std::mutex> lock(dateLock_);
    tdates_.clear();
  }
  dateKinds_.clear();
  return TRUE;
}

void CTradeSvcKvc2::ThreadProc() {
  bool empty;
  {
    std::lock_guard<std::mutex> lock(dateLock_);
    empty = tdates_.empty();
  }
  // A worker that starts without any stored date asks for all kinds at once instead of waiting for
  // one to fall due.
  if (empty) UpdateTDates(-1);
  while (continue_.load() == 1) {
    int signals = WaitSignals(kWorkerWakeMs);
    if (signals & kSignalStop) break;
    if (signals & kSignalHoldings) UpdateHoldings(false);
    // The flag is tested again before each further step, because a request cut short by a stop
    // sets it to 0.
    if (continue_.load() == 1 && (signals & kSignalDate)) UpdateTDates(-1);
    // Due times are looked at only when the wait ran out without a signal. At most one due date
    // kind is handled per round; another one follows at a later wake-up.
    if (continue_.load() == 1 && signals == 0) {
      if (std::time(nullptr) >= nextHoldings_.load()) UpdateHoldings(true);
      int kind = 0;
      if (continue_.load() == 1 && CheckNextTDate(std::time(nullptr), &kind)) UpdateTDates(kind);
    }
  }
  // Lets StopThread's timed wait end; the join follows it.
  workerDone_.SetEvent();
}

// With all every handler updates, otherwise only the marked ones refresh. The handlers receive the
// stop test and the address of continue_, and the pass ends as soon as that flag is 0.
void CTradeSvcKvc2::UpdateHoldings(bool all) {
  auto stopped = [this] { return IsStopping(); };
  for (const auto& handler : holdings_) {
    if (all) {
      handler->Update(stopped, &continue_);
    } else {
      handler->RefreshIfMarked(stopped, &continue_);
    }
    if (continue_.load() == 0) break;
  }
  // Without a service object the next pass comes after 60 seconds, otherwise after 1800. A pass
  // over marked handlers starts this time anew as well.
  const std::int64_t delay = tsObject_ != nullptr ? kHoldingsPeriodSeconds : kHoldingsRetrySeconds;
  nextHoldings_.store(static_cast<std::int64_t>(std::time(nullptr)) + delay);
}

// The kind -1 stands for all kinds. The answer is that of the last request made, and FALSE when no
// kind matched.
BOOL CTradeSvcKvc2::UpdateTDates(int kind) {
  if (tsObject_ == nullptr) return FALSE;
  BOOL result = FALSE;
  const std::vector<int> kinds = dateKinds_;
  for (int dateKind : kinds) {
    if (kind != -1 && dateKind != kind) continue;
    result = UpdateTDate(dateKind);
    // After a stop the due times are left alone, since the entries are dropped anyway.
    if (continue_.load() == 0) break;
    std::int64_t now = std::time(nullptr);
    std::lock_guard<std::mutex> lock(dateLock_);
    for (auto& [key, entry] : tdates_) {
      // Entries are matched by the kind that was requested, not by their key. With now at 10000,
      // success sets the next request to 11800; a failure sets it to between 10000 and 10059,
      // drawn separately for each entry.
      if (entry.record.date > 0 && entry.record.dateKind == dateKind)
        entry.nextUpdate = now + (result ? kTDateRefreshSeconds : RandomDelaySeconds());
    }
  }
  return result;
}

// Sends one request, waits for it and takes its dates in. FALSE means no answer was taken in; a
// single record refused by SetTDate or SetAccTDate does not change a TRUE.
BOOL CTradeSvcKvc2::UpdateTDate(int dateKind) {
  HVP_TDATE_REQUEST query{dateKind};
  CProxyRef<ITSRequest> request;
  if (!HVPRequest_TDate(tsObject_, request.Out(), &query) || !request) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::UpdateTDate() HVPRequest_TDate fail.\n");
    return FALSE;
  }
  CEvent done(FALSE, FALSE);
  HVP_NOTIFYPARAM notify;
  notify.event = &done;
  if (request->Call(&notify) < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::UpdateTDate() Call fail.\n");
    return FALSE;
  }
  WorkerWaitResult waited = WaitRequestOrStop(done, g_workerRequestWaitMs.load(), [this] { return IsStopping(); });
  if (waited != WorkerWaitResult::Completed) {
    // The notify parameter points at the local event, so a request that has not finished is
    // cancelled before the function returns.
    if (request->Cancel() < 0) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::UpdateTDate() Cancel fail.\n");
    // Only a stop clears the flag, which makes UpdateTDates and ThreadProc leave. A timeout counts
    // as an ordinary failure and is tried again.
    if (waited == WorkerWaitResult::Stopped) continue_.store(0);
    return FALSE;
  }
  CProxyRef<ITSResult> result;
  if (!request->GetResult(result.Out()) || !result) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::UpdateTDate() GetResult fail.\n");
    return FALSE;
  }
  if (int code = result->GetResultCode(); code != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::UpdateTDate() GetResultCode() is %d\n", code);
    return FALSE;
  }
  CProxyRef<ITSResultTDate> dates;
  if (!HVPResult_TDate(result.Get(), dates.Out()) || !dates) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::UpdateTDate() HVPResult_TDate fail.\n");
    return FALSE;
  }
  std::int64_t now = std::time(nullptr);
  std::int64_t serverTime = dates->GetServerTime();
  // Worked out anew for each answer, so it follows changes between the clocks. A local clock 40
  // seconds behind gives -40, and a change at server time 1000 is due at 960 local time.
  std::int64_t offset = serverTime > 0 ? now - serverTime : 0;
  // Done only once the answer is in hand, so a failed request leaves the old maps in use.
  ClearSubTypeMaps();
  for (int i = 0; i < dates->GetAccTDateCount(); ++i) {
    int kind = 0;
    HVP_ACCTDATEINFO record{};
    if (dates->GetAccTDate(i, &kind, &record)) SetAccTDate(kind, record, offset);
  }
  for (int i = 0; i < dates->GetTDateCount(); ++i) {
    int kind = 0;
    HVP_TDATEINFO record{};
    if (dates->GetTDate(i, &kind, &record)) SetTDate(kind, record, offset);
  }
  return TRUE;
}

// The format has to take an integer and then a string, in that order. The time is shown as local
// time, for example 20240315-090000.
void CTradeSvcKvc2::LogAdjust(const char* format, int kind, std::int64_t adjust) const {
  std::time_t time = static_cast<std::time_t>(adjust);
  std::tm local{};
  localtime_r(&time, &local);
  std::string text = StrFormat("%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, local.tm_sec);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, format, kind, text.c_str());
}

// Finds the first due entry and puts the kind to request into kind. Within an entry a passed
// change time comes before an old update; account dates are looked at only when no trading date is
// due. On FALSE kind is not written.
BOOL CTradeSvcKvc2::CheckNextTDate(std::int64_t now, int* kind) {
  // Held until the return. The request itself is made by the caller afterwards, because
  // UpdateTDates takes the same lock.
  std::lock_guard<std::mutex> lock(dateLock_);
  for (auto& [key, entry] : tdates_) {
    if (entry.record.date <= 0) continue;
    // The change time has passed, so the next date already known is published at once, without
    // waiting for the server's answer.
    if (now >= entry.nextAdjust) {
      // A non-zero override wins: type 3 with override 5 publishes under 5, with override 0 under
      // 3.
      int type = entry.record.typeOverride != 0 ? entry.record.typeOverride : entry.record.type;
      KVS_TDATE tdate{};
      tdate.date = DateToTime(entry.record.nextDate);
      tdate.value = entry.record.nextValue;
      tdate.lastDate = DateToTime(entry.record.lastDate);
      if (!KVSSetTDate(GetTSID().c_str(), type, &tdate))
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSvcKvc2::CheckNextTDate() KVSSetTDate fail.\n");
      // Logged before nextAdjust moves, so the line shows the time that expired.
      LogAdjust("CTradeSvcKvc2::CheckNextTDate(): NextAdjust Expire: Type=%d AdjustTime=%s", type, entry.nextAdjust);
      *kind = entry.record.dateKind;
      // Without this the entry would be due again at every wake-up while requests fail. A
      // successful request replaces it through SetTDate.
      entry.nextAdjust = now + RandomDelaySeconds();
      return TRUE;
    }
    // nextUpdate is not moved here; UpdateTDates does that for the entries of the requested kind.
    if (now >= entry.nextUpdate) {
      *kind = entry.record.dateKind;
      return TRUE;
    }
  }
  for (auto& [accountKind, entry] : accTdates_) {
    if (entry.record.date <= 0 || now < entry.nextAdjust) continue;
    LogAdjust("CTradeSvcKvc2::CheckNextAccTDate(): NextAdjust Expire: AccType=%d AdjustTime=%s", accountKind,
              entry.nextAdjust);
    *kind = entry.record.refreshKind;
    // Put off by up to 59 seconds for the same reason as above; SetAccTDate sets the real time
    // when the answer arrives.
    entry.nextAdjust = now + RandomDelaySeconds();
    return TRUE;
  }
  return FALSE;
}
