#pragma once
// A trade of tick series 1 as the quote boards read it: time of day, price, volume and side (1 outer, 2 inner).

#include <string>

#include "ext/symbols/QuoteStore.h"

inline QuoteFields QuoteBoardTrade(int seconds, int price, int volume, int side) {
  QuoteFields tick;
  tick[47].number = seconds;
  tick[48].number = price;
  tick[51].number = volume;
  tick[53].number = side;
  tick[53].text = std::to_string(side);
  tick[53].hasText = true;
  return tick;
}
