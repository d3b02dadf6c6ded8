/*
 * Feeds hand-built bars to RepairDisplayBars, which mends them in place, and compares the fields
 * with expected numbers. What fills a gap comes from neighbouring bars, so a window holds more
 * than the bar under test. The call's return value, which tells whether the window has volume, is
 * tested on its own, and the last test covers ticks turned into bars.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/KBarRepair.h"

namespace {

// The lowest 32-bit integer marks a missing price. A 0 can count as missing too: with open 1000
// and the rest 0, the low comes back as 1000 and not as 0.
constexpr std::int32_t kNoPrice = static_cast<std::int32_t>(0x80000000u);
constexpr double kNoVolume = -2147483648.0;
constexpr int kStockType = 1;

// Members not set here, such as the time, keep what KBar gives them. A date of 0 makes a dateless
// bar.
KBar RepairBar(int date, std::int32_t open, std::int32_t high, std::int32_t low, std::int32_t close, double volume) {
  KBar b;
  b.date = b.tradingDate = date;
  b.open = open;
  b.high = high;
  b.low = low;
  b.close = close;
  b.volume = volume;
  return b;
}

TEST(KBarRepairTest, MissingPricesAreFilledAndTheExtremesHoldOpenAndClose) {
  struct Row {
    const char* what;
    KBar in;
    std::int32_t open, high, low, close;
    double volume;
  };
  // Every row follows a bar closing at 900.
  const Row kRows[] = {
      {"close 0 takes the open", RepairBar(20240103, 1000, 0, 0, 0, 5), 1000, 1000, 1000, 1000, 5},
      {"close 0, extremes widened", RepairBar(20240103, 1000, 990, 995, 0, 5), 1000, 1000, 995, 1000, 5},
      {"no open takes the close before", RepairBar(20240103, kNoPrice, 950, 880, 930, 1), 900, 950, 880, 930, 1},
      {"no high takes the close", RepairBar(20240103, 920, kNoPrice, 910, 940, 1), 920, 940, 910, 940, 1},
      {"no low takes the close", RepairBar(20240103, 920, 950, kNoPrice, 940, 1), 920, 950, 920, 940, 1},
      {"high below the open", RepairBar(20240103, 960, 950, 940, 945, 1), 960, 960, 940, 945, 1},
      {"low above the close", RepairBar(20240103, 950, 960, 955, 945, 1), 950, 960, 945, 945, 1},
      {"nothing but a date", RepairBar(20240103, 0, 0, 0, 0, kNoVolume), 900, 900, 900, 900, 0},
      {"negative volume", RepairBar(20240103, 920, 950, 910, 940, -3), 920, 950, 910, 940, 0},
  };
  for (const Row& r : kRows) {
    // The repair overwrites its input, so each row gets a new pair. The 900 is the fill price: a
    // bar with no open, high 950, low 880 and close 930 opens at 900, and its extremes stay
    // because they already enclose both.
    KBar bars[2] = {RepairBar(20240102, 890, 905, 885, 900, 10), r.in};
    RepairDisplayBars(bars, 2, kStockType, 0);
    EXPECT_EQ(bars[1].open, r.open) << r.what;
    EXPECT_EQ(bars[1].high, r.high) << r.what;
    EXPECT_EQ(bars[1].low, r.low) << r.what;
    EXPECT_EQ(bars[1].close, r.close) << r.what;
    EXPECT_EQ(bars[1].volume, r.volume) << r.what;
  }
}

TEST(KBarRepairTest, FillPriceStartsAtTheFirstValidCloseAndDatelessBarsStayAsTheyAre) {
  std::vector<KBar> bars = {RepairBar(20240102, kNoPrice, kNoPrice, kNoPrice, kNoPrice, 0),
                            RepairBar(20240103, 700, 720, 690, 710, 3), RepairBar(0, 0, 0, 0, 0, 0),
                            RepairBar(20240104, kNoPrice, 0, 0, 0, 1)};
  // This mark shows whether the bar was touched: a repair would put 710 here.
  bars[2].close = kNoPrice;
  RepairDisplayBars(bars.data(), static_cast<int>(bars.size()), kStockType, 0);
  EXPECT_EQ(bars[0].open, 710) << "the first bar takes the window's first valid close";
  EXPECT_EQ(bars[0].close, 710);
  EXPECT_EQ(bars[2].close, kNoPrice) << "a bar without a date is copied as it is";
  EXPECT_EQ(bars[3].open, 710) << "the dateless bar does not move the fill price";
}

TEST(KBarRepairTest, NoVolumeOnlyWhenEveryBarIsDatedAndTradedNothing) {
  const KBar dated = RepairBar(20240102, 10, 10, 10, 10, 0);
  const KBar traded = RepairBar(20240103, 10, 10, 10, 10, 4);
  const KBar missing = RepairBar(20240104, 10, 10, 10, 10, kNoVolume);
  const KBar empty = RepairBar(0, 0, 0, 0, 0, 0);
  struct Row {
    std::vector<KBar> bars;
    // 0 needs every bar dated and without volume. A missing volume counts as none, while one
    // dateless bar is enough for 1.
    int hasVolume;
  };
  const Row kRows[] = {
      {{dated, dated}, 0}, {{dated, missing}, 0}, {{dated, traded}, 1}, {{dated, empty}, 1},
  };
  for (const Row& r : kRows) {
    std::vector<KBar> bars = r.bars;
    EXPECT_EQ(RepairDisplayBars(bars.data(), static_cast<int>(bars.size()), kStockType, 0), r.hasVolume);
  }
}

TEST(KBarRepairTest, TicksBecomeOnePriceBars) {
  KVHistTick ticks[2];
  ticks[0] = {20240103, 20240103, 90001, 0, 5, 0, 1234};
  // The two dates differ, so a trading date taken from the wrong field would show.
  ticks[1] = {20240103, 20240104, 90002, 0, kNoVolume, 1, 1240};
  KBar out[2];
  ASSERT_EQ(TicksToBarRecords(ticks, 2, out), 2);
  EXPECT_EQ(out[0].open, 1234);
  EXPECT_EQ(out[0].high, 1234);
  EXPECT_EQ(out[0].low, 1234);
  EXPECT_EQ(out[0].close, 1234);
  EXPECT_EQ(out[0].volume, 5);
  EXPECT_EQ(out[1].tradingDate, 20240104);
  EXPECT_EQ(out[1].time, 90002);
  EXPECT_EQ(out[1].sequence, 1);
  EXPECT_EQ(out[1].volume, 0) << "a missing volume";
  EXPECT_EQ(TicksToBarRecords(ticks, 0, out), 0);
}

}  // namespace
