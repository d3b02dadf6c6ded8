/*
 * Rounds integer prices to a symbol's tick grid and writes prices as text, with the decimal point
 * placed by the symbol's number of decimals. The grid lookups work on positive prices; negative
 * ones are mirrored about 0, which turns rounding up into rounding the magnitude down.
 */
#include "tick/chartcalc/PriceGrid.h"

#include <cmath>
#include <cstdlib>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"

namespace chartcalc {

namespace {
constexpr int kCursorExtraDecimals = 2;
constexpr int kCursorStyle = 2;
constexpr int kDecimalBase = 10;
}  // namespace

// With a spread of 5, 1005 stays and 1003 goes on to the next grid price above. The spread is
// looked up for the price itself, as it may differ between price levels.
int CheckUpperPrice(const CStockAttr& attr, int price) {
  if (price == kMissingInt || price <= 0) return price;
  return price % attr.FindSpread(price) == 0 ? price : attr.FindUpperPrice(price);
}

int CheckLowerPrice(const CStockAttr& attr, int price) {
  if (price == kMissingInt || price <= 0) return price;
  return price % attr.FindSpread(price) == 0 ? price : attr.FindLowerPrice(price);
}

int FindUpperPrice1(const CStockAttr& attr, int price) { return CheckUpperPrice(attr, price); }
// With a spread of 5, -1003 becomes 1003, goes down to 1000 and returns as -1000, the grid price
// above it. Zero and positive prices come back unsnapped, so the caller picks the form by sign.
int FindUpperPrice2(const CStockAttr& attr, int price) {
  return price == kMissingInt || price >= 0 ? price : -CheckLowerPrice(attr, -price);
}
int FindLowerPrice1(const CStockAttr& attr, int price) { return CheckLowerPrice(attr, price); }
int FindLowerPrice2(const CStockAttr& attr, int price) {
  return price == kMissingInt || price >= 0 ? price : -CheckUpperPrice(attr, -price);
}

// With two decimals 12345 reads 123.45, and 123.4500 in the cursor style.
std::string PriceText(const CStockAttr& attr, double price, int style) {
  if (price == static_cast<double>(kMissingInt)) return "--";
  const int decimals = attr.GetDecimalPt() + (style == kCursorStyle ? kCursorExtraDecimals : 0);
  return StrFormat("%.*f", decimals, price / std::pow(static_cast<double>(kDecimalBase), attr.GetDecimalPt()));
}

// Price 2070 against reference 2000 gives 70 * 100 / 2000, "3.50%".
std::string PriceChangeRatioText(int price, int reference) {
  if (IsMissingOrZero(reference) || price == kMissingInt) return "--";
  constexpr double kPercent = 100.0;
  return StrFormat("%.2f%%", (static_cast<double>(price) - reference) * kPercent / reference);
}

int DigitCount(long long value) {
  value = std::llabs(value);
  int n = 0;
  while (value > 0) {
    value /= kDecimalBase;
    ++n;
  }
  return n;
}

// An n of 0 or less gives 1.
long long PowerOf10(int n) {
  long long v = 1;
  for (int i = 0; i < n; ++i) v *= kDecimalBase;
  return v;
}

}  // namespace chartcalc
