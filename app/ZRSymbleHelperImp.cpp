#include "app/ZRSymbleHelperImp.h"

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "trade/reports/QuickStockAuthQuery.h"

namespace {

bool Known(const std::string& id) { return !id.empty() && IsKnownSymbol(g_pStockMgr, id) != FALSE; }

}  // namespace

// A code on its market ("2330" on "TW") is the quote id "2330.TW"; an id that already names its market is
// itself. Empty for a symbol the symbol table does not know.
std::string CZRSymbleHelperImp::GetSymbolFullID(const char* id, const char* market, int) {
  const std::string code = id != nullptr ? id : "";
  const std::string marketText = market != nullptr ? market : "";
  const std::string full = code.find('.') != std::string::npos || marketText.empty() ? code : code + "." + marketText;
  return Known(full) ? full : std::string();
}

std::string CZRSymbleHelperImp::GetTradeSymbolName(std::string symbol, int) {
  return Known(symbol) ? GetSymbolDisplayName(symbol, std::string(), FALSE, FALSE) : std::string();
}

int CZRSymbleHelperImp::GetVolUnit(int deal, int tradeType, std::string symbol) {
  return COrderUtil::GetVolUnit(deal, tradeType, symbol);
}

// The trade library keeps no per-order maximum nor the exchange's disposal measures (the market data reports
// neither): no maximum (0) and no measure.
int CZRSymbleHelperImp::GetMaxVol(int, int, std::string, std::string) { return 0; }

int CZRSymbleHelperImp::CheckDisposalStock(int, std::string, int, std::string&, unsigned) { return 0; }

// The word a quantity of the symbol is counted in, as the reports write it: the trading unit's word for a
// symbol traded in units, none for one traded by the share or contract.
std::string CZRSymbleHelperImp::GetVolUnitTypeString(int deal, int tradeType, std::string symbol, int) {
  COrder order;
  order.dealType = deal;
  order.tradeType = tradeType;
  order.symbolId = std::move(symbol);
  return CQuickStockAuthQuery::GetUnitWord(order);
}
