// The intraday chart's indicator sub-chart on a real page (offscreen): the series made for the indicator of the
// settings, its lines in the indicator area, the scale following its range, its inspector rows, indicators 67 and
// 68 from the frequency-2 ticks, the strip a new record invalidates; and the seconds line of the seconds chart.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "frame/Monitor.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickModeData.h"
#include "tick/tests/TickChartSeriesData.h"

namespace {

constexpr int kIndTestSessions = 9001330;
constexpr int kIndTestBand = 41;
constexpr int kIndTestLineFirst = 76;
constexpr int kIndTestLineSecond = 77;
// Indicator 5: two lines from fields 72 and 74 of series 8; indicator 37: one line from field 66 of the trades.
constexpr int kIndTestPair = 5;
constexpr int kIndTestPairSeries = 8;
constexpr int kIndTestPairFirst = 72;
constexpr int kIndTestPairSecond = 74;
constexpr int kIndTestSingle = 37;
// Indicator 6: the share of field 72 in fields 72 and 74, in percent.
constexpr int kIndTestRatio = 6;
constexpr int kIndTestMinutes = 120;
// Frequency-2 fields of indicators 67 and 68.
constexpr int kIndTestFreqSpecial = 2;
constexpr int kIndTestVolumeNone = 1;
constexpr int kIndTestVolumeSeparate = 2;
constexpr int kIndTestTitleRows = 24;
constexpr int kIndTestMinuteVolume = 515;

class TickChartIndicatorTest : public TickChartSeriesTest {
 protected:
  void OpenIndicatorChart(int indicator, int chart, int volume = kIndTestVolumeNone) {
    OpenChart({kIndTestSessions}, [&](CTickModeData& data) {
      data.SetVolume(volume);
      data.SetChart(chart);
      data.SetShowInd(1);
      data.SetInd(indicator);
    });
    SizeChart(640, 420);
    Reload();
  }
  // Minute m of the day from 09:00: indicator 5's two values rise and fall across the morning.
  static int PairFirst(int m) { return 1000 + 10 * m; }
  static int PairSecond(int m) { return 2000 - 5 * m; }
  void AddPairRecords(int from, int to) {
    std::vector<QuoteFields> records;
    for (int m = from; m < to; ++m) {
      records.push_back(Record({{kTickFieldTime, ChartSeconds(9, m)},
                                {kIndTestPairFirst, PairFirst(m)},
                                {kIndTestPairSecond, PairSecond(m)}}));
    }
    AddRecords(kIndTestPairSeries, records);
  }
  void AddSingleTrades(int count) {
    std::vector<QuoteFields> records;
    for (int i = 0; i < count; ++i) {
      records.push_back(Record({{kTickFieldTime, ChartSeconds(9, i)},
                                {kFieldLast, 5000 + i % 7},
                                {kTickFieldBasis, (i % 30) * 4 - 60}}));
    }
    AddRecords(kChartDefaultTickFreq, records);
  }
  // Minute bars for the price line and the volume under it, for the person looking at the picture.
  void AddMinuteBars(int count) {
    std::vector<QuoteFields> records;
    for (int m = 0; m < count; ++m) {
      const int price = 5000 + (m % 20) * 3 - (m / 20) * 4;
      records.push_back(Record({{kTickFieldTime, ChartSeconds(9, m)}, {kFieldLast, price},
                                {kMinuteFieldOpen, price - 2}, {kMinuteFieldHigh, price + 3},
                                {kMinuteFieldLow, price - 4}, {kMinuteFieldClose, price},
                                {kIndTestMinuteVolume, 100 + (m * 37) % 400}}));
    }
    AddRecords(kChartDefaultMinuteFreq, records);
  }
  CRect IndicatorArea() {
    TickChartLayout layout;
    EXPECT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
    return layout.indicator;
  }
  // The indicator area without the rows of its title in the top-left corner.
  static CRect BelowTitle(CRect area) {
    area.top += kIndTestTitleRows;
    return area;
  }
  // Pixels of a colour-set colour inside a rectangle of the chart's picture.
  int CountColour(const CRect& rect, int colour) {
    const COLORREF wanted = Chart()->GetColorSet()->GetColor(colour);
    WindowPicture picture(Chart());
    EXPECT_TRUE(picture.ok);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x)
        if (picture.At(x, y) == wanted) ++count;
    return count;
  }
};

// The indicator of the settings gets its series; its lines are drawn in the indicator area in their colours, on
// the time chart (one point per minute) and on the tick-index chart (one point per tick).
TEST_F(TickChartIndicatorTest, TheIndicatorsLinesAreDrawnInTheIndicatorArea) {
  const CColorSet* colours = nullptr;
  struct Row {
    int indicator;
    int chart;
    int volume;
    std::vector<int> lineColours;
    const char* picture;
  };
  for (const Row& row :
       {Row{kIndTestPair, 1, kIndTestVolumeSeparate, {kIndTestLineFirst, kIndTestLineSecond}, "vk_tick_chart_indicator.png"},
        Row{kIndTestSingle, kChartKindTickIndex, kIndTestVolumeNone, {kIndTestLineFirst},
            "vk_tick_chart_indicator_ticks.png"}}) {
    OpenIndicatorChart(row.indicator, row.chart, row.volume);
    CQuoteStore::SetField(kHostListed, kFieldReference, 5000);
    Key()->UpdateQuote();
    AddSingleTrades(kIndTestMinutes);
    AddMinuteBars(kIndTestMinutes);
    if (row.indicator == kIndTestPair) AddPairRecords(0, kIndTestMinutes);
    Chart()->OnSymbolChanged();
    Chart()->OnIndicatorChanged();
    Reload();
    ASSERT_EQ(Chart()->GetIndicatorId(), row.indicator);
    BOOL has = FALSE;
    EXPECT_TRUE(Chart()->HasIndValueData(&has));
    EXPECT_TRUE(has);
    colours = Chart()->GetColorSet();
    ASSERT_NE(colours, nullptr);
    TickChartLayout layout;
    ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
    const CRect area = layout.indicator;
    ASSERT_FALSE(area.IsRectEmpty());
    if (row.volume == kIndTestVolumeSeparate) {
      EXPECT_GE(area.top, layout.volume.bottom) << "the indicator stands under the volume area";
    }
    for (int colour : row.lineColours) {
      ASSERT_NE(colours->GetColor(colour), colours->GetColor(kIndTestBand)) << colour;
      EXPECT_GT(CountColour(BelowTitle(area), colour), 50) << row.indicator << " colour " << colour;
    }
    const std::string path = (std::filesystem::path(::testing::TempDir()) / row.picture).string();
    EXPECT_TRUE(RenderToPng(Chart(), path)) << path;
    ClosePage();
  }
}

// The scale follows the range of the shown values, its labels run from its bottom up within it, and an indicator
// without values draws nothing.
TEST_F(TickChartIndicatorTest, TheScaleAndItsLabelsFollowTheIndicatorsRange) {
  OpenIndicatorChart(kIndTestPair, 1);
  const CRect area = IndicatorArea();
  Chart()->OnIndicatorChanged();
  EXPECT_EQ(CountColour(BelowTitle(area), kIndTestLineFirst), 0) << "no values, no line";
  AddPairRecords(0, kIndTestMinutes);
  Chart()->OnIndicatorChanged();
  const double lowest = std::min(PairFirst(0), PairSecond(kIndTestMinutes - 1));
  const double highest = std::max(PairFirst(kIndTestMinutes - 1), PairSecond(0));
  EXPECT_LE(Chart()->GetIndMin(), lowest);
  EXPECT_GE(Chart()->GetIndMax(), highest);
  // The scale is no wider than a few steps beyond the values.
  EXPECT_LT(Chart()->GetIndMax() - Chart()->GetIndMin(), 3 * (highest - lowest));
  const auto& labels = Chart()->GetIndLabels();
  EXPECT_DOUBLE_EQ(labels[0], Chart()->GetIndMin());
  for (size_t i = 1; i < labels.size() && labels[i] != 0; ++i) {
    EXPECT_GT(labels[i], labels[i - 1]) << i;
    EXPECT_LE(labels[i], Chart()->GetIndMax()) << i;
  }
  // A line's highest value stands at the top part of the area, its lowest near the bottom.
  const int top = Chart()->IndValueToY(highest, area.top, area.bottom);
  const int bottom = Chart()->IndValueToY(lowest, area.top, area.bottom);
  EXPECT_LT(top, bottom);
  EXPECT_GE(top, area.top);
  EXPECT_LT(bottom, area.bottom);
}

// At a minute the inspector lists the indicator bar's time and one row per line with its value and colour; the
// indicator bar under an x is the minute drawn there.
TEST_F(TickChartIndicatorTest, TheInspectorRowsListTheLinesValuesAtAMinute) {
  OpenIndicatorChart(kIndTestPair, 1);
  AddPairRecords(0, kIndTestMinutes);
  Chart()->OnIndicatorChanged();
  const CRect area = IndicatorArea();
  for (int minute : {0, 10, 75}) {
    int bar = -1;
    ASSERT_TRUE(Chart()->XToIndicatorIndex(area, Chart()->IndicatorIndexToX(minute), bar));
    EXPECT_EQ(bar, minute);
    std::vector<InspectorRow> rows;
    ASSERT_EQ(Chart()->FillIndicatorInspectorRows(minute, Key(), rows), 3);
    EXPECT_EQ(rows[0].label, LoadString(39133));
    EXPECT_EQ(rows[0].value, StrFormat("%02d:%02d:00", 9 + minute / 60, minute % 60));
    EXPECT_EQ(rows[0].color, 78);
    const int values[] = {PairFirst(minute), PairSecond(minute)};
    const int lineColours[] = {kIndTestLineFirst, kIndTestLineSecond};
    for (int line = 0; line < 2; ++line) {
      const InspectorRow& row = rows[static_cast<size_t>(line + 1)];
      EXPECT_FALSE(row.label.empty());
      EXPECT_EQ(row.value.rfind(std::to_string(values[line]), 0), 0u) << row.value;
      EXPECT_EQ(row.color, lineColours[line]);
    }
  }
  // A bar past the indicator's last one has no rows.
  std::vector<InspectorRow> rows;
  EXPECT_EQ(Chart()->FillIndicatorInspectorRows(kIndTestMinutes, Key(), rows), 0);
  EXPECT_TRUE(rows.empty());
}

// A ratio indicator is scaled 0 to 100 and labelled in quarters whatever its values; its inspector row is its one
// line's value as a percentage.
TEST_F(TickChartIndicatorTest, ARatioIndicatorIsScaledZeroToHundredAndWrittenAsAPercentage) {
  OpenIndicatorChart(kIndTestRatio, 1);
  AddPairRecords(0, kIndTestMinutes);
  Chart()->OnIndicatorChanged();
  ASSERT_NE(Chart()->GetIndValue(), nullptr);
  EXPECT_EQ(Chart()->GetIndValue()->IsPercent(), 1);
  EXPECT_DOUBLE_EQ(Chart()->GetIndMin(), 0);
  EXPECT_DOUBLE_EQ(Chart()->GetIndMax(), 100);
  CRect area;
  int rows = 0;
  int uncut = 0;
  ASSERT_TRUE(Chart()->GetIndicatorAreaRect(nullptr, area));
  ASSERT_TRUE(Chart()->CalcIndLabelRows(nullptr, area, rows, uncut));
  const auto& labels = Chart()->GetIndLabels();
  if (uncut >= 5) {
    EXPECT_EQ(std::vector<double>(labels.begin(), labels.end()), (std::vector<double>{0, 25, 50, 75, 100}));
  } else if (uncut >= 3) {
    EXPECT_EQ(std::vector<double>(labels.begin(), labels.begin() + 3), (std::vector<double>{0, 50, 100}));
  }
  std::vector<InspectorRow> inspector;
  ASSERT_EQ(Chart()->FillIndicatorInspectorRows(0, Key(), inspector), 2);
  const double ratio = 100.0 * PairFirst(0) / (PairFirst(0) + PairSecond(0));
  EXPECT_EQ(inspector[1].value, StrFormat("%.2f", ratio) + LoadString(39182));
  EXPECT_EQ(inspector[1].label, LoadString(39190));
}

// The drawing tools' span of the indicator area runs from its first shown bar to its last; it is empty without
// values.
TEST_F(TickChartIndicatorTest, TheToolSpanOfTheIndicatorAreaRunsOverItsBars) {
  OpenIndicatorChart(kIndTestPair, 1);
  Chart()->OnIndicatorChanged();
  const CRect area = IndicatorArea();
  int first = 0;
  int last = 0;
  EXPECT_TRUE(Chart()->GetDataSpanRect(area, kChartAreaIndicator, &first, &last).IsRectEmpty());
  AddPairRecords(0, kIndTestMinutes);
  Chart()->OnIndicatorChanged();
  const CRect span = Chart()->GetDataSpanRect(area, kChartAreaIndicator, &first, &last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, kIndTestMinutes - 1);
  EXPECT_EQ(span.left, Chart()->IndicatorIndexToX(0));
  EXPECT_EQ(span.right, Chart()->IndicatorIndexToX(kIndTestMinutes - 1));
  EXPECT_EQ(span.top, area.top);
  EXPECT_LT(span.right, area.right);
}

// Indicators 67 and 68 set the minute's frequency-2 value (field 40 or 42) against the minute's cumulative volume
// (field 517): the first value, the volume and their difference; a negative value gives no difference.
TEST_F(TickChartIndicatorTest, IndicatorsSixtySevenAndSixtyEightReadTheFrequencyTwoFields) {
  struct Row {
    int indicator;
    std::vector<double> first;
    std::vector<double> result;
  };
  for (const Row& row : {Row{kChartIndicatorMinuteA, {500, 700, -5}, {400, 450, kIndValueMissing}},
                         Row{kChartIndicatorMinuteB, {300, 350, 90}, {200, 100, -210}}}) {
    OpenIndicatorChart(row.indicator, 1);
    AddRecords(kChartDefaultMinuteFreq, {Record({{kTickFieldTime, ChartSeconds(9, 0)}, {kMinuteFieldTotalVolume, 100}}),
                                         Record({{kTickFieldTime, ChartSeconds(9, 1)}, {kMinuteFieldTotalVolume, 250}}),
                                         Record({{kTickFieldTime, ChartSeconds(9, 2)}, {kMinuteFieldTotalVolume, 300}})});
    AddRecords(kIndTestFreqSpecial,
               {Record({{kTickFieldTime, ChartSeconds(9, 0, 10)}, {kTickFieldBidOrderVolume, 500}, {kTickFieldAskOrderVolume, 300}}),
                Record({{kTickFieldTime, ChartSeconds(9, 1, 20)}, {kTickFieldBidOrderVolume, 700}, {kTickFieldAskOrderVolume, 350}}),
                Record({{kTickFieldTime, ChartSeconds(9, 2, 5)}, {kTickFieldBidOrderVolume, -5}, {kTickFieldAskOrderVolume, 90}})});
    Chart()->OnIndicatorChanged();
    CIndValue* series = Chart()->GetIndValue();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->GetIndicatorID(), row.indicator);
    ASSERT_EQ(series->GetItemCount(), 3) << row.indicator;
    ASSERT_EQ(series->GetMinuteCount(), 3);
    const double volumes[] = {100, 250, 300};
    for (size_t i = 0; i < 3; ++i) {
      const IndValueItem& item = series->GetItemArray()[i];
      EXPECT_EQ(item.time, ChartSeconds(9, static_cast<int>(i)));
      EXPECT_DOUBLE_EQ(item.value1, row.first[i]) << row.indicator << " " << i;
      EXPECT_DOUBLE_EQ(item.value2, volumes[i]);
      EXPECT_DOUBLE_EQ(item.result, row.result[i]) << row.indicator << " " << i;
      EXPECT_DOUBLE_EQ(series->GetMinuteArray()[i].result, row.result[i]);
    }
    ClosePage();
  }
}

// An indicator whose records reach outside the symbol's sessions widens them to its first and last record.
TEST_F(TickChartIndicatorTest, TheSessionsWidenToTheIndicatorsFirstAndLastRecord) {
  OpenIndicatorChart(kChartIndicatorMinuteA, 1);
  AddRecords(kChartDefaultMinuteFreq, {Record({{kTickFieldTime, ChartSeconds(9, 0)}, {kMinuteFieldTotalVolume, 10}})});
  AddRecords(kIndTestFreqSpecial, {Record({{kTickFieldTime, ChartSeconds(8, 50, 5)}, {kTickFieldBidOrderVolume, 1}}),
                                   Record({{kTickFieldTime, ChartSeconds(11, 0, 5)}, {kTickFieldBidOrderVolume, 2}}),
                                   Record({{kTickFieldTime, ChartSeconds(14, 10, 5)}, {kTickFieldBidOrderVolume, 3}})});
  Chart()->OnIndicatorChanged();
  ASSERT_EQ(Chart()->GetSessionCount(), 1);
  const UINT start = Chart()->GetSessionStarts()[0];
  const UINT end = Chart()->GetSessionEnds()[0];
  ASSERT_EQ(start, static_cast<UINT>(ChartSeconds(9, 0)));
  ASSERT_LT(end, static_cast<UINT>(ChartSeconds(14, 10)));
  Chart()->WidenSessionsToIndicator();
  EXPECT_EQ(Chart()->GetSessionStarts()[0], static_cast<UINT>(ChartSeconds(8, 50)));
  EXPECT_EQ(Chart()->GetSessionEnds()[0], static_cast<UINT>(ChartSeconds(14, 10)));
  // Records inside the sessions change nothing.
  Chart()->ReloadChartSetup();
  ReplaceRecords(kIndTestFreqSpecial, {Record({{kTickFieldTime, ChartSeconds(10, 0, 5)}, {kTickFieldBidOrderVolume, 1}})});
  Chart()->OnIndicatorChanged();
  Chart()->WidenSessionsToIndicator();
  EXPECT_EQ(Chart()->GetSessionStarts()[0], start);
  EXPECT_EQ(Chart()->GetSessionEnds()[0], end);
}

// A new record invalidates a strip of the indicator area's full height that covers the newest record's x and
// leaves most of the day out.
TEST_F(TickChartIndicatorTest, TheStripOfANewRecordCoversTheIndicatorsNewestX) {
  OpenIndicatorChart(kIndTestPair, 1);
  AddPairRecords(0, kIndTestMinutes);
  Chart()->OnIndicatorChanged();
  const CRect area = IndicatorArea();
  {
    WindowPicture painted(Chart());  // the whole drawing fills the strip's cache entry
    ASSERT_TRUE(painted.ok);
  }
  AddPairRecords(kIndTestMinutes, kIndTestMinutes + 1);
  ASSERT_TRUE(Chart()->RecalcIndicator());
  CRect strip;
  ASSERT_TRUE(Chart()->CalcIndicatorStrip(strip));
  const int newest = Chart()->IndicatorIndexToX(kIndTestMinutes);
  EXPECT_LE(strip.left, newest);
  EXPECT_GT(strip.right, newest);
  EXPECT_EQ(strip.top, area.top);
  EXPECT_EQ(strip.bottom, area.bottom);
  EXPECT_LT(strip.Width(), area.Width() / 4);
  EXPECT_GE(Chart()->GetDrawCache().entries[kDrawCacheIndicator].index, 0);
}

// The seconds chart draws its buckets: the line reaches the day's highest and lowest trade, which become the
// extremes the labels mark.
TEST_F(TickChartIndicatorTest, TheSecondsChartDrawsItsBucketsAndTheirExtremes) {
  // The bucket width follows the widest monitor: a full-HD one gives buckets of a few seconds.
  CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1920, 1080)}; });
  ASSERT_TRUE(CMonitor::Init());
  OpenChart({kIndTestSessions}, [](CTickModeData& data) {
    data.SetVolume(kIndTestVolumeNone);
    data.SetChart(kChartKindSecs);
  });
  SizeChart(640, 420);
  Reload();
  CQuoteStore::SetField(kHostListed, kFieldReference, 5000);
  Key()->UpdateQuote();
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 200; ++i) trades.emplace_back(ChartSeconds(9, 0, 7 * i), 5000 + (i % 25) * 2 - (i == 150 ? 80 : 0));
  // The minutes the trades make, so the price scale holds the day's range.
  std::vector<QuoteFields> minutes;
  for (const auto& [time, price] : trades) {
    const int minute = time / 60 * 60;
    if (minutes.empty() || minutes.back()[kTickFieldTime].number != minute) {
      minutes.push_back(Record({{kTickFieldTime, minute}, {kMinuteFieldOpen, price}, {kMinuteFieldHigh, price},
                                {kMinuteFieldLow, price}}));
    }
    QuoteFields& bar = minutes.back();
    bar[kMinuteFieldHigh].number = std::max<int>(bar[kMinuteFieldHigh].number, price);
    bar[kMinuteFieldLow].number = std::min<int>(bar[kMinuteFieldLow].number, price);
    bar[kMinuteFieldClose].number = price;
    bar[kFieldLast].number = price;
  }
  AddRecords(kChartDefaultMinuteFreq, minutes);
  AddTicks(kChartDefaultTickFreq, trades);
  // The day's ticks arrive with the symbol: the buckets are filled whole.
  Chart()->OnSymbolChanged();
  ASSERT_TRUE(Chart()->IsSecsChartActive());
  ASSERT_GT(Chart()->GetSecsCount(), 0);
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(Chart()->GetMaxPriceDrawn(), 5048);
  EXPECT_EQ(Chart()->GetMinPriceDrawn(), 5000 + (150 % 25) * 2 - 80);
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "vk_tick_chart_seconds.png").string();
  EXPECT_TRUE(RenderToPng(Chart(), path));
  ClosePage();
  CMonitor::SetSource({});
  CMonitor::Init();
}

// The cursor's value text of a theoretical price keeps two decimals where the scale shows whole units.
TEST_F(TickChartIndicatorTest, TheCursorReadsATheoreticalPriceToTheCent) {
  constexpr int kTheoryIndicator = 57;
  constexpr int kOptionSeries = 21;
  OpenIndicatorChart(kTheoryIndicator, 1);
  std::vector<QuoteFields> records;
  for (int m = 0; m < 30; ++m) {
    records.push_back(Record({{kTickFieldTime, ChartSeconds(9, m)}, {kFieldTheoreticalPrice, 12000 + 5 * m}}));
  }
  AddRecords(kOptionSeries, records);
  Chart()->OnIndicatorChanged();
  Reload();
  ASSERT_EQ(Chart()->GetIndicatorId(), kTheoryIndicator);
  const CRect area = IndicatorArea();
  ASSERT_FALSE(area.IsRectEmpty());
  const int y = Chart()->IndValueToY(12345.0, area.top, area.bottom);
  std::string value;
  std::string time;
  ASSERT_TRUE(Chart()->FormatValueAt(kChartAreaIndicator, Key(), y, 10, value, time, FALSE));
  EXPECT_NE(value.find('.'), std::string::npos) << value;
  EXPECT_EQ(value.size() - value.find('.'), 3u) << value;
  EXPECT_EQ(time, "09:10:00");
  ClosePage();
}

}  // namespace
