#include "pages/model/UserListStore.h"

#include <memory>
#include <vector>

#include "ext/base/AttrSetHelper.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"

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
