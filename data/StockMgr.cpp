#include "data/StockMgr.h"

#include <algorithm>
#include <new>

CStockMgr* g_pStockMgr = nullptr;

void CStockMgr::Fini() { notifyWnds_.clear(); }

void CreateStockMgr() {
  if (g_pStockMgr != nullptr) return;
  g_pStockMgr = new (std::nothrow) CStockMgr();
}

void DestroyStockMgr() {
  if (g_pStockMgr == nullptr) return;
  g_pStockMgr->Fini();
  delete g_pStockMgr;
  g_pStockMgr = nullptr;
}
