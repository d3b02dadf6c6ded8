#pragma once
// The symbol library's list manager: the user's named symbol lists (types 1 and 6) with their label rows, the
// default list, the symbol groups (group and sub-group, and the one-symbol groups of the special lists), every
// symbol of the universe, and the symbol table. Lists are kept in a list file the user's folder holds.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/WinTypes.h"

struct CExchInfo;

class CWnd;

// The library's 102-byte list-information record: the list id (36 characters) at byte 0, the name (64) at 37.
#pragma pack(push, 1)
struct SymbolListInfo {
  char id[37] = {};
  char name[65] = {};
  std::string GetID() const;
  std::string GetName() const;
};
#pragma pack(pop)
static_assert(sizeof(SymbolListInfo) == 102, "the list-information record is 102 bytes");

// Group types of GetGroupCount and GetGroupHandle.
constexpr int kGroupNormal = 1;   // list type 2
constexpr int kGroupSpecial = 3;  // list type 3
// The option products by category: a sub-group per product whose one id is the product's symbol.
constexpr int kGroupOptionProduct = 5;
constexpr int kGroupSecond = 101; // list type 7
// The alert groups: per market a group whose sub-groups list alert ids; the second family for users with its
// feature code.
constexpr int kGroupAlert = 21;
constexpr int kGroupAlert2 = 102;
// The signal pane's alert groups: per market a group named as the market's alerts are titled (strings 47343 to
// 47345), whose one sub-group lists the market's signal sources.
constexpr int kGroupSignal = 12;

// An alert id's record of the base attributes (kind 21): its market (exchange number), id, name and the mark
// of what it says of the price (0 up, 1 down, 2 nothing).
struct AlertBaseAttr {
  std::int16_t market = 0;
  std::string id;
  std::string name;
  std::int16_t mark = 2;
};
constexpr int kBaseAttrAlerts = 21;

class CKVSymbolListMgr {
 public:
  CSymbolTableMgr& GetSymbolTable() { return m_table; }
  const CSymbolTableMgr& GetSymbolTable() const { return m_table; }

  // ---- the list file: <SymbolLists Default="id"><List ID="" Name="" Type="1" [System="1"]>2330.TW,:Label,...</List> ----
  BOOL LoadFile(const std::string& path);
  // Writes to a temporary file and renames it, so a failed write keeps the old lists.
  BOOL SaveFile(const std::string& path);
  // Saves to the file last loaded or saved; FALSE without one.
  BOOL SaveSymbolList();
  // Reads the file last loaded or saved again; FALSE without one or when it does not load.
  BOOL ReloadSymbolList() { return m_file.empty() ? FALSE : LoadFile(std::string(m_file)); }
  // The file last loaded or saved; empty before one.
  const std::string& GetListFilePath() const { return m_file; }
  // The user's lists from another user's file (a change of the user's folder): the user lists become the file's
  // (none when the file is missing) and later saves go there; the symbol table, the groups and the trade lists
  // (the holdings of logged-in trade services) stay. FALSE, nothing changed, for a file that does not load.
  BOOL LoadUserFile(const std::string& path);

  // ---- lists of types 1 and 6 ----
  // Adds (or with an id already there replaces) a list whose rows are the comma-separated symbols; a row
  // beginning with ':' is a label row. FALSE for an empty id (a pane's settings without a list add none).
  BOOL AddSymbolList(const std::string& id, int type, const std::string& name, const std::string& symbols, int flag);
  // Adds a user list (type 1) under a free id ("ID_<n>"), which it answers; empty when it was not added.
  std::string AddUserListWithFreeID(const std::string& name, const std::string& symbols);
  // The user list at index (type 1) takes the name and the rows; its id stays. FALSE for an index outside.
  BOOL UpdateSymbolList(int index, const std::string& name, const std::string& symbols);
  BOOL RemoveSymbolList(const std::string& id, int type);
  int GetKVSymbolListCount(int type) const;
  BOOL GetKVSymbolListInfo(int type, int index, SymbolListInfo& out) const;
  // The index of the list with that id text (exact comparison); -1 when none.
  int FindSymbolList(int type, const std::string& id) const;
  BOOL CheckSymbolListExist(const std::string& id, int type) const;
  // TRUE for a list the list file marks System="1": one the broker's system hands out rather than the user's
  // own. The user may use, export and import it like any other.
  BOOL IsSystemList(const std::string& id, int type) const;
  // 1 when the list exists, 0 otherwise.
  int CheckValidSymbolList(const std::string& id, int type) const;
  int GetKVSymbolCount(int type, int index) const;
  // The record of a row; a label row gives a record whose ID is the row text, ':' included.
  BOOL GetKVSymbolInfo(int type, int index, int row, SymbolRecord& out) const;
  BOOL GetSymbolListIDs(int type, int index, std::vector<std::string>& ids) const;
  // The default list: its index among the lists of type 1; -1 when none.
  int GetDefaultListIndex() const;
  void SetDefaultListID(const std::string& id) { m_defaultId = id; }

  // ---- the trade side's holdings lists (type 6) ----
  // The holdings of a trade service's account and kind, as the login service keeps them, become that account's
  // holdings list (made, refilled, or removed when it holds nothing). FALSE when the service keeps none.
  BOOL UpDataTSAccHodling(const std::string& tsid, const std::string& tradeId, int kind);
  // A trade service's login changed: when it is logged out its holdings lists go.
  void UpdateTSLogin(const std::string& tsid);
  // The id of an account's holdings list.
  static std::string HoldingListID(const std::string& tsid, const std::string& tradeId, int kind);
  // The symbols the service's holdings lists of the accounts (trade id, kind) hold, comma-separated in account
  // order, each once; FALSE when none of them has a list.
  BOOL GetTSAccHodling(const std::string& tsid, const std::vector<std::pair<std::string, int>>& accounts,
                       std::string& out) const;
  // The symbol id of a holding: an id with its exchange as it is; a bare code (as a trade server reports it)
  // on the first exchange of the account kind the symbol table knows it on, else on the kind's first exchange.
  std::string HoldingSymbolID(const std::string& code, int kind) const;

  // ---- editing a list by its id ----
  BOOL InsertSymbolList(const std::string& listId, int row, const std::string& symbolId, BOOL before);
  BOOL DeleteSymbolList(const std::string& listId, int row);
  BOOL SwapSymbolList(const std::string& listId, int rowA, int rowB);
  BOOL ReplaceSymbolList(const std::string& listId, int row, const std::string& symbolId);

  // ---- groups ----
  // The feed's side: a group "name" with a sub-group "sub" (empty for the one-level groups of types 3 and
  // 101) holding the symbols.
  void AddGroup(int groupType, const std::string& name, const std::string& sub, const std::vector<std::string>& ids);
  void ClearGroups() {
    m_groups.clear();
    m_groupTitles.clear();
  }
  // Top-level groups of a type, in the order added.
  int GetGroupCount(int groupType) const;
  BOOL GetGroupInfo(int groupType, int index, std::string& name) const;
  // The sub-groups of a group, in order.
  std::vector<std::string> GetSubGroups(int groupType, const std::string& name) const;
  // The names a person reads for a group and for one of its sub-groups (the feed gives them where it has them);
  // without one, the group's or the sub-group's own name.
  void SetGroupTitle(int groupType, const std::string& name, const std::string& title);
  std::string GetGroupTitle(int groupType, const std::string& name) const;
  void SetSubGroupTitle(int groupType, const std::string& name, const std::string& sub, const std::string& title);
  std::string GetSubGroupTitle(int groupType, const std::string& name, const std::string& sub) const;
  // The handle of a group: "name,sub" (or "name" for one-level groups). FALSE when there is none.
  BOOL GetGroupHandle(int groupType, const std::string& name, int& handle, int flag) const;
  BOOL GetGroupName(int groupType, const std::string& name, int flag) const;
  int GetGroupSymbolCount(int handle) const;
  // The ids the group of a handle lists, comma-separated; FALSE for a handle that names no group.
  BOOL GetGroupListIDs(int handle, std::string& ids) const;
  BOOL GetGroupSymbolInfo(int handle, int index, SymbolRecord& out) const;

  // ---- base attributes ----
  // The records of a kind (kBaseAttrAlerts: the alert ids the feed lists) replace those kept.
  void SetBaseAttrs(int kind, const std::vector<AlertBaseAttr>& records) { m_baseAttrs[kind] = records; }
  // The records of a kind whose market is the one asked for, in the feed's order; FALSE when there are none.
  BOOL GetBaseAttrs(int market, int kind, std::vector<AlertBaseAttr>& out, int flag) const;

  // ---- symbols ----
  // Every symbol of the universe (the arguments are the library's exchange and kind filters, -1 for all).
  std::vector<SymbolRecord> GetSymbolInfos(int exch, int kind) const;
  // A symbol's record; FALSE when unknown.
  BOOL GetSymbolInfo(const std::string& id, SymbolRecord& out) const;
  // A symbol's record among the exchanges of a table (CStockKey::GetExchInfo): a symbol is known only on an
  // exchange the table lists, and a code without its exchange part is taken on the table's exchanges in their
  // order. An empty table (the feed has given none yet) places no symbol and restricts nothing.
  BOOL GetSymbolInfo(const std::string& id, const std::vector<CExchInfo>& exchanges, SymbolRecord& out) const;
  BOOL IsDefaultExchange(int exchId) const { return exchId != 0 && exchId == m_defaultExch; }
  void SetDefaultExchange(int exchId) { m_defaultExch = exchId; }

  // A symbol id of the exchange `from` given the exchange `to` ("2330.TE" with TE, TW gives "2330.TW"); any
  // other id comes back unchanged.
  static std::string ReplaceSymbolListExchID(const std::string& symbol, const std::string& from,
                                             const std::string& to);

  // The display name of the list an id names (user lists, groups, all symbols); FALSE when it names none.
  BOOL GetListName(const CListID& id, std::string& name) const;

  // ---- the library's dialogs ----
  // The exchanges the symbol search offers first, in this order.
  void LoadDefExchOrder(const std::vector<UINT>& order) { m_exchOrder = order; }
  const std::vector<UINT>& GetDefExchOrder() const { return m_exchOrder; }
  // The exchanges whose symbols the lists offer by default: the user's own choice (TRUE) or every authorised
  // exchange, and the ids of that choice, as the system parameter sheet hands them over.
  void SetUseUserDefExch(BOOL use) { m_useUserDefExch = use; }
  BOOL GetUseUserDefExch() const { return m_useUserDefExch; }
  void UpdateDefaultExch(const std::vector<UINT>& ids) { m_defaultExchIds = ids; }
  const std::vector<UINT>& GetDefaultExchIds() const { return m_defaultExchIds; }
  // The modal symbol search on the typed text, owned by owner: the symbols of the list when one is given (a user
  // list, or a symbol text), else (also for a list the manager does not know) every symbol. Non-zero with *out filled when the user chose a symbol, 0 when
  // the user cancelled or there is no manager. The table and the mode are the callers' (both searches look the
  // same here).
  static int DoSearchUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* table, CWnd* owner, const std::string& text,
                        SymbolRecord* out, int mode, const CListID* list);
  // The indicator searches over the quote library's information tables: the commodity table infoType (with the
  // two texts as the caption and the label when not empty), the finance table 8 and the option table 11. They
  // start on the current code; the chosen entry's name and code (and for options its number text) come back,
  // empty texts when the user cancelled. Non-zero when the user chose an entry.
  int DoSearchCommIndi(CWnd* owner, const std::string& current, std::string& name, std::string& code,
                       const std::string& captionA, const std::string& captionB, int infoType) const;
  // The modal list editor over a user list (kind 1 or 6): its symbols and heading rows, added, removed and
  // moved. On OK changed rows are kept and the list file saved. Non-zero when the rows changed; 0 for another
  // kind, a list the manager does not know, no change or cancel.
  static int DoGroupListUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* table, CWnd* owner, const CListID& list);
  // The add dialog (SymbolAddDlg.cpp): the user's lists, those holding the symbol marked; OK adds the symbol at
  // the end of the chosen list and saves the list file. Non-zero when it was added; 0 for cancel, a list that
  // already holds it, an empty symbol or no manager. The text is the caller's (not used).
  static int DoSymbolAddUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* table, CWnd* owner, const std::string& symbol,
                           const std::string& text);
  // The same dialog for several symbols (comma-separated; the lists holding the first are marked): OK adds to
  // the end of the chosen list every symbol it does not hold yet and saves the list file. The number added; 0
  // for cancel, no symbols or no manager.
  static int DoGroupSymbolAdd(CKVSymbolListMgr* mgr, CSymbolTableMgr* table, CWnd* owner, const std::string& symbols);
  int DoSearchFinIndi(CWnd* owner, const std::string& current, std::string& name, std::string& code) const;
  int DoSearchOptionIndi(CWnd* owner, const std::string& current, std::string& name, std::string& code,
                         std::string& number) const;
  // The editor of the user's symbol lists (SymbolListDlg.cpp): IDOK when the user took the changes over (they
  // are in the manager and its list file), IDCANCEL when cancelled or without a manager.
  static int DoSymbolListUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* table, CWnd* owner);
  // The list chooser (SymbolListSelectDlg.cpp): the user's lists and the groups, with the default list and all
  // symbols too when withDefault is non-zero, opening on the list type and id text given. TRUE with them
  // replaced by the chosen list's when the user chose one; FALSE (unchanged) on Cancel or without a manager.
  static BOOL DoSelectUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* table, CWnd* owner, int& type, std::string& text,
                         int withDefault, int flag);

 private:
  struct List {
    std::string id;
    std::string name;
    std::vector<std::string> rows;
    bool system = false;  // handed out by the broker's system, not made by the user
  };
  struct Group {
    int type = 0;
    std::string name;
    std::string sub;
    std::vector<std::string> ids;
    std::string title;
  };
  List* FindUserList(const std::string& id);
  SymbolRecord RecordOf(const std::string& id) const;

  CSymbolTableMgr m_table;  // first member: the symbol table of the library
  std::map<int, std::vector<List>> m_lists;  // type -> lists in order
  std::vector<Group> m_groups;
  std::map<std::pair<int, std::string>, std::string> m_groupTitles;
  std::map<int, std::vector<AlertBaseAttr>> m_baseAttrs;
  std::string m_defaultId;
  std::string m_file;
  int m_defaultExch = 0;
  BOOL m_useUserDefExch = FALSE;
  std::vector<UINT> m_defaultExchIds;
  std::vector<UINT> m_exchOrder;
};
