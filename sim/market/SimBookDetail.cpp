/*
 * Lays out a Taiwan symbol's resting orders as one list, bids before asks, from its current quote
 * and a seeded random stream. SimBookDetail seeds the stream and runs AddSide once for each side.
 * Both runs draw from that one stream, so the asks depend on how many draws the bids took, and
 * swapping the two calls would change the book.
 */
#include "sim/market/SimBookDetail.h"

#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kBestLevels = 5;
// Mixed into the market's seed so that the book's stream is its own.
constexpr std::uint64_t kBookStream = 0x424F4F4B44455441ULL;

// One side: the best five as the quote has them, then deeper levels a price step further each, while they stay
// inside the day's limits.
void AddSide(std::vector<SimFieldValues>& out, const SimSymbol& s, const std::int64_t* prices,
             const std::int64_t* volumes, bool bid, std::int64_t limit, CSimRandom& random) {
  // An upper bound: the side ends at the first level with no price, no volume or a price past the
  // limit, so an empty best level leaves the side empty.
  const int levels = static_cast<int>(random.Range(kSimBookMinLevels, kSimBookMaxLevels));
  std::int64_t price = 0;
  for (int k = 0; k < levels; ++k) {
    std::int64_t volume = 0;
    if (k < kBestLevels) {
      price = prices[k];
      volume = volumes[k];
    } else {
      // A bid looks its step up one unit lower, for prices where the step size changes: with a
      // change at 500000, the lookup uses 499999 and so takes the lower range's step.
      const std::int64_t step = CSimUniverse::TickSize(s.rule, bid ? price - 1 : price);
      price = bid ? price - step : price + step;
      volume = random.Range(1, kSimBookMaxVolume);
    }
    if (price <= 0 || volume <= 0 || (bid ? price < limit : price > limit)) break;
    out.push_back({{kSimFieldLast, price},
                   {kSimFieldLastVolume, volume},
                   {kSimTickFieldBookSide, bid ? kSimBookSideBid : kSimBookSideAsk}});
  }
}

}  // namespace

bool HasSimBookDetail(const SimSymbol& symbol) {
  return symbol.exchange == kSimExchTW && symbol.type == kSimTypeStock &&
         (symbol.kind == SimKind::Stock || symbol.kind == SimKind::Warrant);
}

std::vector<SimFieldValues> SimBookDetail(const CSimMarket& market, const SimSymbol& symbol) {
  std::vector<SimFieldValues> out;
  const CSimTickLog& ticks = market.Ticks(symbol);
  if (!HasSimBookDetail(symbol) || ticks.empty()) return out;
  const SimQuote q = market.Quote(symbol);
  // The shift keeps the date clear of tick counts below 2^24, so equal counts on two days still
  // give different seeds.
  CSimRandom random(CSimRandom::Derive(market.Seed() ^ kBookStream ^ CSimRandom::StreamOf(symbol.id),
                                       (static_cast<std::uint64_t>(q.date) << 24) ^ ticks.size()));
  AddSide(out, symbol, q.best5.bid, q.best5.bidVolume, true, market.PriceLimit(symbol, false), random);
  AddSide(out, symbol, q.best5.ask, q.best5.askVolume, false, market.PriceLimit(symbol, true), random);
  return out;
}
