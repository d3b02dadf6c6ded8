#include <vector>

#include <gtest/gtest.h>

#include "ta/TAIndexArgumentTable.h"

namespace {

TEST(IndexArgumentTableTest, RecordsOfTheTableAndTheBuiltInOnes) {
  CTAIndexArgumentTable table;
  struct Row {
    int id;
    bool found;
    std::vector<int32_t> params;
    std::vector<int32_t> flags;
  };
  const Row kDefaults[] = {
      {1004, false, {}, {}}, {1002, false, {}, {}}, {1030, false, {}, {}}, {2001, false, {}, {}},
      {1028, false, {}, {}}, {1003, true, {9, 3, 0, 0}, {0, 0, 0, 0}},  {3003, true, {20, 0, 0, 0}, {1, 1, 0, 0}},
      {3010, true, {10, 3, 3, 1}, {0, 0, 0, 0}}, {107, true, {10, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Row& row : kDefaults) {
    CTAIndexArgument out;
    out.m_params = {-5};
    EXPECT_EQ(GetIndicatorParams(table, row.id, out), row.found) << row.id;
    if (!row.found) {
      EXPECT_EQ(out.m_params, std::vector<int32_t>{-5}) << "outputs untouched";
      continue;
    }
    EXPECT_EQ(out.m_params, row.params) << row.id;
    EXPECT_EQ(out.m_lineFlags, row.flags) << row.id;
  }
  CTAIndexArgument price;
  ASSERT_TRUE(GetDefaultIndicatorParams(37, price));
  EXPECT_EQ(price.m_text, "TSE.TW");

  // A stored record wins, reads 0 past its parameters and four flags from its own.
  table[1004] = CTAIndexArgument(1004, 0, "t", {7, 8}, {1, 0});
  CTAIndexArgument out;
  ASSERT_TRUE(GetIndicatorParams(table, 1004, out));
  EXPECT_EQ(out.m_params, (std::vector<int32_t>{7, 8, 0, 0}));
  EXPECT_EQ(out.m_lineFlags, (std::vector<int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(out.m_text, "t");

  // Storing replaces the record whole.
  SetIndicatorParams(table, 1004, 1, 2, 3, 4, "", 3, {0, 5});
  ASSERT_TRUE(GetIndicatorParams(table, 1004, out));
  EXPECT_EQ(out.m_params, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(out.m_text, "");
  EXPECT_EQ(out.m_labelShow, 3);
  EXPECT_EQ(out.m_lineFlags, (std::vector<int32_t>{0, 1, 0, 0}));
}

}  // namespace
