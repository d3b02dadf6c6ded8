#pragma once
// The fixed-size records exchanged with the trade-service proxy, laid out byte for byte as the callers read
// them. Texts are NUL-terminated.

#include <cstddef>
#include <cstdint>

#include "ext/base/RequestNotify.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/WinTypes.h"

class CEvent;

// A trade server of the list (HVPGetTSInfo).
struct HVP_TSINFO {
  char tsid[32];
  char name[256];
};
static_assert(sizeof(HVP_TSINFO) == HVP_TSINFO_SIZE);

// The server-and-path block of a server's configuration.
struct HVP_SERVERINFO {
  char server[32];
  char path[32];
};
static_assert(sizeof(HVP_SERVERINFO) == HVP_SERVERINFO_SIZE);

// A configuration text of one kind (the caller sets kind; HVP_CONFIG_TEXT_NAME is the display name).
struct HVP_CONFIGTEXT {
  int kind;
  char text[2052];
};
static_assert(sizeof(HVP_CONFIGTEXT) == HVP_CONFIGTEXT_SIZE);

// A branch of the broker: its code (empty: an empty slot), its name and its market letter ("S" securities,
// "F" futures).
struct HVP_BRANCHINFO {
  char code[32];
  char name[256];
  char market[9];
};
static_assert(sizeof(HVP_BRANCHINFO) == HVP_BRANCHINFO_SIZE);

// The user record given to a trade-service object after a login.
struct HVP_USERINFO {
  char uid[256];
  char password[256];
};
static_assert(sizeof(HVP_USERINFO) == HVP_USERINFO_SIZE);

// An account of a trade server.
struct AccInfo {
  int kind;                  // account kind: 1 stock, 2 futures and options, 3 Hong Kong
  char tradeId[32];
  char tradeKey[512];
  char name[288];            // account display name
  char uid[256];
  char dispUid[512];
  char password[256];
  int changePwd;             // 1: the user must change the password
  int credit;
  char msgServer[512];
  int msgPort;
  char msgId[128];
  char msgKey[128];
  char msgServerName[256];
  int accountFlag;
  char creator[256];
  int reserved;
  char caOwner[256];         // certificate owner text: the key of the account's certificate record
  int noticeFlag;
  char notice[1112];
  int serviceKind;           // the trade service's kind of the account (4: the ledger kind, which has no bank balance)
};
static_assert(sizeof(AccInfo) == HVP_ACCINFO_SIZE);
static_assert(offsetof(AccInfo, tradeId) == 4 && offsetof(AccInfo, tradeKey) == 36 && offsetof(AccInfo, name) == 548 &&
              offsetof(AccInfo, uid) == 836 && offsetof(AccInfo, dispUid) == 1092 &&
              offsetof(AccInfo, password) == 1604 && offsetof(AccInfo, changePwd) == 1860 &&
              offsetof(AccInfo, msgServer) == 1868 && offsetof(AccInfo, msgPort) == 2380 &&
              offsetof(AccInfo, msgId) == 2384 && offsetof(AccInfo, msgKey) == 2512 &&
              offsetof(AccInfo, msgServerName) == 2640 && offsetof(AccInfo, creator) == 2900 &&
              offsetof(AccInfo, caOwner) == 3160 && offsetof(AccInfo, noticeFlag) == 3416 &&
              offsetof(AccInfo, notice) == 3420 &&
              offsetof(AccInfo, serviceKind) == 4532);

// A certificate record of an account type.
struct HVP_CAINFO {
  int type;                  // the account type it belongs to
  int require;               // non-zero: trading needs the sign check
  char plugin[128];          // plug-in name
  char param[256];           // plug-in parameter
  char signer[512];
  char signerKey[256];       // the certificate's password: kept in memory only, never logged
  char message[512];         // HTML text for the user
  char initSignString[256];
  int signMethod;            // 0 or 1 allow the expiry check
  char reserved[255];
  char signText[33];
  int signNumber;
};
static_assert(sizeof(HVP_CAINFO) == HVP_CAINFO_SIZE);
static_assert(offsetof(HVP_CAINFO, plugin) == 8 && offsetof(HVP_CAINFO, param) == 136 &&
              offsetof(HVP_CAINFO, signer) == 392 && offsetof(HVP_CAINFO, signerKey) == 904 &&
              offsetof(HVP_CAINFO, message) == 1160 && offsetof(HVP_CAINFO, initSignString) == 1672 &&
              offsetof(HVP_CAINFO, signMethod) == 1928 && offsetof(HVP_CAINFO, signText) == 2187 &&
              offsetof(HVP_CAINFO, signNumber) == 2220);

// The trade login request.
struct HVP_LOGIN_INFO {
  int flag;
  int kind;
  char branchId[32];
  char loginId[256];
  char password[256];
  int multiMarket;
  int reserved;
  int simulation;
};
static_assert(sizeof(HVP_LOGIN_INFO) == HVP_LOGIN_INFO_SIZE);
static_assert(offsetof(HVP_LOGIN_INFO, multiMarket) == 552 && offsetof(HVP_LOGIN_INFO, simulation) == 560);

// The trade logout request: the first bytes of the login record.
struct HVP_LOGOUT_INFO {
  int flag;
  int kind;
  char branchId[32];
  char loginId[256];
  char third[256];
};
static_assert(sizeof(HVP_LOGOUT_INFO) == HVP_LOGOUT_INFO_SIZE);

struct HVP_CHANGEPWD_INFO {
  int kind;
  char branchId[32];
  char uid[256];
  char oldPassword[256];
  char newPassword[256];
};
static_assert(sizeof(HVP_CHANGEPWD_INFO) == HVP_CHANGEPWD_INFO_SIZE);

struct HVP_CASIGNCHECK {
  char signer[256];
  char initSignString[256];
};
static_assert(sizeof(HVP_CASIGNCHECK) == HVP_CASIGNCHECK_SIZE);

// The quote account of a trade-edition login.
struct HVP_QUOTEACCINFO {
  char exchRights[2592];
  char kvsText[256];
  char server1[512];
  char server2[512];
  char server3[512];
  WORD port;
  char pad[2];
  char server4[1544];
  char accountName[192];
  char pullFreq[640];
  char settings[1216];
  char kvsText2[256];
};
static_assert(sizeof(HVP_QUOTEACCINFO) == HVP_QUOTEACCINFO_SIZE);
static_assert(offsetof(HVP_QUOTEACCINFO, kvsText) == 2592 && offsetof(HVP_QUOTEACCINFO, server1) == 2848 &&
              offsetof(HVP_QUOTEACCINFO, server2) == 3360 && offsetof(HVP_QUOTEACCINFO, server3) == 3872 &&
              offsetof(HVP_QUOTEACCINFO, port) == 4384 && offsetof(HVP_QUOTEACCINFO, server4) == 4388 &&
              offsetof(HVP_QUOTEACCINFO, accountName) == 5932 && offsetof(HVP_QUOTEACCINFO, pullFreq) == 6124 &&
              offsetof(HVP_QUOTEACCINFO, settings) == 6764 && offsetof(HVP_QUOTEACCINFO, kvsText2) == 7980);

// A trading date of a login or trading-date result.
struct HVP_TDATEINFO {
  int date;         // yyyymmdd
  int value;
  std::int64_t nextChange;
  int nextDate;
  int nextValue;
  int lastDate;
  int dateKind;
  int type;
  int typeOverride;
  int subType;
  char ids[2052];   // comma-separated ids of the sub-type
};
static_assert(sizeof(HVP_TDATEINFO) == HVP_TDATEINFO_SIZE);
static_assert(offsetof(HVP_TDATEINFO, nextChange) == 8 && offsetof(HVP_TDATEINFO, dateKind) == 28 &&
              offsetof(HVP_TDATEINFO, subType) == 40 && offsetof(HVP_TDATEINFO, ids) == 44);

struct HVP_ACCTDATEINFO {
  int date;
  int pad;
  std::int64_t nextChange;
  int refreshKind;
  char subTypes[256];
  int session;
};
static_assert(sizeof(HVP_ACCTDATEINFO) == HVP_ACCTDATEINFO_SIZE);
static_assert(offsetof(HVP_ACCTDATEINFO, refreshKind) == 16 && offsetof(HVP_ACCTDATEINFO, subTypes) == 20 &&
              offsetof(HVP_ACCTDATEINFO, session) == 276);

// The payload of a notification (HVGetNotify).
struct HVP_NOTIFY {
  char tsid[32];
  char account[32];
  int market;    // the account kind
  int unused;
  union {
    struct {
      int code;
      int flag;
    } status;  // type 0
    struct {
      int count;                                // how many of the orders below the notice names (at most 6)
      int tradeType[HVP_NOTIFY_MAX_ORDERS];     // the order's trade type (securities) or product type
      char orderId[HVP_NOTIFY_MAX_ORDERS][32];  // the order number
      int tdate[HVP_NOTIFY_MAX_ORDERS];         // the order's trading date, yyyymmdd
      int value;                                // the broker's event number
      int flag[HVP_NOTIFY_MAX_ORDERS];          // the order's extra flag
    } order;  // type 4
    struct {
      int tradeType;   // the filled order's trade type (securities) or product type
      char id1[20];    // the broker's id of the fill
      char id2[20];    // the broker's id of the order
      char orderNo[32];
      int refresh;     // HVP_NOTIFY_REFRESH_FILL: a fill, so the fill reports refresh too
      int fillNo;      // the broker's number of the fill among the order's fills
      int fillQty;     // the quantity filled, in the broker's units
      int tdate;       // the order's trading date, yyyymmdd
      int value;       // the broker's event number
      int flag;        // the order's extra flag
    } match;  // type 5
    BYTE raw[HVP_NOTIFY_SIZE - 72];
  };
};
static_assert(sizeof(HVP_NOTIFY) == HVP_NOTIFY_SIZE);
static_assert(offsetof(HVP_NOTIFY, account) == 32 && offsetof(HVP_NOTIFY, market) == 64 &&
              offsetof(HVP_NOTIFY, status) == 72);
static_assert(offsetof(HVP_NOTIFY, order.count) == 72 && offsetof(HVP_NOTIFY, order.tradeType) == 76 &&
              offsetof(HVP_NOTIFY, order.orderId) == 100 && offsetof(HVP_NOTIFY, order.tdate) == 292 &&
              offsetof(HVP_NOTIFY, order.value) == 316 && offsetof(HVP_NOTIFY, order.flag) == 320);
static_assert(offsetof(HVP_NOTIFY, match.tradeType) == 72 && offsetof(HVP_NOTIFY, match.id1) == 76 &&
              offsetof(HVP_NOTIFY, match.id2) == 96 && offsetof(HVP_NOTIFY, match.orderNo) == 116 &&
              offsetof(HVP_NOTIFY, match.refresh) == 148 && offsetof(HVP_NOTIFY, match.fillNo) == 152 &&
              offsetof(HVP_NOTIFY, match.fillQty) == 156 && offsetof(HVP_NOTIFY, match.tdate) == 160 &&
              offsetof(HVP_NOTIFY, match.value) == 164 && offsetof(HVP_NOTIFY, match.flag) == 168);

// How a request tells its caller it completed: a message posted to a window (WM_TRADE_REQUEST_DONE with
// the tag when message is 0), an event set, or both. The request tracker's notify parameter is one.
using HVP_NOTIFYPARAM = RequestNotifyParam;

// The trading dates asked for by a trading-date request: one date kind.
struct HVP_TDATE_REQUEST {
  int dateKind;
};

// A trading date as the program hands it back to the proxy (HVSetTDate); laid out as the login service's
// trading-date record: the date and the last date as local-midnight times, the value of the date and the
// sub-type.
struct HVP_TDATE {
  std::int64_t date;
  int value;
  int pad1;
  std::int64_t lastDate;
  int subType;
  int pad2;
};
static_assert(sizeof(HVP_TDATE) == 32 && offsetof(HVP_TDATE, value) == 8 && offsetof(HVP_TDATE, lastDate) == 16 &&
              offsetof(HVP_TDATE, subType) == 24);

// ---- The account queries (trade queries, holdings, open positions) ------------------------------------------
// The account a query asks about, as the trade library and the holding handlers fill it: the user's id, the
// account's trade id and trade key, the trade password (kept in memory only: never logged or written, wiped
// with the record), the creator, the account type value, the request's character code and a session text.
struct HVP_ACCOUNT_INFO {
  char uid[256];
  char tradeId[32];
  char tradeKey[512];
  char password[256];
  char creator[256];
  int type;
  char cid;
  char ssid[547];
};
static_assert(sizeof(HVP_ACCOUNT_INFO) == HVP_ACCOUNT_INFO_SIZE);
static_assert(offsetof(HVP_ACCOUNT_INFO, tradeId) == 256 && offsetof(HVP_ACCOUNT_INFO, tradeKey) == 288 &&
              offsetof(HVP_ACCOUNT_INFO, password) == 800 && offsetof(HVP_ACCOUNT_INFO, creator) == 1056 &&
              offsetof(HVP_ACCOUNT_INFO, type) == 1312 && offsetof(HVP_ACCOUNT_INFO, cid) == 1316 &&
              offsetof(HVP_ACCOUNT_INFO, ssid) == 1317);

// The holdings query of securities and Hong Kong accounts: the date (yyyymmdd) and the quiet flag.
struct HVP_QUERY_INFO2 {
  int date;
  int quiet;
};

// The open-positions query of futures and options accounts: the date (yyyymmdd) and five values handed on as
// they stand.
struct HVP_TFX_QUERYOI_INFO {
  int date;
  int values[5];
};
static_assert(sizeof(HVP_TFX_QUERYOI_INFO) == 24);

// One row of a holdings or open-positions result: the market kind, the symbol and, for a futures or options
// position, the second leg's symbol (empty for a single contract).
struct HVP_HOLDING_ROW {
  int market;
  char symbol[69];
  char symbol2[35];
};
static_assert(offsetof(HVP_HOLDING_ROW, symbol) == 4 && offsetof(HVP_HOLDING_ROW, symbol2) == 73);

// One open futures or options position of an account as the open-interest queries list it: the broker's
// product type (0 futures, else options), the position's trade type (HVP_TT_*), the legs with their sides, the
// offset flag, the first leg's open quantity, average price, profit, margin and cost, the same of the second
// leg, the currency code and the date of the entry. Figures are the broker's texts.
struct HVP_TFX_QUERYOI_RECORD {
  char account[32];
  int productType;
  int tradeType;
  char symbol[32];
  char symbolName[64];
  char symbol2[32];
  char symbolName2[64];
  char side;   // 'B', 'S' or '\0'
  char side2;
  int offset;
  int quantity;
  char avgPrice[24];
  char profit[24];
  char margin[24];
  char cost[24];
  int quantity2;
  char avgPrice2[24];
  char profit2[24];
  char margin2[24];
  char cost2[24];
  char currency[8];
  char date[12];  // yyyymmdd
};

// ---- Orders (HVPRequest_Order, HVPRequest_TFX_Order) ---------------------------------------------------------
// One new order as the trade library hands it to the proxy: the account it goes to, then the order in the
// broker's terms (trade ids, not quote ids; the price as the text the broker is sent). Without a password in
// the account record the proxy takes the account's trade password from the service's account list.
struct HVP_ORDER_INFO {
  HVP_ACCOUNT_INFO account;
  int dealType;        // the order's deal type (DealConstants.h)
  char symbol[32];     // the trade id of leg 1
  char symbol2[32];    // the trade id of leg 2; empty for one leg
  char side;           // 'B' or 'S'
  char side2;          // the side of leg 2, or '\0'
  char condition;      // 'R', 'I' or 'F'
  char pad;
  int priceType;       // the order's price type
  char price[24];
  char price2[24];
  int quantity;        // in the broker's units (lots of whole-lot securities orders)
  int tradeType;       // securities: the trade type; futures: the product type
  int orderType;       // securities: the order type; futures: the open/close flag
  char clientId[32];   // the library's own id of the order, echoed by the broker
};

// A change of a booked order (HVPRequest_ModifyOrder and kin): what changes (HVP_MODIFY_*), the broker's id,
// number and trading date of the order and what the broker needs besides to find and change it. cut is what a
// quantity change takes off, quantity the order's quantity after the change, both in the broker's units; price
// is the new price of a price change.
constexpr int HVP_MODIFY_CANCEL = 0;
constexpr int HVP_MODIFY_QUANTITY = 1;
constexpr int HVP_MODIFY_PRICE = 2;
// The overseas cancel of an order booked ahead of its session.
constexpr int HVP_MODIFY_PRE_CANCEL = 3;
struct HVP_MODIFY_INFO {
  HVP_ACCOUNT_INFO account;
  int kind;            // HVP_MODIFY_*
  int dealType;
  char oid[32];
  char orderNo[32];
  char tdate[12];
  char symbol[32];
  char side;
  char side2;
  char condition;
  char pad;
  int priceType;
  char price[24];
  int cut;
  int quantity;
  int tradeType;
  int orderType;
};

// ---- The day's orders and fills (HVPRequest_QueryAll and kin) ----------------------------------------------
// What a report query asks: the trading date (yyyymmdd; 0 the service's current one) and the quiet flag (a
// query the program starts on its own, not one the user asked for).
struct HVP_QUERY_INFO {
  int date;
  int quiet;
};
struct HVP_TFX_QUERY_INFO {
  int date;
  int quiet;
};

// Sides and conditions in the records are the library's letters (kOrderSide*, kOrderCondition*); a side or
// condition the broker gave in no known form is '\0'. Prices are the broker's texts as it wrote them (their
// decimals are the price's decimals). Quantities are the broker's: trading units (lots) for the whole-unit
// securities trade types, otherwise shares or contracts.

// One securities order of the day (HVPResult_QueryAll).
struct HVP_QUERYORDER_RECORD {
  char account[32];
  char tdate[12];        // yyyymmdd
  int tradeType;         // the broker's trade type of the order (0 regular, 1 odd shares, 2 fixed price ...)
  int orderType;
  char symbol[32];       // the broker's trade id
  char side;
  char condition;
  char priceType[6];     // the broker's price type text
  char price[24];
  char avgPrice[24];     // the average fill price; "0" before a fill
  int quantity;          // ordered
  int current;           // what still counts of the order after cuts
  int matched;           // filled so far
  int cancelled;         // cut or cancelled
  int state;             // the broker's state number (10 booked ... 30 filled, 50 cancelled, 90 and up failed)
  int actions;           // HVP_ACTION_* bits: what the broker still lets the user do with it
  int failed;            // non-zero: the order failed at the broker
  int preOrder;          // non-zero: booked ahead of its trading session
  char orderNo[32];      // the broker's order number
  char oid[32];          // the broker's own id of the order
  char cid[32];          // the id the terminal gave it when it was sent
  char source[8];
  char createDate[12];   // yyyymmdd
  char createTime[12];   // hhmmss
  char updateDate[12];
  char updateTime[12];
  char code[16];         // the broker's result code and text of the order
  char codeMsg[128];
  char stateMsg[128];
};

// One securities fill (HVPResult_QueryMatch).
struct HVP_QUERYMATCH_RECORD {
  char account[32];
  char tdate[12];
  int tradeType;
  int orderType;
  char symbol[32];
  char symbolName[64];
  char side;
  char condition;
  char pad[2];
  char price[24];        // the fill's price
  int quantity;          // the fill's quantity
  char orderNo[32];
  char oid[32];          // the order's id at the broker
  char omid[32];         // the fill's own id at the broker
  char cid[32];
  char source[8];
  char matchDate[12];    // yyyymmdd
  char matchTime[12];    // hhmmss
};

// The Hong Kong and overseas forms: the securities record and the order's currencies.
struct HVP_QUERYORDER_RECORD_HK {
  HVP_QUERYORDER_RECORD order;
  char currency[8];
  char settleCurrency[8];
};
struct HVP_QUERYMATCH_RECORD_HK {
  HVP_QUERYMATCH_RECORD match;
  char currency[8];
  char settleCurrency[8];
};

// One futures or options order of the day (HVPResult_TFXQueryAll); the second leg's fields are empty for a
// single contract.
struct HVP_TFX_QUERYORDER_RECORD {
  char account[32];
  char tdate[12];
  int productType;       // the broker's product type (0 futures, 1 options ...)
  int offset;            // the open/close flag
  char symbol[32];
  char symbolName[64];
  char symbol2[32];
  char symbolName2[64];
  char side;
  char side2;
  char condition;
  char pad;
  char priceType[6];
  char price[24];
  char avgPrice[24];
  int quantity;
  int current;
  int matched;
  int cancelled;
  int state;
  int actions;
  int failed;
  int preOrder;
  char orderNo[32];
  char oid[32];
  char cid[32];
  char source[8];
  char createDate[12];
  char createTime[12];
  char updateDate[12];
  char updateTime[12];
  char code[16];
  char codeMsg[128];
  char stateMsg[128];
};

// One futures or options fill (HVPResult_TFXQueryMatch).
struct HVP_TFX_QUERYMATCH_RECORD {
  char account[32];
  char tdate[12];
  int productType;
  int offset;
  char symbol[32];
  char symbolName[64];
  char symbol2[32];
  char symbolName2[64];
  char side;
  char side2;
  char condition;
  char pad;
  char price[24];
  char price2[24];
  int quantity;
  int quantity2;
  char orderNo[32];
  char oid[32];
  char omid[32];
  char cid[32];
  char source[8];
  char currency[8];
  char matchDate[12];
  char matchTime[12];
};

// One holding of a securities or Hong Kong account (HVPResult_QueryHolding, HVPResult_HKQueryHolding): the
// symbol, the broker's trade type, its currency (Hong Kong), the holding slots the reports read and, for a
// securities holding, what the shares held cost (fees in) and that per share, as the broker's texts (empty when
// it names none).
struct HVP_HOLDING {
  char account[32];
  char symbol[32];
  char symbolName[64];
  int tradeType;
  char currency[8];
  int slots[20];
  char cost[24];
  char avgPrice[24];
};

// One step of an order's life at the broker (booked, changed, cut, filled) as the order detail view lists it.
struct HVP_QUERYORDERDETAIL_RECORD {
  char action[8];        // the broker's action code
  char date[12];
  char time[12];
  char orderNo[32];
  char price[24];
  int cancelled;         // the step's cut quantity
  int current;           // the order's quantity after the step
  int matched;           // the step's fill quantity
  char condition;        // the order's time-in-force letter ('R', 'I', 'F'; 0 unknown)
};
struct HVP_TFX_QUERYORDERDETAIL_RECORD {
  HVP_QUERYORDERDETAIL_RECORD step;
  char price2[24];
  int matched2;          // the second leg's fill quantity
};

// A mixed data query of the account report views (HVPRequest_MIXQueryData): the page's key and the parameter
// texts in their order.
constexpr int kMixQueryParams = 8;
// A parameter set (HVPCreateTSParam) holds at most this many values, of any length: the general API's
// requests carry whole documents and more values than a mixed query's record has room for.
constexpr int kTSParamMostValues = 32;
struct HVP_MIXQUERY_INFO {
  char key[32];
  int count;
  char params[kMixQueryParams][64];
};

// The order a synchronous refresh names (HVPGet_QueryOrderMatch and kin): the broker's id of the order (first
// forms) or its order number (second forms), and its trading date (0 any).
struct HVP_ORDER_KEY {
  char oid[32];
  char orderNo[32];
  int tdate;
};
