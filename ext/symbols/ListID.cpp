#include "ext/symbols/ListID.h"

#include "ext/symbols/KVSymbolListMgr.h"

void CListID::SetData(int type, const std::string& text, int keepName) {
  if (!keepName && (type != m_type || text != m_text)) m_name.clear();
  m_type = type;
  m_text = text;
}

BOOL CListID::SetNameAndList(const CKVSymbolListMgr* mgr) {
  if (mgr == nullptr) return FALSE;
  std::string name;
  if (!mgr->GetListName(*this, name)) return FALSE;
  m_name = name;
  return TRUE;
}
