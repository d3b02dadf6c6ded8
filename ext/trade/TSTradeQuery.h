#pragma once
// The account trade query: the day's orders, fills and holdings (securities) or orders, fills and positions
// (futures and options) of one account, asked through the trade-service plug-in the service's entry names.
// The plug-in is pointed at the service's server over verified https (the server's certificate file when the
// entry names one) and posts the query itself; its answer becomes the request's result.

#include <string>

#include "ext/trade/TSRequest.h"
#include "ext/trade/TradeRecords.h"

class CTSResult;
class ITSObject;
struct TSResultData;

class CTSTradeQuery {
 public:
  // The plug-in's market, command and business mask of the two queries.
  static constexpr int kStockMarket = 2;
  static constexpr int kStockCommand = 22;
  static constexpr int kStockMask = 0x1;
  static constexpr int kFuturesMarket = 4;
  static constexpr int kFuturesCommand = 30;
  static constexpr int kFuturesMask = 0x2;

  // Whether a kind of request is an account trade query.
  static bool Serves(TSRequestKind kind);
  // Runs the query of that kind for the account (blocking). The result has code 0 when the server answered
  // the query, the plug-in's code and texts when it refused or failed, HVP_RESULT_NOT_SUPPORTED when the
  // service names no plug-in that can be loaded. rows, when given, receives the answer's entries.
  static CTSResult* Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                        TSResultData* rows);
  // What the plug-in is started with for a server: its pages' address and certificate file.
  static std::string InitText(const std::string& baseUrl, const std::string& caFile);
};
