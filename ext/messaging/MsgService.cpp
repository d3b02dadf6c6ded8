#include "ext/messaging/MsgService.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "ext/base/KVLog.h"
#include "ext/messaging/MessagingConstants.h"
#include "ext/trade/TradeMsgProxy.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kMsgServiceLog = "TS";

struct ConnectInfo {
  std::string host;
  std::string backupHost;
  int port = 0;
};

struct Connection {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> connected = std::make_shared<std::atomic<bool>>(false);
};

struct MsgService {
  std::mutex mutex;
  std::map<std::string, ConnectInfo> infos;
  std::map<std::string, Connection> connections;
};

MsgService& S() {
  static MsgService service;
  return service;
}

std::string Str(const char* text) { return text ? std::string(text) : std::string(); }

// Reaches host:port (a connection only, nothing is sent): TRUE when the server took it.
bool Reach(const std::string& host, int port) {
  static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)once;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return false;
  const std::string url = StrFormat("http://%s:%d/", host.c_str(), port);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, HQMSG_CONNECT_TIMEOUT_MS);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
  const CURLcode done = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (done != CURLE_OK) {
    KVLogLine(kMsgServiceLog, KVLOG_FAILURE, "HQMsg: %s:%d cannot be reached: %s", host.c_str(), port,
              curl_easy_strerror(done));
  }
  return done == CURLE_OK;
}

bool Fits(const std::string& text, std::size_t field) {
  return !text.empty() && text.size() < field && text.find(',') == std::string::npos;
}

}  // namespace

BOOL HQMsgAddConnectInfo(const char* name, const char* host, const char* backupHost, int port) {
  const std::string n = Str(name), h = Str(host);
  if (!Fits(n, HQMSG_MAX_NAME) || !Fits(h, HQMSG_MAX_HOST) || port < 1 || port > 65535) {
    KVLogLine(kMsgServiceLog, KVLOG_FAILURE, "HQMsgAddConnectInfo: a server of %zu/%zu bytes, port %d refused",
              n.size(), h.size(), port);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  S().infos[n] = ConnectInfo{h, Str(backupHost), port};
  return TRUE;
}

BOOL HQMsgRemoveConnectInfo(const char* name) {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().infos.erase(Str(name)) != 0 ? TRUE : FALSE;
}

BOOL HQMsgConnect(const char* name, int mode) {
  const std::string n = Str(name);
  std::lock_guard<std::mutex> lock(S().mutex);
  auto info = S().infos.find(n);
  if (info == S().infos.end()) {
    KVLogLine(kMsgServiceLog, KVLOG_FAILURE, "HQMsgConnect %s: no such server", n.c_str());
    return FALSE;
  }
  if (S().connections.count(n) != 0) return TRUE;
  Connection& connection = S().connections[n];
  KVLogLine(kMsgServiceLog, KVLOG_INFO, "HQMsgConnect %s (%s:%d, mode %d)", n.c_str(), info->second.host.c_str(),
            info->second.port, mode);
  connection.thread = std::thread([n, host = info->second.host, port = info->second.port,
                                   connected = connection.connected] {
    const bool reached = Reach(host, port);
    connected->store(reached);
    HVMPostConnState(n, reached ? HVM_STATE_CONNECTED : HVM_STATE_UNREACHABLE);
  });
  return TRUE;
}

BOOL HQMsgClearBuffer(const char* server, const char* account) {
  if (server == nullptr || account == nullptr) return FALSE;
  return HVClearMsgRows(server, account);
}

BOOL HQMsgUpdateData(const char* server, const char* account) {
  if (server == nullptr || account == nullptr || *account == '\0') return FALSE;
  return HVRefreshMsg(server);
}

BOOL HQMsgDisconnect(const char* name) {
  Connection connection;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto it = S().connections.find(Str(name));
    if (it == S().connections.end()) return FALSE;
    connection = std::move(it->second);
    S().connections.erase(it);
  }
  if (connection.thread.joinable()) connection.thread.join();
  return TRUE;
}

void HQMsgFini() {
  std::map<std::string, Connection> connections;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    connections.swap(S().connections);
    S().infos.clear();
  }
  for (auto& [name, connection] : connections) {
    if (connection.thread.joinable()) connection.thread.join();
  }
}

int HQMsgConnectionCount() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return static_cast<int>(S().connections.size());
}

BOOL HQMsgIsConnected(const char* name) {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto it = S().connections.find(Str(name));
  return it != S().connections.end() && it->second.connected->load() ? TRUE : FALSE;
}
