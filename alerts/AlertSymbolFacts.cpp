#include "alerts/AlertSymbolFacts.h"

#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"

const AlertSymbolFacts& CAlertSymbolFactsCache::Of(const std::string& symbol) {
  auto found = facts_.find(symbol);
  if (found != facts_.end()) return found->second;
  AlertSymbolFacts facts;
  if (g_pStockMgr != nullptr) {
    int value = 0;
    if (g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldDecimals, symbol, "", &value) && value >= 0) facts.decimals = value;
    if (g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, "", &value)) facts.market = value;
    if (g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSpreadRule, symbol, "", &value)) facts.rule = value;
  }
  return facts_.emplace(symbol, facts).first->second;
}

const HQSpreadRule* CAlertSymbolFactsCache::RuleOf(const AlertSymbolFacts& facts) const {
  if (facts.market == 0 || facts.rule == 0) return nullptr;
  return rules_.Find(facts.rule);
}
