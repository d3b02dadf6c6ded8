#pragma once
// The links of the symbols a headline concerns, as the news detail bar and the story pages show them: each
// symbol of a headline's codes that the symbol table knows, by name and code, as a symbol link.

#include <string>

#include "platform/core/WinTypes.h"

// The words before the links.
constexpr UINT IDS_NEWS_RELATED_SYMBOLS = 62635;

// symbols: a headline's comma-separated codes; only those naming a symbol ("code.exchange") the symbol table
// knows add a link. Empty when none does. The names are escaped: the result is markup.
std::string BuildNewsSymbolLinks(const std::string& symbols);
