#include "ext/marketdata/DemoPageServer.h"

#include <memory>
#include <mutex>

#include "ext/base/KVLog.h"
#include "sim/market/SimPageServer.h"

namespace {

struct DemoPageServerState {
  std::mutex mutex;
  std::unique_ptr<CSimPageServer> server;
};

DemoPageServerState& PageServerState() {
  static DemoPageServerState state;
  return state;
}

}  // namespace

bool CDemoPageServer::GetAddress(std::string* host, int* port) {
  DemoPageServerState& state = PageServerState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.server) {
    auto server = std::make_unique<CSimPageServer>();
    if (!server->Start()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CDemoPageServer: the demo page server does not listen");
      return false;
    }
    state.server = std::move(server);
  }
  if (host != nullptr) *host = "127.0.0.1";
  if (port != nullptr) *port = state.server->Port();
  return true;
}

void CDemoPageServer::Stop() {
  DemoPageServerState& state = PageServerState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.server.reset();
}
