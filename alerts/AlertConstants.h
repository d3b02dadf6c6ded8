#pragma once
// The numbers of the alert windows and the pushed messages they read.

#include "ext/marketdata/HQConstants.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The push types CreatePushMsg tells apart.
constexpr int kPushTypeCloudUser = HQ_PUSH_CLOUD_USER;
constexpr int kPushTypeStrategyStore = HQ_PUSH_STRATEGY_STORE;
constexpr int kPushTypeMarket = HQ_PUSH_MARKET;
// The strategy-store message type that is passed on whole to the symbol-alert data.
constexpr int kStrategyStoreMsgPassOn = 3;
// The market message type that asks the alert windows to refresh.
constexpr int kMarketTypeRefresh = 1;
// The strategy-store message type whose children carry an alert's values.
constexpr int kStrategyStoreMsgAlert = 1;

// The alert list's window: its control id, the messages it posts itself and its timers.
constexpr UINT kAlertGridId = 9037;
constexpr UINT WM_ALERTGRID_DRAIN = WM_USER + 1536;
constexpr UINT WM_ALERTGRID_ARRIVED = WM_USER + 633;
constexpr UINT WM_ALERTGRID_RESET = WM_USER + 634;
constexpr UINT WM_ALERTGRID_REBUILT = WM_USER + 635;
// The alert data's batch of current alerts handed to the window's thread (the records travel with it).
constexpr UINT WM_ALERTGRID_BATCH = WM_USER + 1537;
// The alert data asked the windows to read their alerts again.
constexpr UINT WM_ALERTGRID_CHANGED = WM_USER + 1538;
constexpr UINT_PTR kAlertGridTimerTick = 1001;
constexpr UINT_PTR kAlertGridTimerDeferred = 1004;
constexpr UINT kAlertGridTickMs = 500;
constexpr UINT kAlertGridDeferredMs = 300;
// The title row's two mode buttons (their ids are the pane's commands 9292 and 9293) and the category tabs below
// the list: their texts, the tab strip's id, its pictures (the one strip kind the tab control has, which the other
// panes' tabs use too) and the gap it adds to a text line, the buttons' gaps and the grid's left margin, and the
// colours of the buttons' borders, faces and texts.
constexpr UINT kIdsAlertModeTime = 64134;
constexpr UINT kIdsAlertModeSymbol = 64133;
constexpr UINT kIdsAlertTabAll = 47858;
constexpr UINT kIdsAlertTabCategory1 = 64129;
constexpr UINT kIdsAlertTabCategory2 = 64130;
constexpr UINT kAlertTabStripId = 8426;
constexpr int kAlertTabBitmapKind = 1;
constexpr int kAlertTabStripPad = 2;
constexpr int kAlertModeButtonTop = 2;
constexpr int kAlertModeButtonGap = 3;
constexpr int kAlertTitleCaptionPad = 40;
constexpr int kAlertFilterGap = 4;
constexpr int kAlertGridLeft = 2;
constexpr int kAlertClrModeBorder = 481;
constexpr int kAlertClrModeFace = 20;
constexpr int kAlertClrModeText = 21;
// The header: cell face, the face under the mouse, its 3-D frame's light and dark sides, the title text; the sort
// mark's inset from the cell's right edge, its top and bottom insets and the gap the title keeps from it; the text
// the title must be wider than to show at all.
constexpr int kAlertClrHeaderFace = 50;
constexpr int kAlertClrHeaderHot = 51;
constexpr int kAlertClrHeaderLight = 52;
constexpr int kAlertClrHeaderDark = 53;
constexpr int kAlertClrHeaderText = 56;
constexpr int kAlertSortMarkRight = 3;
constexpr int kAlertSortMarkTop = 2;
constexpr int kAlertSortMarkBottom = 7;
constexpr int kAlertSortMarkGap = 8;
constexpr const char* kAlertHeaderMinText = "國...";
// The tips: the direction texts after a sorted column's title, the rows' tool ids (from this number on, which
// show no tip) and the tips' width limits (the thread's control and the grid's own).
constexpr UINT kIdsAlertSortAscending = 40037;
constexpr UINT kIdsAlertSortDescending = 40038;
constexpr int kAlertRowToolFirst = 100;
constexpr int kAlertTipWidth = 500;
constexpr int kAlertOwnTipWidth = 32767;
constexpr const char* kAlertHeaderCut = "...";
// A value cell's least room: a text wider than it shows as "..." in a cell no wider (digit fields measure the
// first text in their font, text fields the second in the text font).
constexpr const char* kAlertCellMinDigits = "8...";
constexpr const char* kAlertCellMinText = "國8...";
// The measure of a mode button's width (in the smaller text face) and of the title caption's extra room.
constexpr const char* kAlertModeButtonMeasure = "國國國  ";
constexpr const char* kAlertWideChar = "國";
// The cells' colours: the default text, neutral, rising and falling values, the limit-up price's background and
// text, the limit-down price's, and the trigger source of the other source.
constexpr int kAlertClrCellText = 21;
constexpr int kAlertClrNeutral = 27;
constexpr int kAlertClrRise = 28;
constexpr int kAlertClrFall = 29;
constexpr int kAlertClrLimitUpBack = 31;
constexpr int kAlertClrLimitUpText = 347;
constexpr int kAlertClrLimitDownBack = 33;
constexpr int kAlertClrLimitDownText = 348;
constexpr COLORREF kAlertOtherSourceColour = RGB(0x24, 0x82, 0xF3);
// A change's direction mark, in tenths of a digit's width: how far left of the cell's right edge (besides the
// text) it starts, and its width.
constexpr int kAlertMarkStartTenths = 18;
constexpr int kAlertMarkWidthTenths = 15;
// The sort field of no header sort.
constexpr int kAlertGridNoSort = -999;

// Texts of the field formatter: the empty value and a market-price order.
constexpr UINT kIdsAlertNoValue = 39128;
constexpr UINT kIdsAlertMarketPrice = 64900;
// The special fields of the alert list: sensor name, trigger count, side, bar volume, ratio, ratio change,
// message, trigger source, data time.
constexpr int kAlertFieldSensorName = -1;
constexpr int kAlertFieldTriggerCount = -2;
constexpr int kAlertFieldSide = -3;
constexpr int kAlertFieldBarVolume = -4;
constexpr int kAlertFieldRatio = -5;
constexpr int kAlertFieldRatioChange = -6;
constexpr int kAlertFieldMessage = -7;
constexpr int kAlertFieldSource = -8;
constexpr int kAlertFieldDataTime = -9;

// The filter bar: its id in the alert list, its kind buttons, clear button and box, their texts and its timer.
constexpr UINT kFilterWndId = 338;
constexpr UINT kFilterSymbolButtonId = 1101;
constexpr UINT kFilterSensorButtonId = 1102;
constexpr UINT kFilterClearButtonId = 26083;
constexpr UINT kFilterBoxId = 8470;
constexpr UINT kIdsFilterSymbol = 64135;
constexpr UINT kIdsFilterSensor = 64136;
constexpr int kFilterBoxChars = 50;
constexpr UINT_PTR kFilterTimer = 1;
constexpr UINT kFilterTimerMs = 700;
// What the bar's kind buttons add to their texts' width.
constexpr int kFilterFixedWidth = 129;
// Colours: the bar's background and its box's surround.
constexpr int kFilterClrBackground = 20;
constexpr int kFilterClrBox = 484;

// The alert inspector: its bar id, caption and font size as the main frame makes it, its list and scroll bar,
// the texts of its title and column captions, and where it waits, off screen, until first placed.
constexpr UINT kAlertInspectorBarId = 59441;
constexpr UINT kIdsAlertInspectorCaption = 44304;
constexpr int kAlertInspectorFontSize = 15;
constexpr UINT kAlertInspectorListId = 1225;
constexpr UINT kAlertInspectorScrollId = 1352;
constexpr UINT kIdsAlertInspectorTitle = 64121;
constexpr UINT kIdsAlertInspectorNumber = 64122;
constexpr UINT kIdsAlertInspectorTime = 64123;
constexpr UINT kIdsAlertInspectorText = 64124;
constexpr UINT kIdsAlertInspectorCount = 64109;
constexpr int kAlertInspectorParkedAt = 3000;
// Its size at the first placement; the lift above a point whose window would pass the monitor's bottom.
constexpr int kAlertInspectorWidth = 300;
constexpr int kAlertInspectorHeight = 200;
constexpr int kAlertInspectorLift = 16;
// The layout in pixels: the title and header rows, the list's top, the scroll bar's top and what it leaves below,
// the rows' left margin, the right margin and the scroll bar's gap.
constexpr int kAlertInspectorRowHeight = 24;
constexpr int kAlertInspectorListTop = 52;
constexpr int kAlertInspectorScrollTop = 51;
constexpr int kAlertInspectorScrollShort = 54;
constexpr int kAlertInspectorLeftMargin = 7;
constexpr int kAlertInspectorRightMargin = 2;
constexpr int kAlertInspectorScrollGap = 3;
constexpr int kAlertInspectorColumnGap = 6;
// Colour-set entries: the texts and the background.
constexpr int kAlertInspectorClrText = 21;
constexpr int kAlertInspectorClrBack = 20;

// The trigger-source dialog of the alert list's title button: its template and list ids, the texts of its
// buttons, its layout, the trigger kinds it lists and its answers to a click (taken, not taken, nothing to choose).
constexpr UINT kAlertSourceDialogId = 26080;
constexpr UINT kAlertSourceListId = 1225;
constexpr UINT kIdsAlertSourceOk = 37148;
constexpr UINT kIdsAlertSourceCancel = 37149;
constexpr int kAlertSourceDialogWidth = 260;
constexpr int kAlertSourceListHeight = 80;
constexpr int kAlertSourceMargin = 12;
constexpr int kAlertSourceButtonWidth = 84;
constexpr int kAlertSourceButtonHeight = 26;
constexpr int kAlertTriggerKinds = 2;
constexpr int kAlertSourceTaken = 1;
constexpr int kAlertSourceNotTaken = 0;
constexpr int kAlertSourceNothingToChoose = 2;

// A bar's volume in an alert shows in lots of the symbol's trade unit, except on the market that counts it in
// shares; one market of one exchange trades in lots of 100 whatever its table says.
constexpr int kAlertShareCountMarket = 12;
constexpr int kAlertFixedLotMarket = 16;
constexpr int kAlertFixedLotExchange = 12;
constexpr int kAlertFixedLot = 100;

// The wait window over the alert list while a header click re-sorts it: its template and text ids, its texts
// and its size.
constexpr UINT kAlertProgressDialogId = 26081;
constexpr int kAlertProgressMessageId = 1151;
constexpr UINT kIdsAlertProgressCaption = 64137;
constexpr UINT kIdsAlertProgressMessage = 64138;
constexpr int kAlertProgressWidth = 240;
constexpr int kAlertProgressHeight = 72;
constexpr int kAlertProgressMargin = 14;

// The login service's configuration notice (type 3) that has the alert list read its alerts again: its sub-kind
// (at the record's byte 72) and the number its text (at byte 76) starts with.
constexpr int kAlertKvsReloadKind = 18;
constexpr size_t kAlertKvsTextOffset = 76;
constexpr int kAlertKvsReloadCode = 2;
