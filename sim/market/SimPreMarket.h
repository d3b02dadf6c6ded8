#pragma once
// The pre-market simulation of the Taiwan futures exchange: its futures (other than spreads, SimSpreads.h) and options run a
// simulated matching before the open over two periods, which they report as extended attribute 23 ("V1" and
// "V2", HHMMhhmm each). The matches come as tick series 48 (SimTimeSalesSeries.h).

#include <string>

#include "sim/market/SimConstants.h"
#include "sim/market/SimTypes.h"

constexpr int kSimExtAttrPreMarket = 23;
constexpr const char* kSimPreMarketPeriods = "V1=08300845;V2=08450859";
// The futures exchange's simulated matches: every 30 seconds from 08:30:00 to 08:59:30.
constexpr int kSimPreMarketTFMatches = 60;
constexpr int kSimPreMarketTFStep = 30;

inline bool HasSimPreMarketPeriods(const SimSymbol& s) {
  return s.exchange == kSimExchTF &&
         (s.type == kSimTypeOption || (s.type == kSimTypeFutures && s.subType != kSimSubFuturesSpread));
}

inline std::string SimPreMarketAttr(const SimSymbol& s) {
  return HasSimPreMarketPeriods(s) ? std::string(kSimPreMarketPeriods) : std::string();
}
