#pragma once
// Window messages of the outside services and the data-service notification types. The messages the service
// libraries post are theirs (WM_HQ_DATA_NOTIFY, WM_KVS_NOTIFY, WM_TRADE_NOTIFY, WM_TRADE_REQUEST_DONE), those
// the stock manager relays too are the data area's (WM_TRADE_MSG_NOTIFY, WM_NEB_NOTIFY, WM_MSG_SERVICE_NOTIFY);
// the managers' own follow.

#include "data/DataConstants.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

constexpr UINT WM_HQ_CALLBACK = WM_USER + 103;
constexpr UINT WM_HQ_SYSTEM_MSG = WM_USER + 121;
constexpr UINT WM_HQ_PUSH_MSG = WM_USER + 122;
constexpr UINT WM_HQ_ALERT_REFRESH = WM_USER + 123;
// The trade bridge's password flow, posted to its own window: wParam 0 the password dialog of server 0 (lParam the
// account that asked, or 0), 1 a new login of the service.
constexpr UINT WM_TRADE_PASSWORD_FLOW = WM_USER + 430;
constexpr WPARAM kPasswordFlowDialog = 0;
constexpr WPARAM kPasswordFlowLogin = 1;
// The trade bridge's sign check, posted to its own window after a login: HIWORD(wParam) kSignCheckAsk, LOWORD the
// server index.
constexpr UINT WM_TRADE_SIGN_CHECK = WM_USER + 436;
constexpr WORD kSignCheckAsk = 1;

// Type of a data notification (wParam of WM_HQ_DATA_NOTIFY).
enum NotifyType : int {
  HQS_SystemStatus = 0,
  HQS_SymbolTable = 1,
  HQS_SymbolChange = 2,
  HQS_Quote = 3,
  HQS_QuoteOrTick = 4,
  HQS_Tick = 5,
  HQS_ListQuote = 6,
  HQS_InfoData = 11,
  HQS_SymbolTablesRebuild = 12,
  HQS_GroupType = 13,
  HQS_Group = 14,
  HQS_SpreadInfo = 15,
  HQS_News = 16,
  HQS_Relogin = 30,
  HQS_TradeInfoChange = 31,
  HQS_ServerTime = 38,
  HQS_DiffSession = 40,
  HQS_Invalid = 48,
};

// Connection states kept by the managers and shown by the frame manager.
constexpr int kConnLoggedOut = 0;
constexpr int kConnLoggedIn = 2;
constexpr int kConnConnected = 3;
constexpr int kConnChannelOpened = 4;
constexpr int kConnDisconnected = 5;

// Resource strings the service libraries are started with.
constexpr UINT IDS_KVS_INIT_1 = 10010;
constexpr UINT IDS_KVS_INIT_2 = 10011;
constexpr UINT IDS_HV_INIT_1 = 10014;
constexpr UINT IDS_HV_INIT_2 = 10015;
constexpr UINT IDS_NEB_INIT_1 = 10019;
constexpr UINT IDS_NEB_INIT_2 = 10020;
constexpr UINT IDS_RTD_INIT_1 = 10021;
constexpr UINT IDS_RTD_INIT_2 = 10022;
constexpr UINT IDS_DDE_TOPIC = 47300;

// The message-service manager's Connect index that stands for the login's message servers rather than a trade
// server's account connections.
constexpr int kMsgServiceServers = -1;

// Orders placed from alerts: the price kind whose order carries the alert's price (other kinds carry none), the
// price that stands for "at market", and the side argument that sells.
constexpr int kAlertOrderPriceGiven = 48;
constexpr double kAlertOrderAtMarket = 999999999.0;
constexpr int kAlertOrderSideSell = 1;
