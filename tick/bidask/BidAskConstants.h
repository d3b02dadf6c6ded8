#pragma once
// The numbers of the bid/ask statistics pane (pane mode 7): its settings' defaults and ranges, the sampling
// frequencies of its records and the chart types.

#include <cstddef>

#include "config/ValueTests.h"
#include "platform/core/WinTypes.h"

namespace bidask {

// The sampling frequency codes of the pane's records: one a minute, one every five minutes, one per tick time.
inline constexpr int kFreqOneMinute = 101;
inline constexpr int kFreqFiveMinutes = 105;
inline constexpr int kFreqEveryTick = 115;
// Older pages kept the frequency as the minute count.
inline constexpr int kStoredFreqOneMinute = 1;
inline constexpr int kStoredFreqFiveMinutes = 5;

// Chart types 1 to 10; the chart id of a type is the type - 1.
inline constexpr int kFirstType = 1;
inline constexpr int kLastType = 10;
inline constexpr int kDefaultType = 5;
inline constexpr int kChartIdCount = 10;

inline constexpr const char* kDefaultSymbol = "TSE.TW";
inline constexpr int kDefaultCycleTime = 5;
inline constexpr int kDefaultLineWidth = 2;
inline constexpr int kDefaultSplitSize = 1;
inline constexpr int kDefaultDataMode = 1;
inline constexpr int kDefaultUpDownLimit = 1;
// The table's column switches (entry i for column i + 1; the last is kept but shown nowhere) and the four
// settings edited with DataType.
inline constexpr std::size_t kColumnSwitches = 13;
inline constexpr std::size_t kBidAskSets = 4;
// A DataType selects summed series by its non-zero decimal digits; from this value on it names no series.
inline constexpr int kDataTypeLimit = 1000;
// The symbol-list manager's groups of market statistics: their last symbol of a sub-group is a market the pane
// shows.
inline constexpr int kStatisticsGroupType = 4;

}  // namespace bidask

namespace bidask {

// The pane's rows: 13 columns, column 0 the update's time in seconds of the day.
inline constexpr int kRowColumns = 13;
// The missing value of a quote field (its owner: config/ValueTests.h).
using ::kMissingValue;
// The statistics series types (0 the whole market, 1 to 4 its parts) and the tick frequency each is kept at;
// while a selected series has no ticks yet, the whole market is read from the per-trade series instead.
inline constexpr int kSeriesFreqWhole = 33;
inline constexpr int kSeriesFreqPart1 = 35;
inline constexpr int kSeriesFreqPart2 = 36;
inline constexpr int kSeriesFreqPart3 = 37;
inline constexpr int kSeriesFreqPart4 = 34;
inline constexpr int kFallbackSeriesFreq = 2;
inline constexpr int kSeriesTypeWhole = 0;
inline constexpr int kSeriesTypeLast = 4;


// The quote table: its scroll bar (control id, width), the columns, the colours by colour-set index and the
// string ids of its titles and trend texts.
inline constexpr UINT kTableScrollBarId = 8058;
inline constexpr int kTableScrollBarWidth = 15;
inline constexpr int kTableColumns = 13;
inline constexpr int kTableColumnGap = 5;
inline constexpr int kTableLinePadding = 2;
inline constexpr int kTableHeaderPercent = 110;
// A record this long after the session's end is the closing record, which has no trend.
inline constexpr int kTableClosingRecordSeconds = 300;
// The quantities are in 1/10000 of the whole market's series and of the per-trade totals, 1/100 of the parts'.
inline constexpr double kTableDivisorWhole = 10000.0;
inline constexpr double kTableDivisorParts = 100.0;
// The market whose values are counts, shown whole and undivided.
inline constexpr const char* kWholeCountSymbol = "WNEI.TE";

inline constexpr int kColorBackground = 20;
inline constexpr int kColorText = 21;
inline constexpr int kColorSeries1 = 28;
inline constexpr int kColorSeries2 = 29;
inline constexpr int kColorSeries3 = 78;
inline constexpr int kColorLineEven = 58;
inline constexpr int kColorLineOdd = 59;
inline constexpr int kColorTotalsFrame = 126;

inline constexpr int kStrTimeTitle = 40202;
inline constexpr int kStrFirstQuantityTitle = 40203;
inline constexpr int kStrTrendTitle = 40212;
inline constexpr int kStrTotalsTitle = 40243;
// The trend texts, by how the three values stand (A = B = C first, A < B < C last).
inline constexpr int kStrTrendAllEqual = 40227;
inline constexpr int kStrTrendABEqualOverC = 40228;
inline constexpr int kStrTrendABEqualUnderC = 40229;
inline constexpr int kStrTrendAUnderBCEqual = 40230;
inline constexpr int kStrTrendAOverBCEqual = 40231;
inline constexpr int kStrTrendACEqualOverB = 40232;
inline constexpr int kStrTrendACEqualUnderB = 40233;
inline constexpr int kStrTrendCBA = 40234;
inline constexpr int kStrTrendBCA = 40235;
inline constexpr int kStrTrendBAC = 40236;
inline constexpr int kStrTrendCAB = 40237;
inline constexpr int kStrTrendACB = 40238;
inline constexpr int kStrTrendABC = 40239;
// The characters of a trend text that name the first, second and third value, each drawn in its line's colour.
inline constexpr int kStrTrendMarkFirst = 40240;
inline constexpr int kStrTrendMarkSecond = 40241;
inline constexpr int kStrTrendMarkThird = 40242;
// The table's trend columns, and the title string of a column: the numeric columns count on from the time's
// title past the trend columns (the settings sheet names its column switches with them too).
constexpr bool IsTrendColumn(int column) { return column == 4 || column == 8 || column == 12; }
constexpr int ColumnTitleId(int column) {
  return IsTrendColumn(column) ? kStrTrendTitle : kStrTimeTitle + column - column / 4;
}


// The chart: its tab strip (control id, height, the notification codes it sends), the rotation timer, the margin
// right of the plot, the time band's height in smaller digit-font heights (times 2), the grid, the colours and
// the string ids of the tab captions.
inline constexpr UINT kChartTabId = 9120;
inline constexpr int kChartTabHeight = 18;
inline constexpr UINT kTabSelected = 1;
inline constexpr UINT kTabRotateToggled = 7;
inline constexpr UINT_PTR kRotateTimer = 10;
inline constexpr int kChartRightMargin = 18;
inline constexpr int kChartLabelPadding = 6;
inline constexpr int kChartMaxGrid = 3;
inline constexpr int kChartMinPlot = 10;
inline constexpr int kChartFirstHourLabel = 9;
inline constexpr int kChartToolFlags = 4097;
inline constexpr int kColorPlot = 41;
inline constexpr int kColorChartBorder = 70;
inline constexpr int kColorGrid = 73;
inline constexpr int kColorTimeLabel = 74;
inline constexpr int kStrChartTypeFirst = 42030;
inline constexpr int kStrClassVolumeChange = 42040;
inline constexpr int kStrClassCountChange = 42041;
// The captions of the tab strip's rotation switch.
inline constexpr int kStrRotateOn = 40256;
inline constexpr int kStrRotateOff = 40257;

// The chart's cursor labels (control id) and the inspector's texts and colours.
inline constexpr UINT kChartLabelId = 9000;
// The tools' keys of the main plot and of the first record's strip.
inline constexpr const char* kChartMainAreaKey = "1";
inline constexpr const char* kChartStripAreaKey = "FIRST";
// How far the break mark's lines reach either side of the value axis.
inline constexpr int kChartBreakMarkReach = 3;
inline constexpr int kAreaFreqKindMinute = 2;
inline constexpr int kAreaFreqKindFiveMinutes = 3;
inline constexpr int kStrInspSymbol = 39016;
inline constexpr int kStrInspCursor = 39018;
inline constexpr int kStrInspOrders1 = 40206;
inline constexpr int kStrInspRatio1 = 40209;
inline constexpr int kStrInspRatio2 = 40210;
inline constexpr int kStrInspRatio3 = 40211;
inline constexpr int kStrInspQuantityHeading = 40222;
inline constexpr int kStrInspOrderHeading = 40223;
inline constexpr int kStrInspRatioHeading = 40224;
inline constexpr int kStrInspCountQuantityHeading = 40225;
inline constexpr int kStrInspCountOrderHeading = 40226;
inline constexpr int kStrInspLessTrade1 = 40244;
inline constexpr int kStrInspSummedQuantityHeading = 40250;
inline constexpr int kStrInspSummedOrderHeading = 40251;
inline constexpr int kStrInspLine = 43758;
inline constexpr int kStrInspLineCounts = 43759;
inline constexpr int kColorInspSeries1 = 76;
inline constexpr int kColorInspSeries2 = 77;

// The split window: the size below which no bar is dragged.
inline constexpr int kSplitMinDragSize = 4;

}  // namespace bidask
