// COptionPaneWnd: the product the pane shows as the user's entitlements allow it. The product table lists the
// option products by market, group and category; the settings keep the chosen one as "group,category,product"
// (SymbolGroupInfo). Only the groups of markets the login is entitled to are offered, and a stored choice that
// no longer fits the table is brought back to the nearest product that does.

#include <string>
#include <vector>

#include "data/ExchangeAuthMatch.h"
#include "data/StockMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

int FindNoCase(const std::vector<std::string>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (EqualsNoCase(items[i], text)) return static_cast<int>(i);
  return -1;
}

}  // namespace

void COptionPaneWnd::ListEntitledGroups(std::vector<std::string>& markets, std::vector<std::string>& groups) {
  markets.clear();
  groups.clear();
  if (g_pStockMgr == nullptr) return;
  g_pStockMgr->ListProductGroups(markets, groups);
  std::vector<std::string> entitled;
  // When either list cannot be had, no market is entitled.
  MatchExchangeAuth([&entitled](const std::string& code, const BYTE*) { entitled.push_back(code); });
  for (size_t i = markets.size(); i-- > 0;) {
    bool found = false;
    for (const std::string& code : entitled) found = found || code == markets[i];
    if (found) continue;
    markets.erase(markets.begin() + static_cast<long>(i));
    if (i < groups.size()) groups.erase(groups.begin() + static_cast<long>(i));
  }
}

std::string COptionPaneWnd::DefaultSymbolGroupInfo() {
  std::vector<std::string> markets, groups, categories, names, symbols;
  ListEntitledGroups(markets, groups);
  if (groups.empty() || g_pStockMgr == nullptr) return std::string();
  g_pStockMgr->ListProductCategories(groups.front(), categories);
  if (categories.empty()) return std::string();
  g_pStockMgr->ListProducts(groups.front(), categories.front(), names, symbols);
  if (symbols.empty()) return std::string();
  return groups.front() + "," + categories.front() + "," + symbols.front();
}

void COptionPaneWnd::NormalizeSymbolGroupInfo(std::string& text) {
  COptionModeData* data = GetOptionModeData();
  if (text.empty() || g_pStockMgr == nullptr) return;
  const size_t first = text.find(',');
  const size_t last = text.rfind(',');
  const bool wellFormed = first != std::string::npos && first > 0 && first + 1 < text.size() && last > 0 &&
                          last + 1 < text.size() && last > first + 1;
  if (!wellFormed) {
    text = DefaultSymbolGroupInfo();
    if (data != nullptr) data->SetSymbolGroupInfo(text);
    return;
  }
  std::string group = text.substr(0, first);
  std::string category = text.substr(first + 1, last - first - 1);
  const std::string product = text.substr(last + 1);
  std::vector<std::string> markets, groups;
  ListEntitledGroups(markets, groups);
  const int named = FindNoCase(groups, group);
  // The category decides the group: the last entitled group that lists it.
  bool categoryFound = false;
  for (const std::string& candidate : groups) {
    std::vector<std::string> categories;
    g_pStockMgr->ListProductCategories(candidate, categories);
    const int at = FindNoCase(categories, category);
    if (at < 0) continue;
    group = candidate;
    category = categories[static_cast<size_t>(at)];
    categoryFound = true;
  }
  if (!categoryFound) {
    if (groups.empty()) return;
    group = groups[static_cast<size_t>(named >= 0 ? named : 0)];
    std::vector<std::string> categories;
    g_pStockMgr->ListProductCategories(group, categories);
    for (size_t g = 0; categories.empty() && g < groups.size(); ++g) {
      group = groups[g];
      g_pStockMgr->ListProductCategories(group, categories);
    }
    if (categories.empty()) return;
    category = categories.front();
  }
  std::vector<std::string> names, symbols;
  g_pStockMgr->ListProducts(group, category, names, symbols);
  if (symbols.empty()) return;
  const int at = FindNoCase(symbols, product);
  const std::string result = group + "," + category + "," + symbols[static_cast<size_t>(at >= 0 ? at : 0)];
  // The table's spelling stands; the settings change only for another choice.
  const bool other = !EqualsNoCase(result, text);
  text = result;
  if (other && data != nullptr) data->SetSymbolGroupInfo(text);
}

void COptionPaneWnd::SyncSymbolGroupInfo() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  std::string text = data->GetSymbolGroupInfo();
  if (text.empty()) {
    text = DefaultSymbolGroupInfo();
    data->SetSymbolGroupInfo(text);
  } else {
    NormalizeSymbolGroupInfo(text);
  }
  const size_t last = text.rfind(',');
  if (last != std::string::npos && last + 1 < text.size()) data->SetSymbolID(text.substr(last + 1), FALSE, 0);
}

void COptionPaneWnd::EnsureProductSelector() {
  COptionModeData* data = GetOptionModeData();
  if (!m_productSelector || data == nullptr || m_productSelector->GetCount() > 0) return;
  m_arrProducts.clear();
  SyncSymbolGroupInfo();
  m_strSymbol = data->SymbolID();
  FillProductSelector();
  if (m_productSelector->GetCount() > 0) return;
  // The stored choice leads nowhere: the default product.
  data->SetSymbolGroupInfo(std::string());
  SyncSymbolGroupInfo();
  m_strSymbol = data->SymbolID();
  FillProductSelector();
}
