#pragma once
// Which tick-window modes a symbol of a given type and sub type shows: "1,2,3," followed by the text of its
// TickMode element of the application XML.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
}  // namespace pugi

class CTickModeMgr {
 public:
  struct CTickModeInfo {
    int symbolType = -1;
    int subType = 0;
    std::string modes;
  };

  virtual ~CTickModeMgr() = default;
  // Reads "/Configuration/SymbolTickMode", or the keyed section's "SymbolTickMode" when a key is given, the
  // symbol tables support it and that node has children. FALSE when no node is found.
  BOOL Load(const pugi::xml_document& doc, const std::string& fullMenuKey, bool supportKeyed);
  void Clear() { m_items.clear(); }
  // The first entry of both type and sub type, else the first of the type; TRUE for a non-empty list.
  BOOL GetTickMode(int symbolType, int subType, std::string& modes) const;
  static BOOL GetDefaultTickMode(std::string& modes);
  int GetCount() const { return static_cast<int>(m_items.size()); }

 private:
  std::vector<CTickModeInfo> m_items;
};
