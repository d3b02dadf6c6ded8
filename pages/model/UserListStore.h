#pragma once
// A page-list store over the user's column-title lists (a CKVTitleMgr) and a table of user symbol lists kept
// by id, until the stock manager's symbol-list library takes that role. A list text is "type,name" followed by
// "|" and its comma-joined symbols; its id is the "type,name" part.

#include <map>
#include <set>
#include <string>

#include "pages/model/PageListStore.h"

class CKVTitleMgr;

class CUserListStore : public IPageListStore {
 public:
  explicit CUserListStore(CKVTitleMgr* titles) : m_titles(titles) {}

  bool ParseListID(const std::string& text, std::string& id, std::string& name) override;
  bool HasSymbolList(const std::string& id, const std::string& name) override;
  void AddSymbolList(const std::string& text) override;
  bool DescribeListID(CListID& listId, std::string& id, std::string& text) override;
  bool GetUserTitle(const std::string& id, std::string& name, int& cycleTime, std::string& value) override;
  void AddNewTitle(const std::string& id, const std::string& name, int cycleTime, const std::string& value) override;

  // The stored text of a user symbol list (empty when none).
  std::string GetSymbolList(const std::string& id) const;
  int GetSymbolListCount() const { return static_cast<int>(m_lists.size()); }
  // Marks a title of the manager as the user's own (the others are system titles, never embedded).
  void MarkUserTitle(const std::string& id) { m_userTitles.insert(id); }

 private:
  CKVTitleMgr* m_titles;
  std::map<std::string, std::string> m_lists;
  std::set<std::string> m_userTitles;
};
