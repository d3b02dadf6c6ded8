#pragma once
// A set of delimiter characters for splitting texts: the characters of a string, or the default set of blanks,
// tabs, line ends, commas and semicolons. Bytes are compared one by one, so a delimiter is an ASCII character and
// the bytes of a UTF-8 character never split it.

#include <bitset>
#include <string_view>

class Delimiters {
 public:
  Delimiters();
  explicit Delimiters(std::string_view chars);
  bool Has(char c) const { return set_.test(static_cast<unsigned char>(c)); }

 private:
  std::bitset<256> set_;
};
