// The tick table's depth and statistics view without the window: the statistics grid's values from the newest
// entry of the statistics series (all missing while it is empty), the depth cells' texts and colours, the shared
// width of a narrow block and the choice between the wide layout with bars and the narrow one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "tick/TickChartConstants.h"
#include "tick/TickDepthStats.h"

namespace tickdepthstats_test {

QuoteFields StatsEntry(int bidCount, int bidVolume, int askCount, int askVolume) {
  QuoteFields entry;
  const int values[] = {bidCount, bidVolume, askCount, askVolume};
  for (int i = 0; i < 4; ++i) {
    if (values[i] != kMissingInt) entry[CTickDepthStats::kStatBidCount + i].number = values[i];
  }
  return entry;
}

TEST(TickDepthStatsTest, TheStatisticsReadTheNewestEntryOfTheSeries) {
  const struct {
    int f40, f41, f42, f43;
    int id;
    const char* text;
    int colour;
  } cases[] = {
      {12, 5, 7, 5, CTickDepthStats::kStatCountDiff, "+5", kChartColorUp},
      {4, 5, 7, 5, CTickDepthStats::kStatCountDiff, "-3", kChartColorDown},
      {7, 5, 7, 5, CTickDepthStats::kStatCountDiff, "0", kChartColorUnchanged},
      {7, 9, 7, 4, CTickDepthStats::kStatVolumeDiff, "+5", kChartColorUp},
      {12, 0, 7, 5, CTickDepthStats::kStatBidRatio, "--", kChartColorUnchanged},
      {10, 4, 3, 4, CTickDepthStats::kStatBidRatio, "2.50", kChartColorUp},
      {10, 4, 3, 4, CTickDepthStats::kStatAskRatio, "0.75", kChartColorDown},
      {0, 4, 3, 4, CTickDepthStats::kStatBidRatio, "0", kChartColorUp},
      {10, 4, 3, 4, CTickDepthStats::kStatRatioDiff, "+1.75", kChartColorUp},
      // 0.33 less 0.17 as shown, not the 0.1667 of the exact ratios.
      {1, 3, 1, 6, CTickDepthStats::kStatRatioDiff, "+0.16", kChartColorUp},
      {1, 6, 1, 3, CTickDepthStats::kStatRatioDiff, "-0.16", kChartColorDown},
      {2, 4, 1, 2, CTickDepthStats::kStatRatioDiff, "0", kChartColorUnchanged},
      {2, 4, 1, 0, CTickDepthStats::kStatRatioDiff, "--", kChartColorUnchanged},
      {12, 5, 0, 5, CTickDepthStats::kStatAskCount, "0", kChartColorDown},
      {12, 5, 7, 5, CTickDepthStats::kStatBidCount, "12", kChartColorUp},
      {12, 5, kMissingInt, 5, CTickDepthStats::kStatAskCount, "--", kChartColorUnchanged},
      {12, 5, kMissingInt, 5, CTickDepthStats::kStatCountDiff, "--", kChartColorUnchanged},
  };
  for (const auto& c : cases) {
    CStockKey key;
    // An older entry that would give other values: only the newest counts.
    key.AddTick(CTickDepthStats::kStatsSeries, StatsEntry(1000, 1, 1, 1000));
    key.AddTick(CTickDepthStats::kStatsSeries, StatsEntry(c.f40, c.f41, c.f42, c.f43));
    const DepthStatCell cell = CTickDepthStats::StatValue(&key, c.id);
    EXPECT_EQ(cell.text, c.text) << c.id << " of " << c.f40 << "," << c.f41 << "," << c.f42 << "," << c.f43;
    EXPECT_EQ(cell.textColour, c.colour) << c.id << " of " << c.f40 << "," << c.f41 << "," << c.f42 << "," << c.f43;
  }
}

TEST(TickDepthStatsTest, AnEmptyStatisticsSeriesShowsEveryValueAsMissing) {
  CStockKey empty;
  // Entries of another series are no statistics.
  empty.AddTick(1, StatsEntry(12, 5, 7, 5));
  for (int id : {CTickDepthStats::kStatBidCount, CTickDepthStats::kStatBidVolume, CTickDepthStats::kStatAskCount,
                 CTickDepthStats::kStatAskVolume, CTickDepthStats::kStatCountDiff, CTickDepthStats::kStatVolumeDiff,
                 CTickDepthStats::kStatBidRatio, CTickDepthStats::kStatAskRatio, CTickDepthStats::kStatRatioDiff}) {
    for (const CStockKey* key : {static_cast<const CStockKey*>(&empty), static_cast<const CStockKey*>(nullptr)}) {
      const DepthStatCell cell = CTickDepthStats::StatValue(key, id);
      EXPECT_EQ(cell.text, "--") << id;
      EXPECT_EQ(cell.textColour, kChartColorUnchanged) << id;
    }
  }
}

TEST(TickDepthStatsTest, TheDepthCellsShowTotalsPricesAndTheirColours) {
  CStockKey key;
  key.SetField(6, 500);    // reference price
  key.SetField(10, 550);   // upper limit
  key.SetField(11, 450);   // lower limit
  key.SetField(13, 500);   // the formatter's unit value
  key.SetField(128, 1);    // and its multiplier
  const int bidPrices[] = {499, 498, 450, 0, kMissingInt};
  const int askPrices[] = {501, 550, 500, 503, 504};
  const int bidQuantities[] = {10, kMissingInt, 30, 0, 5};
  for (int level = 0; level < CTickDepthStats::kLevels; ++level) {
    if (bidPrices[level] != kMissingInt) key.SetField(CTickDepthStats::kBidPriceField + level, bidPrices[level]);
    key.SetField(CTickDepthStats::kAskPriceField + level, askPrices[level]);
    if (bidQuantities[level] != kMissingInt) key.SetField(CTickDepthStats::kBidQtyField + level, bidQuantities[level]);
    key.SetField(CTickDepthStats::kAskQtyField + level, 0);
  }
  EXPECT_EQ(CTickDepthStats::DepthTotalCell(&key, CTickDepthStats::kBidTotalField).text, "(45)");
  EXPECT_EQ(CTickDepthStats::DepthTotalCell(&key, CTickDepthStats::kAskTotalField).text, "(--)");
  std::string text;
  EXPECT_EQ(CTickDepthStats::DepthFieldText(&key, CTickDepthStats::kAskTotalField, text), 0);
  EXPECT_EQ(text, "--");
  EXPECT_EQ(CTickDepthStats::DepthFieldText(&key, CTickDepthStats::kBidQtyField + 1, text), kMissingInt);
  EXPECT_EQ(text, "--");
  CTickDepthStats::DepthFieldText(&key, CTickDepthStats::kBidQtyField + 2, text);
  EXPECT_EQ(text, "30");
  EXPECT_EQ(CTickDepthStats::DepthFieldText(&key, 99, text), kMissingInt);
  EXPECT_EQ(text, "---");
  EXPECT_EQ(CTickDepthStats::MaxDepthQuantity(&key), 30);

  const struct {
    int field;
    const char* text;
    int textColour, backColour;
    bool behindText;
  } cases[] = {
      {CTickDepthStats::kBidPriceField, "499", kChartColorDown, kChartColorLabelBack, false},
      {CTickDepthStats::kAskPriceField, "501", kChartColorUp, kChartColorLabelBack, false},
      {CTickDepthStats::kAskPriceField + 2, "500", kChartColorUnchanged, kChartColorLabelBack, false},
      {CTickDepthStats::kAskPriceField + 1, "550", 347, kChartColorLimitUpBack, true},
      {CTickDepthStats::kBidPriceField + 2, "450", 348, kChartColorLimitDownBack, true},
      {CTickDepthStats::kBidPriceField + 3, "--", kChartColorUnchanged, kChartColorLabelBack, false},
      {CTickDepthStats::kBidPriceField + 4, "--", kChartColorUnchanged, kChartColorLabelBack, false},
  };
  for (const auto& c : cases) {
    const DepthStatCell cell = CTickDepthStats::DepthPriceCell(&key, c.field);
    EXPECT_EQ(cell, (DepthStatCell{c.text, c.textColour, c.backColour, c.behindText})) << c.field;
  }
  // Without a reference price every price is neutral; a missing price is no limit price when the limits are
  // missing too.
  CStockKey bare;
  bare.SetField(CTickDepthStats::kBidPriceField, 499);
  EXPECT_EQ(CTickDepthStats::DepthPriceCell(&bare, CTickDepthStats::kBidPriceField).textColour, kChartColorUnchanged);
  EXPECT_EQ(CTickDepthStats::DepthPriceCell(&bare, CTickDepthStats::kAskPriceField),
            (DepthStatCell{"--", kChartColorUnchanged, kChartColorLabelBack, false}));
  EXPECT_EQ(CTickDepthStats::MaxDepthQuantity(&bare), 0);
}

TEST(TickDepthStatsTest, ANarrowWidthIsSharedLeavingTheWiderValuesTheirSize) {
  const struct {
    int width;
    std::vector<int> values, shared;
  } cases[] = {
      {100, {10, 10, 10, 10}, {25, 25, 25, 25}},
      {100, {60, 10, 10, 10}, {60, 13, 13, 13}},
      {100, {30, 30, 5, 5}, {30, 30, 20, 20}},
      {40, {30, 30, 5, 5}, {30, 30, 5, 5}},
      {90, {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> values = c.values;
    CTickDepthStats::ShareWidth(c.width, values);
    EXPECT_EQ(values, c.shared) << c.width;
  }
}

TEST(TickDepthStatsTest, TheWideLayoutNeedsBarsOfTwentyPixelsAndAQuantity) {
  const int headers[4] = {30, 40, 40, 30};
  const struct {
    int width, widestBid, widestAsk, maxQuantity;
    DepthLayout layout;
  } cases[] = {
      // Bars twice the widest price, the gap what is left.
      {600, 35, 40, 100, {true, 93, {30, 80, 40, 40, 80, 30}}},
      // The bars shrink until the block fits.
      {250, 0, 0, 100, {true, 10, {30, 29, 40, 40, 29, 30}}},
      // All quantities 0: narrow however wide.
      {600, 35, 40, 0, {false, 146, {40, 40, 40, 40}}},
      // Bars under 20 pixels: narrow, every column as wide as the widest.
      {200, 0, 0, 100, {false, 13, {40, 40, 40, 40}}},
      // Too narrow for four widest columns: the width is shared.
      {170, 0, 0, 100, {false, 5, {37, 40, 40, 37}}},
      // Not even the measured widths fit: they stay.
      {150, 0, 0, 100, {false, 5, {30, 40, 40, 30}}},
      // A side's wider prices widen its price column, and the narrower ones share what is left.
      {200, 52, 0, 100, {false, 5, {44, 52, 44, 44}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTickDepthStats::ChooseLayout(c.width, headers, c.widestBid, c.widestAsk, c.maxQuantity), c.layout)
        << c.width << " wide, quantity " << c.maxQuantity;
  }
}

TEST(TickDepthStatsTest, TheStatisticsColumnsSpreadAcrossTheAreaAsFarAsTheyFit) {
  const struct {
    std::vector<int> widths;
    int areaWidth;
    StatsColumns columns;
  } cases[] = {
      // Four as wide as the widest fit: the spacing shares the rest, one pixel less.
      {{30, 40, 50, 40}, 300, {32, {0, 82, 164, 246}, {50, 50, 50, 50}}},
      // Not at the widest, all at their own widths: spread.
      {{30, 40, 50, 40}, 180, {5, {0, 35, 80, 135}, {30, 40, 50, 40}}},
      // Not all fit: their own widths one pixel apart, until a column would start at the right edge.
      {{30, 40, 50, 40}, 120, {1, {0, 31, 72}, {30, 40, 50}}},
      {{30, 40, 50, 40}, 113, {1, {0, 31, 72}, {30, 40, 50}}},
      {{30, 40, 50, 40}, 71, {1, {0, 31}, {30, 40}}},
      // A single column of positive width: no spacing.
      {{30, 0, 0, 0}, 100, {0, {0, 30, 30, 30}, {30, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTickDepthStats::PlaceStatsColumns(c.widths, 0, c.areaWidth), c.columns) << c.areaWidth;
  }
  EXPECT_EQ(CTickDepthStats::PlaceStatsColumns({30, 40, 50, 40}, 10, 300).lefts, (std::vector<int>{10, 92, 174, 256}));
}

}  // namespace tickdepthstats_test
