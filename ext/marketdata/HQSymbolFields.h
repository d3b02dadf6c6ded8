#pragma once
// The fields of one symbol that the single-symbol windows read beyond the plain quote (limits, last side, outer
// and inner volume, best five, change and ratios, average price, exchange authority): the simulated market's
// table of them (sim/market/SimTickFields.h), prices turned into numbers of the symbol's currency.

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
};

// FALSE for an unknown id or while quote reads are switched to fail.
BOOL HQGetSymbolFields(const std::string& id, std::vector<HQFieldValue>* fields);
