/*
 * Builds login records from sections of a settings file and writes the identity allowance into the
 * main user's extra text. Both section readers need a password and pass their "Accounts" value
 * through the same list parser. Nothing is cached, so each call reads the settings again.
 */
#include "ext/trade/DemoIdentities.h"

#include <cstdlib>

#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimXml.h"

namespace {

// At most this many identity sections are read.
constexpr int kMaxDemoIdentities = 8;

}  // namespace

std::vector<SimLoginAccount> ReadDemoAccounts(const std::string& text) {
  std::vector<SimLoginAccount> accounts;
  for (const std::string& item : simxml::Split(text, ';')) {
    std::vector<std::string> parts = simxml::Split(item, ':');
    // An item without a trade id is skipped and the rest still count; "2:A1" gives kind 2, id "A1"
    // and empty name and message fields.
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

std::vector<SimLoginUser> ReadDemoIdentities(const std::string& settings) {
  std::vector<SimLoginUser> identities;
  for (int n = 1; n <= kMaxDemoIdentities; ++n) {
    const std::string section = StrFormat(HVP_DEMO_IDENTITY_SECTION, n);
    auto value = [&](const char* key) { return GetPrivateProfileStringA(section, key, std::string(), settings); };
    SimLoginUser user;
    user.uid = value("UID");
    user.password = value("Password");
    // A gap ends the list: with sections 1 and 3 filled but 2 empty, only 1 is returned.
    if (user.uid.empty() || user.password.empty()) break;
    user.loginId = user.uid;
    user.dispUid = value("DispUID");
    user.accounts = ReadDemoAccounts(value("Accounts"));
    identities.push_back(user);
  }
  return identities;
}

bool ReadDemoOtherAccount(const std::string& settings, const std::string& mainUid, SimLoginUser* user) {
  auto value = [&](const char* key) {
    return GetPrivateProfileStringA(HVP_DEMO_OTHER_ACCOUNT_SECTION, key, std::string(), settings);
  };
  const std::string branch = value("Branch");
  const std::string account = value("Account");
  user->password = value("Password");
  // The password is already written to *user here, so a caller must not use the record after
  // false.
  if (branch.empty() || account.empty() || user->password.empty()) return false;
  user->loginId = branch + account;
  user->uid = mainUid;
  user->accounts = ReadDemoAccounts(value("Accounts"));
  return true;
}

void AllowDemoIdentities(SimLoginUser& main, size_t count) {
  if (count == 0) return;
  if (!main.tradeExtra.empty()) main.tradeExtra += ";";
  // The main user counts too: two identities after an extra of "A=1" give "A=1;MultiUID=3".
  main.tradeExtra += StrFormat("MultiUID=%zu", count + 1);
}
