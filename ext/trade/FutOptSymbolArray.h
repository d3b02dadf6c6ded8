#pragma once
// The trading model's class tables: the option classes (CStockMgr2::arrOption) and the futures classes
// (CStockMgr2::arrFutures), each a list of CStrikeMonth in the order the market data lists them. They are
// filled from the market-data service's option chain: its product table, each product's contracts and their
// contract attributes, the reference underlyings and the multipliers.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/StrikeMonth.h"
#include "platform/core/WinTypes.h"

class CFutOptSymbolArray {
 public:
  // The class whose target id is the given one; null when none.
  CStrikeMonth* LookupFromTargetID(const std::string& target) const;
  // The class that lists a contract; null when none does.
  CStrikeMonth* GetStrikeMonth(const std::string& symbol) const;
  CStrikeMonth* GetStrikeMonth(const CSymbolInfoFutOpt* contract) const;
  CSymbolInfoFutOpt* GetFutOptSymbolInfo(const std::string& symbol) const;

  CStrikeMonth* Add(std::unique_ptr<CStrikeMonth> month);
  void Clear() { m_classes.clear(); }
  int GetCount() const { return static_cast<int>(m_classes.size()); }
  CStrikeMonth* GetAt(int index) const;

  // Refills the tables from the market-data service: one option class per listed product that has contracts,
  // one futures class per futures root of their reference underlyings. FALSE (the table left empty) when the
  // service gives no product table.
  BOOL LoadOptionClasses();
  BOOL LoadFuturesClasses(const CFutOptSymbolArray& options);

 private:
  std::vector<std::unique_ptr<CStrikeMonth>> m_classes;
};

// How the exchange's codes name a class: the class code and target id of a futures root ("FITXN": "FITX" and
// "FITX00.TF", the trailing N being the night session's mark), the underlying code a root stands for ("TX"), and
// an option class's target id ("TXO": "TXO00.TF").
std::string FutOptFuturesClassCode(const std::string& root);
std::string FutOptUnderlyingCode(const std::string& root);
std::string FutOptTargetID(const std::string& classCode);
