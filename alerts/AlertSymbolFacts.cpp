#include "alerts/AlertSymbolFacts.h"

#include "alerts/AlertConstants.h"

#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"

int AlertTradeUnit(int market, int exchange, int tableUnit) {
  if (market == kAlertFixedLotMarket && exchange == kAlertFixedLotExchange) return kAlertFixedLot;
  return tableUnit >= 1 ? tableUnit : 1;
}

const AlertSymbolFacts& CAlertSymbolFactsCache::Of(const std::string& symbol) {
  auto found = facts_.find(symbol);
  if (found != facts_.end()) return found->second;
  AlertSymbolFacts facts;
  if (g_pStockMgr != nullptr) {
    int value = 0;
    if (g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldDecimals, symbol, "", &value) && value >= 0) facts.decimals = value;
    if (g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldType, symbol, "", &value)) facts.market = value;
    if (g_pStockMgr->LookUpSymbolGetInt(kSymbolFieldSpreadRule, symbol, "", &value)) facts.rule = value;
    int unit = 0;
    if (!g_pStockMgr->LookUpSymbolGetInt(kFieldTradingUnit, symbol, "", &unit)) unit = 0;
    CStockAttr attr;
    if (CQuoteStore::GetAttr(symbol, attr)) facts.exchange = attr.GetExchID();
    facts.tradeUnit = AlertTradeUnit(facts.market, facts.exchange, unit);
  }
  return facts_.emplace(symbol, facts).first->second;
}

const HQSpreadRule* CAlertSymbolFactsCache::RuleOf(const AlertSymbolFacts& facts) const {
  if (facts.market == 0 || facts.rule == 0) return nullptr;
  return rules_.Find(facts.rule);
}
