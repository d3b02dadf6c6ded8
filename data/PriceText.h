#pragma once
// Price texts of scaled integer prices, for the quote fields and the quote and trade windows.

#include <string>

class CStockAttr;

// Drops the trailing zeros of a price text with more than two decimals: "12.3400" gives "12.34", "1.500"
// gives "1.5"; "12.30" and "12.345" stay.
void TrimPriceZeros(std::string& text);
// value / 10^scale printed with min(decimals, 4) decimals (scales outside 0 to 9 divide by 1). A base other
// than 10 (fractional prices) shows '*' instead of the decimal point: 123456, base 8, scale 2 gives "1234*56".
void FormatScaledPrice(long long value, int base, int scale, int decimals, std::string& text);
// The text of a price change in the symbol's decimals: the size of the change, whose sign the caller shows by
// colour (a negative change is given as its size).
std::string GetPriceChangeString(const CStockAttr& attr, int change);
// The change of a price against its reference in percent with the given decimals ("1.25%", "-0.50%"); empty
// without a positive reference or a price.
std::string GetPriceChangeRatioString(int price, int reference, int decimals);
