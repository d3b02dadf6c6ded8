#include "sim/market/SimMarketStats.h"

#include <array>
#include <cstdint>
#include <string>

#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"

namespace {

constexpr int kStatsTime = 47;
constexpr int kStatsFields[] = {40, 41, 42, 43, 97, 98, 351, 352, 353, 354};
constexpr size_t kStatsFieldCount = std::size(kStatsFields);
constexpr const char* kStatsMarkets[] = {"TSE.TW", "OTC.TW", "WNEI.TE"};
// The index board's units: a traded volume counts three orders' volume on the side it hit and two on the other.
constexpr std::int64_t kHitSideVolume = 3;
constexpr std::int64_t kHitSideCount = 2;
constexpr std::int64_t kCountUnit = 10000;
// At most this share (in percent) of an update's orders sits at the day's limit.
constexpr std::int64_t kLimitShareMax = 6;
// Each part's weight in an update is drawn from [kPartWeightLow, kPartWeightLow + kPartWeightSpread).
constexpr std::int64_t kPartWeightLow = 10;
constexpr std::int64_t kPartWeightSpread = 40;
constexpr int kParts = 4;
// Where the traded volume (97) sits in kStatsFields.
constexpr size_t kStatsTradedSlot = 4;
// The quote field of each part's volume of the day, parts 1 to 4.
constexpr int kPartDayVolumeFields[] = {348, 349, 350, 347};

using StatsValues = std::array<std::int64_t, kStatsFieldCount>;

// The part of the market a series holds: 0 the whole, 1 to 4 the parts.
int PartOf(int series) {
  switch (series) {
    case kSimSeriesMarketPartFirst: return 1;
    case kSimSeriesMarketPartSecond: return 2;
    case kSimSeriesMarketPartThird: return 3;
    case kSimSeriesMarketPartFourth: return 4;
    default: return 0;
  }
}

// What one index tick adds to the whole market, in the order of kStatsFields: the traded volume grows by the
// trade's size (in the unit of the order volumes), the trade count by one trade.
StatsValues WholeIncrement(const SimTick& tick, CSimRandom& random) {
  const int side = SimTradeSide(tick);
  const std::int64_t outer = side == kSimSideOuter ? tick.volume : 0;
  const std::int64_t inner = side == kSimSideInner ? tick.volume : 0;
  StatsValues d{outer * kHitSideVolume, outer * kHitSideCount, inner * kHitSideVolume, inner * kHitSideCount,
                tick.volume, kCountUnit, 0, 0, 0, 0};
  const std::int64_t upShare = random.Below(kLimitShareMax);
  const std::int64_t downShare = random.Below(kLimitShareMax);
  d[6] = d[0] * upShare / 100;
  d[7] = d[1] * upShare / 100;
  d[8] = d[2] * downShare / 100;
  d[9] = d[3] * downShare / 100;
  return d;
}

}  // namespace

bool IsSimMarketStatsSymbol(const SimSymbol& symbol) {
  for (const char* id : kStatsMarkets)
    if (symbol.id == id) return true;
  return false;
}

bool IsSimMarketStatsSeries(int series) {
  return series >= kSimSeriesMarketStats && series <= kSimSeriesMarketPartThird;
}

namespace {

// The part's share of one update: the update splits among the four parts by weights of its own; the fourth takes
// what the others leave.
StatsValues PartIncrement(const StatsValues& whole, int part, CSimRandom& random) {
  if (part == 0) return whole;
  std::array<std::int64_t, kParts> weights{};
  std::int64_t sum = 0;
  for (std::int64_t& w : weights) sum += (w = kPartWeightLow + random.Below(kPartWeightSpread));
  StatsValues d = whole;
  for (std::int64_t& v : d) {
    std::int64_t given = 0;
    for (int k = 1; k < kParts; ++k) given += v * weights[static_cast<size_t>(k - 1)] / sum;
    v = part == kParts ? v - given : v * weights[static_cast<size_t>(part - 1)] / sum;
  }
  return d;
}

// The draws of an update follow from the seed, the market and the update's index alone.
CSimRandom UpdateRandom(const CSimMarket& market, const SimSymbol& symbol, size_t index) {
  return CSimRandom(market.Seed() * 1000033 + static_cast<std::uint64_t>(symbol.index) * 7907 + index);
}

}  // namespace

std::vector<SimFieldValues> SimMarketStatsSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                 size_t from) {
  std::vector<SimFieldValues> out;
  if (!IsSimMarketStatsSeries(series) || !IsSimMarketStatsSymbol(symbol)) return out;
  const int part = PartOf(series);
  StatsValues total{};
  size_t index = 0;
  for (const SimTick& tick : market.Ticks(symbol)) {
    CSimRandom random = UpdateRandom(market, symbol, index);
    const StatsValues whole = WholeIncrement(tick, random);
    const StatsValues d = PartIncrement(whole, part, random);
    for (size_t f = 0; f < kStatsFieldCount; ++f) total[f] += d[f];
    if (index++ < from) continue;
    SimFieldValues entry{{kStatsTime, SimSecondsOfDay(tick.time)}};
    for (size_t f = 0; f < kStatsFieldCount; ++f) entry[kStatsFields[f]] = total[f];
    out.push_back(std::move(entry));
  }
  return out;
}

SimFieldValues SimMarketPartFields(const CSimMarket& market, const SimSymbol& symbol) {
  if (!IsSimMarketStatsSymbol(symbol)) return {};
  // The traded volume (97) of each part, all four in one pass over the updates.
  std::array<std::int64_t, kParts> traded{};
  size_t index = 0;
  for (const SimTick& tick : market.Ticks(symbol)) {
    CSimRandom first = UpdateRandom(market, symbol, index++);
    const StatsValues whole = WholeIncrement(tick, first);
    for (int part = 1; part <= kParts; ++part) {
      CSimRandom random = first;  // each part draws the same weights
      traded[static_cast<size_t>(part - 1)] += PartIncrement(whole, part, random)[kStatsTradedSlot];
    }
  }
  const std::int64_t volume = market.Quote(symbol).volume;
  std::int64_t all = 0;
  for (std::int64_t t : traded) all += t;
  SimFieldValues out;
  std::int64_t given = 0;
  for (int part = 1; part < kParts; ++part) {
    const std::int64_t share = all > 0 ? volume * traded[static_cast<size_t>(part - 1)] / all : 0;
    out[kPartDayVolumeFields[part - 1]] = share;
    given += share;
  }
  out[kPartDayVolumeFields[kParts - 1]] = volume - given;
  return out;
}
