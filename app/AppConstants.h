#pragma once
// Numbers and fixed texts of the application core: its window messages, resource strings, error codes, log
// levels and the single-instance name.

#include "frame/FrameMgrCommandIds.h"
#include "platform/core/MessageBase.h"
#include "modes/ModeConstants.h"  // IDS_MODE_NAME_FIRST: the mode names 36001..36018, in pane-mode order
#include "platform/core/WinTypes.h"
#include "frame/TradeWorkspaceIds.h"  // WM_STATUSBAR_CMD, which main frames post
#include "services/MgrKvsConstants.h"  // WM_OFFLINE_LOGOUT, which the login-service manager posts
#include "services/TradeLoginConstants.h"  // WM_BROKER_WEB_LOGIN, which the web login dialog takes too

// Messages of the frame manager.
constexpr UINT WM_SHELL_COMMAND = WM_USER + 443;
constexpr UINT WM_OPEN_MAIN_FRAME = WM_USER + 900;
// Posted once the first main frame has painted (and again at login) when a screenshot was asked for.
constexpr UINT WM_WRITE_SCREENSHOT = WM_USER + 901;
// Posted by the login-service manager's exit waiter when it ends: the exit request is over.
constexpr UINT WM_EXIT_WAIT_ENDED = WM_USER + 902;
constexpr UINT WM_TIMECHANGE = 30;
constexpr UINT WM_OPEN_ADDON_TRADE = WM_USER + 315;
// The kv.ini value of the trade branch a broker's web login logs in at.
constexpr const char* kWebLoginSection = "Web";
constexpr const char* kWebLoginBranchKey = "WebLoginBranch";
// The kv.ini value of the broker's social page (broker link 11103 when the trade service names none).
constexpr const char* kSocialPageSection = "Web";
constexpr const char* kSocialPageKey = "SocialPage";
// The kv.ini value of the broker's Hong Kong account verification page (6274 when the trade service names none).
constexpr const char* kHKVerifyPageSection = "Web";
constexpr const char* kHKVerifyPageKey = "HKVerifyPage";
// The kv.ini value the account review page's check value ends with (shared with the broker's page).
constexpr const char* kReviewKeySection = "Web";
constexpr const char* kReviewKeySuffixKey = "ReviewKeySuffix";
// The account manager's flag that lets an account use the add-on trade plug-in, and the offer's question.
constexpr int kAddOnTradeFlag = 3;
constexpr UINT IDS_ADDON_TRADE_OPEN = 64144;
// The link the add-on trade offer opens in the first main frame.
constexpr const char* kAddOnTradeLink = "command://sz_MAP_Plugin?RURURIDOVURE";
constexpr UINT WM_SETUP_ALERT = WM_USER + 421;
constexpr UINT WM_NETTEST_DONE = WM_USER + 422;
constexpr UINT WM_FRAME_CLOSED = WM_USER + 437;
constexpr UINT WM_STATUSBAR_ACTIVATE = WM_USER + 455;
constexpr UINT WM_STATUSBAR_TOPMOST = WM_USER + 458;
constexpr UINT WM_POPUP_NOTIFY = 10061;
constexpr UINT WM_BAR_INIT_POPUP = 10331;
constexpr UINT WM_BAR_CREATE_CONTROL = 10334;
constexpr UINT WM_BAR_CONTROL_UPDATE = 10335;
constexpr UINT WM_BAR_NOTIFY_10337 = 10337;
// The controls the frame manager makes for the command bars: the applications' pop-up (1900, the first run
// command) and the gallery of a count, whose count 1 is captioned with string 7003.
constexpr UINT ID_BAR_COUNT_GALLERY = 7004;
// The demo installation's section naming the application it lays beside the terminal (its DemoLogin.ini).
inline constexpr const char* kDemoAppSection = "DemoApp";
// The installation's support page, which the environment report's support link opens (kv.ini [Web]).
inline constexpr const char* kSupportPageSection = "Web";
inline constexpr const char* kSupportPageKey = "SupportPage";
constexpr UINT WM_HOTKEY_PRESSED = 0x8000 + 101;
// The mini window's double click: the frame manager returns to the normal state (posted, as the mini window
// goes in that change).
constexpr UINT WM_MINIMODE_NORMAL = 0x8000 + 102;
// The order-state reports the trade library sends (wParam of WM_ORDER_STATE_NOTIFY).
constexpr WPARAM kOrderStateFirst = 100;
constexpr WPARAM kOrderStateLast = 102;

// The broker's web-login option of the command line (exact case).
inline constexpr const char* kWebLaunchOption = "launchOvai";
// The command-line switch that writes the first main frame to a PNG file: "-screenshot <path>" (any case).
inline constexpr const char* kScreenshotOption = "screenshot";

// The text a second instance prefixes to its joined arguments.
inline constexpr const char* kShellCmdPrefix = "ShellCmd:";
// The single-instance name is this text followed directly by the edition code.
inline constexpr const char* kInstanceMutexGuid = "E24078EE-475B-4031-B3AF-52DACD68BE42";
// The frame manager's window class is this text followed by the edition code.
inline constexpr const char* kFrameMgrClassPrefix = "VESKAFrameMgr";

// The zone the program keeps its time in, whatever zone the machine keeps: the market's, Taipei time (UTC+8, no
// daylight saving since 1979), which the server clock tells. The logs a user reads and the status clock agree.
inline constexpr const char* kMarketTimeZone = "CST-8";

// Log levels of the program's log lines.
constexpr DWORD kLogFailure = 8;
constexpr DWORD kLogNotice = 16;
constexpr DWORD kLogInfo = 64;
constexpr DWORD kLogTrace = 256;

// Resource strings.
constexpr UINT IDS_SPLASH_POS_START = 10050;
constexpr UINT IDS_SPLASH_POS_CLOSE = 10051;
constexpr UINT IDS_ABOUT_TEXT_1 = 36031;
constexpr UINT IDS_ABOUT_TEXT_2 = 36032;
constexpr UINT IDS_ABOUT_TEXT_3 = 36033;
constexpr UINT IDS_VERSION_FORMAT = 36075;
constexpr UINT IDS_EDITION_TW = 36076;
constexpr UINT IDS_EDITION_CN = 36077;
constexpr UINT IDS_SPLASH_START_TEXT = 37105;
constexpr UINT IDS_START_FAILED = 37171;
constexpr UINT IDS_SPLASH_CLOSE_TEXT = 37194;
constexpr UINT IDS_LANG_TEXT = 43800;
constexpr UINT IDS_PRODUCT_TITLE = 44320;
constexpr UINT IDS_APP_TITLE = 57344;
constexpr UINT IDS_BUILD_LANG = 60108;

// The frame limit message (the limit, then the application title).
constexpr UINT IDS_FRAME_LIMIT = 35006;

// Error codes recorded for the user.
constexpr DWORD kErrStartFailed = 35001;
constexpr DWORD kErrFrameLimit = 35002;

// Commands of the frame manager: frame/FrameMgrCommandIds.h.
// The symbol-list and title-list commands offer the first main frame its editors (kCmdSymbolListEditor and
// kCmdTitleListEditor of frame/MainFrameIds.h) before the stock manager's own.
// The exit question: string 37182 when nothing else is open, 37181 otherwise; Yes, No, No the default.
constexpr UINT IDS_EXIT_ASK_OTHERS = 37181;
constexpr UINT IDS_EXIT_ASK = 37182;
constexpr UINT IDS_LOGIN_ERROR_DEFAULT = 37224;
// The size of the buffer the login service's HTML host is read into.
constexpr int kHtmlHostSize = 260;
// The data set of the web pages (user registry, section "Settings").
inline constexpr const char* kRegDataSet = "DataSet";
// User registry value of the frames open at exit (0: one per monitor).
inline constexpr const char* kRegLastMonitorOpened = "LastMonitorOpened";
inline constexpr const char* kRegShowPopup = "ShowPopup";
// The connection state of a logged-in user, and the user value the web pages' menus read once per login.
constexpr int kConnStateLoggedIn = 2;
inline constexpr const char* kUserExtraUIFunc = "UIFUNC";
// Mode of Disconnect at an offline logout.
constexpr int kDisconnectOffline = 1;
// The configured menus' trade-only item: its caption text.
constexpr UINT IDS_MENU_TRADE_ONLY = 64905;
// Text 0 of a main frame (GetMainFrameText): its window title.
constexpr int kMainFrameTextTitle = 0;
// Commands a new main frame is sent after it opens (CreateMainFrames modes 3 and 2): mode 3 selects the page
// workspace tab (kCmdSystemLinkTab of frame/MainFrameIds.h).
constexpr UINT ID_FRAME_OPEN_CMD_MODE2 = 6463;

// The frames allowed are the monitors and the add-on frames, at least this many; a request is refused once
// this multiple of them is open.
constexpr int kMinAllowedFrames = 1;
constexpr int kFrameLimitFactor = 2;
// The trade-bar state every start sets.
constexpr int kTradeBarStateAtStart = 1;

// Registry values the frame manager writes at destroy (section "Settings" of the user key).
inline constexpr const char* kRegSectionSettings = "Settings";
inline constexpr const char* kRegVerType = "VerType";
inline constexpr const char* kRegZRAPType = "ZRAPType";
// The user information item that tells the application type, its size, and the type values.
constexpr int kUserInfoAppType = 31;
constexpr int kUserInfoAppTypeSize = 260;
inline constexpr const char* kAppTypeECCenter = "<ECCenter/>";
inline constexpr const char* kZRAPTypeEC = "EC";
// The login-information item a connect resets, and its value.
constexpr int kUserInfoConnectReset = 18;
inline constexpr const char* kUserInfoConnectResetValue = "0";

// Connection-request flag value: connect again after the disconnect.
constexpr int kConnRequestReconnect = 1;
// Modes of SwitchConnection and Disconnect the frame manager uses.
constexpr int kSwitchModeUser = 0;
constexpr int kSwitchModeDisconnect = 1;  // the broker's web logout
constexpr int kDisconnectAtClose = 1;
// Both connections of the data service (real-time and database).
constexpr int kHqConnectBoth = 3;

// Control id of the stock manager's window under the frame manager.
constexpr UINT kStockMgrWindowId = 1001;

// Splash: bitmaps, transparent colour, text colour, default text positions and sizes.
constexpr UINT IDB_SPLASH_START = 98;
constexpr UINT IDB_SPLASH_CLOSE = 99;
constexpr COLORREF kSplashTransparent = 0xFF00FF;
constexpr COLORREF kSplashTextColor = 0xFFFFFF;
constexpr int kSplashStartX = 24;
constexpr int kSplashStartY = 285;
constexpr int kSplashCloseX = 40;
constexpr int kSplashCloseY = 188;
constexpr int kSplashStartTextTop = -14;     // relative to y
constexpr int kSplashStartTextWidth = 236;
constexpr int kSplashStartTextBottom = 25;   // relative to y
constexpr int kSplashCloseTextWidth = 220;
constexpr int kSplashCloseTextHeight = 20;
constexpr int kSplashCloseMinimiseSeconds = 5;
constexpr int kSplashWatchdogMs = 60000;
constexpr int kSplashCloseWaitMs = 10000;

// Files older than this many days are purged at start.
constexpr int kPurgeAgeDays = 7;

// Thread pool of the program.
constexpr int kThreadPoolMin = 1;
constexpr int kThreadPoolMax = 24;
constexpr int kThreadPoolSlots = 1024;

// A file of the system store as a page path names it: this prefix, then the file's name.
inline constexpr const char* kSystemStorePrefix = "[VESKA.RCFILE]\\";
// The URL item a symbol's page falls back to while the configuration has no URL-type rule of its own.
constexpr int kSymbolUrlItemDefault = 0;
// Login information items are read into buffers of this size (up to 127 bytes and the end).
constexpr int kLoginInfoBufferSize = 128;
// The user's page numbers in the user data folder.
constexpr const char* kUserPageNumbersFile = "PageNo.xml";
// The user's common pages, a file of the user's folder that each main frame loads.
inline constexpr const char* kCommonPageFile = "CommonPage.xml";

// The folder of the data service's notices, one file a day, which the start-up purges of old files.
constexpr const char* kMsgRecFolder = "MsgRec\\";
