#pragma once
// The report queries: the day's orders or fills of one account (securities, Hong Kong, futures and options),
// asked through the trade-service plug-in the service's entry names like the account trade query, and the
// holdings with their quantities. The plug-in's typed rows become the proxy's records (TradeRecords.h), each
// text cut to its field.

#include <vector>

#include "ext/trade/TSRequest.h"
#include "ext/trade/TradeRecords.h"

class CResultCache;
class CTSResult;
class ITSObject;

class CTSOrderQuery {
 public:
  // Whether a kind of request is a report query.
  static bool Serves(TSRequestKind kind);
  // Runs the query of that kind for the account (blocking): code 0 and the records when the server answered,
  // the plug-in's code and texts when it refused or failed, HVP_RESULT_NOT_SUPPORTED for another kind or a
  // service without a plug-in that can be loaded.
  static CTSResult* Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account);
  // The order detail queries: the steps of the one order the key names (its broker id, else its order number),
  // which the plug-in reads with the day's orders of the account. Code 0 and no records when the day holds no
  // such order.
  static bool ServesDetail(TSRequestKind kind);
  static CTSResult* RunDetail(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                              const HVP_ORDER_KEY& key);
  // The steps of one typed order row (futures: a futures or options order's row).
  static void ReadOrderDetails(const CResultCache& row, std::vector<HVP_QUERYORDERDETAIL_RECORD>* out);
  static void ReadTfxOrderDetails(const CResultCache& row, std::vector<HVP_TFX_QUERYORDERDETAIL_RECORD>* out);

  // One typed row of the plug-in as a record: FALSE (out cleared) for a row too short to be one.
  static bool ReadOrder(const CResultCache& row, HVP_QUERYORDER_RECORD* out);
  static bool ReadMatch(const CResultCache& row, HVP_QUERYMATCH_RECORD* out);
  static bool ReadHKOrder(const CResultCache& row, HVP_QUERYORDER_RECORD_HK* out);
  static bool ReadHKMatch(const CResultCache& row, HVP_QUERYMATCH_RECORD_HK* out);
  static bool ReadTfxOrder(const CResultCache& row, HVP_TFX_QUERYORDER_RECORD* out);
  static bool ReadTfxMatch(const CResultCache& row, HVP_TFX_QUERYMATCH_RECORD* out);
  // A holding row of a securities (hk false) or Hong Kong account.
  static bool ReadHolding(const CResultCache& row, bool hk, HVP_HOLDING* out);
};
