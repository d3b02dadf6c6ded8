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
  // The two user-data slots the order lists keep: the row's check mark and the order's key in its bucket tab.
  BOOL checked = FALSE;
  std::string orderKey;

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
  // The shares (contracts) of one trading unit of this order, as CheckVolValid counts them.
  int GetVolUnit(const CStockKey* key) const;

  // The whole record as one element <Order .../>; ReadXML takes such an element (and only such: FALSE, the
  // order unchanged, for other text). A field the element lacks keeps the value of a new order.
  std::string GetXML() const;
  BOOL ReadXML(const std::string& xml);
};
