#pragma once
// The trade benches' server: the trade-service plug-in and its test-only secrets in a program folder with its
// Log folder, the server list naming one server on the simulated broker (started with its test certificate), and
// the proxy started on that folder.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

// The plug-in the benches load: the build's, or the one VK_BENCH_TS_PLUGIN names, so two builds' plug-ins can be
// timed against each other in alternated runs.
inline std::string BenchTradePlugin() {
  const char* chosen = std::getenv("VK_BENCH_TS_PLUGIN");
  return chosen != nullptr && *chosen != '\0' ? std::string(chosen) : std::string(VK_BENCH_TS_PLUGIN);
}

inline bool StartBenchTradeServer(TempFolder& dir, CSimBroker& sim, const char* tsid) {
  namespace fs = std::filesystem;
  // The plug-in logs into the Log folder of the program folder it is loaded from, as the program makes it before
  // it loads a plug-in; without one it would log beside the folder, into the temporary folders' parent.
  fs::create_directory(dir.Path() + "/" + ts::kTSLogFolderName);
  fs::copy_file(BenchTradePlugin(), dir.Path() + "/libtsVELT.so");
  fs::copy_file(VK_BENCH_TS_SECRETS, dir.Path() + "/tsVELT.secrets");
  fs::permissions(dir.Path() + "/tsVELT.secrets", fs::perms::owner_read | fs::perms::owner_write);
  if (!sim.Start(true, VK_BENCH_CERT, VK_BENCH_KEY)) return false;
  dir.Write(HVP_SERVER_FILE,
            StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"b\" Server=\"127.0.0.1:%d\" Path=\"trade\">"
                      "<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">%s</Value></Server>"
                      "</TradeServers>",
                      tsid, sim.Port(), VK_BENCH_CERT));
  HVSetProgramFolder(dir.Path());
  return HVInit(nullptr, "trade", "trade proxy", nullptr) &&
         HVInitData("Software\\Veska\\VK", "1.0,TW,VK", "127.0.0.1", "VK", "a", "b") &&
         HVPInit(nullptr, "trade proxy", 1);
}

// The server of the run made active and logged in with one securities account; false when any step fails.
inline bool LogInBenchAccount(CDealMgr* deal, const char* tsid, const char* id, const char* password) {
  if (deal == nullptr || !deal->SetActService(0)) return false;
  ITSObject* object = CDealMgr::GetTSObject(tsid);
  if (object == nullptr) return false;
  AccInfo account{};
  account.kind = kAccountKindStock;
  std::strncpy(account.tradeId, id, sizeof account.tradeId - 1);
  std::strncpy(account.password, password, sizeof account.password - 1);
  const bool ready = object->AddAccount(&account) && object->SetState(HVP_STATE_CONNECTED);
  object->Release();
  return ready;
}
