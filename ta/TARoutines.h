#pragma once
// The routines several indicator families share: the price basis of a bar, simple, exponential and weighted
// moving averages of a basis, the moving average of any value series, and the highest and lowest basis value.
// Each average is a ranged form over bars [start, end) that resumes from output start - 1; the full form is
// the range [0, bar count).

#include <cstdint>
#include <vector>

#include "ta/TABar.h"
#include "ta/TAOutput.h"
#include "ta/ValueChecks.h"

// Price basis codes.
enum TABasis : int {
  BASIS_CLOSE = 0,
  BASIS_HIGH = 1,
  BASIS_LOW = 2,
  BASIS_TYPICAL = 3,     // (high + low + close) / 3
  BASIS_WEIGHTED = 4,    // (2 close + high + low) / 4
  BASIS_AVERAGE = 5,     // (open + high + low + close) / 4
  BASIS_VOLUME = 7,
};

using TAParams = std::vector<int32_t>;

// True when the bar's date is present and positive.
inline bool IsBarPresent(const CTABar& bar) { return IsPositiveValue(bar.GetDate()); }
// The bar's price on a blended basis (typical, weighted, average), its volume, or 0.0 for an unknown basis; 0.0
// too when a price it needs is missing.
double GetBlendedBasisPrice(const CTABar& bar, int basis);
// The bar's price on a basis; 0.0 when a price it needs is missing and for an unknown basis. The plain prices
// are read here, where the loops of the indicators inline them.
inline double GetBasisPrice(const CTABar& bar, int basis) {
  int32_t v;
  switch (basis) {
    case BASIS_CLOSE: v = bar.GetClose(); break;
    case BASIS_HIGH: v = bar.GetHigh(); break;
    case BASIS_LOW: v = bar.GetLow(); break;
    default: return GetBlendedBasisPrice(bar, basis);
  }
  return v == MISSING_INT ? 0.0 : v;
}
// Parameter 0 the period, parameter 2 the basis. Slots: 0 average, 1 running window sum, 2 missing.
bool CalcSMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Slots: 0 average, 1 and 2 missing. Seeded with the plain mean of the first n bars.
bool CalcEMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Weighted average: the newest bar weighs n, the oldest 1. Slots: 0 average, 1 and 2 missing.
bool CalcWMA(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Parameter 1 chooses the average: 0 simple, 1 exponential, 2 weighted; any other type fails.
bool CalcMovingAverage(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Moving average of values[k] (belonging to bar start + k) into `slot`; slot 3 keeps the input and slot 4 the
// running sum. `first` is the first bar that carries input.
bool CalcSeriesSMA(const std::vector<double>& values, int first, TAOutputList& outputs, unsigned slot, int n,
                   int start, int end);
// Highest and lowest basis value of the present bars in [start, end); MISSING_VALUE when end is past the bars.
double GetHighest(const TABarList& bars, int start, int end, int basis);
double GetLowest(const TABarList& bars, int start, int end, int basis);
