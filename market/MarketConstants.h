#pragma once
// Numbers of the market panes' views: the warrant analysis condition panel's controls, sizes and texts.

#include "config/FontSize.h"
#include "pages/panes/PaneConstants.h"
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

// The bid/ask statistics pane (mode 7): its split window's id, the frequency and chart-type commands, the title
// strings by market and frequency, its context menu and the frame commands its keys and menu send.
constexpr UINT kBidAskSplitId = 1;
constexpr UINT ID_BIDASK_FREQ_ONE_MINUTE = 8512;
constexpr UINT ID_BIDASK_FREQ_FIVE_MINUTES = 8513;
constexpr UINT ID_BIDASK_FREQ_EVERY_TICK = 8514;
constexpr UINT ID_BIDASK_TYPE_FIRST = 8515;
constexpr UINT ID_BIDASK_TYPE_LAST = 8524;
constexpr int kBidAskKeyMapKind = 5;
// The title's format (one text placeholder: the chart type) by market, then by frequency 105, 101, 115.
constexpr UINT IDS_BIDASK_TITLE_TSE = 40213;
constexpr UINT IDS_BIDASK_TITLE_OTC = 40216;
constexpr UINT IDS_BIDASK_TITLE_OTHER = 40219;
constexpr UINT IDS_BIDASK_TYPE_BEFORE_FIRST = 42029;
// The markets' names in the frame's tab, by their place in the statistics group.
constexpr UINT IDS_BIDASK_GROUP_FIRST = 43141;
constexpr UINT IDS_BIDASK_GROUP_SECOND = 43142;
constexpr UINT IDS_BIDASK_GROUP_THIRD = 43146;
// The context menu's captions: the frequencies, then the chart types (42030 + chart id).
constexpr UINT IDS_BIDASK_MENU_ONE_MINUTE = 40252;
constexpr UINT IDS_BIDASK_MENU_FIVE_MINUTES = 40253;
constexpr UINT IDS_BIDASK_MENU_EVERY_TICK = 40254;
constexpr UINT IDS_BIDASK_MENU_SETTINGS = 40255;

// The performance pane (mode 16): its chart's child id, and the K-bar frequency of its first frequency code (the
// codes 0 to 5 follow it: day, week, month, then their adjusted forms).
constexpr UINT kEffectPaneChartId = 1;
// The performance pane's frequency commands (FreqType 0 to 5) and its preset ranges (RangeType 0 to 9).
constexpr UINT kCmdEffectFreqFirst = 8595;
constexpr UINT kCmdEffectFreqLast = 8600;
constexpr UINT kCmdEffectRangeFirst = 60026;
constexpr UINT kCmdEffectRangeLast = 60035;
// A preset range ends today: with a clock at 1970 or before there is no today to end at.
constexpr int kEffectEarliestYear = 1970;
constexpr int kEffectPaneFirstFreq = 8;
