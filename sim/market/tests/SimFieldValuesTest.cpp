// The market's field values keep a map's meaning in one vector: fields in number order whatever order they were
// set in, a field given twice in a list keeps its first value, and a merge adds only the fields missing.
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sim/market/SimFieldValues.h"

namespace {

std::vector<std::pair<int, std::int64_t>> Listed(const SimFieldValues& values) {
  return {values.begin(), values.end()};
}

TEST(SimFieldValuesTest, FieldsStandInNumberOrderAndAListKeepsAFieldsFirstValue) {
  SimFieldValues values{{48, 100}, {3, 7}, {48, 999}, {52, 5}};
  values[1] = 11;   // before every field
  values[50] = 13;  // between two
  values[60] += 2;  // a missing field counts from 0
  values[3] += 1;
  EXPECT_EQ(Listed(values),
            (std::vector<std::pair<int, std::int64_t>>{{1, 11}, {3, 8}, {48, 100}, {50, 13}, {52, 5}, {60, 2}}));
  EXPECT_EQ(values.at(50), 13);
  EXPECT_THROW(values.at(49), std::out_of_range);
  EXPECT_EQ(values.count(52), 1u);
  EXPECT_EQ(values.find(51), values.end());
  EXPECT_EQ(values.erase(3), 1u);
  EXPECT_EQ(values.erase(3), 0u);
  EXPECT_FALSE(values.emplace(48, 1).second);
  EXPECT_EQ(values.at(48), 100);
}

TEST(SimFieldValuesTest, AMergeAddsOnlyTheFieldsMissing) {
  SimFieldValues values{{10, 1}, {30, 3}};
  values.merge(SimFieldValues{{30, 99}, {20, 2}, {40, 4}});
  EXPECT_EQ(values, (SimFieldValues{{10, 1}, {20, 2}, {30, 3}, {40, 4}}));
}

}  // namespace
