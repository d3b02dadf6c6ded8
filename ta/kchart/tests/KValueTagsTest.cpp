// The value tags of a chart area's scale: stacked in the order of their values, inside the scale.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ta/kchart/KValueTags.h"

namespace {

TEST(KValueTags, TagsStackInTheOrderOfTheirValues) {
  constexpr int kNo = kValueTagNoRoom;
  struct Row {
    const char* what;
    std::vector<int> wanted;
    int top, bottom;
    std::vector<int> tops;
  };
  // Tags 12 pixels high.
  const Row rows[] = {
      {"apart, all stay", {10, 50}, 0, 100, {10, 50}},
      {"the lower of two that meet moves down", {10, 15}, 0, 100, {10, 22}},
      {"also when it is given first", {30, 25}, 0, 100, {37, 25}},
      {"three on one value stack downwards", {10, 12, 14}, 0, 100, {10, 22, 34}},
      {"equal values keep the order given", {20, 20}, 0, 100, {20, 32}},
      {"at the bottom edge they move up together", {88, 90}, 0, 100, {76, 88}},
      {"a cluster pushed past the bottom", {70, 72, 74}, 0, 100, {64, 76, 88}},
      {"boxes stay inside the scale", {-5, 95}, 0, 100, {0, 88}},
      {"a gap between two tags holds a third", {10, 40, 25}, 0, 100, {10, 40, 25}},
      {"a third in the gap pushes the one below", {10, 40, 31}, 0, 100, {10, 43, 31}},
      {"no room left: the last given is not drawn", {5, 6, 7}, 0, 30, {5, 17, kNo}},
      {"a scale lower than a tag holds none", {0, 3}, 0, 10, {kNo, kNo}},
      {"a scale not at 0", {200, 205}, 180, 260, {200, 212}},
  };
  for (const Row& r : rows) EXPECT_EQ(StackValueTags(r.wanted, 12, r.top, r.bottom), r.tops) << r.what;
}

TEST(KValueTags, NoTwoPlacedTagsMeet) {
  // Many tags on nearly one value: as many as the scale holds, each a full height clear of every other.
  std::vector<int> wanted;
  for (int i = 0; i < 20; ++i) wanted.push_back(100 + (i % 5));
  const std::vector<int> tops = StackValueTags(wanted, 12, 0, 200);
  int placed = 0;
  for (size_t i = 0; i < tops.size(); ++i) {
    if (tops[i] == kValueTagNoRoom) continue;
    ++placed;
    EXPECT_GE(tops[i], 0);
    EXPECT_LE(tops[i] + 12, 200);
    for (size_t j = 0; j < i; ++j) {
      if (tops[j] == kValueTagNoRoom) continue;
      EXPECT_GE(std::abs(tops[i] - tops[j]), 12) << i << " " << j;
      // A higher value's tag stays above a lower one's.
      EXPECT_TRUE(wanted[j] == wanted[i] || (wanted[j] < wanted[i]) == (tops[j] < tops[i])) << i << " " << j;
    }
  }
  EXPECT_EQ(placed, 200 / 12);
}

}  // namespace
