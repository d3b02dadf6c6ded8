#include "ext/login/KvsTrade.h"

#include <cstring>
#include <mutex>

#include "ext/base/KVLog.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "platform/core/TextCompare.h"

namespace {

struct TradeSide {
  std::mutex mutex;
  std::map<std::string, KVSTradeServiceState> services;
  std::string extra;
  std::string tradeExtra;
  std::string userExtra;
};

TradeSide& T() {
  static TradeSide side;
  return side;
}

std::string TradeStr(const char* text) { return text ? std::string(text) : std::string(); }


// The value of a key in a "Key=Value;Key=Value" text; false when the key has no entry.
bool ExtraValue(const std::string& text, const std::string& key, std::string& value) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(start, end - start);
    std::size_t equals = entry.find('=');
    if (equals != std::string::npos && entry.compare(0, equals, key) == 0 && equals == key.size()) {
      value = entry.substr(equals + 1);
      return true;
    }
    start = end + 1;
  }
  return false;
}

BOOL FillValue(const std::string& text, const char* key, char* buffer, int size) {
  std::string value;
  if (key == nullptr || buffer == nullptr || size <= 0 || !ExtraValue(text, key, value)) return FALSE;
  if (value.size() >= static_cast<std::size_t>(size)) return FALSE;
  std::memcpy(buffer, value.data(), value.size());
  buffer[value.size()] = '\0';
  return TRUE;
}

// The state of a named service, created on first use; null for an empty id. The caller holds the lock.
KVSTradeServiceState* Service(const char* tsid) {
  std::string id = TradeStr(tsid);
  if (id.empty()) return nullptr;
  return &T().services[id];
}

// What a service keeps for an account and kind in one of its per-account maps; FALSE when nothing was kept.
template <class Value>
BOOL GetKept(std::map<std::pair<std::string, int>, Value> KVSTradeServiceState::*kept, const char* tsid,
             const char* tradeId, int kind, Value* out) {
  if (out == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(T().mutex);
  auto service = T().services.find(TradeStr(tsid));
  if (service == T().services.end()) return FALSE;
  const auto& map = service->second.*kept;
  auto it = map.find({TradeStr(tradeId), kind});
  if (it == map.end()) return FALSE;
  *out = it->second;
  return TRUE;
}

}  // namespace

BOOL KVSAddTSAccount(const char* tsid, const KVS_ACCOUNTINFO* info) {
  if (info == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  std::string tradeId = RecordFieldText(info->tradeId, sizeof info->tradeId);
  for (KVS_ACCOUNTINFO& account : service->accounts) {
    if (account.kind == info->kind && RecordFieldText(account.tradeId, sizeof account.tradeId) == tradeId) {
      account = *info;
      return TRUE;
    }
  }
  service->accounts.push_back(*info);
  return TRUE;
}

BOOL KVSClearTSAccount(const char* tsid) {
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->accounts.clear();
  service->holdings.clear();
  return TRUE;
}

BOOL KVSSetTSStatus(const char* tsid, int status) {
  {
    std::lock_guard<std::mutex> lock(T().mutex);
    KVSTradeServiceState* service = Service(tsid);
    if (service == nullptr) return FALSE;
    service->status = status;
  }
  // The programs of the service hear of every trade login and logout: their trade windows deal, or stop
  // dealing, on that service's accounts.
  KVS_TSLOGIN_NOTIFY notice{};
  std::strncpy(notice.tsid, tsid, sizeof notice.tsid - 1);
  notice.loggedIn = status != 0 ? 1 : 0;
  if (!KVSPostNotify(KVS_NOTIFY_TRADE_LOGIN, &notice, sizeof notice))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "KVSSetTSStatus(%s, %d) no window hears of it", tsid, status);
  return TRUE;
}

BOOL KVSSetTDate(const char* tsid, int kind, const KVS_TDATE* date) {
  if (date == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->tdates[kind] = *date;
  return TRUE;
}

BOOL KVSGetTDate(const char* tsid, int kind, std::int64_t* date) {
  if (date == nullptr) return FALSE;
  *date = 0;
  std::lock_guard<std::mutex> lock(T().mutex);
  // A read makes no entry for a service never heard of.
  const auto service = T().services.find(TradeStr(tsid));
  if (service == T().services.end()) return FALSE;
  const auto found = service->second.tdates.find(kind);
  if (found == service->second.tdates.end() || found->second.date == 0) return FALSE;
  *date = found->second.date;
  return TRUE;
}

BOOL KVSSetAccTDate(const char* tsid, int kind, const KVS_ACCTDATE* date) {
  if (date == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->accTdates[kind] = *date;
  return TRUE;
}

BOOL KVSClearTDateSubTTMap(const char* tsid) {
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->idSubTypes.clear();
  service->subTypeSessions.clear();
  return TRUE;
}

BOOL KVSSetID2SubTT(const char* tsid, const char* id, int kind, int subType) {
  if (TradeStr(id).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->idSubTypes[id] = {kind, subType};
  return TRUE;
}

BOOL KVSSetSubTT2Session(const char* tsid, int subType, int session) {
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->subTypeSessions[subType] = session;
  return TRUE;
}

BOOL KVSSetAccountHolding(const char* tsid, const char* tradeId, int kind, const char* symbols) {
  if (TradeStr(tradeId).empty()) return FALSE;
  {
    std::lock_guard<std::mutex> lock(T().mutex);
    KVSTradeServiceState* service = Service(tsid);
    if (service == nullptr) return FALSE;
    auto [it, added] = service->holdings.try_emplace({tradeId, kind}, TradeStr(symbols));
    if (!added) {
      if (it->second == TradeStr(symbols)) return TRUE;
      it->second = TradeStr(symbols);
    }
  }
  KVS_HOLDING_NOTIFY notify{};
  std::strncpy(notify.tsid, tsid, sizeof(notify.tsid) - 1);
  std::strncpy(notify.tradeId, tradeId, sizeof(notify.tradeId) - 1);
  notify.kind = kind;
  // Without a notification window (no program listening) the holdings are only kept.
  KVSPostNotify(KVS_NOTIFY_HOLDINGS, &notify, sizeof(notify));
  return TRUE;
}

BOOL KVSGetAccountHolding(const char* tsid, const char* tradeId, int kind, std::string* symbols) {
  return GetKept(&KVSTradeServiceState::holdings, tsid, tradeId, kind, symbols);
}

BOOL KVSSetAccountPositions(const char* tsid, const char* tradeId, int kind, const std::vector<KVSHeldPosition>& held) {
  if (TradeStr(tradeId).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(T().mutex);
  KVSTradeServiceState* service = Service(tsid);
  if (service == nullptr) return FALSE;
  service->positions[{TradeStr(tradeId), kind}] = held;
  return TRUE;
}

BOOL KVSGetAccountPositions(const char* tsid, const char* tradeId, int kind, std::vector<KVSHeldPosition>* held) {
  return GetKept(&KVSTradeServiceState::positions, tsid, tradeId, kind, held);
}

BOOL KVSSetExtra(const char* text) {
  std::lock_guard<std::mutex> lock(T().mutex);
  T().extra = TradeStr(text);
  return TRUE;
}

BOOL KVSSetTradeExtra(const char* text) {
  std::lock_guard<std::mutex> lock(T().mutex);
  T().tradeExtra = TradeStr(text);
  return TRUE;
}

BOOL KVSSetUserExtra(const char* text) {
  std::lock_guard<std::mutex> lock(T().mutex);
  T().userExtra = TradeStr(text);
  return TRUE;
}

BOOL KVSGetTradeExtraValue(const char* key, char* buffer, int size) {
  std::lock_guard<std::mutex> lock(T().mutex);
  return FillValue(T().tradeExtra, key, buffer, size);
}

BOOL KVSGetTradeUserExtraValue(const char* key, char* buffer, int size) {
  std::lock_guard<std::mutex> lock(T().mutex);
  return FillValue(T().userExtra, key, buffer, size);
}

KVSTradeServiceState KVSGetTradeServiceState(const char* tsid) {
  std::lock_guard<std::mutex> lock(T().mutex);
  auto it = T().services.find(TradeStr(tsid));
  return it != T().services.end() ? it->second : KVSTradeServiceState();
}

std::string KVSGetExtra() {
  std::lock_guard<std::mutex> lock(T().mutex);
  return T().extra;
}

std::string KVSGetTradeExtra() {
  std::lock_guard<std::mutex> lock(T().mutex);
  return T().tradeExtra;
}

std::string KVSGetTradeUserExtra() {
  std::lock_guard<std::mutex> lock(T().mutex);
  return T().userExtra;
}

void KVSTradeReset() {
  std::lock_guard<std::mutex> lock(T().mutex);
  T().services.clear();
  T().extra.clear();
  T().tradeExtra.clear();
  T().userExtra.clear();
}
