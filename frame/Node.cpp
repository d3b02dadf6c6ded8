#include "frame/Node.h"

#include "frame/ModuleLink.h"

BOOL CNode::Set(const std::string& newName, const std::string& newLink) {
  if (newName.empty() || newLink.empty()) return FALSE;
  name = newName;
  link = newLink;
  return TRUE;
}

BOOL CNode::SetModule(const std::string& newName, int mapId) {
  if (newName.empty() || mapId < 0) return FALSE;
  name = newName;
  link = FormatModuleLink(mapId);
  return TRUE;
}
