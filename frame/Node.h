#pragma once
// One node of a module map: a caption and the link it opens, with the account flag the map's users read.

#include <string>

#include "platform/core/WinTypes.h"

class CNode {
 public:
  // Both texts are required; FALSE (and nothing changed) when either is empty.
  BOOL Set(const std::string& name, const std::string& link);
  // A node that opens module map mapId; FALSE for an empty name or a negative id.
  BOOL SetModule(const std::string& name, int mapId);

  std::string name;
  std::string link;
  int accFlag = 0;
};
