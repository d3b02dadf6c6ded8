// The compact tick series: every tick reads back exactly as it was given (numbers, texts, missing fields, more
// fields than a record holds), built one tick at a time or cut and grown again, copies never see what the series
// did after them, and a bounded series keeps its newest ticks.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// The series goes on filling the block its copies read, and a copy that takes ticks of its own (or is cut) leaves
// the original and the other copies as they were: each reads exactly the ticks it was given, whichever grows first.
TEST(QuoteTickSeriesTest, ASeriesAndItsCopiesGrowApartWithoutSeeingEachOther) {
  const std::vector<QuoteFields> ticks = SeriesTestTicks(2 * CQuoteTickSeries::kBlockTicks + 50);
  const std::vector<QuoteFields> others = SeriesTestTicks(3000);
  const struct {
    int copiedAt, copyGrows, copyCut;
  } rows[] = {{0, 5, -1}, {10, 40, -1}, {30, 1100, 9}, {1024, 3, -1}, {1040, 0, 1025}, {1500, 600, 1200}};
  CQuoteTickSeries series;
  std::vector<std::pair<CQuoteTickSeries, std::vector<QuoteFields>>> copies;
  for (const auto& row : rows) {
    for (int i = series.size(); i < row.copiedAt; ++i) series.push_back(ticks[static_cast<size_t>(i)]);
    CQuoteTickSeries copy = series;
    std::vector<QuoteFields> expected(ticks.begin(), ticks.begin() + series.size());
    // The original adds a few ticks before the copy does anything, in the block the copy reads.
    for (int i = 0; i < 7; ++i) series.push_back(ticks[static_cast<size_t>(series.size())]);
    for (int i = 0; i < row.copyGrows; ++i) {
      copy.push_back(others[static_cast<size_t>(i)]);
      expected.push_back(others[static_cast<size_t>(i)]);
    }
    if (row.copyCut >= 0) {
      copy.Truncate(row.copyCut);
      expected.resize(std::min(expected.size(), static_cast<size_t>(row.copyCut)));
      copy.push_back(others.back());
      expected.push_back(others.back());
    }
    copies.emplace_back(std::move(copy), std::move(expected));
  }
  for (int i = series.size(); i < static_cast<int>(ticks.size()); ++i) series.push_back(ticks[static_cast<size_t>(i)]);
  ExpectSameTicks(series, ticks, 0);
  for (const auto& [copy, expected] : copies) ExpectSameTicks(copy, expected, 0);
}

}  // namespace
