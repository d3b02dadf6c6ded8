#pragma once
// A user symbol list a page file carries, so that a page handed to another user brings its lists along, in the
// list form of CListID (ToStringForList). Rows are the list manager's own (symbol ids and ':' label rows, which
// never hold a comma).

#include <string>

#include "ext/symbols/ListID.h"
#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;

class CEmbeddedSymbolList {
 public:
  // The key and text form of the list a list id names; FALSE for a list id that names no user list of the
  // manager (groups, every symbol, symbol texts and trade lists come from the server, not from the user).
  static BOOL Describe(const CKVSymbolListMgr& mgr, const CListID& id, std::string& key, std::string& text);
  // Reads a text form; FALSE (out unchanged) for a text that is not one.
  static BOOL Parse(const std::string& text, CEmbeddedSymbolList& out);

  // Identifies a list within one walk: its type and id text.
  static std::string KeyOf(const CListID& id);

  const CListID& GetListID() const { return m_id; }
  // The comma-joined rows.
  const std::string& GetRows() const { return m_id.GetListText(); }
  // True when the manager holds a list of this id with this name.
  bool IsKnownTo(const CKVSymbolListMgr& mgr) const;
  // Adds the list with its rows to the manager (a list of the same id is replaced).
  BOOL AddTo(CKVSymbolListMgr& mgr) const;

 private:
  CListID m_id;
};
