#pragma once
// The ex-rights and dividend items of a stock: the symbol's database items of kind 44, one row per item of
// three texts, the date (YYYYMMDD), the text the chart's balloon shows and the item's kind:
//
// | kind | item                      | text                          |
// |------|---------------------------|-------------------------------|
// | "1"  | ex-rights (stock dividend) | 無償配股 每千股配 n 股        |
// | "2"  | ex-dividend (cash)         | 現金股利 每股 d 元            |
//
// A stock has them on its ex-rights day of the history (CSimMarket::ExRightsOf): always the cash dividend the
// adjusted bars take off, and for about one such stock in three also a stock dividend on the same day, listed
// first. Every other symbol has none. The same seed gives the same items.

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;

// The kinds of the items' third text.
constexpr int kSimExRightsKindStock = 1;
constexpr int kSimExRightsKindCash = 2;

struct SimExRightsItem {
  int date = 0;  // YYYYMMDD
  std::vector<std::string> texts;  // date, text, kind
  bool operator==(const SimExRightsItem&) const = default;
};

// The symbol's items in date order; empty for a symbol without an ex-rights day.
std::vector<SimExRightsItem> SimExRightsItems(CSimMarket& market, const SimSymbol& symbol);
