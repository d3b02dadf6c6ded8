#include "ext/trade/OrderUtil.h"

#include <cmath>
#include <limits>

namespace {

// Far below a price step at any scale the trade library uses, far above the error of one multiplication.
constexpr double kOrderRoundingSlack = 1e-7;

}  // namespace

long COrderUtil::Double2Long(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = value >= 0 ? std::floor(value + 0.5 + kOrderRoundingSlack)
                                    : std::ceil(value - 0.5 - kOrderRoundingSlack);
  constexpr double kHigh = static_cast<double>(std::numeric_limits<long>::max());
  constexpr double kLow = static_cast<double>(std::numeric_limits<long>::min());
  if (rounded >= kHigh) return std::numeric_limits<long>::max();
  if (rounded <= kLow) return std::numeric_limits<long>::min();
  return static_cast<long>(rounded);
}
