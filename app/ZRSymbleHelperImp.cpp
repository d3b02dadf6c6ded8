#include "app/ZRSymbleHelperImp.h"

#include "ext/trade/OrderUtil.h"

// The trade library keeps no table of full ids, trade names, maximum quantities, disposal measures or unit
// words: those answer nothing (an empty text, 0), as they would for a symbol it does not know.
std::string CZRSymbleHelperImp::GetSymbolFullID(const char*, const char*, int) { return std::string(); }

std::string CZRSymbleHelperImp::GetTradeSymbolName(std::string, int) { return std::string(); }

int CZRSymbleHelperImp::GetVolUnit(int deal, int tradeType, std::string symbol) {
  return COrderUtil::GetVolUnit(deal, tradeType, symbol);
}

int CZRSymbleHelperImp::GetMaxVol(int, int, std::string, std::string) { return 0; }

int CZRSymbleHelperImp::CheckDisposalStock(int, std::string, int, std::string&, unsigned) { return 0; }

std::string CZRSymbleHelperImp::GetVolUnitTypeString(int, int, std::string, int) { return std::string(); }
