#pragma once
// The numbers of the inspector bar: its control and caption ids, the layout's spacing and the colour-set entries
// it paints with.

#include "platform/core/WinTypes.h"

namespace inspector {
// The bar's control id and its caption string.
constexpr UINT kBarId = 59425;
constexpr UINT kCaptionId = 44300;
// The frame's inspector is drawn in font size 15, also the size the layout falls back to.
constexpr int kFontSize = 15;
// The most lines a chart hands the bar in one call.
constexpr int kMaxItems = 172;
// Pixels around each cell.
constexpr int kSpacing = 2;
// Where the bar's frame is made, off every screen, before it is first placed.
constexpr int kParkedAt = 3000;
// The fixed-column mode's vertical scroll bar.
constexpr UINT kScrollBarId = 1351;
// A docked bar's stretch along its docking side.
constexpr int kDockStretch = 32767;
// The layout kind of an empty bar; a tool's other kind forces a rebuild.
constexpr int kNoLayoutKind = 8;
// A layout must leave this much of the screen's height free.
constexpr int kScreenMargin = 50;
// The extra width of a candidate position, and how close the anchor may come to the bar before it moves.
constexpr int kPlaceSlack = 16;
constexpr int kFollowReach = 8;
// Colour-set entries: the background, the up and down marks, the unchanged mark.
constexpr int kBackColor = 20;
constexpr int kUpColor = 28;
constexpr int kDownColor = 29;
constexpr int kFlatColor = 21;
}  // namespace inspector
