#pragma once
// A new order (securities; futures and options; Hong Kong), or a change or cancel of a booked one (also Hong Kong), sent
// through the service's trade-service plug-in: the plug-in builds the page's request (with the account's trade
// password where the server asks for it) and posts it; the broker's answer says whether it booked the order
// (took the change) and with which number.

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
  static constexpr int kHKMarket = 5;
  static constexpr int kHKCommand = 1;
  static constexpr int kHKMask = 0x10;

  // Whether a kind of request is an order.
  static bool Serves(TSRequestKind kind);
  // Sends the order (blocking). Code 0 when the broker answered, booked or not (the order answer says which);
  // the plug-in's code and texts when the request failed; HVP_RESULT_NOT_SUPPORTED when the service names no
  // plug-in that can be loaded.
  static CTSResult* Run(TSRequestKind kind, ITSObject* service, const HVP_ORDER_INFO& order);
  // Whether a kind of request is a change or cancel of a booked order.
  static bool ServesChange(TSRequestKind kind);
  // Sends the change or cancel through the plug-in's change request of the order's market (blocking); answered
  // as Run answers, the answer record naming the order the broker changed.
  static CTSResult* RunChange(TSRequestKind kind, ITSObject* service, const HVP_MODIFY_INFO& change);
};
