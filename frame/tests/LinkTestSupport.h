#pragma once
// Helpers of the link and menu tests: a macro expansion standing in for the application's as far as the tested
// links use it, and module maps built from (name, link) pairs.

#include <string>
#include <utility>
#include <vector>

#include "frame/KVMap.h"
#include "frame/Node.h"

// The symbol macro takes the given symbol, the default-symbol macro `defaultSymbol`, the HTML server macro the
// web host.
inline std::string ExpandLinkLike(const std::string& text, const char* symbol, const std::string& defaultSymbol) {
  std::string out = text;
  auto replace = [&out](const std::string& from, const std::string& to) {
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
      out.replace(at, from.size(), to);
  };
  replace("[VESKA.SYMBOL]", symbol != nullptr ? symbol : "");
  replace("[VESKA.DEFSYMBOL0]", defaultSymbol);
  replace("[VESKA.HTMLSERVER]", "web.example");
  return out;
}

inline CKVMap MakeMap(int id, const std::vector<std::pair<std::string, std::string>>& nodes) {
  CKVMap map;
  map.id = id;
  for (const auto& [name, link] : nodes) {
    CNode node;
    node.name = name;
    node.link = link;
    map.Add(node);
  }
  return map;
}
