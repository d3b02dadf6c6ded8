#pragma once
// A named symbol list with live quotes: its entries come from one source of the symbol library (a user list,
// the default list, every symbol, a symbol text, a trade list), each entry may carry its own quote key, the
// whole list holds one quote subscription, and the list tells which data notifications concern which entries.
// Lists are shared by reference count.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/StockInfo.h"
#include "data/StockTable.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "platform/core/WinTypes.h"

class CStockMgrUtil;

// The payload of a symbol-change notification: up to ten 19-byte IDs, the exchange and the change kind.
#pragma pack(push, 1)
struct HqsSymbolChangePayload {
  std::int32_t count = 0;     // byte 0
  char ids[10][19] = {};      // byte 4
  char reserved1[2] = {};
  std::int16_t exchId = 0;    // byte 196
  char reserved2[2] = {};
  std::int32_t kind = 0;      // byte 200
};
#pragma pack(pop)
static_assert(sizeof(HqsSymbolChangePayload) == 204, "fixed layout");

// A group notification: the group type and, from byte 2, the group text.
#pragma pack(push, 1)
struct HqsGroupPayload {
  std::int16_t groupType = 0;
  char text[64] = {};
};
#pragma pack(pop)

// One item of SetEntries: a record and the value that becomes the entry value.
struct StockEntryItem {
  SymbolRecord info;
  int value = 0;
};

class CStockList {
 public:
  CStockList() = default;
  virtual ~CStockList();
  CStockList(const CStockList&) = delete;
  CStockList& operator=(const CStockList&) = delete;

  void AddRef() { ++m_refCount; }
  // Deletes the list when the count reaches 0.
  void Release();
  int GetRefCount() const { return m_refCount; }

  // ---- the operations a list class changes ----
  // 0 when the notification does not concern the list; 1 when it does; for quote and tick types
  // (entry << 16) | 1. With an index array the concerned entry indexes are appended.
  virtual int CheckNotify(int type, LPARAM payload, std::vector<int>* indexes, const CStockTable* table);
  // Loads the list the id names; on a source that is gone, asks the stock manager for the first group with
  // symbols and sets retry (the caller then makes the list class of the new type and loads again).
  virtual BOOL Load(CStockMgrUtil* stockMgr, CKVSymbolListMgr* listMgr, CListID* id, int& retry, int flag);
  virtual BOOL IsUpToDate();
  virtual std::string GetName() const;
  virtual void RemoveAll();
  // The list type the stock manager makes this class for.
  virtual const char* GetClassName() const { return "CStockList"; }

  // ---- entries (an index list maps positions to entry indexes; null means every entry) ----
  int GetCount(const std::vector<int>* indexes = nullptr) const;
  int GetEntry(int position, const std::vector<int>* indexes) const;
  // The ID trimmed on the right; with strip the part before the last '.'. Empty when the index is out of range.
  BOOL GetSymbolID(int index, std::string& out, BOOL strip) const;
  BOOL FindSymbol(const std::string& id, int& index) const;
  BOOL GetSymbolName(int index, std::string& out) const;
  BOOL GetCode(int index, std::string& out) const;
  CStockKey* GetStockKey(int index) const;
  int GetEntryValue(int index) const;
  const SymbolRecord* GetRecord(int index) const;
  CStockTable& GetTable() { return m_table; }
  const std::vector<std::pair<int, std::string>>& GetLabels() const { return m_labels; }
  BOOL IsLabelRow(int row) const;
  // The entry IDs joined by ','; entries with an empty ID are skipped. Empty without entries.
  std::string JoinSymbolIDs(const std::vector<int>* indexes = nullptr) const;
  // For requested types 0, 1 and 6: the source's rows joined by ','.
  BOOL GetListIDs(std::string& out) const;
  // A copy of the id of the list the object holds (the one it resolved to) written into out; out.
  CListID* GetListID(CListID* out) const {
    if (out != nullptr) *out = m_resolvedId;
    return out;
  }
  const CListID& GetRequestedID() const { return m_requestedId; }
  const CListID& GetResolvedID() const { return m_resolvedId; }
  const SymbolListInfo& GetListInfo() const { return m_listInfo; }

  // ---- quotes and the subscription ----
  // Adds every entry whose ID holds a '.' to the table (not emptied first).
  void RebuildTable();
  BOOL SubscribeQuotes(const std::vector<int>* indexes, int kind);
  // A non-empty text subscribes (or changes the subscription); an empty one removes it.
  BOOL UpdateSubscription(const std::string& ids, int kind);
  int GetSubscription() const { return m_subscription; }
  // Gives a key to every entry without one, then fetches the quotes of the keys without a valid quote (all
  // keys with allKeys).
  BOOL RequestQuotes(const std::vector<int>* indexes, BOOL allKeys);

  // The extended attribute of the first n entries (n = count), one parsed text each; FALSE when the service
  // gives none.
  BOOL GetExtendedAttrs(int attributeId, std::vector<std::string>& out, int count);

  // ---- editing a user list (source row numbers count label rows, entry indexes do not) ----
  BOOL InsertSymbol(const CListID& id, int row, int index, const std::string& symbolId, BOOL before);
  BOOL DeleteSymbol(const CListID& id, int row, int index);
  BOOL SwapSymbols(const CListID& id, int rowA, int rowB, int indexA, int indexB);
  BOOL ReplaceSymbol(const CListID& id, int row, int index, const std::string& symbolId);
  BOOL SaveList();
  void RebuildLabels();

  // ---- filling from arrays (related and benchmark lists) ----
  BOOL SetEntries(const std::vector<StockEntryItem>& items);
  BOOL SetEntriesFromInfo(const std::vector<SymbolRecord>& records);

 protected:
  BOOL LoadFromList(int index, int type);
  BOOL LoadAllSymbols();
  BOOL IsListUnchanged(int index, int type);
  // Step 5 of a load: the first group with symbols, with retry set; FALSE when there is none or it is the
  // group that just failed (so a retry can never loop).
  BOOL FallBack(CListID* id, int& retry, int flag);
  // The group type the list answers group notifications for.
  int GroupTypeOfList() const;
  std::string TrimmedID(int index) const;

  std::vector<std::unique_ptr<CStockInfo>> m_entries;
  std::vector<std::pair<int, std::string>> m_labels;
  SymbolListInfo m_listInfo;
  CStockMgrUtil* m_stockMgr = nullptr;
  CKVSymbolListMgr* m_listMgr = nullptr;
  int m_subscription = 0;
  CStockTable m_table;
  CListID m_requestedId;
  CListID m_resolvedId;
  int m_refCount = 1;
};
