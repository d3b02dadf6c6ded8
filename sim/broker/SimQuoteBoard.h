#pragma once
// What the simulated broker knows of the market's symbols, as the market tells it: each symbol's name, its
// reference price (the previous close), its last trade and its best bid and ask with the volume still standing at
// each. The order books fill a marketable order at the opposite best from here, and the account pages value
// holdings and positions with it.

#include <map>
#include <string>

struct SimBrokerQuote {
  std::string name;
  double reference = 0;  // the previous close; 0 when the market gave none
  double last = 0;       // the latest trade; 0 before one
  double bid = 0, ask = 0;
  // Shares for securities, contracts for futures and options.
  long long bidVolume = 0, askVolume = 0;
};

class CSimQuoteBoard {
 public:
  // The market's quote of a symbol (by the id orders name it with): name, reference, last and best prices; what
  // the books took from the best before goes with it.
  void Quote(const std::string& id, const SimBrokerQuote& quote);
  // A trade of the market: the symbol's last price.
  void Trade(const std::string& id, double price);
  // The symbol's quote; null while the market told nothing of it.
  const SimBrokerQuote* Find(const std::string& id) const;
  // The symbol's name; empty while the market told none.
  std::string NameOf(const std::string& id) const;
  // The last trade price, else fallback.
  double LastOr(const std::string& id, double fallback) const;

  // The best price against an order of side sign (+1 buy: the ask, -1 sell: the bid) when the order reaches it
  // (a market order, or a limit at or through it); 0 otherwise, or while the market quotes no such price.
  double Opposite(const std::string& id, int sign, bool market, double limit) const;
  // Takes up to want of the volume standing at the best against side sign, in whole lots of unit; the amount
  // taken.
  long long Take(const std::string& id, int sign, long long want, long long unit);

 private:
  std::map<std::string, SimBrokerQuote> m_quotes;
};
