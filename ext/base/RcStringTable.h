#pragma once
// One language's table of user-interface and error texts by number, read from a UTF-8 text file of
// "id<TAB>text" lines (escapes \n, \t and \\; lines starting with '#' and blank lines are ignored).

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

class CRcStringTable {
 public:
  // Parses a whole file's content. A malformed line or a repeated id fails the whole parse, naming the line
  // in `error`, so a broken table is found when it is loaded and not as a missing text later.
  BOOL Parse(const std::string& content, std::string& error);
  BOOL LoadFile(const std::string& path, std::string& error);

  // The text of `id`, empty when the table has none.
  std::string Get(UINT id) const;
  BOOL Has(UINT id) const { return m_strings.count(id) != 0; }
  size_t GetCount() const { return m_strings.size(); }

 private:
  std::map<UINT, std::string> m_strings;
};
