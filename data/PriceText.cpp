/*
 * Makes display texts from integer prices, either by a power of ten given by the caller or through
 * the symbol's own attributes.
 */
#include "data/PriceText.h"

#include <algorithm>

#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"

void TrimPriceZeros(std::string& text) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || text.size() - dot - 1 <= 2) return;
  // At most two zeros go in one call, so "1.50000" becomes "1.500".
  if (text.ends_with("00"))
    text.erase(text.size() - 2);
  else if (text.ends_with("0"))
    text.pop_back();
}

void FormatScaledPrice(long long value, int base, int scale, int decimals, std::string& text) {
  double divisor = 1;
  if (scale >= 0 && scale <= 9)
    for (int i = 0; i < scale; ++i) divisor *= 10;
  text = StrFormat("%.*f", std::min(decimals, 4), static_cast<double>(value) / divisor);
  if (base != 10) {
    const size_t dot = text.find('.');
    if (dot != std::string::npos) text[dot] = '*';
  }
}

std::string GetPriceChangeString(const CStockAttr& attr, int change) {
  if (change == kMissingInt) return std::string();
  return attr.GetPriceString(change < 0 ? -change : change);
}

std::string GetPriceChangeRatioString(int price, int reference, int decimals) {
  if (price == kMissingInt || reference == kMissingInt || reference <= 0) return std::string();
  // The cast makes the subtraction run in double, where it cannot overflow an int. Price 9950
  // against 10000 gives -50 * 100 / 10000 = -0.5, shown as "-0.50%" with two decimals.
  const double percent = (static_cast<double>(price) - reference) * 100.0 / reference;
  return StrFormat("%.*f%%", std::max(0, decimals), percent);
}
