#pragma once
// CSpecialList, a server-made list (rankings and the like): a group of list type 3 names one source symbol
// whose ticks at frequency 10 are the members; the list rebuilds its members when a quote of the source symbol
// arrives.

#include <memory>

#include "data/GroupList.h"

class CSpecialList : public CGroupList {
 public:
  ~CSpecialList() override;
  int CheckNotify(int type, LPARAM payload, std::vector<int>* indexes, const CStockTable* table) override;
  BOOL Load(CStockMgrUtil* stockMgr, CKVSymbolListMgr* listMgr, CListID* id, int& retry, int flag) override;
  void RemoveAll() override;
  const char* GetClassName() const override { return "CSpecialList"; }
  BOOL LoadFromGroup(int handle) override;

  // Field 155 of the source key; empty without one.
  std::string GetSourceTitle() const;
  CStockKey* GetSourceKey() const { return m_source.get(); }

 private:
  BOOL IsSameMembers() const;
  BOOL BuildMembers();
  BOOL RefreshRecords();

  std::unique_ptr<CStockKey> m_source;
};
