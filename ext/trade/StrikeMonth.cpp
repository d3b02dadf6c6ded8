#include "ext/trade/StrikeMonth.h"

#include <algorithm>

#include "platform/core/TextCompare.h"

CSymbolInfoFutOpt* CStrikeMonth::AddContract(std::unique_ptr<CSymbolInfoFutOpt> contract) {
  if (!contract) return nullptr;
  CSymbolInfoFutOpt* item = contract.get();
  m_owned.push_back(std::move(contract));
  if (!item->IsOption()) {
    m_contracts.push_back(item);
    return item;
  }
  auto same = [item](const COptSymbolList* list) {
    return list->GetYear() == item->m_nYear && list->GetMonth() == item->m_nMonth && list->GetSeries() == item->m_strSeries;
  };
  auto it = std::find_if(m_monthLists.begin(), m_monthLists.end(), same);
  COptSymbolList* list = it == m_monthLists.end() ? nullptr : *it;
  if (list == nullptr) {
    m_lists.push_back(std::make_unique<COptSymbolList>(item->m_nYear, item->m_nMonth, item->m_strSeries));
    list = m_lists.back().get();
    m_strikeLists.push_back(list);
    // Nearest first; within one month the weekly series (expiring before the month's end) before the monthly.
    auto later = [list](const COptSymbolList* other) {
      if (other->GetYear() != list->GetYear()) return other->GetYear() > list->GetYear();
      if (other->GetMonth() != list->GetMonth()) return other->GetMonth() > list->GetMonth();
      if (other->GetSeries().empty() != list->GetSeries().empty()) return other->GetSeries().empty();
      return other->GetSeries() > list->GetSeries();
    };
    m_monthLists.insert(std::find_if(m_monthLists.begin(), m_monthLists.end(), later), list);
  }
  list->Insert(item);
  return item;
}

COptSymbolList* CStrikeMonth::GetStrikeListOnMonth(int year, int month) const {
  COptSymbolList* found = nullptr;
  for (COptSymbolList* list : m_monthLists)
    if (list->GetYear() == year && list->GetMonth() == month && (found == nullptr || list->GetSeries().empty()))
      found = list;
  return found;
}

COptSymbolList* CStrikeMonth::GetMonthList(int index) const {
  return index >= 0 && index < static_cast<int>(m_monthLists.size()) ? m_monthLists[static_cast<size_t>(index)]
                                                                     : nullptr;
}

CSymbolInfoFutOpt* CStrikeMonth::Find(const std::string& symbol) const {
  for (const auto& item : m_owned)
    if (EqualsNoCase(item->m_strSymbolID, symbol)) return item.get();
  return nullptr;
}
