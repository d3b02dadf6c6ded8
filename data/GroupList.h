#pragma once
// A symbol list loaded from a symbol group of the symbol library ("group,sub-group" of list type 2, or a
// group of list type 7); it answers the group notifications of its group type.

#include "data/StockList.h"

class CGroupList : public CStockList {
 public:
  BOOL Load(CStockMgrUtil* stockMgr, CKVSymbolListMgr* listMgr, CListID* id, int& retry, int flag) override;
  BOOL IsUpToDate() override;
  const char* GetClassName() const override { return "CGroupList"; }
  // Loads the symbols of a group handle as the entries.
  virtual BOOL LoadFromGroup(int handle);
};
