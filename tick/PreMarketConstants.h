#pragma once
// The numbers of the tick pane's pre-market simulation board (kind 47) and its chart.

#include "platform/core/WinTypes.h"

constexpr int kPmsSeries = 48;  // the simulated matches' tick series
constexpr int kPmsKind = 47;
constexpr int kPmsExchange = 3;
constexpr int kPmsTypeOption = 9;
constexpr int kPmsTypeFutures = 6;
constexpr int kPmsSubTypeSpread = 1;
constexpr UINT kPmsListId = 7710;
constexpr UINT kPmsChartId = 7711;
constexpr UINT kPmsListButton = 1101;
constexpr UINT kPmsChartButton = 1102;
constexpr UINT kPmsListBitmap = 7656;   // + the colour style
constexpr UINT kPmsChartBitmap = 7662;  // + the colour style
constexpr int kPmsButtonWidth = 32;
constexpr int kPmsButtonStep = 36;
constexpr int kPmsHeaderHeight = 2;
constexpr int kPmsStripHeight = 20;
constexpr int kPmsCloseExtension = 2;  // minutes after the last period's end
constexpr UINT kPmsStrClosed = 64616;  // follows the tab's name when the market is closed
