#include "ext/marketdata/HQMonthLetterCode.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/core/StrFormat.h"

namespace {

constexpr std::size_t kStrikeChars = 5;
constexpr char kMonthLetterBase = 64;     // 'A' - 1: A is January
constexpr char kPutMonthLetterBase = 76;  // 'M' - 1: M is a January put
constexpr const char* kPlainStrikeProducts[] = {"TXO", "TFO", "XIO", "TGO"};
constexpr const char* kHundredthStrikeProducts[] = {"RHO", "RTO"};
constexpr double kStrikeRounding = 0.1;
constexpr double kLargestStrike = 1e9;

template <std::size_t N>
bool IsOneOf(const std::string& product, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names), [&product](const char* name) { return product == name; });
}

// Empty for a strike no contract can have (negative, not a number, or too large to be written).
std::string ScaledStrike(const std::string& product, const std::string& strike) {
  std::string written = strike;
  if (!IsOneOf(product, kPlainStrikeProducts)) {
    const double factor = IsOneOf(product, kHundredthStrikeProducts) ? 100.0 : 10.0;
    const double scaled = std::atof(strike.c_str()) * factor + kStrikeRounding;
    if (!(scaled >= 0.0 && scaled < kLargestStrike)) return std::string();
    written = StrFormat("%.5d", static_cast<int>(scaled));
  }
  if (written.size() < kStrikeChars) written.insert(0, kStrikeChars - written.size(), '0');
  return written;
}

}  // namespace

std::string HQMonthLetterCode(const std::string& product, char yearDigit, int month, char side,
                              const std::string& strike) {
  if (month < 1 || month > 12) return std::string();
  if (side == 0) return product + static_cast<char>(kMonthLetterBase + month) + yearDigit;
  const char letter = static_cast<char>((side == 'C' ? kMonthLetterBase : kPutMonthLetterBase) + month);
  const std::string written = ScaledStrike(product, strike);
  if (written.empty()) return std::string();
  return product + written + letter + yearDigit;
}
