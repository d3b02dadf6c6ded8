#pragma once
// Comparing and copying text the way the program's files and records need: ASCII case folding, and copies
// into the fixed-size character fields of byte-exact records.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

// True when a and b differ at most in the case of ASCII letters.
inline bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Copies text into a field of `size` bytes, cut to fit, always terminated (nothing is written to no room).
inline void CopyText(char* dest, std::size_t size, const std::string& text) {
  if (size == 0) return;
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(dest, text.data(), n);
  dest[n] = '\0';
}

// True when part occurs in text.
inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
