// The intraday chart's price series: the price line drawn into an offscreen image where the ticks map, the segment
// styles and the day's extremes, the price-difference series (per tick and per minute, appended in chunks against
// one whole build), the timing lines written only with performance logging on, and the benchmark price scaling
// and session merge.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "util/ChartPerf.h"
#include "util/tests/TempMainLog.h"
#include "tick/tests/TickChartSeriesData.h"

namespace {

// Reads as "nothing drawn": the bar test compares bare pixels with this value, so it must differ
// from the palette colours it looks for.
constexpr COLORREF kSeriesBackground = 0x00102030;

// The performance clock the tests drive, in microseconds.
int64_t g_perfNow = 0;

// Draws into a memory image and judges the result by pixel colours. It also routes the main log to
// a temporary log and the performance clock to g_perfNow, so that timing tests decide how much
// time passes.
class TickChartSeriesDrawTest : public TickChartSeriesTest {
 protected:
  // The log is opened before any test draws. If that fails, the test body is skipped but TearDown
  // still runs.
  void SetUp() override {
    TickChartSeriesTest::SetUp();
    ASSERT_TRUE(mainLog.Open());
    // The clock value is a global that outlives each test, so it starts again from zero here.
    g_perfNow = 0;
    CChartPerf::SetClock([] { return g_perfNow; });
  }
  // The clock and the enabled source are set on the class, not on an object, so they would carry
  // over into later tests if they were not cleared here.
  void TearDown() override {
    CChartPerf::SetEnabledSource(nullptr);
    CChartPerf::SetClock(nullptr);
    TickChartSeriesTest::TearDown();
  }
  // Main-log lines containing the text.
  int LogLinesWith(const std::string& text) { return mainLog.LinesWith(text); }
  // A fresh image the price area is drawn into.
  void NewImage() {
    // Replacing the DC first deletes the previous one while the bitmap selected into it still
    // exists.
    dc = std::make_unique<CDC>();
    bitmap = std::make_unique<CBitmap>();
    dc->CreateCompatibleDC(nullptr);
    // The image is larger than the price area (50 to 650 across, 20 to 320 down), so pixels just
    // outside the area can be read too. A failure here returns only from NewImage; the calling
    // test goes on.
    ASSERT_TRUE(bitmap->CreateCompatibleBitmap(dc.get(), 700, 360));
    dc->SelectObject(bitmap.get());
    dc->FillSolidRect(CRect(0, 0, 700, 360), kSeriesBackground);
  }
  // Expected colours come from the chart's own colour set, so the tests fix palette indexes and
  // not RGB values.
  COLORREF Colour(int index) const { return Chart()->GetColorSet()->GetColor(index); }
  // Whether the colour is within one pixel of the point (lines are rasterised to the nearest pixel).
  bool ColourNear(int x, int y, COLORREF colour) const {
    // Looks at the nine pixels around the point and needs an exact colour match in one of them.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dc->GetPixel(x + dx, y + dy) == colour) return true;
    return false;
  }
  // The x of a minute on the time chart: after the 10-pixel lead.
  int MinuteX(int time) const {
    // The margin is added to a copy: scale.upper keeps its left edge at 50, while the minutes are
    // mapped from 60.
    CRect area = scale.upper;
    area.left += kChartLeftMargin;
    return Chart()->TimeToX(area, time, FALSE);
  }
  // The area is 300 pixels high for a range of 200 price units, so on an even scale one unit is
  // 1.5 pixels and 5100 lies at the top edge.
  PriceScaleParams scale = [] {
    PriceScaleParams p;
    p.upper = CRect(50, 20, 650, 320);
    p.minimum = 4900;
    p.maximum = 5100;
    return p;
  }();
  CTempMainLog mainLog{"vk_tickseries"};
  // Both pointers are empty until NewImage is called, and ColourNear reads through dc, so a test
  // must call NewImage before it draws or looks at pixels.
  std::unique_ptr<CDC> dc;
  std::unique_ptr<CBitmap> bitmap;
};

// Builds a minute record in which a price of 0 stands for "missing": the field is left unset
// instead of being stored as 0. The time is always stored.
QuoteFields Minute(int time, int open, int high, int low, int close) {
  QuoteFields r;
  r[kTickFieldTime].number = time;
  if (open != 0) r[kMinuteFieldOpen].number = open;
  if (high != 0) r[kMinuteFieldHigh].number = high;
  if (low != 0) r[kMinuteFieldLow].number = low;
  if (close != 0) r[kMinuteFieldClose].number = close;
  return r;
}

TEST_F(TickChartSeriesDrawTest, ThePriceLinePassesThroughEachMinutesClose) {
  // The session is packed into one number, start times 10000 plus end: 900 x 10000 + 1330 is 09:00
  // to 13:30.
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(kChartKindClose);
    data.SetLineColor(1);
    data.SetLineWidth(1);
  });
  AddRecords(kChartDefaultMinuteFreq, {Minute(ChartSeconds(9, 0), 0, 0, 0, 5000),
                                       Minute(ChartSeconds(9, 30), 0, 0, 0, 5060),
                                       Minute(ChartSeconds(10, 0), 0, 0, 0, 0),  // no close: skipped
                                       Minute(ChartSeconds(10, 30), 0, 0, 0, 4940),
                                       Minute(ChartSeconds(11, 0), 0, 0, 0, 5020)});
  NewImage();
  // The last argument is the end of the record range, one past the last record, so 5 covers all
  // five minutes.
  Chart()->DrawMinPrice(dc.get(), Key(), scale, 5);
  const COLORREF line = Colour(78);  // every segment in colour 78 when "LineColor" is not 2
  for (const auto& [time, price] : {std::pair{ChartSeconds(9, 30), 5060}, std::pair{ChartSeconds(10, 30), 4940}}) {
    EXPECT_TRUE(ColourNear(MinuteX(time), Chart()->PriceToY(price, scale), line)) << time;
  }
  // The skipped minute's x is crossed only by the joined segment, nowhere near the top or bottom of the area.
  const int skipped = MinuteX(ChartSeconds(10, 0));
  // 10:00 lies midway between 9:30 and 10:30, so the straight segment joining them crosses it at
  // the mean of their heights, the level of 5000.
  const int joined = (Chart()->PriceToY(5060, scale) + Chart()->PriceToY(4940, scale)) / 2;
  EXPECT_TRUE(ColourNear(skipped, joined, line));
  EXPECT_FALSE(ColourNear(skipped, scale.upper.top + 2, line));
  // The lead runs 10 pixels right from the area's left edge at the first close (no reference price here).
  EXPECT_TRUE(ColourNear(scale.upper.left + 5, Chart()->PriceToY(5000, scale), line));
  // The extremes come from the closes that were drawn; the minute without a close must not pull
  // the minimum down.
  EXPECT_EQ(Chart()->GetMaxPriceDrawn(), 5060);
  EXPECT_EQ(Chart()->GetMinPriceDrawn(), 4940);
}

TEST_F(TickChartSeriesDrawTest, StickStyleDrawsHighToLowAndRisingSegmentsTheirColour) {
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(6);  // stick style
    data.SetLineColor(2);
    data.SetLineWidth(1);
  });
  // The 10:00 minute closes at 5040, above both its open and the previous close. The 11:00 minute
  // closes at 4960, below both, so the two must get different colours.
  AddRecords(kChartDefaultMinuteFreq, {Minute(ChartSeconds(9, 0), 5000, 5000, 5000, 5000),
                                       Minute(ChartSeconds(10, 0), 5010, 5080, 4920, 5040),
                                       // high and low missing: the stick spans open and close
                                       Minute(ChartSeconds(11, 0), 5050, 0, 0, 4960),
                                       Minute(ChartSeconds(12, 0), 4960, 4960, 4960, 4960)});
  NewImage();
  Chart()->DrawMinPrice(dc.get(), Key(), scale, 4);
  const int x = MinuteX(ChartSeconds(10, 0));
  const COLORREF rising = Colour(76);
  // 5075 and 4925 lie just inside the stick's ends (5080 and 4920) but well outside the closes
  // from 5000 to 5040, so only the high-to-low stick can colour these points.
  EXPECT_TRUE(ColourNear(x, Chart()->PriceToY(5075, scale), rising));
  EXPECT_TRUE(ColourNear(x, Chart()->PriceToY(4925, scale), rising));
  const int x2 = MinuteX(ChartSeconds(11, 0));
  const COLORREF falling = Colour(77);
  EXPECT_TRUE(ColourNear(x2, Chart()->PriceToY(5045, scale), falling));
  // The stick of this minute ends at its open, 5050. A point 30 units higher must stay free of its
  // colour.
  EXPECT_FALSE(ColourNear(x2, Chart()->PriceToY(5080, scale), falling));
  // With the stick style the extremes follow high and low: the closes alone would give 5040 and
  // 4960.
  EXPECT_EQ(Chart()->GetMaxPriceDrawn(), 5080);
  EXPECT_EQ(Chart()->GetMinPriceDrawn(), 4920);
}

TEST_F(TickChartSeriesDrawTest, TheTickIndexLinePassesThroughEachTick) {
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(kChartKindTickIndex);
    data.SetLineColor(1);
  });
  // The ticks are 5, 4 and 11 seconds apart, but the checks place them by index, so uneven times
  // must not shift them.
  AddTicks(kChartDefaultTickFreq, {{ChartSeconds(9, 0), 5000}, {ChartSeconds(9, 0, 5), 5050},
                                   {ChartSeconds(9, 0, 9), 4950}, {ChartSeconds(9, 0, 20), 5000}});
  // 600 is the width of the price area (650 - 50). Bar width and start index are set before
  // drawing, and IndexToX is asked for the same positions afterwards.
  Chart()->UpdateBarWidth(600);
  Chart()->SetStartIndex(0);
  NewImage();
  Chart()->DrawTickPrice(dc.get(), Key(), scale, 4);
  const COLORREF line = Colour(78);
  // Only the two inner ticks are checked: they are the line's peak and its trough.
  for (int i : {1, 2}) {
    const int price = i == 1 ? 5050 : 4950;
    EXPECT_TRUE(ColourNear(Chart()->IndexToX(scale.upper, i), Chart()->PriceToY(price, scale), line)) << i;
  }
  // No lead on the tick-index chart.
  EXPECT_FALSE(ColourNear(scale.upper.left + 8, Chart()->PriceToY(5000, scale) - 20, line));
}

TEST_F(TickChartSeriesDrawTest, TimingLinesOnlyWithPerformanceLogging) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindClose); });
  AddRecords(kChartDefaultMinuteFreq, {Minute(ChartSeconds(9, 0), 0, 0, 0, 5000)});
  NewImage();
  Chart()->DrawMinPrice(dc.get(), Key(), scale, 1);
  EXPECT_EQ(LogLinesWith("TickChart DrawMinPrice"), 0);  // logging off: nothing timed, nothing written
  CChartPerf::SetEnabledSource([] { return true; });
  // The clock has not moved, so the elapsed time is 0, yet the line is written: the 10 ms limit
  // tested below does not apply to this one.
  Chart()->DrawMinPrice(dc.get(), Key(), scale, 1);
  // A whole drawing is logged with its clip and range.
  EXPECT_EQ(LogLinesWith("[2330.TW]TickChart DrawMinPrice Clip(0, 700), Start:0, End:1 over elapse([0]millisecs)!"),
            1);
  // A step of exactly 10 ms writes nothing, one of 11 ms one line.
  struct Case {
    int64_t micros;
    int lines;
  } cases[] = {{10000, 0}, {10999, 0}, {11000, 1}};
  // Each case makes its own CChartPerf first and moves the clock afterwards, so the step is
  // measured from that object's start. Elapsed time is cut to whole milliseconds: 10999
  // microseconds count as 10 and stay silent, 11000 count as 11 and are logged.
  for (const Case& c : cases) {
    CChartPerf perf;
    g_perfNow += c.micros;
    // The log keeps the lines of earlier cases, so each case has its own id to count by.
    const std::string id = "T" + std::to_string(c.micros);
    EXPECT_EQ(perf.LogIfOver("[%s]TickChart DrawMinPrice over elapse([%d]millisecs)!", id), c.lines == 1);
    EXPECT_EQ(LogLinesWith("[" + id + "]TickChart DrawMinPrice over elapse("), c.lines) << c.micros;
  }
  // With the source answering false, even a step of 50 ms gives no line and LogIfOver returns
  // false.
  CChartPerf::SetEnabledSource([] { return false; });
  CChartPerf off;
  g_perfNow += 50000;
  EXPECT_FALSE(off.LogIfOver("[%s]TickChart DrawMinPrice over elapse([%d]millisecs)!", "off"));
}

TEST_F(TickChartSeriesDrawTest, TheAverageLinePassesThroughEachMinutesAverage) {
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(kChartKindClose);
    data.SetShowAvgLine(1);
    data.SetLineWidth(1);
  });
  // The volumes are running totals for the day: 100, 200, 400, 500 mean 100, 100, 200 and 100
  // traded in each minute. The average weights each close by that difference.
  AddRecords(kChartDefaultMinuteFreq,
             {Record({{kTickFieldTime, ChartSeconds(9, 0)}, {kMinuteFieldClose, 5000}, {kMinuteFieldTotalVolume, 100}}),
              Record({{kTickFieldTime, ChartSeconds(9, 30)}, {kMinuteFieldClose, 5080}, {kMinuteFieldTotalVolume, 200}}),
              Record({{kTickFieldTime, ChartSeconds(10, 0)}, {kMinuteFieldClose, 4920}, {kMinuteFieldTotalVolume, 400}}),
              Record({{kTickFieldTime, ChartSeconds(10, 30)}, {kMinuteFieldClose, 5000}, {kMinuteFieldTotalVolume, 500}})});
  ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultMinuteFreq, FALSE, 4));
  const auto& series = Chart()->GetAvgSeries();
  ASSERT_EQ(series.size(), 4u);
  EXPECT_EQ(series[1].average, 5040);  // (100 x 5000 + 100 x 5080) / 200
  // 1,008,000 is the turnover of the first two minutes; adding 984,000 gives 1,992,000, and
  // divided by the total volume 400 that is 4980.
  EXPECT_EQ(series[2].average, 4980);  // (1,008,000 + 200 x 4920) / 400
  NewImage();
  Chart()->DrawMinAVG(dc.get(), Key(), scale, 4);
  const COLORREF line = Colour(476);
  for (size_t i : {1u, 2u}) {
    EXPECT_TRUE(ColourNear(MinuteX(series[i].time), Chart()->PriceToY(series[i].average, scale), line)) << i;
  }
  // At 9:30 the close is 5080 and the average 5040. The average's colour at the close would mean
  // that the wrong series was drawn.
  EXPECT_FALSE(ColourNear(MinuteX(series[1].time), Chart()->PriceToY(5080, scale), line));
}

TEST_F(TickChartSeriesDrawTest, PriceDifferenceBarsAroundTheVolumeAreasTop) {
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(kChartKindClose);
    data.SetVolume(2);
  });
  AddRecords(kChartDefaultMinuteFreq, {Record({{kTickFieldTime, ChartSeconds(9, 30)}, {kMinuteFieldBasis, -8}}),
                                       Record({{kTickFieldTime, ChartSeconds(10, 30)}, {kMinuteFieldBasis, 4}}),
                                       Record({{kTickFieldTime, ChartSeconds(11, 30)}, {kMinuteFieldBasis, 0}})});
  // The series must be built before the layout and the drawing; 0 and 3 are the first record and
  // the end of the range.
  ASSERT_TRUE(Chart()->BuildPriceDiffSeries(Key(), kChartDefaultMinuteFreq, 0, 3));
  const CRect price(50, 20, 650, 200);
  const CRect volume(50, 220, 650, 320);
  Chart()->LayoutPriceDiff(price, volume);
  NewImage();
  Chart()->DrawPriceDiff(dc.get());
  const CRect bars(50, 170, 650, 270);  // 50 pixels each way around the volume area's top
  const int up = Chart()->TimeToX(bars, ChartSeconds(9, 30), FALSE);
  const int down = Chart()->TimeToX(bars, ChartSeconds(10, 30), FALSE);
  const int none = Chart()->TimeToX(bars, ChartSeconds(11, 30), FALSE);
  // -(-8) = 8 is the largest: a full bar up to the top; -4 half a bar down.
  EXPECT_EQ(dc->GetPixel(up, 171), Colour(76));
  EXPECT_EQ(dc->GetPixel(up, 219), Colour(76));
  EXPECT_EQ(dc->GetPixel(up, 221), kSeriesBackground);
  // The stored 4 becomes -4, half of the largest value 8, so its bar is 25 of the 50 pixels long
  // and ends at about y 245: 244 is coloured and 246 is not.
  EXPECT_EQ(dc->GetPixel(down, 221), Colour(77));
  EXPECT_EQ(dc->GetPixel(down, 244), Colour(77));
  EXPECT_EQ(dc->GetPixel(down, 246), kSeriesBackground);
  // A difference of 0 draws no bar, checked over the whole bar area and about 5 pixels beyond it
  // on both sides.
  for (int y = 165; y < 275; ++y) ASSERT_EQ(dc->GetPixel(none, y), kSeriesBackground) << y;
}

// ---- Price difference ---------------------------------------------------------------------------------------------

TEST_F(TickChartSeriesTest, PriceDifferencePerTickAndPerMinute) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  ASSERT_TRUE(Chart()->IsDrawSecs());
  AddRecords(kChartDefaultTickFreq,
             {Record({{kTickFieldTime, ChartSeconds(8, 50)}, {kTickFieldBasis, 9}}),  // before the open: left out
              Record({{kTickFieldTime, ChartSeconds(9, 0)}, {kTickFieldBasis, 3}}),
              Record({{kTickFieldTime, ChartSeconds(9, 0, 30)}}),  // no difference: left out
              Record({{kTickFieldTime, ChartSeconds(9, 1)}, {kTickFieldBasis, -5}})});
  ASSERT_TRUE(Chart()->BuildPriceDiffSeries(Key(), kChartDefaultTickFreq, 0, 4));
  const auto& ticks = Chart()->GetPriceDiffSeries();
  // Four records give two entries, one for each tick that is inside the session and has a
  // difference.
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0].time, ChartSeconds(9, 0));
  EXPECT_EQ(ticks[0].value, -3);  // negated
  EXPECT_EQ(ticks[1].value, 5);
  EXPECT_EQ(Chart()->GetPriceDiffMax(), 5);
  // Without a key the build fails and also resets the maximum, so the 5 of the previous build does
  // not linger.
  EXPECT_FALSE(Chart()->BuildPriceDiffSeries(nullptr, kChartDefaultTickFreq, 0, 4));
  EXPECT_EQ(Chart()->GetPriceDiffMax(), 0);
}

// Builds the day's series once in full, then again in pieces of several sizes, and requires the
// same entries and the same maximum each time.
TEST_F(TickChartSeriesTest, AppendedChunksGiveTheWholeDaysPriceDifference) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindClose); });
  ASSERT_FALSE(Chart()->IsDrawSecs());
  // 300 records 30 seconds apart cover 150 minutes, from 9:00 to 11:29:30.
  constexpr int kRecords = 300;
  std::vector<QuoteFields> records;
  for (int i = 0; i < kRecords; ++i) {
    // Two records share each minute (the later one updates its entry); some carry only field 66.
    QuoteFields r = Record({{kTickFieldTime, ChartSeconds(9, 0) + i * 30}});
    // Multiples of 11 carry only the tick field, with values from -3 to 3. Other multiples of 13,
    // such as record 13, carry no difference at all. The rest carry the minute field, from -11 to
    // 11; record 1 gets 17 - 11 = 6.
    if (i % 11 == 0) {
      r[kTickFieldBasis].number = i % 7 - 3;
    } else if (i % 13 != 0) {
      r[kMinuteFieldBasis].number = (i * 17) % 23 - 11;
    }
    records.push_back(r);
  }
  AddRecords(kChartDefaultMinuteFreq, records);
  ASSERT_TRUE(Chart()->BuildPriceDiffSeries(Key(), kChartDefaultMinuteFreq, 0, kRecords));
  // A copy, because the builds below change the chart's own series.
  const std::vector<ChartTimeValue> whole = Chart()->GetPriceDiffSeries();
  const int wholeMax = Chart()->GetPriceDiffMax();
  ASSERT_FALSE(whole.empty());
  // Strictly rising times prove that two records of one minute share one entry.
  for (size_t i = 1; i < whole.size(); ++i) EXPECT_LT(whole[i - 1].time, whole[i].time);
  int index = -1;
  // A time inside a minute finds that minute's entry: 9:10:45 gives 9:10. The index can be used on
  // the copy because the chart has not rebuilt its series yet.
  ASSERT_TRUE(Chart()->FindPriceDiffEntry(ChartSeconds(9, 10, 45), index));
  EXPECT_EQ(whole[static_cast<size_t>(index)].time, ChartSeconds(9, 10));
  // The odd sizes 1 and 5 split the two records of a minute between calls, so a later call must
  // update an entry made by an earlier one.
  for (int chunk : {1, 2, 5, 64, kRecords}) {
    SCOPED_TRACE(chunk);
    // Each size starts again at record 0 while the series of the previous size is still in the
    // chart, so a build from 0 must leave nothing of it behind. The end is capped at 300: with 64
    // the last piece runs from 256 to 300.
    for (int first = 0; first < kRecords; first += chunk) {
      ASSERT_TRUE(Chart()->BuildPriceDiffSeries(Key(), kChartDefaultMinuteFreq, first, std::min(first + chunk, kRecords)));
    }
    const auto& built = Chart()->GetPriceDiffSeries();
    ASSERT_EQ(built.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
      EXPECT_EQ(built[i].time, whole[i].time);
      EXPECT_EQ(built[i].value, whole[i].value);
    }
    EXPECT_EQ(Chart()->GetPriceDiffMax(), wholeMax);
  }
}

// ---- Benchmarks ------------------------------------------------------------------------------------------------

TEST_F(TickChartSeriesDrawTest, BenchmarkPricesComeOntoTheWindowsScale) {
  OpenChart({9001330});
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2317.TW", "2317", "2317.TW"), CStockAttr("2317.TW", 1, 1));
  CStockKey benchmark;
  ASSERT_TRUE(benchmark.Setup("2317.TW", 0, nullptr, "", 0, 0));
  benchmark.GetAttr().SetDecimalPt(2);
  Key()->GetAttr().SetDecimalPt(1);
  // Benchmark index 1 selects scaling by decimals. The reference prices passed below must not
  // matter then: through them 12340 would become 617, not 1234.
  Data()->SetBenchmarkIndex(1);
  // List 1: a two-decimal price on a one-decimal symbol is divided by 10.
  EXPECT_DOUBLE_EQ(Chart()->ScaleBenchmarkPrice(&benchmark, 12340, 10000, Key(), 500), 1234);
  // List 0: through the two reference prices.
  Data()->SetBenchmarkIndex(0);
  // 11000 is 10% above the benchmark's reference 10000, so it maps to 10% above the symbol's
  // reference 500, which is 550.
  EXPECT_DOUBLE_EQ(Chart()->ScaleBenchmarkPrice(&benchmark, 11000, 10000, Key(), 500), 550);
}

TEST_F(TickChartSeriesDrawTest, BenchmarkSessionsWidenTheWindows) {
  OpenChart({9001330});  // 09:00-13:30 and the tail
  // A copy of the chart's session ends, kept to show that the first merge changes nothing.
  const std::vector<UINT> ownEnds = Chart()->GetSessionEnds();
  ASSERT_EQ(ownEnds.size(), 1u);
  // The chart's own session must end before 13:45, or the second merge could not be seen to move
  // the end.
  ASSERT_LT(ownEnds.front(), static_cast<UINT>(ChartSeconds(13, 45)));
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2317.TW", "2317", "2317.TW"), CStockAttr("2317.TW", 1, 1));
  CStockKey benchmark;
  ASSERT_TRUE(benchmark.Setup("2317.TW", 0, nullptr, "", 0, 0));
  // Without sections: one log line, sessions unchanged.
  Chart()->MergeBenchmarkSessions(Key(), &benchmark);
  EXPECT_EQ(LogLinesWith("BenchMark Symbol (2317.TW) gets no trade time section"), 1);
  EXPECT_EQ(Chart()->GetSessionStarts().front(), static_cast<UINT>(ChartSeconds(9, 0)));
  EXPECT_EQ(Chart()->GetSessionEnds(), ownEnds);
  // 8451345 is 08:45 to 13:45. The trade times reach the store after the benchmark key was set up,
  // so the key is refreshed before the second merge.
  CQuoteStore::SetTradeTimes("2317.TW", {8451345});
  ASSERT_TRUE(benchmark.UpdateQuote());
  Chart()->MergeBenchmarkSessions(Key(), &benchmark);
  // The merged session takes the earlier start and the later end: 09:00 moves back to 08:45, and
  // the end moves on to 13:45.
  EXPECT_EQ(Chart()->GetSessionStarts().front(), static_cast<UINT>(ChartSeconds(8, 45)));
  EXPECT_EQ(Chart()->GetSessionEnds().front(), static_cast<UINT>(ChartSeconds(13, 45)));
}

}  // namespace
