#pragma once
// The stock manager's service interface, through which the program's panes, the symbol lists and the maker's
// libraries ask for symbol, list and title services without knowing the stock manager itself.

#include <string>

#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;
class CKVTitleMgr;
class CListID;
class CStockKey;
class CStockList;
class CSymbolTableMgr;
class CColorSet;

class CStockMgrUtil {
 public:
  virtual ~CStockMgrUtil() = default;

  virtual CColorSet* GetColorSet() = 0;
  virtual BOOL AddNotifyWnd(HWND hwnd) = 0;
  virtual BOOL RemoveNotifyWnd(HWND hwnd) = 0;
  virtual BOOL LookUpSymbolGetValue(int kind, const std::string& a, const std::string& b, long* out) = 0;
  virtual BOOL LookUpSymbolGetString(int kind, const std::string& a, const std::string& b, std::string& out) = 0;
  virtual BOOL IsAuthorizedSymbol(const std::string& id, int* out) = 0;
  virtual BOOL CreateStockKey(const std::string& id, CStockKey** out, int kind) = 0;
  virtual std::string HandleDefaultExchangeSymbol(const std::string& symbol) = 0;
  virtual CKVSymbolListMgr* GetSymbolListMgr() = 0;
  virtual CSymbolTableMgr* GetSymbolTableMgr() = 0;
  virtual CKVTitleMgr* GetTitleMgr() = 0;
  virtual int CheckListID(CKVSymbolListMgr* mgr, CListID* id, int flag) = 0;
  virtual BOOL AddSymbolList(CListID* id) = 0;
  virtual BOOL CreateStockList(CListID* id, CStockList** out, int flag) = 0;
  virtual BOOL HasTitle(const std::string& titleId) = 0;
  virtual BOOL GetDefaultTitleID(std::string& out) = 0;
  virtual BOOL SetDefaultList(CKVSymbolListMgr* mgr, CListID* id, int flag) = 0;
  virtual BOOL SetFirstGroup(CKVSymbolListMgr* mgr, CListID* id, int flag) = 0;
  virtual BOOL LookUpSymbolGetInt(int kind, const std::string& a, const std::string& b, int* out) = 0;
  virtual int GetFirstSymbol(std::string& out, CListID* id) = 0;

  // The first symbol of the list (of the default list for null) into out, with no fallback: empty when the list
  // cannot be made or holds no symbol (StockMgrUtil.cpp).
  void GetFirstSymbolOfList(std::string& out, const CListID* id);
};
