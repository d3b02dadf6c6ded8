#pragma once
// The data service's alert symbols of the simulated market: six alert ids, a pair per market (Taiwan, Hong Kong,
// Shanghai), each publishing alert ticks about the market's stocks. The first id of a pair raises an alert when a
// stock's rise over its previous close reaches a new whole percent for the day (value: the percent); the second
// when one trade reaches 10,000 shares (value: the shares). An alert tick names the stock it concerns
// (field 108) and carries the value (field 47). Taiwan and Shanghai publish second-board stocks (Taiwan OTC) on
// series 25 and the rest on series 24; Hong Kong publishes on series 24 only. A seventh id, the signal pane's
// default source, raises a signal when a Taiwan stock trading above its previous close makes a new high of the
// day (value: the price). The money-market rates listed beside the stocks raise no alert. It listens to the
// market's trades and passes every event on to the next listener.
//
// Beside those two fields every alert tick carries what the signal pane lists of the trade behind it, in the
// fields the data service gives them (choices of this market, no reader states them otherwise):
//   6  the stock's previous close (the reference price), in the price unit of the market
//   13 the stock's average trade of the day so far, in lots (its volume over its trades, the trade included)
//   47 as text: the time of the trade "HH:MM:SS" (the number stays the alert's value)
//   48 the price of the trade
//   51 the trade's volume in lots, 52 the stock's volume of the day in lots
//   53 the trade's side: 50 at the ask or above (an outer trade), 49 at the bid or below, 0 between

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/market/SimMarket.h"

struct SimAlertTick {
  std::int64_t timeMs = 0;
  int date = 0;
  int time = 0;
  std::string symbol;      // field 108
  std::int64_t value = 0;  // field 47
  std::int64_t refPrice = 0;     // field 6
  std::int64_t price = 0;        // field 48
  std::int64_t volume = 0;       // field 51
  std::int64_t dayVolume = 0;    // field 52
  std::int64_t averageTrade = 0; // field 13
  int side = 0;                  // field 53
  bool operator==(const SimAlertTick&) const = default;
};

class CSimAlerts : public ISimMarketListener {
 public:
  static constexpr int kSeriesMain = 24;
  static constexpr int kSeriesSecondBoard = 25;
  static constexpr int kFieldAlertSymbol = 108;
  static constexpr int kFieldAlertValue = 47;
  static constexpr std::int64_t kLargeTradeShares = 10000;
  // The signal pane's default source and its trade-side codes (field 53).
  static constexpr const char* kDefaultSignalId = "AL000001.TW";
  static constexpr int kSideOuter = 50;
  static constexpr int kSideInner = 49;

  // The market whose previous closes the rises are measured against; next may be null.
  explicit CSimAlerts(const CSimMarket& market, ISimMarketListener* next = nullptr);

  // The seven alert ids: per market the rise alert, then the large-trade alert; last the default signal source.
  static const std::vector<std::string>& AlertIds();
  // The alert ticks of an id on a series, oldest first (empty for other ids and series).
  const std::vector<SimAlertTick>& Ticks(const std::string& alertId, int series) const;
  // The exchange of an alert id and the name the service gives it (%1 stands for the alert condition's
  // threshold); 0 and empty for other ids.
  static int ExchangeOf(const std::string& alertId);
  static std::string NameOf(const std::string& alertId);
  // The direction an alert id reports: a rise alert points up, a large-trade alert says nothing of the price.
  static constexpr int kDirectionUp = 0;
  static constexpr int kDirectionFlat = 2;
  // kDirectionUp or kDirectionFlat; -1 for other ids.
  static int DirectionOf(const std::string& alertId);
  // The alert ticks raised so far over every id and series (grows by one per tick).
  std::size_t Total() const { return total_; }

  void OnTrade(const SimSymbol& symbol, const SimTick& tick) override;
  void OnNews(const SimNews& news) override;
  void OnMinute(std::int64_t utcMs) override;

 private:
  struct DayHigh {
    int date = 0;
    std::int64_t percent = 0;
    std::int64_t price = 0;  // the day's highest trade so far
    std::int64_t trades = 0;
  };
  void Add(const std::string& alertId, int series, const SimSymbol& symbol, const SimTick& tick,
           std::int64_t value);

  const CSimMarket& market_;
  ISimMarketListener* next_;
  std::map<std::pair<std::string, int>, std::vector<SimAlertTick>> ticks_;
  std::map<int, DayHigh> dayHighs_;
  std::size_t total_ = 0;  // symbol index -> the day's highest whole percent alerted
};
