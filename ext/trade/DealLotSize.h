#pragma once
// The trade library's lot sizes: how many units one lot of a symbol holds, from the market data's attributes of
// the symbol the broker's id names.

#include "ext/trade/IHVLotSize.h"

class CDealLotSize final : public IHVLotSize {
 public:
  // The lot of the listed symbol (the other tradable symbols first, then futures and options) whose trade id
  // that is; 0 for a symbol the market data does not know.
  int GetLotSize(const char* symbol) override;
};
