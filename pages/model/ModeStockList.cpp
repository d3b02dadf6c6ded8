/*
 * Swaps a pane's list object for a newly made one, releasing the old reference only once the new
 * list exists, so the pointer stays usable after a failure.
 */
#include "pages/model/ModeStockList.h"

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"

BOOL ReplaceModeStockList(CModeData* data, CStockList*& list) {
  if (data == nullptr || g_pStockMgr == nullptr) return FALSE;
  CListID* id = data->GetListID(1);
  CStockList* made = nullptr;
  if (id == nullptr || !g_pStockMgr->CreateStockList(id, &made, 0) || made == nullptr) return FALSE;
  if (list != nullptr) list->Release();
  list = made;
  return TRUE;
}
