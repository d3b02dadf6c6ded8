// The news criteria the stock manager fills from the market-data service: the simulated market's providers and
// two-level categories in their fixed record layout, nothing when the service gives no tables, and texts cut to
// their field without splitting a character.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"

namespace {

class NewsCriteriaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(5);
    stockMgr.StartNews();
  }
  void TearDown() override { HQTestReset(1); }
  CStockMgr stockMgr;
};

TEST_F(NewsCriteriaTest, FillsTheMarketsProvidersAndCategoriesInRecordLayout) {
  CNewsCriteria criteria;
  ASSERT_TRUE(stockMgr.GetNewsCriteria(criteria));
  ASSERT_EQ(criteria.GetProviderCount(), 3);
  ASSERT_EQ(criteria.GetSelectedCount(), 10);

  std::array<char, kNewsProviderRecordSize> provider{};
  ASSERT_TRUE(criteria.GetProvider(0, provider.data()));
  // The code sits at byte 0 and the name at byte 7 of the record, as every news page reads it.
  EXPECT_STREQ(provider.data(), "1");
  EXPECT_STREQ(provider.data() + 7, "模擬財經通訊社");
  EXPECT_FALSE(criteria.GetProvider(3, provider.data()));
  EXPECT_FALSE(criteria.GetProvider(-1, provider.data()));

  struct Row {
    int index;
    const char* parent;
    const char* code;
    const char* name;
  };
  const Row rows[] = {{0, "", "TW", "台灣市場"}, {3, "TW", "TW01", "上市公司"}, {9, "CN", "CN02", "深市"}};
  std::array<char, kNewsCategoryRecordSize> category{};
  for (const Row& row : rows) {
    ASSERT_TRUE(criteria.GetCategory(row.index, category.data())) << row.index;
    EXPECT_STREQ(category.data(), row.parent);
    EXPECT_STREQ(category.data() + 13, row.code);
    EXPECT_STREQ(category.data() + 26, row.name);
  }
  EXPECT_FALSE(criteria.GetCategory(10, category.data()));
}

TEST_F(NewsCriteriaTest, NoNewsTablesLeaveTheCriteriaEmpty) {
  CNewsCriteria criteria;
  ASSERT_TRUE(stockMgr.GetNewsCriteria(criteria));
  // A store that could not read the service's tables when it started has none to give.
  HQTestReset(5);
  HQTestSetFail(HQOp::GetNews, true);
  CStockMgr failing;
  failing.StartNews();
  EXPECT_TRUE(failing.GetNewsCriteria(criteria));
  EXPECT_EQ(criteria.GetProviderCount(), 0) << "the old tables are dropped too";
  CStockMgr unstarted;
  EXPECT_FALSE(unstarted.GetNewsCriteria(criteria)) << "no store, no criteria";
  EXPECT_EQ(criteria.GetSelectedCount(), 0);
  std::array<char, kNewsProviderRecordSize> provider{};
  EXPECT_FALSE(criteria.GetProvider(0, provider.data()));
}

TEST(NewsCriteriaRecordTest, TextsAreCutToTheirFieldWithoutSplittingACharacter) {
  // 20 three-byte characters (60 bytes) into the 49-byte name field: 16 whole characters fit before the zero.
  std::string longName;
  for (int i = 0; i < 20; ++i) longName += "新";
  const NewsProviderRecord provider = CNewsCriteria::MakeProvider("ABCDEFGHIJ", longName);
  EXPECT_EQ(CNewsCriteria::ProviderCode(provider.data()), "ABCDEF") << "6 bytes and the zero";
  EXPECT_EQ(CNewsCriteria::ProviderName(provider.data()), longName.substr(0, 48));

  const NewsCategoryRecord category = CNewsCriteria::MakeCategory("P", "A-VERY-LONG-CODE", longName);
  EXPECT_EQ(CNewsCriteria::CategoryParent(category.data()), "P");
  EXPECT_EQ(CNewsCriteria::CategoryCode(category.data()), "A-VERY-LONG-");
  EXPECT_EQ(CNewsCriteria::CategoryName(category.data()), longName.substr(0, 51));
}

}  // namespace
