/*
 * Turns a stored bookmark url into an address plus the symbol to expand it with. An address
 * without the menu symbol's macro returns early with withSymbol false, even when a symbol was
 * passed.
 */
#include "frame/BookmarkOpenRule.h"

#include "pages/bookmarks/BookMarkStore.h"
#include "util/PageURL.h"

namespace {
constexpr const char* kMenuSymbolMacro = "[VESKA.MENUSYMBOL]";
constexpr const char* kSymbolMacro = "[VESKA.SYMBOL]";
constexpr const char* kDefaultSymbolMacro = "[VESKA.DEFSYMBOL0]";
}  // namespace

BookmarkOpen BookmarkOpenAddress(const std::string& url, const std::string& symbol) {
  BookmarkOpen open;
  open.address = BMUnescapeUrl(url);
  if (open.address.find(kMenuSymbolMacro) == std::string::npos) return open;
  CPageURL link;
  link.Parse(open.address);
  const int scheme = link.GetSchemeIndex();
  const bool http = scheme == kSchemeHttp || scheme == kSchemeHttp2;
  // Other schemes keep a macro in the address, so the symbol travels along, even an empty one.
  if (!http) {
    BMReplaceAll(open.address, kMenuSymbolMacro, kSymbolMacro);
    open.withSymbol = true;
    open.symbol = symbol;
  } else if (symbol.empty()) {
    // No symbol to insert: another macro takes its place and withSymbol stays false.
    BMReplaceAll(open.address, kMenuSymbolMacro, kDefaultSymbolMacro);
  } else {
    BMReplaceAll(open.address, kMenuSymbolMacro, symbol);
    open.withSymbol = true;
    open.symbol = symbol;
  }
  return open;
}
