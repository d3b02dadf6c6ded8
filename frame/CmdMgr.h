#pragma once
// A registry of run-time command ids: items built from configuration (menus, favourites, accounts) get an id
// from a fixed range, and the id leads back to the item's action text, caption and description.

#include <cstdint>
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

  virtual ~CCmdMgr() = default;

  // Binds the registry to the ids start..end - 1 and empties it; the cursor goes back to start, so the first id
  // handed out is start + 1 and start itself only comes once the search wrapped.
  void SetRange(UINT start, UINT end);
  UINT GetFirstId() const { return m_start; }
  UINT GetEndId() const { return m_end; }
  BOOL IsInRange(UINT id) const { return m_start != 0 && id >= m_start && id < m_end ? TRUE : FALSE; }

  // Gives a free id of the range to the item, searching on from the id handed out last and then from the start;
  // 0 when every id is taken (or no range is set), and nothing is stored then.
  UINT AddCommand(const std::string& action, const std::string& caption, const std::string& description);
  // Copies the three texts of a registered id; FALSE, with the out-texts untouched, for any other id.
  BOOL GetCommand(UINT id, std::string& action, std::string& caption, std::string& description) const;
  BOOL Lookup(UINT id, Entry& entry) const;
  BOOL GetLink(UINT id, std::string& link) const;
  BOOL RemoveCommand(UINT id);
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  void RemoveAll();

 private:
  // The ids are 16-bit command ids: the search runs on unsigned 16-bit values.
  static constexpr UINT kNoFreeId = 0xFFFF;
  UINT FindFreeId() const;

  std::uint16_t m_start = 0;
  std::uint16_t m_end = 0;
  std::uint16_t m_cursor = 0;
  std::map<std::uint16_t, Entry> m_entries;
};
