#pragma once
// CSymbolType4: a product of a quick-trade side bar's recent list: the product id as the trade library names
// it and how it is traded (0 and 5 stock, 1 futures, 2 options, 3 and 6 further futures and options kinds,
// 4 Hong Kong, 99 none).

#include <string>

struct CSymbolType4 {
  static constexpr int kNone = 99;

  std::string symbol;
  int kind = kNone;

  bool operator==(const CSymbolType4&) const = default;
};
