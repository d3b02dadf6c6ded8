#pragma once
// What the market's quotes wrote into the quote store, as the end-to-end tests compare a window's text with it.

#include <string>

#include "ext/symbols/QuoteStore.h"

// The text of a field of the symbol's stored quote; empty before the symbol's first valid quote or without the
// field's text.
inline std::string StoredQuoteText(const std::string& symbol, int field) {
  QuoteFields fields;
  bool valid = false;
  if (!CQuoteStore::GetQuote(symbol, fields, valid) || !valid) return std::string();
  const auto it = fields.find(field);
  return it != fields.end() && it->second.hasText ? it->second.text : std::string();
}
