#include "data/StockMgrUtil.h"

#include "data/StockList.h"
#include "ext/symbols/ListID.h"

void CStockMgrUtil::GetFirstSymbolOfList(std::string& out, const CListID* id) {
  out.clear();
  // A copy: making the list may resolve the id, and the caller's stays as it was.
  CListID working = id != nullptr ? *id : CListID(kListDefault, std::string());
  CStockList* list = nullptr;
  if (!CreateStockList(&working, &list, 0) || list == nullptr) return;
  if (list->GetCount() > 0 && !list->GetSymbolID(0, out, FALSE)) out.clear();
  list->Release();
}
