#pragma once
// Which pages may reach the program through the HTML control's script bridge (and get the user's cookies and
// headers): an http or https page on a host the program trusts (the login's HTML server, the login server,
// the configured trusted hosts), or a file under the installation's System/ folder. Nothing else: another
// host, a file elsewhere, about:blank, data and HTML text without a trusted base. Start-up installs the rule
// once; the control, the redirect window and the section bar ask it.

#include <functional>
#include <string>

class CHtmlTrustGate {
 public:
  // Whether an http or https address is on a trusted host.
  using HostRule = std::function<bool(const std::string& address)>;

  static void Install(HostRule hostRule, std::string systemFolder);
  static bool Allows(const std::string& url);

  // The rule itself, for a given host rule and System/ folder.
  static bool Judge(const std::string& url, const HostRule& hostRule, const std::string& systemFolder);
};
