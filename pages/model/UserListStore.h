#pragma once
// A page-list store over the user's column-title lists (a CKVTitleMgr). The title manager does not tell the
// user's titles from the system's, so the store remembers which ones the user made or imported.

#include <set>
#include <string>

#include "pages/model/PageListStore.h"

class CKVTitleMgr;

class CUserListStore : public IPageListStore {
 public:
  explicit CUserListStore(CKVTitleMgr* titles) : m_titles(titles) {}

  bool GetUserTitle(const std::string& id, std::string& name, int& cycleTime, std::string& value) override;
  void AddNewTitle(const std::string& id, const std::string& name, int cycleTime, const std::string& value) override;

  // Marks a title of the manager as the user's own (the others are system titles, never embedded).
  void MarkUserTitle(const std::string& id) { m_userTitles.insert(id); }

 private:
  CKVTitleMgr* m_titles;
  std::set<std::string> m_userTitles;
};
