#pragma once
// The demo trade user's further logins. Its further identities: the sections "TradeIdentity1", "TradeIdentity2" ... of the demo
// settings file, each an identity of its own at the demo broker (its UID is its login id, as an identity's
// login sends it), with its password, display UID and accounts. The main user's login then allows that many
// identities beside it ("MultiUID" of its trade extra).

#include <string>
#include <vector>

#include "sim/broker/SimLoginDesk.h"

inline constexpr const char* HVP_DEMO_IDENTITY_SECTION = "TradeIdentity%d";

// The identities the settings file names, in order; stops at the first section without a UID or password.
std::vector<SimLoginUser> ReadDemoIdentities(const std::string& settings);
// The main user's trade extra allows the identities.
void AllowDemoIdentities(SimLoginUser& main, size_t count);
// Another account of the demo user (section "TradeOtherAccount"): logged in by branch code and account number
// (joined, as the login sends them), the same person as the main user (mainUid); false when the section names
// no branch, account or password.
inline constexpr const char* HVP_DEMO_OTHER_ACCOUNT_SECTION = "TradeOtherAccount";
bool ReadDemoOtherAccount(const std::string& settings, const std::string& mainUid, SimLoginUser* user);
// "kind:trade id:name[:message id[:message key]]" items separated by ';' (the demo settings' account list).
std::vector<SimLoginAccount> ReadDemoAccounts(const std::string& text);
