#pragma once
// A registry of run-time command ids: items built from configuration (menus, favourites, accounts) get an id
// from a fixed range, and the id leads back to the item's link, caption and description.

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

class CCmdMgr {
 public:
  struct Entry {
    std::string link;
    std::string caption;
    std::string description;
  };

  // Binds the registry to the ids first..last (inclusive) and empties it.
  void SetRange(UINT first, UINT last);
  UINT GetFirstId() const { return m_first; }
  UINT GetLastId() const { return m_last; }
  BOOL IsInRange(UINT id) const { return m_first != 0 && id >= m_first && id <= m_last ? TRUE : FALSE; }

  // Gives the next free id of the range to the item; 0 when the range is used up (or no range is set).
  UINT Register(const std::string& link, const std::string& caption, const std::string& description);
  BOOL Lookup(UINT id, Entry& entry) const;
  BOOL GetLink(UINT id, std::string& link) const;
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  void Clear();

 private:
  UINT m_first = 0;
  UINT m_last = 0;
  UINT m_next = 0;
  std::map<UINT, Entry> m_entries;
};
