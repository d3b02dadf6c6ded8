#pragma once
// The data service's alert symbols: ids that publish alert ticks about other symbols (a new whole-percent rise of
// the day, a large trade) on series 24 and, for second-board stocks, 25. Each tick names the symbol it concerns
// and carries the alert's value. A new tick is announced as a tick notification under the alert id.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct HQAlertSymbol {
  std::string id;
  int exchange = 0;
  // The alert's text; %1 stands for the alert condition's threshold.
  std::string name;
  // What the alert says of the price: 0 up, 1 down, 2 nothing.
  int direction = 2;
};

struct HQAlertTick {
  int date = 0;  // yyyymmdd
  int time = 0;  // hhmmss
  std::string symbol;
  std::int64_t value = 0;
  // The trade behind the alert: the stock's previous close and the trade's price (in the stock's decimals), the
  // trade's and the day's volume and the day's average trade (lots), the side code (50 outer, 49 inner, 0).
  int decimals = 2;
  double refPrice = 0;
  double price = 0;
  std::int64_t volume = 0;
  std::int64_t dayVolume = 0;
  std::int64_t averageTrade = 0;
  int side = 0;
};

// The alert symbols of the exchanges the service serves (exchange 0: all).
std::vector<HQAlertSymbol> HQGetAlertSymbols(int exchange = 0);
// The ticks of an alert id on a series from index `from` on, oldest first. FALSE for an id that is no alert
// symbol or while tick reads are switched to fail.
BOOL HQGetAlertTicks(const std::string& alertId, int series, int from, std::vector<HQAlertTick>* ticks);
