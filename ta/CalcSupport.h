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

}  // namespace tacalc
