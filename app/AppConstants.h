#pragma once
// Numbers and fixed texts of the application core: its window messages, resource strings, error codes, log
// levels and the single-instance name.

#include "platform/core/WinTypes.h"

constexpr UINT kAppWmUser = 0x0400;

// Messages of the frame manager.
constexpr UINT WM_BROKER_WEB_LOGIN = kAppWmUser + 438;
constexpr UINT WM_SHELL_COMMAND = kAppWmUser + 443;
constexpr UINT WM_OPEN_MAIN_FRAME = kAppWmUser + 900;

// The broker's web-login option of the command line (exact case).
inline constexpr const char* kWebLaunchOption = "launchOvai";
// The text a second instance prefixes to its joined arguments.
inline constexpr const char* kShellCmdPrefix = "ShellCmd:";
// The single-instance name is this text followed directly by the edition code.
inline constexpr const char* kInstanceMutexGuid = "E24078EE-475B-4031-B3AF-52DACD68BE42";
// The frame manager's window class is this text followed by the edition code.
inline constexpr const char* kFrameMgrClassPrefix = "VESKAFrameMgr";

// Log levels of the program's log lines.
constexpr DWORD kLogFailure = 8;
constexpr DWORD kLogNotice = 16;
constexpr DWORD kLogInfo = 64;
constexpr DWORD kLogTrace = 256;

// Resource strings.
constexpr UINT IDS_SPLASH_POS_START = 10050;
constexpr UINT IDS_SPLASH_POS_CLOSE = 10051;
constexpr UINT IDS_MODE_NAME_FIRST = 36001;  // 36001..36018, in pane-mode order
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

// Commands of the frame manager.
constexpr UINT ID_CMD_CONNECT = 1940;     // connect, while the service is not connected
constexpr UINT ID_CMD_DISCONNECT = 1941;  // the same switch, while connected
// Commands a new main frame is sent after it opens (CreateMainFrames modes 3 and 2).
constexpr UINT ID_FRAME_OPEN_CMD_MODE3 = 6462;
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
