/*
 * Converts the simulated market's tick-size tables into the quote library's rule records, one for
 * each SimTickRule in numeric order. HQGetSpreadRule clears both outputs before any check, so a
 * failed call leaves null and 0, and RuleOf fills each record of the new[] array.
 */
#include "ext/marketdata/HQSpreadRules.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "ext/marketdata/HQLibrary.h"
#include "sim/market/SimUniverse.h"

using namespace hqlib;

namespace {

// The market's prices carry four decimals; its rules speak in the same units.
constexpr std::int16_t kSimRuleShift = 4;

// A value outside 32 bits is held at the nearest limit instead of wrapping round to another sign.
std::int32_t Bound(long long value) {
  return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

HQSpreadRule RuleOf(SimTickRule rule) {
  HQSpreadRule out;
  std::memset(&out, 0, sizeof out);
  // The library numbers its tables from 1 in the simulated market's order, as the symbols' attributes do.
  out.number = static_cast<std::int16_t>(static_cast<int>(rule) + 1);
  out.shift = kSimRuleShift;
  const std::vector<SimTickBand>& bands = CSimUniverse::TickBands(rule);
  // A single band goes out as the fixed tick with the bands left zero. With several bands
  // fixedTick stays 0, which sends readers to the bands.
  if (bands.size() == 1) {
    out.fixedTick = static_cast<std::int16_t>(bands.front().tick);
    return out;
  }
  for (size_t i = 0; i < bands.size() && i < static_cast<size_t>(kHQSpreadRuleBands); ++i) {
    out.bands[i].lower = Bound(bands[i].lower);
    out.bands[i].upper = bands[i].upper == SimTickBand::kNoUpperBound ? kHQSpreadOpenBound : Bound(bands[i].upper);
    out.bands[i].tick = Bound(bands[i].tick);
  }
  return out;
}

}  // namespace

BOOL HQGetSpreadRule(HQSpreadRule** rules, int* count) {
  if (rules != nullptr) *rules = nullptr;
  if (count != nullptr) *count = 0;
  if (rules == nullptr || count == nullptr || Fails(HQOp::GetSpreadRule)) return FALSE;
  *rules = new HQSpreadRule[kSimTickRuleCount];
  for (int i = 0; i < kSimTickRuleCount; ++i) (*rules)[i] = RuleOf(static_cast<SimTickRule>(i));
  *count = kSimTickRuleCount;
  return TRUE;
}
