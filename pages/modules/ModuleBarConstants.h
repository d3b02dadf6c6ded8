#pragma once
// Numbers of the two bars at the top of the rate module windows: their controls' ids, their captions' string ids,
// the colours they take from the window's colour set and the measures of their layouts.

#include "platform/core/WinTypes.h"

// Both bars offer five terms.
constexpr int kModuleBarButtonCount = 5;
// The captions of the five term buttons (one, three, six, nine and twelve months) and of the label before them.
constexpr UINT kStrModuleBarFirstButton = 60204;
constexpr UINT kStrModuleBarLastButton = 60208;
constexpr UINT kStrModuleBarLabel = 60203;
// The face of the control bar's own fonts, and their size in tenths of a point.
constexpr UINT kStrModuleBarFontFace = 36021;
constexpr int kModuleBarFontPoints = 120;

// The control bar of the first term-rate module.
constexpr UINT kCtrlBarTitleId = 3200;
constexpr UINT kCtrlBarDateId = 3201;
constexpr UINT kCtrlBarLabelId = 3202;
constexpr UINT kCtrlBarFirstButton = 3203;
constexpr UINT kCtrlBarLastButton = 3207;
constexpr UINT kStrCtrlBarTitle = 60201;
constexpr UINT kStrCtrlBarDate = 60202;
// Its layout: the title's top, the room around the date line and the controls, the extra size of a control
// over its text, and the room below the last row.
constexpr int kCtrlBarTitleTop = 20;
constexpr int kCtrlBarMargin = 20;
constexpr int kCtrlBarDateGap = 30;
constexpr int kCtrlBarRowGap = 40;
constexpr int kCtrlBarControlExtraWidth = 25;
constexpr int kCtrlBarControlExtraHeight = 2;
constexpr int kCtrlBarBottomRoom = 10;

// The button bar of the second term-rate module.
constexpr UINT kBtnBarFirstButton = 11090;
constexpr UINT kBtnBarLastButton = 11094;
constexpr UINT kBtnBarTitleId = 11095;
constexpr UINT kBtnBarDateId = 11096;
constexpr UINT kBtnBarLabelId = 11097;
constexpr UINT kStrBtnBarDate = 60323;
constexpr UINT kStrBtnBarTitle = 60324;
// Colours of the window's colour set: the background and the texts.
constexpr int kBtnBarColorBack = 20;
constexpr int kBtnBarColorText = 21;
// Its layout: a button is this much wider than its widest caption.
constexpr int kBtnBarButtonExtraWidth = 20;
// The sample texts the layouts measure: a narrow gap and the widest date.
constexpr const char* kModuleBarGapSample = "22";
constexpr const char* kModuleBarDateSample = "9999/99/99";
constexpr const char* kBtnBarEmptyDate = "--/--/--";
