#pragma once
// The demo's HTML server inside the program: a login whose HTML server is the marker address uses the
// simulated market's page server, started on a loopback port the system chooses at its first use and put in
// the marker's place, so the demo's web pages come over real HTTP without a server of their own.

#include <string>

// The address the demo login service's HTML entry names instead of host and port.
inline constexpr const char* HQ_DEMO_PAGES_MARKER = "[SimPages]";

class CDemoPageServer {
 public:
  // Starts the page server (once per process) and gives its loopback host and port; false when it cannot
  // listen.
  static bool GetAddress(std::string* host, int* port);
  // Stops the server (at the program's end); a later GetAddress starts it again.
  static void Stop();
};
