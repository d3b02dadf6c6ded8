#pragma once
// Presence tests of quote values and the small quote-field helpers that the colour rules, value formatting and
// quote cells share: missing markers, simulated-match quotes, field codes and the emerging-stock formats.

#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"

class CStockKey;
class CStockAttr;

// The missing 32-bit value and the missing double.
constexpr int32_t kMissingValue = INT32_MIN;
constexpr double kMissingDouble = -2147483648.0;
// Seconds of a day, the upper bound of a valid time of day.
constexpr int32_t kDaySeconds = 86400;

// The presence tests are inline: the indicators apply them to every bar.
// Present and above 0.
inline BOOL IsPositiveValue(int32_t value) { return value != kMissingValue && value > 0; }
// Present and within 1 to 86400.
inline BOOL IsValidDaySeconds(int32_t value) { return value != kMissingValue && value >= 1 && value <= kDaySeconds; }
// For field kind 6 in mode 1 any present value (zero and negatives count); otherwise as IsPositiveValue.
inline BOOL IsValidFieldValue(int32_t value, int32_t kind, int32_t mode) {
  if (kind == 6 && mode == 1) return value != kMissingValue;
  return IsPositiveValue(value);
}
// Present and not negative (0 counts).
inline BOOL IsValidDoubleValue(double value) { return value != kMissingDouble && !(value < 0); }

// TRUE when a Taiwan stock shows a quote of the simulated matching before the open (see the rule in the .cpp).
BOOL IsSimMatchQuote(const CStockKey* key);
// The field a one-character field code stands for; any other character is its own code.
int GetFieldByCode(char code);
// Field 176 of a type-12 symbol, else field 128; kMissingValue without a key.
int32_t GetPriceDenominator(const CStockKey* key);
// The print format of a type-12 symbol's value ("" for other types or without a key).
std::string FormatEmgStockPrice(const CStockAttr* attr, int field, double value);
// The unit title of a type-12 symbol ("" for other types or without a key).
std::string GetEmgTitleUnit(const CStockAttr* attr);
