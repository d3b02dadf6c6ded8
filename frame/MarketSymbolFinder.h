#pragma once
// The symbol box's search over the market-data library: symbols matching a typed text in every exchange or in
// one, the symbols of an exchange's own code, the records of a full id, and the symbol-list manager's default
// order of exchanges.

#include <string>
#include <vector>

#include "controls/SymbolFinder.h"

class CKVSymbolListMgr;

class CMarketSymbolFinder : public ISymbolFinder {
 public:
  // The list manager (the stock manager's) gives the default exchange order; null: no order.
  explicit CMarketSymbolFinder(const CKVSymbolListMgr* listMgr) : m_listMgr(listMgr) {}

  std::vector<std::string> MapExchangeCode(const std::string& code) override;
  std::vector<std::string> GetSymbolInfos(const std::string& id) override;
  std::vector<std::string> FindSymbol(const std::string& text, int maximum) override;
  std::vector<std::string> FindSymbolIn(const std::string& text, int exchange, int maximum) override;
  std::vector<int> GetDefExchOrder() override;

 private:
  const CKVSymbolListMgr* m_listMgr;
};
