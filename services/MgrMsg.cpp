#include "services/MgrMsg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/MessagingConstants.h"
#include "ext/messaging/MsgService.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeRecords.h"
#include "services/MgrHV2.h"
#include "services/MgrMsgConstants.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TickMeter.h"
#include "util/MsgFieldMap.h"

namespace {

const char* ModeName(int mode) {
  switch (mode) {
    case CONN_HTTP: return "CONN_HTTP";
    case CONN_HTTPASYNC: return "CONN_HTTPASYNC";
    default: return "CONN_PUSH";
  }
}

std::string Field(const char* field, std::size_t size) { return RecordFieldText(field, size); }

// An account record of a service, filled for account i; the caller wipes it after use (it holds the trade
// password).
bool FillAccount(ITSObject* object, int i, AccInfo* account) {
  std::memset(account, 0, sizeof(*account));
  account->kind = -1;
  return object->GetAccount(i, account) != FALSE;
}

std::vector<std::string> SplitKeys(const std::string& list) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) keys.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return keys;
}

std::string RecordText(const BYTE* record, int at, int size) {
  return RecordFieldText(reinterpret_cast<const char*>(record + at), static_cast<std::size_t>(size));
}

int RecordInt(const BYTE* record, int at) {
  int value = 0;
  std::memcpy(&value, record + at, sizeof(value));
  return value;
}

// A message server of the login service.
struct MsgServerEntry {
  std::string name;
  std::string host;
  int port = 0;
};

// The message servers the login's record names, in order; an entry without a name or host is left out.
std::vector<MsgServerEntry> MsgServersOf(const KVS_NEBINFO& info) {
  std::vector<MsgServerEntry> servers;
  for (int i = 0; info.msgServers != nullptr && i < info.msgServerCount; ++i) {
    const KVS_MSGSERVER& entry = info.msgServers[i];
    MsgServerEntry server;
    server.name = std::string(entry.name, strnlen(entry.name, sizeof entry.name));
    server.host = std::string(entry.host, strnlen(entry.host, sizeof entry.host));
    // The record keeps the port in 16 bits.
    server.port = static_cast<std::uint16_t>(entry.port);
    if (server.name.empty() || server.host.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMgrMsg: message server %d of the login has no name or host", i);
      continue;
    }
    servers.push_back(std::move(server));
  }
  return servers;
}

}  // namespace

CMgrMsg::CMgrMsg() : CMgrObj("MgrMsg") {}

CMgrMsg::~CMgrMsg() { StopThread(); }

BOOL CMgrMsg::InitPre(int*) {
  CTickMeter meter(MainLog(), "MgrMsg InitPre");
  if (LoadString(IDS_MSG_INIT_1).empty() || LoadString(IDS_MSG_INIT_2).empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrMsg::InitPre() strings %u and %u must not be empty.", IDS_MSG_INIT_1,
                                   IDS_MSG_INIT_2);
    return FALSE;
  }
  StartThread();
  return TRUE;
}

BOOL CMgrMsg::InitPos(CWnd* parent) {
  CTickMeter meter(MainLog(), "MgrMsg InitPos");
  CMgrObj::InitPos(parent);
  if (LoadString(IDS_MSG_INIT_2).empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrMsg::InitPos() string %u must not be empty.", IDS_MSG_INIT_2);
    return FALSE;
  }
  // The worker posts what it fetched to this window; it runs before the window exists.
  window_.store(GetSafeHwnd());
  return HVMInit(GetSafeHwnd(), this);
}

BOOL CMgrMsg::TermPre() {
  CTickMeter meter(MainLog(), "MgrMsg TermPre");
  StopThread();
  // The channel hands nothing more to this manager.
  HVMInit(nullptr, nullptr);
  window_.store(nullptr);
  connections_.clear();
  for (auto& [key, symbol] : symbols_) symbol->Unregister();
  symbols_.clear();
  CMgrObj::TermPre();
  return TRUE;
}

BOOL CMgrMsg::TermPos() {
  CTickMeter meter(MainLog(), "MgrMsg TermPos");
  CMgrObj::TermPos();
  return TRUE;
}

void CMgrMsg::AddNotifyWnd(UINT message, HWND hwnd) {
  if (message == WM_TRADE_MSG_NOTIFY) {
    if (std::find(notifyWnds_.begin(), notifyWnds_.end(), hwnd) == notifyWnds_.end()) notifyWnds_.push_back(hwnd);
  } else if (message == WM_MSG_SERVICE_NOTIFY) {
    serviceTarget_ = hwnd;
  }
}

void CMgrMsg::RemoveNotifyWnd(UINT message, HWND hwnd) {
  if (message == WM_TRADE_MSG_NOTIFY) {
    notifyWnds_.erase(std::remove(notifyWnds_.begin(), notifyWnds_.end(), hwnd), notifyWnds_.end());
  } else if (message == WM_MSG_SERVICE_NOTIFY) {
    serviceTarget_ = nullptr;
  }
}

LRESULT CMgrMsg::SendNotify(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_MSG_NOTIFY) {
    // A copy: a window may register or unregister windows while it handles the message.
    const std::vector<HWND> windows = notifyWnds_;
    for (HWND hwnd : windows) {
      if (hwnd != nullptr && ::IsWindow(hwnd)) ::SendMessage(hwnd, WM_TRADE_MSG_NOTIFY, wParam, lParam);
    }
    return 0;
  }
  if (message == WM_MSG_SERVICE_NOTIFY) {
    HWND target = serviceTarget_;
    if (target == nullptr && parent_ != nullptr) target = parent_->GetSafeHwnd();
    return target != nullptr ? ::SendMessage(target, WM_MSG_SERVICE_NOTIFY, wParam, lParam) : 0;
  }
  return 0;
}

// ---- the worker --------------------------------------------------------------------------------------------

BOOL CMgrMsg::StartThread() {
  StopThread();
  queueEvent_.ResetEvent();
  {
    CReadWriteLock::Exclusive lock(quitLock_);
    quit_ = false;
  }
  worker_ = std::thread([this] { WorkerRun(); });
  return TRUE;
}

BOOL CMgrMsg::StopThread() {
  if (!worker_.joinable()) return TRUE;
  {
    CReadWriteLock::Exclusive lock(quitLock_);
    quit_ = true;
  }
  queueEvent_.SetEvent();
  // The worker waits only on the queue event and does no long work, so it ends at once: it is joined, never
  // terminated.
  worker_.join();
  return TRUE;
}

void CMgrMsg::WorkerRun() {
  for (;;) {
    {
      CReadWriteLock::Shared lock(quitLock_);
      if (quit_) return;
    }
    QueuedItem item;
    bool have = false;
    {
      CReadWriteLock::Exclusive lock(queueLock_);
      if (!queue_.empty()) {
        item = queue_.front();
        queue_.pop_front();
        have = true;
      }
    }
    if (!have) {
      queueEvent_.Wait(INFINITE);
      continue;
    }
    std::string text;
    if (!PullDynamic(item.handle, &text)) continue;
    // The symbol is looked up, updated and handed to the listeners on the main thread, where symbols are
    // freed; a window that is gone takes the text with it.
    const HWND window = window_.load();
    if (window == nullptr || !PostOwnedMessage(window, WM_MGRMSG_DYNAMIC, std::make_unique<std::string>(std::move(text)))) {
      MainLog()(KVLOG_FAILURE).Write("CMgrMsg: dynamic data %d dropped, the manager has no window", item.handle);
    }
  }
}

BOOL CMgrMsg::TradeMsgNotify(int type, int handle) {
  if (type != HVM_NOTIFY_DYNAMIC) return FALSE;
  MainLog()(KVLOG_TRACE).Write("CMgrMsg::TradeMsgNotify Recv!!");
  {
    CReadWriteLock::Exclusive lock(queueLock_);
    queue_.push_back({type, handle});
  }
  queueEvent_.SetEvent();
  return TRUE;
}

bool CMgrMsg::PullDynamic(int handle, std::string* text) {
  int length = 0;
  HVMGetDynamicDataLength(handle, &length);
  std::vector<BYTE> buffer(static_cast<std::size_t>(std::max(length, 0)), 0);
  int ok = 0;
  if (length > 0) HVMGetDynamicData(handle, buffer.data(), &ok);
  if (ok == 0) {
    MainLog()(KVLOG_DEBUG).Write("CMgrMsg: dynamic data %d cannot be pulled (length %d)", handle, length);
    return false;
  }
  text->assign(reinterpret_cast<const char*>(buffer.data()), buffer.size());
  return true;
}

BOOL CMgrMsg::TakeDynamic(const std::string& text, bool fromWorker) {
  std::unique_ptr<MsgFieldMap> tags = ParseMsgFieldMap(text);
  if (!tags) {
    MainLog()(KVLOG_DEBUG).Write("CMgrMsg: dynamic data of %zu bytes is no tag-value text", text.size());
    return FALSE;
  }
  const std::string msgId = (*tags)[HVM_TAG_ID];
  const std::string msgKey = (*tags)[HVM_TAG_KEY];
  CMsgSymbol* symbol = msgId.empty() || msgKey.empty() ? nullptr : FindMsgSymbol(msgId, msgKey);
  if (symbol == nullptr) {
    MainLog()(KVLOG_DEBUG).Write("CMgrMsg: dynamic data of MsgID=%s MsgKey=%s has no symbol", msgId.c_str(),
                                 msgKey.c_str());
    return FALSE;
  }
  symbol->SetDynamicInstData(text);
  if (fromWorker) return FireTradeDataUpdate(HVM_NOTIFY_DYNAMIC, symbol);
  SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_DYNAMIC, reinterpret_cast<LPARAM>(symbol));
  return TRUE;
}

BOOL CMgrMsg::FireTradeDataUpdate(int type, CMsgSymbol* symbol) {
  if (symbol == nullptr) return FALSE;
  CReadWriteLock::Shared lock(listenerLock_);
  try {
    for (ITradeDataUpdateEvent* listener : listeners_) {
      if (listener != nullptr) listener->OnTradeDataUpdate(type, symbol);
    }
  } catch (...) {
    MainLog()(KVLOG_FAILURE).Write("CMgrMsg: a trade data listener failed; the others of this pass are skipped");
  }
  return TRUE;
}

void CMgrMsg::AddTradeDataListener(ITradeDataUpdateEvent* listener) {
  CReadWriteLock::Exclusive lock(listenerLock_);
  listeners_.push_back(listener);
}

void CMgrMsg::RemoveTradeDataListener(ITradeDataUpdateEvent* listener) {
  CReadWriteLock::Exclusive lock(listenerLock_);
  auto it = std::find(listeners_.rbegin(), listeners_.rend(), listener);
  if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
}

// ---- notifications ------------------------------------------------------------------------------------------

LRESULT CMgrMsg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MGRMSG_DYNAMIC) {
    std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(wParam));
    if (!terminated_ && text) TakeDynamic(*text, true);
    return 0;
  }
  if (message == WM_MSG_SERVICE_NOTIFY) {
    SendNotify(WM_MSG_SERVICE_NOTIFY, wParam, lParam);
    return 0;
  }
  return CMgrObj::WindowProc(message, wParam, lParam);
}

LRESULT CMgrMsg::OnNotify(WPARAM wParam, LPARAM lParam) {
  if (terminated_) return 0;
  const int type = static_cast<int>(wParam);
  if (type == HVM_NOTIFY_DYNAMIC) {
    std::string text;
    if (!PullDynamic(static_cast<int>(lParam), &text)) return 0;
    return TakeDynamic(text, false) ? 1 : 0;
  }
  BYTE record[HVM_NOTIFY_SIZE] = {};
  int recordType = -1;
  if (!HVMGetNotify(lParam, record, &recordType) || recordType != type) {
    MainLog()(KVLOG_DEBUG).Write("CMgrMsg: notification %d of type %d not pulled (record type %d)",
                                 static_cast<int>(lParam), type, recordType);
    return 0;
  }
  int flag = 1;
  if (type == HVM_NOTIFY_CONN_STATE) {
    const int state = RecordInt(record, HVM_NOTIFY_STATE_AT);
    for (const std::string& key : SplitKeys(RecordText(record, HVM_NOTIFY_KEYS_AT, HVM_NOTIFY_KEYS_SIZE))) {
      if (CMsgConnInfo* conn = FindConnection(key)) {
        conn->SetState(state);
        HVOnMsgNotify(conn->tradeServiceId.c_str(), conn->accountKind, HVM_NOTIFY_CONN_STATE, record, "", &flag);
      }
      NotifyConnState(key, state);
    }
    SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_CLOSED, static_cast<LPARAM>(state));
    return 1;
  }
  if (type == HVM_NOTIFY_KEY_LIST) {
    for (const std::string& key : SplitKeys(RecordText(record, HVM_NOTIFY_KEYS_AT, HVM_NOTIFY_KEYS_SIZE))) {
      if (CMsgConnInfo* conn = FindConnection(key)) {
        HVOnMsgNotify(conn->tradeServiceId.c_str(), conn->accountKind, HVM_NOTIFY_KEY_LIST, record, "", &flag);
      }
    }
    return 1;
  }
  if (type < HVM_NOTIFY_HEADER || type > HVM_NOTIFY_INSTANT) {
    MainLog()(KVLOG_DEBUG).Write("CMgrMsg: notification type %d is not handled", type);
    return 0;
  }
  const std::string msgId = RecordText(record, HVM_NOTIFY_ID_AT, HVM_NOTIFY_ID_SIZE);
  const std::string msgKey = RecordText(record, HVM_NOTIFY_KEY_AT, HVM_NOTIFY_KEY_SIZE);
  CMsgConnInfo* conn = FindConnection(msgId);
  CMsgSymbol* symbol = FindMsgSymbol(msgId, msgKey);
  if (symbol == nullptr) {
    MainLog()(KVLOG_DEBUG).Write("CMgrMsg: notification %d of MsgID=%s MsgKey=%s has no symbol", type, msgId.c_str(),
                                 msgKey.c_str());
    return 0;
  }
  switch (type) {
    case HVM_NOTIFY_HEADER:
    case HVM_NOTIFY_RELOAD:
      symbol->ReadHeader();
      symbol->ClearData();
      break;
    case HVM_NOTIFY_RECORD: {
      const int result = symbol->UpdateData(RecordInt(record, HVM_NOTIFY_INDEX_AT), 1);
      if (result != 1) return result;
      break;
    }
    case HVM_NOTIFY_RECORDS: {
      const int result =
          symbol->UpdateData(RecordInt(record, HVM_NOTIFY_INDEX_AT), RecordInt(record, HVM_NOTIFY_COUNT_AT));
      if (result != 1) return result;
      break;
    }
    default:  // instant data
      symbol->SetInstData(RecordText(record, HVM_NOTIFY_TEXT_AT, HVM_NOTIFY_SIZE - HVM_NOTIFY_TEXT_AT).c_str());
      break;
  }
  if (conn != nullptr) {
    HVOnMsgNotify(conn->tradeServiceId.c_str(), conn->accountKind, type, record, symbol->GetSourceText().c_str(),
                  &flag);
  }
  if (flag != 0) SendNotify(WM_TRADE_MSG_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(symbol));
  return 1;
}

void CMgrMsg::NotifyConnState(const std::string& key, int code) {
  CMsgConnInfo* conn = FindConnection(key);
  CMsgSymbol temporary(0, conn != nullptr ? conn->accountKind : -1, key, std::string(), std::string(), 0);
  temporary.SetConnState(code);
  SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_STATE, reinterpret_cast<LPARAM>(&temporary));
}

// ---- connections and subscriptions ----------------------------------------------------------------------

CMsgConnInfo* CMgrMsg::FindConnection(const std::string& key) const {
  auto it = connections_.find(key);
  return it == connections_.end() ? nullptr : it->second.get();
}

CMsgSymbol* CMgrMsg::FindMsgSymbol(const std::string& msgId, const std::string& msgKey) const {
  auto it = symbols_.find(SymbolKey(msgId, msgKey));
  return it == symbols_.end() ? nullptr : it->second.get();
}

std::vector<const CMsgConnInfo*> CMgrMsg::GetConnections() const {
  std::vector<const CMsgConnInfo*> connections;
  for (const auto& [key, conn] : connections_) connections.push_back(conn.get());
  return connections;
}

std::vector<std::string> CMgrMsg::GetConnectionNames() const {
  std::vector<std::string> names;
  for (const auto& [name, conn] : connNames_) names.push_back(name);
  return names;
}

BOOL CMgrMsg::IsTradeChannelWanted(int index) const {
  auto it = tradeChannels_.find(index);
  return it != tradeChannels_.end() && it->second ? TRUE : FALSE;
}

std::string CMgrMsg::GetSubscribedUID(const std::string& tsid) const {
  auto it = subscribed_.find(tsid);
  return it != subscribed_.end() ? it->second : std::string();
}

ITSObject* CMgrMsg::ServiceObject(int index) const {
  return bridge_ != nullptr ? bridge_->GetServerTSObject(index) : nullptr;
}

int CMgrMsg::DataMode() const {
  CNetConfig net;
  GetUserSettings().GetNetConfig(net);
  if (net.autoRT != 0) return CONN_PUSH;
  return net.nonAutoRTOption != 0 ? CONN_HTTP : CONN_HTTPASYNC;
}

BOOL CMgrMsg::Connect(BOOL connect, int index) {
  if (index == kMsgServiceServers) return ConnectMsgService(connect);
  if (index < 0) return FALSE;
  tradeChannels_[index] = connect != FALSE;
  if (Host().GetIniValues().connMsg == 0) return TRUE;
  if (connect) {
    UpdateConnections(index, TRUE);
    UpdateAccountRefs(index, TRUE);
  } else {
    UpdateAccountRefs(index, FALSE);
    UpdateConnections(index, FALSE);
  }
  return TRUE;
}

BOOL CMgrMsg::ConnectMsgService(BOOL connect) {
  KVS_NEBINFO info;
  std::memset(&info, 0, sizeof(info));
  info.Clear();
  KVSGetNEBInfo(&info);
  // The login service lists its message servers in the record; until it does, the service has none to open.
  const std::vector<MsgServerEntry> servers = MsgServersOf(info);
  if (connect) {
    for (const MsgServerEntry& s : servers) {
      if (FindConnection(s.name) == nullptr) {
        auto conn = std::make_unique<CMsgConnInfo>();
        conn->key = s.name;
        conn->server = s.host;
        conn->port = s.port;
        conn->accountKind = -1;
        conn->mode = CONN_MSG_SERVER;
        connections_[s.name] = std::move(conn);
      }
      HQMsgAddConnectInfo(s.name.c_str(), s.host.c_str(), s.host.c_str(), s.port);
      HQMsgConnect(s.name.c_str(), HQMSG_MODE_SERVER);
    }
  } else {
    for (auto& [key, symbol] : symbols_) {
      SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RELOAD, reinterpret_cast<LPARAM>(symbol.get()));
    }
    // The servers it opened are closed, whatever the record says now: at a logout the login service has
    // already forgotten them.
    std::vector<std::string> opened;
    for (const auto& [key, conn] : connections_)
      if (conn->mode == CONN_MSG_SERVER && conn->tradeServiceId.empty()) opened.push_back(key);
    for (const MsgServerEntry& s : servers)
      if (std::find(opened.begin(), opened.end(), s.name) == opened.end()) opened.push_back(s.name);
    for (const std::string& name : opened) {
      connections_.erase(name);
      HQMsgDisconnect(name.c_str());
      HQMsgRemoveConnectInfo(name.c_str());
    }
    SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_CLOSED, 0);
  }
  info.Free();
  return TRUE;
}

BOOL CMgrMsg::UpdateConnections(int index, BOOL connect, bool specialRef) {
  ITSObject* object = ServiceObject(index);
  if (object == nullptr) return FALSE;
  object->AddRef();
  const std::string tsid = bridge_->GetTSID(index);
  int n = object->GetAccountCount();
  if (n <= 0) {
    object->Release();
    return TRUE;
  }
  std::string specialKey;
  int specialFlag = 0;
  if (specialRef) CDealMgr::GetMsgSpecialRefSetting(tsid, &specialKey, &specialFlag);
  const bool special = specialFlag != 0 && !specialKey.empty();
  const int real = n;
  if (special) ++n;
  if (connect) {
    for (int i = 0; i < n; ++i) {
      const bool extra = special && i == real;
      AccInfo account;
      if (!FillAccount(object, extra ? real - 1 : i, &account)) {
        WipeBytes(&account, sizeof(account));
        continue;
      }
      const std::string key = extra ? specialKey : Field(account.msgId, sizeof(account.msgId));
      const std::string uid = Field(account.uid, sizeof(account.uid));
      const std::string name = uid + "_" + key;
      if (key.empty() || connNames_.count(name) != 0) {
        WipeBytes(&account, sizeof(account));
        continue;
      }
      connNames_[name] = ConnName{key, tsid};
      OpenConnection(account, key, tsid);
      // The record holds the trade password: it goes before the memory does.
      WipeBytes(&account, sizeof(account));
    }
  } else {
    // Only this service's connections close: another service's accounts keep receiving their messages.
    for (auto it = connNames_.begin(); it != connNames_.end();) {
      if (it->second.tsid != tsid) {
        ++it;
        continue;
      }
      connections_.erase(it->second.key);
      HVMsgDisconnect(it->second.key.c_str(), connKind_);
      it = connNames_.erase(it);
    }
    SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_CLOSED, 0);
  }
  object->Release();
  return TRUE;
}

void CMgrMsg::OpenConnection(const AccInfo& account, const std::string& key, const std::string& tsid) {
  const int mode = DataMode();
  MainLog()(KVLOG_INFO).Write("Msg Connect: [DataMode - %s]", ModeName(mode));
  const std::string uid = Field(account.uid, sizeof(account.uid));
  if (FindConnection(key) == nullptr) {
    auto conn = std::make_unique<CMsgConnInfo>();
    conn->tradeServiceId = tsid;
    conn->key = key;
    conn->server = Field(account.msgServer, sizeof(account.msgServer));
    conn->port = account.msgPort;
    conn->serverName = Field(account.msgServerName, sizeof(account.msgServerName));
    conn->accountKind = account.kind;
    conn->mode = mode;
    connections_[key] = std::move(conn);
  }
  HVMsgConnect(account.kind, key.c_str(), Field(account.msgServer, sizeof(account.msgServer)).c_str(),
               account.msgPort, mode, uid.c_str(), Field(account.tradeKey, sizeof(account.tradeKey)).c_str(),
               Field(account.tradeId, sizeof(account.tradeId)).c_str(), tsid.c_str(), connKind_);
}

BOOL CMgrMsg::AddReportRef(const std::string& channel, const std::string& account, int index) {
  if (channel.empty() || account.empty()) return FALSE;
  ITSObject* object = ServiceObject(index);
  if (object == nullptr) return FALSE;
  object->AddRef();
  const std::string tsid = bridge_->GetTSID(index);
  // The channel is read with the session of the account it is for, else of the service's first account.
  bool opened = false;
  const int n = object->GetAccountCount();
  for (int pass = 0; pass < 2 && !opened; ++pass) {
    for (int i = 0; i < n && !opened; ++i) {
      AccInfo info;
      if (FillAccount(object, i, &info) &&
          (pass == 1 || Field(info.tradeId, sizeof(info.tradeId)) == account)) {
        const std::string name = Field(info.uid, sizeof(info.uid)) + "_" + channel;
        if (connNames_.count(name) == 0) {
          connNames_[name] = ConnName{channel, tsid};
          OpenConnection(info, channel, tsid);
        }
        opened = true;
      }
      WipeBytes(&info, sizeof(info));
    }
  }
  object->Release();
  if (!opened) return FALSE;
  return AddMsgRef(channel, account, index);
}

BOOL CMgrMsg::UpdateAccountRefs(int index, BOOL add, bool keepExisting) {
  ITSObject* object = ServiceObject(index);
  if (object == nullptr) return FALSE;
  object->AddRef();
  const int n = object->GetAccountCount();
  for (int i = 0; i < n; ++i) {
    AccInfo account;
    const bool filled = FillAccount(object, i, &account);
    const std::string msgId = Field(account.msgId, sizeof(account.msgId));
    const std::string tradeId = Field(account.tradeId, sizeof(account.tradeId));
    std::string msgKey = Field(account.msgKey, sizeof(account.msgKey));
    const std::string name = Field(account.name, sizeof(account.name));
    const int kind = account.kind;
    WipeBytes(&account, sizeof(account));
    if (!filled || msgId.empty()) continue;
    if (msgKey.empty()) msgKey = tradeId;
    const std::string mapKey = SymbolKey(msgId, msgKey);
    CMsgSymbol* symbol = FindMsgSymbol(msgId, msgKey);
    if (add) {
      if (symbol != nullptr && keepExisting) continue;
      if (symbol == nullptr) {
        auto made = std::make_unique<CMsgSymbol>(index, kind, msgId, msgKey, tradeId, 1, &MainLog());
        if (!made->Register()) {
          made->Unregister();
          continue;
        }
        made->SetAccountName(name);
        symbol = made.get();
        symbols_[mapKey] = std::move(made);
      }
      symbol->AddRef();
      MainLog()(KVLOG_TRACE).Write("Msg AddRef MsgID=%s MsgKey=%s RefCount=%d", msgId.c_str(), msgKey.c_str(),
                                   symbol->GetRefCount());
      const int count = HVGetMsgSymbolCount(symbol->GetHandle());
      if (count > 0) {
        symbol->UpdateData(1, count);
        SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(symbol));
      }
    } else if (symbol != nullptr) {
      symbol->Release();
      MainLog()(KVLOG_TRACE).Write("Msg RemoveRef MsgID=%s MsgKey=%s RefCount=%d", msgId.c_str(), msgKey.c_str(),
                                   symbol->GetRefCount());
      if (symbol->GetRefCount() <= 0) FreeSymbol(mapKey);
    }
  }
  object->Release();
  return TRUE;
}

void CMgrMsg::FreeSymbol(const std::string& mapKey) {
  auto it = symbols_.find(mapKey);
  if (it == symbols_.end()) return;
  it->second->Unregister();
  symbols_.erase(it);
}

BOOL CMgrMsg::SubscribeTradeService(const std::string& tsid, const std::string& uid, int unsubscribe) {
  if (unsubscribe != 0) subscribed_.erase(tsid);
  else subscribed_[tsid] = uid;
  const int index = bridge_ != nullptr ? bridge_->FindServerIndex(tsid) : -1;
  if (index < 0) return FALSE;
  if (unsubscribe != 0) {
    UpdateAccountRefs(index, FALSE);
    UpdateConnections(index, FALSE);
  } else {
    UpdateConnections(index, TRUE);
    UpdateAccountRefs(index, TRUE);
  }
  return TRUE;
}

BOOL CMgrMsg::RefreshTradeService(const std::string& tsid) {
  const int index = bridge_ != nullptr ? bridge_->FindServerIndex(tsid) : -1;
  if (index < 0) return FALSE;
  AddConnections(index);
  AddAccountRefs(index);
  return TRUE;
}

BOOL CMgrMsg::AddMsgRef(const std::string& msgId, const std::string& msgKey, int tradeServerIndex) {
  CMsgSymbol* symbol = FindMsgSymbol(msgId, msgKey);
  const bool fresh = symbol == nullptr;
  if (fresh) {
    auto made = std::make_unique<CMsgSymbol>(tradeServerIndex, -1, msgId, msgKey, msgKey, 0, &MainLog());
    if (!made->Register()) {
      made->Unregister();
      return FALSE;
    }
    symbol = made.get();
    symbols_[SymbolKey(msgId, msgKey)] = std::move(made);
  }
  symbol->AddRef();
  MainLog()(KVLOG_TRACE).Write("Msg AddRef MsgID=%s MsgKey=%s RefCount=%d", msgId.c_str(), msgKey.c_str(),
                               symbol->GetRefCount());
  if (fresh) {
    const int count = HVGetMsgSymbolCount(symbol->GetHandle());
    if (count > 0) {
      symbol->UpdateData(1, count);
      SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(symbol));
    }
  } else if (!symbol->GetRows().empty()) {
    symbol->MarkAllChanged();
    SendNotify(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(symbol));
  }
  return TRUE;
}

void CMgrMsg::RemoveMsgRef(const std::string& msgId, const std::string& msgKey) {
  CMsgSymbol* symbol = FindMsgSymbol(msgId, msgKey);
  if (symbol == nullptr) return;
  symbol->Release();
  MainLog()(KVLOG_TRACE).Write("Msg RemoveRef MsgID=%s MsgKey=%s RefCount=%d", msgId.c_str(), msgKey.c_str(),
                               symbol->GetRefCount());
  if (symbol->GetRefCount() <= 0) FreeSymbol(SymbolKey(msgId, msgKey));
}

void CMgrMsg::ClearMsgData(const std::string& msgId, const std::string& msgKey) {
  if (CMsgSymbol* symbol = FindMsgSymbol(msgId, msgKey)) symbol->ClearData();
}
