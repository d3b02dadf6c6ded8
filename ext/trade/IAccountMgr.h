#pragma once
// What the trade library asks of the program's login identity manager: the default account of an account type
// and the ids of the identities the user keeps.

#include <string>
#include <vector>

class IAccountMgr {
 public:
  virtual ~IAccountMgr() = default;
  // The default account id stored under the type key ("S", "F", "H" ...); empty when none.
  virtual std::string GetDefaultAccount(const std::string& typeKey) const = 0;
  // Empties the list and appends every non-empty identity id.
  virtual void GetUIDList(std::vector<std::string>& list) const = 0;
};
