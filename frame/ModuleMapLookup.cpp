#include "frame/ModuleMapLookup.h"

#include "frame/KVMap.h"

bool GetModuleMapEntry(const CKVMap* map1700, int n, std::string& name, std::string& address) {
  name.clear();
  address.clear();
  if (map1700 == nullptr || map1700->GetSize() == 0) return false;
  // A page number the map no longer holds (a shorter map after an update) falls back to the first page.
  const int index = (n >= 0 && n < map1700->GetSize()) ? n : 0;
  const CNode& node = map1700->Nodes()[static_cast<size_t>(index)];
  name = node.name;
  address = node.link;
  return true;
}

BOOL GetModuleName(const CKVMap* salesMap, std::string& name) {
  name.clear();
  if (salesMap == nullptr || salesMap->GetSize() == 0) return FALSE;
  name = salesMap->Nodes().front().name;
  return TRUE;
}
