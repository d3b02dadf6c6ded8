#pragma once
// The fields of one symbol that the single-symbol windows read beyond the plain quote (limits, notice, the last
// trade's time, volume and side, day and previous-day volume, outer and inner volume, best five, change and
// ratios, average price, turnover, valuation ratios, exchange authority, the trading day's dates): the simulated
// market's table of them (sim/market/SimTickFields.h), prices turned into numbers of the symbol's currency and
// the trading day's dates (124, 125) into times (seconds since 1970) at local noon of each date.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct HQFieldValue {
  int field = 0;
  // A price in currency units; a ratio in 1/10000; a volume or code as it stands.
  double value = 0;
  bool price = false;
  bool ratio = false;
  // The symbol has no such value yet (before its first trade).
  bool missing = false;
  // The text the value shows as, where it is not the plain number: a time of day ("HH:MM:SS" of its seconds),
  // a valuation ratio ("%.2f" of its hundredths). Empty for the others.
  std::string text;
};

// FALSE for an unknown id or while quote reads are switched to fail.
BOOL HQGetSymbolFields(const std::string& id, std::vector<HQFieldValue>* fields);
