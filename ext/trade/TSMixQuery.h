#pragma once
// The mixed data query of the account report views: one page of the broker named by its key ("eTransMoney",
// "efEquity" ...), asked for one account through the trade-service plug-in with the caller's parameters. The
// answer is the page's Data wrapped in Info, as text the views parse (or show, an HTML fragment).

#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"

class CTSResult;
class ITSObject;

class CTSMixQuery {
 public:
  // Whether a key names a page the query may ask: letters and digits only, so it cannot leave the pages'
  // folder.
  static bool IsValidKey(const char* key);
  // Runs the query (blocking): code 0 and the answer text when the server answered, the plug-in's code and
  // texts when it refused.
  static CTSResult* Run(ITSObject* service, const HVP_ACCOUNT_INFO& account, const HVP_MIXQUERY_INFO& query);
  // The same query of a page with any number of values of any length (the general API's lists and settings):
  // the values (UTF-8) go as p0..pn.
  static CTSResult* RunPage(ITSObject* service, const HVP_ACCOUNT_INFO& account, const std::string& key,
                            const std::vector<std::string>& values);
  // The Info element of the plug-in's result document (empty without one).
  static std::string InfoOf(const std::string& document);
};
