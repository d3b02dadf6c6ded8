#include "sim/market/SimTermRates.h"

#include "sim/market/SimConstants.h"
#include "sim/market/SimUniverse.h"

namespace {

struct TermRateRow {
  const char* code;
  const char* name;
  double rate;  // the first day's reference, as a fraction
};
const TermRateRow kTermRates[] = {
    {"rit01", "一個月期票券發行利率", 0.0132}, {"rit03", "三個月期票券發行利率", 0.0141},
    {"rit06", "六個月期票券發行利率", 0.0153}, {"rit09", "九個月期票券發行利率", 0.0162},
    {"rit12", "一年期票券發行利率", 0.0170},   {"ri01", "一個月期票券次級利率", 0.0125},
    {"ri03", "三個月期票券次級利率", 0.0134},  {"ri06", "六個月期票券次級利率", 0.0146},
    {"ri09", "九個月期票券次級利率", 0.0155},  {"ri12", "一年期票券次級利率", 0.0163},
};

const std::vector<SimSession> kTermRateSessions = {{9 * 60, 13 * 60 + 30}};

}  // namespace

std::vector<SimSymbol> SimTermRateSymbols() {
  std::vector<SimSymbol> out;
  for (const TermRateRow& row : kTermRates) {
    // The currency grid steps by 0.0001 below 10, as a rate of four decimals does.
    SimSymbol s = CSimUniverse::OwnStreamStock(row.code, ".TW", row.name, kSimExchTW, kSimTypeStock, kSimSubPlain,
                                               row.rate, 1, SimTickRule::Currency, kTermRateSessions);
    s.decimals = kSimTermRateDecimals;
    out.push_back(std::move(s));
  }
  return out;
}
