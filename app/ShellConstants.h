#pragma once
// Numbers and fixed texts of the program's shell services: the clock and refresher messages, the frame
// manager's two timers, the tray icons and their resources, the communication logs, the URL macros, the web
// cookies and the application interface handed to the maker's libraries.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"
#include "util/UtilConstants.h"

// Log levels of the shell's log lines.
constexpr DWORD kShellLogFailure = 8;
constexpr DWORD kShellLogInfo = 64;

// The crash log's sub-folder of the log folder and its file prefix.
inline constexpr const char* kCrashLogFolder = "unhanded_exception_logs";
inline constexpr const char* kCrashLogPrefix = "UnhandledException";

// ---- Messages -------------------------------------------------------------------------------------------------
// The data service's clock: wParam the server date YYYYMMDD, lParam the server time HHMMSS.
constexpr UINT WM_SERVER_TIME = WM_USER + 448;
// The program tray icon's mouse notification (lParam the mouse message) and the tray menu request.
constexpr UINT WM_TRAY_NOTIFY = 10045;
constexpr UINT WM_SHOW_POPUP_LIST = WM_USER + 439;

// ---- Timers of the frame manager window ------------------------------------------------------------------------
constexpr UINT_PTR kTimerSystem = 4;
constexpr UINT_PTR kTimerDaily = 5;
constexpr int kSystemTimerDefaultMs = 200;
constexpr UINT kDailyTimerMs = 180000;

// ---- The broker's start message ----------------------------------------------------------------------------------
// The trade library's HTML message shown when a trade edition starts: its number and name.
constexpr int kStartMessageId = 10001;
inline constexpr const char* kStartMessageName = "StartMessage";
// The broker's futures password page (command 1936): the HTML message of the active trade service that names it.
constexpr int kFutPasswordMessageId = 10010;
inline constexpr const char* kFutPasswordMessageName = "FutChgPwdUrl";

// ---- Server clock and watchdog ---------------------------------------------------------------------------------
// A clock older than this since its last re-read asks the data service again.
constexpr long long kClockRereadSeconds = 300;
// A timer tick later than this after the previous one counts as late.
constexpr DWORD kLateTickMs = 250;
// A share of late ticks above this is logged.
constexpr double kLateTickShare = 0.3;
// Fewer ticks than this in one check period are logged.
constexpr unsigned kMinTicksPerCheck = 100;
// The data service's timer events per watchdog check.
constexpr unsigned kTimerEventsPerCheck = 300;
// A gap between two ticks of at least this is logged at the next timer event.
constexpr DWORD kTimerShiftLogMs = 2000;
// The daily symbol-alert operation runs once between these times (HHMMSS) and its flag clears in the next window.
constexpr int kDailyRunFrom = 50000;
constexpr int kDailyRunTo = 50959;
constexpr int kDailyClearFrom = 51000;
constexpr int kDailyClearTo = 51959;

// ---- Connection states and the tray ------------------------------------------------------------------------------
constexpr int kConnStateCount = 6;
// State texts of connection states 0 to 5.
constexpr UINT IDS_CONN_STATE_0 = 37374;
constexpr UINT IDS_CONN_STATE_1 = 37375;
constexpr UINT IDS_CONN_STATE_2 = 37376;
constexpr UINT IDS_CONN_STATE_3 = 37379;
constexpr UINT IDS_CONN_STATE_4 = 37378;
constexpr UINT IDS_CONN_STATE_5 = 37377;
constexpr UINT IDS_TRADE_TRAY_TIP = 37237;
constexpr UINT IDS_SHELL_APP_TITLE = 57344;
constexpr UINT IDS_ORDER_NOTICE = 58115;
constexpr UINT IDS_COMM_LOG_OPEN = 37487;
constexpr UINT IDS_COMM_LOG_CLOSE = 37488;

// Tray icon pictures (resource numbers).
constexpr UINT IDI_TRAY_PROGRAM = 6688;
constexpr UINT IDI_TRAY_PROGRAM_CONNECTED = 6687;
constexpr UINT IDI_TRAY_TRADE = 7020;
constexpr UINT IDI_TRAY_TRADE_LOGIN = 7021;
constexpr UINT IDI_TRAY_TRADE_OTHER = 7022;
constexpr UINT IDI_TRAY_PROGRAM_ANIM[] = {159, 160, 161, 162};
constexpr UINT IDI_TRAY_TRADE_ANIM[] = {7023, 7024};
constexpr UINT IDR_TRAY_MENU = 2;
// Captions of the tray menu's items.
constexpr UINT IDS_TRAY_SHOW_POPUP = 59150;
constexpr UINT IDS_TRAY_COMM_STATUS = 59151;
constexpr UINT IDS_TRAY_USER_INFO = 59152;
constexpr UINT IDS_TRAY_MESSAGE_BOARD = 59153;
constexpr UINT IDS_TRAY_LOG_WATCHER = 59154;
constexpr UINT IDS_TRAY_COMM_LOG_0 = 59155;
constexpr UINT IDS_TRAY_COMM_LOG_1 = 59156;
constexpr UINT IDS_TRAY_CHANGE_PASSWORD = 59157;
constexpr UINT IDS_TRAY_SYMBOL_LIST = 59158;
constexpr UINT IDS_TRAY_TITLE_LIST = 59159;
constexpr UINT IDS_TRAY_SETUP_ALERT = 59160;
constexpr UINT IDS_TRAY_ALERT_HISTORY = 59161;
constexpr UINT IDS_TRAY_REFRESH = 59162;
constexpr UINT IDS_TRAY_HISTORY_SCHEDULE = 59163;
constexpr UINT IDS_TRAY_HELP = 59164;
constexpr UINT IDS_TRAY_ACCOUNT_SETUP = 59165;
constexpr UINT IDS_TRAY_FUTURES_PASSWORD = 59166;
constexpr UINT IDS_TRAY_CONNECT = 59167;
constexpr UINT IDS_TRAY_DISCONNECT = 59168;
constexpr UINT IDS_TRAY_EXIT = 59169;
constexpr UINT IDS_TRAY_MENU_CAPTION = 59170;
constexpr UINT kTrayDefaultCommand = 1940;
constexpr UINT kTrayBlinkMs = 200;
constexpr UINT kTradeTrayBlinkMs = 500;
constexpr UINT kBalloonSeconds = 10;
// Bit of an order's report flags that asks for a balloon.
constexpr DWORD kOrderReportBalloon = 0x4;
// The login-service call code that hears of every connection state change.
constexpr int kKvsCallConnState = 18;

// Communication logs: the two kinds, each with its own day files below the CommLog folder.
constexpr int kCommLogKind0 = 0;
constexpr int kCommLogKind1 = 1;
// The communication-log window: its template (whose caption is string 239), the report and the unused button,
// the log names (kind 0, any other kind) and the column titles (time, log, text).
constexpr UINT IDD_COMM_LOG = 239;
constexpr UINT IDS_COMM_LOG_CAPTION = 239;
constexpr int IDC_COMM_LOG_REPORT = 6966;
constexpr int IDC_COMM_LOG_UNUSED = 6967;
constexpr UINT IDS_COMM_LOG_NAME_RT = 37172;
constexpr UINT IDS_COMM_LOG_NAME_ACT = 37173;
constexpr UINT IDS_COMM_LOG_COLUMN_TIME = 38988;
constexpr UINT IDS_COMM_LOG_COLUMN_LOG = 38989;
constexpr UINT IDS_COMM_LOG_COLUMN_TEXT = 38990;
// The window's OK button.
constexpr UINT IDS_COMM_LOG_OK = 37148;
// Column widths in pixels (time, log, text); the time column keeps its width, the others share what is left.
constexpr int kCommLogTimeWidth = 140;
constexpr int kCommLogNameWidth = 120;
constexpr int kCommLogTextWidth = 480;

// The message board: its template (whose caption is string 238), the web button (whose face is string 6965), the
// close button, the report, the empty-report text, the column titles and widths (title, time), the date groups
// (earlier years, earlier months of this year, earlier days of this month, today) and the caption of the page the
// web button opens.
constexpr UINT IDD_MSG_BOARD = 238;
constexpr UINT IDS_MSG_BOARD_CAPTION = 238;
constexpr int IDC_MSG_BOARD_WEB = 6965;
constexpr UINT IDS_MSG_BOARD_WEB = 6965;
constexpr UINT IDS_MSG_BOARD_CLOSE = 37136;
constexpr int IDC_MSG_BOARD_REPORT = 6966;
constexpr UINT IDS_MSG_BOARD_EMPTY = 37473;
constexpr UINT IDS_MSG_BOARD_COLUMN_TIME = 38994;
constexpr UINT IDS_MSG_BOARD_COLUMN_TITLE = 38995;
constexpr UINT IDS_MSG_BOARD_GROUP_YEARS = 38996;
constexpr UINT IDS_MSG_BOARD_GROUP_MONTHS = 38997;
constexpr UINT IDS_MSG_BOARD_GROUP_DAYS = 38998;
constexpr UINT IDS_MSG_BOARD_GROUP_TODAY = 38999;
constexpr UINT IDS_MSG_BOARD_PAGE_TITLE = 37093;
constexpr int kMsgBoardTitleWidth = 300;
constexpr int kMsgBoardTimeWidth = 140;
// A message's preview shows at most this many lines of its text under its title.
constexpr int kMsgBoardPreviewLines = 100;
// Row grounds: a notice for every user (id type "1") and any other.
constexpr COLORREF kMsgBoardEveryoneRow = RGB(225, 225, 225);
constexpr COLORREF kMsgBoardOwnRow = RGB(255, 192, 225);
constexpr const char* kMsgBoardEveryoneIdType = "1";
// The installation's address of the service's notice page, which the web button opens until the login names the
// user's own ([Web] MsgBoardPage of kv.ini).
constexpr const char* kMsgBoardPageSection = "Web";
constexpr const char* kMsgBoardPageKey = "MsgBoardPage";

// ---- URL macros, page links and cookies -------------------------------------------------------------------------
constexpr UINT IDS_DEFAULT_SYMBOL_FIRST = 47271;  // 47271..47276
constexpr int kDefaultSymbolCount = 6;
constexpr UINT IDS_DDE_SERVER_NAME = 47300;
constexpr UINT IDS_DEFAULT_DATA_SET = 10018;
constexpr DWORD kErrPageRead = 20003;
constexpr DWORD kErrPageXml = 35052;
constexpr DWORD kErrPageNoLink = 35053;
constexpr DWORD kErrPageRoot = 35056;

// Login-service information numbers read for the web pages.
constexpr int kInfoExchAuth = 0;
constexpr int kInfoNewsAuth = 1;
constexpr int kInfoDataKey = 4;
constexpr int kInfoUserIdFull = 9;
constexpr int kInfoKeyTime = 12;
constexpr int kInfoWebUser = 16;
constexpr int kInfoHelpUser = 23;
constexpr int kLoginInfoRealTimeId = 28;
constexpr int kUserInfoBufferSize = 1024;
// The login's extra value "SalesMenu" (the sales-menu version) is read into a buffer of this size.
constexpr int kSalesMenuValueSize = 1024;

// The text a user without features sends.
inline constexpr const char* kNoFeatures = "@ZR@";

// ---- Application interface ----------------------------------------------------------------------------------------
constexpr int kZRInterfaceAlertMgr = 7;
constexpr int kZRInterfaceSymbolAlertMgr = 17;
constexpr int kZRInterfaceSymbolAlertData = 18;
constexpr int kZRInterfaceUtil = 20;
// The user values the symbol-alert data is started with: the data key and the exchange entitlements.
inline constexpr const char* kUserValueHqKey = "HQKEY";
inline constexpr const char* kUserValueExchAuth = "EXCHAUTH";
constexpr int kZRLoginLoggedIn = 0;
constexpr int kZRLoginLoggedOut = 1;
constexpr int kZRLoginNoFrame = 2;
// Commands of the application interface's menus: the main frame's second command range and the one extra
// command that also goes to the main frame; the item the symbol menu gets, with its text.
constexpr UINT kMainFrameCommandFirst = 3501;
constexpr UINT kMainFrameCommandLast = 4000;
constexpr UINT kMainFrameExtraCommand = 8070;
constexpr UINT kSymbolMenuExtraCommand = 6118;
constexpr UINT IDS_SYMBOL_MENU_EXTRA = 40031;
// The login-service call code that announces a changed symbol list.
constexpr int kKvsCallSymbolListChanged = 4;

// What the plug-ins' application object is told of a trade login and logout (CZRAppImp::FireTradeLoginChanged).
constexpr int kZRTradeLoginCode = 2;
constexpr int kZRTradeLogoutCode = 0;
