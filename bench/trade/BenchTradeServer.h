#pragma once
// The trade benches' server: the trade-service plug-in and its test-only secrets in a program folder, the
// server list naming one server on the simulated broker (started with its test certificate), and the proxy
// started on that folder.

#include <filesystem>
#include <string>

#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

inline bool StartBenchTradeServer(TempFolder& dir, CSimBroker& sim, const char* tsid) {
  namespace fs = std::filesystem;
  fs::copy_file(VK_BENCH_TS_PLUGIN, dir.Path() + "/libtsVELT.so");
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
