#pragma once
// The symbols of the simulated market: Taiwan (listed and OTC stocks, ETFs, warrants, the indices, futures and
// options), Hong Kong and the Shanghai and Shenzhen markets, with real-looking codes and names in the script each
// market uses (Traditional Chinese in Taiwan and Hong Kong, Simplified on the mainland).

#include <map>
#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse {
 public:
  CSimUniverse();

  const std::vector<SimSymbol>& Symbols() const { return symbols_; }
  const std::vector<SimExchange>& Exchanges() const { return exchanges_; }
  // Null when unknown. Ids are compared without case.
  const SimSymbol* Find(const std::string& id) const;
  const SimExchange* FindExchange(int id) const;
  std::vector<const SimSymbol*> OfExchange(int exchange) const;
  // The warrants issued on an underlying, in universe order.
  std::vector<const SimSymbol*> WarrantsOn(const std::string& underlyingId) const;

  // Whether a symbol trades at a UTC millisecond time (its sessions, Monday to Friday by the session's start day).
  static bool IsOpen(const SimSymbol& symbol, long long utcMs);
  // The price step of a rule at a price.
  static long long TickSize(SimTickRule rule, long long price);
  // The rule's price bands from the lowest price up, the last one open above; the quote library hands them out.
  static const std::vector<SimTickBand>& TickBands(SimTickRule rule);
  // The trading date (YYYYMMDD) a trade at a UTC millisecond time counts to: the market-local date, except in a
  // session that runs past midnight, which opens the next trading day (the futures' night session from 15:00
  // counts to the next weekday, after midnight too).
  static int TradeDateOf(const SimSymbol& symbol, long long utcMs);
  // The symbol's trading sections in the order of its trading day, as HHMMhhmm (at most kMaxTradeTimes): a
  // session over midnight comes first, split at midnight into HHMM2400 and 0000hhmm, then the day's sessions.
  static constexpr int kMaxTradeTimes = 4;
  static std::vector<int> TradeTimes(const SimSymbol& symbol);
  // The currency a symbol is priced in, as its three-letter code: the currency of its exchange's market.
  static std::string Currency(const SimSymbol& symbol);
  // A stock with two decimals and weight 1 on a stream of its own (price in whole units of its currency), for
  // the symbols added after every older one.
  static SimSymbol OwnStreamStock(const std::string& code, const std::string& suffix, const std::string& name,
                                  int exchange, int type, int subType, double price, int lot, SimTickRule rule,
                                  const std::vector<SimSession>& sessions);

 private:
  void Add(SimSymbol symbol);
  std::vector<SimSymbol> symbols_;
  std::vector<SimExchange> exchanges_;
  std::map<std::string, int> byId_;  // upper-cased id -> index
};
