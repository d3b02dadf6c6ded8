#include "ext/marketdata/HQObj.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "sim/market/SimDemoDay.h"
#include "sim/market/SimMarket.h"

namespace {
using hqlib::Lib;
using hqlib::Fails;

// Open bulk-history objects, by the key they are released with.
struct BackHist {
  std::vector<std::string> ids;
  bool aborted = false;
};
using BackHistKey = std::tuple<int, int, int, int, std::string>;
std::mutex g_backHistMutex;
std::map<BackHistKey, std::unique_ptr<BackHist>> g_backHists;
}  // namespace

void HQServerOK() { Lib().SetServerOK(true); }
BOOL HQIsServerOK() { return Lib().IsServerOK() ? TRUE : FALSE; }
void HQServerReset() { Lib().SetServerOK(false); }

BOOL HQInit(void*, const std::string& programFolder, const std::string& classId, const std::string& progId) {
  if (Fails(HQOp::Init) || classId.empty() || progId.empty()) return FALSE;
  // The demo's settings beside the program may set the simulated market's rate (a load test raises it).
  if (const std::optional<double> rate = SimDemoRateOf(programFolder + "/" + kSimDemoSettingsFile))
    Lib().WithMarket([&](CSimMarket& market) {
      market.SetRate(*rate);
      return 0;
    });
  return TRUE;
}

int HQProcessCmdLine(const std::string&, int* keepRunning, int* out) {
  if (out) *out = 0;
  // A failing switch makes the library claim the command line: the program then ends.
  if (Fails(HQOp::ProcessCmdLine)) {
    if (keepRunning) *keepRunning = 0;
    return 0;
  }
  if (keepRunning) *keepRunning = 1;
  return 1;
}

BOOL HQInitData(const std::string& dataSet, const std::string& editionCode, const std::string& language) {
  if (Fails(HQOp::InitData) || dataSet.empty()) return FALSE;
  Lib().SetEditionCode(editionCode);
  return language == "TW" || language == "CN" ? TRUE : FALSE;
}

BOOL HQRegisterClassFactory() { return Fails(HQOp::RegisterClassFactory) ? FALSE : TRUE; }

BOOL HQMsgSetAuth(const std::string& userKey) {
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.msgAuthKey = userKey;
    return 0;
  });
  return TRUE;
}

BOOL HQSetAuth(const std::string& dataKey, const std::string& exchAuth, const std::string& newsAuth,
               const std::string& appAuth) {
  if (Fails(HQOp::SetAuth)) return FALSE;
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.authKey = dataKey;
    t.exchAuth = exchAuth;
    t.newsAuth = newsAuth;
    t.appAuth = appAuth;
    return 0;
  });
  return TRUE;
}

void HQFiniData() {}
void HQFini() {
  Lib().SetRTConnected(false);
  Lib().SetDBConnected(false);
}

BOOL HQRTConnect(const HQRTConnectInfo& info) {
  if (Fails(HQOp::RTConnect) || info.pushServer.empty()) return FALSE;
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.dataMode = info.dataMode;
    return 0;
  });
  Lib().SetRTConnected(true);
  // The service reports the connection as it would from the network: a status notification afterwards.
  std::int32_t status = info.dataMode == 0 ? HQ_STATUS_CONNECTED : HQ_STATUS_PULL_CONNECTED;
  Lib().Post(HQ_NOTIFY_SYSTEM_STATUS, &status, sizeof status);
  return TRUE;
}

void HQRTDisconnect() { Lib().SetRTConnected(false); }

BOOL HQDBConnect(const std::string& dbServer) {
  if (Fails(HQOp::DBConnect) || dbServer.empty()) return FALSE;
  Lib().SetDBConnected(true);
  return TRUE;
}

void HQDBDisconnect() { Lib().SetDBConnected(false); }

BOOL HQRTGetPullState() {
  if (!Lib().IsRTConnected()) return FALSE;
  int mode = Lib().WithTold([](CHQLibrary::Told& t) { return t.dataMode; });
  return mode != 0 ? TRUE : FALSE;
}

BOOL HQSetPullFreq(int exchange, int frequency) {
  if (Fails(HQOp::SetPullFreq) || exchange <= 0 || frequency < 0) return FALSE;
  Lib().WithTold([&](CHQLibrary::Told& t) {
    t.pullFreqs.push_back({exchange, frequency});
    return 0;
  });
  return TRUE;
}

namespace {
// The refresh session between HQRefreshBegin and HQRefreshEnd, and the calls it was given.
struct RefreshSession {
  bool open = false;
  bool aborted = false;
  std::vector<std::string> calls;
};
std::mutex g_refreshMutex;
RefreshSession g_refresh;

// Records the call; true when the session allows it to work.
bool RefreshCallWorks(const std::string& call) {
  std::lock_guard<std::mutex> lock(g_refreshMutex);
  g_refresh.calls.push_back(call);
  return g_refresh.open && !g_refresh.aborted && !Fails(HQOp::Refresh);
}

constexpr int kRefreshSettingParts = 0x10000 | 0x20000 | 0x80000;
constexpr int kRefreshGroupParts = 0x800000;
}  // namespace

BOOL HQRefreshBegin(const std::string& dbServer, const std::string& dataKey, const std::string& dataSet) {
  std::lock_guard<std::mutex> lock(g_refreshMutex);
  g_refresh.calls.push_back("Begin");
  if (Fails(HQOp::RefreshBegin) || dbServer.empty() || dataKey.empty()) return FALSE;
  (void)dataSet;
  g_refresh.open = true;
  g_refresh.aborted = false;
  return TRUE;
}

BOOL HQRefreshSetting(int flags, int* done, BOOL) {
  if (done) *done = 0;
  if (!RefreshCallWorks("Setting")) return FALSE;
  if (done) *done = flags & kRefreshSettingParts;
  return TRUE;
}

BOOL HQRefreshSymbol(int exchange, std::vector<int>* refreshed, BOOL, BOOL) {
  if (refreshed) refreshed->clear();
  if (!RefreshCallWorks("Symbol " + std::to_string(exchange))) return FALSE;
  for (const SimExchange& e : Lib().Universe().Exchanges()) {
    if (e.id != exchange) continue;
    if (refreshed) refreshed->push_back(exchange);
    return TRUE;
  }
  return FALSE;
}

BOOL HQRefreshGroup(int flags, int* done, BOOL, const std::string&) {
  if (done) *done = 0;
  if (!RefreshCallWorks("Group")) return FALSE;
  if (done) *done = flags & kRefreshGroupParts;
  // The groups were fetched again: the table that lists them and their group type are told as changed, so the
  // stock manager takes the table again and the lists of those groups build themselves again.
  if ((flags & kRefreshGroupParts) != 0) {
    const std::uint16_t table = HQ_INFO_MARKET_GROUPS;
    const std::uint16_t groupType = HQ_GROUP_TYPE_MARKET;
    Lib().Post(HQ_NOTIFY_INFO_DATA, &table, sizeof table);
    Lib().Post(HQ_NOTIFY_GROUP_TYPE, &groupType, sizeof groupType);
  }
  return TRUE;
}

void HQRefreshAbort() {
  std::lock_guard<std::mutex> lock(g_refreshMutex);
  g_refresh.calls.push_back("Abort");
  if (g_refresh.open) g_refresh.aborted = true;
}

void HQRefreshEnd() {
  std::lock_guard<std::mutex> lock(g_refreshMutex);
  g_refresh.calls.push_back("End");
  g_refresh.open = false;
  g_refresh.aborted = false;
}

std::vector<std::string> HQTestRefreshCalls() {
  std::lock_guard<std::mutex> lock(g_refreshMutex);
  return g_refresh.calls;
}

void HQTestClearRefreshCalls() {
  std::lock_guard<std::mutex> lock(g_refreshMutex);
  g_refresh.calls.clear();
}

namespace {
// The market clock and the offset are read under one hold of the market lock, so a catch-up of the demo's day
// (which moves both) is never seen half done.
std::int64_t ServerNowMs() {
  return Lib().WithMarket([](CSimMarket& m) {
    const std::int64_t market = m.Clock().NowMs();
    return Lib().WithTold([&](CHQLibrary::Told& t) { return t.serverTimeSet ? market + t.serverTimeOffsetMs : market; });
  });
}
}  // namespace

int HQGetServerDate() {
  if (Fails(HQOp::ServerTime)) return -1;
  return CSimClock::DateOf(ServerNowMs());
}

int HQGetServerTime() {
  if (Fails(HQOp::ServerTime)) return -1;
  return CSimClock::TimeOf(ServerNowMs());
}

void HQSetServerTime(int date, int time) {
  Lib().WithMarket([&](CSimMarket& m) {
    const std::int64_t market = m.Clock().NowMs();
    return Lib().WithTold([&](CHQLibrary::Told& t) {
      if (date <= 0 || time < 0) {
        t.serverTimeSet = false;
        t.serverTimeOffsetMs = 0;
      } else {
        t.serverTimeSet = true;
        t.serverTimeOffsetMs = CSimClock::FromLocal(date, time) - market;
      }
      return 0;
    });
  });
}

BOOL HQAddTimerEvent(HQTimerEventProc proc, void* context) {
  if (Fails(HQOp::AddTimerEvent)) return FALSE;
  return Lib().AddTimer(proc, context) ? TRUE : FALSE;
}

BOOL HQRemoveTimerEvent(HQTimerEventProc proc, void* context) {
  if (Fails(HQOp::RemoveEvent)) return FALSE;
  return Lib().RemoveTimer(proc, context) ? TRUE : FALSE;
}

BOOL HQGetFrameSummary(std::int64_t* frameTime, int* first, int* second, int* third) {
  if (Fails(HQOp::FrameSummary)) return FALSE;
  if (frameTime) *frameTime = Lib().FrameTime();
  if (first) *first = Lib().FramesReceived();
  if (second) *second = Lib().NotificationsPosted();
  int connects = Lib().WithTold([](CHQLibrary::Told& t) { return t.connects; });
  if (third) *third = connects > 0 ? connects - 1 : 0;
  return TRUE;
}

BOOL HQNewBackHistObj(int exchange, int symbolType, int taId, int frequency, const std::string& text, void** object,
                      int* count, const std::string&) {
  if (object) *object = nullptr;
  if (count) *count = 0;
  if (Fails(HQOp::BackHist) || object == nullptr || count == nullptr) return FALSE;
  bool known = false;
  for (const SimExchange& e : Lib().Universe().Exchanges()) known = known || e.id == exchange;
  if (!known) return FALSE;
  auto hist = std::make_unique<BackHist>();
  for (const SimSymbol& s : Lib().Universe().Symbols())
    if (s.exchange == exchange && (symbolType <= 0 || s.type == symbolType)) hist->ids.push_back(s.id);
  *count = static_cast<int>(hist->ids.size());
  std::lock_guard<std::mutex> lock(g_backHistMutex);
  auto& slot = g_backHists[BackHistKey{exchange, symbolType, taId, frequency, text}];
  slot = std::move(hist);
  *object = slot.get();
  return TRUE;
}

BOOL HQBackHistExec(void* object, int index) {
  std::string id;
  {
    std::lock_guard<std::mutex> lock(g_backHistMutex);
    BackHist* found = nullptr;
    for (auto& [key, hist] : g_backHists)
      if (hist.get() == object) found = hist.get();
    if (found == nullptr || found->aborted || index < 0 || index >= static_cast<int>(found->ids.size())) return FALSE;
    id = found->ids[static_cast<size_t>(index)];
  }
  if (Fails(HQOp::BackHist)) return FALSE;
  // "Downloading" an item makes its day history ready in the service.
  return Lib().WithMarket([&](CSimMarket& m) {
    const SimSymbol* s = m.Universe().Find(id);
    return s != nullptr && !m.DayBars(*s).empty() ? TRUE : FALSE;
  });
}

void HQBackHistAbort(void* object) {
  std::lock_guard<std::mutex> lock(g_backHistMutex);
  for (auto& [key, hist] : g_backHists)
    if (hist.get() == object) hist->aborted = true;
}

void HQReleaseBackHistObj(int exchange, int symbolType, int taId, int frequency, const std::string& text) {
  std::lock_guard<std::mutex> lock(g_backHistMutex);
  g_backHists.erase(BackHistKey{exchange, symbolType, taId, frequency, text});
}
