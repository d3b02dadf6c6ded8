#pragma once
// The demo's broker inside the program: a trade-server list entry whose server is the marker address stands
// for the simulated broker, which the proxy starts on a loopback port the system chooses (https, with the
// certificate the build made into the program folder) and puts in the marker's place, so the demo logs in
// over real https without a broker of its own. The demo trade user comes from the demo settings file of the
// program folder; its password lives there only.

#include <string>
#include <vector>

#include "ext/trade/TradeServerList.h"

class CSimBroker;

// The address a demo entry names instead of host and port.
inline constexpr const char* HVP_DEMO_BROKER_MARKER = "[SimBroker]";
// Beside the program: the demo settings and the certificate and key the build made for the demo broker.
inline constexpr const char* HVP_DEMO_SETTINGS_FILE = "DemoLogin.ini";
inline constexpr const char* HVP_DEMO_SETTINGS_SECTION = "Trade";
// The program's own settings beside it, whose web message key the demo broker shares.
inline constexpr const char* HVP_DEMO_PROGRAM_SETTINGS = "kv.ini";
inline constexpr const char* HVP_DEMO_CERT_FILE = "System/DemoBroker.crt";
inline constexpr const char* HVP_DEMO_KEY_FILE = "System/DemoBroker.key";
// The demo entry's trade-service plug-in signs its queries with the secrets beside it; the demo broker checks
// them with the same file.
inline constexpr const char* HVP_DEMO_BROKER_SECRETS = "tsVELT.secrets";

class CDemoBroker {
 public:
  // Starts the broker (once per process) when an entry names the marker and puts its address and certificate
  // into those entries. FALSE with the reason when the broker cannot start; entries without the marker are
  // left as they are.
  static BOOL Resolve(const std::string& programFolder, std::vector<TradeServerConfig>* servers, std::string* error);
  // The running demo broker (null before one was needed).
  static CSimBroker* Get();
  // The running demo broker's loopback host and port; FALSE before one runs.
  static bool GetAddress(std::string* host, int* port);
  // Stops the broker (at the proxy's end).
  static void Stop();
};
