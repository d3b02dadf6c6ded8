#pragma once
// Numbers of the trade login of the trade-server bridge: login methods and kinds, string ids, menu command
// ranges and the steps its general failure text tells apart.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The broker's web login, to the frame manager (wParam its code, lParam the parameter text) and, code 1, to the
// web login dialog, which then reads the identity the frame manager stored.
constexpr UINT WM_BROKER_WEB_LOGIN = WM_USER + 438;
constexpr WPARAM kWebLoginFillDialogCode = 1;

// Trade login methods of the user's settings ("TradeMethod").
constexpr int kTradeMethodPID = 1;
constexpr int kTradeMethodAccount = 2;
constexpr int kTradeMethodFutures = 4;
constexpr int kTradeMethodGeneral = 8;

// Login kinds of the login record.
constexpr int kLoginKindDefault = 0;
constexpr int kLoginKindAccount = 1;
constexpr int kLoginKindFutures = 2;
constexpr int kLoginKindFutOpt = 4;
constexpr int kLoginKindGeneral = 9;
constexpr int kLoginKindMax = 4;

// The login result code that asks for a newer program version.
constexpr int kLoginCodeForceUpdate = 17;
// The last login error number the data-set refusal sets (its own message was shown).
constexpr int kLoginErrShown = -1;

// The login-service notice whose text says the account has no exchange right.
constexpr int kNoticeNoExchangeRight = 98;

// The main log's line once a trade login's own dialogs (the login ID's update, the account's notices) were
// answered, followed by the server's index: the frame takes the user's input from then on.
constexpr const char* kLoginNoticesAnsweredLine = "** Login ** the login's notices are answered, server";

// Strings.
constexpr UINT IDS_HV_DISCONNECT_ASK = 37024;
constexpr UINT IDS_HV_MENU_CONNECT = 37057;
constexpr UINT IDS_HV_MENU_DISCONNECT = 37058;
constexpr UINT IDS_HV_LOGIN_FAIL = 37061;
constexpr UINT IDS_HV_LOGIN_STOPPED = 37062;
constexpr UINT IDS_HV_LOGIN_NO_ANSWER = 37063;
constexpr UINT IDS_HV_RELOGIN_OTHER_UID = 37064;
constexpr UINT IDS_HV_DEFAULT_DATASET = 10018;
constexpr UINT IDS_HV_RESTART_NEEDED = 59348;

// Menu commands of server k: connect kCmdTradeConnect + k, disconnect kCmdTradeDisconnect + k.
constexpr int kCmdTradeConnect = 1950;
constexpr int kCmdTradeDisconnect = 1975;
constexpr int kMaxMenuServers = kCmdTradeDisconnect - kCmdTradeConnect;

// The unit name of the general failure text.
inline constexpr const char* kHVUnitName = "MgrHV";

// The steps the general failure text tells apart.
enum HVFailStep : int {
  kFailNoObject = 1,
  kFailRequest = 2,
  kFailCall = 3,
  kFailWait = 4,
  kFailWaitResult = 5,
  kFailGetResult = 6,
  kFailResultLogin = 7,
  kFailResultNone = 8,
  kFailEmptyUID = 9,
  kFailOtherUID = 10,
  kFailNoAccount = 11,
  kFailNoQuoteAccount = 12,
  kFailUidNoObject = 13,
};

// Wait outcomes of a blocking trade request: completed, stopped by the user, timed out.
constexpr int kWaitCompleted = 0;
constexpr int kWaitStopped = 1;
constexpr int kWaitTimedOut = -2;
// The longest a blocking trade request is waited for.
constexpr DWORD kTradeRequestWaitMs = 120000;
