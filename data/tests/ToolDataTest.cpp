// The anchor a dragged figure keeps: its bar index held within the chart's limit, and copied into a point.
#include <vector>

#include <gtest/gtest.h>

#include "data/ToolData.h"

namespace {

TEST(ToolAnchorTest, BarIndexNeverPassesTheLimitUnlessThereIsNone) {
  struct Row {
    int index, limit, stored;
  };
  const std::vector<Row> rows = {{5, 10, 5}, {10, 10, 10}, {12, 10, 10}, {12, -1, 12}, {-3, 4, -3}, {7, 0, 0}};
  for (const Row& r : rows) {
    ToolAnchor anchor;
    anchor.SetBarIndex(r.index, r.limit);
    EXPECT_EQ(anchor.GetBarIndex(), r.stored) << r.index << " limit " << r.limit;
  }
}

TEST(ToolAnchorTest, CopyIntoAPointSetsValueAndBarOnly) {
  ToolAnchor anchor;
  anchor.dValue = 101.5;
  anchor.SetBarIndex(9, -1);
  ToolPoint point;
  point.nDate = 20261217;
  point.nTimeKey = 930;
  point.nClose = 10100;
  anchor.CopyTo(point);
  EXPECT_EQ(point.dPrice, 101.5);
  EXPECT_EQ(point.nBarIndex, 9);
  EXPECT_EQ(point.nDate, 20261217);
  EXPECT_EQ(point.nTimeKey, 930);
  EXPECT_EQ(point.nClose, 10100);
}

}  // namespace
