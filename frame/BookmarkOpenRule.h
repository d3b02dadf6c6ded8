#pragma once
// What opening a bookmark hands to the URL macros: the stored address with its escapes undone and the menu
// symbol's macro resolved for the kind of link, and the symbol the macros are expanded with.

#include <string>

struct BookmarkOpen {
  std::string address;
  // Expanded with this symbol; none (false) expands without one.
  bool withSymbol = false;
  std::string symbol;
};

// url: the Url attribute as read; symbol: the frame's current symbol converted through the symbol table (empty
// when there is none).
BookmarkOpen BookmarkOpenAddress(const std::string& url, const std::string& symbol);
