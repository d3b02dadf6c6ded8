#pragma once
// Numbers of the comparison charts.

#include <cstddef>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

namespace compare {

// The drawing tools' area of the two-symbol chart and the tool kinds it hosts (those of the K chart).
inline constexpr const char* kDuelAreaKey = "4";
inline constexpr unsigned kDuelToolFlags = 0x3002;
// Colours of the set: the window, the plot, the main and the compare series, the time axis' labels.
inline constexpr int kClrDuelBack = 20;
inline constexpr int kClrDuelPlot = 41;
inline constexpr int kClrDuelMain = 224;
inline constexpr int kClrDuelCompare = 223;
inline constexpr int kClrDuelTimeAxis = 74;
// Slots when the window has no size yet; the right margin in slots; the slots a tick chart keeps free (a fifth).
inline constexpr int kDuelDefaultSlots = 200;
inline constexpr int kDuelRightMargin = 3;
inline constexpr int kDuelTickMarginDivisor = 5;
inline constexpr int kDuelFewSlots = 3;
// The layout: insets of the client area, the least title line, its share of the font (in per cent) plus two, the
// gap between an axis and the plot, the widest value label.
inline constexpr int kDuelInsetX = 2;
inline constexpr int kDuelInsetY = 4;
inline constexpr int kDuelMinTitleLine = 16;
inline constexpr int kDuelTitlePercent = 108;
inline constexpr int kDuelAxisGap = 2;
inline constexpr const char* kDuelAxisSample = "999999M";
// The font kinds of the titles, of the axes and of the cursor's value labels.
inline constexpr int kDuelTitleFontKind = 0;
inline constexpr int kDuelAxisFontKind = 1;
inline constexpr int kDuelLabelFontKind = 1;
// The cursor's value labels' control id.
inline constexpr UINT kDuelValueLabelId = 9000;
// A line's band for its tip reaches this many pixels above and below it; a tip's text is at most 80 characters.
inline constexpr int kDuelBandHalf = 2;
// The tips' ids: 0 and 1 the main and the compare line, 3 the compare title's trading-state icon.
inline constexpr int kDuelCompareStatusTip = 3;
inline constexpr size_t kDuelTipMaxChars = 80;
// The range a series starts its high and low from.
inline constexpr double kDuelNoHigh = -1e8;
inline constexpr double kDuelNoLow = 1e8;

// The compare button beside the compare title: its control id, its picture strip (one 16-pixel image per colour
// style, grey 192 transparent), its gap to the title's text, and its tip (the text before the first ".").
inline constexpr UINT kDuelButtonId = 5015;
inline constexpr UINT kDuelButtonBitmap = 25190;
inline constexpr int kDuelButtonSize = 16;
inline constexpr int kDuelButtonStyles = 6;
inline constexpr COLORREF kDuelButtonMask = 0x00C0C0C0;
inline constexpr int kDuelButtonGap = 2;
// A title's alert mark: 2 pixels after its text (or button), a square of the font's height less 2, at least 8.
inline constexpr int kDuelAlertGap = 2;
inline constexpr int kDuelAlertMinSide = 8;
inline constexpr UINT kIdsDuelCompareItem = 43681;

// The performance chart: the tool kinds it hosts (those of the intraday charts) and the area key of its drawn
// tools.
inline constexpr unsigned kEffectToolFlags = 0x1001;
inline constexpr const char* kEffectAreaKey = "2";
// Colours of the set: the window, the plot, its frame, the dotted grid, the time and value labels, the tools'
// pen, the main symbol and the first other symbol (the others follow it).
inline constexpr int kClrEffectBack = 20;
inline constexpr int kClrEffectValueLabels = 21;
inline constexpr int kClrEffectPlot = 41;
inline constexpr int kClrEffectFrame = 70;
inline constexpr int kClrEffectGrid = 73;
inline constexpr int kClrEffectTimeLabels = 74;
inline constexpr int kClrEffectToolPen = 349;
inline constexpr int kClrEffectMain = 371;
inline constexpr int kClrEffectOtherFirst = 372;
// The layout: the inset of the client area and the gap between the plot and the value column.
inline constexpr int kEffectInset = 2;
inline constexpr int kEffectAxisGap = 2;
// The font kinds of the names and of the figures.
inline constexpr int kEffectTextFontKind = 0;
inline constexpr int kEffectDigitFontKind = 1;
// Texts: the date label of two numbers, and the sample whose height sets a legend line's.
inline constexpr UINT kIdsEffectDateLabel = 41204;
inline constexpr UINT kIdsEffectLegendSample = 60066;
// The cross-hair's labels' control id.
inline constexpr UINT kEffectLabelId = 9000;
// The legend's tips: at most 80 characters, wrapped at 500 pixels.
inline constexpr size_t kEffectTipMaxChars = 80;
inline constexpr int kEffectTipMaxWidth = 500;
// A key's step of a tools' point up or down is a fiftieth of the value axis; below the axis the point stays a
// tenth of a step above its bottom.
inline constexpr double kEffectNudgeSteps = 50.0;
inline constexpr double kEffectNudgeFloor = 0.1;
// The inspector's rows: the date, a symbol's name, close, change on the period before and change over the range,
// the text of a missing figure, and a week's number after its month.
inline constexpr UINT kIdsEffectRowDate = 39003;
inline constexpr UINT kIdsEffectRowSymbol = 39016;
inline constexpr UINT kIdsEffectRowClose = 41054;
inline constexpr UINT kIdsEffectRowChange = 41065;
inline constexpr UINT kIdsEffectRowTotal = 40571;
inline constexpr UINT kIdsEffectMissing = 41169;
inline constexpr UINT kIdsEffectWeekNumber = 60076;
// The status bar's text of a tools' point: name, period, open, high, low, close and value.
inline constexpr UINT kIdsEffectPointText = 43766;

}  // namespace compare

// What the performance chart tells the tools of its one area: the area, the chart rectangle and the main key's
// frequency.
struct EffectAreaInfo {
  CRect area;
  CRect chart;
  int frequency = 0;
};
