#pragma once
// The trade library's lot sizes: how many units one lot of a symbol holds, from the market data's attributes of
// the symbol the broker's id names.

#include <string>

#include "ext/trade/IHVLotSize.h"

// The lot of a symbol by its quote id, from the market data's attributes; 0 for a symbol it does not know.
int QuoteLotSize(const std::string& quoteId);

class CDealLotSize final : public IHVLotSize {
 public:
  // The lot of the listed symbol (the other tradable symbols first, then futures and options) whose trade id
  // that is; 0 for a symbol the market data does not know.
  int GetLotSize(const char* symbol) override;
};
