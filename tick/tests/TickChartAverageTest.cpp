// The intraday chart's average series: the volume-weighted average of the Part's cases on the tick list and the
// minute series, the running sum broken by a tick without volume, and a series built in appended chunks against
// one built whole and against a plain reference.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "tick/tests/TickChartSeriesData.h"

namespace {

class TickChartAverageTest : public TickChartSeriesTest {
 protected:
  void OpenTickIndexChart() {
    OpenChart({9001330}, [](CTickModeData& data) {
      data.SetChart(kChartKindTickIndex);
      data.SetShowAvgLine(1);
      data.SetShowBenchmark(false);
    });
    ASSERT_TRUE(Chart()->IsDrawSecs());
  }
  std::vector<int> Averages() const {
    std::vector<int> out;
    for (const ChartAvgEntry& e : Chart()->GetAvgSeries()) out.push_back(e.average);
    return out;
  }
};

TEST_F(TickChartAverageTest, TickListCases) {
  struct Tick {
    int volume;  // cumulative; kSeriesMissing leaves the field out
    int price;
  };
  struct Case {
    const char* name;
    std::vector<Tick> ticks;
    std::vector<int> averages;
  } cases[] = {
      // (10000 x 5000 + 100 x 5010) / 10100 = 5000.0990..., truncated.
      {"two ticks", {{10000, 5000}, {10100, 5010}}, {5000, 5000}},
      // The tick without volume breaks the sum: the next one only re-bases it, the one after adds 100 at 5300.
      {"missing volume", {{10000, 5000}, {kSeriesMissing, 5100}, {10200, 5200}, {10300, 5300}}, {5000, kSeriesMissing, 5000, 5002}},
      // A zero cumulative volume restarts the sum from nothing.
      {"zero volume", {{0, 5000}, {100, 5100}, {300, 5200}}, {kSeriesMissing, 5100, 5166}},
  };
  OpenTickIndexChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QuoteFields> records;
    int time = ChartSeconds(9, 0);
    for (const Tick& t : c.ticks) {
      QuoteFields r = Record({{kTickFieldTime, time++}, {kFieldLast, t.price}});
      if (t.volume != kSeriesMissing) r[kFieldTotalVolume].number = t.volume;
      records.push_back(r);
    }
    ReplaceRecords(kChartDefaultTickFreq, records);
    ASSERT_EQ(Chart()->GetTickCount(Key(), kChartDefaultTickFreq), static_cast<int>(records.size()));
    ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultTickFreq, FALSE, static_cast<int>(records.size())));
    EXPECT_EQ(Averages(), c.averages);
  }
}

TEST_F(TickChartAverageTest, MinutesReadTheirOwnVolumeAndCloseElseTheTicks) {
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(kChartKindClose);
    data.SetShowAvgLine(1);
  });
  ASSERT_FALSE(Chart()->IsDrawSecs());
  AddRecords(kChartDefaultMinuteFreq,
             {Record({{kTickFieldTime, ChartSeconds(9, 0)}, {kMinuteFieldTotalVolume, 10000}, {kMinuteFieldClose, 5000},
                      {kFieldTotalVolume, 1}, {kFieldLast, 1}}),
              // No minute volume or close: the tick fields stand in.
              Record({{kTickFieldTime, ChartSeconds(9, 1)}, {kFieldTotalVolume, 10100}, {kFieldLast, 5010}})});
  ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultMinuteFreq, FALSE, 2));
  EXPECT_EQ(Averages(), (std::vector<int>{5000, 5000}));
  EXPECT_EQ(Chart()->GetAvgSeries()[1].time, ChartSeconds(9, 1));
  // The cursor's minute finds its entry, from either end.
  int index = -1;
  EXPECT_TRUE(Chart()->FindAvgEntry(Key(), ChartSeconds(9, 1, 30), 0, index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(Chart()->FindAvgEntry(Key(), ChartSeconds(9, 0, 59), 2, index));
  EXPECT_EQ(index, 1);  // searched backward, 09:01:00 lies in the minute of 09:00 too (0 to 60 seconds)
  EXPECT_FALSE(Chart()->FindAvgEntry(Key(), ChartSeconds(10, 0), 0, index));
}

TEST_F(TickChartAverageTest, NoSeriesWithoutTheAverageLine) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetShowAvgLine(0); });
  AddRecords(kChartDefaultMinuteFreq, {Record({{kTickFieldTime, ChartSeconds(9, 0)}, {kFieldLast, 5000},
                                               {kFieldTotalVolume, 10}})});
  EXPECT_FALSE(Chart()->BuildAvgSeries(Key(), kChartDefaultMinuteFreq, FALSE, 1));
  EXPECT_TRUE(Chart()->GetAvgSeries().empty());
  EXPECT_FALSE(Chart()->BuildAvgSeries(nullptr, kChartDefaultMinuteFreq, FALSE, 1));
}

// The average of a day, computed plainly from the rules, for the chunked builds to match.
std::vector<int> ReferenceAverages(const std::vector<std::pair<int, int>>& ticks) {
  std::vector<int> out;
  int64_t amount = 0;
  int64_t volume = 0;
  int64_t previous = 0;
  for (const auto& [v, p] : ticks) {
    if (v == kSeriesMissing || v == 0) {
      out.push_back(kSeriesMissing);
      previous = v == 0 ? 0 : -1;
      continue;
    }
    if (previous >= 0) {
      amount += (v - previous) * static_cast<int64_t>(p);
      volume += v - previous;
    }
    previous = v;
    out.push_back(volume != 0 ? static_cast<int>(static_cast<double>(amount) / static_cast<double>(volume))
                              : kSeriesMissing);
  }
  return out;
}

TEST_F(TickChartAverageTest, AppendedChunksGiveTheWholeDaysSeries) {
  OpenTickIndexChart();
  constexpr int kTicks = 400;
  std::vector<std::pair<int, int>> ticks;
  std::vector<QuoteFields> records;
  int cumulative = 0;
  for (int i = 0; i < kTicks; ++i) {
    cumulative += 1 + (i * 7919) % 500;
    int v = cumulative;
    if (i == 97 || i == 250) v = kSeriesMissing;  // breaks of the running sum
    if (i == 180) v = 0;
    const int p = 5000 + (i * 37) % 61 - 30;
    ticks.emplace_back(v, p);
    QuoteFields r = Record({{kTickFieldTime, ChartSeconds(9, 0) + i * 3}, {kFieldLast, p}});
    if (v != kSeriesMissing) r[kFieldTotalVolume].number = v;
    records.push_back(r);
  }
  AddRecords(kChartDefaultTickFreq, records);
  const std::vector<int> reference = ReferenceAverages(ticks);
  ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultTickFreq, FALSE, kTicks));
  const std::vector<int> whole = Averages();
  EXPECT_EQ(whole, reference);
  for (int chunk : {1, 2, 3, 7, 64, 399, kTicks}) {
    SCOPED_TRACE(chunk);
    ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultTickFreq, FALSE, 0));
    for (int end = chunk;; end += chunk) {
      ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultTickFreq, TRUE, std::min(end, kTicks)));
      if (end >= kTicks) break;
    }
    EXPECT_EQ(Averages(), whole);
  }
  // A series asked to continue below where it stands starts over rather than keep stale entries.
  ASSERT_TRUE(Chart()->BuildAvgSeries(Key(), kChartDefaultTickFreq, TRUE, 10));
  EXPECT_EQ(Averages(), std::vector<int>(reference.begin(), reference.begin() + 10));
}

}  // namespace
