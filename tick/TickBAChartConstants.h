#pragma once
// The numbers of the tick pane's bid/ask charts, over the day (kind 12) and of the opening values by day (kind 13):
// their controls, texts, pictures and colours.

#include "platform/core/WinTypes.h"

namespace tickba {

constexpr int kKind = 12;
// The intraday chart's group without its low bit, which would leave the chart to the inspector alone: the line
// tools, the inspector and the modify tool all take it.
constexpr int kToolFlags = 0x1000;
constexpr int kAreaCount = 2;
// The stored figures are kept at the one-minute frequency: a figure's point is a minute of the day.
constexpr int kToolFreq = 2;

// The sub-market buttons and the floating labels of the drawing tools.
constexpr UINT kSubMarketWholeButtonId = 1101;
constexpr UINT kSubMarketNetButtonId = 1102;
constexpr UINT kTimeLabelId = 8999;
constexpr UINT kValueLabelId = 9000;
constexpr UINT kBitmapWhole = 7620;  // 32 x 16 a state, the colour style's picture is the id plus the style
constexpr UINT kBitmapNet = 7686;    // 64 x 16 a state
constexpr int kButtonWholeLeft = 2;
constexpr int kButtonWholeWidth = 32;
constexpr int kButtonNetLeft = 38;
constexpr int kButtonNetWidth = 64;
constexpr int kButtonLowRow = 19;
constexpr int kButtonLowHeight = 16;
constexpr int kButtonRowLeast = 18;
constexpr int kButtonStyles = 6;
constexpr int kButtonLastOwnStyle = 3;  // colour styles of 6 or more show style 3's pictures

// Texts.
constexpr UINT kStrTime = 39003;
constexpr UINT kStrSymbol = 39016;
constexpr UINT kStrNoChart = 39122;   // "this symbol has no" ...
constexpr UINT kStrChartName = 39062;  // ... "bid/ask strength"
constexpr UINT kStrDifference = 40443;
// Series labels by symbol type: the index types 2 and 11 (three series and the difference), types 6 and 9, others.
constexpr UINT kStrIndexSeries = 40430;
constexpr UINT kStrOtherSeries = 40434;
constexpr UINT kStrContractSeries = 40437;
// Units by symbol type: 2, 6 and 9, others.
constexpr UINT kStrUnitIndex = 39114;
constexpr UINT kStrUnitContract = 39112;
constexpr UINT kStrUnitOther = 39110;

// Colours of the pane's colour set.
constexpr int kColorBack = 20;
constexpr int kColorText = 21;
constexpr int kColorSeries1 = 28;
constexpr int kColorSeries2 = 29;
constexpr int kColorSeries3 = 78;
constexpr int kColorPlot = 41;
constexpr int kColorBorder = 70;
constexpr int kColorGrid = 73;
constexpr int kColorHours = 74;
constexpr int kColorLine1 = 76;
constexpr int kColorLine2 = 77;
constexpr int kColorLine3 = 78;
constexpr int kColorCaption = 120;
constexpr int kColorDiffUp = 132;
constexpr int kColorDiffDown = 133;

// Fonts of the pane's settings: the text font and the digit font.
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;

// Lines are drawn only over a plot this high; a partial repaint reaches back to a record this far left.
constexpr int kLeastLinePlot = 16;
constexpr int kRepaintReach = 2;
// Timing lines: painting over 10 ms, a notification from 11 ms.
constexpr int kNotifySlowMs = 11;

// The opening chart: its kind, market buttons, texts, its difference's colour and the daily frequency its
// figures are kept at.
constexpr int kOpenKind = 13;
constexpr UINT kCmdOpenWhole = 1103;
constexpr UINT kCmdOpenNet = 1104;
constexpr UINT kStrOpenChartName = 39063;
constexpr UINT kStrOpenBid = 40441;
constexpr UINT kStrOpenAsk = 40442;
constexpr UINT kStrUnitTitle = 40444;
constexpr int kColorOpenDiff = 34;
constexpr int kOpenToolFreq = 8;
constexpr int kOpenButtonRow = 20;

}  // namespace tickba
