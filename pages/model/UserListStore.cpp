#include "pages/model/UserListStore.h"

#include <memory>

#include "ext/base/AttrSetHelper.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"

bool CUserListStore::ParseListID(const std::string& text, std::string& id, std::string& name) {
  std::string head = text.substr(0, text.find('|'));
  size_t comma = head.find(',');
  int type = 0;
  if (comma == std::string::npos || !CAttrSetHelper::ParseInt(head.substr(0, comma), type)) return false;
  id = head;
  name = head.substr(comma + 1);
  return true;
}

bool CUserListStore::HasSymbolList(const std::string& id, const std::string&) { return m_lists.count(id) != 0; }

void CUserListStore::AddSymbolList(const std::string& text) {
  std::string id;
  std::string name;
  if (ParseListID(text, id, name)) m_lists[id] = text;
}

bool CUserListStore::DescribeListID(CListID&, std::string&, std::string&) {
  // The symbol library's list ids are not part of the terminal yet: no pane holds one.
  return false;
}

std::string CUserListStore::GetSymbolList(const std::string& id) const {
  auto found = m_lists.find(id);
  return found != m_lists.end() ? found->second : std::string();
}

bool CUserListStore::GetUserTitle(const std::string& id, std::string& name, int& cycleTime, std::string& value) {
  if (m_titles == nullptr || m_userTitles.count(id) == 0) return false;
  CKVTitle* found = nullptr;
  if (!m_titles->GetTitle(id, &found, 0) || found == nullptr) return false;
  std::unique_ptr<CKVTitle> title(found);
  name = title->GetName();
  cycleTime = title->GetCycleTime();
  value = title->GetFieldList();
  return true;
}

void CUserListStore::AddNewTitle(const std::string& id, const std::string& name, int cycleTime,
                                 const std::string& value) {
  if (m_titles == nullptr) return;
  std::vector<UINT> fields;
  if (!CAttrSetHelper::ParseUIntList(value, fields)) return;
  CKVTitle title(id, name, cycleTime);
  for (UINT field : fields) title.AddColumn(static_cast<int>(field));
  m_titles->Add(title);
  m_userTitles.insert(id);
}
