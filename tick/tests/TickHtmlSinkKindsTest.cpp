// The tick pane's web-page kinds: which server page each kind loads, and the symbols the basic information is
// offered for.
#include <gtest/gtest.h>

#include "tick/TickBasicInfoWnd.h"
#include "tick/TickHtmlSinkBaseWnd.h"

namespace tickhtmlsinkkinds_test {

TEST(TickHtmlSinkKindsTest, EachWebKindNamesItsServerPage) {
  const struct {
    int kind;
    int page;
  } rows[] = {{10, 3}, {11, 4}, {14, 41}, {22, 11}, {29, 39}, {34, 18}, {36, 40}, {48, 55},
              // Kinds that are no web page have none.
              {1, 0}, {27, 0}, {50, 0}, {0, 0}};
  for (const auto& row : rows) EXPECT_EQ(CTickHtmlSinkBaseWnd::GetTickSubMode(row.kind), row.page) << row.kind;
}

TEST(TickHtmlSinkKindsTest, TheBasicInformationIsNotOfferedForThreeHongKongSubTypes) {
  const struct {
    int type;
    int subType;
    BOOL offered;
  } rows[] = {{16, 102, FALSE}, {16, 201, FALSE}, {16, 203, FALSE}, {16, 0, TRUE},
              {16, 202, TRUE},  {1, 102, TRUE},   {1, 0, TRUE},     {6, 0, TRUE}};
  for (const auto& row : rows)
    EXPECT_EQ(CTickBasicInfoWnd::HasBasicInfo(row.type, row.subType), row.offered) << row.type << "/" << row.subType;
}

}  // namespace tickhtmlsinkkinds_test
