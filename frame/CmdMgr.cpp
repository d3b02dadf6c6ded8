#include "frame/CmdMgr.h"

void CCmdMgr::SetRange(UINT first, UINT last) {
  m_first = first;
  m_last = last < first ? first : last;
  Clear();
}

void CCmdMgr::Clear() {
  m_entries.clear();
  m_next = m_first;
}

UINT CCmdMgr::Register(const std::string& link, const std::string& caption, const std::string& description) {
  if (m_first == 0 || m_next == 0 || m_next > m_last) return 0;
  const UINT id = m_next++;
  m_entries[id] = Entry{link, caption, description};
  return id;
}

BOOL CCmdMgr::Lookup(UINT id, Entry& entry) const {
  auto it = m_entries.find(id);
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
