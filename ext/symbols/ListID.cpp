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

std::string CListID::ToString() const { return std::to_string(m_type) + "," + m_text; }

BOOL CListID::FromString(const std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos || comma == 0 || comma > 2) return FALSE;
  int type = 0;
  for (size_t i = 0; i < comma; ++i) {
    if (text[i] < '0' || text[i] > '9') return FALSE;
    type = type * 10 + (text[i] - '0');
  }
  if (type >= kListTypeCount) return FALSE;
  SetData(type, text.substr(comma + 1));
  return TRUE;
}
