#pragma once
// The update list the login service fills (KVSGetUpdateInfo): items by name ("SysMsgUpdate" for service
// messages, an application key for versions), each with its entries.

#include <string>
#include <vector>

// One entry: path or title; version or time text; URL or detail text; extra text.
struct CUpdateEntry {
  std::string path;
  std::string version;
  std::string url;
  std::string extra;
};

struct CUpdateItem {
  std::string name;
  std::vector<CUpdateEntry> entries;
};

using CUpItemVector = std::vector<CUpdateItem>;

inline constexpr const char* KVS_SYSMSG_ITEM = "SysMsgUpdate";
