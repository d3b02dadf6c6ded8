#pragma once
// What the communication-status window asks of the server groups of the market-data service: the user's current
// group, the other groups it may switch to, and the switch.

#include <string>
#include <vector>

class IServerGroupChangeSvc {
 public:
  virtual ~IServerGroupChangeSvc() = default;
  virtual std::string CurrentServerGroupID() = 0;
  virtual std::string CurrentServerGroupName() = 0;
  // The other groups (the current one left out), in the login service's order.
  virtual std::vector<std::string> GetServerGroupIDs() = 0;
  virtual std::vector<std::string> GetServerGroupNames() = 0;
  // false without a data-service manager.
  virtual bool HandleChangeServerGroup(const std::string& groupId) = 0;
};
