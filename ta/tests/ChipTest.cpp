/*
 * Checks the calculators fed by per-symbol server series, such as buying totals, dealer positions
 * and a compared symbol's prices. A table gives each one a few bars and the expected values per
 * output slot; other tests cover required bars, chart kind, value labels and incremental updates.
 * The symbol type can change both the meaning of the input and the number of bars required, so it
 * is part of the table.
 */
#include <gtest/gtest.h>

#include "ta/Chip.h"
#include "ta/tests/TestSupport.h"

TEST(Chip, ExamplesGiveTheirNumbers) {
  struct Row {
    const char* name;
    int id;
    std::vector<int> params;
    int symbolType;
    TABarList bars;
    std::vector<std::pair<unsigned, std::vector<double>>> slots;
  };
  // Slot 1 of "Buy" is the change from the bar before: 7-5 = 2, then 4-7 = -3, with nothing at bar
  // 0. "DistriIndex" averages its second input over 2 and 3 bars, so the lines start at bars 1 and
  // 2.
  const Row rows[] = {
      {"Buy", 1, {}, 1, ProductSeries({{5}, {7}, {4}}), {{0, {5, 7, 4}}, {1, {M, 2, -3}}}},
      {"Buy late", 1, {}, 1, ProductSeries({{9}, {5}, {7}}, {0}), {{1, {M, M, 2}}}},
      {"Dealer type 2", 7, {}, 2, ProductSeries({{3}, {4}, {5}}), {{0, {M, 4, 9}}, {1, {M, 4, 5}}}},
      {"Dealer type 1", 7, {}, 1, ProductSeries({{3, 10}}), {{0, {10}}, {1, {3}}}},
      {"FinIndex zero", 38, {}, 1, ProductSeries({{0}}), {{0, {M}}}},
      {"InOut", 15, {}, 1, ProductSeries({{30, 10}}), {{0, {25}}}},
      {"BidAsk bar 0", 19, {}, 1, ProductSeries({{30, 10}, {20, 5}}), {{0, {M, 20}}, {2, {M, 15}}}},
      {"DistriIndex", 48, {2, 3}, 1, ProductSeries({{0, 1}, {0, 2}, {0, 3}, {0, 4}}),
       {{0, {M, 1.5, 2.5, 3.5}}, {1, {M, M, 2, 3}}, {2, {1, 2, 3, 4}}}},
      {"BidAskDiff", 54, {}, 1, ProductSeries({{10, 8, 3}}), {{0, {7}}, {1, {5}}}},
      {"InstPercent", 9, {}, 1, ProductSeries({{0.2, 0.4}}), {{1, {20}}, {2, {40}}}},
  };
  for (const Row& r : rows) {
    // Each row gets its own owner, so the data counts of one row cannot reach the next.
    TestOwner owner;
    // The chart's data set starts at bar 1 (its year start for the accumulating ones).
    owner.data = HistCounts(static_cast<int>(r.bars.size()), static_cast<int>(r.bars.size()) - 1,
                                             1, 0);
    const TACalculatorPtr calc = Make(r.id, r.params, &owner, {1, 1, 1, 1}, r.symbolType);
    ASSERT_TRUE(calc) << r.name;
    TABarList bars = r.bars;
    // Only this case adds up over the year: from bar 1 the totals are 4 and 4+5 = 9, while slot 1
    // keeps the single values.
    if (r.id == 7 && r.symbolType == 2) {
      // Bar 0 lies in the year before: the year of the data set's first held bar starts at bar 1.
      bars[0].SetDate(20191231);
    }
    ASSERT_TRUE(RunFull(*calc, bars)) << r.name;
    for (const auto& [slot, values] : r.slots) {
      for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(calc->GetOutputAt(static_cast<int>(i)).GetValue(slot), values[i])
            << r.name << " slot " << slot << " bar " << i;
      }
    }
  }
}

TEST(Chip, RequiredBarsAndMissingDataSet) {
  TestOwner owner;
  EXPECT_EQ(Make(5, {}, &owner, {1, 1, 1, 1}, 1)->GetRequiredBars(), 1);
  // Id 5 needs one bar for symbol type 1 but 365 for type 2.
  EXPECT_EQ(Make(5, {}, &owner, {1, 1, 1, 1}, 2)->GetRequiredBars(), 365);
  EXPECT_EQ(Make(12, {}, &owner)->GetRequiredBars(), 365);
  // Id 6 fails here because the owner has no data counts.
  EXPECT_FALSE(RunFull(*Make(6, {}, &owner), ProductSeries({{1, 2}})));
  // The parameter 5 is not kept; id 1 reports 1 instead.
  EXPECT_EQ(Make(1, {5}, &owner)->GetParam(0), 1);
  EXPECT_EQ(Make(37, {2}, &owner)->GetChartKind(), 20);
  EXPECT_EQ(Make(37, {1}, &owner)->GetChartKind(), 1);
}

TEST(Chip, DistriIndexRangedEqualsFull) {
  TABarList bars;
  for (int i = 0; i < 60; ++i) bars.emplace_back(20200101 + i, std::vector<double>{double(i % 7), double(i % 11), 0, 0});
  TestOwner owner;
  const TACalculatorPtr full = Make(48, {5, 20}, &owner);
  ASSERT_TRUE(RunFull(*full, bars));
  const TACalculatorPtr chunked = Make(48, {5, 20}, &owner);
  // The first run covers 30 bars, more than the longer period of 20, so each later bar is computed
  // from state left by the run before.
  TABarList growing(bars.begin(), bars.begin() + 30);
  ASSERT_TRUE(RunFull(*chunked, growing));
  while (growing.size() < bars.size()) {
    // The index is the size before the append, so this adds exactly the next bar.
    growing.push_back(bars[growing.size()]);
    ASSERT_TRUE(RunUpdate(*chunked, growing, 1));
  }
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(full->GetOutputAt(i) == chunked->GetOutputAt(i)) << i;
}

TEST(Chip, ComparedSymbolCandleLabels) {
  TestOwner owner;
  // The four inputs are close, open, high and low, in slot order 0 to 3.
  TABarList bars = ProductSeries({{110, 100, 120, 90}});
  const TACalculatorPtr candle = CreateIndicator(37, 1, 2, 0, 0, 0, "2330,TW", {1, 1, 1, 1}, &owner);
  ASSERT_TRUE(RunFull(*candle, bars));
  // Five label lines of four cells each; the text of a line is its second cell, hence the indexes
  // 1, 5, 9, 13 and 17.
  std::vector<std::string> cells(20);
  CTASymbolInfo attr;
  ASSERT_EQ(candle->FormatValueLabel(&attr, 0, 2, 0, cells.data(), 0, false), 5);
  EXPECT_EQ(cells[1], "2330");
  // Open, high, low, close: lines 1, 2, 3, then 0.
  EXPECT_EQ(cells[5], "100.00");
  EXPECT_EQ(cells[9], "120.00");
  EXPECT_EQ(cells[13], "90.00");
  EXPECT_EQ(cells[17], "110.00");
  const TACalculatorPtr line = CreateIndicator(37, 1, 1, 0, 0, 0, "2330", {1, 1, 1, 1}, &owner);
  ASSERT_TRUE(RunFull(*line, bars));
  // Drawn as a line instead of candles, the compared symbol adds no compare labels.
  EXPECT_EQ(line->FormatCompareLabels(&attr, 0, 2, 0, cells.data()), 0);
}
