#pragma once
// The numbers of the multi-chart pane (pane mode 12): its cells, sessions, scales and layout.

namespace multichart {

// A cell's axis: up to four sessions; after the last one the axis runs on 10 minutes (indices, futures, with the
// mark symbol shown, and the mark itself) or 7.
constexpr int kSessions = 4;
constexpr int kExtraLong = 10;
constexpr int kExtraShort = 7;
constexpr int kLongExtraTypes[] = {2, 3, 4, 11, 15};
constexpr int kDaySeconds = 86400;
// Line widths: 1 to 5 pixels; any other width draws the price line 2 and the mark line 1 wide.
constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 5;
constexpr int kDefaultPriceLineWidth = 2;
constexpr int kDefaultMarkLineWidth = 1;
// The tick series of minutes with their price and volume.
constexpr int kMinuteSeries = 50;
constexpr int kMinuteSeconds = 60;
constexpr int kMinuteGrowth = 100;
// The volume scale: 6 over an empty day, the maximum + 1 below 5, else 120 % of the maximum.
constexpr int kEmptyVolumeScale = 6;
constexpr int kSmallVolume = 5;
constexpr int kVolumeHeadroomNumerator = 12;
constexpr int kVolumeHeadroomDenominator = 10;
// The percentage scale is in hundredths of a percent.
constexpr double kPercentUnit = 10000.0;
constexpr double kHalfStep = 0.5;
// The label text that sizes the time axis.
constexpr const char kTimeSample[] = "00:00";

}  // namespace multichart
