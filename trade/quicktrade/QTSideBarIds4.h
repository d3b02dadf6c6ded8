#pragma once
// The quick-trade side bars' numbers: their commands and controls, the strings they show, the colour indexes
// they paint with and the symbols and lists the futures and options bar starts from.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Commands and controls of both bars.
constexpr UINT IDC_QTBAR_SYSTEM_LIST = 1101;
constexpr UINT IDC_QTBAR_TRADE_LISTS = 1102;
constexpr UINT IDC_QTBAR_RELOAD = 1109;
constexpr UINT IDC_QTBAR_WARNING = 1110;
constexpr UINT IDC_QTBAR_GRID = 1225;
constexpr UINT IDC_QTBAR_ORDERS = 11062;
constexpr UINT IDC_QTBAR_AVERAGE = 11072;
constexpr UINT IDC_QTBAR_PROFIT = 11073;
constexpr UINT IDC_QTBAR_HOLDINGS = 11078;

// Pictures of res/bitmaps, drawn 15 by 15 before the captions: the warning button's warning sign and the list
// buttons' list.
constexpr UINT IDB_QTBAR_WARNING = 25150;
constexpr UINT IDB_QTBAR_LIST = 25151;
constexpr int kQTBarImageSize = 15;

// Posted by a bar to itself after a click: the keyboard goes back to the price ladder. (Not WM_USER + 100:
// that is the data notification the bar hears too.)
constexpr UINT WM_QTBAR_REFOCUS = WM_USER + 485;

// Strings.
constexpr UINT IDS_QTBAR_RELOAD = 59672;
constexpr UINT IDS_QTBAR_ITEM = 59673;
constexpr UINT IDS_QTBAR_ROW_ORDERED = 59674;
constexpr UINT IDS_QTBAR_ROW_WORKING = 59675;
constexpr UINT IDS_QTBAR_ROW_FILLED = 59676;
constexpr UINT IDS_QTBAR_ROW_OPEN = 59677;
constexpr UINT IDS_QTBAR_BUY = 59678;
constexpr UINT IDS_QTBAR_SELL = 59679;
constexpr UINT IDS_QTBAR_ROW_CANCELLED = 59688;
constexpr UINT IDS_QTBAR_ROW_STATE = 59689;
constexpr UINT IDS_QTBAR_WARNING = 59690;
constexpr UINT IDS_QTBAR_AVERAGE = 59691;
constexpr UINT IDS_QTBAR_MIXED = 59692;
constexpr UINT IDS_QTBAR_PROFIT = 59693;
constexpr UINT IDS_QTBAR_SYSTEM_LIST = 59695;
constexpr UINT IDS_QTBAR_STOCK_LISTS = 59696;
constexpr UINT IDS_QTBAR_TRADE_LISTS = 59697;
constexpr UINT IDS_QTBAR_HOLDING_0 = 37203;
constexpr UINT IDS_QTBAR_HOLDING_5 = 37204;
constexpr UINT IDS_QTBAR_HOLDING_6 = 37205;

// Trade colour indexes (GetColor): the bar's ground and the buy, sell and caption texts of the tables.
constexpr int kQTBarBackColor = 4;
constexpr int kQTBarBuyColor = 25;
constexpr int kQTBarSellColor = 26;
constexpr int kQTBarCaptionColor = 48;

// What a table cell shows before it has a value.
constexpr const char* kQTBarNoValue = "--";

// The system list the list button loads and the suffixes the bars' list buttons keep.
constexpr const char* kQTBarSystemList = "ZRSYSLIST1";
constexpr const char* kQTBarFutOptSuffix = "TF";
constexpr const char* kQTBarStockSuffix = "tw";
