#pragma once
// The quote library's tick grid as the chart scales use it: snapping a price onto the grid upwards or downwards,
// for the positive prices of most symbols and the negative ones of spreads, and the price texts of the scales.

#include <string>

class CStockAttr;

namespace chartcalc {

// The grid price at or above (below) a price; the missing value and prices at or below 0 stay as they are.
int CheckUpperPrice(const CStockAttr& attr, int price);
int CheckLowerPrice(const CStockAttr& attr, int price);
// Snapping a positive price (the 1 forms) or a negative one (the 2 forms, mirrored about 0).
int FindUpperPrice1(const CStockAttr& attr, int price);
int FindUpperPrice2(const CStockAttr& attr, int price);
int FindLowerPrice1(const CStockAttr& attr, int price);
int FindLowerPrice2(const CStockAttr& attr, int price);

// An integer price as text: style 0 and 1 with the symbol's decimals, style 2 (a cursor's value between grid
// prices) with two more; "--" for the missing value.
std::string PriceText(const CStockAttr& attr, double price, int style);
// The change of a price from the reference in percent, "3.50%"; "--" without a reference.
std::string PriceChangeRatioText(int price, int reference);

// The number of decimal digits of a number's magnitude (0 for 0).
int DigitCount(long long value);
long long PowerOf10(int n);

}  // namespace chartcalc
