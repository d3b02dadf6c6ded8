/*
 * Keeps option pointers sorted on insertion and finds them by a linear scan, with strike texts
 * turned into numbers for both.
 */
#include "ext/trade/OptSymbolList.h"

#include <algorithm>

#include "ext/trade/StockMgr2.h"
#include "ext/trade/SymbolInfoFutOpt.h"

namespace {

// A strike's place in the list: by its number, the call before the put.
bool Before(const CSymbolInfoFutOpt* a, const CSymbolInfoFutOpt* b) {
  // Compared as text, "10000" would come before "9900"; as numbers 9900 is first.
  const double ka = CStockMgr2::Str2Dbl(a->m_strStrike);
  const double kb = CStockMgr2::Str2Dbl(b->m_strStrike);
  if (ka != kb) return ka < kb;
  return a->m_nCall != 0 && b->m_nCall == 0;
}

}  // namespace

void COptSymbolList::Insert(CSymbolInfoFutOpt* option) {
  if (option == nullptr) return;
  // Duplicates are kept: an equal option goes behind those already there, so a lookup returns the
  // one inserted first.
  m_items.insert(std::upper_bound(m_items.begin(), m_items.end(), option, Before), option);
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(double strike, int call) const {
  // Strikes must match exactly, without tolerance, and any non-zero call value means a call.
  for (CSymbolInfoFutOpt* option : m_items)
    if ((option->m_nCall != 0) == (call != 0) && CStockMgr2::Str2Dbl(option->m_strStrike) == strike) return option;
  return nullptr;
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(const std::string& strike, int call) const {
  return GetOptSymbolInfo(CStockMgr2::Str2Dbl(strike), call);
}

CSymbolInfoFutOpt* COptSymbolList::GetOptSymbolInfo(double strike, int year, int month, int call) const {
  if (year != m_nYear || month != m_nMonth) return nullptr;
  return GetOptSymbolInfo(strike, call);
}

CSymbolInfoFutOpt* COptSymbolList::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}
