#include "frame/RecentFileList.h"

#include <algorithm>

BOOL CRecentFileList::Add(const std::string& text) {
  if (text.empty()) return FALSE;
  Remove(text);
  m_entries.insert(m_entries.begin(), text);
  if (m_entries.size() > static_cast<size_t>(kMaxEntries)) m_entries.resize(kMaxEntries);
  return TRUE;
}

BOOL CRecentFileList::GetEntry(int n, std::string& text) const {
  text.clear();
  if (n < 0 || n >= GetCount()) return FALSE;
  text = m_entries[static_cast<size_t>(n)];
  return TRUE;
}

BOOL CRecentFileList::Remove(const std::string& text) {
  const auto end = std::remove(m_entries.begin(), m_entries.end(), text);
  const bool found = end != m_entries.end();
  m_entries.erase(end, m_entries.end());
  return found ? TRUE : FALSE;
}
