#pragma once
// Numbers of the data-service manager: its resource strings, system status codes, timers, the symbol state that
// holds notifications back, and its fixed texts.

#include <cstddef>

#include "alerts/AlertConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Resource strings.
constexpr UINT IDS_HQ_INIT_1 = 10012;          // first identity text of the data-service library
constexpr UINT IDS_HQ_INIT_2 = 10013;          // second identity text (also given to the notification library)
constexpr UINT IDS_HQ_DEFAULT_DATASET = 10018; // data set when the user has none
constexpr UINT IDS_HQ_DB_CONNECT_FAILED = 37055;
constexpr UINT IDS_HQ_RT_CONNECT_FAILED = 37056;
constexpr UINT IDS_HQ_COMM_WARNING = 38987;

// The mode of the disconnect a notification of another session asks for.
constexpr int kHqDisconnectDiffSession = 1;
// The mode of the disconnect a forced logout of a system message asks for.
constexpr int kHqForceLogoutMode = 1;

// Connect flags.
constexpr int kHqChannelRT = 1;
constexpr int kHqChannelDB = 2;

// System status codes the manager acts on.
constexpr int kHqStatusConnected = 100;
constexpr int kHqStatusDisconnected = 101;
constexpr int kHqStatusPushFailed = 102;
constexpr int kHqStatusServerBusy = 103;
constexpr int kHqStatusSwapGroup = 104;
constexpr int kHqStatusCommWarning = 105;
constexpr int kHqStatusReconnected = 106;
constexpr int kHqStatusLost = 107;
constexpr int kHqStatusPullConnected = 108;
constexpr int kHqStatusPullLost = 109;
constexpr int kHqStatusRefused = 201;
constexpr int kHqStatusBadVersion = 202;
constexpr int kHqStatusAliveError = 203;
constexpr int kHqStatusUnknownError = 299;

// The pulled payload.
constexpr int kHqNotifyBufferSize = 400;
constexpr int kHqQuoteTickFlagOffset = 156;  // type 4: 32-bit flag
constexpr int kHqReloginTimeOffset = 9;      // type 30: time text after the date
constexpr int kHqNotifyType25 = 25;          // a symbol notification filtered like a quote

// A symbol whose integer property 112 is 7 is held back: its quotes wait for one refresh.
constexpr int kHqSymbolStateProperty = 112;
constexpr int kHqSymbolStateHeldBack = 7;

// Timers of the hidden window.
constexpr UINT_PTR kHqTimerRelogin = 1;
constexpr UINT_PTR kHqTimerForceLogout = 2;
constexpr UINT_PTR kHqTimerCloseScript = 3;
constexpr UINT kHqCloseScriptDelayMs = 120000;
// Posted to the own window by TermPos (service thread): start the close-script timer on the window's thread.
constexpr UINT WM_HQ_START_CLOSE_TIMER = WM_USER + 124;

// Slots of the exchange list at construction; the pull frequency of a list is at least 0.
constexpr int kHqExchangeSlots = 12;
constexpr const char* kHqDefaultExchanges = "1,2,3,4,5,6,7,8,9";
constexpr const char* kHqDefExchFile = "DefExch.xml";
constexpr const char* kHqDefExchXPath = "//Result/Exchange/Type";
constexpr int kHqDefaultDetectTime = 30;
constexpr const char* kHqWorkerName = "PushMsgNotify";

// The optional broker quote module and the identity it is started with.
constexpr const char* kHqQuoteModule = "HQTIROQuoteObj.dll";
constexpr const char* kHqQuoteClassId = "7FF1BF44-7D8D-45c1-A683-DBA55B20ECC6";
constexpr const char* kHqQuoteProgId = "HQTIROQuoteObj.Application";

// Pushes of the message-event callback: kind 1 pushed-message records, kind 2 symbol-alert triggers.
constexpr int kHqMsgEventSystem = 0;
constexpr int kHqMsgEventPushText = 1;
constexpr int kHqMsgEventAlert = 2;
constexpr size_t kHqPushTextTypeChars = 3;   // kind 1: decimal push type, then a 32-bit key length and the key
constexpr size_t kHqAlertTypeChars = 2;      // kind 2: decimal push type, the identifier, then the payload
constexpr size_t kHqAlertIdChars = 36;
constexpr int kHqPushTypeTradeMsg = HQ_PUSH_STRATEGY_STORE;  // kind 1: a trade message; kind 2: the alert type used
constexpr int kHqPushTypeAlertRefresh = HQ_PUSH_MARKET;      // kind 1: the alert list may need a refresh
constexpr int kHqTradeMsgClass = kStrategyStoreMsgPassOn;          // the parsed class of a trade message that goes to the alert data
constexpr LPARAM kHqTradeMsgFromPush = 3;    // lParam of WM_TRADE_MSG_NOTIFY to the manager's own window
constexpr int kHqAlertRefreshReport = kMarketTypeRefresh;     // the parser's report that asks for WM_HQ_ALERT_REFRESH

// System messages (kind 0): their types, the addressee's ID types and the values the notices keep.
constexpr int kHqSysMsgForceLogout = 1;
constexpr int kHqSysMsgRelogin = 2;
constexpr int kHqSysMsgNotice = 3;
constexpr int kHqSysMsgServerGroup = 4;
constexpr int kHqIdTypeEveryone = 1;
constexpr int kHqIdTypeUser = 2;
constexpr int kHqIdTypeUserPrefix = 3;
constexpr int kHqIdTypeAccount = 4;
constexpr int kHqIdTypeAccountPrefix = 5;
constexpr const char* kHqNoticeDefaultSource = "PLMMSG";
constexpr const char* kHqDefaultMsgLang = "TW";
// A notice older than this many days counts as seen.
constexpr int kHqNoticeMaxAgeDays = 5;
// A frame time is a stamp "YYYYMMDD-hhmmss": its date and time parts.
constexpr size_t kHqFrameTimeChars = 15;
constexpr size_t kHqFrameDateChars = 8;
constexpr size_t kHqFrameTimeOffset = 9;
constexpr size_t kHqFrameClockChars = 6;
// Timers 1 and 2 wait the tick count modulo a minute, so the clients of one push act spread over a minute.
constexpr DWORD kHqPushedActionSpreadMs = 60000;
// The pushed-message pop-up of a notice: its two values and the command its link runs.
constexpr int kHqNoticePopupValue1 = 0;
constexpr int kHqNoticePopupValue2 = 2;
constexpr UINT kHqNoticePopupCommand = 6541;
// KVSGetLoginInfo's buffer for the login time.
constexpr int kHqLoginTimeBufferSize = 1024;
