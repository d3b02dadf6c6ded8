#pragma once
// The simulated market's random source: a seeded generator whose stream is the same on every machine and
// library (no standard distributions, whose output differs between implementations).

#include <cmath>
#include <cstdint>
#include <string_view>
#include <string>

class CSimRandom {
 public:
  explicit CSimRandom(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : state_) s = SplitMix(x);
  }
  // xoshiro256**.
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }
  // Uniform in [0, 1).
  double NextDouble() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [0, n); 0 when n <= 0.
  std::int64_t Below(std::int64_t n) {
    return n <= 0 ? 0 : static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(n));
  }
  // Uniform in [lo, hi].
  std::int64_t Range(std::int64_t lo, std::int64_t hi) { return lo + Below(hi - lo + 1); }
  // Exponential with mean 1.
  double Exponential() { return -std::log(1.0 - NextDouble()); }
  // Standard normal (Box-Muller, one value per call).
  double Normal() {
    double u1 = 1.0 - NextDouble();
    double u2 = NextDouble();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
  }
  // A stream number of a text (FNV-1a), so that a symbol's own stream follows its id, not its place in a list.
  static std::uint64_t StreamOf(std::string_view text) { return Fnv1a(text, kFnvOffsetBasis); }
  // The number of a text the simulated series and the own-stream symbols seed their draws with (an FNV-1a of its
  // own start value, which the series were first seeded with, so their data stays as it was).
  static std::uint64_t TextNumber(const std::string& text) { return Fnv1a(text, kSeriesTextStart); }
  // A seed derived from this one and a number, for independent streams (one per symbol).
  static std::uint64_t Derive(std::uint64_t seed, std::uint64_t n) {
    std::uint64_t x = seed ^ (n * 0x9E3779B97F4A7C15ull);
    return SplitMix(x);
  }

 private:
  static constexpr std::uint64_t kFnvOffsetBasis = 0xCBF29CE484222325ull;
  static constexpr std::uint64_t kSeriesTextStart = 1469598103934665603ull;
  static constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
  static std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
    for (unsigned char c : text) hash = (hash ^ c) * kFnvPrime;
    return hash;
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_[4];
};
