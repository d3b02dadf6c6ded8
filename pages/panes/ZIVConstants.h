#pragma once
// Numbers of the time-and-sales pane of a symbol list: control ids, commands, texts, colours and the column
// vocabulary its views ask it for.

#include <climits>
#include <cstddef>

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The missing value of a column code or field (the smallest 32-bit integer).
constexpr int kZIVMissing = INT_MIN;
// The leading symbol columns' codes, and the first and last code of the views' special columns.
constexpr int kZIVCodeSymbolID = 0;
constexpr int kZIVCodeName = 1;
constexpr int kZIVSpecialFirst = -9;
constexpr int kZIVSpecialLast = -1;
// Column codes 0..11 and the stock field each shows (code 1 by NameField, see ZIVColumns.cpp).
constexpr int kZIVCodeFields[] = {kFieldSymbolID,   kFieldName,        kTickFieldTime, kFieldLast,
                                  kFieldChange,     kFieldChangeRatio, kTickFieldVolume, kFieldTotalVolume,
                                  kFieldBid,        kFieldAsk,         kFieldKindPrice, kFieldExchangeName};
// The name field by NameField 1..4; any other NameField shows the plain name.
constexpr int kZIVNameFields[] = {kQuoteFieldNameAlt4, kFieldSpecialTitle, kQuoteFieldNameAlt2, kQuoteFieldNameAlt3};
// Column titles: string 42002 + code; the special columns -1..-9 strings 64102..64110.
constexpr UINT kIdsZIVColumnTitleBase = 42002;
constexpr UINT kIdsZIVSpecialTitleFirst = 64102;

// The view types by UIType and Type.
constexpr int kZIVUITypeMonitor = 1;
constexpr int kZIVTypeMatchGrids = 1;
constexpr int kZIVTypeMarquee = 2;
// Match-grid columns.
constexpr int kZIVMinColumns = 1;
constexpr int kZIVMaxColumns = 5;
// The monitor grid's column widths kept in the settings.
constexpr int kZIVColumnWidthCount = 21;
// The marquee speeds of commands 9008, 9009 and 9010.
constexpr int kZIVSpeeds[] = {0, 3, 6};
constexpr int kZIVDefaultSpeed = 3;

// The run-time class names of the three views.
constexpr const char* kZIVViewMonitor = "CAlertGrid";
constexpr const char* kZIVViewMatchGrids = "ZIVMatchGrids";
constexpr const char* kZIVViewMarquee = "CMarqueeMatch";

// Control ids: the scroll bar and the two column arrows.
constexpr UINT kZIVScrollBarId = 9291;
constexpr UINT kZIVArrowLeftId = 8068;
constexpr UINT kZIVArrowRightId = 8069;

// Data notifications the pane reads besides the quotes: the system status (its payload 100 connected, 101
// lost), the symbol table, a symbol change (a symbol text at byte 4, a 16-bit change code at byte 196), a list
// state, a group, and the change codes and texts (a 16-bit code at byte 0).
constexpr int kZIVNotifyStatus = 0;
constexpr int kZIVNotifySymbolTable = 1;
constexpr int kZIVNotifySymbolChange = 2;
// The symbols' names changed; a view that keeps symbol texts reads them again.
constexpr int kZIVNotifySymbolNames = 12;
constexpr int kZIVNotifyListState = 13;
constexpr int kZIVNotifyGroup = 14;
// The quote library's tick-size tables changed.
constexpr int kZIVNotifySpreadTables = 15;
constexpr int kZIVNotifyChangeCode = 35;
constexpr int kZIVNotifyChangeText = 36;
constexpr int kZIVStatusConnected = 100;
constexpr int kZIVStatusLost = 101;
constexpr size_t kZIVChangeTextOffset = 4;
constexpr size_t kZIVChangeCodeOffset = 196;
// A login-service notification of a configuration change (wParam 3) of kind 4 (32-bit at byte 72).
constexpr WPARAM kZIVKvsConfig = 3;
constexpr int kZIVKvsListKind = 4;
constexpr size_t kZIVKvsKindOffset = 72;

// Messages: the pane's merged refresh request.
constexpr UINT kZIVMsgRefresh = WM_USER + 3;

// Commands.
constexpr UINT kZIVCmdFontLarger = 6105;
constexpr UINT kZIVCmdFontSmaller = 6106;
constexpr UINT kZIVCmdFontDefault = 6107;
constexpr UINT kZIVCmdAddToList = 6120;
constexpr UINT kZIVCmdReloadPage = 6121;
constexpr UINT kZIVCmdShowTitle = 7502;
constexpr UINT kZIVCmdGridColumns = 8007;
constexpr UINT kZIVCmdColumnsFirst = 9003;  // 9003..9007: one to five match grids
constexpr UINT kZIVCmdColumnsLast = 9007;
constexpr UINT kZIVCmdSpeedFirst = 9008;    // 9008..9010: marquee speed 0, 3, 6
constexpr UINT kZIVCmdSpeedLast = 9010;
constexpr UINT kZIVCmdSortArrival = 9292;
constexpr UINT kZIVCmdSortByColumn = 9293;
constexpr UINT kZIVCmdAddToGroup = 9294;
constexpr UINT kZIVCmdGridTabs = 8426;
// The monitor grid's column layout modes: from the first scrolling column on (1), ending at the last one (2).
constexpr int kZIVLayoutFromFirst = 1;
constexpr int kZIVLayoutToLast = 2;

// Menus and texts.
constexpr UINT kZIVMenuId = 9001;
constexpr UINT kIdsZIVViewMatch = 64100;
constexpr UINT kIdsZIVViewMonitor = 64101;
constexpr UINT kIdsZIVAddToList = 40031;
// The monitor grid's title button (its own text: 47052 is the print preview's "print setup"), its selection
// dialog's caption and the message when nothing is chosen in it.
constexpr UINT kIdsZIVTitleButton = 64128;
constexpr UINT kIdsZIVSourceCaption = 64125;
constexpr UINT kIdsZIVSourceEmpty = 64127;
constexpr UINT kIdsZIVMenuColumns = 64111;
constexpr UINT kIdsZIVMenuSpeed = 64114;

// Colours of the pane: the background, the text and a rise.
constexpr int kZIVClrBackground = 20;
constexpr int kZIVClrText = 21;
constexpr int kZIVClrUp = 28;

// Geometry: the title strip's extra height over its font, the scroll bar's and arrows' column width.
constexpr int kZIVTitlePad = 4;
constexpr int kZIVScrollWidth = 16;
constexpr int kZIVArrowCell = 16;
// A header width notice counts the header cell's padding; the settings keep the width without it.
constexpr int kZIVHeaderPadding = 6;
// A wheel notch.
constexpr int kZIVWheelDelta = 120;
// A data notification's symbol id at byte 0: 19 bytes and its end.
constexpr size_t kZIVPayloadIdBytes = 20;
