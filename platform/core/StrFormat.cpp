#include "platform/core/StrFormat.h"

#include <cstdio>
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
    // Flags and width are accepted and ignored: the argument is already text.
    size_t j = i + 1;
    while (j < pattern.size() && std::string("-+ #0123456789.l").find(pattern[j]) != std::string::npos) ++j;
    if (j < pattern.size() && (pattern[j] == 's' || pattern[j] == 'd' || pattern[j] == 'u')) {
      if (next != args.end()) out += *next++;
      i = j;
      continue;
    }
    out += c;
  }
  return out;
}
