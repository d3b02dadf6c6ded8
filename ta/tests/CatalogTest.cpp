/*
 * Checks that the indicator catalog, the command ids and the factory agree with one another. A
 * family key and a position lead to an entry, its id leads to the class name and series data, and
 * the command id must map back to the same id and key. The factory is then asked for a calculator
 * for each id with a class name, so adding or removing an indicator changes the family sizes and
 * totals expected here.
 */
#include <gtest/gtest.h>

#include <set>

#include "ta/IndicatorCatalog.h"
#include "ta/TAFactory.h"
#include "ta/tests/TestSupport.h"

TEST(Catalog, FamiliesHaveTheirIndexesAndSizes) {
  struct Row {
    int key, index, size;
  };
  // Unknown keys such as 300 and -1 share index 5, whose size is 0.
  const Row rows[] = {{1000, 0, 33}, {2000, 1, 17}, {0, 2, 34}, {100, 3, 14}, {200, 4, 39}, {300, 5, 0}, {-1, 5, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(GetIndicatorFamilyIndex(r.key), r.index) << r.key;
    EXPECT_EQ(GetIndicatorFamilySize(r.index), r.size) << r.key;
    EXPECT_EQ(GetIndicatorFamilyInfo(r.key).first, r.size) << r.key;
  }
}

TEST(Catalog, EntriesOutsideAFamilyAreEmpty) {
  // Positions count from 0, so 34 is the first one past the end of a family of 34. An unknown
  // family and a negative position must give the same empty entry.
  for (auto [key, pos] : std::vector<std::pair<int, int>>{{0, 34}, {300, 0}, {1000, 33}, {200, -1}}) {
    const TACatalogEntry e = GetIndicatorCatalogEntry(key, pos);
    EXPECT_EQ(e.indicatorId, 0);
    EXPECT_EQ(e.commandId, 0);
    EXPECT_TRUE(e.name.empty());
  }
}

TEST(Catalog, EntriesCarryIdNameIdClassAndSeries) {
  struct Row {
    int key, pos, id;
    unsigned nameId;
    const char* cls;
    int kind, values;
  };
  // An id is not simply key plus position: position 3 of family 200 is id 201, and position 33 of
  // family 0 is id 46.
  const Row rows[] = {
      {200, 29, 227, 44251, "CTADataOption_TadeOIBase", 78, 4},
      {200, 28, 226, 44252, "CTADataOption_TadeOIBase", 64, 4},
      {200, 3, 201, 44169, "CTADataOption_TimeValue", 28, 1},
      {200, 15, 213, 44181, "CTADataOption_OIPC", 40, 1},
      {100, 12, 106, 44188, "CTADataProduct_OTI", 60, 4},
      {0, 33, 46, 44225, "CTAProductRawMaterial", 63, 1},
      {1000, 20, 1021, 44195, "CTADataATR", 0, 0},
      {1000, 32, 1033, 44263, "CTADataBandB", 0, 0},
      {2000, 6, 2007, 44192, "CTADataVol_Price", 59, 1},
      {2000, 7, 2008, 44205, "CTADataVol_CVI", 19, 2},
  };
  for (const Row& r : rows) {
    const TACatalogEntry e = GetIndicatorCatalogEntry(r.key, r.pos);
    EXPECT_EQ(e.indicatorId, r.id);
    const TAIndicatorInfo info = GetIndicatorInfo(r.id);
    EXPECT_EQ(info.familyKey, r.key) << r.id;
    EXPECT_EQ(info.nameId, r.nameId) << r.id;
    EXPECT_STREQ(info.className, r.cls) << r.id;
    EXPECT_EQ(info.seriesKind, r.kind) << r.id;
    EXPECT_EQ(info.seriesValues, r.values) << r.id;
  }
}

TEST(Catalog, EveryEntryFollowsTheCommandRuleAndMapsBack) {
  std::set<int> seen;
  for (int key : {1000, 2000, 0, 100, 200}) {
    const int size = GetIndicatorFamilyInfo(key).first;
    for (int pos = 0; pos < size; ++pos) {
      const TACatalogEntry e = GetIndicatorCatalogEntry(key, pos);
      ASSERT_NE(e.indicatorId, 0);
      // The set spans all five families, so an id listed in two of them fails here as well as one
      // repeated within a family.
      EXPECT_TRUE(seen.insert(e.indicatorId).second) << "duplicate id " << e.indicatorId;
      EXPECT_EQ(e.commandId, GetIndicatorCommandId(e.indicatorId));
      EXPECT_EQ(GetIndicatorFromCommand(e.commandId), std::make_pair(e.indicatorId, key));
    }
  }
  EXPECT_EQ(seen.size(), 33u + 17u + 34u + 14u + 39u);
  EXPECT_EQ(GetIndicatorCommandId(105), 8725);
  EXPECT_EQ(GetIndicatorCommandId(2008), 8858);
  // Id 237 has a command id although it has no class and the factory creates nothing for it.
  EXPECT_EQ(GetIndicatorCommandId(237), 8787);
  EXPECT_EQ(GetIndicatorCommandId(3001), 0);
  EXPECT_EQ(GetIndicatorFromCommand(8650).first, 0);
}

TEST(Catalog, IdsWithoutEntryStillNameTheirClass) {
  EXPECT_STREQ(GetIndicatorInfo(48).className, "CTADistriIndex");
  EXPECT_EQ(GetIndicatorSeriesKind(48), 68);
  EXPECT_STREQ(GetIndicatorInfo(3005).className, "CTADataMA");
  EXPECT_EQ(GetIndicatorSeriesKind(3017), 74);
  // A null class name does not mean there is no series kind: 237 still reports 22, while 104
  // reports 0.
  EXPECT_EQ(GetIndicatorInfo(237).className, nullptr);
  EXPECT_EQ(GetIndicatorSeriesKind(237), 22);
  EXPECT_EQ(GetIndicatorInfo(104).className, nullptr);
  EXPECT_EQ(GetIndicatorSeriesKind(104), 0);
}

TEST(Factory, CreatesByIdAndNothingForUnknownIds) {
  TestOwner owner;
  for (int id : {1001, 1002, 1003, 1004, 1030, 1032, 3001, 3008, 3009, 3010, 3011, 3012, 3013}) {
    const TACalculatorPtr calc = Make(id, {5, 3, 3, 1}, &owner);
    ASSERT_TRUE(calc) << id;
    EXPECT_EQ(calc->GetIndexID(), id);
  }
  // Every id the catalog gives a class creates a calculator of it.
  int created = 0;
  for (int id = 1; id <= 3017; ++id) {
    const TAIndicatorInfo info = GetIndicatorInfo(id);
    // The class name decides which ids count, so gaps in the numbering are skipped and the total
    // below comes to 163.
    if (!info.className) continue;
    const TACalculatorPtr calc = Make(id, {5, 3, 3, 1}, &owner);
    ASSERT_TRUE(calc) << id << " " << info.className;
    EXPECT_EQ(calc->GetIndexID(), id);
    ++created;
  }
  // The five catalog families, the eighteen ids without an entry and the eight moving-average lines.
  EXPECT_EQ(created, 34 + 14 + 39 + 33 + 17 + 18 + 8);
  EXPECT_FALSE(Make(104, {}, &owner));
  EXPECT_FALSE(Make(237, {}, &owner));
  EXPECT_FALSE(Make(9999, {}, &owner));
}
