#include "ext/trade/DemoBroker.h"

#include <memory>
#include <mutex>

#include "ext/trade/DemoMarketFeed.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimXml.h"

namespace {

// The demo broker listens on loopback only.
constexpr const char* kDemoBrokerHost = "127.0.0.1";

struct DemoBrokerState {
  std::mutex mutex;
  std::unique_ptr<CSimBroker> broker;
  // The broker's books fill against the simulated market while the broker runs.
  std::unique_ptr<CDemoMarketFeed> feed;
};

DemoBrokerState& State() {
  static DemoBrokerState state;
  return state;
}

// "kind:trade id:name[:message id[:message key]]" items separated by ';' (the demo settings' account list): an
// account with a message id has a trade-message channel (its key left out: the trade id stands for it).
std::vector<SimLoginAccount> DemoAccounts(const std::string& text) {
  std::vector<SimLoginAccount> accounts;
  for (const std::string& item : simxml::Split(text, ';')) {
    std::vector<std::string> parts = simxml::Split(item, ':');
    if (parts.size() < 2 || parts[1].empty()) continue;
    SimLoginAccount account;
    account.kind = std::atoi(parts[0].c_str());
    account.tradeId = parts[1];
    account.name = parts.size() > 2 ? parts[2] : std::string();
    account.msgId = parts.size() > 3 ? parts[3] : std::string();
    account.msgKey = parts.size() > 4 ? parts[4] : std::string();
    accounts.push_back(account);
  }
  return accounts;
}

// The demo trade user of the settings file; false when the file names none.
bool DemoUser(const std::string& settings, SimLoginUser* user) {
  auto value = [&](const char* key) {
    return GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, key, std::string(), settings);
  };
  user->loginId = value("LoginID");
  user->password = value("Password");
  user->uid = value("UID").empty() ? user->loginId : value("UID");
  user->accounts = DemoAccounts(value("Accounts"));
  return !user->loginId.empty() && !user->password.empty();
}

}  // namespace

BOOL CDemoBroker::Resolve(const std::string& programFolder, std::vector<TradeServerConfig>* servers,
                          std::string* error) {
  bool needed = false;
  for (const TradeServerConfig& server : *servers) needed = needed || server.server == HVP_DEMO_BROKER_MARKER;
  if (!needed) return TRUE;
  const std::string cert = programFolder + "/" + HVP_DEMO_CERT_FILE;
  DemoBrokerState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.broker) {
    SimLoginUser user;
    if (!DemoUser(programFolder + "/" + HVP_DEMO_SETTINGS_FILE, &user)) {
      if (error) *error = "the demo settings name no trade user";
      return FALSE;
    }
    auto broker = std::make_unique<CSimBroker>(programFolder + "/" + HVP_DEMO_BROKER_SECRETS);
    broker->LoginDesk().AddUser(user);
    // The user's password is the broker's now; the copy read from the settings goes.
    std::fill(user.password.begin(), user.password.end(), '\0');
    if (!broker->Start(true, cert, programFolder + "/" + HVP_DEMO_KEY_FILE)) {
      if (error) *error = "the demo broker cannot start (certificate " + cert + ")";
      return FALSE;
    }
    state.broker = std::move(broker);
    state.feed = std::make_unique<CDemoMarketFeed>(state.broker.get());
  }
  for (TradeServerConfig& server : *servers) {
    if (server.server != HVP_DEMO_BROKER_MARKER) continue;
    server.server = StrFormat("%s:%d", kDemoBrokerHost, state.broker->Port());
    server.values[HVP_CONFIG_CA_FILE] = cert;
  }
  return TRUE;
}

CSimBroker* CDemoBroker::Get() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().broker.get();
}

bool CDemoBroker::GetAddress(std::string* host, int* port) {
  std::lock_guard<std::mutex> lock(State().mutex);
  if (!State().broker || host == nullptr || port == nullptr) return false;
  *host = kDemoBrokerHost;
  *port = State().broker->Port();
  return true;
}

void CDemoBroker::Stop() {
  std::unique_ptr<CSimBroker> broker;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    // No market trade reaches the broker once it is stopping.
    State().feed.reset();
    broker.swap(State().broker);
  }
  if (broker) broker->Stop();
}
