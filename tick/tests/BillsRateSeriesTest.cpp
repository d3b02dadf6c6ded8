// The bills-rate chart's data from the Parts' cases: corrections count once at the corrected deal's place,
// cancelled deals nowhere, every minute averages its deals by volume, the filter texts of the filter page, and the
// morning session shown to noon until a deal at noon or later.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "ext/symbols/QuoteFields.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickConstants.h"

#include "tick/BillsRateSeries.h"
#include "tick/TickChartTypes.h"

namespace billsrateseriestest {

// Times are seconds since midnight, so nine o'clock is 32400 and adding 60 moves a deal into the
// next minute.
constexpr int kNine = 9 * 3600;

// The argument order is not the field order: record comes before term, kind and class here but
// last in the struct, so the call below rearranges them. In these tests record 0 is a plain deal,
// 1 a correction and 2 a cancellation, and a correction or cancellation names its deal by carrying
// the same id.
BillsDeal Deal(int time, int rate, int volume, int id, int record = 0, int term = 10, int kind = 1, int cls = 1) {
  return BillsDeal{time, rate, volume, id, kind, cls, term, record};
}

// Holds the minutes by value, because the series that made them ends with Build.
struct Built {
  std::vector<CBillsRateSeries::Minute> minutes;
  double total;
};

// The cancel set is made first, from the same deals, so that the minute series can leave cancelled
// deals out. A null filter stands for no filtering.
Built Build(const std::vector<BillsDeal>& deals, const CBillsRateFilter* filter = nullptr) {
  CBillsRateSeries series;
  series.RebuildCancelSet(deals);
  series.BuildMinuteSeries(deals, filter);
  return {series.GetMinutes(), series.GetTotalVolume()};
}

TEST(BillsRateSeries, ACorrectionCountsOnceAtTheCorrectedDealsMinuteWithItsRateAndVolume) {
  // Deal 7 at 09:00:10 corrected at 09:05 to 1500 x 40; deal 8 at 09:01.
  const std::vector<BillsDeal> deals = {Deal(kNine + 10, 1400, 10, 7), Deal(kNine + 70, 1450, 20, 8),
                                        Deal(kNine + 300, 1500, 40, 7, 1)};
  const Built built = Build(deals);
  // Two minutes, not three: the correction at 09:05 opens no minute of its own.
  ASSERT_EQ(built.minutes.size(), 2u);
  EXPECT_EQ(built.minutes[0].time, kNine);
  EXPECT_EQ(built.minutes[0].average, 1500);
  EXPECT_EQ(built.minutes[0].volume, 40);
  // firstTick is an index into the deals passed in, here that of the original deal and not of its
  // correction.
  EXPECT_EQ(built.minutes[0].firstTick, 0);
  EXPECT_EQ(built.minutes[1].time, kNine + 60);
  // cumulative runs over the minutes: 40 from the corrected deal and 20 from deal 8.
  EXPECT_EQ(built.minutes[1].cumulative, 60);
  EXPECT_EQ(built.total, 60) << "the correction record adds nothing of its own";
}

TEST(BillsRateSeries, ACancelledDealAndItsCancellationCountNowhere) {
  const std::vector<BillsDeal> deals = {Deal(kNine + 5, 1400, 10, 3), Deal(kNine + 20, 1600, 30, 4),
                                        Deal(kNine + 40, 1600, 30, 4, 2)};
  CBillsRateSeries series;
  series.RebuildCancelSet(deals);
  EXPECT_TRUE(series.IsCancelled(4));
  // Index 1 is the deal with id 4 and index 2 the record that cancels it; both must be hidden, or
  // the 30 would still count.
  EXPECT_FALSE(series.IsDealShown(deals, 1, nullptr));
  EXPECT_FALSE(series.IsDealShown(deals, 2, nullptr));
  const Built built = Build(deals);
  ASSERT_EQ(built.minutes.size(), 1u);
  EXPECT_EQ(built.minutes[0].average, 1400);
  EXPECT_EQ(built.total, 10);
}

TEST(BillsRateSeries, EveryMinuteAveragesItsDealsByVolumeAndSkipsWhatIsMissing) {
  const std::vector<BillsDeal> deals = {
      Deal(kNine + 1, 1000, 10, 1), Deal(kNine + 30, 2000, 30, 2), Deal(kNine + 59, 3000, 0, 3),  // no volume
      Deal(0, 3000, 10, 4),                                                                        // no time
      Deal(kNine + 61, -5, 10, 5),                                                                 // no rate
      Deal(kNine + 62, 1200, 10, 0),                                                               // not a deal
      Deal(kNine + 63, 1200, 10, kChartMissing),
      Deal(kNine + 64, 1201, 3, 6), Deal(kNine + 65, 1204, 1, 7)};
  const Built built = Build(deals);
  // Only 09:00 and 09:01 remain. The deal with time 0 opens no minute, and the bad rate and the
  // two ids that are no deals leave 09:01 to the last two entries.
  ASSERT_EQ(built.minutes.size(), 2u);
  EXPECT_EQ(built.minutes[0].average, (1000 * 10 + 2000 * 30) / 40);
  EXPECT_EQ(built.minutes[0].volume, 40);
  // (3603 + 1204) / 4 is 1201.75, which integer division cuts to 1201.
  EXPECT_EQ(built.minutes[1].average, (1201 * 3 + 1204 * 1) / 4) << "truncated";
  // Skipped deals keep their index: the first one counted in 09:01 is the eighth entry, so 7.
  EXPECT_EQ(built.minutes[1].firstTick, 7);
  CBillsRateSeries series;
  series.RebuildCancelSet(deals);
  series.BuildMinuteSeries(deals, nullptr);
  int high = 0, low = 0, middle = 0;
  ASSERT_TRUE(series.CalcRateRange(high, low, middle));
  // The range is taken over the minute averages, not the deals: 70000 / 40 gives 1750, although
  // one deal had a rate of 2000.
  EXPECT_EQ(high, 1750);
  EXPECT_EQ(low, 1201);
  EXPECT_EQ(middle, (1750 + 1201) / 2);
  // A day without deals: no series, no range.
  EXPECT_EQ(series.BuildMinuteSeries({}, nullptr), 0);
  // Building from an empty list drops the minutes of the earlier build on the same object, and the
  // range call then resets middle, so that 1475 from before does not linger.
  EXPECT_TRUE(series.GetMinutes().empty());
  EXPECT_FALSE(series.CalcRateRange(high, low, middle));
  EXPECT_EQ(middle, kChartMissing);
}

TEST(BillsRateSeries, TheFilterPagesTextsChooseTermsKindsAndClasses) {
  struct Shown {
    int term, kind, cls;
    bool shown;
  };
  // The text has three groups parted by "-": terms, kinds, classes. In the terms group the numbers
  // after the leading 0 are the lowest and highest term; with a single number, as in "0,5", there
  // is no upper end, so 400 passes and 4 does not. A further number, the 99 in the third case, has
  // no effect.
  struct Case {
    const char* text;
    bool taken;
    std::vector<Shown> deals;
  };
  const Case cases[] = {
      {"0,1,30-1,2,3,4,5-1,2", true, {{1, 1, 1, true}, {30, 5, 2, true}, {31, 1, 1, false}, {0, 1, 1, false}}},
      {"0,5-1-2", true, {{5, 1, 2, true}, {400, 1, 2, true}, {4, 1, 2, false}, {10, 2, 2, false}, {10, 1, 1, false}}},
      {"0,2,9,99-3,7-1,0", true, {{9, 3, 1, true}, {10, 3, 1, false}, {5, 7, 1, false}, {5, 3, 2, false}}},
      // Changes nothing: the filter after construction (all kinds and classes, terms 1 to 30) stays.
      {"0,1,30-1,2", false, {{30, 5, 2, true}, {31, 1, 1, false}}},
      {"0,1,30-1-2-3", false, {{30, 5, 2, true}}},
      {"0,1,9-1;drop-1", false, {{30, 5, 2, true}}},
      {"", false, {{1, 1, 1, true}}},
      {"x-1-1", false, {{1, 1, 1, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CBillsRateFilter filter;
    // Apply tells whether the text was taken. A refused text must not leave a half-changed filter:
    // "0,1,9-1;drop-1" starts with a valid terms group, yet term 30 is still shown afterwards.
    EXPECT_EQ(filter.Apply(c.text) != FALSE, c.taken);
    for (const Shown& s : c.deals) {
      // A fresh series with one deal per expectation, so that only the filter decides the result.
      const std::vector<BillsDeal> deals = {Deal(kNine, 1000, 1, 1, 0, s.term, s.kind, s.cls)};
      CBillsRateSeries series;
      series.RebuildCancelSet(deals);
      EXPECT_EQ(series.IsDealShown(deals, 0, &filter) != FALSE, s.shown) << s.term << " " << s.kind << " " << s.cls;
    }
  }
}

TEST(BillsRateSeries, AMorningSessionEndingAfterNoonShowsToNoonUntilADealThereThenToItsEnd) {
  // One session 09:00-12:30.
  struct Case {
    int extension;
    int lastMinute;
    int shownEnd;
  };
  const Case cases[] = {
      {0, 11 * 3600 + 59 * 60, 12 * 3600},       // before noon: noon
      {0, 12 * 3600, 12 * 3600 + 30 * 60},        // a deal at noon: its end
      {5, 11 * 3600, 12 * 3600 + 5 * 60},        // the extension after noon
      {5, 12 * 3600 + 10 * 60, 12 * 3600 + 35 * 60},  // at most the end with the extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastMinute);
    // A session is one number, start times 10000 plus end, both as HHMM: 900 * 10000 + 1230. The
    // leading zero of 09:00 is lost.
    const std::vector<int> times = {9001230};
    std::vector<CBillsRateSeries::Session> sessions = CBillsRateSeries::BuildSessions(times, c.extension);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].start, kNine);
    // Works on the sessions just built and needs the same times and extension. Despite its name it
    // can also shorten: without an extension, a last minute of 11:59 brings the end back from
    // 12:30 to 12:00.
    CBillsRateSeries::ExtendMorningSession(sessions, times, c.extension, c.lastMinute);
    EXPECT_EQ(sessions[0].end, c.shownEnd);
  }
  // Two sessions: only the last keeps the extension; the list ends at the first value that is not positive.
  const std::vector<CBillsRateSeries::Session> two = CBillsRateSeries::BuildSessions({9001200, 13301630, 0, 17001800}, 5);
  ASSERT_EQ(two.size(), 2u);
  // The first session ends at its plain 12:00, while the last one gets 16:30 plus 5 minutes.
  EXPECT_EQ(two[0].end, 12 * 3600);
  EXPECT_EQ(two[1].start, 13 * 3600 + 30 * 60);
  EXPECT_EQ(two[1].end, 16 * 3600 + 35 * 60);
}

TEST(BillsRateSeries, TheDealsAreReadFromTheKeysTradeSeries) {
  CStockKey key(CStockAttr("SIRQ.TW", 1, 1));
  // Field numbers and values pair up by position, so a change to one array needs the same change
  // in the other. The checks below show which member each field fills, for example 48 the rate and
  // 224 the record.
  const int fields[] = {47, 48, 51, 220, 221, 222, 223, 224};
  const int values[] = {kNine + 5, 1350, 12, 7, 3, 2, 90, 1};
  QuoteFields tick;
  for (size_t f = 0; f < std::size(fields); ++f) tick[fields[f]].number = values[f];
  key.AddTick(kTickFreqTrade, tick);
  const std::vector<BillsDeal> deals = CBillsRateSeries::ReadDeals(&key);
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].time, kNine + 5);
  EXPECT_EQ(deals[0].rate, 1350);
  EXPECT_EQ(deals[0].volume, 12);
  EXPECT_EQ(deals[0].id, 7);
  EXPECT_EQ(deals[0].kind, 3);
  EXPECT_EQ(deals[0].cls, 2);
  EXPECT_EQ(deals[0].term, 90);
  EXPECT_EQ(deals[0].record, 1);
  // A null key is accepted and gives an empty list.
  EXPECT_TRUE(CBillsRateSeries::ReadDeals(nullptr).empty());
}

}  // namespace billsrateseriestest
