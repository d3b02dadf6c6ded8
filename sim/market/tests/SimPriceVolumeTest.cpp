// The day's volume at each price as the data service keeps it: the past days' rows add up to each day's volume
// within its range, kind 9 repeats them dated by the last day they cover, and once the day's last session has
// ended it adds today's trades and is dated today; the same seed gives the same rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimPriceVolume.h"

namespace {

std::int64_t Scaled(const std::string& text) {
  return static_cast<std::int64_t>(std::llround(std::strtod(text.c_str(), nullptr) * kSimPriceScale));
}

std::int64_t SharesOf(const std::vector<SimPriceVolumeRow>& rows) {
  std::int64_t total = 0;
  for (const SimPriceVolumeRow& row : rows) total += std::atoll(row.texts[1].c_str());
  return total;
}

TEST(SimPriceVolumeTest, PastDaysSpreadTheirVolumeOverTheirRange) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  const SimSymbol* s = m.Universe().Find("2330.TW");
  ASSERT_NE(s, nullptr);
  const std::vector<SimPriceVolumeRow> rows = SimPriceVolumeRows(m, *s, false);
  const std::vector<SimBar> past = m.PastDayBars(*s);
  ASSERT_GE(past.size(), static_cast<std::size_t>(kSimPriceVolumeDays));
  std::int64_t low = past.back().low, high = past.back().high, volume = 0;
  int ranges = 0;
  for (std::size_t i = past.size() - kSimPriceVolumeDays; i < past.size(); ++i) {
    low = std::min(low, past[i].low);
    high = std::max(high, past[i].high);
    volume += past[i].volume * s->lot;
  }
  for (const SimPriceVolumeRow& row : rows) {
    EXPECT_EQ(row.date, 0);
    ASSERT_TRUE(row.texts.size() == 2 || row.texts.size() == 4);
    EXPECT_GE(Scaled(row.texts[0]), low);
    EXPECT_LE(Scaled(row.texts[0]), high);
    EXPECT_GT(std::atoll(row.texts[1].c_str()), 0);
    if (row.texts.size() == 4) {
      ++ranges;
      EXPECT_LE(Scaled(row.texts[2]), Scaled(row.texts[0]));
      EXPECT_GE(Scaled(row.texts[3]), Scaled(row.texts[0]));
    }
  }
  EXPECT_EQ(ranges, kSimPriceVolumeDays);
  EXPECT_EQ(SharesOf(rows), volume);
  CSimMarket again(8, CSimClock::FromLocal(20261216, 100000));
  EXPECT_EQ(SimPriceVolumeRows(again, *again.Universe().Find("2330.TW"), false), rows);
}

TEST(SimPriceVolumeTest, TheDatedKindTakesTodayOnlyOnceTheDayIsOver) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 132000));
  const SimSymbol* s = m.Universe().Find("2330.TW");
  ASSERT_NE(s, nullptr);
  m.Advance(5 * 60 * 1000, nullptr);
  ASSERT_FALSE(m.Ticks(*s).empty());
  const std::vector<SimPriceVolumeRow> days = SimPriceVolumeRows(m, *s, false);
  // In the session: the past days, dated the day before.
  std::vector<SimPriceVolumeRow> dated = SimPriceVolumeRows(m, *s, true);
  ASSERT_EQ(dated.size(), days.size());
  for (std::size_t i = 0; i < dated.size(); ++i) {
    EXPECT_EQ(dated[i].texts, days[i].texts);
    EXPECT_EQ(dated[i].date, m.PastDayBars(*s).back().date);
  }
  // After the close: today's trades, one row a price, and today's date on every row.
  m.Advance(20 * 60 * 1000, nullptr);
  dated = SimPriceVolumeRows(m, *s, true);
  ASSERT_GT(dated.size(), days.size());
  std::int64_t today = 0;
  for (const SimTick& t : m.Ticks(*s)) today += t.volume * s->lot;
  EXPECT_EQ(SharesOf(dated), SharesOf(days) + today);
  for (const SimPriceVolumeRow& row : dated) EXPECT_EQ(row.date, 20261216);
}

}  // namespace
