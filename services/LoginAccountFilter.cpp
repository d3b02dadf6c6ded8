/*
 * Free functions share one flag and one id set, built on first use. Enabling must come before
 * adding, or the id is dropped; enabling again keeps the ids already listed.
 */
#include "services/LoginAccountFilter.h"

#include <set>

namespace {

struct LoginAccountFilter {
  bool on = false;
  std::set<std::string> ids;
};

LoginAccountFilter& Filter() {
  static LoginAccountFilter filter;
  return filter;
}

}  // namespace

void EnableLoginAccountFilter() { Filter().on = true; }

void AddLoginAccountFilter(const std::string& accountId) {
  if (Filter().on) Filter().ids.insert(accountId);
}

void ClearLoginAccountFilter() {
  Filter().on = false;
  Filter().ids.clear();
}

bool IsLoginAccountListed(const std::string& accountId) { return !Filter().on || Filter().ids.count(accountId) != 0; }
