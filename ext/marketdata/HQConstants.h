#pragma once
// Numbers of the market-data libraries: exchanges, symbol types, subscription kinds, frequencies, system status
// codes, message-event kinds and record sizes, as the program and the libraries agree on them.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Exchange ids served by the simulated data service (an id below 36 is a known exchange).
constexpr int HQ_EXCH_TW = 1;  // Taiwan: listed and OTC stocks, warrants, indices (".TW")
constexpr int HQ_EXCH_TF = 3;  // Taiwan futures and options (".TF")
constexpr int HQ_EXCH_HK = 7;  // Hong Kong (".HK")
constexpr int HQ_EXCH_SH = 8;  // Shanghai (".SH")
constexpr int HQ_EXCH_SZ = 9;  // Shenzhen (".SZ")
constexpr int HQ_EXCH_TE = 10;  // the market statistics of WNEI.TE (".TE")
constexpr int HQ_EXCH_LIMIT = 36;

// Symbol types of the quote library (CStockAttr::GetSymbolType) as the service reports them.
constexpr int HQ_TYPE_STOCK = 1;         // Taiwan and mainland stocks and ETFs, Taiwan warrants
constexpr int HQ_TYPE_INDEX = 2;         // Taiwan indices
constexpr int HQ_TYPE_FUTURES = 6;
constexpr int HQ_TYPE_SECTOR = 8;
constexpr int HQ_TYPE_OPTION = 9;
constexpr int HQ_TYPE_OTHER_INDEX = 15;  // Hong Kong and mainland indices
constexpr int HQ_TYPE_HK_SECURITY = 16;  // Hong Kong securities
// Sub-types (CStockAttr::GetSubType).
constexpr int HQ_SUBTYPE_PLAIN = 0;         // listed Taiwan stocks and every symbol not named below
constexpr int HQ_SUBTYPE_OTC = 2;           // type 1: Taiwan OTC stocks
constexpr int HQ_SUBTYPE_CALL_WARRANT = 3;  // type 1: Taiwan call warrants
constexpr int HQ_SUBTYPE_PUT_WARRANT = 4;   // type 1: Taiwan put warrants
constexpr int HQ_SUBTYPE_OTHER_INDEX = 1;   // type 15: Hong Kong and mainland indices
constexpr int HQ_SUBTYPE_HK_STOCK = 2;      // type 16: Hong Kong stocks

// Subscription kinds of HQAddQuote / HQUpdateQuote / HQRemoveQuote (bits): which notifications a subscribed
// symbol raises.
constexpr int HQ_SUB_QUOTE = 1;  // type 3 HQS_Quote
constexpr int HQ_SUB_TICK = 2;   // type 5 HQS_Tick
constexpr int HQ_SUB_LIST = 4;   // type 6 HQS_ListQuote

// K-line frequencies of HQGetKLines and the back-history calls. Minute bars are asked by their length in minutes:
// any length of the terminal's minute frequencies (platform/core/FrequencyTable.h), these among them.
constexpr int HQ_FREQ_MIN1 = 1;
constexpr int HQ_FREQ_MIN5 = 5;
constexpr int HQ_FREQ_MIN15 = 15;
constexpr int HQ_FREQ_MIN30 = 30;
constexpr int HQ_FREQ_MIN60 = 60;
constexpr int HQ_FREQ_DAY = 100;
constexpr int HQ_FREQ_WEEK = 101;
constexpr int HQ_FREQ_MONTH = 102;

// System status codes (payload of a type-0 notification).
constexpr int HQ_STATUS_CONNECTED = 100;
constexpr int HQ_STATUS_DISCONNECTED = 101;
constexpr int HQ_STATUS_PUSH_FAILED = 102;
constexpr int HQ_STATUS_SWAP_GROUP = 104;
constexpr int HQ_STATUS_COMM_WARNING = 105;
constexpr int HQ_STATUS_RECONNECTED = 106;
constexpr int HQ_STATUS_LOST = 107;
constexpr int HQ_STATUS_PULL_CONNECTED = 108;
constexpr int HQ_STATUS_PULL_LOST = 109;
constexpr int HQ_STATUS_BAD_VERSION = 202;
constexpr int HQ_STATUS_ALIVE_ERROR = 203;
constexpr int HQ_STATUS_UNKNOWN_ERROR = 299;

// Kinds of the message-event callback (HQAddMsgEvent).
constexpr int HQ_MSG_SYSTEM = 0;
constexpr int HQ_MSG_PUSH = 1;
constexpr int HQ_MSG_SYMBOL_ALERT = 2;
// Push types of the records: kind 1 carries a cloud user message (1), a strategy-store message (2) or a market
// message (3); every kind-2 alert carries push type 2.
constexpr int HQ_PUSH_CLOUD_USER = 1;
constexpr int HQ_PUSH_STRATEGY_STORE = 2;
constexpr int HQ_PUSH_MARKET = 3;

// RT data modes of HQRTConnect.
constexpr int HQ_MODE_AUTO = 0;
constexpr int HQ_MODE_HTTP_STREAMING = 1;
constexpr int HQ_MODE_HTTP_PULLING = 2;
constexpr int HQ_MODE_HTTP_AUTO = 3;

// Sizes.
constexpr int HQ_NOTIFY_SIZE = 400;        // the buffer HQGetNotify fills
constexpr int HQ_SYMBOL_INFO_SIZE = 94;    // SymbolInfo
constexpr int HQ_BASE_ATTR_SIZE = 960;     // HQBaseAttr
constexpr int HQ_EXCHANGE_SIZE = 184;      // HQExchange
constexpr int HQ_EXT_ATTR_SIZE = 130;      // HQExtAttr
constexpr int HQ_BENCHMARK_SIZE = 100;     // HQBenchmark
constexpr int HQ_RELATION_ID_SIZE = 19;    // one id of HQGetSymbolRelationID
constexpr int HQ_ID_FIELD = 19;            // an id field of a quote request or a symbol-change payload

// Offsets inside notification payloads.
constexpr int HQ_OFS_QUOTE_TICK_FLAG = 156;   // type 4: 32-bit flag
constexpr int HQ_OFS_CHANGE_EXCH = 196;       // type 2: 16-bit exchange id
constexpr int HQ_OFS_CHANGE_KIND = 200;       // type 2: 32-bit kind
constexpr int HQ_OFS_RELOGIN_TIME = 9;        // type 30: time text after the date
constexpr int HQ_CHANGE_MAX_SYMBOLS = 10;     // type 2: at most this many 19-byte ids from byte 4

// The window message the library posts, relayed unchanged by the data-service manager and the stock manager, and
// the notification types it raises.
constexpr UINT WM_HQ_DATA_NOTIFY = WM_USER + 100;
constexpr int HQ_NOTIFY_SYSTEM_STATUS = 0;  // 32-bit status code at 0
constexpr int HQ_NOTIFY_SYMBOL_TABLE = 1;   // 16-bit exchange at 0
constexpr int HQ_NOTIFY_SYMBOL_CHANGE = 2;
constexpr int HQ_NOTIFY_QUOTE = 3;          // symbol id at 0
constexpr int HQ_NOTIFY_QUOTE_OR_TICK = 4;
constexpr int HQ_NOTIFY_TICK = 5;           // symbol id at 0
constexpr int HQ_NOTIFY_LIST_QUOTE = 6;     // symbol id at 0
constexpr int HQ_NOTIFY_DB_ITEM = 8;        // a database item arrived: symbol id at 0, 16-bit item at 20
constexpr int HQ_NOTIFY_TA_DATA = 9;        // analysis series arrived: symbol id at 0, 32-bit data type at 20,
                                            // 32-bit frequency at 24, parameter text at 28
constexpr int HQ_NOTIFY_HIST_DATA = 10;     // history arrived: symbol id at 0, 32-bit frequency at 20
constexpr int HQ_NOTIFY_INFO_DATA = 11;     // an information table changed: its 16-bit kind at 0
constexpr int HQ_NOTIFY_GROUP_TYPE = 13;    // the groups of a group type changed: the 16-bit group type at 0
constexpr int HQ_NOTIFY_NEWS = 16;          // a provider's news changed: its code at 0, or no payload for all
constexpr int HQ_NOTIFY_NEWS_SUNRISE = 17;  // a provider's new day: HQNewsKey with count 0
constexpr int HQ_NOTIFY_NEWS_TICK = 18;     // one headline: its HQNewsKey
constexpr int HQ_NOTIFY_NEWS_TICK_LIST = 19;  // headlines: HQNewsKey with their first serial and count
constexpr int HQ_NOTIFY_NEWS_DETAIL = 20;   // a headline's story is ready: its HQNewsKey
constexpr int HQ_NOTIFY_STOCK_NEWS_DETAIL = 22;  // a symbol headline's story is ready: HQStockNewsKey per symbol
constexpr int HQ_NOTIFY_STOCK_NEWS = 21;    // headlines of a symbol's open query changed: symbol id at 0
constexpr int HQ_NOTIFY_BACK_PROC = 26;      // four 32-bit values: total, done, process id, finished flag
// The market's trade data of an exchange (lParam its id): the trade library's stock manager hears of them
// before the panes do.
constexpr int HQ_NOTIFY_TRADE_DATA_32 = 32;
constexpr int HQ_NOTIFY_TRADE_DATA_34 = 34;
constexpr int HQ_NOTIFY_SERVER_TIME = 38;
constexpr int HQ_NOTIFY_HTML_DATA = 39;     // an HTML data item changed: service at 0, key at 20, parameter at 37
constexpr int HQ_NOTIFY_HIST_DAILY = 42;    // a past day arrived: symbol id at 0, 16-bit item at 20, 32-bit
                                            // date at 24
constexpr int HQ_NOTIFY_INVALID = 48;
constexpr int HQ_OFS_HIST_FREQ = 20;
constexpr int HQ_OFS_NOTIFY_ITEM = 20;
constexpr int HQ_OFS_NOTIFY_DATE = 24;
constexpr int HQ_OFS_TA_TYPE = 20;
constexpr int HQ_OFS_TA_FREQ = 24;
constexpr int HQ_OFS_TA_TEXT = 28;
// The fields that name an HTML data item in its notification, and the longest texts they hold.
constexpr int HQ_OFS_HTML_KEY = 20;
constexpr int HQ_OFS_HTML_PARAM = 37;
constexpr int HQ_HTML_SERVICE_MAX = 19;
constexpr int HQ_HTML_KEY_MAX = 16;
constexpr int HQ_HTML_PARAM_MAX = 256;
// A background process works through this many items per 10 ms of market time (at least one per advance).
constexpr int HQ_BACK_PROC_MS_PER_ITEM = 10;

// The extended-attribute kind that names a symbol's related symbols ("V1=id,id") and its stock value ("SV=").
constexpr int kHqExtAttrRelated = 12;

// Database items (HQGetDBItems) and information tables (HQGetInfoData) of the service.
constexpr int HQ_DB_PRICE_VOLUME_DAYS = 1;   // the days before today's volume at each price: rows of price,
                                             // volume and for some the low and high of a range
constexpr int HQ_DB_PRICE_VOLUME_DATED = 9;  // the same rows dated by the last trading day they cover
constexpr int HQ_DB_PRICE_LEVELS = 2;    // a symbol's named price levels: rows of name and price text
constexpr int HQ_DB_BASIC_ATTR = 15;     // a symbol's basic attributes: one row holding an HTML body block
constexpr int HQ_DB_DAILY_CLOSES = 16;   // a symbol's closing prices of the days before today, newest first,
                                         // dated rows whose first text is the close
constexpr int HQ_DB_CREDIT_RATES = 17;   // a Hong Kong stock's credit rates: dated rows of lender, ratio, rate
constexpr int HQ_DB_EX_RIGHTS = 44;      // a stock's ex-rights and dividend items: dated rows of date, text, kind
constexpr int HQ_DB_K_SIGNALS = 46;      // the signal feed's K signals: rows of date, MAS code, KD code, MAS
                                         // price, KD price (a few stocks, about one trading day in thirty)
constexpr int HQ_DB_TRADING_DATES = 47;  // a symbol's trading dates: one row a month, newest first
constexpr int HQ_HIST_DAILY_MONTHS = 12;  // the months of trading dates the service keeps
constexpr int HQ_HIST_DAILY_TICKS = 1;   // the item (and tick series) of a past day's trades
constexpr int HQ_INFO_PRICE_LEVELS = 2;  // the level names: rows of name and description
constexpr int HQ_INFO_MULTIPLIERS = 12;  // the contracts' points values: rows of code, multiplier, name
constexpr int HQ_INFO_OPTION_PRODUCTS = 17;  // the option products: market code, group, category, name, symbol,
                                             // hidden flag (sim/market/SimOptionChain.h)
constexpr int HQ_INFO_VOLATILITY_VIEWS = 28;  // per monthly option product: its symbol, volatility, view 0/1
constexpr int HQ_INFO_REFERENCE_UNDERLYINGS = 21;  // per option product: its symbol, then its reference
                                                   // underlyings as one comma-separated text
// The group type of the market groups the information table of kind 30 lists (the symbol library's group lists,
// list type 2): what a refresh of the groups tells as changed.
constexpr int HQ_GROUP_TYPE_MARKET = 1;
constexpr int HQ_INFO_MARKET_GROUPS = 30;  // the futures market's groups: group, its title, sub-group, its title,
                                          // symbols (comma-separated) (sim/market/SimMarketGroups.h)
