/*
 * Collects the last trade of each eligible stock during a minute and turns that set into alerts
 * and pushed messages when the minute closes. OnTrade fills the map; OnMinute swaps it out, seeds
 * one generator from the market's seed and the minute number, and draws stocks, sensors and ids
 * from it in sequence. MakeAlert joins a drawn trade with the market's current quote, bars and
 * limits. Results pile up in two queues until TakeAlerts and TakeMessages empty them.
 */
#include "sim/market/SimSensorAlerts.h"

#include <cstdio>
#include <iterator>

#include "sim/market/SimConstants.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimTypes.h"

namespace {

// The stream of the alert draws, apart from the market's own streams.
constexpr std::uint64_t kSensorStream = 0x5E450A1E;

// A 36-character id in the layout of a GUID, from two draws.
std::string PushIdOf(std::uint64_t a, std::uint64_t b) {
  char text[40];
  // The fields take 8, 4, 4, 4 and 12 hex digits, 36 characters with the dashes. The widths are
  // only minimums, so the masks are what stop a field from growing: an unmasked b could print 16
  // digits at the end.
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

std::string PriceText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

bool IsAlertStock(const SimSymbol& symbol) {
  // The listed and OTC stocks: the rates and bills the exchange also lists as type-1 symbols raise no alerts.
  return symbol.kind == SimKind::Stock && symbol.exchange == kSimExchTW && symbol.type == kSimTypeStock &&
         (symbol.subExchange == "T" || symbol.subExchange == "O");
}

}  // namespace

const std::vector<SimSensor>& CSimSensorAlerts::Catalogue() {
  // Built once and kept, so the pointers Find returns stay valid. OnMinute relies on the price
  // alert standing first.
  static const std::vector<SimSensor> sensors = {
      {"", "價格警示", 1, 1, 4},
      {"SN0101", "量增價漲", 1, 0, 5},
      {"SN0102", "大單敲進", 1, 1, 4},
      {"SN0201", "急跌警示", 2, 1, 4},
      {"SN0202", "突破前高", 2, 0, 5},
  };
  return sensors;
}

const SimSensor* CSimSensorAlerts::Find(const std::string& sensorId) {
  for (const SimSensor& sensor : Catalogue())
    if (sensor.id == sensorId) return &sensor;
  return nullptr;
}

void CSimSensorAlerts::OnTrade(const SimSymbol& symbol, const SimTick& tick) {
  // A later trade in the minute overwrites the earlier one, so a stock that traded fifty times is
  // as likely to be drawn as one that traded once.
  if (IsAlertStock(symbol)) minuteTrades_[symbol.index] = tick;
}

SimSensorAlert CSimSensorAlerts::MakeAlert(const SimSymbol& symbol, const SimTick& tick, const SimSensor& sensor,
                                          std::uint64_t draw) const {
  const SimQuote quote = market_.Quote(symbol);
  SimSensorAlert alert;
  CSimRandom ids(draw);
  alert.pushId = PushIdOf(ids.Next(), ids.Next());
  alert.sensorId = sensor.id;
  alert.symbol = symbol.id;
  alert.date = tick.date;
  alert.time = tick.time;
  alert.triggerDate = tick.date;
  // HHMMSS and milliseconds packed in decimal, not milliseconds since midnight: 93015 with 250 ms
  // gives 93015250.
  alert.triggerTimeMs = static_cast<std::int64_t>(tick.time) * 1000 + tick.timeMs % 1000;
  alert.price = SimPriceToDouble(tick.price);
  alert.volume = static_cast<double>(tick.volume);
  alert.totalVolume = static_cast<double>(quote.volume);
  alert.previousClose = SimPriceToDouble(quote.prevClose);
  alert.bid = SimPriceToDouble(tick.bid);
  alert.ask = SimPriceToDouble(tick.ask);
  const std::vector<SimBar>& bars = market_.OneMinuteBars(symbol);
  const std::vector<std::int64_t>& counts = market_.OneMinuteTradeCounts(symbol);
  alert.barVolume = bars.empty() ? 0.0 : static_cast<double>(bars.back().volume);
  // A bar of 12000 shares in 40 trades averages 300, so a trade of 900 gives a ratio of 3. Without
  // a bar or a counted trade the average is 0, and the ratio then stays 0 instead of dividing by
  // it.
  const double average = counts.empty() || counts.back() <= 0 || bars.empty()
                             ? 0.0
                             : static_cast<double>(bars.back().volume) / static_cast<double>(counts.back());
  alert.ratio = average > 0 ? alert.volume / average : 0.0;
  alert.ratioChange = quote.prevClose > 0 ? (alert.price - alert.previousClose) / alert.previousClose : 0.0;
  alert.upperLimit = SimPriceToDouble(market_.PriceLimit(symbol, true));
  alert.lowerLimit = SimPriceToDouble(market_.PriceLimit(symbol, false));
  alert.side = tick.price >= quote.prevClose ? 1 : 2;
  alert.source = sensor.source;
  alert.message = symbol.code + " " + symbol.name + " " + sensor.name + " " + PriceText(alert.price);
  return alert;
}

void CSimSensorAlerts::OnMinute(std::int64_t utcMs) {
  const std::int64_t minute = utcMs / 60000;
  std::map<int, SimTick> trades;
  // Swapping leaves the member empty, so a stock that stops trading drops out of the next minute's
  // draws.
  trades.swap(minuteTrades_);
  // Every draw below advances this one generator: adding, removing or reordering one changes the
  // rest of the minute's results, but not other minutes', which derive their own.
  CSimRandom draws(CSimRandom::Derive(market_.Seed() ^ kSensorStream, static_cast<std::uint64_t>(minute)));
  if (!trades.empty()) {
    const std::vector<SimSymbol>& symbols = market_.Universe().Symbols();
    const auto pick = [&]() -> const std::pair<const int, SimTick>& {
      auto it = trades.begin();
      std::advance(it, draws.Below(static_cast<std::int64_t>(trades.size())));
      return *it;
    };
    const std::vector<SimSensor>& sensors = Catalogue();
    const std::int64_t count = draws.Range(kMinAlertsPerMinute, kMaxAlertsPerMinute);
    const size_t first = alerts_.size();
    for (std::int64_t i = 0; i < count; ++i) {
      const auto& [index, tick] = pick();
      // Every sensor but the first entry, which is the price alert.
      const SimSensor& sensor = sensors[1 + static_cast<size_t>(draws.Below(static_cast<std::int64_t>(sensors.size()) - 1))];
      alerts_.push_back(MakeAlert(symbols[static_cast<size_t>(index)], tick, sensor, draws.Next()));
    }
    if (minute % kPriceAlertEveryMinutes == 0) {
      const auto& [index, tick] = pick();
      alerts_.push_back(MakeAlert(symbols[static_cast<size_t>(index)], tick, sensors.front(), draws.Next()));
    }
    if (minute % kStoreAlertEveryMinutes == 0) {
      // The reference into alerts_ holds because nothing is added to the vector while it is in
      // use.
      const SimSensorAlert& echo = alerts_[first];
      const SimSensor* sensor = Find(echo.sensorId);
      std::string xml = "<XSMsg Type=\"1\">";
      const auto child = [&xml](const char* name, const std::string& value) {
        xml += std::string("<") + name + " val=\"" + value + "\"/>";
      };
      child("SensorID", echo.sensorId);
      child("SensorName", sensor != nullptr ? sensor->name : std::string());
      child("Symbol", echo.symbol);
      child("Time", std::to_string(echo.date) + "-" + std::to_string(echo.time));
      child("Price", PriceText(echo.price));
      xml += "</XSMsg>";
      messages_.push_back({kPushTypeStrategyStore, echo.pushId, xml});
    }
    // A running count that taking the alerts does not lower.
    total_ += alerts_.size() - first;
  }
  // These messages do not depend on trades, so a quiet minute sends them too. Minute 35 gives the
  // store text and the Type 2 market message, minute 40 the store text and Type 1.
  if (minute % kStoreTextEveryMinutes == 0)
    messages_.push_back({kPushTypeStrategyStore, PushIdOf(draws.Next(), draws.Next()),
                         "<XSMsg Type=\"3\"><Store Updated=\"" + std::to_string(minute) + "\"/></XSMsg>"});
  if (minute % kMarketMsgEveryMinutes == 0)
    messages_.push_back({kPushTypeMarket, std::string(), "<XSMarketMsg Type=\"1\"/>"});
  if (minute % kMarketMsgEveryMinutes == kMarketMsgEveryMinutes / 2)
    messages_.push_back({kPushTypeMarket, std::string(), "<XSMarketMsg Type=\"2\"/>"});
}

std::vector<SimSensorAlert> CSimSensorAlerts::TakeAlerts() {
  std::vector<SimSensorAlert> out;
  out.swap(alerts_);
  return out;
}

std::vector<SimPushedMessage> CSimSensorAlerts::TakeMessages() {
  std::vector<SimPushedMessage> out;
  out.swap(messages_);
  return out;
}
