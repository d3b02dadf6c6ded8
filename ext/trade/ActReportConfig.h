#pragma once
// The report configuration of one trade service, read from named values of its entry in the trade-server list
// (System/TradeServers.xml); every value the entry does not give has its default. Texts are lists of
// "code=value" items separated by ';' (ReportValues<entry> by ','):
//   ReportEntries      the ids of the entries it gives, "12,34"
//   ReportInfo<entry>  the integer fields 0, 1, 3 and 5 of an entry, "a,b,c,d"
//   ReportValues<entry> the entry's (key, value) pairs, "key=value,key=value"
//   Markets           the supported markets, "code=name|order-type class|flags;..."
//   Currencies        currency names by code, "HKD=港幣;..." (the library's names without it)
//   Sources1, Sources2 the source names of securities (1) and futures and options (2) orders by their
//                     one-character code (the library's names without them)
//   LoginDB, LoginConfirm, TradeBar, QueryOrder, MatchOrder, Logout  the extra configuration entries

#include <map>
#include <string>
#include <vector>

#include "ext/trade/DealMgr.h"

class COrder;

class CActReportConfig final : public IActReportConfig {
 public:
  // The extra configuration entries by kind.
  enum ExtraKind { kExtraLoginDB = 0, kExtraLoginConfirm, kExtraTradeBar, kExtraQueryOrder, kExtraMatchOrder,
                   kExtraLogout, kExtraKinds };

  // Reads the service's values afresh; FALSE (everything default) for a service the proxy does not know.
  BOOL Load(const std::string& tsid);

  int GetActReportInfoInt(int entryId, int field) const override;
  int GetActReportInfoValue(int entryId, int key) const override;
  // Copies the market name, order-type class and flags of the order's market (its market code, else the
  // part of its symbol after the last '.') into the order; hk names whether it is a Hong Kong (TRUE) or other
  // overseas order, whose market code the order keeps afterwards. FALSE without an order.
  BOOL SetOrderMarketInfo(COrder* order, BOOL hk) const;
  // The order's currency name from its currency code; FALSE without an order or a known name.
  BOOL SetOrderCurrencyName(COrder* order) const;
  // One entry of the extra configuration; the text stays empty when it is missing.
  void GetExtraConfig(int kind, std::string* out) const;
  // The name of a one-character source code in list 1 (securities) or 2 (futures and options); FALSE (the
  // text unchanged) when the list has no such code.
  BOOL GetSourceName(int listId, char code, std::string* out) const;

 private:
  struct Market {
    std::string name;
    int orderTypeClass = 0;
    int flags = 0;
  };
  std::map<int, std::vector<int>> infoInts_;
  std::map<int, std::vector<std::pair<int, int>>> infoValues_;
  std::map<std::string, Market> markets_;
  std::map<std::string, std::string> currencies_;
  std::map<int, std::map<char, std::string>> sources_;
  std::string extra_[kExtraKinds];
};
