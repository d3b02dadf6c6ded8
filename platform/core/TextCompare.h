#pragma once
// Comparing, case-changing and copying text the way the program's files and records need: case folding, and
// copies into the fixed-size character fields of byte-exact records. The one home of these helpers: a file that
// needs one includes this header instead of keeping a copy of its own.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

#include <strings.h>

// Each byte through the C library's toupper / tolower (bytes of multi-byte UTF-8 characters are not letters
// there and stay as they are).
inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
inline std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A..Z to a..z and nothing else, whatever locale the program runs in: for settings and wire texts whose
// reading must not depend on the machine.
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

// True when a and b differ at most in the case of ASCII letters (the C library's tolower per byte).
inline bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// True when text ends with tail, letter case ignored as EqualsNoCase ignores it (a file name's extension).
inline bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}

// True when a and b differ at most in A..Z against a..z, by ASCII alone (no locale).
inline bool EqualNoCaseAscii(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The C library's strcasecmp: the texts are compared up to their first NUL only, as the C strings they hold.
inline bool EqualNoCaseToNul(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Copies text into a field of `size` bytes, cut to fit, always terminated (nothing is written to no room).
inline void CopyText(char* dest, std::size_t size, const std::string& text) {
  if (size == 0) return;
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(dest, text.data(), n);
  dest[n] = '\0';
}

// The text of a field of `size` bytes: up to its first zero, never past the field.
inline std::string RecordFieldText(const char* field, std::size_t size) {
  return std::string(field, strnlen(field, size));
}

// True when part occurs in text.
inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
