// The tick table with column sets without the window: the column set of each symbol type and the rows of the
// trade series whose time is a valid time of day, followed as the series grows or starts again.
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "tick/HTSTableRows.h"
#include "tick/TickChartConstants.h"

namespace htstablerows_test {

TEST(HTSTableRowsTest, EachSymbolTypeTakesItsColumnSet) {
  const struct {
    std::vector<int> types;
    int set;
    std::vector<int> columns;
  } cases[] = {
      {{1, 6, 9, 12, 13, 16, 18, 27}, 0, {47, 49, 50, 48, 51, 52}},
      {{2, 3, 4, 11, 15, 26}, 1, {47, 48, 51, 52}},
      {{7, 10, 14, 19}, 2, {47, 48}},
      {{17}, 3, {47, 49, 50, 99}},
      {{0, 5, 8, 32, -1}, 4, {47, 49, 50, 51, 52}},
  };
  for (const auto& c : cases) {
    for (int type : c.types) {
      EXPECT_EQ(CHTSTableRows::ColumnSetOfType(type), c.set) << type;
      EXPECT_EQ(CHTSTableRows::ColumnSet(CHTSTableRows::ColumnSetOfType(type)), c.columns) << type;
    }
  }
  EXPECT_EQ(CHTSTableRows::ColumnSet(CHTSTableRows::kInitialSet), (std::vector<int>{47, 48, 51, 52}));
  EXPECT_EQ(CHTSTableRows::ColumnSet(9), (std::vector<int>{47, 49, 50, 51, 52}));
}

void AddTimes(CStockKey& key, const std::vector<int>& times) {
  for (int time : times) {
    QuoteFields tick;
    if (time != kMissingInt) tick[CHTSTableRows::kTimeField].number = time;
    tick[48].number = 500;
    key.AddTick(CHTSTableRows::kSeries, tick);
  }
}

TEST(HTSTableRowsTest, OnlyEntriesWithAValidTimeOfDayShowAndEachIsExaminedOnce) {
  CStockKey key;
  CHTSTableRows rows;
  EXPECT_FALSE(rows.Rebuild(&key, false));
  // 0, past the day's end and missing are no times; a later entry still shows.
  AddTimes(key, {32400, 0, 86401, 32460, kMissingInt, 86400, 1});
  EXPECT_TRUE(rows.Rebuild(&key, false));
  EXPECT_EQ(rows.GetShown(), (std::vector<int>{0, 3, 5, 6}));
  EXPECT_FALSE(rows.Rebuild(&key, false)) << "nothing new";
  AddTimes(key, {0, 33000});
  EXPECT_TRUE(rows.Rebuild(&key, false));
  EXPECT_EQ(rows.GetShown(), (std::vector<int>{0, 3, 5, 6, 8}));
  EXPECT_TRUE(rows.Rebuild(&key, true));
  EXPECT_EQ(rows.GetShown(), (std::vector<int>{0, 3, 5, 6, 8})) << "a reset examines all again";

  // The series started again with fewer entries: its rows are the new entries', without repeats as it grows.
  CStockKey restarted;
  AddTimes(restarted, {32400, 32460});
  rows.Rebuild(&restarted, false);
  EXPECT_EQ(rows.GetShown(), (std::vector<int>{0, 1}));
  AddTimes(restarted, {0, 32520});
  rows.Rebuild(&restarted, false);
  EXPECT_EQ(rows.GetShown(), (std::vector<int>{0, 1, 3}));
  EXPECT_FALSE(rows.Rebuild(nullptr, false));
}

TEST(HTSTableRowsTest, RowCellsColourPricesByLimitsAndReferenceAndQuantitiesBySide) {
  CStockKey key;
  key.SetField(6, 500);
  key.SetField(10, 550);
  key.SetField(11, 450);
  key.SetField(13, 500);
  key.SetField(128, 1);
  const struct {
    int price, quantity;
    const char* side;
  } entries[] = {{501, 7, "1"}, {550, 8, "2"}, {450, 9, "0"}, {0, 10, ""}, {500, 11, "2"}};
  for (const auto& e : entries) {
    QuoteFields tick;
    tick[47] = QuoteValue{32400, "09:00:00", true};
    tick[48].number = e.price;
    tick[49].number = e.price;
    tick[51].number = e.quantity;
    if (e.side[0] != 0) tick[53] = QuoteValue{e.side[0], e.side, true};
    tick[99] = QuoteValue{0, "x", true};
    key.AddTick(CHTSTableRows::kSeries, tick);
  }
  const struct {
    int entry, code;
    DepthStatCell cell;
  } cases[] = {
      // The series keeps prices as numbers: they show at the symbol's decimals.
      {0, 48, {"5.01", kChartColorUp, kChartColorLabelBack, false}},
      {0, 49, {"5.01", kChartColorUp, kChartColorLabelBack, false}},
      {1, 48, {"5.50", 347, kChartColorLimitUpBack, true}},
      {2, 48, {"4.50", 348, kChartColorLimitDownBack, true}},
      {3, 48, {"n/a", kChartColorUnchanged, kChartColorLabelBack, false}},
      {4, 48, {"5.00", kChartColorUnchanged, kChartColorLabelBack, false}},
      {0, 51, {"7", kChartColorDown, kChartColorLabelBack, false}},
      {1, 51, {"8", kChartColorUp, kChartColorLabelBack, false}},
      {2, 51, {"9", kChartColorUnchanged, kChartColorLabelBack, false}},
      {3, 51, {"10", kChartColorUnchanged, kChartColorLabelBack, false}},
      {0, 52, {"", kChartColorUnchanged, kChartColorLabelBack, false}},
      {0, 47, {"09:00:00", kChartColorUnchanged, kChartColorLabelBack, false}},
      {0, 99, {"x", kChartColorUnchanged, kChartColorLabelBack, false}},
      {0, 17, {"", kChartColorUnchanged, kChartColorLabelBack, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CHTSTableRows::Cell(&key, c.entry, c.code, "n/a"), c.cell) << "entry " << c.entry << " code " << c.code;
  }
}

}  // namespace htstablerows_test
