// Fields stacked down an area: full width, their own heights, the spacing between them, cut at the bottom.

#include "ext/base/LayoutUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace layout_util_test {

TEST(LayoutUtilTest, FieldsStackDownTheAreaAndAreCutAtItsBottom) {
  struct Case {
    const char* name;
    CRect area;
    std::vector<int> heights;
    int spacing;
    std::vector<CRect> places;
  };
  const Case cases[] = {
      {"one field taller than the area", CRect(3, 26, 197, 126), {120}, 6, {CRect(3, 26, 197, 126)}},
      {"four fields", CRect(3, 130, 197, 400), {20, 150, 22, 22}, 6,
       {CRect(3, 130, 197, 150), CRect(3, 156, 197, 306), CRect(3, 312, 197, 334), CRect(3, 340, 197, 362)}},
      {"the last starts below the bottom", CRect(0, 0, 50, 40), {20, 20, 10}, 6,
       {CRect(0, 0, 50, 20), CRect(0, 26, 50, 40), CRect(0, 40, 50, 40)}},
      {"no fields", CRect(0, 0, 50, 40), {}, 6, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LayoutUtil::StackFields(c.area, c.heights, c.spacing), c.places) << c.name;
}

}  // namespace layout_util_test
