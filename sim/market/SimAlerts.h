#pragma once
// The data service's alert symbols of the simulated market: six alert ids, a pair per market (Taiwan, Hong Kong,
// Shanghai), each publishing alert ticks about the market's stocks. The first id of a pair raises an alert for a
// large trade: one trade of at least 10,000 shares (value: the shares, in Hong Kong whole ten thousands of
// them); the second for a trade far above the stock's average: more than three times the day's average trade,
// once the day has ten trades (value: the trade over that average in ten-thousandths). A reader's own threshold
// (shares, or times the average) keeps the alerts above it, by the value or by the trade's fields 51 and 13;
// the service's levels are the lowest a reader may ask for. An alert tick names the stock it concerns
// (field 108) and carries the value (field 47). Taiwan and Shanghai publish second-board stocks (Taiwan OTC) on
// series 25 and the rest on series 24; Hong Kong publishes on series 24 only. A seventh id, the signal pane's
// default source, raises a signal when a Taiwan stock trading above its previous close makes a new high of the
// day (value: the price). The money-market rates listed beside the stocks raise no alert. It listens to the
// market's trades and passes every event on to the next listener.
//
// The alerts are made lazily, per alert id: a trade of the three markets' stocks is only kept (with the quote it
// left), and an id's alerts are made from the kept trades when the id's ticks are asked for, from where that id
// last read. Whenever an id is first asked, its ticks are the same for the same seed and driving. A market keeps
// the trades of its trading day: its first trade of a new day has its ids make the ending day's alerts first.
//
// Beside those two fields every alert tick carries what the signal pane lists of the trade behind it, in the
// fields the data service gives them (choices of this market, no reader states them otherwise):
//   6  the stock's previous close (the reference price), in the price unit of the market
//   13 the stock's average trade of the day so far, in hundredths of a lot (its volume over its trades, the
//      trade included): a reader's "times the average" threshold compares the trade with it over 100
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
  // A trade above this many times the day's average trade, once the day has kAverageOfTrades trades.
  static constexpr std::int64_t kAboveAverageTimes = 3;
  static constexpr std::int64_t kAverageOfTrades = 10;
  // Field 13 counts hundredths of a lot.
  static constexpr std::int64_t kAverageTradeScale = 100;
  // An above-average alert's value: the times the average, in ten-thousandths.
  static constexpr std::int64_t kAboveAverageValueScale = 10000;
  // The signal pane's default source and its trade-side codes (field 53).
  static constexpr const char* kDefaultSignalId = "AL000001.TW";
  static constexpr int kSideOuter = 50;
  static constexpr int kSideInner = 49;

  // The market whose previous closes and quotes the alerts read; next may be null.
  explicit CSimAlerts(const CSimMarket& market, ISimMarketListener* next = nullptr);

  // The seven alert ids: per market the large-trade alert, then the above-average alert; last the default
  // signal source.
  static const std::vector<std::string>& AlertIds();
  // The alert ticks of an id on a series, oldest first (empty for other ids and series); the id's alerts are
  // first made up to the market's last trade.
  const std::vector<SimAlertTick>& Ticks(const std::string& alertId, int series) const;
  // The exchange of an alert id and the name the service gives it (%1 stands for the reader's threshold of the
  // alert condition); 0 and empty for other ids.
  static int ExchangeOf(const std::string& alertId);
  static std::string NameOf(const std::string& alertId);
  // The direction an alert id reports: the default source's new highs point up, a trade's size says nothing of
  // the price.
  static constexpr int kDirectionUp = 0;
  static constexpr int kDirectionFlat = 2;
  // kDirectionUp or kDirectionFlat; -1 for other ids.
  static int DirectionOf(const std::string& alertId);
  // The trades of the alerting markets' stocks seen so far (grows by one per such trade).
  std::size_t Kept() const;
  // How many of its market's kept trades of the day an id has made its alerts from (0 for an id never asked for).
  std::size_t TradesRead(const std::string& alertId) const;

  void OnTrade(const SimSymbol& symbol, const SimTick& tick) override;
  void OnNews(const SimNews& news) override;
  void OnMinute(std::int64_t utcMs) override;

 private:
  // A kept trade with what the quote of its stock said after it.
  struct KeptTrade {
    SimTick tick;
    int symbol = 0;  // index in the universe
    int series = kSeriesMain;
    std::int64_t prevClose = 0;
    std::int64_t dayVolume = 0;
    std::int64_t dayTrades = 0;  // trades with volume of the stock's day, this one included
  };
  // One alert id's alerts and how far it has read its market's trades.
  struct Source {
    std::size_t read = 0;
    std::map<int, std::vector<SimAlertTick>> ticks;  // series -> ticks
    std::map<int, std::pair<int, std::int64_t>> dayHigh;  // symbol index -> (date, the day's highest trade)
  };
  struct DayCount {
    int date = 0;
    std::int64_t trades = 0;
  };
  // The source of an id brought up to its market's last kept trade; null for other ids.
  Source* Update(const std::string& alertId) const;
  void Read(const std::string& alertId, Source& source, const KeptTrade& trade) const;
  SimAlertTick Make(const KeptTrade& trade, std::int64_t value) const;
  // A market's first trade of a new day: its ids read the ending day's trades, which then go.
  void StartKeptDay(int exchange, int date);

  const CSimMarket& market_;
  ISimMarketListener* next_;
  std::map<int, std::vector<KeptTrade>> kept_;  // exchange -> its stocks' trades of the day in the order they came
  std::map<int, int> keptDates_;                // exchange -> the day of its kept trades
  std::map<int, DayCount> dayCounts_;           // symbol index -> its day's trades so far
  std::size_t keptCount_ = 0;
  mutable std::map<std::string, Source> sources_;
};
