// The trade reports' sort keys: the tag orders first, so integer keys (market-price codes) sort before every
// price; within a tag the values order; entries compare their second keys only when the first ones tie.

#include "trade/reports/ReportSortKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

TEST(ReportSortKeyTest, KeysOrderByTagThenValue) {
  const struct {
    const char* name;
    ReportSortKey less, more;
  } kCases[] = {
      {"no key before a text", ReportNoKey(), ReportTextKey("")},
      {"a text before an integer", ReportTextKey("zzz"), ReportIntKey(-5)},
      {"an integer before any double", ReportIntKey(1000002), ReportDoubleKey(-1e300)},
      {"times by value", ReportTimeKey(5), ReportTimeKey(6)},
      {"texts by bytes", ReportTextKey("A10"), ReportTextKey("A9")},
      {"integers by value", ReportIntKey(999999), ReportIntKey(1000000)},
      {"doubles by value", ReportDoubleKey(0.5), ReportDoubleKey(std::numeric_limits<double>::max())},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(c.less < c.more) << c.name;
    EXPECT_FALSE(c.more < c.less) << c.name;
  }
}

TEST(ReportSortKeyTest, EntriesCompareSecondKeysOnlyOnATie) {
  std::vector<ReportSortEntry> entries = {
      {0, ReportDoubleKey(580.0), ReportIntKey(0)},  {1, ReportIntKey(1000000), ReportIntKey(0)},
      {2, ReportIntKey(999999), ReportIntKey(0)},    {3, ReportDoubleKey(12.5), ReportIntKey(0)},
      {4, ReportTextKey("b"), ReportTextKey("2")},   {5, ReportTextKey("b"), ReportTextKey("1")},
      {6, ReportTextKey("a"), ReportTextKey("9")},
  };
  std::sort(entries.begin(), entries.end());
  std::vector<int> order;
  for (const auto& e : entries) order.push_back(e.record);
  EXPECT_EQ(order, (std::vector<int>{6, 5, 4, 2, 1, 3, 0}));
}
