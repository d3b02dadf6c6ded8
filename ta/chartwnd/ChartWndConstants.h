#pragma once
// Numbers of the K-chart pane's chart windows.

#include "ext/base/FrequencyUtility.h"
#include "pages/tools/ToolConstants.h"
#include "platform/core/WinTypes.h"

namespace chartwnd {

// The time-section drawing tool, usable only on daily kinds of bar charts of stocks.
inline constexpr int kToolTypeTimeSection = 20;
// The drawing-property commands of a selected drawing: its colours, its line.
inline constexpr UINT kCmdToolColor = kToolCmdColor;
inline constexpr UINT kCmdToolLine = kToolCmdLine;
inline constexpr int kFreqDaily = CFrequencyUtility::kDaily;
inline constexpr int kFreqDailyAdjusted = CFrequencyUtility::kDaily + CFrequencyUtility::kAdjustOffset;
inline constexpr int kStockSymbolType = 1;
// The ex-rights marks' balloon: the titles of a mark whose items are all ex-rights, all ex-dividend or mixed,
// and the labels of an item's date line by its kind.
inline constexpr UINT IDS_DR_TITLE_BOTH = 63520;
inline constexpr UINT IDS_DR_TITLE_EX_RIGHTS = 63521;
inline constexpr UINT IDS_DR_TITLE_EX_DIVIDEND = 63522;
inline constexpr UINT IDS_DR_LABEL_BOTH = 63523;
inline constexpr UINT IDS_DR_LABEL_EX_RIGHTS = 63524;
inline constexpr UINT IDS_DR_LABEL_EX_DIVIDEND = 63525;
// While the mouse rests on a title's symbol this timer checks that it is still there.
inline constexpr UINT_PTR kTitleHoverTimerId = 8996;
inline constexpr UINT kTitleHoverTimerMs = 600;
// Main chart types drawn by windows other than the bar chart (point-and-figure, duel, three-line break).
inline constexpr int kOtherWindowChartTypes[] = {3, 4, 6};

// The chart window's geometry: inset of the client rectangle, the gap between areas and under the title.
inline constexpr int kClientInset = 2;
inline constexpr int kAreaGap = 2;
inline constexpr int kTitlePadding = 4;
inline constexpr int kNewsInset = 2;
// The widest value the value axis must show.
inline constexpr const char* kValueAxisSample = "999999.";
// The seven chart areas: the main chart and six sub charts, the last of which may be the news area.
inline constexpr int kAreaCount = 7;
// Steps the tools' text may shrink below the chart's size.
inline constexpr int kToolFontShrinkSteps = 4;
// Ratios of the areas' heights that sum to within these limits need no redistribution.
inline constexpr double kRatioSumLow = 0.99;
inline constexpr double kRatioSumHigh = 1.01;
// The main chart counts as two shares of the height when the areas are shared out equally.
inline constexpr int kMainChartUnits = 2;
inline constexpr int kNewsWndId = 9090;
inline constexpr int kValueLabelId = 9000;
inline constexpr int kScratchBars = 200;
// The symbol edit bar over the title: its width without a title font, its colours in the chart's set.
inline constexpr int kEditBarDefaultWidth = 100;
inline constexpr int kEditBarBackColor = 20;
inline constexpr int kEditBarTextColor = 21;

}  // namespace chartwnd
