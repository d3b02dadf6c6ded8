/*
 * Formats prices with as many decimals as their tick size needs. The rules are loaded into an
 * owned array and looked up by number; the rule found, or null, is then given to AlertPriceText.
 * Prices are handled as scaled 64-bit integers, so band lookup and truncation are exact, and
 * return to floating point only for the final text.
 */
#include "alerts/AlertSpreadRules.h"

#include <cmath>
#include <limits>

#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kPowersOfTen = 10;  // 10^0 to 10^9; beyond, a factor of 1
constexpr long long kPowers[kPowersOfTen] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
constexpr double kAwayFromZero = 1e-6;
constexpr int kBase = 10;

long long Power(int n) { return n >= 0 && n < kPowersOfTen ? kPowers[n] : 1; }

int TrailingZeros(long long tick) {
  int zeros = 0;
  // The test for zero ends the loop, as zero divides by ten for ever. A tick of 500 gives 2, a
  // tick of 5 gives 0.
  for (; tick != 0 && tick % kBase == 0; tick /= kBase) ++zeros;
  return zeros;
}

// Rounds rather than cuts: 1.15 * 100 falls just under 115 in binary, and a plain cast would give
// 114.
long long Scaled(double value, int decimals) { return std::llround(value * static_cast<double>(Power(decimals))); }

}  // namespace

void CAlertSpreadRules::Load() {
  HQSpreadRule* rules = nullptr;
  int count = 0;
  if (!HQGetSpreadRule(&rules, &count)) {
    delete[] rules;
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              "CAlertGrid: the tick-size rules did not load, prices show at the symbols' decimals");
    // Drops rules from an earlier load too, so Find answers null and prices keep their symbols'
    // decimals.
    Adopt(nullptr, 0);
    return;
  }
  Adopt(rules, count);
}

// Takes ownership of the array. A null array or a count of zero or less leaves no rules, and the
// open-bound marker becomes the largest 32-bit value so that it compares as an upper bound.
void CAlertSpreadRules::Adopt(HQSpreadRule* rules, int count) {
  rules_.reset(rules);
  count_ = rules != nullptr && count > 0 ? count : 0;
  for (int i = 0; i < count_; ++i)
    for (HQSpreadBand& band : rules_[i].bands)
      if (band.upper == kHQSpreadOpenBound) band.upper = std::numeric_limits<std::int32_t>::max();
}

const HQSpreadRule* CAlertSpreadRules::Find(int number) const {
  for (int i = 0; i < count_; ++i)
    if (rules_[i].number == number) return &rules_[i];
  return nullptr;
}

// A fixed tick other than zero settles the answer without the bands. With a shift of 2, a tick of
// 10 has one trailing zero and shows 2 - 1 = 1 decimal; a tick of 1000 would give -1 and shows 0.
int CAlertSpreadRules::ShownDecimals(const HQSpreadRule& rule, long long v, int decimals) {
  long long tick = rule.fixedTick;
  if (tick == 0) {
    // The bands speak in the rule's units: the price is brought to them before it is placed.
    const long long inRuleUnits = rule.shift >= decimals ? v * Power(rule.shift - decimals)
                                                         : v / Power(decimals - rule.shift);
    // Used when no band holds the price: a tick of 1 has no trailing zeros, so all of the rule's
    // decimals show.
    tick = 1;
    for (const HQSpreadBand& band : rule.bands) {
      // Bands include their lower bound and exclude their upper one, and the first match wins. An
      // open band is tested separately because the 64-bit price can reach or pass the 32-bit
      // maximum.
      const bool openAbove = band.upper == std::numeric_limits<std::int32_t>::max();
      if (inRuleUnits >= band.lower && (inRuleUnits < band.upper || openAbove)) {
        tick = band.tick;
        break;
      }
    }
  }
  const int shown = rule.shift - TrailingZeros(tick);
  return shown > 0 ? shown : 0;
}

std::string AlertPriceText(double value, int decimals, const HQSpreadRule* rule) {
  long long v = Scaled(value, decimals);
  const int shown = rule != nullptr ? CAlertSpreadRules::ShownDecimals(*rule, v, decimals) : decimals;
  // Digits that will not show are cut off towards zero, so the formatting cannot round them up:
  // 123.45 at 2 decimals is 12345, and with 1 shown the step is 10, leaving 12340 and the text
  // "123.4". If the rule shows more decimals than the symbol has, nothing is cut.
  if (shown < decimals) {
    const long long step = Power(decimals - shown);
    v = v / step * step;
  }
  const double price = static_cast<double>(v) / static_cast<double>(Power(decimals));
  return StrFormat("%.*f", shown, price + (price < 0 ? -kAwayFromZero : kAwayFromZero));
}
