#pragma once
// The simulated K-bars of the engine's benchmarks: the same seeded random walk as the reference script's
// (scripts/ta-reference/bars.js) and as the TA-Lib comparison's (bench/ta/talib/TalibBench.c), so every side
// times the same bars; SimBarsChecksum lets the comparison check that.

#include <algorithm>
#include <cstdint>

#include "ta/TABar.h"

inline constexpr uint32_t kSimBarSeed = 20261216u;

class SimBarGenerator {
 public:
  explicit SimBarGenerator(uint32_t seed) : m_state(seed) {}
  uint32_t Next() {
    m_state += 0x6D2B79F5u;
    uint32_t t = m_state;
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    return t ^ (t >> 14);
  }

 private:
  uint32_t m_state;
};

inline TABarList MakeSimBars(int count, uint32_t seed = kSimBarSeed) {
  SimBarGenerator gen(seed);
  TABarList bars;
  bars.reserve(static_cast<size_t>(count));
  int32_t close = 10000;
  for (int i = 0; i < count; ++i) {
    const int32_t open = close;
    const int32_t change = static_cast<int32_t>(gen.Next() % 201) - 100;
    close = std::max(100, open + change);
    const int32_t up = static_cast<int32_t>(gen.Next() % 60);
    const int32_t down = static_cast<int32_t>(gen.Next() % 60);
    const int32_t high = std::max(open, close) + up;
    const int32_t low = std::max(1, std::min(open, close) - down);
    const double volume = 1000 + gen.Next() % 100000;
    bars.emplace_back(20000101 + i, 0, open, high, low, close, volume);
  }
  return bars;
}

// FNV-1a over date, open, high, low, close and volume (as an integer) of every bar.
inline uint64_t SimBarsChecksum(const TABarList& bars) {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](int64_t v) {
    for (int b = 0; b < 8; ++b) {
      h ^= static_cast<uint64_t>(v) >> (8 * b) & 0xFFu;
      h *= 1099511628211ull;
    }
  };
  for (const CTABar& bar : bars) {
    mix(bar.GetDate());
    mix(bar.GetOpen());
    mix(bar.GetHigh());
    mix(bar.GetLow());
    mix(bar.GetClose());
    mix(static_cast<int64_t>(bar.GetVolume()));
  }
  return h;
}
