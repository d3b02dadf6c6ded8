#pragma once
// Extended attribute 4 of a stock: "V1=n", its average daily volume of the recent days in lots (units of its
// trading unit, as the signal ticks count volumes), which the signal pane's average-volume filter reads. The
// figure follows the stock's trade frequency (its weight) and a draw of the market's seed and the stock's id, so
// a seed always gives the same averages and a stock's figure does not move when another stock is added. Other
// kinds of symbol report none.

#include <cstdint>
#include <string>

#include "sim/market/SimRandom.h"
#include "sim/market/SimTypes.h"

constexpr int kSimExtAttrAverageVolume = 4;
// The lots a day per unit of weight, and how far a stock's own draw may take it above that (a share of it).
constexpr std::int64_t kSimAverageLotsPerWeight = 400;
constexpr std::int64_t kSimAverageLotsSpread = 800;

inline std::int64_t SimAverageVolume(const SimSymbol& s, std::uint64_t seed) {
  if (s.kind != SimKind::Stock) return 0;
  CSimRandom draw(CSimRandom::Derive(seed, CSimRandom::StreamOf(s.id)));
  const std::int64_t weight = s.weight > 0 ? s.weight : 1;
  return weight * kSimAverageLotsPerWeight + draw.Below(weight * kSimAverageLotsSpread + 1);
}

inline std::string SimAverageVolumeAttr(const SimSymbol& s, std::uint64_t seed) {
  const std::int64_t lots = SimAverageVolume(s, seed);
  return lots > 0 ? "V1=" + std::to_string(lots) : std::string();
}
