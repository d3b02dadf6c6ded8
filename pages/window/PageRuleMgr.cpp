/*
 * Cuts a page's rule text at semicolons into key and value items, keeps those with a known key,
 * and later offers a text to the kept rules in load order. Loading appends, so the rules of
 * several pages can gather in one list.
 */
#include "pages/window/PageRuleMgr.h"

#include "pages/model/PageData.h"
#include "pages/window/PageRule.h"

namespace {

constexpr const char* kRuleKeys[] = {"Warrant", "Warrant_HK"};

bool IsRuleKey(const std::string& key) {
  for (const char* known : kRuleKeys)
    if (key == known) return true;
  return false;
}

}  // namespace

// Defined here, where CPageRule is complete, because destroying the unique_ptr elements needs the
// full type.
CPageRuleMgr::~CPageRuleMgr() = default;

BOOL CPageRuleMgr::Load(const CPageData& page) {
  const std::string& text = page.GetContent();
  if (text.empty()) return FALSE;
  for (const std::string& item : CPageRule::SplitText(text, ';')) {
    // Only the first colon separates: "Warrant:1-2,1-3" gives the key "Warrant" and the value
    // "1-2,1-3".
    const size_t colon = item.find(':');
    // An item without a key or without a value is not a rule.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= item.size()) continue;
    std::string key = item.substr(0, colon);
    if (IsRuleKey(key)) m_rules.push_back(std::make_unique<CPageRule>(std::move(key), item.substr(colon + 1)));
  }
  // TRUE means the page had text, even when no item became a rule.
  return TRUE;
}

BOOL CPageRuleMgr::Apply(CListID* listId, CPageViewWnd* wnd, const std::string& text) {
  if (m_rules.empty()) return FALSE;
  for (const auto& rule : m_rules) rule->Apply(listId, wnd, text);
  return TRUE;
}

const CPageRule* CPageRuleMgr::GetRule(int i) const {
  return i >= 0 && i < GetRuleCount() ? m_rules[static_cast<size_t>(i)].get() : nullptr;
}
