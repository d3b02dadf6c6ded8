// The related-symbol links of a headline over the program's stock manager with a small symbol table.
#include <gtest/gtest.h>

#include <string>

#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/NewsSymbolLinks.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolTableMgr.h"

namespace newssymbollinkstest {

class NewsSymbolLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
    CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
    table->AddSymbol("2330.TW", "台積電");
    table->AddSymbol("0700.HK", "騰訊<控股>");
    table->SetDefaultExchange("TW");
  }
  void TearDown() override {
    DestroyStockMgr();
    ClearDataAppHooks();
    CQuoteStore::Clear();
    kvRCFileFini();
  }
};

TEST_F(NewsSymbolLinksTest, KnownSymbolsBecomeLinksByNameAndCodeBehindTheWordsAndTheRestAddNothing) {
  const std::string words = LoadString(IDS_NEWS_RELATED_SYMBOLS);
  ASSERT_FALSE(words.empty());
  const std::string tsmc = "<a href=ZREvent>台積電(2330)</a> ";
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
