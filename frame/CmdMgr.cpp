/*
 * Hands out 16-bit ids from a half-open range and maps each to its texts. SetRange must come
 * first, as a start of 0 counts as no range. The cursor holds the last id given, so a removed id
 * comes back only when the search reaches it again.
 */
#include "frame/CmdMgr.h"

void CCmdMgr::SetRange(UINT start, UINT end) {
  m_start = static_cast<std::uint16_t>(start);
  m_end = static_cast<std::uint16_t>(end);
  RemoveAll();
}

void CCmdMgr::RemoveAll() {
  m_entries.clear();
  m_cursor = m_start;
}

UINT CCmdMgr::FindFreeId() const {
  // With the range 10 to 13 and the cursor at 11, this loop tries 12 and the next one 10 and 11.
  // The end is at most 0xFFFF and excluded, so kNoFreeId is never a real id.
  for (UINT id = static_cast<UINT>(m_cursor) + 1; id < m_end; ++id)
    if (m_entries.count(static_cast<std::uint16_t>(id)) == 0) return id;
  for (UINT id = m_start; id <= m_cursor && id < m_end; ++id)
    if (m_entries.count(static_cast<std::uint16_t>(id)) == 0) return id;
  return kNoFreeId;
}

UINT CCmdMgr::AddCommand(const std::string& action, const std::string& caption, const std::string& description) {
  if (m_start == 0) return 0;
  const UINT id = FindFreeId();
  if (id == kNoFreeId) return 0;
  m_entries[static_cast<std::uint16_t>(id)] = Entry{action, caption, description};
  m_cursor = static_cast<std::uint16_t>(id);
  return id;
}

BOOL CCmdMgr::GetCommand(UINT id, std::string& action, std::string& caption, std::string& description) const {
  Entry entry;
  if (!Lookup(id, entry)) return FALSE;
  action = entry.link;
  caption = entry.caption;
  description = entry.description;
  return TRUE;
}

BOOL CCmdMgr::Lookup(UINT id, Entry& entry) const {
  // Without this check the cast would drop the high bits, and 0x10005 would find entry 5.
  if (id > 0xFFFF) return FALSE;
  auto it = m_entries.find(static_cast<std::uint16_t>(id));
  if (it == m_entries.end()) return FALSE;
  entry = it->second;
  return TRUE;
}

BOOL CCmdMgr::GetLink(UINT id, std::string& link) const {
  Entry entry;
  if (!Lookup(id, entry)) return FALSE;
  link = entry.link;
  return TRUE;
}

BOOL CCmdMgr::RemoveCommand(UINT id) {
  if (id > 0xFFFF) return FALSE;
  return m_entries.erase(static_cast<std::uint16_t>(id)) != 0 ? TRUE : FALSE;
}
