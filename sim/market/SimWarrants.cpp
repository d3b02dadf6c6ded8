/*
 * Prices a warrant in one chain: SimWarrantPriceOf turns two dates into years, SimWarrantValue
 * feeds them with spot, strike and volatility to the option calculator, and SimModelQuoteOf makes
 * the quote from that value.
 */
#include "sim/market/SimWarrants.h"

#include <algorithm>

#include "platform/core/BlackScholes.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimRandom.h"

double SimWarrantVolatility(const SimSymbol& warrant) {
  // The remainder picks one of six steps, so an id keeps its volatility: a remainder of 3 gives
  // 0.24 + 3 * 0.02 = 0.30.
  const auto step = static_cast<int>(CSimRandom::TextNumber(warrant.id) % kSimWarrantVolatilitySteps);
  return kSimWarrantVolatilityLow + kSimWarrantVolatilityStep * step;
}

double SimWarrantYears(int expiryDate, int tradeDate) {
  const std::int64_t days = CSimClock::DayNumber(expiryDate) - CSimClock::DayNumber(tradeDate);
  return days > 0 ? static_cast<double>(days) / kSimWarrantDaysPerYear : 0.0;
}

double SimWarrantValue(const SimSymbol& warrant, std::int64_t spot, double years) {
  if (warrant.kind != SimKind::Warrant || spot <= 0 || warrant.strike <= 0) return 0;
  BSInputs in;
  in.spot = SimPriceToDouble(spot);
  in.strike = warrant.strike;
  in.years = years;
  in.volatility = SimWarrantVolatility(warrant);
  in.call = warrant.side != 'P';
  BSResult result;
  if (!CBlackScholes::Value(in, result)) return 0;
  return std::max(0.0, result.price) * kSimPriceScale;
}

SimChainPrice SimWarrantPriceOf(const SimSymbol& warrant, std::int64_t spot, int tradeDate, int expiryDate) {
  // Without this check a value of 0 would still go through SimModelQuoteOf.
  if (warrant.kind != SimKind::Warrant || spot <= 0 || warrant.strike <= 0) return SimChainPrice{};
  return SimModelQuoteOf(SimWarrantValue(warrant, spot, SimWarrantYears(expiryDate, tradeDate)), warrant.rule);
}
