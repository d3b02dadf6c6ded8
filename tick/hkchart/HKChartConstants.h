#pragma once
// The numbers of the Hong Kong module's intraday chart: its colour indices, tool kinds, areas, the patterns of its
// dotted lines and the strings of its inspector rows and tool text.

#include "platform/core/WinTypes.h"

namespace hkchart {

// Colour indices of the window's colour set.
constexpr int kColorBackground = 20;
constexpr int kColorVolumeText = 21;
constexpr int kColorLabelText = 22;
constexpr int kColorUnchanged = 27;
constexpr int kColorUp = 28;
constexpr int kColorDown = 29;
constexpr int kColorLimitUpBack = 31;
constexpr int kColorLimitDownBack = 33;
constexpr int kColorChart = 41;
constexpr int kColorGrid = 73;
constexpr int kColorHour = 74;
constexpr int kColorVolumeBar = 75;
constexpr int kColorRising = 76;
constexpr int kColorFalling = 77;
constexpr int kColorFlat = 78;
constexpr int kColorReference = 90;
constexpr int kColorLimitUpText = 347;
constexpr int kColorLimitDownText = 348;

// The tool kinds the chart takes: the inspector and the shapes of an intraday chart.
constexpr unsigned kToolFlags = 0x1001;
// Areas of the tool layer: the price panel, the volume panel, the chart as a whole.
constexpr int kAreaPrice = 0;
constexpr int kAreaVolume = 1;
constexpr int kAreaChart = 2;
// The panel codes of the tip hit test and its tool id.
constexpr int kPanelPrice = 2;
constexpr int kPanelVolume = 3;

// Dotted lines: the grids' every other pixel, the reference line's dashes.
constexpr BYTE kPatternGrid = 170;
constexpr BYTE kPatternReference = 204;

// The hour marks: a label keeps at least 3 pixels (or the width of "0") from the one before.
constexpr int kMinHourSpacing = 3;
constexpr int kSecondsPerHour = 3600;
// The cursor's value label sits this far left of the chart.
constexpr int kValueLabelGap = 3;
// Both cursor labels share one control id.
constexpr UINT kCursorLabelId = 9000;
// The tip wraps at this width.
constexpr int kTipMaxWidth = 500;

// Inspector rows: labels and the value of a row without a tick.
constexpr UINT kStrName = 39016;
constexpr UINT kStrTime = 39132;
constexpr UINT kStrPrice = 39001;
constexpr UINT kStrChange = 40001;
constexpr UINT kStrChangeRatio = 40002;
constexpr UINT kStrVolume = 39005;
constexpr UINT kStrTotalVolume = 39006;
constexpr UINT kStrMinute = 39135;
constexpr UINT kStrMinuteVolume = 39136;
constexpr UINT kStrCursorValue = 39018;
constexpr UINT kStrNoValue = 39129;
constexpr const char kNoTime[] = "--:--:--";

// The sides of a trade (field 53).
constexpr int kTickSideSell = 49;
constexpr int kTickSideBuy = 50;

}  // namespace hkchart
