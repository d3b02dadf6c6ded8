#pragma once
// Numbers of the trade-service proxy: its window messages, notification types, connection states, record
// sizes and the names of its files.

#include <cstddef>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Posted to the window given to HVPInit when the proxy has news: wParam the type, lParam a handle for
// HVGetNotify.
constexpr UINT WM_TRADE_NOTIFY = WM_USER + 150;
// Posted to the window of a request's notify parameter when the request completed :
// lParam the notify parameter's tag.
constexpr UINT WM_TRADE_REQUEST_DONE = WM_USER + 313;
// Posted by an order refresh (CTSOrderRefresh) to its window with what it found: wParam the answer, owned by
// the handler.
constexpr UINT WM_TRADE_ORDER_REFRESHED = WM_USER + 314;
// Posted by a request's caller to itself once a completion was matched to its request: the result is read
// there, outside the completion message. wParam and lParam: the request's id pair.
constexpr UINT WM_TRADE_RESULT = WM_USER + 400;

// Notification types.
constexpr int HVP_NOTIFY_STATUS = 0;
constexpr int HVP_NOTIFY_ACCOUNT = 1;
constexpr int HVP_NOTIFY_ACCOUNT_MARKET = 2;
constexpr int HVP_NOTIFY_ACCOUNT_MARKET2 = 3;
constexpr int HVP_NOTIFY_ORDER = 4;
constexpr int HVP_NOTIFY_MATCH = 5;

// The refresh value of a type-5 notification (HVP_NOTIFY::match.refresh) that is a fill.
constexpr int HVP_NOTIFY_REFRESH_FILL = 1;

// Connection states of a trade server (ITSObject::GetState).
constexpr int HVP_STATE_DISCONNECTED = 0;
constexpr int HVP_STATE_LOGGING_IN = 1;
constexpr int HVP_STATE_CONNECTED = 2;

// Status codes of a type-0 notification: 100 the connection state changed (its flag is the new state).
constexpr int HVP_STATUS_STATE = 100;

// Market kinds of accounts and of the holdings queries: securities, futures and options, Hong Kong.
constexpr int HVP_MARKET_STOCK = 1;
constexpr int HVP_MARKET_FUTURES = 2;
constexpr int HVP_MARKET_HK = 3;

// Trade types of futures and options positions (and of the open-interest queries' kinds): single futures,
// single options, either of them, two-leg options, two-leg futures.
constexpr int HVP_TT_FUTURES = 5;
constexpr int HVP_TT_OPTION = 6;
constexpr int HVP_TT_FUTOPT = 7;
constexpr int HVP_TT_OPTION_PAIR = 8;
constexpr int HVP_TT_FUTURES_SPREAD = 10;

// Bits of what the broker still lets the user do with an order of a report query.
constexpr int HVP_ACTION_CANCEL = 0x1;
constexpr int HVP_ACTION_MODIFY = 0x2;
constexpr int HVP_ACTION_PRICE = 0x4;

// How long the synchronous refresh of one order (HVPGet_QueryOrderMatch and kin) waits on the calling thread
// for the broker's answers before it gives up.
constexpr unsigned HVP_GET_WAIT_MS = 8000;
// How long the order refresh of notices (CTSOrderRefresh) waits on its worker for them. The trade-service
// plug-in takes one request at a time, so the refresh's queries may wait behind other views' queries, each as
// slow as the broker; nothing waits for the refresh meanwhile.
constexpr unsigned HVP_REFRESH_WAIT_MS = 60000;

// Kinds of configuration text (HVP_CONFIGTEXT::kind).
constexpr int HVP_CONFIG_TEXT_NAME = 3;  // the display name

// Sizes.
constexpr int HVP_NOTIFY_SIZE = 384;
constexpr int HVP_TSINFO_SIZE = 288;
constexpr int HVP_SERVERINFO_SIZE = 64;
constexpr int HVP_CONFIGTEXT_SIZE = 2056;
constexpr int HVP_BRANCHINFO_SIZE = 297;
constexpr int HVP_USERINFO_SIZE = 512;
constexpr int HVP_ACCINFO_SIZE = 4536;
constexpr int HVP_CAINFO_SIZE = 2224;
constexpr int HVP_LOGIN_INFO_SIZE = 564;
constexpr int HVP_LOGOUT_INFO_SIZE = 552;
constexpr int HVP_CHANGEPWD_INFO_SIZE = 804;
constexpr int HVP_CASIGNCHECK_SIZE = 512;
constexpr int HVP_QUOTEACCINFO_SIZE = 8236;
constexpr int HVP_TDATEINFO_SIZE = 2096;
constexpr int HVP_ACCTDATEINFO_SIZE = 280;
constexpr int HVP_ACCOUNT_INFO_SIZE = 1864;
constexpr int HVP_NOTIFY_MAX_ORDERS = 6;

// The trade-server list: a file of the program folder.
inline constexpr const char* HVP_SERVER_FILE = "System/TradeServers.xml";

// Administrative command-line word of the proxy: "/HVCmd ListServers" prints the trade servers of the list
// (one line each: TSID, tab, name, tab, server/path) to standard output and ends the program.
inline constexpr const char* HVP_CMD_WORD = "/HVCmd";
inline constexpr const char* HVP_CMD_LIST_SERVERS = "ListServers";

// Result codes of ITSRequest::Call / CallNoWait.
constexpr int HVP_CALL_OK = 0;
constexpr int HVP_CALL_FAILED = -1;
constexpr int HVP_CALL_NO_TRANSPORT = -2;
constexpr int HVP_CALL_BUSY = -3;

// ---- The proxy's own channel to a trade server -----------------------------------------------------------
// The pages of a trade server's login desk, under the server's path; spoken over https only.
inline constexpr const char* HVP_PAGE_LOGIN = "TradeLogin.aspx";
inline constexpr const char* HVP_PAGE_LOGOUT = "TradeLogout.aspx";
inline constexpr const char* HVP_PAGE_TDATE = "TradeDate.aspx";
inline constexpr const char* HVP_PAGE_CHANGEPWD = "TradeChangePwd.aspx";
// The page of a trade server's order and fill events, which the proxy follows by long poll while the server is
// logged in: how long the server may hold one poll, and how long the proxy waits before it polls again after a
// failed poll.
inline constexpr const char* HVP_PAGE_EVENTS = "TradeEvents.aspx";
constexpr long HVP_EVENT_POLL_MS = 20000;
constexpr long HVP_EVENT_RETRY_MS = 2000;
// The configuration value naming the file of certificates a server is verified against (relative to the
// program folder); without it the system's trust store applies.
inline constexpr const char* HVP_CONFIG_CA_FILE = "CAFile";
// The configuration value naming the trade-service plug-in of a server (its logo).
inline constexpr const char* HVP_CONFIG_PLUGIN = "Plugin";
// The configuration value naming a service's special trade-message reference: a further connection key opened
// with the service's last account (empty or absent: none).
inline constexpr const char* HVP_CONFIG_MSG_SPECIAL_REF = "MsgSpecialRef";
// The longest one post to a trade server may take; the callers' own waits are shorter.
constexpr long HVP_POST_TIMEOUT_MS = 150000;
constexpr long HVP_CONNECT_TIMEOUT_MS = 20000;
// The most bytes of an answer the channel reads.
constexpr std::size_t HVP_ANSWER_LIMIT = 4 * 1024 * 1024;

// Result codes of requests the channel could not bring to the server or could not read the answer of.
constexpr int HVP_RESULT_UNREACHABLE = -1001;
constexpr int HVP_RESULT_BAD_STATUS = -1003;
constexpr int HVP_RESULT_BAD_ANSWER = -1004;
constexpr int HVP_RESULT_NOT_SUPPORTED = -1005;

// ---- The trade-message channel ----------------------------------------------------------------------------
// Posted to the window given to HVMInit when the channel has news: wParam the type (below), lParam a handle for
// HVMGetNotify (types 0 to 5) or for the dynamic-data calls (type 10).
constexpr UINT WM_TRADE_MSG_NOTIFY = WM_USER + 120;
constexpr int HVM_NOTIFY_CONN_STATE = 0;    // connection states of the keys of a list
constexpr int HVM_NOTIFY_HEADER = 1;        // a subscription's header was reloaded (its rows emptied)
constexpr int HVM_NOTIFY_RECORD = 2;        // one record of a subscription changed
constexpr int HVM_NOTIFY_RECORDS = 3;       // records of a subscription changed
constexpr int HVM_NOTIFY_RELOAD = 4;        // a subscription was reloaded (its rows emptied)
constexpr int HVM_NOTIFY_INSTANT = 5;       // instant data of a subscription
constexpr int HVM_NOTIFY_CONN_CLOSED = 7;   // connections closed (the manager's own relay)
constexpr int HVM_NOTIFY_KEY_LIST = 9;      // the keys of a list changed
constexpr int HVM_NOTIFY_DYNAMIC = 10;      // dynamic data of a subscription

// The notification record HVMGetNotify fills (HVM_NOTIFY_SIZE bytes): types 1 to 5 carry the message id and key,
// types 2 and 3 the first record (1-based) and types 3 the count, type 5 the instant text; types 0 and 9 a
// comma-separated list of connection keys, type 0 also the state code. Texts end with a zero byte inside their
// fields, numbers are 32-bit in the machine's order.
constexpr int HVM_NOTIFY_SIZE = 384;
constexpr int HVM_NOTIFY_ID_AT = 0;
constexpr int HVM_NOTIFY_ID_SIZE = 9;     // at most 8 characters
constexpr int HVM_NOTIFY_KEY_AT = 9;
constexpr int HVM_NOTIFY_KEY_SIZE = 17;   // at most 16 characters
constexpr int HVM_NOTIFY_TEXT_AT = 26;
constexpr int HVM_NOTIFY_INDEX_AT = 28;
constexpr int HVM_NOTIFY_COUNT_AT = 32;
constexpr int HVM_NOTIFY_KEYS_AT = 0;
constexpr int HVM_NOTIFY_KEYS_SIZE = 276;
constexpr int HVM_NOTIFY_STATE_AT = 276;
// A subscription's header (HVGetMsgSymbolHeader): the record length, the row count and the number of the
// channel's last change (32, 32 and 64 bits), the rest zero.
constexpr int HVM_HEADER_SIZE = 28;

// Connection state codes of a type-0 notification: 100 and 101 connected, 200 to 202 disconnected.
constexpr int HVM_STATE_CONNECTED = 100;
constexpr int HVM_STATE_DISCONNECTED = 200;
// The message server of a message service cannot be reached.
constexpr int HVM_STATE_UNREACHABLE = 201;

// The channel's page on the trade server of a connection: it answers the connection state and the records of
// the asked keys that changed after a number (all of them without one), holding the poll until one changes.
inline constexpr const char* HVM_PAGE = "TradeMsg.aspx";
// Every record of the channel has this length; a record of another length, a key longer than a key field, an
// index outside 1..HVM_MAX_ROWS is dropped.
constexpr int HVM_RECORD_LENGTH = 134;
constexpr int HVM_MAX_ROWS = 100000;
constexpr int HVM_MAX_ID = 8;
constexpr int HVM_MAX_KEY = 16;
// The first byte of a fill's record: a new fill of a subscription is also handed on as dynamic data.
constexpr char HVM_RECORD_FILL = 'M';
// Tags of the dynamic data of a fill (tag-value text: fields "tag 0x06 value" joined by 0x07, ended by 0x05):
// the message id, the key, the record's row and the record.
constexpr int HVM_TAG_ID = 3;
constexpr int HVM_TAG_KEY = 4;
constexpr int HVM_TAG_ROW = 5;
constexpr int HVM_TAG_RECORD = 6;
constexpr char HVM_TAG_SEPARATOR = '\x06';
constexpr char HVM_FIELD_SEPARATOR = '\x07';
constexpr char HVM_TEXT_END = '\x05';
// How long the page may hold one poll, and how long a connection waits before it polls again after a failure.
constexpr long HVM_POLL_MS = 20000;
constexpr long HVM_RETRY_MS = 2000;
// The most notifications and dynamic texts kept for pulling: beyond them the oldest are dropped (a window that
// never pulls cannot make the proxy grow).
constexpr std::size_t HVM_KEEP_DYNAMIC = 1024;
// The longest order or fill report of the channel taken as dynamic data (bytes).
constexpr std::size_t HVM_MAX_DYNAMIC = 4096;

// Kinds of HVGetLastError.
constexpr int HV_ERROR_NETWORK = 1;   // the trade server cannot be reached
constexpr int HV_ERROR_SERVER = 2;    // the trade server answered with an error
constexpr int HV_ERROR_MODULE = 3;    // a module or configuration of the proxy cannot be loaded
constexpr int HV_ERROR_SERVICE = 4;   // no such trade service

// Business mask bits of HVGetTSServiceType.
constexpr int HV_SERVICE_SECURITIES = 0x1;
constexpr int HV_SERVICE_FUTURES = 0x2;
constexpr int HV_SERVICE_OPTIONS = 0x4;
constexpr int HV_SERVICE_OPTION_SPREADS = 0x8;
constexpr int HV_SERVICE_OVERSEAS = 0x10;
constexpr int HV_SERVICE_EMERGING = 0x20;

// The proxy's own texts (it is the maker's library: its texts are its own, not the program's).
inline constexpr const char* HVP_TEXT_UNREACHABLE = "無法連線到交易主機 %s：%s";
inline constexpr const char* HVP_TEXT_BAD_STATUS = "交易主機回應錯誤（HTTP %ld）";
inline constexpr const char* HVP_TEXT_BAD_ANSWER = "無法解讀交易主機的回應";
inline constexpr const char* HVP_TEXT_NOT_HTTPS = "交易主機位址不是 https：%s";
inline constexpr const char* HVP_TEXT_NOT_SUPPORTED = "此交易服務不提供這項要求";
