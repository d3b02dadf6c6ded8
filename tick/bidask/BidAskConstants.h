#pragma once
// The numbers of the bid/ask statistics pane (pane mode 7): its settings' defaults and ranges, the sampling
// frequencies of its records and the chart types.

#include <cstddef>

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
inline constexpr int kMissingValue = -2147483648;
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

}  // namespace bidask
