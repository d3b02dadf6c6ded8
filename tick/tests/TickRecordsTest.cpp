// The bid/ask table's price and volume records: their defaults, the count in use and the sort by price.
#include <gtest/gtest.h>

#include "tick/TickRecords.h"

namespace {

TEST(TickRecords, ARecordStartsWithoutAPriceAndResetsToIt) {
  CTickData data(100, 5);
  data.Reset();
  EXPECT_EQ(data.GetPrice(), CTickData::kNoPrice);
  EXPECT_EQ(data.GetVolume(), 0);
}

TEST(TickRecords, OnlyTheRecordsInUseAreSortedAndZeroed) {
  CTickDataArray array;
  EXPECT_EQ(array.GetUsedCount(), 0);
  array.Grow(2);
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(array[1], CTickData(0, 0));
  array[0].Set(305, 1);
  array[1].Set(300, 2);
  CTickDataArray more;
  more.push_back(CTickData(290, 3));
  more.push_back(CTickData(280, 4));
  array.Append(more);
  array.SetLastIndex(2);  // the last record is not in use
  EXPECT_EQ(array.GetUsedCount(), 3);
  array.SortUsedByPrice();
  const int prices[] = {290, 300, 305, 280};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(array[i].GetPrice(), prices[i]) << i;

  array.SetLastIndex(-1);
  array.ZeroUsed();  // none in use: nothing
  EXPECT_EQ(array[0].GetPrice(), 290);
  array.SetLastIndex(0);
  array.ZeroUsed();
  EXPECT_EQ(array[0], CTickData(0, 0));
  EXPECT_EQ(array[1].GetPrice(), 300);
  array.ZeroAll();
  EXPECT_EQ(array[3], CTickData(0, 0));
}

}  // namespace
