#pragma once
// The numbered extended attributes the market reports for a Hong Kong security ("V1=n"): 7, the middle bar row
// of its quote board (V1 1 leaves it out); 8, the levels of its order book the boards show (1 the first level
// only, 0 none); 15, its broker table's quote column (V1 1 leaves it out). Other symbols report none of them.
// Most securities show five levels with the bar and the column; two of them show less, so every branch of the
// boards has a symbol. The exchange-traded funds report their own (sim/market/SimHKFunds.h). A Taiwan stock with warrants reports 16, its warrant group (below).

#include <string>

#include "sim/market/SimConstants.h"
#include "sim/market/SimHKFunds.h"
#include "sim/market/SimTypes.h"

constexpr int kSimExtAttrNoBar = 7;
constexpr int kSimExtAttrLevels = 8;
constexpr int kSimExtAttrNoQuote = 15;
// The security showing its first level only, and the one showing no level, no bar row and no quote column.
constexpr const char* kSimFirstLevelOnlyCode = "0001";
constexpr const char* kSimNoLevelsCode = "0016";

// 16, the warrant group of a Taiwan stock with warrants ("V1=WRT.<code>"), which the terminal's warrant analysis
// lists (the group "WRT", sub-group <code>, holds the stock's warrants); no other symbol reports it.
constexpr int kSimExtAttrWarrantGroup = 16;
constexpr const char* kSimWarrantGroup = "WRT";

inline std::string SimWarrantGroupAttr(const SimSymbol& s, bool hasWarrants) {
  if (s.exchange != kSimExchTW || s.kind != SimKind::Stock || !hasWarrants) return std::string();
  return std::string("V1=") + kSimWarrantGroup + "." + s.code;
}

inline bool IsSimExtendAttr(int number) {
  return number == kSimExtAttrNoBar || number == kSimExtAttrLevels || number == kSimExtAttrNoQuote;
}

inline std::string SimExtendAttr(const SimSymbol& s, int number) {
  if (s.exchange != kSimExchHK || s.type != kSimTypeHKSecurity || !IsSimExtendAttr(number)) return std::string();
  if (IsSimHKFund(s)) return SimHKFundExtendAttr(s, number);
  const bool none = s.code == kSimNoLevelsCode;
  switch (number) {
    case kSimExtAttrLevels: return none ? "V1=0" : s.code == kSimFirstLevelOnlyCode ? "V1=1" : "V1=5";
    case kSimExtAttrNoBar:
    case kSimExtAttrNoQuote: return none ? "V1=1" : "V1=0";
    default: return std::string();
  }
}
