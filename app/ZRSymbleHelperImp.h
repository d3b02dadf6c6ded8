#pragma once
// The helper's symbol helper: the trade library's symbol and quantity services for other libraries.

#include <string>

#include "plugins/interface/ZRHelper.h"

class CZRSymbleHelperImp : public IZRSymbleHelper {
 public:
  std::string GetSymbolFullID(const char* id, const char* market, int symbolType) override;
  std::string GetTradeSymbolName(std::string symbol, int symbolType) override;
  int GetVolUnit(int deal, int tradeType, std::string symbol) override;
  int GetMaxVol(int deal, int tradeType, std::string symbol, std::string secondSymbol) override;
  int CheckDisposalStock(int flag, std::string symbol, int unused, std::string& message, unsigned option) override;
  std::string GetVolUnitTypeString(int deal, int tradeType, std::string symbol, int value) override;
};
