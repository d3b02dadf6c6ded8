#pragma once
// One option or futures class of the trading model: its underlying, class code, target id and multiplier, and
// its contracts: for options the month lists (nearest month first), for futures the contracts by month. The
// class owns its contracts and lists.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/OptSymbolList.h"
#include "ext/trade/SymbolInfoFutOpt.h"

class CStrikeMonth {
 public:
  std::string m_strUnderlying;  // "TX"
  std::string m_strClassCode;   // "TXO"
  std::string m_strTargetID;    // "TXO00.TF"
  int m_nMultiplier = 1;        // money per point of one contract

  // Takes a contract over. An option joins the list of its year, month and series (made at its place among
  // the months when new); a futures contract joins the contracts by month, in the order added.
  CSymbolInfoFutOpt* AddContract(std::unique_ptr<CSymbolInfoFutOpt> contract);

  // The option list of a year and month (the monthly series first); null when the class lists none.
  COptSymbolList* GetStrikeListOnMonth(int year, int month) const;
  // Month lists nearest first; the same lists again in the order their first contract came (the second list).
  const std::vector<COptSymbolList*>& MonthLists() const { return m_monthLists; }
  const std::vector<COptSymbolList*>& StrikeLists() const { return m_strikeLists; }
  COptSymbolList* GetMonthList(int index) const;
  const std::vector<CSymbolInfoFutOpt*>& Contracts() const { return m_contracts; }
  // The contract of a symbol id in this class; null when it has none.
  CSymbolInfoFutOpt* Find(const std::string& symbol) const;

 private:
  std::vector<std::unique_ptr<CSymbolInfoFutOpt>> m_owned;
  std::vector<std::unique_ptr<COptSymbolList>> m_lists;
  std::vector<COptSymbolList*> m_monthLists;
  std::vector<COptSymbolList*> m_strikeLists;
  std::vector<CSymbolInfoFutOpt*> m_contracts;
};
