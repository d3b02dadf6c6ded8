#include "ext/trade/DemoBroker.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "ext/trade/DemoCertificate.h"
#include "ext/trade/DemoIdentities.h"
#include "ext/trade/DemoMarketFeed.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeUtility.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimXml.h"

namespace {

// The demo user keeps one list at the broker, so that a download brings something the user did not make here.
void SeedDemoCloudLists(CSimBroker& broker, const std::string& account) {
  CSimCloudLists::List list{"001", "券商精選", "", {}};
  for (const char* code : {"2330", "2317", "2454"}) list.rows.push_back({code, "S", "no"});
  broker.CloudLists().SetLists(account, {list});
}

// The demo broker listens on loopback only.
constexpr const char* kDemoBrokerHost = "127.0.0.1";
// The log the demo broker reports its books' file in.
constexpr const char* kDemoBrokerLog = "Trade";
// The user's data folder, where the demo broker keeps the trading day's books.
constexpr const char* kDemoBooksFolder = "User\\Data\\";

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

// The demo trade user of the settings file; false when the file names none.
bool DemoUser(const std::string& settings, SimLoginUser* user) {
  auto value = [&](const char* key) {
    return GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, key, std::string(), settings);
  };
  user->loginId = value("LoginID");
  user->password = value("Password");
  user->uid = value("UID").empty() ? user->loginId : value("UID");
  user->accounts = ReadDemoAccounts(value("Accounts"));
  return !user->loginId.empty() && !user->password.empty();
}

// The program's web message key ([TradeWeb] of kv.ini beside it): the demo broker checks its signed web pages
// with the same key the program signs them with. Without one the broker opens none of them.
void ShareWebKey(const std::string& programFolder, CSimBroker& broker) {
  std::string key;
  const std::string text = GetPrivateProfileStringA(CTradeUtility::kKeySection, CTradeUtility::kMessageKeyName,
                                                    std::string(), programFolder + "/" + HVP_DEMO_PROGRAM_SETTINGS);
  if (!text.empty()) CKvcUtil::Base64Dec(text, key);
  broker.WebReports().SetMessageKey(key);
  std::fill(key.begin(), key.end(), '\0');
}

// The entry's own values may name the broker's pages by the marker address too.
void PlaceAddress(const std::string& address, TradeServerConfig& server) {
  const std::string marker = HVP_DEMO_BROKER_MARKER;
  for (auto& [name, value] : server.values)
    for (std::size_t at = value.find(marker); at != std::string::npos; at = value.find(marker, at + address.size()))
      value.replace(at, marker.size(), address);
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
    std::vector<SimLoginUser> identities = ReadDemoIdentities(programFolder + "/" + HVP_DEMO_SETTINGS_FILE);
    user.certificates = ReadDemoCertificates(programFolder + "/" + HVP_DEMO_SETTINGS_FILE, programFolder);
    AllowDemoIdentities(user, identities.size());
    broker->LoginDesk().AddUser(user);
    if (!user.accounts.empty()) SeedDemoCloudLists(*broker, user.accounts.front().tradeId);
    for (SimLoginUser& identity : identities) {
      broker->LoginDesk().AddUser(identity);
      std::fill(identity.password.begin(), identity.password.end(), '\0');
    }
    SimLoginUser other;
    if (ReadDemoOtherAccount(programFolder + "/" + HVP_DEMO_SETTINGS_FILE, user.uid, &other)) {
      broker->LoginDesk().AddUser(other);
      std::fill(other.password.begin(), other.password.end(), '\0');
    }
    // The user's password is the broker's now; the copy read from the settings goes.
    std::fill(user.password.begin(), user.password.end(), '\0');
    // The day's books outlive the program: a restart on the same trading day finds its orders and holdings.
    broker->SetProblemLog([](const std::string& problem) {
      KVLogLine(kDemoBrokerLog, KVLOG_FAILURE, "demo broker: %s", problem.c_str());
    });
    const std::string books = ResolveAppPath(kDemoBooksFolder);
    if (!CreateFolderTree(books)) KVLogLine(kDemoBrokerLog, KVLOG_FAILURE, "demo broker: no folder %s", books.c_str());
    broker->KeepBooksIn(books + CSimBookStore::kFileName, nullptr);
    if (!broker->Start(true, cert, programFolder + "/" + HVP_DEMO_KEY_FILE)) {
      if (error) *error = "the demo broker cannot start (certificate " + cert + ")";
      return FALSE;
    }
    ShareWebKey(programFolder, *broker);
    state.broker = std::move(broker);
    state.feed = std::make_unique<CDemoMarketFeed>(state.broker.get());
  }
  for (TradeServerConfig& server : *servers) {
    if (server.server != HVP_DEMO_BROKER_MARKER) continue;
    server.server = StrFormat("%s:%d", kDemoBrokerHost, state.broker->Port());
    PlaceAddress(server.server, server);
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
