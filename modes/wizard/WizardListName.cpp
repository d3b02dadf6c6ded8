#include "modes/wizard/WizardListName.h"

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"

namespace {

bool IsSymbolListType(int type) { return type == kListUser || type == kListTrade; }
bool IsGroupType(int type) { return type == kListGroup || type == kListSpecial || type == kListGroup2; }
// The news and performance pages name the groups of types 2 and 7 only.
bool IsNamedByTheirPages(int type) { return IsSymbolListType(type) || type == kListGroup || type == kListGroup2; }

CKVSymbolListMgr* Lists() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

// The manager's name, empty when it knows none.
std::string NameOrEmpty(int type, const std::string& id) {
  std::string name;
  return ManagedListName(type, id, name) ? name : std::string();
}

}  // namespace

std::string WizardDefaultListName() {
  CKVSymbolListMgr* lists = Lists();
  SymbolListInfo info;
  const int at = lists != nullptr ? lists->GetDefaultListIndex() : -1;
  return at >= 0 && lists->GetKVSymbolListInfo(kListUser, at, info) ? info.GetName() : std::string();
}

BOOL ManagedListName(int type, const std::string& id, std::string& name) {
  CKVSymbolListMgr* lists = Lists();
  if (lists == nullptr || id.empty() || !(IsSymbolListType(type) || IsGroupType(type))) return FALSE;
  CListID list;
  list.SetData(type, id, 1);
  return lists->GetListName(list, name);
}

BOOL WizardListName(int type, const std::string& name, bool defaultForMissingList, std::string& text) {
  if (Lists() == nullptr) return FALSE;
  if (IsSymbolListType(type) || IsGroupType(type)) {
    std::string found;
    if (ManagedListName(type, name, found)) {
      text = found;
      return TRUE;
    }
    if (IsGroupType(type) || !defaultForMissingList) return FALSE;
  }
  text = WizardDefaultListName();
  return TRUE;
}

BOOL NewsStepListName(int type, const std::string& id, std::string& text) {
  if (type == kListDefault) {
    CKVSymbolListMgr* lists = Lists();
    if (lists == nullptr || lists->GetDefaultListIndex() < 0) return FALSE;
    text = WizardDefaultListName();
    return TRUE;
  }
  // The list id's text form is "type,id": its own text is what follows the type and the comma.
  text = IsNamedByTheirPages(type) ? NameOrEmpty(type, id) : id;
  return TRUE;
}

std::string PerformanceListName(int type, const std::string& id, bool onWizardStep) {
  if (IsNamedByTheirPages(type)) return NameOrEmpty(type, id);
  return onWizardStep ? std::string() : id;
}
