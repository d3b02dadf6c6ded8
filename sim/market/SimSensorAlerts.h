#pragma once
// The data service's strategy sensors over the simulated market: a small catalogue of sensors (id, name,
// category, trigger source, the volume they watch) and, once a market minute, a few sensor and price alerts
// drawn from the Taiwan stocks that traded in that minute, plus the strategy-store and market messages the
// service pushes beside them. The draws come from the market's seed and the minute, so the same seed and the
// same driving give the same alerts.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/market/SimMarket.h"

// One sensor of the catalogue. The empty id is the plain price alert a user sets on a stock.
struct SimSensor {
  std::string id;
  std::string name;    // UTF-8
  int category = 1;    // 1 or 2: the alert list's category tabs
  int source = 0;      // the trigger source the alert carries: 0 a strategy, 1 another source
  int volumeKind = 4;  // the quantity the sensor watches: 4 the trade's volume, 5 the day's total volume
};

// One triggered alert, in the units of the market (prices as decimal numbers).
struct SimSensorAlert {
  std::string pushId;    // 36 characters, unique per alert
  std::string sensorId;  // empty: a plain price alert
  std::string symbol;
  int date = 0;               // the data's market-local date and time (YYYYMMDD, HHMMSS)
  int time = 0;
  int triggerDate = 0;        // when the sensor fired: date and HHMMSSmmm
  std::int64_t triggerTimeMs = 0;
  double price = 0;
  double volume = 0;          // the triggering trade's shares
  double totalVolume = 0;
  double ratio = 0;           // the trade's volume over the minute's average trade
  double ratioChange = 0;     // the change over the previous close, a fraction
  double previousClose = 0;
  double bid = 0;
  double ask = 0;
  double barVolume = 0;       // the current one-minute bar's volume
  double upperLimit = 0;
  double lowerLimit = 0;
  int side = 1;               // 1 buy, 2 sell
  int source = 0;             // the sensor's trigger source
  std::string message;        // UTF-8
};

// A message the service pushes as text: push type 2 strategy-store messages (XSMsg), push type 3 market
// messages (XSMarketMsg).
struct SimPushedMessage {
  int pushType = 0;
  std::string key;
  std::string text;
  bool operator==(const SimPushedMessage&) const = default;
};

class CSimSensorAlerts {
 public:
  static constexpr int kPushTypeStrategyStore = 2;
  static constexpr int kPushTypeMarket = 3;
  static constexpr int kMinAlertsPerMinute = 2;
  static constexpr int kMaxAlertsPerMinute = 4;
  static constexpr int kPriceAlertEveryMinutes = 2;   // a plain price alert every other minute
  static constexpr int kStoreAlertEveryMinutes = 3;   // XSMsg Type 1 echoing one of the minute's alerts
  static constexpr int kStoreTextEveryMinutes = 5;    // XSMsg Type 3, the strategy store's own text
  static constexpr int kMarketMsgEveryMinutes = 10;   // XSMarketMsg Type 1 (and Type 2 five minutes later)
  static constexpr int kPushIdChars = 36;

  explicit CSimSensorAlerts(const CSimMarket& market) : market_(market) {}

  // The sensors the service defines; Find gives null for an id it does not know.
  static const std::vector<SimSensor>& Catalogue();
  static const SimSensor* Find(const std::string& sensorId);

  void OnTrade(const SimSymbol& symbol, const SimTick& tick);
  // Draws the alerts and messages of the minute that ends at utcMs (its trades came before).
  void OnMinute(std::int64_t utcMs);

  // What the minutes drew since the last take, oldest first.
  std::vector<SimSensorAlert> TakeAlerts();
  std::vector<SimPushedMessage> TakeMessages();
  std::size_t Total() const { return total_; }

 private:
  SimSensorAlert MakeAlert(const SimSymbol& symbol, const SimTick& tick, const SimSensor& sensor,
                           std::uint64_t draw) const;

  const CSimMarket& market_;
  // The last trade of each Taiwan stock in the running minute, by universe index (ordered, so draws are stable).
  std::map<int, SimTick> minuteTrades_;
  std::vector<SimSensorAlert> alerts_;
  std::vector<SimPushedMessage> messages_;
  std::size_t total_ = 0;
};
