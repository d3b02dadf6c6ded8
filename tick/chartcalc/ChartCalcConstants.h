#pragma once
// The numbers of the intraday chart calculators (layout, price, volume and time scales, the time and value map and
// the benchmark keys) that the Hong Kong tick chart and the market panes' minute chart share.

namespace chartcalc {

// The quote library's tick series and minute series (whose price is the minute's close, kMinuteFieldClose).
constexpr int kFreqTicks = 1;
constexpr int kFreqMinutes = 50;

// Symbol types the rules tell apart.
constexpr int kTypeStock = 1;
constexpr int kTypeCapped = 9;         // the part above the reference takes at most five sixths of the panel
constexpr int kTypeSignedPrices = 6;   // with sub-type 1 its prices may go to 0 or below
constexpr int kSubTypeSignedPrices = 1;
constexpr int kTypeAligned = 17;       // ranges aligned to ten ticks
constexpr int kTypeFutures = 15;
constexpr int kCappedRatio = 5;

// Scale kinds (YScale) and the rules they pick.
constexpr int kYScaleLimitsOrAuto = 1;
constexpr int kYScaleLimitsIfAny = 2;
constexpr int kYScaleActual = 3;
constexpr int kYScalePercent = 4;
constexpr int kYScaleSymmetric = 5;
constexpr int kRuleLimits = 2;
constexpr int kRuleAuto = 3;
constexpr int kRulePercent = 4;
// Symbol classes: 1 stocks with limits, 2 indices, 3 symmetric ranges, 4 the actual span.
constexpr int kClassLimits = 1;
constexpr int kClassIndex = 2;
constexpr int kClassSymmetric = 3;
constexpr int kClassActual = 4;
// Split kinds of the price panel.
constexpr int kSplitSymmetric = 1;
constexpr int kSplitTwoPart = 2;
constexpr int kSplitSingle = 3;

// The automatic range grows by half a percent each way (thousandths).
constexpr double kExpandWide = 1005.0;
constexpr double kExpandNarrow = 995.0;
constexpr double kExpandBase = 1000.0;
// Percent steps of the indices' table and of the symmetric table.
constexpr double kIndexSteps[] = {2, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500};
constexpr double kSymmetricSteps[] = {0.5, 2,    3,    4,    5,    7,    10,   15,   25,   50,   100,  200,
                                      300, 500,  1000, 1150, 1300, 1500, 1650, 1800, 2000, 2300, 2500, 3000};
constexpr double kSymmetricMinRatio = 1.005;
constexpr double kSymmetricMinPercent = 0.5;
// An index label keeps about four integer digits.
constexpr int kIndexKeptDigits = 4;
constexpr int kAlignTicks = 10;
constexpr int kAlignMinTicks = 20;
constexpr double kPercentEpsilon = 0.0001;

// Label slots: ten price slots (nine used), four volume slots, three labels a side.
constexpr int kPriceLabelSlots = 10;
constexpr int kPriceLabelsUsed = 9;
constexpr int kVolumeLabelSlots = 4;
constexpr int kLabelsPerSide = 3;
// The label row is the height of "0" times 108 %.
constexpr int kLabelHeightPercent = 108;

// Layout: the price panel keeps the chart's height less 33 %, and 3 pixels separate the label columns.
constexpr int kVolumePartPercent = 33;
constexpr int kChartGap = 3;
constexpr int kMinLabelWidth = 3;
constexpr int kNarrowLabelWidth = 2;
constexpr int kMinAxisHeights = 3;

// Sessions: the minutes added after the close, and how many sessions each form reads.
constexpr int kExtensionLong = 10;
constexpr int kExtensionShort = 7;
constexpr int kMaxSessions = 3;
constexpr int kDaySeconds = 86400;

// Minute volumes: the arrays grow by 100 entries; the volume step takes 120 % of the maximum.
constexpr int kMinuteGrowth = 100;
constexpr int kVolumeStepHeadroom = 12;
constexpr double kVolumeStepTable[] = {1, 2, 3, 5, 10, 15, 20, 25};
constexpr double kVolumeStepShare = 0.25;
constexpr int kVolumeStepEmpty = 6;
constexpr int kVolumeStepSmall = 5;
constexpr int kVolumeStepDigits = 2;
constexpr int kVolumeMaxRatio = 2;
constexpr double kVolumeRound = 0.0001;

// The tick searches narrow coarsely while more than ten ticks remain.
constexpr int kNarrowMin = 10;
constexpr int kNarrowWide = 100;
constexpr int kNarrowShort = 40;
constexpr int kNarrowFixedStride = 5;

// Texts the layout and the labels measure.
constexpr const char kSampleTime[] = "00:00";
constexpr const char kSampleDigit[] = "0";
constexpr const char kSampleIndent[] = "0.";
constexpr const char kSamplePrice[] = "00.00";

// The Y label setting that shows the change from the reference in percent, the line colour setting that colours by
// direction, the volume scale setting that shows the volume panel's labels.
constexpr int kYLabelPercent = 2;
constexpr int kLineColorDirection = 2;
constexpr int kVolumeScaleShown = 1;

}  // namespace chartcalc
