#pragma once
// Numbers of the market panes' views: the warrant analysis condition panel's controls, sizes and texts.

#include "platform/core/WinTypes.h"

// The condition panel: its three inputs (base price, volatility in %, holding days), their labels and the apply
// button, laid out in rows from the panel's top left.
constexpr int IDC_CONDITION_BASE_PRICE = 2001;
constexpr int IDC_CONDITION_VOLATILITY = 2002;
constexpr int IDC_CONDITION_HOLD_DAYS = 2003;
constexpr int IDC_CONDITION_APPLY = 2004;
constexpr UINT IDS_CONDITION_BASE_PRICE = 40155;
constexpr UINT IDS_CONDITION_VOLATILITY = 40156;
constexpr UINT IDS_CONDITION_HOLD_DAYS = 40157;
constexpr UINT IDS_CONDITION_APPLY = 40158;
constexpr UINT IDS_CONDITION_NOT_A_NUMBER = 40159;
constexpr UINT IDS_CONDITION_CAPTION = 0xE000;
constexpr int kConditionMargin = 4;
constexpr int kConditionRowHeight = 24;
constexpr int kConditionLabelWidth = 70;
constexpr int kConditionEditWidth = 80;
constexpr int kConditionButtonWidth = 60;

// The analysis chart: its colours on the dark scheme, the room around the plot, the number of value marks it
// aims at, the width of the chosen warrant's line, the smallest plot it draws and the missing value of a point.
constexpr COLORREF kEffectBackground = RGB(0, 0, 0);
constexpr COLORREF kEffectAxisColour = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kEffectGridColour = RGB(0x50, 0x50, 0x50);
constexpr COLORREF kEffectTextColour = RGB(0xC0, 0xC0, 0xC0);
constexpr int kEffectMargin = 4;
constexpr int kEffectValueMarks = 5;
constexpr int kEffectMaxDecimals = 4;
constexpr double kEffectFlatSpan = 0.1;
constexpr int kEffectMarkedWidth = 2;
constexpr int kEffectLegendGap = 12;
constexpr int kEffectMinPlot = 8;
constexpr double kEffectMissing = -2147483648.0;
