#pragma once
// The account trade query: the day's orders, fills and holdings (securities) or orders, fills and positions
// (futures and options) of one account, asked through the trade-service plug-in the service's entry names.
// The plug-in is pointed at the service's server over verified https (the server's certificate file when the
// entry names one) and posts the query itself; its answer becomes the request's result.

#include <string>

#include "ext/trade/TSRequest.h"
#include "ext/trade/TradeRecords.h"
#include "plugins/interface/ITSObj.h"

class CTSResult;
class ITSObject;
struct TSResultData;

class CTSTradeQuery {
 public:
  // The plug-in's account record of the account: id, branch, key, second text, character code and flag in their
  // places.
  static TSAccountList AccountList(const HVP_ACCOUNT_INFO& account);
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

  // One query of the plug-in: its market, command and the business mask it is asked under.
  struct PluginQuery {
    int market;
    int command;
    int mask;
  };
  // Asks the plug-in the service's entry names for one query about the account (blocking): null when the
  // server answered (data then holds the answer's texts and typed rows), else the failed result (one
  // reference). logName names the query in log lines.
  static CTSResult* Ask(const PluginQuery& query, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                        const char* logName, TSResultData* data);
  // A text of the plug-in's answer as the user reads it (the plug-in hands its texts over escaped).
  static std::string AnswerText(const std::string& escaped);
};
