// The stock manager's look-ups over the option product table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/symbols/StockKey.h"

namespace {

using Texts = std::vector<std::string>;

// The manager here is neither created as a window nor initialised, so the product look-ups must
// work from the table alone.
class StockMgrProductsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first five columns are market, group, category, name and symbol; the sixth is an
    // optional flag that hides the row. A missing flag (CDO), an empty one (HSIO) and "0" (TXO)
    // all leave the product listed.
    CStockKey::SetInfoArray(kInfoOptionProducts, {{"TF", "期交所", "指數", "臺指選擇權", "TXO.TF", "0"},
                                                  {"TF", "期交所", "指數", "電子選擇權", "TEO.TF", "1"},
                                                  {"TF", "期交所", "股票", "台積電選擇權", "CDO.TF"},
                                                  {"HK", "港交所", "指數", "恒指期權", "HSIO.HK", ""},
                                                  {"SG", "新交所", "指數"},  // too short: no part in any look-up
                                                  {"TF", "期交所", "指數", "臺指週選擇權", "TX1.TF", "01"}});
  }
  // The table belongs to the CStockKey class and outlives the fixture, so it is emptied to keep
  // these rows out of other tests.
  void TearDown() override { CStockKey::SetInfoArray(kInfoOptionProducts, {}); }
  CStockMgr mgr;
};

// Only the symbol column is compared, and case counts. A hit appends the row at its stored length,
// five texts for CDO and six for TEO, while a miss appends nothing.
TEST_F(StockMgrProductsTest, FindsTheFirstRowOfAProduct) {
  const struct {
    const char* symbol;
    BOOL found;
    Texts row;
  } cases[] = {
      {"CDO.TF", TRUE, {"old", "TF", "期交所", "股票", "台積電選擇權", "CDO.TF"}},
      {"TEO.TF", TRUE, {"old", "TF", "期交所", "指數", "電子選擇權", "TEO.TF", "1"}},  // hidden rows are found too
      {"cdo.tf", FALSE, {"old"}},
      {"指數", FALSE, {"old"}},
  };
  for (const auto& c : cases) {
    Texts out = {"old"};  // appended to
    EXPECT_EQ(mgr.FindProductRow(c.symbol, out), c.found) << c.symbol;
    EXPECT_EQ(out, c.row) << c.symbol;
  }
}

// Markets and groups are parallel lists, so TF at index 0 belongs to the first group. Repeated
// rows give one entry, in order of first appearance.
TEST_F(StockMgrProductsTest, ListsGroupsCategoriesAndTheProductsShown) {
  Texts markets, groups;
  mgr.ListProductGroups(markets, groups);
  EXPECT_EQ(markets, (Texts{"TF", "HK"}));
  EXPECT_EQ(groups, (Texts{"期交所", "港交所"}));
  const struct {
    const char* group;
    Texts categories;
  } groupCases[] = {{"期交所", {"指數", "股票"}}, {"港交所", {"指數"}}, {"新交所", {}}};
  for (const auto& c : groupCases) {
    Texts categories;
    mgr.ListProductCategories(c.group, categories);
    EXPECT_EQ(categories, c.categories) << c.group;
  }
  const struct {
    const char* group;
    const char* category;
    Texts names, symbols;
  } productCases[] = {
      {"期交所", "指數", {"臺指選擇權"}, {"TXO.TF"}},  // TEO's "1" and TX1's "01" both read as 1: hidden
      {"期交所", "股票", {"台積電選擇權"}, {"CDO.TF"}},
      {"港交所", "指數", {"恒指期權"}, {"HSIO.HK"}},
      {"港交所", "股票", {}, {}},
  };
  for (const auto& c : productCases) {
    Texts names, symbols;
    mgr.ListProducts(c.group, c.category, names, symbols);
    EXPECT_EQ(names, c.names) << c.group << c.category;
    EXPECT_EQ(symbols, c.symbols) << c.group << c.category;
  }
}

}  // namespace
