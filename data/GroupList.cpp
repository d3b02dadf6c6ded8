/*
 * Fills a stock list from a symbol group and later tells whether the group still matches it. Load
 * turns the list id into a group handle and copies the symbols; when that fails, the base class's
 * fallback takes over. IsUpToDate looks the group up again through the requested id.
 */
#include "data/GroupList.h"

#include <cstring>

namespace {

// 0 marks a list type that has no group, which sends Load to the fallback.
int GroupTypeOf(int listType) {
  return listType == kListGroup ? kGroupNormal : listType == kListGroup2 ? kGroupSecond : 0;
}

}  // namespace

BOOL CGroupList::Load(CStockMgrUtil* stockMgr, CKVSymbolListMgr* listMgr, CListID* id, int& retry, int flag) {
  m_stockMgr = stockMgr;
  m_listMgr = listMgr;
  retry = 0;
  RemoveAll();
  if (id == nullptr) return FALSE;
  const int groupType = GroupTypeOf(id->GetType());
  int handle = 0;
  if (m_listMgr != nullptr && groupType != 0 && m_listMgr->GetGroupHandle(groupType, id->GetText(), handle, 0) &&
      LoadFromGroup(handle)) {
    std::string name;
    if (m_listMgr->GetListName(*id, name)) {
      // Cleared first so that a shorter name leaves no tail of the previous one; at most 64 bytes
      // are copied.
      std::memset(m_listInfo.name, 0, sizeof(m_listInfo.name));
      std::memcpy(m_listInfo.name, name.data(), std::min<size_t>(name.size(), 64));
    }
    m_requestedId = *id;
    m_resolvedId = *id;
    return TRUE;
  }
  return FallBack(id, retry, flag);
}

BOOL CGroupList::LoadFromGroup(int handle) {
  const int count = m_listMgr->GetGroupSymbolCount(handle);
  for (int i = 0; i < count; ++i) {
    SymbolRecord record;
    if (!m_listMgr->GetGroupSymbolInfo(handle, i, record)) {
      // Drops the symbols read so far, so the fallback starts from an empty list.
      RemoveAll();
      return FALSE;
    }
    m_entries.push_back(std::make_unique<CStockInfo>(record));
  }
  return TRUE;
}

BOOL CGroupList::IsUpToDate() {
  const int groupType = GroupTypeOf(m_requestedId.GetType());
  int handle = 0;
  if (m_listMgr == nullptr || groupType == 0 ||
      !m_listMgr->GetGroupHandle(groupType, m_requestedId.GetText(), handle, 0))
    return FALSE;
  const int count = m_listMgr->GetGroupSymbolCount(handle);
  if (count != static_cast<int>(m_entries.size())) return FALSE;
  for (int i = 0; i < count; ++i) {
    SymbolRecord record;
    // Compared by position, so the same symbols in another order count as a change.
    if (!m_listMgr->GetGroupSymbolInfo(handle, i, record) || !(record == m_entries[i]->m_info)) return FALSE;
  }
  return TRUE;
}
