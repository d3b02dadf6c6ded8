// Benchmark lists: custom slots, shown flags carried over by symbol, custom entries copied between lists.
#include <gtest/gtest.h>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/BenchList.h"

namespace {

CBenchList ListOf(int type, std::initializer_list<CBenchList::Entry> items) {
  CBenchList list(type);
  list.GetItems() = items;
  return list;
}

TEST(BenchListTest, NewListsHaveFiveEmptyCustomSlotsThatNeverGrowPastFive) {
  for (int type : {0, 1}) {
    CBenchList list(type);
    EXPECT_EQ(list.GetType(), type);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(list.GetExtraCount(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(list.GetExtraSymbol(i), "");
      EXPECT_FALSE(list.IsExtraShown(i));
    }
  }
  CBenchList list(0);
  list.SetExtraSymbol(5, "2317.TW");
  EXPECT_EQ(list.GetExtraCount(), 5);
  EXPECT_EQ(list.GetExtraSymbol(5), "");
  list.GetExtraItems().clear();  // as a load with nothing stored leaves it
  list.SetExtraShown(4, TRUE);
  EXPECT_EQ(list.GetExtraCount(), 5);
  EXPECT_TRUE(list.IsExtraShown(4));
  EXPECT_EQ(list.GetExtraShownCount(), 1);
  EXPECT_FALSE(list.IsExtraShown(-1));
}

TEST(BenchListTest, ShownFlagsFollowTheSameIdExactlyAndOnlyBetweenListsOfOneType) {
  const CBenchList source = ListOf(0, {{"TSE.TW", false}, {"2330.TW", true}, {"OTC.TW", true}});
  CBenchList target = ListOf(0, {{"tse.tw", true}, {"2330.TW", false}, {"TSE.TW", true}, {"X.TW", false}});
  ASSERT_TRUE(source.CopyShownFlagsTo(&target));
  EXPECT_TRUE(target.IsShown(0)) << "another letter case is another id";
  EXPECT_TRUE(target.IsShown(1));
  EXPECT_FALSE(target.IsShown(2));
  EXPECT_FALSE(target.IsShown(3)) << "an id the source lacks keeps its flag";
  EXPECT_EQ(target.GetShownCount(), 2);

  CBenchList related = ListOf(1, {{"2330.TW", false}});
  EXPECT_FALSE(source.CopyShownFlagsTo(&related));
  EXPECT_FALSE(related.IsShown(0));
  EXPECT_FALSE(source.CopyShownFlagsTo(nullptr));

  CBenchList custom(0);
  custom.SetExtraSymbol(0, "2454.TW");
  CBenchList other(0);
  EXPECT_TRUE(custom.CopyExtraTo(&other));
  EXPECT_EQ(other.GetExtraSymbol(0), "2454.TW");
  EXPECT_FALSE(custom.CopyExtraTo(&related));
  EXPECT_EQ(related.GetExtraSymbol(0), "");
}

TEST(BenchListTest, SavedListsLoadBackPerSymbolWithTheirCustomEntries) {
  CStockDataStore::Clear();
  CStockKey tsmc(CStockAttr("2330.TW", 1, 1));
  CStockKey other(CStockAttr("2317.TW", 1, 1));
  CBenchList saved = ListOf(0, {{"TSE.TW", true}, {"OTC.TW", false}, {"0050.TW", true}});
  saved.SetExtraSymbol(1, "2454.TW");
  saved.SetExtraShown(1, TRUE);
  saved.Save(&tsmc);
  saved.SaveExtra(&tsmc);

  // The other type has a name of its own: nothing of list 0 shows in it.
  CBenchList related(1);
  related.Load(&tsmc);
  EXPECT_EQ(related.GetCount(), 0);
  EXPECT_EQ(related.GetType(), 1);
  // The custom entries are read for a type-1 list too.
  ASSERT_EQ(related.GetExtraCount(), 5);
  EXPECT_EQ(related.GetExtraSymbol(1), "2454.TW");

  CBenchList loaded(0);
  loaded.Load(&tsmc);
  EXPECT_EQ(loaded.GetItems(), saved.GetItems());
  EXPECT_EQ(loaded.GetExtraItems(), saved.GetExtraItems());
  EXPECT_EQ(loaded.GetType(), 0);

  // Another symbol keeps its own choices: nothing stored loads as empty vectors.
  CBenchList fresh(0);
  fresh.GetItems() = {{"X", true}};
  fresh.Load(&other);
  EXPECT_EQ(fresh.GetCount(), 0);
  EXPECT_EQ(fresh.GetExtraCount(), 0);
  // Slot 4 grows the emptied custom entries back to five; slot 5 never.
  fresh.SetExtraSymbol(5, "Y");
  EXPECT_EQ(fresh.GetExtraCount(), 0);
  fresh.SetExtraSymbol(4, "Y");
  EXPECT_EQ(fresh.GetExtraCount(), 5);

  // A type-1 list writes no custom entries; without a key nothing happens.
  CBenchList writer = ListOf(1, {{"HSI.HK", true}});
  writer.SetExtraSymbol(0, "SHOULD-NOT-BE-STORED");
  writer.SaveExtra(&other);
  writer.Save(nullptr);
  CBenchList reader(1);
  reader.Load(&other);
  EXPECT_EQ(reader.GetExtraCount(), 0);
  EXPECT_EQ(reader.GetCount(), 0);
  writer.Save(&other);
  reader.Load(&other);
  EXPECT_EQ(reader.GetItems(), writer.GetItems());
  CStockDataStore::Clear();
}

}  // namespace
