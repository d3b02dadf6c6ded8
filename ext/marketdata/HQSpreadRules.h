#pragma once
// The quote library's tick-size rules: for each table code a symbol's attributes carry (ext/symbols/SpreadTable.h),
// its decimal shift and either one fixed tick or the tick of each price band. Readers that show prices at the
// precision the exchange trades them (the alert list) load the whole table once and keep it.

#include <cstdint>

#include "platform/core/WinTypes.h"

constexpr int kHQSpreadRuleBands = 16;
// An upper bound of this value leaves the band open above.
constexpr std::int32_t kHQSpreadOpenBound = -1;

struct HQSpreadBand {
  std::int32_t lower;  // in units of 10^-shift, included
  std::int32_t upper;  // excluded; kHQSpreadOpenBound for no bound
  std::int32_t tick;   // in units of 10^-shift
};
// One rule, 200 bytes as the library lays it out: number at 0, shift at 2, fixed tick at 4, the bands from 8.
struct HQSpreadRule {
  std::int16_t number;
  std::int16_t shift;
  std::int16_t fixedTick;  // 0 when the tick depends on the price
  HQSpreadBand bands[kHQSpreadRuleBands];  // unused bands are all 0
};
static_assert(sizeof(HQSpreadRule) == 200);

// Every rule; the caller owns *rules and frees it with delete[]. FALSE (nothing handed out) when the library fails.
BOOL HQGetSpreadRule(HQSpreadRule** rules, int* count);
