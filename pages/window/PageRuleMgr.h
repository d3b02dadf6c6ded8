#pragma once
// CPageRuleMgr: the page rules of a page window, read once from the rule texts of its pages when the window
// is created. While it holds any rule, the rules alone route the symbols and list changes of the window.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CListID;
class CPageData;
class CPageRule;
class CPageViewWnd;

class CPageRuleMgr {
 public:
  CPageRuleMgr() = default;
  CPageRuleMgr(const CPageRuleMgr&) = delete;
  CPageRuleMgr& operator=(const CPageRuleMgr&) = delete;
  virtual ~CPageRuleMgr();

  // Appends a rule for every "Warrant" or "Warrant_HK" item of the page's rule text; FALSE for an empty text.
  BOOL Load(const CPageData& page);
  // Every rule in order; FALSE when there is none (the caller routes as usual), else TRUE whether or not a
  // rule acted.
  BOOL Apply(CListID* listId, CPageViewWnd* wnd, const std::string& text);

  int GetRuleCount() const { return static_cast<int>(m_rules.size()); }
  const CPageRule* GetRule(int i) const;

 private:
  std::vector<std::unique_ptr<CPageRule>> m_rules;
};
