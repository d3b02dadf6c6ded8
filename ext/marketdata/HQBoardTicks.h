#pragma once
// The tick series of one symbol that the single-symbol windows read (trades 1, sided trades 5, order totals 2,
// a stock's whole book 3, the pre-market matches 48 and the simulated matching 49 of the time-and-sales lists,
// minutes 50, the trial-match marks 28, the index bases 36 and 37 and the second view's 44 and 45, the Hong Kong
// broker queue 9), with prices (and the basis fields 66 and 518) as integers of the symbol's decimals; and the
// broker-name table (information kind 7) of the queue. A quoted rate's trades are its dealers' quotes, each with
// its remark's text.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct HQTickValue {
  int field = 0;
  int value = 0;
  std::string text;  // a text field's text (a quoted rate's remark, field 99, names its dealer); else empty
};
using HQTickEntry = std::vector<HQTickValue>;

// The series' entries from index `from` on. FALSE for an unknown id or while tick reads are switched to fail.
BOOL HQGetBoardTicks(const std::string& id, int series, int from, std::vector<HQTickEntry>* entries);
// How many entries the series holds now, without making them. FALSE as HQGetBoardTicks.
BOOL HQGetBoardTickCount(const std::string& id, int series, int* count);
// Rows of first number, last number (four digits) and the name of the brokers in that range.
BOOL HQGetBrokerNames(std::vector<std::vector<std::string>>* rows);
