#pragma once
// Numbers of the comparison charts.

#include "platform/core/WinTypes.h"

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
// The font kinds of the titles and of the axes.
inline constexpr int kDuelTitleFontKind = 0;
inline constexpr int kDuelAxisFontKind = 1;
// The range a series starts its high and low from.
inline constexpr double kDuelNoHigh = -1e8;
inline constexpr double kDuelNoLow = 1e8;

}  // namespace compare
