#include "ext/trade/TradeProxy.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <strings.h>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/NotifyQueue.h"
#include "ext/trade/CAPluginLoader.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TSObject.h"
#include "ext/trade/ProxyLastError.h"
#include "ext/trade/TSDateStore.h"
#include "ext/trade/TSEventFollower.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TSPluginLoader.h"
#include "ext/trade/TSRecordsView.h"
#include "ext/trade/TSMixQuery.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TSWebChannel.h"
#include "ext/trade/TradeServerList.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/CommandLine.h"
#include "plugins/interface/ITSObj.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

// The trade-service log the proxy writes its failures to.
constexpr const char* kTradeLogName = "TS";

struct Server {
  TradeServerConfig config;
  CTSObject* object = nullptr;
};

struct Proxy {
  std::mutex mutex;
  bool initialised = false;
  bool started = false;
  std::string programFolder;
  HWND window = nullptr;
  std::vector<Server> servers;
  HVStartRecord start;
  ITSTransport* transport = nullptr;
  bool fail[static_cast<int>(HvOp::Count_)] = {};
  CNotifyQueue notifies{HVP_NOTIFY_SIZE};
  // The proxy's own channel, used while the proxy runs unless another transport was set.
  CTSWebChannel channel;
  CTSDateStore dates;
  std::map<std::string, int> serviceTypes;
  // One follower of the order and fill events per logged-in server.
  std::map<std::string, std::unique_ptr<CTSEventFollower>> followers;
  bool hasLastError = false;
  int lastErrorType = 0;
  std::string lastErrorCode;
  std::string lastErrorDescription;
};

Proxy& P() {
  static Proxy proxy;
  return proxy;
}

std::string Str(const char* text) { return text ? std::string(text) : std::string(); }

std::string ServerFilePath() { return HVGetProgramFolder() + "/" + HVP_SERVER_FILE; }

// The objects' notifications go to the HVPInit window while the proxy runs.
void PostNotify(int type, const HVP_NOTIFY& payload) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    if (!P().started) return;
    window = P().window;
  }
  P().notifies.Post(window, WM_TRADE_NOTIFY, type, &payload, sizeof(payload));
}

// A server's follower goes when it logs out (joined outside the proxy's lock: it posts through the proxy).
void StopFollower(const std::string& tsid) {
  std::unique_ptr<CTSEventFollower> follower;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    auto it = P().followers.find(tsid);
    if (it == P().followers.end()) return;
    follower = std::move(it->second);
    P().followers.erase(it);
  }
  follower->Stop();
}

void StopAllFollowers() {
  std::map<std::string, std::unique_ptr<CTSEventFollower>> followers;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    followers.swap(P().followers);
  }
  for (auto& [tsid, follower] : followers) follower->Stop();
}

void StartFollower(const std::string& tsid) {
  std::lock_guard<std::mutex> lock(P().mutex);
  if (!P().started || P().followers.count(tsid) != 0) return;
  for (Server& server : P().servers) {
    if (server.config.tsid != tsid) continue;
    auto follower = std::make_unique<CTSEventFollower>(server.object, tsid, PostNotify);
    follower->Start();
    P().followers.emplace(tsid, std::move(follower));
    return;
  }
}

// What the servers' objects report: a server that logged in gets its event follower, one that logged out loses
// it; everything goes on to the HVPInit window.
void OnObjectNotify(int type, const HVP_NOTIFY& payload) {
  if (type == HVP_NOTIFY_STATUS && payload.status.code == HVP_STATUS_STATE) {
    const std::string tsid(payload.tsid, strnlen(payload.tsid, sizeof(payload.tsid)));
    if (payload.status.flag == HVP_STATE_CONNECTED) StartFollower(tsid);
    else if (payload.status.flag == HVP_STATE_DISCONNECTED) StopFollower(tsid);
  }
  PostNotify(type, payload);
}

void ReleaseServers(std::vector<Server>& servers) {
  for (Server& server : servers) {
    if (server.object != nullptr) {
      server.object->Detach();
      server.object->Release();
    }
  }
  servers.clear();
}


template <class Record>
BOOL MakeRequest(TSRequestKind kind, ITSObject* service, ITSRequest** out, const Record* record) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (service == nullptr || record == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  *out = new CTSRequest(kind, service, record, sizeof(Record));
  return TRUE;
}

// A query starts without its account, which the caller sets on the request.
BOOL MakeQuery(TSRequestKind kind, ITSObject* service, ITSRequest** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (service == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  *out = new CTSRequest(kind, service, nullptr, 0);
  return TRUE;
}

}  // namespace

// ---- Start and stop ------------------------------------------------------------------------------------------

BOOL HVInit(HINSTANCE, const char* text1, const char* text2, void*) {
  if (HVTestIsFailing(HvOp::Init) || Str(text1).empty() || Str(text2).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(P().mutex);
  P().initialised = true;
  return TRUE;
}

BOOL HVSetVersionNum(const char* version) {
  std::lock_guard<std::mutex> lock(P().mutex);
  P().start.version = Str(version);
  return TRUE;
}

int HVProcessCmdLine(const char* commandLine, int* keepRunning, int* flag) {
  std::vector<std::string> words = SplitCommandLineWords(Str(commandLine));
  auto it = std::find_if(words.begin(), words.end(),
                         [](const std::string& w) { return strcasecmp(w.c_str(), HVP_CMD_WORD) == 0; });
  if (it == words.end()) return 1;
  if (keepRunning) *keepRunning = 0;
  int done = 0;
  if (it + 1 != words.end() && strcasecmp((it + 1)->c_str(), HVP_CMD_LIST_SERVERS) == 0) {
    CTradeServerList list;
    std::string error;
    if (list.Load(ServerFilePath(), &error)) {
      for (const TradeServerConfig& server : list.GetServers()) {
        std::printf("%s\t%s\t%s/%s\n", server.tsid.c_str(), server.name.c_str(), server.server.c_str(),
                    server.path.c_str());
      }
      done = 1;
    } else {
      std::fprintf(stderr, "%s\n", error.c_str());
    }
  } else {
    std::fprintf(stderr, "%s knows only: %s %s\n", HVP_CMD_WORD, HVP_CMD_WORD, HVP_CMD_LIST_SERVERS);
  }
  std::fflush(stdout);
  if (flag) *flag = done;
  return 0;
}

BOOL HVInitData(const char* registryPath, const char* identity, const char* localIp, const char* edition,
                const char* mainServer, const char* backupServer) {
  if (HVTestIsFailing(HvOp::InitData)) return FALSE;
  std::lock_guard<std::mutex> lock(P().mutex);
  if (!P().initialised) return FALSE;
  HVStartRecord& start = P().start;
  start.registryPath = Str(registryPath);
  start.identity = Str(identity);
  start.localIp = Str(localIp);
  start.edition = Str(edition);
  start.mainServer = Str(mainServer);
  start.backupServer = Str(backupServer);
  return TRUE;
}

BOOL HVRegisterClassFactory() {
  if (HVTestIsFailing(HvOp::RegisterClassFactory)) return FALSE;
  std::lock_guard<std::mutex> lock(P().mutex);
  return P().initialised ? TRUE : FALSE;
}

BOOL HVFini() {
  HVPFini();
  std::lock_guard<std::mutex> lock(P().mutex);
  P().initialised = false;
  P().start = HVStartRecord();
  P().serviceTypes.clear();
  P().hasLastError = false;
  P().dates.Clear();
  return TRUE;
}

BOOL HVSetAuth(const char* userKey) {
  std::lock_guard<std::mutex> lock(P().mutex);
  P().start.userKey = Str(userKey);
  return TRUE;
}

BOOL HVClearAllCache(const char* tsid) {
  std::lock_guard<std::mutex> lock(P().mutex);
  for (Server& server : P().servers) {
    if (server.config.tsid == Str(tsid)) {
      server.object->ClearCache();
      return TRUE;
    }
  }
  return FALSE;
}

BOOL HVSetExecOrderType(int type) {
  std::lock_guard<std::mutex> lock(P().mutex);
  P().start.execOrderType = type;
  return TRUE;
}

void HVSetProgramFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(P().mutex);
  P().programFolder = folder;
}

std::string HVGetProgramFolder() {
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    if (!P().programFolder.empty()) return P().programFolder;
  }
  return GetInstallFolder();
}

// ---- Servers and notifications ------------------------------------------------------------------------------

BOOL HVPInit(HWND window, const char* text, int) {
  if (HVTestIsFailing(HvOp::PInit) || Str(text).empty()) return FALSE;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    if (!P().initialised) return FALSE;
  }
  CTradeServerList list;
  std::string error;
  if (!list.Load(ServerFilePath(), &error)) {
    KVLogLine(kTradeLogName, KVLOG_FAILURE, "HVPInit: the trade-server list cannot be read: %s", error.c_str());
    return FALSE;
  }
  std::vector<TradeServerConfig> configs = list.GetServers();
  if (!CDemoBroker::Resolve(HVGetProgramFolder(), &configs, &error)) {
    // The demo's entries then keep their marker address, which no request can reach.
    KVLogLine(kTradeLogName, KVLOG_FAILURE, "HVPInit: %s", error.c_str());
  }
  std::vector<Server> old;
  StopAllFollowers();
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    old.swap(P().servers);
    for (const TradeServerConfig& config : configs) {
      P().servers.push_back({config, new CTSObject(config, OnObjectNotify)});
    }
    P().window = window;
    P().started = true;
  }
  ReleaseServers(old);
  return TRUE;
}

BOOL HVPFini() {
  // The trade-message channel's connections read from these servers: they end first.
  HVMFini();
  StopAllFollowers();
  std::vector<Server> servers;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    servers.swap(P().servers);
    P().started = false;
    P().window = nullptr;
  }
  // Posts under way end now: their requests complete as unreachable.
  P().channel.Shutdown();
  CDemoBroker::Stop();
  ReleaseServers(servers);
  P().notifies.Clear();
  return TRUE;
}

int HVPGetTSCount() {
  std::lock_guard<std::mutex> lock(P().mutex);
  return static_cast<int>(P().servers.size());
}

BOOL HVPGetTSInfo(int index, HVP_TSINFO* out) {
  if (out == nullptr || HVTestIsFailing(HvOp::GetTSInfo)) return FALSE;
  std::lock_guard<std::mutex> lock(P().mutex);
  if (index < 0 || index >= static_cast<int>(P().servers.size())) return FALSE;
  const TradeServerConfig& config = P().servers[static_cast<std::size_t>(index)].config;
  std::memset(out, 0, sizeof(*out));
  CopyText(out->tsid, sizeof(out->tsid), config.tsid);
  CopyText(out->name, sizeof(out->name), config.name);
  return TRUE;
}

BOOL HVPGetTSObject(const char* tsid, ITSObject** out, const HVP_NOTIFYPARAM*) {
  if (out == nullptr || HVTestIsFailing(HvOp::GetTSObject)) return FALSE;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    for (Server& server : P().servers) {
      if (server.config.tsid == Str(tsid)) {
        // The object exists from HVPInit on, so it is handed out at once and the notify parameter is not needed.
        server.object->AddRef();
        *out = server.object;
        return TRUE;
      }
    }
  }
  HVRecordLastError(HV_ERROR_SERVICE, Str(tsid), "no such trade service");
  return FALSE;
}

BOOL HVGetNotify(LPARAM handle, BYTE* buffer, int* type) {
  if (HVTestIsFailing(HvOp::GetNotify)) return FALSE;
  return P().notifies.Pull(handle, buffer, type);
}

// ---- Requests and results -----------------------------------------------------------------------------------

BOOL HVPRequest_Login(ITSObject* service, ITSRequest** out, const HVP_LOGIN_INFO* record) {
  return MakeRequest(TSRequestKind::Login, service, out, record);
}

BOOL HVPRequest_Logout(ITSObject* service, ITSRequest** out, const HVP_LOGOUT_INFO* record) {
  return MakeRequest(TSRequestKind::Logout, service, out, record);
}

BOOL HVPRequest_ChangePwd(ITSObject* service, ITSRequest** out, const HVP_CHANGEPWD_INFO* record) {
  return MakeRequest(TSRequestKind::ChangePwd, service, out, record);
}

BOOL HVPRequest_CASignCheck(ITSObject* service, ITSRequest** out, const HVP_CASIGNCHECK* record) {
  return MakeRequest(TSRequestKind::CASignCheck, service, out, record);
}

namespace {

// A view of a result that make builds: out is cleared first; FALSE without out, while results are made to fail
// (the tests' switch), or when make builds none.
template <class View, class Make>
BOOL MakeResultView(View** out, Make make) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (HVTestIsFailing(HvOp::Result)) return FALSE;
  *out = make();
  return *out != nullptr ? TRUE : FALSE;
}

template <class View>
BOOL MakeView(ITSResult* result, View** out, View* (*create)(CTSResult*)) {
  return MakeResultView(out, [&]() -> View* {
    auto* own = dynamic_cast<CTSResult*>(result);
    return own != nullptr ? create(own) : nullptr;
  });
}

}  // namespace

BOOL HVPRequest_TDate(ITSObject* service, ITSRequest** out, const HVP_TDATE_REQUEST* record) {
  return MakeRequest(TSRequestKind::TDate, service, out, record);
}

BOOL HVPRequest_QueryTrade(ITSObject* service, ITSRequest** out) {
  return MakeQuery(TSRequestKind::QueryTrade, service, out);
}

BOOL HVPRequest_TFX_QueryTrade(ITSObject* service, ITSRequest** out) {
  return MakeQuery(TSRequestKind::TfxQueryTrade, service, out);
}

BOOL HVPRequest_QueryMyHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record) {
  return MakeRequest(TSRequestKind::QueryHolding, service, out, record);
}

BOOL HVPRequest_QueryHKMyHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record) {
  return MakeRequest(TSRequestKind::HKQueryHolding, service, out, record);
}

BOOL HVPRequest_TFXQueryMyOI(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERYOI_INFO* record) {
  return MakeRequest(TSRequestKind::TfxQueryOI, service, out, record);
}

namespace {

// A holdings view of the result of that market kind (create makes the kind of view asked).
template <class View>
BOOL MakeHoldingView(ITSResult* result, View** out, int market, View* (*create)(CTSResult*, int)) {
  return MakeResultView(out, [&] { return create(dynamic_cast<CTSResult*>(result), market); });
}

}  // namespace

BOOL HVPResult_QueryMyHolding(ITSResult* result, ITSResultHolding** out) {
  return MakeHoldingView(result, out, HVP_MARKET_STOCK, CreateHoldingResultView);
}

BOOL HVPResult_QueryHKMyHolding(ITSResult* result, ITSResultHolding** out) {
  return MakeHoldingView(result, out, HVP_MARKET_HK, CreateHoldingResultView);
}

BOOL HVPResult_TFXQueryMyOI(ITSResult* result, ITSResultHolding** out) {
  return MakeHoldingView(result, out, HVP_MARKET_FUTURES, CreateHoldingResultView);
}

BOOL HVPRequest_TFXQueryOI(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERYOI_INFO* record) {
  return MakeRequest(TSRequestKind::TfxQueryOI, service, out, record);
}

BOOL HVPRequest_TFXQueryOI2(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERYOI_INFO* record) {
  return MakeRequest(TSRequestKind::TfxQueryOI2, service, out, record);
}

BOOL HVPResult_TFXQueryOI(ITSResult* result, ITSResultTFXQueryOI** out, const char* filter) {
  return MakeResultView(
      out, [&] { return tsrecords::CreatePositionRecordsView(dynamic_cast<CTSResult*>(result), Str(filter)); });
}

BOOL HVPResult_TFXQueryOI2(ITSResult* result, ITSResultTFXQueryOI** out, const char* filter) {
  return HVPResult_TFXQueryOI(result, out, filter);
}

BOOL HVPRequest_QueryAll(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record) {
  return MakeRequest(TSRequestKind::QueryAll, service, out, record);
}

BOOL HVPRequest_QueryMatch(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record) {
  return MakeRequest(TSRequestKind::QueryMatch, service, out, record);
}

BOOL HVPRequest_HKQueryMergeOrder(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record) {
  return MakeRequest(TSRequestKind::HKQueryMergeOrder, service, out, record);
}

BOOL HVPRequest_HKQueryMatch(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO* record) {
  return MakeRequest(TSRequestKind::HKQueryMatch, service, out, record);
}

BOOL HVPRequest_TFXQueryAll(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERY_INFO* record) {
  return MakeRequest(TSRequestKind::TfxQueryAll, service, out, record);
}

BOOL HVPRequest_TFXQueryMatch(ITSObject* service, ITSRequest** out, const HVP_TFX_QUERY_INFO* record) {
  return MakeRequest(TSRequestKind::TfxQueryMatch, service, out, record);
}

BOOL HVPRequest_QueryHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record) {
  return MakeRequest(TSRequestKind::QueryHolding, service, out, record);
}

BOOL HVPRequest_HKQueryHolding(ITSObject* service, ITSRequest** out, const HVP_QUERY_INFO2* record) {
  return MakeRequest(TSRequestKind::HKQueryHolding, service, out, record);
}

namespace {

template <class Record>
BOOL MakeRecordsView(ITSResult* result, const char* filter, ITSResultMergeRecords<Record>** out) {
  return MakeResultView(
      out, [&] { return tsrecords::CreateMergeView<Record>(dynamic_cast<CTSResult*>(result), Str(filter)); });
}

}  // namespace

BOOL HVPResult_QueryAll(ITSResult* result, const char* filter, ITSResultQueryAll** out) {
  return MakeRecordsView(result, filter, out);
}

BOOL HVPResult_QueryMatch(ITSResult* result, const char* filter, ITSResultQueryMatch** out) {
  return MakeRecordsView(result, filter, out);
}

BOOL HVPResult_HKQueryMergeOrder(ITSResult* result, ITSResultHKQueryMergeOrder** out) {
  return MakeRecordsView(result, nullptr, out);
}

BOOL HVPResult_HKQueryMatch(ITSResult* result, ITSResultHKQueryMatch** out) {
  return MakeRecordsView(result, nullptr, out);
}

BOOL HVPResult_TFXQueryAll(ITSResult* result, const char* filter, ITSResultTFXQueryAll** out) {
  return MakeRecordsView(result, filter, out);
}

BOOL HVPResult_TFXQueryMatch(ITSResult* result, const char* filter, ITSResultTFXQueryMatch** out) {
  return MakeRecordsView(result, filter, out);
}

BOOL HVPCreateTSParam(ITSParam** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (HVTestIsFailing(HvOp::Request)) return FALSE;
  *out = CreateTSParam({});
  return TRUE;
}

BOOL HVPRequest_MIXQueryData(ITSObject* service, ITSRequest** out, const char* key, ITSParam* params) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (!CTSMixQuery::IsValidKey(key)) {
    KVLogLine("HV", KVLOG_FAILURE, "HVPRequest_MIXQueryData() refuses the key %s", key != nullptr ? key : "(null)");
    return FALSE;
  }
  HVP_MIXQUERY_INFO info{};
  CopyText(info.key, sizeof(info.key), key);
  const int count = params != nullptr ? params->GetCount() : 0;
  if (count > kMixQueryParams) return FALSE;
  info.count = count;
  for (int i = 0; i < count; ++i) CopyText(info.params[i], sizeof(info.params[i]), params->GetField(i));
  return MakeRequest(TSRequestKind::MixQueryData, service, out, &info);
}

BOOL HVPRequest_QueryOrderDetail(ITSObject* service, ITSRequest** out, const HVP_ORDER_KEY* record) {
  return MakeRequest(TSRequestKind::QueryOrderDetail, service, out, record);
}

BOOL HVPRequest_TFXQueryOrderDetail(ITSObject* service, ITSRequest** out, const HVP_ORDER_KEY* record) {
  return MakeRequest(TSRequestKind::TfxQueryOrderDetail, service, out, record);
}

BOOL HVPResult_QueryOrderDetail(ITSResult* result, ITSResultQueryOrderDetail** out) {
  return MakeView(result, out, tsrecords::CreateDetailView<HVP_QUERYORDERDETAIL_RECORD>);
}

BOOL HVPResult_TFXQueryOrderDetail(ITSResult* result, ITSResultTFXQueryOrderDetail** out) {
  return MakeView(result, out, tsrecords::CreateDetailView<HVP_TFX_QUERYORDERDETAIL_RECORD>);
}

BOOL HVPResult_QueryHolding(ITSResult* result, ITSResultQueryHolding** out) {
  return MakeHoldingView(result, out, HVP_MARKET_STOCK, tsrecords::CreateHoldingRecordsView);
}

BOOL HVPResult_HKQueryHolding(ITSResult* result, ITSResultQueryHolding** out) {
  return MakeHoldingView(result, out, HVP_MARKET_HK, tsrecords::CreateHoldingRecordsView);
}

BOOL HVPRequest_Order(ITSObject* service, ITSRequest** out, const HVP_ORDER_INFO* record) {
  return MakeRequest(TSRequestKind::Order, service, out, record);
}

BOOL HVPRequest_TFX_Order(ITSObject* service, ITSRequest** out, const HVP_ORDER_INFO* record) {
  return MakeRequest(TSRequestKind::TfxOrder, service, out, record);
}

BOOL HVPRequest_HKOrder(ITSObject* service, ITSRequest** out, const HVP_ORDER_INFO* record) {
  return MakeRequest(TSRequestKind::HKOrder, service, out, record);
}

BOOL HVPRequest_ModifyOrder(ITSObject* service, ITSRequest** out, const HVP_MODIFY_INFO* record) {
  return MakeRequest(TSRequestKind::ModifyOrder, service, out, record);
}

BOOL HVPRequest_TFX_ModifyOrder(ITSObject* service, ITSRequest** out, const HVP_MODIFY_INFO* record) {
  return MakeRequest(TSRequestKind::TfxModifyOrder, service, out, record);
}

BOOL HVPRequest_HKModifyOrder(ITSObject* service, ITSRequest** out, const HVP_MODIFY_INFO* record) {
  return MakeRequest(TSRequestKind::HKModifyOrder, service, out, record);
}

BOOL HVPResult_Order(ITSResult* result, ITSResultOrder** out) {
  return MakeView(result, out, CreateOrderResultView);
}

BOOL HVPResult_TDate(ITSResult* result, ITSResultTDate** out) {
  return MakeView(result, out, CreateTDateResultView);
}

BOOL HVPResult_Login(ITSResult* result, ITSResultLogin** out) {
  return MakeView(result, out, CreateLoginResultView);
}

BOOL HVPResult_ChangePwd(ITSResult* result, ITSResultChangePwd** out) {
  return MakeView(result, out, CreateChangePwdResultView);
}

BOOL HVPResult_CASignCheck(ITSResult* result, ITSResultCASignCheck** out) {
  return MakeView(result, out, CreateSignCheckResultView);
}

// ---- Trade-service plug-in ---------------------------------------------------------------------------------

namespace {

std::atomic<IHVLotSize*> g_lotSize{nullptr};

}  // namespace

void SetIHVLotSize(IHVLotSize* lotSize) { g_lotSize.store(lotSize); }

IHVLotSize* HVGetIHVLotSize() { return g_lotSize.load(); }

BOOL HVPGetTSPlugin(const char* module, ITSObj** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (HVTestIsFailing(HvOp::GetTSPlugin)) return FALSE;
  // Every order and account query asks for its service's plug-in: a module is found and loaded once per program
  // folder (it is never unloaded, so its object stays), not resolved and opened again for each request.
  static std::mutex loadedLock;
  static std::map<std::pair<std::string, std::string>, ITSObj*> loaded;
  const std::pair<std::string, std::string> key(HVGetProgramFolder(), Str(module));
  std::lock_guard<std::mutex> guard(loadedLock);
  auto found = loaded.find(key);
  if (found != loaded.end()) {
    *out = found->second;
    return TRUE;
  }
  std::string error;
  if (!CTSPluginLoader::Load(key.first, key.second, out, &error)) {
    KVLogLine(kTradeLogName, KVLOG_FAILURE, "HVPGetTSPlugin: %s", error.c_str());
    HVRecordLastError(HV_ERROR_MODULE, Str(module), error);
    return FALSE;
  }
  loaded.emplace(key, *out);
  return TRUE;
}

// ---- Certificate plug-ins -----------------------------------------------------------------------------------

BOOL HVPGetCAObject(const char* pluginName, ICAPlugin** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (HVTestIsFailing(HvOp::GetCAObject)) return FALSE;
  std::string error;
  if (!CCAPluginLoader::Load(HVGetProgramFolder(), Str(pluginName), out, &error)) {
    KVLogLine(kTradeLogName, KVLOG_FAILURE, "HVPGetCAObject: %s", error.c_str());
    return FALSE;
  }
  return TRUE;
}

// ---- Transport ----------------------------------------------------------------------------------------------

void HVPSetTransport(ITSTransport* transport) {
  std::lock_guard<std::mutex> lock(P().mutex);
  P().transport = transport;
}

ITSTransport* HVPGetTransport() {
  const bool noChannel = HVTestIsFailing(HvOp::Channel);
  std::lock_guard<std::mutex> lock(P().mutex);
  if (P().transport != nullptr) return P().transport;
  return P().started && !noChannel ? &P().channel : nullptr;
}

// ---- Trading dates ------------------------------------------------------------------------------------------

BOOL HVTDateClearSubTTMap(const char* tsid) {
  if (tsid == nullptr) return FALSE;
  P().dates.ClearSubTTMap(tsid);
  return TRUE;
}

BOOL HVSetTDate(const char* tsid, int kind, const HVP_TDATE* date) {
  if (tsid == nullptr || date == nullptr) return FALSE;
  P().dates.SetTDate(tsid, kind, *date);
  return TRUE;
}

BOOL HVGetTDate(const char* tsid, int kind, int subType, HVP_TDATE* out) {
  return tsid != nullptr && P().dates.GetTDate(tsid, kind, subType, out) ? TRUE : FALSE;
}

BOOL HVSetID2SubTT(const char* tsid, const char* id, int kind, int subType) {
  if (tsid == nullptr || id == nullptr || *id == '\0') return FALSE;
  P().dates.SetID2SubTT(tsid, id, kind, subType);
  return TRUE;
}

BOOL HVGetID2SubTT(const char* tsid, const char* id, int kind, int* subType) {
  return tsid != nullptr && id != nullptr && P().dates.GetID2SubTT(tsid, id, kind, subType) ? TRUE : FALSE;
}

BOOL HVSetSubTT2Session(const char* tsid, int subType, int session) {
  if (tsid == nullptr) return FALSE;
  P().dates.SetSubTT2Session(tsid, subType, session);
  return TRUE;
}

BOOL HVGetSubTT2Session(const char* tsid, int subType, int* session) {
  return tsid != nullptr && P().dates.GetSubTT2Session(tsid, subType, session) ? TRUE : FALSE;
}

// ---- Services ----------------------------------------------------------------------------------------------

BOOL HVGetTSServiceType(const char* tsid, int* mask) {
  if (mask == nullptr) return FALSE;
  *mask = 0;
  std::lock_guard<std::mutex> lock(P().mutex);
  for (const Server& server : P().servers) {
    if (server.config.tsid != Str(tsid)) continue;
    auto recorded = P().serviceTypes.find(server.config.tsid);
    if (recorded != P().serviceTypes.end()) {
      *mask = recorded->second;
    } else {
      auto value = server.config.values.find("ServiceType");
      if (value != server.config.values.end()) *mask = static_cast<int>(std::strtol(value->second.c_str(), nullptr, 0));
    }
    return TRUE;
  }
  return FALSE;
}

BOOL HVGetTSValue(const char* tsid, const char* name, std::string* value) {
  if (value == nullptr || name == nullptr) return FALSE;
  value->clear();
  std::lock_guard<std::mutex> lock(P().mutex);
  for (const Server& server : P().servers) {
    if (server.config.tsid != Str(tsid)) continue;
    auto it = server.config.values.find(name);
    if (it == server.config.values.end()) return FALSE;
    *value = it->second;
    return TRUE;
  }
  return FALSE;
}

TSBitmap* HVLoadBitmap(const char* tsid) {
  std::string module;
  {
    std::lock_guard<std::mutex> lock(P().mutex);
    for (const Server& server : P().servers) {
      if (server.config.tsid != Str(tsid)) continue;
      auto value = server.config.values.find(HVP_CONFIG_PLUGIN);
      if (value != server.config.values.end()) module = value->second;
    }
  }
  ITSObj* plugin = nullptr;
  if (module.empty() || !HVPGetTSPlugin(module.c_str(), &plugin)) return nullptr;
  return plugin->GetLogo();
}

BOOL HVSetTSServiceType(const char* tsid, int mask) {
  std::lock_guard<std::mutex> lock(P().mutex);
  for (const Server& server : P().servers) {
    if (server.config.tsid == Str(tsid)) {
      P().serviceTypes[server.config.tsid] = mask;
      return TRUE;
    }
  }
  return FALSE;
}

void HVRecordLastError(int type, const std::string& code, const std::string& description) {
  std::lock_guard<std::mutex> lock(P().mutex);
  P().hasLastError = true;
  P().lastErrorType = type;
  P().lastErrorCode = code;
  P().lastErrorDescription = description;
}

BOOL HVGetLastError(int* type, std::string* code, std::string* description) {
  std::lock_guard<std::mutex> lock(P().mutex);
  if (!P().hasLastError) return FALSE;
  if (type) *type = P().lastErrorType;
  if (code) *code = P().lastErrorCode;
  if (description) *description = P().lastErrorDescription;
  return TRUE;
}

// ---- Switches -----------------------------------------------------------------------------------------------

void HVTestSetFail(HvOp op, bool fail) {
  if (op == HvOp::Count_) return;
  std::lock_guard<std::mutex> lock(P().mutex);
  P().fail[static_cast<int>(op)] = fail;
}

void HVTestReset() {
  std::lock_guard<std::mutex> lock(P().mutex);
  for (bool& f : P().fail) f = false;
}

bool HVTestIsFailing(HvOp op) {
  if (op == HvOp::Count_) return false;
  std::lock_guard<std::mutex> lock(P().mutex);
  return P().fail[static_cast<int>(op)];
}

BOOL HVTestWaitChannelIdle(DWORD timeoutMs) { return P().channel.WaitIdle(timeoutMs); }

HVStartRecord HVTestGetStartRecord() {
  std::lock_guard<std::mutex> lock(P().mutex);
  return P().start;
}

std::vector<HVPendingNotify> HVTestPendingNotifies() {
  std::vector<HVPendingNotify> out;
  for (const auto& pending : P().notifies.GetPending()) out.push_back({pending.type, pending.handle});
  return out;
}

int HVTestFollowerCount() {
  std::lock_guard<std::mutex> lock(P().mutex);
  return static_cast<int>(P().followers.size());
}
