#pragma once
// Look-ups in the module maps that the frame's workspace and settings pages use: the home-page map (1700) gives
// a name and an address per workspace page, the sales map gives the module name shown to the user.

#include <string>

#include "platform/core/WinTypes.h"

class CKVMap;

// Node n of the home-page map (node 0 when n lies outside the map). Both outputs are emptied first and stay
// empty without the map or without nodes; false then.
bool GetModuleMapEntry(const CKVMap* map1700, int n, std::string& name, std::string& address);
// The name of the first node of the sales map (the one GetModuleMapKey chooses); FALSE without the map or
// without nodes, and the name is left empty.
BOOL GetModuleName(const CKVMap* salesMap, std::string& name);
