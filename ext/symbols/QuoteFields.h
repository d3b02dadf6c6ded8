#pragma once
// The quote library's field values: a symbol's current quote and each of its ticks are fields by number, each an
// integer and, when the feed gave one, a text.

#include <map>
#include <string>

// One field value: its integer and, when the feed gave one, its text.
struct QuoteValue {
  int number = static_cast<int>(0x80000000u);
  std::string text;
  bool hasText = false;
  bool operator==(const QuoteValue&) const = default;
};
using QuoteFields = std::map<int, QuoteValue>;
