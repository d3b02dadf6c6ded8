// The time-and-sales pane's column vocabulary: which codes, fields and titles its columns take from the settings.
// (The pane over a list with its monitor grid runs in the alert tests, with the alert list that grid is; the match
// views run in the tick tests.)

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/tests/ZIVPaneFixture.h"

// ---- the column vocabulary --------------------------------------------------------------------------------------

TEST(ZIVColumnsTest, CodesFieldsAndTitlesFollowTheSettings) {
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, std::string>> attrs;
    bool monitor;
    std::vector<int> codes;   // of columns 0.. until the missing value
    std::vector<int> fields;
  };
  const Row kRows[] = {
      {"both symbol columns and two alert codes", {{"AlertCheckField", "5,8"}}, true, {0, 1, 5, 8}, {1, 2, 79, 49}},
      {"the name field by NameField 2", {{"NameField", "2"}, {"CheckField", "3"}}, false, {0, 1, 3}, {1, 155, 48}},
      {"an unknown NameField shows field 2", {{"NameField", "9"}, {"CheckField", ""}}, false, {0, 1}, {1, 2}},
      // A negative code leaves CheckField as it loads.
      {"only the name column", {{"ShowSymbolIDField", "0"}, {"CheckField", "-3,7"}}, false, {1, 7}, {2, 52}},
      {"only the symbol column", {{"ShowSymbolnNameField", "0"}, {"CheckField", "12"}}, false, {0, 12},
       {1, kZIVMissing}},
      {"no symbol columns, the default codes", {{"ShowSymbolIDField", "0"}, {"ShowSymbolnNameField", "0"}}, false,
       {2, 3, 4, 5, 6, 7, 8, 9, 11}, {47, 48, 78, 79, 51, 52, 49, 50, 112}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ZIVModeData data;
    ZIVPaneFixture::Apply(data, row.attrs);
    std::vector<int> codes, fields;
    for (int column = 0; ZIVColumnCode(&data, column, row.monitor) != kZIVMissing; ++column) {
      codes.push_back(ZIVColumnCode(&data, column, row.monitor));
      fields.push_back(ZIVColumnField(&data, codes.back()));
    }
    EXPECT_EQ(codes, row.codes);
    EXPECT_EQ(fields, row.fields);
  }
  EXPECT_EQ(ZIVColumnCode(nullptr, 0, false), kZIVMissing) << "without settings";
  EXPECT_EQ(ZIVColumnTitleId(-3), 64104u);
  EXPECT_EQ(ZIVColumnTitleId(-1), 64102u);
  EXPECT_EQ(ZIVColumnTitleId(-9), 64110u);
  EXPECT_EQ(ZIVColumnTitleId(7), 42009u);
}
