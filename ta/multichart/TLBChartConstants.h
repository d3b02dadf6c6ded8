#pragma once
// The numbers of the line-break chart: its boxes, its history steps, its scales and its window.

#include "platform/core/WinTypes.h"

namespace tlbchart {

// ---- boxes ----
constexpr int kMissing = static_cast<int>(0x80000000u);
constexpr double kMissingValue = -2147483648.0;
constexpr double kDirectionUp = 1.0;
constexpr double kDirectionDown = 2.0;
constexpr int kValueTop = 0;
constexpr int kValueBottom = 1;
constexpr int kValueDirection = 2;
// The starting extremes of the look-back over the last boxes.
constexpr double kLookBackMax = -10000000.0;
constexpr double kLookBackMin = 100000000.0;
// The line count a setting that cannot be read gives: none, so no boxes.
constexpr int kNoLineCount = -1;

// ---- history ----
// History is asked in steps of this many bars until three screens of boxes are held.
constexpr int kRequestStep = 200;
constexpr int kScreensOfBoxes = 3;
// The slots an empty client counts.
constexpr int kEmptyClientSlots = 200;
// A date the library gives for "no date".
constexpr int kEpochDate = 19700101;
// Quarterly, half-yearly and yearly steps in months.
constexpr int kQuarterMonths = 3;
constexpr int kHalfYearMonths = 6;
constexpr int kYearMonths = 12;
// Status codes of field 5 under which the price and volume are the newest tick's.
constexpr int kStatusTickPrice1 = 52;
constexpr int kStatusTickPrice2 = 53;
// The symbol type whose close is field 49 and whose axis steps in tens.
constexpr int kTensSymbolType = 17;
// The symbol type whose volume is its field 52's text.
constexpr int kTextVolumeSymbolType = 12;
// The symbol type whose prices the limits widen.
constexpr int kLimitSymbolType = 1;
// A symbol of this type and sub-type has no line-break chart.
constexpr int kExcludedType = 6;
constexpr int kExcludedSubType = 1;

// ---- scales ----
constexpr int kAreaCount = 7;
constexpr double kRangeResetMax = -100000000.0;
constexpr double kRangeResetMin = 1000000000.0;
constexpr double kRangeStartMax = -100000000.0;
constexpr double kRangeStartMin = 100000000.0;
// Box widths of the slots: entry k is 2k + 1 (entry 0 is 3 too).
constexpr int kWidestBoxEntry = 20;
constexpr int kNarrowestBox = 3;
// Margins of the price range in percent: below 10 units, below 40, and otherwise.
constexpr int kSmallRange = 10;
constexpr int kMiddleRange = 40;
constexpr int kSmallMarginPercent = 50;
constexpr int kMiddleMarginPercent = 10;
constexpr int kLargeMarginPercent = 3;
// Two price labels stand at least the font height plus this far apart.
constexpr int kLabelGap = 4;
constexpr int kTensStep = 10;
// A unit of whole prices when the minimum is this many ticks and this many units.
constexpr int kWholeUnitTicks = 10000;
constexpr int kWholeUnitPrice = 1000;

}  // namespace tlbchart

namespace tlbchart {

// ---- painting ----
// Colour-set indexes.
constexpr int kColorBackground = 0;
constexpr int kColorWindow = 20;
constexpr int kColorText = 21;
constexpr int kColorUp = 28;
constexpr int kColorDown = 29;
constexpr int kColorChart = 41;
constexpr int kColorFrame = 70;
constexpr int kColorGrid = 73;
constexpr int kColorGridBack = 20;
constexpr int kColorTimeText = 74;
constexpr int kColorActiveFrame = 349;

// ---- window ----
constexpr int kBorder = 2;
constexpr int kTitlePadding = 4;
constexpr DWORD kTLBToolFlags = 0x3002;
constexpr const char* kAreaKey = "5";
constexpr const char* kValueAxisSample = "999999.";
constexpr int kDefaultRightSpace = 3;
// Scrolling left to within this many boxes of the oldest loads more history; the view then starts at it.
constexpr int kHistoryEdge = 18;

}  // namespace tlbchart

namespace tlbchart {

// ---- read-outs ----
// Texts: the state of a box, the line count's label, the box's start and end, the status
// line and its dates.
constexpr UINT kStrUpAfterUp = 41196;
constexpr UINT kStrDownAfterDown = 41197;
constexpr UINT kStrUpTurn = 41198;
constexpr UINT kStrDownTurn = 41199;
constexpr UINT kStrLineCount = 47375;
constexpr UINT kStrStart = 41230;
constexpr UINT kStrEnd = 41231;
constexpr UINT kStrStatus = 43754;
constexpr UINT kStrStatusYear = 41205;
constexpr UINT kStrStatusMonth = 41204;
constexpr UINT kStrStatusDay = 43760;
constexpr UINT kStrStatusMinute = 41200;
constexpr UINT kStrStatusSecond = 41201;
// The date kind under which a box is found by its trading date.
constexpr int kDateKindTrading = 4;
// The date kind the window's read-outs find boxes under: their end dates.
constexpr int kDateKindEnd = 5;
// The read-outs' row labels: the date, the name, the value at the cursor, open, high, low, close, volume,
// change, and the box's top and bottom.
constexpr UINT kStrRowDate = 39003;
constexpr UINT kStrRowName = 39016;
constexpr UINT kStrRowCursor = 39018;
constexpr UINT kStrRowOpen = 41051;
constexpr UINT kStrRowHigh = 41052;
constexpr UINT kStrRowLow = 41053;
constexpr UINT kStrRowClose = 41054;
constexpr UINT kStrRowVolume = 41058;
constexpr UINT kStrRowChange = 41064;
constexpr UINT kStrRowBoxTop = 44094;
constexpr UINT kStrRowBoxBottom = 44095;

}  // namespace tlbchart

namespace tlbchart {

// The time axis's month, day, hour and minute.
constexpr UINT kStrAxisMinute = 41202;

}  // namespace tlbchart
