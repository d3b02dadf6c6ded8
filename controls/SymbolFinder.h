#pragma once
// What the symbol search asks of the market-data and symbol-list libraries: symbols matching a typed text, in
// all exchanges or in one, the symbol of an exchange's own code, the records of one full symbol id, and the
// default order of exchanges. The stock manager supplies one at start-up; every answer is a list of symbol ids.

#include <string>
#include <vector>

class ISymbolFinder {
 public:
  virtual ~ISymbolFinder() = default;
  // HQEX2ZRID2: the system's ids of an exchange's own code.
  virtual std::vector<std::string> MapExchangeCode(const std::string& code) = 0;
  // HQGetSymbolInfos: the records of one fully qualified symbol id.
  virtual std::vector<std::string> GetSymbolInfos(const std::string& id) = 0;
  // HQFindSymbol: matches over all exchanges (maximum -1: no limit).
  virtual std::vector<std::string> FindSymbol(const std::string& text, int maximum) = 0;
  // HQFindSymbol2: matches within one exchange.
  virtual std::vector<std::string> FindSymbolIn(const std::string& text, int exchange, int maximum) = 0;
  // The symbol-list manager's default exchange order.
  virtual std::vector<int> GetDefExchOrder() = 0;
};
