#include "ext/trade/TradeMsgProxy.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/login/NotifyQueue.h"
#include "ext/trade/TradeMsgFollower.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kMsgProxyLog = "TS";

struct MsgSubscription {
  std::string id;
  std::string key;
  int refs = 0;
  int accountFlag = 0;
  // Row n holds record n+1; an empty row has not come yet.
  std::vector<std::string> rows;
  long long last = 0;  // the number of the channel's change that wrote a row last
};

struct MsgConnection {
  std::string tsid;
  std::unique_ptr<CTradeMsgFollower> follower;
};

// A notification to post, built under the channel's lock and posted outside it.
struct Outgoing {
  int type = 0;
  std::vector<BYTE> record;
  std::string dynamic;
};

struct MsgChannel {
  std::mutex mutex;
  HWND window = nullptr;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<MsgSubscription>> subscriptions;
  // The handles given out (a subscription's address), each with its holders.
  std::map<const void*, std::pair<std::shared_ptr<MsgSubscription>, int>> handles;
  std::map<std::string, MsgConnection> connections;
  std::map<std::string, int> serviceStates;
  CNotifyQueue notifies{HVM_NOTIFY_SIZE};
  std::map<int, std::string> dynamic;
  std::deque<int> dynamicOrder;
  int nextDynamic = 0;
  // Guards the receiver of the hand-overs: HVMFini waits for a hand-over under way before the receiver goes.
  std::mutex eventsMutex;
  ITradeMsgEvent* events = nullptr;
};

MsgChannel& C() {
  static MsgChannel channel;
  return channel;
}

std::string Str(const char* text) { return text ? std::string(text) : std::string(); }

void PutText(std::vector<BYTE>& record, int at, int size, const std::string& text) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(record.data() + at, text.data(), n);
  record[at + n] = 0;
}

void PutInt(std::vector<BYTE>& record, int at, int value) { std::memcpy(record.data() + at, &value, sizeof(value)); }

std::vector<BYTE> SymbolRecord(const MsgSubscription& s) {
  std::vector<BYTE> record(HVM_NOTIFY_SIZE, 0);
  PutText(record, HVM_NOTIFY_ID_AT, HVM_NOTIFY_ID_SIZE, s.id);
  PutText(record, HVM_NOTIFY_KEY_AT, HVM_NOTIFY_KEY_SIZE, s.key);
  return record;
}

std::vector<BYTE> StateRecord(const std::string& keys, int state) {
  std::vector<BYTE> record(HVM_NOTIFY_SIZE, 0);
  PutText(record, HVM_NOTIFY_KEYS_AT, HVM_NOTIFY_KEYS_SIZE, keys);
  PutInt(record, HVM_NOTIFY_STATE_AT, state);
  return record;
}

std::string TagField(int tag, const std::string& value) {
  return StrFormat("%d", tag) + HVM_TAG_SEPARATOR + value;
}

// A fill's dynamic data: its subscription, its row and the record.
std::string FillText(const MsgSubscription& s, int row, const std::string& data) {
  return TagField(HVM_TAG_ID, s.id) + HVM_FIELD_SEPARATOR + TagField(HVM_TAG_KEY, s.key) + HVM_FIELD_SEPARATOR +
         TagField(HVM_TAG_ROW, StrFormat("%d", row)) + HVM_FIELD_SEPARATOR + TagField(HVM_TAG_RECORD, data) +
         HVM_TEXT_END;
}

// The keys subscribed under a message id (comma-separated).
std::string KeysOf(const std::string& msgId) {
  std::lock_guard<std::mutex> lock(C().mutex);
  std::string keys;
  for (const auto& [idKey, s] : C().subscriptions) {
    if (idKey.first != msgId) continue;
    if (!keys.empty()) keys += ',';
    keys += idKey.second;
  }
  return keys;
}

int KeepDynamic(std::string text) {
  std::lock_guard<std::mutex> lock(C().mutex);
  const int handle = ++C().nextDynamic;
  C().dynamic.emplace(handle, std::move(text));
  C().dynamicOrder.push_back(handle);
  while (C().dynamicOrder.size() > HVM_KEEP_DYNAMIC) {
    if (C().dynamic.erase(C().dynamicOrder.front()) != 0) {
      KVLogLine(kMsgProxyLog, KVLOG_FAILURE, "HVM: dynamic data %d was never pulled and is dropped",
                C().dynamicOrder.front());
    }
    C().dynamicOrder.pop_front();
  }
  return handle;
}

void Send(const std::vector<Outgoing>& out) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    window = C().window;
  }
  for (const Outgoing& o : out) {
    if (o.type != HVM_NOTIFY_DYNAMIC) {
      C().notifies.Post(window, WM_TRADE_MSG_NOTIFY, o.type, o.record.data(), o.record.size());
      continue;
    }
    const int handle = KeepDynamic(o.dynamic);
    BOOL taken = FALSE;
    {
      std::lock_guard<std::mutex> lock(C().eventsMutex);
      if (C().events != nullptr) taken = C().events->TradeMsgNotify(HVM_NOTIFY_DYNAMIC, handle);
    }
    if (!taken && !CNotifyQueue::PostValue(window, WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_DYNAMIC, handle)) {
      std::lock_guard<std::mutex> lock(C().mutex);
      C().dynamic.erase(handle);
    }
  }
}

// A connection's answer: the records of its subscriptions are stored; each run of changed rows is announced
// (one row as type 2, more as type 3), each new fill after the first answer also as dynamic data.
void TakeAnswer(const std::string& msgId, const TradeMsgAnswer& answer, bool snapshot, int* reported) {
  std::vector<Outgoing> out;
  if (answer.state != 0 && answer.state != *reported) {
    *reported = answer.state;
    out.push_back({HVM_NOTIFY_CONN_STATE, StateRecord(msgId, answer.state), {}});
  }
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    std::map<MsgSubscription*, std::vector<int>> changed;
    for (const TradeMsgRecord& r : answer.records) {
      auto it = C().subscriptions.find({msgId, r.key});
      if (it == C().subscriptions.end()) continue;
      MsgSubscription& s = *it->second;
      const std::size_t row = static_cast<std::size_t>(r.index - 1);
      if (row >= s.rows.size()) s.rows.resize(row + 1);
      if (s.rows[row] == r.data) continue;
      const bool fresh = s.rows[row].empty();
      s.rows[row] = r.data;
      s.last = answer.last;
      changed[&s].push_back(r.index);
      if (fresh && !snapshot && r.data[0] == HVM_RECORD_FILL) out.push_back({HVM_NOTIFY_DYNAMIC, {}, FillText(s, r.index, r.data)});
    }
    std::vector<Outgoing> runs;
    for (auto& [s, indexes] : changed) {
      std::sort(indexes.begin(), indexes.end());
      for (std::size_t i = 0; i < indexes.size();) {
        std::size_t j = i + 1;
        while (j < indexes.size() && indexes[j] == indexes[j - 1] + 1) ++j;
        const int count = static_cast<int>(j - i);
        Outgoing o{count == 1 ? HVM_NOTIFY_RECORD : HVM_NOTIFY_RECORDS, SymbolRecord(*s), {}};
        PutInt(o.record, HVM_NOTIFY_INDEX_AT, indexes[i]);
        if (count > 1) PutInt(o.record, HVM_NOTIFY_COUNT_AT, count);
        runs.push_back(std::move(o));
        i = j;
      }
    }
    // The broker's order and fill reports of a subscribed key, when they are news, follow as they came.
    if (!snapshot) {
      for (const TradeMsgReport& r : answer.reports) {
        if (C().subscriptions.count({msgId, r.key}) != 0) out.push_back({HVM_NOTIFY_DYNAMIC, {}, r.text});
      }
    }
    // The rows are announced before the dynamic data of the fills among them.
    out.insert(out.begin() + (out.empty() || out[0].type != HVM_NOTIFY_CONN_STATE ? 0 : 1), runs.begin(), runs.end());
  }
  Send(out);
}

void Refresh(const std::string& msgId) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().connections.find(msgId);
  if (it != C().connections.end()) it->second.follower->Refresh();
}

std::unique_ptr<CTradeMsgFollower> TakeConnection(const std::string& key, std::string* tsid) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().connections.find(key);
  if (it == C().connections.end()) return nullptr;
  std::unique_ptr<CTradeMsgFollower> follower = std::move(it->second.follower);
  *tsid = it->second.tsid;
  C().connections.erase(it);
  bool others = false;
  for (const auto& [k, c] : C().connections) others = others || c.tsid == *tsid;
  if (!others) C().serviceStates.erase(*tsid);
  return follower;
}

MsgSubscription* Held(void* handle) {
  auto it = C().handles.find(handle);
  return it == C().handles.end() ? nullptr : it->second.first.get();
}

bool Fits(const std::string& text, int most) {
  return !text.empty() && text.size() <= static_cast<std::size_t>(most) && text.find(',') == std::string::npos;
}

}  // namespace

BOOL HVMInit(HWND window, ITradeMsgEvent* events) {
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    C().window = window;
  }
  std::lock_guard<std::mutex> lock(C().eventsMutex);
  C().events = events;
  return TRUE;
}

BOOL HVMFini() {
  std::map<std::string, MsgConnection> connections;
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    connections.swap(C().connections);
    C().serviceStates.clear();
  }
  // Joined outside the lock: a connection's thread takes it to store what it read.
  for (auto& [key, connection] : connections) connection.follower->Stop();
  {
    std::lock_guard<std::mutex> lock(C().eventsMutex);
    C().events = nullptr;
  }
  std::lock_guard<std::mutex> lock(C().mutex);
  C().window = nullptr;
  C().subscriptions.clear();
  C().handles.clear();
  C().dynamic.clear();
  C().dynamicOrder.clear();
  C().notifies.Clear();
  return TRUE;
}

BOOL HVMGetNotify(LPARAM handle, BYTE* buffer, int* type) { return C().notifies.Pull(handle, buffer, type); }

BOOL HVMGetDynamicDataLength(int handle, int* length) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().dynamic.find(handle);
  if (length != nullptr) *length = it == C().dynamic.end() ? 0 : static_cast<int>(it->second.size());
  return it != C().dynamic.end() ? TRUE : FALSE;
}

BOOL HVMGetDynamicData(int handle, BYTE* buffer, int* ok) {
  if (ok != nullptr) *ok = 0;
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().dynamic.find(handle);
  if (it == C().dynamic.end() || buffer == nullptr) return FALSE;
  std::memcpy(buffer, it->second.data(), it->second.size());
  C().dynamic.erase(it);
  if (ok != nullptr) *ok = 1;
  return TRUE;
}

BOOL HVAddMsg(const char* msgId, const char* msgKey, int accountFlag) {
  const std::string id = Str(msgId), key = Str(msgKey);
  if (!Fits(id, HVM_MAX_ID) || !Fits(key, HVM_MAX_KEY)) {
    KVLogLine(kMsgProxyLog, KVLOG_FAILURE, "HVAddMsg: id of %zu or key of %zu bytes refused", id.size(), key.size());
    return FALSE;
  }
  bool fresh = false;
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    std::shared_ptr<MsgSubscription>& s = C().subscriptions[{id, key}];
    if (!s) {
      s = std::make_shared<MsgSubscription>();
      s->id = id;
      s->key = key;
      fresh = true;
    }
    ++s->refs;
    s->accountFlag = accountFlag;
  }
  if (fresh) Refresh(id);
  return TRUE;
}

BOOL HVRemoveMsg(const char* msgId, const char* msgKey) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().subscriptions.find({Str(msgId), Str(msgKey)});
  if (it == C().subscriptions.end()) return FALSE;
  if (--it->second->refs <= 0) C().subscriptions.erase(it);
  return TRUE;
}

BOOL HVClearMsgRows(const char* msgId, const char* msgKey) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().subscriptions.find({Str(msgId), Str(msgKey)});
  if (it == C().subscriptions.end()) return FALSE;
  it->second->rows.clear();
  it->second->last = 0;
  return TRUE;
}

BOOL HVRefreshMsg(const char* msgId) {
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    if (C().connections.count(Str(msgId)) == 0) return FALSE;
  }
  Refresh(Str(msgId));
  return TRUE;
}

void* HVGetMsgSymbol(const char* msgId, const char* msgKey) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().subscriptions.find({Str(msgId), Str(msgKey)});
  if (it == C().subscriptions.end()) return nullptr;
  auto& held = C().handles[it->second.get()];
  held.first = it->second;
  ++held.second;
  return it->second.get();
}

void HVReleaseMsgSymbol(void* handle) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().handles.find(handle);
  if (it != C().handles.end() && --it->second.second <= 0) C().handles.erase(it);
}

int HVGetMsgSymbolCount(void* handle) {
  std::lock_guard<std::mutex> lock(C().mutex);
  const MsgSubscription* s = Held(handle);
  if (s == nullptr) return 0;
  int count = 0;
  while (count < static_cast<int>(s->rows.size()) && !s->rows[count].empty()) ++count;
  return count;
}

BOOL HVGetMsgSymbolHeader(void* handle, MsgHeader* header) {
  if (header == nullptr) return FALSE;
  std::memset(header, 0, sizeof(*header));
  std::lock_guard<std::mutex> lock(C().mutex);
  const MsgSubscription* s = Held(handle);
  if (s == nullptr) return FALSE;
  const int length = HVM_RECORD_LENGTH;
  const int rows = static_cast<int>(s->rows.size());
  std::memcpy(header->bytes, &length, sizeof(length));
  std::memcpy(header->bytes + 4, &rows, sizeof(rows));
  std::memcpy(header->bytes + 8, &s->last, sizeof(s->last));
  return TRUE;
}

int HVGetMsgSymbolData(void* handle, char** data, int* length, int index, int count) {
  if (data != nullptr) *data = nullptr;
  if (length != nullptr) *length = 0;
  if (data == nullptr || length == nullptr || index < 1 || count < 1) return 0;
  std::lock_guard<std::mutex> lock(C().mutex);
  const MsgSubscription* s = Held(handle);
  if (s == nullptr) return 0;
  const std::size_t first = static_cast<std::size_t>(index - 1);
  std::size_t got = 0;
  while (got < static_cast<std::size_t>(count) && first + got < s->rows.size() && !s->rows[first + got].empty()) ++got;
  if (got == 0) return 0;
  *data = new char[got * HVM_RECORD_LENGTH];
  for (std::size_t i = 0; i < got; ++i) {
    std::memcpy(*data + i * HVM_RECORD_LENGTH, s->rows[first + i].data(), HVM_RECORD_LENGTH);
  }
  *length = HVM_RECORD_LENGTH;
  return static_cast<int>(got);
}

BOOL HVMsgConnect(int accountKind, const char* key, const char* server, int port, int mode, const char*,
                  const char*, const char* tradeLoginId, const char* tsid, int connKind) {
  const std::string id = Str(key), service = Str(tsid);
  if (!Fits(id, HVM_MAX_ID)) {
    KVLogLine(kMsgProxyLog, KVLOG_FAILURE, "HVMsgConnect: a key of %zu bytes refused", id.size());
    return FALSE;
  }
  ITSObject* object = nullptr;
  if (!HVPGetTSObject(service.c_str(), &object, nullptr) || object == nullptr) {
    KVLogLine(kMsgProxyLog, KVLOG_FAILURE, "HVMsgConnect %s: no trade service %s", id.c_str(), service.c_str());
    return FALSE;
  }
  auto reported = std::make_shared<int>(0);
  auto follower = std::make_unique<CTradeMsgFollower>(
      object, id, Str(tradeLoginId), [id] { return KeysOf(id); },
      [id, reported](const TradeMsgAnswer& answer, bool snapshot) { TakeAnswer(id, answer, snapshot, reported.get()); },
      [id, reported] {
        if (*reported == HVM_STATE_DISCONNECTED) return;
        *reported = HVM_STATE_DISCONNECTED;
        Send({{HVM_NOTIFY_CONN_STATE, StateRecord(id, HVM_STATE_DISCONNECTED), {}}});
      });
  object->Release();
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    if (C().connections.count(id) != 0) return TRUE;
    follower->Start();
    C().connections[id] = MsgConnection{service, std::move(follower)};
  }
  KVLogLine(kMsgProxyLog, KVLOG_INFO, "HVMsgConnect %s of %s (kind %d, %s:%d, mode %d, connection kind %d)",
            id.c_str(), service.c_str(), accountKind, Str(server).c_str(), port, mode, connKind);
  return TRUE;
}

BOOL HVMsgDisconnect(const char* key, int) {
  std::string tsid;
  std::unique_ptr<CTradeMsgFollower> follower = TakeConnection(Str(key), &tsid);
  if (!follower) return FALSE;
  follower->Stop();
  KVLogLine(kMsgProxyLog, KVLOG_INFO, "HVMsgDisconnect %s of %s", Str(key).c_str(), tsid.c_str());
  return TRUE;
}

BOOL HVMPostConnState(const std::string& keys, int state) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(C().mutex);
    window = C().window;
  }
  const std::vector<BYTE> record = StateRecord(keys, state);
  return C().notifies.Post(window, WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_STATE, record.data(), record.size());
}

BOOL HVOnMsgNotify(const char* tsid, int, int type, const BYTE* record, const char*, int* flag) {
  if (flag == nullptr) return FALSE;
  if (type == HVM_NOTIFY_CONN_STATE && record != nullptr && tsid != nullptr && *tsid != '\0') {
    int state = 0;
    std::memcpy(&state, record + HVM_NOTIFY_STATE_AT, sizeof(state));
    std::lock_guard<std::mutex> lock(C().mutex);
    C().serviceStates[tsid] = state;
  }
  return TRUE;
}

int HVGetMsgConnState(const char* tsid) {
  std::lock_guard<std::mutex> lock(C().mutex);
  auto it = C().serviceStates.find(Str(tsid));
  return it == C().serviceStates.end() ? 0 : it->second;
}

int HVTestMsgConnectionCount() {
  std::lock_guard<std::mutex> lock(C().mutex);
  return static_cast<int>(C().connections.size());
}

BOOL HVTestTakeMsgAnswer(const std::string& msgId, const std::string& answer, bool snapshot) {
  TradeMsgAnswer read;
  if (!CTradeMsgReader::Read(msgId, answer, &read)) return FALSE;
  int reported = 0;
  TakeAnswer(msgId, read, snapshot, &reported);
  return TRUE;
}
