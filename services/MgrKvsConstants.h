#pragma once
// Numbers of the login-service manager: the string ids it shows, its message to the frame manager and its
// registry values. The frame-manager commands its command notifications send are the frame manager's own
// (frame/FrameMgrCommandIds.h).

#include "ext/login/KvsConstants.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Message string ids of login state codes (GetKvsNotifyMessageID).
constexpr UINT IDS_KVS_STATE_1 = 37048;  // codes 1 to 6 give 37048 to 37053
constexpr UINT IDS_KVS_STATE_50 = 37210;
constexpr UINT IDS_KVS_STATE_98 = 37026;
constexpr UINT IDS_KVS_STATE_99 = 37054;
constexpr UINT IDS_KVS_STATE_100 = 37046;
constexpr UINT IDS_KVS_STATE_OTHER = 37047;
// The stored entitlements: values App, Exch and News + "Auth" of the user key's section Settings.
constexpr const char* kKvsRegAuthSuffix = "Auth";
// The result of a file update in its notice, after the file's path.
constexpr UINT IDS_FILE_UPDATE_DONE = 37037;
constexpr UINT IDS_FILE_UPDATE_FAILED = 37031;
constexpr int kKvsStateMappedFirst = 1;
constexpr int kKvsStateMappedLast = 6;
constexpr int kKvsState50 = 50;
constexpr int kKvsState98 = 98;
constexpr int kKvsState99 = 99;
constexpr int kKvsState100 = 100;
// Code of the DupUser notice (type 1): the message of state 3.
constexpr int kKvsDupUserMessageCode = 3;

// Other strings.
constexpr UINT IDS_KVS_ASK_LOGOUT = 37024;
constexpr UINT IDS_KVS_ASK_EXIT = 35005;
constexpr UINT IDS_KVS_APP_TITLE = 57344;
constexpr UINT IDS_KVS_RESTART_NEEDED = 59348;
constexpr UINT IDS_KVS_DEFAULT_DATASET = 10018;

// Posted to the frame manager when the service goes off line (type 11).
constexpr UINT WM_OFFLINE_LOGOUT = WM_USER + 431;

// The command code that carries the order-report settings text for the frame manager.
constexpr int kKvsCommandActReportSettings = 35;

// Connection state while a login runs (the login dialog sets it).
constexpr int kKvsConnLoggingIn = 1;
// Login state codes the manager tells apart.
constexpr int kKvsCodeLoggedIn = 0;
constexpr int kKvsCodeServiceText = 10;
constexpr int kKvsCodeNeedsNewVersion = KVS_STATE_NEEDS_VERSION;
constexpr int kKvsCodeNoChange = 999;

// Answers of CMgrKvs::TakeLogin: the login information taken, a restart needed (the user's data set changed),
// or the session ended by the post-login rule that logs an account without exchanges out.
constexpr int kKvsLoginDropped = 0;
constexpr int kKvsLoginTaken = 1;
constexpr int kKvsLoginRestart = 2;

// Buffers of the login information.
constexpr int kKvsLoginInfoBuffer = 2047;
constexpr int kKvsDetectTimeBuffer = 1023;
constexpr int kKvsExtraBuffer = 1024;

// Registry values (sections of the user key).
inline constexpr const char* kKvsRegSetting = "Setting";
inline constexpr const char* kKvsRegSettings = "Settings";
inline constexpr const char* kKvsRegLastHostIdx = "LastHostIdx";
inline constexpr const char* kKvsRegLastServer = "LastServer";
inline constexpr const char* kKvsRegLastPath = "LastPath";
inline constexpr const char* kKvsRegDataSet = "DataSet";

// The demo installation's stored login beside the program.
inline constexpr const char* kKvsDemoLoginFile = "DemoLogin.ini";
inline constexpr const char* kKvsDemoSection = "Login";
