#pragma once
// Every trade of the simulated market, for those inside the program that must trade against the same prices
// the screens show (the demo's broker fills its resting orders with them). Listeners are told on the thread
// that moves the market, in trade order, while the market is held: a listener must not call back into the
// market-data service.

#include <cstdint>
#include <string>

// One trade as an order book sees it.
struct HQMarketTrade {
  std::string symbolId;    // the data service's id, "2330.TW"
  std::string tradeId;     // the id orders name at the broker, "2330"
  bool derivative = false;  // futures and options (quantity in contracts)
  double price = 0;
  std::int64_t quantity = 0;  // shares for stocks and warrants, contracts for derivatives
  int date = 0;               // market-local YYYYMMDD
  int time = 0;               // market-local HHMMSS
  // The symbol's quote after the trade: its name, the day's reference price (the previous close) and the best
  // bid and ask with the volume at each, counted as quantity is.
  std::string name;
  double reference = 0, bid = 0, ask = 0;
  std::int64_t bidVolume = 0, askVolume = 0;
};

class IHQTradeListener {
 public:
  virtual void OnMarketTrade(const HQMarketTrade& trade) = 0;

 protected:
  ~IHQTradeListener() = default;
};

// Adds a listener (once; adding it again changes nothing). Listeners stay through market resets.
void HQAddTradeListener(IHQTradeListener* listener);
// Removes a listener; once this returns it is told nothing more.
void HQRemoveTradeListener(IHQTradeListener* listener);
