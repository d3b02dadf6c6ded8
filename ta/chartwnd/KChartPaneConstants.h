#pragma once
// Numbers of the K-chart pane window: its children's ids, the layout of its bars and buttons, its timers and
// its strings.

#include "platform/core/WinTypes.h"
#include "ta/chartwnd/KChartCmdConstants.h"

namespace kpane {

// Children.
inline constexpr UINT kInspectorId = 9096;
inline constexpr UINT kScrollBarId = 8551;
// The chart window's child id is its main chart type plus this.
inline constexpr int kChartIdBase = 100;
inline constexpr int kButtonCount = 6;
inline constexpr UINT kButtonIds[kButtonCount] = {8563, 8558, 8552, 8553, 8554, 8555};
// Bitmap and image of each button, and its tool-tip string.
inline constexpr UINT kButtonBitmaps[kButtonCount] = {89, 57, 57, 57, 57, 57};
inline constexpr int kButtonImages[kButtonCount] = {0, 10, 1, 2, 3, 7};
inline constexpr UINT kButtonTips[kButtonCount] = {43682, 43655, 43650, 43651, 43652, 43680};
inline constexpr int kButtonSize = 16;
inline constexpr UINT kButtonMaskColour = 0xC0C0C0;
inline constexpr int kBarThickness = 16;
// The bottom-right corner the six buttons take.
inline constexpr int kButtonRowWidth = kButtonCount * kButtonSize;

// The inspector strip and its splitter.
inline constexpr int kSplitterWidth = 2;
inline constexpr int kInspectorMinWidth = 15;
inline constexpr int kInspectorWidthNoData = 165;
// The inspector drawing tool and the comment tool (whose editing keeps the tool capture).
inline constexpr int kToolInspector = 13;
inline constexpr int kToolComment = 19;
inline constexpr int kCommentEditing = 1;

// Main chart types drawn by the bar chart window, and the type that stands for "no main chart" (the chart
// window's own numbers).
using kcmd::kMainTypeDefault;
using kcmd::kMainTypeNone;
inline constexpr int kMainTypeOX = 3;
inline constexpr int kMainTypeDuel = 4;
inline constexpr int kMainTypeTLB = 6;

// Timers.
inline constexpr UINT_PTR kRotationTimer = 1;
inline constexpr int kMillisPerSecond = 1000;

// Strings and menus.
inline constexpr UINT kTitleStringBase = 36001;
inline constexpr int kMode = 10;
// Function code of the main frame that opens a double-clicked symbol.
inline constexpr int kFunctionOpenSymbol = 51;
// The list type whose list part the link text leaves out.
inline constexpr int kListTypeNoLink = 5;

// The tick frequency: the chart window's command id (the previous and next symbol of the list are the panes'
// own, ID_PANE_PREV_SYMBOL and ID_PANE_NEXT_SYMBOL).
using kcmd::kCmdFreqTick;

// The fixed pool name every K-chart pane's stock keys are kept under.
inline constexpr const char* kKeyPoolName = "KChartPane";
// The keyboard map kind of the K-chart pane.
inline constexpr int kKeyMapKind = 3;

// Old page versions whose stored drawing tools need migrating.
inline constexpr int kPageVersionFreqTable = 105;
inline constexpr int kPageVersionToolFlag = 115;

}  // namespace kpane
