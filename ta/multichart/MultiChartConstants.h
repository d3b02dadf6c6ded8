#pragma once
// The numbers of the multi-chart pane (pane mode 12): its cells, sessions, scales and layout.

#include "config/FontSize.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"

namespace multichart {

// A cell's axis: up to four sessions; after the last one the axis runs on 10 minutes (indices, futures, with the
// mark symbol shown, and the mark itself) or 7.
constexpr int kSessions = 4;
constexpr int kExtraLong = 10;
constexpr int kExtraShort = 7;
constexpr int kLongExtraTypes[] = {2, 3, 4, 11, 15};
constexpr int kSecondsPerDay = 86400;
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

// ---- the grid window ----
// A page shows at most 5 x 5 cells; the grid keeps one record per cell and one for the mark symbol.
constexpr int kMaxCells = 25;
constexpr UINT kGridId = 7850;
constexpr DWORD kGridStyle = 0x52000000;
constexpr UINT kScrollBarId = 7600;
constexpr UINT kCycleButtonId = 7851;
constexpr UINT_PTR kCycleTimer = 7852;
constexpr int kMsPerSecond = 1000;
// The room of the scroll bar and the cycle button along the right (and in a single row, the bottom) edge.
constexpr int kBarSize = 16;
// A cell is at least 30 pixels wide and 20 high.
constexpr int kMinCellWidth = 30;
constexpr int kMinCellHeight = 20;
// Three percentage labels per row: the scale's top, middle and bottom.
constexpr int kLabelSlots = 5;
constexpr int kShownLabels = 3;
// The scale is rounded out to whole percents.
constexpr int kWholePercent = 100;
// Paints slower than this are logged while performance logging is on.
constexpr int kSlowPaintMs = 10;
// The drawing-tool layer may use the modify tool over the cells' price charts only.
constexpr unsigned kToolFlags = 0x410;
// A double-clicked symbol opens through the main frame's function 51.
constexpr int kOpenSymbolFunction = 51;
// Commands of the pane.
constexpr UINT kCmdAddToList = 6120;
// Notification types the grid acts on besides quotes and ticks: a list's group type and its group (after which
// renamed lists are bound again).
constexpr int kNotifyListGroupType = 13;
constexpr int kNotifyListGroup = 14;
// Login-service command notices: the page repaints (25), the grid repaints (31), a list changed (4, 39).
constexpr int kKvsRepaint = 25;
constexpr int kKvsRepaintGrid = 31;
constexpr int kKvsListA = 4;
constexpr int kKvsListB = 39;
// The system colours changed (the window message the pane repaints on).
constexpr UINT kSysColourChange = 0x0015;
// Texts.
constexpr UINT kIdsAddToList = 40031;
constexpr UINT kIdsCycleTip = 43671;
constexpr UINT kIdsEndOfDay = 64615;
constexpr UINT kIdsToolStatus = 43756;
// The symbol status whose names get a coloured background, and the second status of attention and disposal.
constexpr char kStatusHalted = '2';
constexpr char kStatusDelayedOpen = '3';
constexpr char kStatusTrial = '7';
// Colour indexes of the pane's colour set.
namespace colour {
constexpr int kBackground = 20;
constexpr int kEndOfDayText = 21;
constexpr int kCaptionText = 22;
constexpr int kEven = 27;
constexpr int kUp = 28;
constexpr int kDown = 29;
constexpr int kLimitUpBack = 31;
constexpr int kLimitDownBack = 33;
constexpr int kLimitUpText = 347;
constexpr int kLimitDownText = 348;
constexpr int kChartBack = 41;
constexpr int kBorder = 70;
constexpr int kGridLine = 73;
constexpr int kHourLabel = 74;
constexpr int kVolume = 75;
constexpr int kPriceLine = 78;
constexpr int kMarkLine = 79;
constexpr int kFieldText = 91;
constexpr int kHaltedBack = 468;
constexpr int kDelayedOpenBack = 471;
constexpr int kTrialBack = 477;
constexpr int kHaltedMark = 470;
constexpr int kSimMatchMark = 474;
constexpr int kDelayMark = 545;
constexpr int kEndOfDayMark = 546;
constexpr int kClosedMark = 547;
}  // namespace colour
// Caption fields are kept 8 pixels apart; a field's mark or triangle 2 pixels from its text.
constexpr int kCaptionItemGap = 8;
constexpr int kMarkGap = 2;
// The alert icon's side without a caption font.
constexpr int kAlertIconSide = 16;
// Tool-tip ids above this carry the cell and which lines the point lies on.
constexpr int kLineTipBase = 1000000;
constexpr int kTipCellStep = 100;
constexpr int kTipOwnLine = 1;
constexpr int kTipMarkLine = 10;
constexpr int kTipCellScale = 10000;
constexpr int kTipPixelStep = 3;
constexpr int kTipPixelWrap = 100;
// A tool's value this close below a whole hundredth of a percent still lies inside the scale.
constexpr double kValueSlack = 0.0001;
// The cells' tips wrap at 500 pixels.
constexpr int kTipMaxWidth = 500;
constexpr int kStatusIconTip = 1;
// The tool of an alert icon (below the line tools' ids, beside the status icon's).
constexpr int kAlertIconTip = 2;
// The status icon's caption is two sizes below the mode's font.
constexpr int kStatusFontSmaller = 2;

}  // namespace multichart
