#pragma once
// Numbers of the login service: its window message, notification types, login state codes, call codes,
// information items and buffer sizes.

#include <cstddef>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The window message the service posts to the window given to KVSSetNotify, relayed unchanged by its manager
// and the stock manager.
constexpr UINT WM_KVS_NOTIFY = WM_USER + 110;

// Notification types (wParam of the message).
constexpr int KVS_NOTIFY_LOGIN = 0;          // lParam: the login state code (below)
constexpr int KVS_NOTIFY_DUPUSER = 1;        // another session of the user logged in
constexpr int KVS_NOTIFY_AUTHORITY = 2;      // the user's entitlements changed
constexpr int KVS_NOTIFY_COMMAND = 3;        // lParam: handle; payload: command code at 72, text from 76
// The layout of a type-3 notice: its 400 bytes, the 32-bit command code and the text after it.
constexpr size_t KVS_NOTICE_BYTES = 400;
constexpr size_t KVS_NOTICE_CODE_OFFSET = 72;
constexpr size_t KVS_NOTICE_TEXT_OFFSET = 76;
constexpr int KVS_NOTIFY_CONFIG = 4;         // a configuration file changed: pull KVSGetUpdateInfo
constexpr int KVS_NOTIFY_VERSION = 5;        // answer of KVSVersionCheck: pull KVSGetUpdateInfo
constexpr int KVS_NOTIFY_MESSAGE = 6;        // answer of KVSMessageCheck: pull KVSGetUpdateInfo
constexpr int KVS_NOTIFY_HQKEYERROR = 7;     // the data key was refused
constexpr int KVS_NOTIFY_TRADE_LOGIN = 8;    // a trade service logged in or out (KVSSetTSStatus); KVS_TSLOGIN_NOTIFY
constexpr int KVS_NOTIFY_HOLDINGS = 9;       // an account's holdings changed (KVSSetAccountHolding); KVS_HOLDING_NOTIFY
constexpr int KVS_NOTIFY_OFFLINE = 11;       // the service went off line
constexpr int KVS_NOTIFY_TYPE_MAX = 11;

// Login state codes carried by a type-0 notification.
constexpr int KVS_STATE_LOGGED_IN = 0;
constexpr int KVS_STATE_BAD_PASSWORD = 1;    // unknown user or wrong password (never told apart)
constexpr int KVS_STATE_DISABLED = 2;        // the account is switched off in the account file
constexpr int KVS_STATE_DUPUSER = 3;         // refused because another session holds the user
constexpr int KVS_STATE_NO_SERVER = 4;       // the server named in the login is not one of KVSAddIP
constexpr int KVS_STATE_EXPIRED = 5;         // the account's end date has passed
constexpr int KVS_STATE_NO_ACCOUNTS = 6;     // the account file cannot be read
constexpr int KVS_STATE_SERVICE_TEXT = 10;   // refused with the service's own text (KVSLastError)
constexpr int KVS_STATE_NEEDS_VERSION = 17;  // the program is below a required version (its text: KVSLastError)
constexpr int KVS_STATE_NO_RIGHTS = 98;      // the user has no exchange entitlement
constexpr int KVS_STATE_UNREACHABLE = 100;   // the login server cannot be reached
constexpr int KVS_STATE_NO_CHANGE = 999;     // nothing changed
// A logout of the logged-in user is announced with the same code: the login it ended is gone, nothing else.
constexpr int KVS_STATE_LOGGED_OUT = KVS_STATE_NO_CHANGE;

// KVSCall codes.
constexpr int KVS_CALL_EXIT_FOR_UPDATE = 0;
constexpr int KVS_CALL_LOGIN_FLOW = 3;
constexpr int KVS_CALL_SYMBOL_LISTS = 4;
constexpr int KVS_CALL_CONN_STATE = 18;
constexpr int KVS_CALL_FILE_UPDATED = 19;
constexpr int KVS_CALL_APP_INITIALISED = 20;

// Command codes of a type-3 notification (offset 72 of the payload).
constexpr int KVS_COMMAND_CONNECT = 3;

// Login information items (KVSGetLoginInfo).
constexpr int KVS_INFO_EXCH = 0;
constexpr int KVS_INFO_NEWS = 1;
constexpr int KVS_INFO_APP = 2;
constexpr int KVS_INFO_LAST_AUTH_TIME = 3;
constexpr int KVS_INFO_KEY = 4;
constexpr int KVS_INFO_DEF_EXCH = 6;
constexpr int KVS_INFO_DEF_EXCH_PUSH = 7;
constexpr int KVS_INFO_SYSMSG_SEQ = 8;
constexpr int KVS_INFO_USER_ID_FULL = 9;
constexpr int KVS_INFO_PULL_FREQ = 10;
constexpr int KVS_INFO_LOGIN_TIME = 13;      // YYYYMMDD-hhmmss, UTC+8
constexpr int KVS_INFO_AUTO_LOGOUT = 14;
constexpr int KVS_INFO_DETECT_TIME = 27;
constexpr int KVS_INFO_EXCH_NUMBER = 28;     // kept per key: the exchange number in decimal
constexpr int KVS_INFO_FURTHER = 31;

// User information numbers (KVSGetUserInfo).
constexpr int KVS_USER_EXCH = 0;
constexpr int KVS_USER_NEWS = 1;
constexpr int KVS_USER_KEY = 4;
constexpr int KVS_USER_ID_FULL = 9;
constexpr int KVS_USER_KEY_TIME = 12;
constexpr int KVS_USER_WEB_ID = 16;
constexpr int KVS_USER_HELP = 23;
constexpr int KVS_USER_BY_KEY = 24;
constexpr int KVS_USER_AP_TYPE = 31;

// Entitlement kinds (KVSGetLoginInfoAuth).
constexpr int KVS_AUTH_EXCH = 0;
constexpr int KVS_AUTH_NEWS = 1;
constexpr int KVS_AUTH_APP = 2;

// Sizes of the buffers and records exchanged with the service.
constexpr int KVS_NOTIFY_SIZE = 512;
constexpr int KVS_NOTIFY_COMMAND_OFFSET = 72;
constexpr int KVS_NOTIFY_TEXT_OFFSET = 76;
constexpr int KVS_SERVER_RECORD_SIZE = 522;
constexpr int KVS_AUTH_RECORD_SIZE = 292;
constexpr int KVS_HQSINFO_SIZE = 518;
constexpr int KVS_TSINFO_SIZE = 288;

// The login service's manual server path: the service path of a server typed by the user.
inline constexpr const char* KVS_DEFAULT_PATH = "kvssvr";

// Administrative command-line word handled by KVSProcessCmdLine: "/KvsUser <name>" sets the password of an
// account of the account file (created when missing) to the first line read from standard input, so the
// password never appears in the command line; the program then ends.
inline constexpr const char* KVS_CMD_SET_USER = "/KvsUser";
