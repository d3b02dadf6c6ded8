#pragma once
// Number texts shared by the charts and grids: trimming, counting and cutting decimals, the K/M/B/T unit forms,
// the unit words, and the labels of value scales.

#include <string>

#include "platform/core/WinTypes.h"

// The rounding nudge added before printing with fixed decimals.
constexpr double kRoundingNudge = 0.00000001;

// Removes the zeros at the end of a number text (never its first character), then one "." left at the end; a
// text without "." is left unchanged.
void TrimTrailingZeros(std::string& text);
// The number of characters after the "." once trailing zeros are removed; 0 without a "." or when it starts with one.
int CountDecimals(const std::string& text);
// Keeps n decimals of a text with a "." after its first character and no "K" or "M" there ("0000" is appended
// first, so short texts gain up to four zeros); n <= 0 keeps the integer part. Digits are cut, never rounded.
void TruncateDecimals(std::string& text, int n);
// The older name of TruncateDecimals, kept for the indicator texts.
void CutDecimals(std::string& text, int n);

// A value with a K, M, B or T suffix by its magnitude; below 1e4 "%.2f" with twoDecimals, else "%.f". The
// mantissa (the value divided by the unit's power) is written in the unit cases.
void FormatUnitValue(double value, std::string& text, int twoDecimals, double* mantissa = nullptr);
// Reads a number with an optional unit suffix ("1.5K" is 1500).
void ParseUnitValue(const std::string& text, double* value);
// Like FormatUnitValue (with two decimals) below 1e10; above, units of 1e10 or 1e12 named by string 41062/41115
// (unit style 1) or "HM"/"MM" (style 2), no unit for another style. Nothing without a value.
void FormatLargeValue(const double* value, std::string& text, int unitStyle, BOOL twoDecimals);
// The indicator texts' form of FormatLargeValue with the unit texts given and the unit-value rule below 1e10.
void FormatLargeNumber(double value, std::string& text, int unitMode, bool twoDecimals,
                       const std::string& hundredMillionText = "HM", const std::string& trillionText = "MM");
// Formatting with the unit words for ten thousand (string 41461) and a hundred million (string 41463).
void FormatUnitNameValue(double value, std::string& text, BOOL decimals, double* mantissa = nullptr);

// A label of a value scale: in millions ("M") or thousands ("K") when the larger bound has 7 (5) or more digits
// and the step is at least a million (thousand), unless noSuffix; "%.*f" with decimals (+1 with extraDecimal).
void FormatScaleValue(double value, double step, std::string& text, const int* decimals, const double* low,
                      const double* high, BOOL extraDecimal, BOOL noSuffix);
// A label of a value kept in units of 1/denominator.
void FormatDenominatedValue(double value, double denominator, const double* step, const double* low, std::string& text,
                            BOOL extraDecimal, BOOL noSuffix);
// The indicator scales' form: the decimals used come back through `decimals`; keepFull suppresses suffixes.
void FormatScaledNumber(double value, double step, std::string& text, int& decimals, double maximum, double minimum,
                        bool extraDecimal, bool keepFull);
