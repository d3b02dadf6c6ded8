// The compact tick series: every tick reads back exactly as it was given (numbers, texts, missing fields, more
// fields than a record holds), built one tick at a time or cut and grown again, copies never see what the series
// did after them, and a bounded series keeps its newest ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/QuoteTickSeries.h"

namespace {

QuoteValue Number(int number) { return QuoteValue{number, std::string(), false}; }
QuoteValue Text(int number, const std::string& text) { return QuoteValue{number, text, true}; }

// A day of trades as the feed gives them, with a few ticks unlike the others.
std::vector<QuoteFields> SeriesTestTicks(int count) {
  std::vector<QuoteFields> ticks;
  for (int i = 0; i < count; ++i) {
    QuoteFields tick{{47, Number(32400 + i)}, {48, Number(5000 + i % 37)}, {51, Number(1 + i % 5)},
                     {52, Number(i * 3)}, {53, Text(i % 3, std::to_string(i % 3))}};
    if (i % 500 == 7) tick[197] = Text(1, "試撮");             // a text of its own
    if (i % 700 == 9) tick.erase(51);                            // a field missing
    if (i == 1500) tick[535] = Number(20261218);                 // a field the series had not carried before
    if (i % 900 == 11) tick[66] = QuoteValue{-5, "x", false};  // a text without its flag
    if (i % 1100 == 13) tick[69] = Text(0, std::string());      // a flagged empty text
    ticks.push_back(tick);
  }
  return ticks;
}

void ExpectSameTicks(const CQuoteTickSeries& series, const std::vector<QuoteFields>& ticks, int first) {
  ASSERT_EQ(series.size(), static_cast<int>(ticks.size()) - first);
  for (int i = 0; i < series.size(); ++i) {
    const QuoteFields& expected = ticks[static_cast<size_t>(first + i)];
    ASSERT_EQ(series.Fields(i), expected) << "tick " << first + i;
    for (const auto& [field, value] : expected) {
      QuoteValue got;
      ASSERT_TRUE(series.Get(i, field, got)) << "tick " << first + i << " field " << field;
      EXPECT_EQ(got, value) << "tick " << first + i << " field " << field;
      EXPECT_EQ(series.Number(i, field), value.number);
    }
    QuoteValue none;
    EXPECT_FALSE(series.Get(i, 9999, none));
    EXPECT_EQ(series.Number(i, 9999), static_cast<int>(0x80000000u));
  }
}

TEST(QuoteTickSeriesTest, EveryTickReadsBackAsItWasGiven) {
  const std::vector<QuoteFields> ticks = SeriesTestTicks(5000);
  CQuoteTickSeries series;
  for (const QuoteFields& tick : ticks) series.push_back(tick);
  ExpectSameTicks(series, ticks, 0);
  QuoteValue outside;
  EXPECT_FALSE(series.Get(-1, 47, outside));
  EXPECT_FALSE(series.Get(series.size(), 47, outside));
  EXPECT_TRUE(series.Fields(series.size()).empty());
}

// A tick may carry more fields than a record has columns: the rest are kept beside it, and read back the same.
TEST(QuoteTickSeriesTest, FieldsBeyondTheRecordsColumnsAreKept) {
  QuoteFields wide;
  for (int field = 1; field <= CQuoteTickSeries::kMaxColumns + 9; ++field) wide[field * 3] = Number(field * 100);
  CQuoteTickSeries series;
  for (int i = 0; i < 3; ++i) series.push_back(wide);
  ExpectSameTicks(series, {wide, wide, wide}, 0);
}

// Cut anywhere and grown again, in pieces, the series holds what one run of the same ticks gives; a copy taken on
// the way keeps the ticks it had, whatever the series did after it.
TEST(QuoteTickSeriesTest, CutsGrowthAndCopiesGiveWhatOneRunGives) {
  const std::vector<QuoteFields> ticks = SeriesTestTicks(3 * CQuoteTickSeries::kBlockTicks + 100);
  const struct {
    int grownTo, cutTo;
  } steps[] = {{10, 10}, {900, 512}, {1024, 1023}, {2100, 1024}, {2100, 2048}, {2500, 0}, {3000, 1500}};
  CQuoteTickSeries series;
  std::vector<std::pair<CQuoteTickSeries, int>> copies;
  for (const auto& step : steps) {
    for (int i = series.size(); i < step.grownTo; ++i) series.push_back(ticks[static_cast<size_t>(i)]);
    copies.emplace_back(series, step.grownTo);
    series.Truncate(step.cutTo);
    ASSERT_EQ(series.size(), step.cutTo);
  }
  for (int i = series.size(); i < static_cast<int>(ticks.size()); ++i) series.push_back(ticks[static_cast<size_t>(i)]);
  ExpectSameTicks(series, ticks, 0);
  for (const auto& [copy, size] : copies)
    ExpectSameTicks(copy, std::vector<QuoteFields>(ticks.begin(), ticks.begin() + size), 0);
}

// A bounded series lets its oldest ticks go a block at a time and keeps the newest as they were.
TEST(QuoteTickSeriesTest, DroppingTheOldestKeepsTheNewestTicks) {
  constexpr int kBlock = CQuoteTickSeries::kBlockTicks;
  const std::vector<QuoteFields> ticks = SeriesTestTicks(5 * kBlock + 300);
  const struct {
    int limit, dropped;
  } rows[] = {{10 * kBlock, 0}, {5 * kBlock + 300, 0}, {5 * kBlock, kBlock}, {2 * kBlock + 300, 3 * kBlock},
              {kBlock, 5 * kBlock}, {0, 5 * kBlock}};
  for (const auto& row : rows) {
    CQuoteTickSeries series;
    for (const QuoteFields& tick : ticks) series.push_back(tick);
    const CQuoteTickSeries before = series;
    EXPECT_EQ(series.DropOldest(row.limit), row.dropped) << row.limit;
    ExpectSameTicks(series, ticks, row.dropped);
    ExpectSameTicks(before, ticks, 0);
    series.push_back(ticks.front());
    EXPECT_EQ(series.Fields(series.size() - 1), ticks.front());
  }
}

}  // namespace
