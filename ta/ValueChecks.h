#pragma once
// Presence tests of dates, prices and values that the indicators apply to their bars and outputs.

#include <cstdint>

#include "ta/TAConstants.h"

// Present and positive: not the 32-bit missing marker and above 0.
inline bool IsPositiveValue(int32_t v) { return v != MISSING_INT && v > 0; }
// A valid quote field; negative prices count for symbol type 6, sub-type 1.
inline bool IsValidFieldValue(int32_t v, int32_t symbolType, int32_t subType) {
  if (symbolType == 6 && subType == 1) return v != MISSING_INT;
  return v != MISSING_INT && v > 0;
}
inline bool IsValidDoubleValue(double v) { return v != MISSING_VALUE && !(v < 0); }
