#include "modes/wizard/WizardListName.h"

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"

namespace {

bool IsSymbolListType(int type) { return type == 1 || type == 6; }
bool IsGroupType(int type) { return type == 2 || type == 3 || type == 7; }

CKVSymbolListMgr* Lists() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

}  // namespace

std::string WizardDefaultListName() {
  CKVSymbolListMgr* lists = Lists();
  SymbolListInfo info;
  const int at = lists != nullptr ? lists->GetDefaultListIndex() : -1;
  return at >= 0 && lists->GetKVSymbolListInfo(kListUser, at, info) ? info.GetName() : std::string();
}

BOOL WizardListName(int type, const std::string& name, bool defaultForMissingList, std::string& text) {
  CKVSymbolListMgr* lists = Lists();
  if (lists == nullptr) return FALSE;
  if (IsSymbolListType(type) || IsGroupType(type)) {
    CListID list;
    list.SetData(type, name, 1);
    std::string found;
    if (!name.empty() && lists->GetListName(list, found)) {
      text = found;
      return TRUE;
    }
    if (IsGroupType(type) || !defaultForMissingList) return FALSE;
  }
  text = WizardDefaultListName();
  return TRUE;
}
