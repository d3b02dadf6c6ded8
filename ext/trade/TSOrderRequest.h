#pragma once
// A new order (securities; futures and options) sent through the service's trade-service plug-in: the plug-in
// builds the order page's request (with the account's trade password where the server asks for it) and posts
// it; the broker's answer says whether it booked the order and with which number.

#include "ext/trade/TSRequest.h"
#include "ext/trade/TradeRecords.h"

class CTSResult;
class ITSObject;

class CTSOrderRequest {
 public:
  // The plug-in's market, command and business mask of the two order pages.
  static constexpr int kStockMarket = 2;
  static constexpr int kStockCommand = 1;
  static constexpr int kStockMask = 0x1;
  static constexpr int kFuturesMarket = 4;
  static constexpr int kFuturesCommand = 1;
  static constexpr int kFuturesMask = 0x2 | 0x4 | 0x8;

  // Whether a kind of request is an order.
  static bool Serves(TSRequestKind kind);
  // Sends the order (blocking). Code 0 when the broker answered, booked or not (the order answer says which);
  // the plug-in's code and texts when the request failed; HVP_RESULT_NOT_SUPPORTED when the service names no
  // plug-in that can be loaded.
  static CTSResult* Run(TSRequestKind kind, ITSObject* service, const HVP_ORDER_INFO& order);
};
