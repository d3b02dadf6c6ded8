#include "sim/market/SimCurrencies.h"

#include "sim/market/SimQuotedRates.h"

namespace {

struct CurrencyRow {
  const char* code;
  const char* name;
  double rate;  // the first day's reference
  bool dollarFirst;
};
const CurrencyRow kCurrencyRows[] = {
    {"EURUSD", "歐元", 1.0842, false},  {"USDJPY", "日圓", 149.35, true}, {"GBPUSD", "英鎊", 1.2675, false},
    {"AUDUSD", "澳幣", 0.6587, false},  {"USDHKD", "港幣", 7.8125, true}, {"USDCNY", "人民幣", 7.2410, true},
    {"USDKRW", "韓元", 1320.55, true},
};

// Quoted while the Taiwan exchange trades, as the dealers' other rates.
const std::vector<SimSession> kCurrencySessions = {{9 * 60, 13 * 60 + 30}};

// The id a dealer rate takes (SimDealerRateSymbol).
std::string IdOf(const CurrencyRow& row) { return std::string(row.code) + ".TW"; }

}  // namespace

const std::vector<SimCurrency>& SimCurrencies() {
  static const std::vector<SimCurrency> currencies = [] {
    std::vector<SimCurrency> out;
    for (const CurrencyRow& row : kCurrencyRows) out.push_back({IdOf(row), row.dollarFirst});
    return out;
  }();
  return currencies;
}

std::vector<SimSymbol> SimCurrencySymbols() {
  std::vector<SimSymbol> out;
  for (const CurrencyRow& row : kCurrencyRows)
    out.push_back(SimDealerRateSymbol(row.code, row.name, row.rate, kSimCurrencyDecimals, SimTickRule::Currency,
                                      kCurrencySessions));
  return out;
}
