#pragma once
// The attributes of the chart's symbol that the indicator texts read: market kind, sub-kind, price decimals and
// the decimals of its tick size. The chart object fills it from the quote library's symbol attributes.

#include <cstdint>

struct CTASymbolInfo {
  int32_t symbolType = 1;
  int32_t subType = 0;
  int32_t decimals = 2;      // prices are stored as price x 10^decimals
  int32_t tickDecimals = 2;  // decimals of the tick size at the current price
  int32_t costMultiplier = 1;  // the symbol's control-cost multiplier (its information string 186)
};
