// A symbol's basic-attribute block: a body element of what the exchange lists of it, the same text for the same
// symbol, texts escaped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/market/SimBasicAttr.h"
#include "sim/market/SimUniverse.h"

namespace simbasicattr_test {

// Checks the block by substring search alone, so neither cell order nor the pairing of label and
// value is pinned. The first test takes symbols listed in the universe, and the second passes one
// filled in by hand. No market runs in either, since the block needs only the universe and the
// symbol.
TEST(SimBasicAttrTest, TheBlockListsTheSymbolsAttributesInABody) {
  const CSimUniverse universe;
  struct Case {
    const char* id;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const SimSymbol* future = nullptr;
  // The futures row expects 標的, so it needs a contract whose underlying is set.
  for (const SimSymbol& s : universe.Symbols())
    if (s.kind == SimKind::Futures && !s.underlying.empty()) {
      future = &s;
      break;
    }
  ASSERT_NE(future, nullptr);
  const Case cases[] = {
      {"2330.TW", {"台積電", "<td class=\"t\">2330</td>", "股票", "<td class=\"t\">1000</td>", "<td class=\"t\">1045.00</td>"}, {"標的", "履約價"}},
      {future->id.c_str(), {"期貨", "標的"}, {"產業", "買賣權"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const SimSymbol* s = universe.Find(c.id);
    ASSERT_NE(s, nullptr);
    const std::string block = SimBasicAttrBlock(universe, *s);
    EXPECT_EQ(block.rfind("<body>", 0), 0u);
    // The 7 is the length of the closing tag; a block shorter than that would make substr throw.
    EXPECT_EQ(block.substr(block.size() - 7), "</body>");
    EXPECT_EQ(block, SimBasicAttrBlock(universe, *s));
    for (const std::string& text : c.present) EXPECT_NE(block.find(text), std::string::npos) << text;
    for (const std::string& text : c.absent) EXPECT_EQ(block.find(text), std::string::npos) << text;
  }
}

TEST(SimBasicAttrTest, TextsOfTheSymbolAreEscapedAndPricesKeepTheirDecimals) {
  const CSimUniverse universe;
  SimSymbol s;
  s.name = "A&B<script>x</script>";
  s.code = "9999";
  s.decimals = 2;
  s.basePrice = 500;  // 0.05 in the universe's scale
  const std::string block = SimBasicAttrBlock(universe, s);
  EXPECT_EQ(block.find("<script>"), std::string::npos);
  // Escaping the ampersand after the brackets would escape their entities again, and this search
  // would fail.
  EXPECT_NE(block.find("A&amp;B&lt;script&gt;"), std::string::npos);
  // 500 / 10000 is 0.05, shown with the two decimals set above.
  EXPECT_NE(block.find("<td class=\"t\">0.05</td>"), std::string::npos);
}

}  // namespace simbasicattr_test
