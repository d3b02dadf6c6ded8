#pragma once
// The data service's past trading days of a symbol: the list of its trading dates (database item 47, one row per
// month, newest first, the dates of the month joined by commas) and one past day's record on request: the day's
// quote fields and its ticks. Each answer is announced as the service announces data that arrived: item 47 with
// notification 8 (symbol id at 0, 16-bit item at 20), a day with notification 42 (symbol id at 0, 16-bit item 1 at
// 20, 32-bit date at 24).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "platform/core/WinTypes.h"

// One value of a past day: the integer in the symbol's price units (prices) or as it stands, and its text.
struct HQHistValue {
  int value = 0;
  std::string text;
};
using HQHistFields = std::map<int, HQHistValue>;

struct HQHistDaily {
  int date = 0;
  HQHistFields fields;                // 6, 7, 8, 9, 77, 10, 11, 47, 48, 52, 78, 79, 13
  std::vector<HQHistFields> ticks;    // series 1: 47 time (seconds of the day), 48 price, 51 volume, 52 total
  std::vector<HQHistFields> minutes;  // series 50: 47 minute end, 511-515 open, high, low, close, volume, 517
  // The day's time sections in the order of the day: the first and last tick (indexes of series 1) of each
  // session of the symbol that had trades.
  std::vector<std::pair<int, int>> sections;
};

// The rows of item 47 for the symbol; FALSE for an unknown id or while the call is switched to fail.
BOOL HQGetTradingDateRows(const std::string& id, std::vector<std::vector<std::string>>* rows);
// The past day of the symbol at date; FALSE for an unknown id, a date it did not trade on, or while switched to
// fail.
BOOL HQGetHistDaily(const std::string& id, int date, HQHistDaily* out);
