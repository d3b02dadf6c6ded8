// What opening a bookmark hands to the URL macros, for each kind of stored address.

#include <gtest/gtest.h>

#include "frame/BookmarkOpenRule.h"

namespace {

TEST(BookmarkOpenRule, TheMenuSymbolBecomesWhatTheLinkKindAndTheSymbolAsk) {
  const struct {
    const char* name;
    std::string url;
    std::string symbol;
    std::string address;
    bool withSymbol;
  } rows[] = {
      {"no macro: escapes undone, no symbol", "page://a&amp;b&lt;c&quot;d", "2330.TW", "page://a&b<c\"d", false},
      {"http without a symbol", "http://h/q?s=[VESKA.MENUSYMBOL]", "", "http://h/q?s=[VESKA.DEFSYMBOL0]", false},
      {"http with a symbol", "http://h/q?s=[VESKA.MENUSYMBOL]", "2330.TW", "http://h/q?s=2330.TW", true},
      {"a page address", "page://p.kvp?[VESKA.MENUSYMBOL]", "", "page://p.kvp?[VESKA.SYMBOL]", true},
      {"a module address", "module://4?[VESKA.MENUSYMBOL]", "2317.TW", "module://4?[VESKA.SYMBOL]", true},
  };
  for (const auto& row : rows) {
    const BookmarkOpen open = BookmarkOpenAddress(row.url, row.symbol);
    EXPECT_EQ(open.address, row.address) << row.name;
    EXPECT_EQ(open.withSymbol, row.withSymbol) << row.name;
    if (row.withSymbol) {
      EXPECT_EQ(open.symbol, row.symbol) << row.name;
    }
  }
}

}  // namespace
