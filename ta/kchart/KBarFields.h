#pragma once
// What the chart's read-outs ask of a K bar: the date it shows, whether a price is present, whether the bar has
// all four prices.

#include "config/ValueTests.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"

// The trading date when the bar has one, else its calendar date.
inline int BarDisplayDate(const KBar& bar) { return bar.tradingDate > 0 ? bar.tradingDate : bar.date; }

// A price (or date) that is there: positive and not the missing marker.
inline bool IsPresentPrice(int price) { return price > 0 && price != kMissingInt; }

inline bool HasBarPrices(const KBar& bar) {
  return IsPresentPrice(bar.open) && IsPresentPrice(bar.high) && IsPresentPrice(bar.low) && IsPresentPrice(bar.close);
}

// All four prices valid for a symbol of this type and sub type (the quote fields' rule of presence).
inline bool HasValidBarPrices(const KBar& bar, int symbolType, int subType) {
  return IsValidFieldValue(bar.close, symbolType, subType) && IsValidFieldValue(bar.open, symbolType, subType) &&
         IsValidFieldValue(bar.high, symbolType, subType) && IsValidFieldValue(bar.low, symbolType, subType);
}
