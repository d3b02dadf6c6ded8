// The opening bid/ask chart's days without a window: the readable ceiling of a range (a value that is not positive
// ends as 0 does), the days a plot's width shows, today's value appended once and replaced after, the panels'
// ranges and divisions and the mapping of a value into a panel.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "data/MarketFeed.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/OpenBADays.h"
#include "tick/TickOpenBAWnd.h"

namespace openbadays_test {

TEST(OpenBADaysTest, TheCeilingRoundsUpToAReadableValueAndEndsForValuesThatAreNotPositive) {
  const struct {
    double x;
    int ceiling;
  } cases[] = {{0, 16}, {3, 16}, {5, 12}, {9, 10}, {10, 20}, {123, 200}, {999, 1000}, {4500, 5000},
               {-5, 16}, {-2147483648.0, 16}};
  for (const auto& c : cases) EXPECT_EQ(COpenBADays::NiceCeiling(c.x), c.ceiling) << c.x;
}

std::vector<OpenBADayRecord> Days(int count) {
  std::vector<OpenBADayRecord> days;
  for (int i = 0; i < count; ++i) days.push_back({20260101 + i, 1000 + 10 * i, 900 + 20 * i, 100 - 10 * i});
  return days;
}

TEST(OpenBADaysTest, APlotShowsOneColumnLessThanItsWidthHoldsWithTheNewestDayAtTheRight) {
  const struct {
    int days, width, visible;
  } cases[] = {{100, 600, 49}, {30, 600, 30}, {100, 23, 0}, {100, 24, 1}, {0, 600, 0}};
  for (const auto& c : cases) {
    COpenBADays days;
    days.SetDays(Days(c.days));
    EXPECT_EQ(COpenBADays::Capacity(c.width), c.width / 12);
    EXPECT_EQ(days.VisibleCount(c.width), c.visible) << c.days << " days, " << c.width << " wide";
    EXPECT_EQ(days.FirstVisible(c.width), c.days - c.visible);
    EXPECT_EQ(days.ComputeRanges(c.width), c.visible > 0 ? TRUE : FALSE);
  }
  COpenBADays days;
  days.SetDays(Days(100));
  const CRect panel(0, 0, 600, 200);
  EXPECT_EQ(days.DayToX(51, panel, 600), 1) << "the first visible day";
  EXPECT_EQ(days.DayToX(99, panel, 600), 1 + 600 * 48 / 50) << "the newest";
  EXPECT_EQ(days.NearestDay(days.DayToX(70, panel, 600) + 4, panel, 600), 70);
}

TEST(OpenBADaysTest, TodayIsAppendedOnceAndThenReplacesTheNewestDay) {
  COpenBADays days;
  days.SetDays(Days(3));
  EXPECT_FALSE(days.UpdateToday(20260110, COpenBADays::kMissingValue, 5)) << "a missing value changes nothing";
  ASSERT_TRUE(days.UpdateToday(20260110, 700.9, 500.2));
  ASSERT_EQ(days.GetDays().size(), 4u);
  EXPECT_EQ(days.GetDays().back(), (OpenBADayRecord{20260110, 700, 500, 200}));
  EXPECT_FALSE(days.UpdateToday(20260110, 700.9, 500.2)) << "the same value again";
  ASSERT_TRUE(days.UpdateToday(20260110, 800, 850.5));
  ASSERT_EQ(days.GetDays().size(), 4u) << "replaced, not appended";
  EXPECT_EQ(days.GetDays().back(), (OpenBADayRecord{20260110, 800, 850, -50}));
  // Without the flag, a newest day of today's date is replaced too.
  COpenBADays loaded;
  loaded.SetDays(Days(3));
  ASSERT_TRUE(loaded.UpdateToday(20260103, 1, 2));
  EXPECT_EQ(loaded.GetDays().size(), 3u);
}

TEST(OpenBADaysTest, ThePanelsTakeReadableRangesDivisionsAndAMarginAroundTheDifferences) {
  COpenBADays days;
  days.SetDays({{20260105, 120, 80, 40}, {20260106, 90, 150, -60}, {20260107, 100, 110, -10}});
  ASSERT_TRUE(days.ComputeRanges(600));
  EXPECT_EQ(days.GetUpperLow(), 80);
  EXPECT_EQ(days.GetUpperHigh(), 200);
  EXPECT_EQ(days.GetLowerHigh(), 70);
  EXPECT_EQ(days.GetLowerLow(), -70);
  days.SetDays({{20260105, 300, 100, 200}, {20260106, 100, 250, -150}});
  ASSERT_TRUE(days.ComputeRanges(600));
  ASSERT_EQ(days.GetLowerHigh(), 300);
  int low = 0, high = 0;
  days.GetLowerRange(3, low, high);
  EXPECT_EQ(low, -300 - 99);
  EXPECT_EQ(high, 300 + 99);
  days.GetLowerRange(0, low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  const struct {
    int height, font, range, value, diff;
  } cases[] = {{200, 10, 1000, 5, 7}, {60, 10, 1000, 2, 3}, {45, 10, 1000, 4, 5}, {30, 10, 1000, 2, 3},
               {10, 10, 1000, 1, 1},  {200, 10, 3, 2, 3},   {5, 10, 1000, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(COpenBADays::PickValueDivisions(c.height, c.font, c.range), c.value) << c.height << " " << c.range;
    EXPECT_EQ(COpenBADays::PickDiffDivisions(c.height, c.font, c.range), c.diff) << c.height << " " << c.range;
  }
  const CRect panel(0, 100, 50, 300);
  EXPECT_EQ(COpenBADays::ValueToY(0, panel, 0, 100), 299);
  EXPECT_EQ(COpenBADays::ValueToY(100, panel, 0, 100), 100);
  EXPECT_EQ(COpenBADays::ValueToY(50, panel, 0, 100), 200);
  EXPECT_EQ(COpenBADays::ValueToY(50, panel, 7, 7), 300) << "an empty range maps to the bottom";
  EXPECT_DOUBLE_EQ(COpenBADays::YToValue(200, panel, 0, 100), 50);
  EXPECT_DOUBLE_EQ(COpenBADays::YToValue(0, panel, 0, 100), 100);
}

TEST(OpenBADaysTest, TheTypesWithOpeningValuesAndTheSetsTheirUpdatesComeIn) {
  const struct {
    int type;
    bool supported;
    int set;
  } cases[] = {{1, true, 8},  {2, true, 2},  {3, true, 8},   {4, true, 2},   {6, true, 2},  {9, true, 2},
               {11, true, 2}, {12, false, -1}, {16, true, 8}, {20, true, 2}, {23, true, 8}, {24, true, 8},
               {5, false, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(CTickOpenBAWnd::IsSupportedType(c.type), c.supported) << c.type;
    EXPECT_EQ(CTickOpenBAWnd::GetUpdateTickSet(c.type), c.set) << c.type;
  }
}

// The simulated market's daily data of a stock: the last hundred trading days' opening values, oldest first, each
// day's values truncated and its difference from the values as the service gives them.
using OpenBADaysSimTest = MarketFeedFixture<31>;

// A stock's days, and an index's under each of its two markets: the last hundred trading days, oldest first, each
// day's values truncated and its difference from the values as the service gives them.
TEST_F(OpenBADaysSimTest, TheDaysAreTheLastHundredOpeningValuesOldestFirstAnIndexsByItsMarket) {
  const struct {
    const char* id;
    bool secondMarket;
  } rows[] = {{"2330.TW", false}, {"TSE.TW", false}, {"TSE.TW", true}};
  std::vector<std::vector<OpenBADayRecord>> loaded;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    CStockKey key;
    ASSERT_TRUE(ApplyMarketQuote(row.id));
    ASSERT_TRUE(key.Setup(row.id, 0, nullptr, "", 0, 0));
    COpenBADays days;
    ASSERT_TRUE(days.LoadDays(&key, row.secondMarket));
    const std::vector<OpenBADayRecord>& got = days.GetDays();
    ASSERT_FALSE(got.empty());
    EXPECT_LE(got.size(), static_cast<size_t>(COpenBADays::kMostDays));
    // The same records as the service hands them, read here on their own.
    CLibArray<std::uint8_t> raw;
    int kind = 0;
    const int count = key.GetNewTAData(COpenBADays::kDataType, COpenBADays::kFrequency, row.secondMarket ? "1" : "0",
                                       99999999, COpenBADays::kMostDays, raw, kind, 1);
    ASSERT_EQ(count, static_cast<int>(got.size()));
    ASSERT_GE(kind, 2);
    const size_t size = 8 + 8 * static_cast<size_t>(kind);
    for (int i = 0; i < count; ++i) {
      std::int32_t date = 0;
      double v[2] = {};
      std::memcpy(&date, raw.get() + i * size, 4);
      std::memcpy(v, raw.get() + i * size + 8, sizeof v);
      EXPECT_EQ(got[static_cast<size_t>(i)], (OpenBADayRecord{date, static_cast<int>(v[0]), static_cast<int>(v[1]),
                                                              static_cast<int>(v[0] - v[1])}))
          << i;
      if (i > 0) {
        EXPECT_GT(date, got[static_cast<size_t>(i - 1)].date);
      }
    }
    ASSERT_TRUE(days.ComputeRanges(600));
    EXPECT_GT(days.GetUpperHigh(), days.GetUpperLow());
    EXPECT_GT(days.GetLowerHigh(), 0);
    loaded.push_back(got);
  }
  EXPECT_NE(loaded[1], loaded[2]) << "the index's two markets";
}

}  // namespace openbadays_test
