#pragma once
// The quick report pane's numbers: its panel's template, its commands and menus, the trade-pane command codes
// it relays, the messages it takes from its main frame and the timer-free texts it shows.

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"

// The quick report panel's template, and the pane's trade-pane command message (the trade views' one).
constexpr UINT IDD_QUICK_REPORT_PANEL = 390;
constexpr UINT WM_TRADE_PANE_CMD = WM_TRADE_VIEW_COMMAND;
// The owner main frame handed to a view after its window was made, and the mini-trade deal type.
constexpr UINT WM_SET_OWNER_FRAME = WM_USER + 480;
constexpr UINT WM_MINITRADE_DEAL_TYPE = WM_USER + 482;

// WM_TRADE_PANE_CMD codes the pane relays.
constexpr int TPC_SHOW_TRADE_BAR = -26;
constexpr int TPC_ORDER_SELECTED = -18;
constexpr int TPC_SYNC_ACCOUNT = -16;
constexpr int TPC_ORDER_TO_ENTRY = -11;
constexpr int TPC_TRADE_SETTINGS = -19;

// The pane's commands: the settings sheet, the four sync types, the trade safety settings, the system files
// reset (posted on as 6122), the base pane's 6198 and the page's 6206.
constexpr UINT kQuickCmdSettings = 6115;
constexpr UINT kQuickCmdSyncNone = 25523;
constexpr UINT kQuickCmdSyncBoth = 25524;
constexpr UINT kQuickCmdSyncToFrame = 25525;
constexpr UINT kQuickCmdSyncFromPages = 25526;
constexpr UINT kQuickCmdTradeSettings = 25521;
constexpr UINT kQuickCmdResetFiles = 6121;
constexpr UINT kQuickCmdResetFilesFrame = 6122;
constexpr UINT kQuickCmdPageCommand = 6206;
// The view's own lay-out command.
constexpr UINT kQuickCmdRelayout = 6496;

// Menus: the pane's, and the mini-trade layout's sync menu inserted into it as a pop-up before 6115.
constexpr UINT IDR_QUICK_REPORT_MENU = 9652;
constexpr UINT IDR_QUICK_REPORT_SYNC_MENU = 25522;

// Texts: the printed pane, the mode names (36001 + mode), the trade settings item and the sync pop-up.
constexpr UINT IDS_QUICK_REPORT_PRINT = 59499;
constexpr UINT IDS_MODE_NAME_BASE = 36001;
constexpr UINT IDS_QUICK_REPORT_TRADE_SETTINGS = 62977;
constexpr UINT IDS_QUICK_REPORT_SYNC = 62985;

// The colour indexes of the window's colour set: the background and the text.
constexpr int kQuickReportBackColor = 20;
constexpr int kQuickReportTextColor = 21;
