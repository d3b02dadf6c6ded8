#include "data/PriceText.h"

#include <algorithm>

#include "platform/core/StrFormat.h"

void TrimPriceZeros(std::string& text) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || text.size() - dot - 1 <= 2) return;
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
