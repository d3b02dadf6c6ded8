// The related-symbol links of a headline over the program's stock manager with a small symbol table.
#include <gtest/gtest.h>

#include <string>

#include "data/NewsSymbolLinks.h"
#include "data/tests/NewsSymbolTableFixture.h"

namespace newssymbollinkstest {

// Compares the whole link text built for a headline's symbol list with the expected text, using
// the shared fixture's two known symbols.
class NewsSymbolLinksTest : public NewsSymbolTableTest {};

TEST_F(NewsSymbolLinksTest, KnownSymbolsBecomeLinksByNameAndCodeBehindTheWordsAndTheRestAddNothing) {
  const std::string words = LoadString(IDS_NEWS_RELATED_SYMBOLS);
  ASSERT_FALSE(words.empty());
  const std::string tsmc = "<a href=ZREvent>台積電(2330)</a> ";
  // The name is stored with plain angle brackets, so it must come out escaped. The code keeps .HK,
  // while 2330 loses .TW, the default exchange.
  const std::string tencent = "<a href=ZREvent>騰訊&lt;控股&gt;(0700.HK)</a> ";
  const struct {
    const char* symbols;
    std::string links;
  } cases[] = {
      {"2330.TW", words + tsmc},
      {"2330.TW,0700.HK", words + tsmc + tencent},
      {"9999.TW,2330.TW,,TW01", words + tsmc},
      {"9999.TW", ""},
      {"TW01,TW", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildNewsSymbolLinks(c.symbols), c.links) << c.symbols;
}

}  // namespace newssymbollinkstest
