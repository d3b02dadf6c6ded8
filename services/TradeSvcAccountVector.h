#pragma once
// The trade services the program knows, one record each in the trade bridge's server order, with the
// identities logged in to each. One instance for the program (g_pTradeSvcAccounts).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "services/TradeSvcAccount.h"

class CTradeSvcAccountVector {
 public:
  // The record of a service (exact, case-sensitive id), or null.
  CTradeSvcAccount* Find(const std::string& tsid) const;
  // Appends a record for the service unless it has one; TRUE.
  BOOL AddService(const std::string& tsid);
  // FALSE for an unknown service; else a non-empty name becomes the service's name.
  BOOL SetServiceName(const std::string& tsid, const std::string& name);
  // The service's identities, 0 for an unknown service.
  int GetUserCount(const std::string& tsid) const;
  int GetCount() const { return static_cast<int>(services_.size()); }
  CTradeSvcAccount* GetAt(int n) const;
  // Whether some identity of some service holds an account of the kind whose trade id equals the text (prefix
  // FALSE) or begins with it (prefix TRUE); letter case counts.
  BOOL HasAccount(int accountKind, const std::string& tradeId, BOOL prefix) const;
  void RemoveAll() { services_.clear(); }

 private:
  std::vector<std::unique_ptr<CTradeSvcAccount>> services_;
};

extern CTradeSvcAccountVector* g_pTradeSvcAccounts;
