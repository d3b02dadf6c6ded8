#pragma once
// Number texts shared by the charts and grids: trimming and counting decimals, cutting a text to n decimals,
// and the short K/M/B/T forms of large values.

#include <string>

// Removes the zeros at the end of a number text (keeping at least one character), then one "." left at the end.
void TrimTrailingZeros(std::string& text);
// The number of characters after the "." once trailing zeros are removed; 0 without a "." or when it starts with one.
int CountDecimals(const std::string& text);
// Keeps n decimals of a text with a decimal point and no "K" or "M" ("0000" is appended first, so short texts
// gain zeros); n <= 0 keeps the integer part only.
void CutDecimals(std::string& text, int n);
// A value with a K, M, B or T suffix. Mode 0 keeps as few decimals as the magnitude allows, mode 1 two decimals.
void FormatUnitValue(double value, std::string& text, int mode);
// Below 1e10 in magnitude the same as FormatUnitValue; above, the value in units of 1e10 (up to 1e12) or 1e12
// followed by the unit text of the unit mode ("HM"/"MM" for mode 2, the given texts for mode 1).
void FormatLargeNumber(double value, std::string& text, int unitMode, bool twoDecimals,
                       const std::string& hundredMillionText = "HM", const std::string& trillionText = "MM");
// A scale value printed with "%.*f" and `decimals` (+1 with the extra-decimal flag); with keepFull 0 a range whose
// larger bound has 7 or more integer digits is shown in millions ("M"), 5 or more in thousands ("K"). Returns the
// decimals used through `decimals`.
void FormatScaledNumber(double value, double step, std::string& text, int& decimals, double maximum, double minimum,
                        bool extraDecimal, bool keepFull);
