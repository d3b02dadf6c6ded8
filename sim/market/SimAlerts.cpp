#include "sim/market/SimAlerts.h"

#include "sim/market/SimConstants.h"

namespace {

constexpr std::int64_t kSimAlertPercent = 100;

struct SimAlertPair {
  int exchange;
  const char* rise;
  const char* largeTrade;
  bool secondBoardSeries;
};
// What the alerts say: a rise over the threshold in percent, a trade over the threshold in ten thousands of shares.
constexpr const char* kSimRiseAlertName = "漲幅超過%1%";
constexpr const char* kSimLargeTradeAlertName = "單筆成交超過%1萬股";
constexpr const char* kSimNewHighSignalName = "股價創今日新高";

constexpr SimAlertPair kSimAlertPairs[] = {{kSimExchTW, "AL000134.TW", "AL000135.TW", true},
                                           {kSimExchHK, "AL000057.HK", "AL000058.HK", false},
                                           {kSimExchSH, "AL000064.SH", "AL000065.SH", true}};

const SimAlertPair* PairOf(const SimSymbol& symbol) {
  // The money-market rates listed beside the stocks quote a rate: they rise by no percent and trade no shares.
  if (symbol.kind != SimKind::Stock || symbol.rule == SimTickRule::Currency) return nullptr;
  for (const SimAlertPair& pair : kSimAlertPairs)
    if (pair.exchange == symbol.exchange) return &pair;
  return nullptr;
}

}  // namespace

CSimAlerts::CSimAlerts(const CSimMarket& market, ISimMarketListener* next) : market_(market), next_(next) {}

const std::vector<std::string>& CSimAlerts::AlertIds() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& ids = *new const std::vector<std::string>([] {
    std::vector<std::string> all;
    for (const SimAlertPair& pair : kSimAlertPairs) {
      all.push_back(pair.rise);
      all.push_back(pair.largeTrade);
    }
    all.push_back(kDefaultSignalId);
    return all;
  }());
  return ids;
}

const std::vector<SimAlertTick>& CSimAlerts::Ticks(const std::string& alertId, int series) const {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& none = *new const std::vector<SimAlertTick>();
  auto it = ticks_.find({alertId, series});
  return it != ticks_.end() ? it->second : none;
}

int CSimAlerts::ExchangeOf(const std::string& alertId) {
  for (const SimAlertPair& pair : kSimAlertPairs)
    if (alertId == pair.rise || alertId == pair.largeTrade) return pair.exchange;
  return alertId == kDefaultSignalId ? kSimExchTW : 0;
}

std::string CSimAlerts::NameOf(const std::string& alertId) {
  for (const SimAlertPair& pair : kSimAlertPairs) {
    if (alertId == pair.rise) return kSimRiseAlertName;
    if (alertId == pair.largeTrade) return kSimLargeTradeAlertName;
  }
  return alertId == kDefaultSignalId ? kSimNewHighSignalName : std::string();
}

int CSimAlerts::DirectionOf(const std::string& alertId) {
  for (const SimAlertPair& pair : kSimAlertPairs) {
    if (alertId == pair.rise) return kDirectionUp;
    if (alertId == pair.largeTrade) return kDirectionFlat;
  }
  return alertId == kDefaultSignalId ? kDirectionUp : -1;
}

void CSimAlerts::Add(const std::string& alertId, int series, const SimSymbol& symbol, const SimTick& tick,
                     std::int64_t value) {
  const SimQuote quote = market_.Quote(symbol);
  const DayHigh& day = dayHighs_[symbol.index];
  SimAlertTick alert{tick.timeMs, tick.date, tick.time, symbol.id, value};
  alert.refPrice = quote.prevClose;
  alert.price = tick.price;
  alert.volume = tick.volume;
  alert.dayVolume = quote.volume;
  alert.averageTrade = day.trades > 0 ? quote.volume / day.trades : 0;
  alert.side = tick.ask > 0 && tick.price >= tick.ask   ? kSideOuter
               : tick.bid > 0 && tick.price <= tick.bid ? kSideInner
                                                        : 0;
  ticks_[{alertId, series}].push_back(alert);
  ++total_;
}

void CSimAlerts::OnTrade(const SimSymbol& symbol, const SimTick& tick) {
  if (const SimAlertPair* pair = PairOf(symbol)) {
    const int series = pair->secondBoardSeries && symbol.subType == kSimSubOtc ? kSeriesSecondBoard : kSeriesMain;
    const std::int64_t prevClose = market_.Quote(symbol).prevClose;
    DayHigh& high = dayHighs_[symbol.index];
    if (high.date != tick.date) high = DayHigh{tick.date, 0, 0, 0};
    if (tick.volume > 0) ++high.trades;
    // A new high of the day above the previous close, after the day's first trade set the mark.
    const bool newHigh = tick.volume > 0 && high.price > 0 && tick.price > high.price && tick.price > prevClose;
    if (tick.volume > 0 && tick.price > high.price) high.price = tick.price;
    if (newHigh && symbol.exchange == kSimExchTW) Add(kDefaultSignalId, series, symbol, tick, tick.price);
    if (prevClose > 0) {
      const std::int64_t percent = (tick.price - prevClose) * kSimAlertPercent / prevClose;
      if (percent > high.percent) {
        high.percent = percent;
        Add(pair->rise, series, symbol, tick, percent);
      }
    }
    // Stock trades count lots: the alert speaks of shares.
    const std::int64_t shares = tick.volume * symbol.lot;
    if (shares >= kLargeTradeShares) Add(pair->largeTrade, series, symbol, tick, shares);
  }
  if (next_ != nullptr) next_->OnTrade(symbol, tick);
}

void CSimAlerts::OnNews(const SimNews& news) {
  if (next_ != nullptr) next_->OnNews(news);
}

void CSimAlerts::OnMinute(std::int64_t utcMs) {
  if (next_ != nullptr) next_->OnMinute(utcMs);
}
