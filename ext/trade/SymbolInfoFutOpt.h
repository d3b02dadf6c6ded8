#pragma once
// One futures or option contract of the trading model's contract tables: what the strategy rules, the strategy
// dialogs and the calculator read of a leg. The tables own every contract; packs and lists only point at them.

#include <string>

// Symbol types of the contract tables' contracts.
constexpr int kFutOptTypeFutures = 6;
constexpr int kFutOptTypeOption = 9;

class CSymbolInfoFutOpt {
 public:
  std::string m_strSymbolID;
  std::string m_strName;
  int m_nSymbolType = kFutOptTypeOption;
  int m_nYear = 0;
  int m_nMonth = 0;
  // Empty for a regular monthly contract; the weekly series' tag ("W1") otherwise.
  std::string m_strSeries;
  // Non-zero for a call; 0 for a put and for futures.
  int m_nCall = 0;
  // The strike as the exchange writes it; empty for futures.
  std::string m_strStrike;

  bool IsOption() const { return m_nSymbolType == kFutOptTypeOption; }
};
