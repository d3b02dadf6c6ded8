#pragma once
// The holdings query: the securities or Hong Kong holdings, or the futures and options open positions, of one
// account, asked through the trade-service plug-in the service's entry names (as the account trade query is).
// The result lists the held symbols in the order the plug-in handed its rows over.

#include <vector>

#include "ext/trade/TSRequest.h"
#include "ext/trade/TradeRecords.h"

class CResultCache;
class CTSResult;
class ITSObject;

class CTSHoldingQuery {
 public:
  // The plug-in's market, command and business mask of each query (the short answer layouts, which hand the
  // rows over typed).
  static constexpr int kStockMarket = 2;
  static constexpr int kStockCommand = 18;
  static constexpr int kStockMask = 0x1;
  static constexpr int kHKMarket = 5;
  static constexpr int kHKCommand = 25;
  static constexpr int kHKMask = 0x10;
  static constexpr int kFuturesMarket = 4;
  static constexpr int kFuturesCommand = 26;
  static constexpr int kFuturesMask = 0x2;
  // The open positions' full layout, which writes every figure as a column (the second open-interest query).
  static constexpr int kFuturesFullCommand = 53;

  // Whether a kind of request is a holdings query.
  static bool Serves(TSRequestKind kind);
  // Runs the query of that kind for the account (blocking). The result has code 0 and the held symbols when
  // the server answered, the plug-in's code and texts when it refused or failed, HVP_RESULT_NOT_SUPPORTED when
  // the service names no plug-in that can be loaded or the kind is no holdings query.
  static CTSResult* Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account);
  // One typed position row of either futures layout (they keep the figures at the same texts) as a record:
  // FALSE (out cleared) for a row without a contract. The trade type comes of the product type and the legs.
  static bool ReadPosition(const CResultCache& row, HVP_TFX_QUERYOI_RECORD* out);
};
