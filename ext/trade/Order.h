#pragma once
// The trade library's order record: an order the user enters and sends (the order-entry bar, the order lists,
// the trade panes), and one of the user's orders of the day (query kind 0) or one fill of an order (query kind
// 1) as the trade centre hands it out. The codes are those of DealConstants.h. Copyable; GetXML and ReadXML
// carry the whole record as one XML element (order files, order buckets).

#include <cstdint>
#include <string>

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"

class CStockKey;
struct HVP_HOLDING;
struct HVP_QUERYMATCH_RECORD;
struct HVP_QUERYMATCH_RECORD_HK;
struct HVP_QUERYORDERDETAIL_RECORD;
struct HVP_QUERYORDER_RECORD;
struct HVP_QUERYORDER_RECORD_HK;
struct HVP_TFX_QUERYMATCH_RECORD;
struct HVP_TFX_QUERYOI_RECORD;
struct HVP_TFX_QUERYORDERDETAIL_RECORD;
struct HVP_TFX_QUERYORDER_RECORD;

class COrder {
 public:
  std::string orderNo;   // the broker's order number: an order and its fills share it
  std::string account;   // the account id
  std::string accountName;
  std::string account2;  // the second account id (the account's trade key)
  std::string tsid;      // the trade service the order goes to
  std::string symbolId;  // the quote id of leg 1 ("2330.TW")
  std::string symbolName;
  std::string symbolId2;  // the quote id of leg 2 of a two-leg order; empty otherwise
  std::string symbolName2;
  std::string oid;        // the broker's own id of a booked order (changes and cancels name it)
  std::string bookNo;     // the book number the broker gave; emptied before each send
  std::string marketInfo; // the market code the trade-service configuration sets (Hong Kong orders)
  std::string message;    // the broker's answer text to the last send
  // An emerging stock's order names the quoting broker it trades with: the broker's code and name (both empty:
  // none chosen).
  std::string brokerId;
  std::string brokerName;
  // What the broker's record of the order says of its state: the state's text, the result code and its text
  // (both empty while nothing went wrong).
  std::string stateText;
  std::string errorCode;
  std::string errorMessage;
  int dealType = kDealTypeStock;
  int source = kOrderSourceUser;
  int priceKind = kOrderPriceLimit;  // the price type
  int orderType = kOrderTypeNone;    // 0 to 6; kOrderTypeNone before one was chosen
  int tradeType = kOrderTradeRegular;
  int openClose = kOrderOpenCloseAuto;
  char condition = kOrderConditionROD;
  std::int64_t time = 0;  // seconds since 1970 of the order or the fill; 0: not known
  int tdate = 0;          // the order's trading date, yyyymmdd; 0 before GetOrderTDate set it
  double price = 0;       // the order's (or fill's) price of leg 1
  double price2 = 0;      // the price of leg 2
  double currentPrice = 0;
  int decimals = 2;       // the price's decimal places
  char side = kOrderSideBuy;   // kOrderSideBuy, kOrderSideSell or kOrderSideNone
  char side2 = kOrderSideNone;  // the side of leg 2
  int status = kOrderStatusPending;
  int flag = 0;        // kOrderFlag* bits; kOrderFlagAccepted once the broker took the order
  int quantity = 0;    // ordered (a fill: filled) quantity
  int filled = 0;      // an order's quantity filled so far
  int cancelled = 0;   // an order's quantity cancelled so far
  // What a quantity change (kOrderActionChangeQty) takes off the order, in shares (contracts); the change
  // dialogs set it.
  int changeCut = 0;
  // A Hong Kong order's choice between a reserved order (1) and a normal one (0), as the broker's grid sets it.
  int reserved = 0;
  // The two user-data slots the order lists keep: the row's check mark and the order's key in its bucket tab.
  BOOL checked = FALSE;
  std::string orderKey;
  // The report row a checked order was taken from (-1: none), so an action on it can find its row again.
  int reportRow = -1;
  // The inner tab of a tab container view the order is meant for (-1: the one shown); the trade book's send
  // into a located view selects it before the orders go there.
  int tab = -1;

  // ---- what the reports show of an order or fill the broker reported (the imports below fill them) ----
  // The first order number is orderNo, the second the broker's id (oid); status and flag are the library's
  // status code and flag.
  std::string omid;          // the broker's own id of a fill
  std::string sourceCode;    // where the order was entered, as the broker writes it
  std::string marketName;    // set from the trade-service configuration's market list, with:
  int orderTypeClass = 0;    // the market's order-type value
  int marketClass = 0;       // 4 for the grouped markets, -1 when the market is not known
  int marketValue = 0;
  int orderKind = 0;
  // From the configuration's entry of the order's status code in its report market: the report flags, the
  // status's text and the link template of the order's command.
  int reportFlags = 0;
  std::string statusText;
  std::string linkTemplate;
  std::string currency;      // the currency code of an overseas order
  std::string currencyName;  // its name, from the configuration's currency list
  int brokerState = 0;       // the broker's state number of the order
  int actions = 0;           // HVP_ACTION_* bits: what the broker still lets the user do with it
  int remaining = 0;         // what still works of the order
  double matchPrice = 0;     // a fill's price
  double avgPrice = 0;       // the order's average fill price
  std::int64_t reportTime = 0;  // seconds since 1970 of the broker's last report of the order
  std::int64_t fillTime = 0;    // of a fill (of the order's last fill)
  // Stamps of the imports: every newer import of an order (a fill) gets a higher one, so a report can tell the
  // newest rows by them.
  std::int64_t orderStamp = 0;
  std::int64_t matchStamp = 0;
  // The second leg of a two-leg order.
  int filled2 = 0;
  double matchPrice2 = 0;
  int remaining2 = 0;
  // The holding slots the holding imports store: the broker's holding row's quantities in its order.
  static constexpr int kHoldingSlots = 20;
  int holding[kHoldingSlots] = {};
  // 1 when a sell proposed from a holding is an odd lot (fewer shares than the symbol's board lot).
  int oddLot = 0;
  // The time-in-force letter of an order's step in the detail view ('R', 'I', 'F'), as the detail import
  // stores it; kept apart from condition, which order entry sets.
  char stepCondition = '\0';
  // An open futures or options position's figures (the open-interest view merges them): the entry's date, the
  // second leg's quantity and average price, the profit figures of both legs, their second amounts and extra
  // amounts, and the side a two-leg position's child row colours by.
  struct PositionFigures {
    std::int64_t date = 0;
    int quantity2 = 0;
    double avgPrice2 = 0, profit = 0, profit2 = 0, second = 0, second2 = 0, extra = 0, extra2 = 0;
    char secondSide = 0;
  } position;
  // The two-state flags of futures and of overseas orders the reports read.
  int futuresFlag = 0;
  int overseasFlag = 0;

  // ---- what an order or fill notice of the trade-message channel adds (the notice window's builders) ----
  // The trade-server index of the message channel's subscription the report came by (-1: none); the service's
  // id is tsid.
  int msgOwner = -1;
  // The report's order time to the millisecond: seconds since 1970, the milliseconds, and the same instant in
  // 100-nanosecond steps since 1601.
  std::int64_t preciseTime = 0;
  int preciseMs = 0;
  std::uint64_t preciseFileTime = 0;
  std::int64_t noticeTime = 0;  // when the notice shows (seconds since 1970); 0 until it is notified
  std::int64_t tradeDate = 0;   // the overseas reports' trade date (seconds since 1970, local midnight)
  // The legs of a two-leg futures or options report: sides and prices.
  char legSide1 = 0;
  char legSide2 = 0;
  double legPrice1 = 0;
  double legPrice2 = 0;
  double secondPrice = 0;  // the overseas reports' second price
  int changed = 0;         // what a quantity change changed
  std::string code4;       // the report's four-character code
  std::string refText;     // the securities line report's reference text
  // The kept strategy a strategy leg belongs to (a strategy pack's text, or one key per batch handed over);
  // empty for a leg of its own.
  std::string strategyGroup;
  char extraChar = 0;      // the report's extra character
  bool extraFlag = false;  // set by the overseas reports of types 2 and 5

  // Imports of one proxy record: the order (fill, holding, step) the record describes, non-zero when it was
  // filled from it; 0 (the order unchanged) for an empty record. Quantities become shares (contracts): lots of
  // the whole-unit trade types are multiplied by the symbol's unit.
  int ImportStockHoldingRec(const HVP_HOLDING& record);
  int ImportHKHoldingRec(const HVP_HOLDING& record);
  int ImportQueryResData(const HVP_QUERYORDER_RECORD& record);
  int ImportMatchResData(const HVP_QUERYMATCH_RECORD& record);
  int ImportQueryFutOptData(const HVP_TFX_QUERYORDER_RECORD& record);
  int ImportFutOptQueryMatchData(const HVP_TFX_QUERYMATCH_RECORD& record);
  // One open position of a futures and options account: its legs, sides, offset flag, quantity, average price
  // and figures (PositionFigures); the account ids the caller set stay.
  int ImportFutOptQueryOIData(const HVP_TFX_QUERYOI_RECORD& record);
  int ImportHKQueryResData(const HVP_QUERYORDER_RECORD_HK& record);
  int ImportHKMatchResData(const HVP_QUERYMATCH_RECORD_HK& record);
  // One step of an order's life, into a copy of the order that the detail view prepared.
  int ImportQueryDetailData(const HVP_QUERYORDERDETAIL_RECORD& record);
  int ImportFutOptQueryDetailData(const HVP_TFX_QUERYORDERDETAIL_RECORD& record);

  // The symbol as the reports show it: the code and name of securities (deal kinds 0 and 5), the code of
  // everything else.
  std::string FormatSymbolString() const;
  // The unit the reports divide quantities by: the symbol's trading unit for the whole-unit securities trade
  // types (0 and 2), else 1.
  int GetVolUnit() const;
  // 1 when the reports show the unit word after a quantity (the quantity is counted in units), else 0.
  int GetVolUnitType() const;
  // Whether the symbol is one the market data knows (a quote id, not the broker's bare code).
  BOOL IsValidSymbol() const;

  // Clears what the broker answered to the last send (order number, ids, book number, answer text and state,
  // the accepted flag), so a listed order that was refused can be sent again as new.
  void ResetNewOrderResData();

  // An order that still works: what was filled and cancelled does not add up to the order quantity.
  bool IsWorking() const { return filled + cancelled < quantity; }

  // Whether the order can be sent as it stands: 1 when it can, else a negative kOrderCheck* code whose text
  // COrderUtil::OrderCheckErrorString gives. key and key2 are the quote keys of the legs (none: the price
  // limits are not checked); action is kOrderActionNew for a new order.
  int IsValid(const CStockKey* key, const CStockKey* key2, int action) const;
  // Whether the quantity is one the market takes: a whole number of the symbol's trading units (the key's trade
  // unit when a key is given, else COrderUtil::GetVolUnit); an emerging-market order below one unit is an odd
  // lot and passes. FALSE for no quantity.
  BOOL CheckVolValid(const CStockKey* key) const;
  // CheckVolValid for a trading unit already looked up (GetVolUnit's).
  BOOL FitsVolUnit(int unit) const;
  // The shares (contracts) of one trading unit of this order, as CheckVolValid counts them.
  int GetVolUnit(const CStockKey* key) const;
  // The most shares one order of its market may carry: a Hong Kong order kHKMaxLotsPerOrder board lots of its
  // symbol (the key's trading unit, else the market data's lot of the symbol, else 1 share a lot); 0 for the
  // other markets, whose brokers set no such limit here.
  int GetMaxVol(const CStockKey* key) const;

  // The limit price the trading model suggests for an order of the side from the symbol's quote: the price a
  // buy (buy TRUE) or a sell would meet now, its best ask or best bid, else the last price, else the reference
  // price; 0 without a key or a price.
  static double CalcPricePT4HK(CStockKey* key, BOOL buy);

  // The whole record as one element <Order .../>; ReadXML takes such an element (and only such: FALSE, the
  // order unchanged, for other text). A field the element lacks keeps the value of a new order.
  std::string GetXML() const;
  BOOL ReadXML(const std::string& xml);
};
