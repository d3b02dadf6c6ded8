#pragma once
// Numbers of the signal pane family: its children, timers, commands, strings, colour indexes and the limits of
// its buffers.

#include "platform/core/WinTypes.h"

namespace signalpane {

// The pane's display types: the grid with a tab per source, or the marquee.
constexpr int kTypeGrid = 1;
constexpr int kTypeMarquee = 2;

// Children of the pane.
constexpr UINT kGridId = 9180;
constexpr UINT kMarqueeId = 9181;
constexpr UINT kTabStripId = 9182;
constexpr UINT kScrollBarId = 9183;
constexpr UINT kJumpButtonId = 9184;
constexpr UINT kShiftLeftId = 1101;
constexpr UINT kShiftRightId = 1102;
// The jump button's picture: image 9 of bitmap 57, 16 by 16 on a grey that shows through.
constexpr UINT kJumpButtonBitmap = 57;
constexpr int kJumpButtonImage = 9;
constexpr int kJumpButtonSize = 16;
constexpr COLORREF kJumpButtonMask = 0xC0C0C0;

// The tab rotation's timer and the grid's hover timer.
constexpr UINT_PTR kRotateTimer = 4;
constexpr UINT_PTR kHoverTimer = 3;
constexpr UINT kHoverTimerMs = 500;

// Commands of the pane and its menu.
constexpr UINT kCmdSpeedBase = 9165;  // + Speed (1 to 3): the marquee speed commands 9166 to 9168
constexpr UINT kCmdResetColumnWidths = 9174;

// Strings.
constexpr UINT IDS_SIGNAL_ALL_SOURCES = 47331;
constexpr UINT IDS_SIGNAL_JUMP_TIP = 47332;
constexpr UINT IDS_SIGNAL_MARKET_TW = 47337;
constexpr UINT IDS_SIGNAL_MARKET_HK = 47338;
constexpr UINT IDS_SIGNAL_MARKET_SH = 47339;
constexpr UINT IDS_SIGNAL_GROUP_TW = 47343;
constexpr UINT IDS_SIGNAL_GROUP_HK = 47344;
constexpr UINT IDS_SIGNAL_GROUP_SH = 47345;
constexpr UINT IDS_SIGNAL_COLUMN_BASE = 42051;  // + field 0 to 7
constexpr UINT IDS_SIGNAL_IDLE = 47246;
constexpr UINT IDS_SIGNAL_NOT_LOGGED_IN = 47248;
constexpr UINT IDS_SIGNAL_SHIFT_RIGHT_TIP = 40032;
constexpr UINT IDS_SIGNAL_SHIFT_LEFT_TIP = 40033;

// Colour indexes of the window's colour set.
constexpr int kClrBackground = 20;
constexpr int kClrText = 21;
constexpr int kClrEven = 27;
constexpr int kClrUp = 28;
constexpr int kClrDown = 29;
constexpr int kClrHeaderFace = 50;
constexpr int kClrEdgeLight = 52;
constexpr int kClrEdgeDark = 53;
constexpr int kClrHeaderText = 56;
constexpr int kClrRowEven = 58;
constexpr int kClrRowOdd = 59;

// The fields of a signal tick besides those the quote library names (FieldNumbers.h): the stock's average trade.
constexpr int kSignalTickFieldAverageTrade = 13;

// Limits.
constexpr int kMaxShownItems = 300;   // every source shown together, and each source's first read
constexpr int kFieldCount = 8;        // the grid's columns
constexpr int kFixedColumns = 2;
constexpr int kMarketCount = 6;       // ShanghaiA, ShanghaiB, ShenzhenA, ShenzhenB, HK, TWC
// The per-market filters' indexes of the markets whose filter one source market chooses.
constexpr int kFilterMarketShanghaiA = 0;
constexpr int kFilterMarketShanghaiB = 1;
constexpr int kFilterMarketShenzhenA = 2;
constexpr int kFilterMarketShenzhenB = 3;
constexpr int kFilterMarketHK = 4;
constexpr int kFilterMarketTWC = 5;
// The exchanges of the exchange filter, and the Hong Kong sub-types of its two Hong Kong choices.
constexpr int kExchTaiwan = 1;
constexpr int kExchHongKong = 7;
constexpr int kExchShanghai = 8;
constexpr int kExchShenzhen = 9;
constexpr int kHKStockSubType = 2;
constexpr int kHKFutOptSubType = 204;
constexpr int kDefaultCycleTime = 3;  // seconds
constexpr int kTabStripHeight = 18;
constexpr int kSideControlWidth = 16;

// Markets of a source id, and the exchange codes of the conditions.
constexpr int kSourceMarketTW = 0;
constexpr int kSourceMarketHK = 1;
constexpr int kSourceMarketSH = 2;
constexpr int kSourceMarketNone = 255;
constexpr int kConditionMarketTW = 1;
constexpr int kConditionMarketHK = 7;
constexpr int kConditionMarketCN = 8;

// The default source and the six condition sources, two per market (kind 0, then kind 1).
constexpr const char* kDefaultSource = "AL000001.TW";

}  // namespace signalpane
