#include "platform/core/StrFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

std::string StrFormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[256];
  int needed = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (needed < 0) return std::string();
  if (static_cast<size_t>(needed) < sizeof small) return std::string(small, static_cast<size_t>(needed));
  std::vector<char> big(static_cast<size_t>(needed) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<size_t>(needed));
}

std::string StrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = StrFormatV(format, args);
  va_end(args);
  return out;
}

namespace {

// %f without a precision writes six decimals, as printf does; a precision is held to what a double can show.
constexpr int kDefaultFloatPrecision = 6;
constexpr int kMaxResourcePrecision = 17;

// Pads an already-converted argument to the width of its conversion: '-' pads on the right, '0' (numbers only)
// pads with zeros after any sign, anything else pads with blanks on the left.
std::string Pad(const std::string& text, size_t width, bool left, bool zeros) {
  if (text.size() >= width) return text;
  size_t fill = width - text.size();
  if (left) return text + std::string(fill, ' ');
  if (zeros) {
    size_t sign = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    return text.substr(0, sign) + std::string(fill, '0') + text.substr(sign);
  }
  return std::string(fill, ' ') + text;
}

}  // namespace

// Besides %s, %d and %u, a %f conversion (with its precision) takes the next argument as a number written as
// text, so the chart's value formats ("%.2f") can live in the string table.
std::string FormatResource(const std::string& pattern, const std::initializer_list<std::string>& args) {
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool left = false;
    bool zeros = false;
    while (j < pattern.size() && std::string("-+ #0").find(pattern[j]) != std::string::npos) {
      left = left || pattern[j] == '-';
      zeros = zeros || pattern[j] == '0';
      ++j;
    }
    size_t width = 0;
    while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && width < 1000)
      width = width * 10 + static_cast<size_t>(pattern[j++] - '0');
    // A precision counts for %f only; a length modifier is accepted and ignored: the argument is already text.
    int precision = -1;
    if (j < pattern.size() && pattern[j] == '.') {
      precision = 0;
      ++j;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
        precision = std::min(precision * 10 + (pattern[j++] - '0'), kMaxResourcePrecision);
      }
    }
    while (j < pattern.size() && std::string("lh").find(pattern[j]) != std::string::npos) ++j;
    if (j < pattern.size() && pattern[j] == 'f') {
      // The argument is a number written as text; it is read back and written with the resource's decimals.
      const std::string arg = next != args.end() ? *next++ : std::string();
      const double value = std::strtod(arg.c_str(), nullptr);
      out += Pad(StrFormat("%.*f", precision < 0 ? kDefaultFloatPrecision : precision, value), width, left, zeros);
      i = j;
      continue;
    }
    if (j < pattern.size() && (pattern[j] == 's' || pattern[j] == 'd' || pattern[j] == 'u')) {
      std::string arg = next != args.end() ? *next++ : std::string();
      out += Pad(arg, width, left, zeros && pattern[j] != 's');
      i = j;
      continue;
    }
    out += c;
  }
  return out;
}
