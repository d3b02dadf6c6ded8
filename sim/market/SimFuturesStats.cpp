/*
 * Works out a contract's order statistics on request from two sources: the newest entry of its
 * order-totals series and the quote the caller passes in. Nothing is kept between calls, so the
 * figures are as current as those two inputs. Futures also get an open interest, moved from a base
 * fixed by the symbol's id.
 */
#include "sim/market/SimFuturesStats.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimTypes.h"

namespace {

constexpr int kBidVolume = 40;
constexpr int kBidCount = 41;
constexpr int kAskVolume = 42;
constexpr int kAskCount = 43;
constexpr int kVolumeDiff = 115;
constexpr int kCountDiff = 116;
constexpr int kBidAverage = 117;
constexpr int kAskAverage = 118;
constexpr int kAverageDiff = 120;
constexpr int kDerivedBid = 122;
constexpr int kDerivedAsk = 123;
constexpr int kDerivedDiff = 311;
constexpr int kQuoteDerivedBidQty = 194;
constexpr int kQuoteDerivedAskQty = 196;
constexpr std::int64_t kAverageScale = 100;
constexpr int kOpenInterest = 37;
constexpr int kOpenInterestChange = 38;
constexpr int kQuoteOuterVolume = 14;
constexpr int kQuoteInnerVolume = 15;
constexpr std::int64_t kOpenInterestBase = 5000;
constexpr std::uint64_t kOpenInterestSpread = 20000;

// Gives kSimFieldMissing for an absent field, so that absence stays distinct from a real 0.
std::int64_t Field(const SimFieldValues& values, int field) {
  auto it = values.find(field);
  return it == values.end() ? kSimFieldMissing : it->second;
}

// An average order in 1/100, half away from zero; 0 without an order.
std::int64_t Average(std::int64_t volume, std::int64_t count) {
  // Doubling both sides lets integer division round to nearest: volume 5 in 3 orders gives (1000 +
  // 3) / 6 = 167, or 1.67 a order.
  return count > 0 ? (volume * kAverageScale * 2 + count) / (count * 2) : 0;
}

}  // namespace

bool IsSimContractStatsSymbol(const SimSymbol& symbol) {
  return symbol.kind == SimKind::Futures || symbol.kind == SimKind::Option;
}

SimFieldValues SimContractStatFields(const CSimMarket& market, const SimSymbol& symbol, const SimFieldValues& quote) {
  if (!IsSimContractStatsSymbol(symbol)) return {};
  const size_t trades = market.Ticks(symbol).size();
  SimFieldValues newest;
  if (trades > 0) {
    // Only the newest entry is needed, so the last trade's index is passed. The check above keeps
    // the unsigned trades - 1 from wrapping when there are no trades.
    std::vector<SimFieldValues> last = SimTickSeries(market, symbol, kSimSeriesOrderTotals, trades - 1);
    if (!last.empty()) newest = std::move(last.back());
  }
  const std::int64_t bid = trades > 0 ? Field(newest, kBidVolume) : 0;
  const std::int64_t bids = trades > 0 ? Field(newest, kBidCount) : 0;
  const std::int64_t ask = trades > 0 ? Field(newest, kAskVolume) : 0;
  const std::int64_t asks = trades > 0 ? Field(newest, kAskCount) : 0;
  SimFieldValues out{{kBidVolume, bid},         {kBidCount, bids},         {kAskVolume, ask},
                     {kAskCount, asks},         {kVolumeDiff, bid - ask},  {kCountDiff, bids - asks},
                     {kBidAverage, Average(bid, bids)}, {kAskAverage, Average(ask, asks)}};
  // The right side is read before the left adds its field, so growth of the vector can't disturb
  // the operands.
  out[kAverageDiff] = out[kBidAverage] - out[kAskAverage];
  const std::int64_t derivedBid = Field(quote, kQuoteDerivedBidQty);
  const std::int64_t derivedAsk = Field(quote, kQuoteDerivedAskQty);
  out[kDerivedBid] = derivedBid;
  out[kDerivedAsk] = derivedAsk;
  // A missing side makes the difference missing too; subtracting the marker would yield a number
  // that looks real.
  out[kDerivedDiff] =
      derivedBid == kSimFieldMissing || derivedAsk == kSimFieldMissing ? kSimFieldMissing : derivedBid - derivedAsk;
  if (symbol.kind == SimKind::Futures) {
    // Buyers at the ask open more contracts than they close, sellers at the bid the other way round.
    const std::int64_t before =
        kOpenInterestBase + static_cast<std::int64_t>(CSimRandom::TextNumber(symbol.id) % kOpenInterestSpread);
    const std::int64_t outer = std::max<std::int64_t>(0, Field(quote, kQuoteOuterVolume));
    const std::int64_t inner = std::max<std::int64_t>(0, Field(quote, kQuoteInnerVolume));
    // With 8000 before, outer 300 and inner 500, this gives 7900. The change is taken after the
    // floor at 0, so the two fields still agree when the floor applies.
    const std::int64_t now = std::max<std::int64_t>(0, before + (outer - inner) / 2);
    out[kOpenInterest] = now;
    out[kOpenInterestChange] = now - before;
  }
  return out;
}
