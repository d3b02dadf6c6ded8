// The one table of indicator parameter rows: its defaults agree with the built-in argument records the dialogs
// read, except for the four indicators whose values come from the mode data (there only the sheet offers them).
#include <gtest/gtest.h>

#include <vector>

#include "ta/TAIndexArgumentTable.h"
#include "ta/kchart/KIndicatorParamRows.h"

namespace {

TEST(KIndicatorParamRowsTest, RowDefaultsAreTheBuiltInRecordsExceptWhereTheModeDataFillsThem) {
  const int withRows[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013,
                          1014, 1015, 1016, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1029, 1030,
                          1031, 1032, 1033, 2001, 2005, 2010, 2011, 2016, 2017, 24,   25,   105,  107};
  // The sheet's defaults of the indicators without a built-in record: the only places the tables differ.
  const struct {
    int id;
    std::vector<int> sheetDefaults;
  } differences[] = {{1002, {9, 3, 3}}, {1004, {12, 26, 9}}, {1030, {9, 3, 3}}, {2001, {5, 10, 20, 60}}};
  for (int id : withRows) {
    int count = 0;
    const KSubParamRow* rows = CKIndicatorParamRows::Find(id, &count);
    ASSERT_NE(rows, nullptr) << id;
    ASSERT_GE(count, 1) << id;
    ASSERT_LE(count, 4) << id;
    CTAIndexArgument builtIn;
    const bool hasBuiltIn = GetDefaultIndicatorParams(id, builtIn);
    EXPECT_EQ(CKIndicatorParamRows::HasBuiltInDefault(id), hasBuiltIn) << id;
    const std::vector<int>* sheet = nullptr;
    for (const auto& d : differences)
      if (d.id == id) sheet = &d.sheetDefaults;
    EXPECT_EQ(sheet == nullptr, hasBuiltIn) << id;
    for (int r = 0; r < count; ++r) {
      EXPECT_LE(rows[r].lo, rows[r].def) << id << " row " << r;
      EXPECT_LE(rows[r].def, rows[r].hi) << id << " row " << r;
      if (hasBuiltIn) {
        EXPECT_EQ(rows[r].def, builtIn.m_params[static_cast<size_t>(r)]) << id << " row " << r;
      } else {
        ASSERT_EQ(static_cast<int>(sheet->size()), count) << id;
        EXPECT_EQ(rows[r].def, (*sheet)[static_cast<size_t>(r)]) << id << " row " << r;
      }
    }
  }
  // Indicators without integer parameters have no rows.
  for (int id : {1017, 1028, 2002, 37, 38, 1, 0, -1}) {
    int count = 7;
    EXPECT_EQ(CKIndicatorParamRows::Find(id, &count), nullptr) << id;
    EXPECT_EQ(count, 0) << id;
    EXPECT_FALSE(CKIndicatorParamRows::HasBuiltInDefault(id)) << id;
  }
  for (int id : {1004, 1009}) EXPECT_TRUE(CKIndicatorParamRows::SecondFollowsFirst(id)) << id;
  for (int id : {1001, 1008, 1003}) EXPECT_FALSE(CKIndicatorParamRows::SecondFollowsFirst(id)) << id;
  // Bollinger's two band widths show hundredths.
  const KSubParamRow* band = CKIndicatorParamRows::Find(1033, nullptr);
  EXPECT_EQ(band[1].decimals, 2);
  EXPECT_EQ(band[2].decimals, 2);
  EXPECT_EQ(band[0].decimals, 0);
}

}  // namespace
