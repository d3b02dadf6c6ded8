#pragma once
// What the alert list's field texts need to know of a symbol, read from the symbol table the first time the symbol
// is formatted and kept until the table or the tick-size rules change: a list of thousands of alerts asks the same
// few hundred symbols again on every paint.

#include <map>
#include <string>

#include "alerts/AlertSpreadRules.h"

struct AlertSymbolFacts {
  int decimals = 2;  // the price decimals, 2 while the table does not know the symbol
  int market = 0;    // the symbol's market (its type); 0 shows prices at the symbol's decimals
  int rule = 0;      // the tick-size rule number; 0 for none
  int exchange = 0;  // the exchange's number
  int tradeUnit = 1;  // the shares of one lot a bar's volume is counted in, at least 1
};

// The trade unit of a symbol of that market and exchange whose table gives tableUnit (0: none): a lot of 100 for
// the one market that has it fixed, else the table's unit, at least 1.
int AlertTradeUnit(int market, int exchange, int tableUnit);

class CAlertSymbolFactsCache {
 public:
  const AlertSymbolFacts& Of(const std::string& symbol);
  // The rule a symbol's prices show by; null when its market is 0, it has no rule or the table lacks it.
  const HQSpreadRule* RuleOf(const AlertSymbolFacts& facts) const;
  void Clear() { facts_.clear(); }
  CAlertSpreadRules& Rules() { return rules_; }

 private:
  std::map<std::string, AlertSymbolFacts> facts_;
  CAlertSpreadRules rules_;
};
