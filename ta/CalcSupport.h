#pragma once
// Small helpers the indicator calculators share.

#include <algorithm>
#include <cstddef>

#include "ta/TAConstants.h"
#include "ta/TARoutines.h"

namespace tacalc {

// Parameter i of a calculator, 0 when it was given fewer.
inline int P(const TAParams& params, size_t i) { return i < params.size() ? params[i] : 0; }

// The missing value, short in the formulas.
inline constexpr double M = MISSING_VALUE;

// Where a run ends: no further than the bars and the outputs go.
inline int Last(const TABarList& bars, const TAOutputList& outputs, int end) {
  return std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
}

// A slot of output i; the missing value outside the outputs.
inline double Slot(const TAOutputList& outputs, int i, unsigned slot) {
  return i >= 0 && i < static_cast<int>(outputs.size()) ? outputs[static_cast<size_t>(i)].GetValue(slot)
                                                         : MISSING_VALUE;
}

// A line's slots: its value, a second value it follows (a moving average's running sum) or none, and the unused
// third.
inline void WriteLine(CTAOutput& out, double v, double second = MISSING_VALUE) {
  out.SetValue(v, 0);
  out.SetValue(second, 1);
  out.SetValue(MISSING_VALUE, 2);
}

// Walks the present bars of [start, last) for a calculator that follows on from what it wrote on the bar before.
// `step(i, carrying)` is told whether that value is still in the calculator's hands (false at the run's first bar
// and after a bar that is not present: it reads the bar before's output instead) and answers whether it wrote one to
// carry on. A run that starts mid-series thus sees what a full run saw.
// The walk is the averages' inner loop: flattened, so the step's carried values stay in registers as they did
// when each calculator wrote the loop itself.
template <typename Step>
[[gnu::flatten]] void WalkCarried(const TABarList& bars, int start, int last, Step step) {
  bool carrying = false;
  for (int i = std::max(start, 0); i < last; ++i) {
    if (!IsBarPresent(bars[static_cast<size_t>(i)])) {
      carrying = false;
      continue;
    }
    carrying = step(i, carrying);
  }
}

}  // namespace tacalc
