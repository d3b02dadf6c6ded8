// The cheque-rate time-and-sales list's filter without the window: the detail page's filter text, the parameter
// text the navigation history keeps, the shown and routed records of the family's ticks with each row's partner,
// and the rows' backgrounds by status.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "tick/TSModuleFilter.h"

namespace tsmodulefilter_test {

TEST(TSModuleFilterTest, TheFilterTextSetsRangeKindsClassAndStatusModeAsFarAsItGoes) {
  const struct {
    const char* text;
    bool applied;
    int low, high, kinds, classFilter, statusMode;
  } cases[] = {
      {"0,1,30-1,3-0,0", true, 1, 30, (1 << 1) | (1 << 3), 0, 1},
      {"0,1,30-1,3-2,1", true, 1, 30, (1 << 1) | (1 << 3), 2, 0},
      {"10,1,180-1,2,3,4,5-1,2,1", true, 1, 180, 0x3E, 0, 0},  // the page's first texts: no single class
      {"0,5,60", true, 5, 60, 0x3F, 0, 0},                      // stops after the range
      {"0,5", true, 1, 180, 0x3F, 0, 0},                        // a range of two numbers stops at once
      {"0,5,60-9,0,2", true, 5, 60, 1 << 2, 0, 0},              // kinds outside 1 to 5 set nothing
      {"0,1,30-1-7,0", true, 1, 30, 1 << 1, 0, 1},              // a class outside 0 to 2 is 0
      {"0,1,30-1-x", true, 1, 30, 1 << 1, 0, 0},
      {"0,1,30-1-2,x", true, 1, 30, 1 << 1, 2, 0},
      {"0,99999999999999,3-1-2,0", true, 2147483647, 3, 1 << 1, 2, 1},
      {"", false, 1, 180, 0x3F, 0, 0},
  };
  for (const auto& c : cases) {
    CTSModuleFilter filter;
    EXPECT_EQ(filter.ApplyFilterText(c.text), c.applied) << c.text;
    EXPECT_EQ(filter.GetRangeLow(), c.low) << c.text;
    EXPECT_EQ(filter.GetRangeHigh(), c.high) << c.text;
    EXPECT_EQ(filter.GetKindMask(), c.kinds) << c.text;
    EXPECT_EQ(filter.GetClassFilter(), c.classFilter) << c.text;
    EXPECT_EQ(filter.GetStatusMode(), c.statusMode) << c.text;
  }
}

TEST(TSModuleFilterTest, TheParameterTextKeepsKindsAndClassAndComesBack) {
  CTSModuleFilter filter;
  EXPECT_EQ(filter.GetParamText(), "63&0");
  filter.ApplyFilterText("0,1,30-1,3-2,1");
  EXPECT_EQ(filter.GetParamText(), "10&2");
  const struct {
    const char* text;
    bool restored;
    int kinds, classFilter;
  } cases[] = {
      {"63&2", true, 63, 2}, {"10&2", true, 10, 2}, {"127&5", true, 63, 0}, {"63", false, 1 << 1, 0},
      {"", false, 1 << 1, 0}, {"&", true, 0, 0},
  };
  for (const auto& c : cases) {
    CTSModuleFilter restored;
    restored.ApplyFilterText("0,1,30-1-0,0");
    EXPECT_EQ(restored.RestoreParamText(c.text), c.restored) << c.text;
    EXPECT_EQ(restored.GetKindMask(), c.kinds) << c.text;
    EXPECT_EQ(restored.GetClassFilter(), c.classFilter) << c.text;
  }
  EXPECT_FALSE(filter.SetClassFilter(3));
  EXPECT_EQ(filter.GetClassFilter(), 0);
  EXPECT_TRUE(filter.SetClassFilter(1));
  EXPECT_EQ(filter.GetClassFilter(), 1);
}

struct Record {
  int id, kind, recordClass, ranged, status;
};

CStockKey Family(const std::vector<Record>& records) {
  CStockKey key;
  for (const Record& r : records) {
    QuoteFields tick;
    tick[CTSModuleFilter::kFieldRecordId].number = r.id;
    tick[CTSModuleFilter::kFieldKind].number = r.kind;
    tick[CTSModuleFilter::kFieldClass].number = r.recordClass;
    if (r.ranged != kMissingInt) tick[CTSModuleFilter::kFieldRanged].number = r.ranged;
    tick[CTSModuleFilter::kFieldStatus].number = r.status;
    key.AddTick(CTSModuleFilter::kTradeSeries, tick);
  }
  return key;
}

TEST(TSModuleFilterTest, ARecordRoutedLaterIsOneRowInTheColourOfItsLaterStatus) {
  const CStockKey key = Family({
      {1, 1, 1, 10, 0},           // 0: shown, routed later by 1
      {1, 1, 1, 10, 2},           // 1
      {2, 9, 1, 10, 0},           // 2: a kind outside 0 to 5
      {3, 2, 2, 200, 0},          // 3: outside the range
      {4, 3, 2, 20, 1},           // 4
      {5, 4, 1, kMissingInt, 0},  // 5: no ranged number
      {6, 5, 2, 30, 0},           // 6
  });
  CTSModuleFilter filter;
  filter.Rebuild(&key, CTSModuleFilter::kFamilySymbolType);
  EXPECT_EQ(filter.GetShown(), (std::vector<int>{0, 6}));
  EXPECT_EQ(filter.GetRouted(), (std::vector<int>{1, 4}));
  int status = 0, partner = 0;
  filter.FindRowPartner(&key, 0, status, partner);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(partner, 1);
  EXPECT_EQ(CTSModuleFilter::RowBackColour(status, 0), CTSModuleFilter::kColourStatus2);
  filter.FindRowPartner(&key, 6, status, partner);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(partner, -1);

  // Class and kind filters apply to the family only; other symbols pass on the range alone.
  filter.ApplyFilterText("0,1,180-1,5-2,1");
  filter.Rebuild(&key, CTSModuleFilter::kFamilySymbolType);
  EXPECT_EQ(filter.GetShown(), (std::vector<int>{6}));
  EXPECT_TRUE(filter.GetRouted().empty()) << "record 4 is of kind 3";
  filter.Rebuild(&key, 1);
  EXPECT_EQ(filter.GetShown(), (std::vector<int>{0, 2, 6}));

  // The second mode: records wait for their routed partners and show once for each.
  const CStockKey twice = Family({{7, 1, 1, 10, 0}, {7, 1, 1, 11, 2}, {8, 1, 1, 12, 1}, {7, 1, 1, 13, 2}});
  CTSModuleFilter second;
  second.ApplyFilterText("0,1,180-1-0,0");
  second.Rebuild(&twice, CTSModuleFilter::kFamilySymbolType);
  EXPECT_EQ(second.GetRouted(), (std::vector<int>{1, 3}));
  EXPECT_EQ(second.GetShown(), (std::vector<int>{0, 0})) << "record 8 has no routed partner";

  CTSModuleFilter none;
  none.Rebuild(nullptr, CTSModuleFilter::kFamilySymbolType);
  EXPECT_TRUE(none.GetShown().empty());
}

TEST(TSModuleFilterTest, RowsOfTheFirstStatusAlternateTheirBackground) {
  const struct {
    int status, position, colour;
  } cases[] = {{0, 0, 385}, {0, 1, 384}, {0, 4, 385}, {1, 0, 379}, {1, 1, 379}, {2, 3, 380}, {7, 0, 20},
               {kMissingInt, 0, 20}};
  for (const auto& c : cases) EXPECT_EQ(CTSModuleFilter::RowBackColour(c.status, c.position), c.colour) << c.status;
}

}  // namespace tsmodulefilter_test
