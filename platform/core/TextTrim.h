#pragma once
// Trimming the blanks, tabs and line ends around a text, as settings files and command lines are read.

#include <string>
#include <string_view>

inline std::string TrimWhitespace(std::string_view text) {
  constexpr std::string_view kWhitespace = " \t\r\n";
  const size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return std::string();
  const size_t last = text.find_last_not_of(kWhitespace);
  return std::string(text.substr(first, last - first + 1));
}
