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

// What one index tick adds to the whole market, in the order of kStatsFields.
StatsValues WholeIncrement(const SimTick& tick, CSimRandom& random) {
  const int side = SimTradeSide(tick);
  const std::int64_t outer = side == kSimSideOuter ? tick.volume : 0;
  const std::int64_t inner = side == kSimSideInner ? tick.volume : 0;
  StatsValues d{outer * kHitSideVolume, outer * kHitSideCount, inner * kHitSideVolume, inner * kHitSideCount,
                kCountUnit, side == kSimSideNone ? 0 : kCountUnit, 0, 0, 0, 0};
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

std::vector<SimFieldValues> SimMarketStatsSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                 size_t from) {
  std::vector<SimFieldValues> out;
  if (!IsSimMarketStatsSeries(series) || !IsSimMarketStatsSymbol(symbol)) return out;
  const int part = PartOf(series);
  StatsValues total{};
  size_t index = 0;
  for (const SimTick& tick : market.Ticks(symbol)) {
    // The draws of an update follow from the seed, the market and the update's index alone.
    CSimRandom random(market.Seed() * 1000033 + static_cast<std::uint64_t>(symbol.index) * 7907 + index);
    StatsValues d = WholeIncrement(tick, random);
    if (part != 0) {
      // The update splits among the four parts by weights of its own; the fourth takes what the others leave.
      std::array<std::int64_t, kParts> weights{};
      std::int64_t sum = 0;
      for (std::int64_t& w : weights) sum += (w = kPartWeightLow + random.Below(kPartWeightSpread));
      for (std::int64_t& v : d) {
        std::int64_t given = 0;
        for (int k = 1; k < kParts; ++k) given += v * weights[static_cast<size_t>(k - 1)] / sum;
        v = part == kParts ? v - given : v * weights[static_cast<size_t>(part - 1)] / sum;
      }
    }
    for (size_t f = 0; f < kStatsFieldCount; ++f) total[f] += d[f];
    if (index++ < from) continue;
    SimFieldValues entry{{kStatsTime, SimSecondsOfDay(tick.time)}};
    for (size_t f = 0; f < kStatsFieldCount; ++f) entry[kStatsFields[f]] = total[f];
    out.push_back(std::move(entry));
  }
  return out;
}
