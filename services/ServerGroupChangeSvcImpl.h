#pragma once
// The server groups as the login service knows them (current group, the groups of the login), and the switch
// through the data-service manager, which changes the group at the login service and reconnects the market data.

#include "services/IServerGroupChangeSvc.h"

class CMgrHq;

class CServerGroupChangeSvcImpl : public IServerGroupChangeSvc {
 public:
  // dataService: the program's data-service manager, or null when it has none.
  explicit CServerGroupChangeSvcImpl(CMgrHq* dataService) : dataService_(dataService) {}

  std::string CurrentServerGroupID() override;
  std::string CurrentServerGroupName() override;
  std::vector<std::string> GetServerGroupIDs() override;
  std::vector<std::string> GetServerGroupNames() override;
  bool HandleChangeServerGroup(const std::string& groupId) override;

  // The comma-separated groups without empty pieces and without the first one equal to current.
  static std::vector<std::string> OtherGroups(const std::string& list, const std::string& current);

 private:
  CMgrHq* dataService_;
};
