#include "sim/market/SimAlerts.h"

#include "sim/market/SimConstants.h"

namespace {

enum class SimAlertRule { LargeTrade, AboveAverage, NewHigh };

struct SimAlertSource {
  const char* id;
  int exchange;
  SimAlertRule rule;
  const char* name;
  int direction;
  std::int64_t sharesPerValue;  // a large trade's value counts shares, or ten thousands of them
};
// What the alerts say, with the reader's threshold for %1: shares in Taiwan and Shanghai, ten thousands of
// shares in Hong Kong, and times the average trade.
constexpr const char* kSimLargeTradeName = "單筆成交超過%1股";
constexpr const char* kSimLargeTradeTenThousandsName = "單筆成交超過%1萬股";
constexpr const char* kSimAboveAverageName = "單筆量超過均量%1倍";
constexpr const char* kSimNewHighSignalName = "股價創今日新高";

constexpr std::int64_t kSimTenThousand = 10000;
constexpr SimAlertSource kSimAlertSources[] = {
    {"AL000134.TW", kSimExchTW, SimAlertRule::LargeTrade, kSimLargeTradeName, CSimAlerts::kDirectionFlat, 1},
    {"AL000135.TW", kSimExchTW, SimAlertRule::AboveAverage, kSimAboveAverageName, CSimAlerts::kDirectionFlat, 1},
    {"AL000057.HK", kSimExchHK, SimAlertRule::LargeTrade, kSimLargeTradeTenThousandsName, CSimAlerts::kDirectionFlat,
     kSimTenThousand},
    {"AL000058.HK", kSimExchHK, SimAlertRule::AboveAverage, kSimAboveAverageName, CSimAlerts::kDirectionFlat, 1},
    {"AL000064.SH", kSimExchSH, SimAlertRule::LargeTrade, kSimLargeTradeName, CSimAlerts::kDirectionFlat, 1},
    {"AL000065.SH", kSimExchSH, SimAlertRule::AboveAverage, kSimAboveAverageName, CSimAlerts::kDirectionFlat, 1},
    {CSimAlerts::kDefaultSignalId, kSimExchTW, SimAlertRule::NewHigh, kSimNewHighSignalName, CSimAlerts::kDirectionUp,
     1},
};

const SimAlertSource* SourceOf(const std::string& alertId) {
  for (const SimAlertSource& source : kSimAlertSources)
    if (alertId == source.id) return &source;
  return nullptr;
}

bool Alerts(const SimSymbol& symbol) {
  // The money-market rates listed beside the stocks quote a rate: they trade no shares and make no highs.
  if (symbol.kind != SimKind::Stock || symbol.rule == SimTickRule::Currency) return false;
  return symbol.exchange == kSimExchTW || symbol.exchange == kSimExchHK || symbol.exchange == kSimExchSH;
}

// Hong Kong publishes on one series; the other markets' second boards (Taiwan OTC) on a series of their own.
int SeriesOf(const SimSymbol& symbol) {
  return symbol.exchange != kSimExchHK && symbol.subType == kSimSubOtc ? CSimAlerts::kSeriesSecondBoard
                                                                       : CSimAlerts::kSeriesMain;
}

}  // namespace

CSimAlerts::CSimAlerts(const CSimMarket& market, ISimMarketListener* next) : market_(market), next_(next) {}

const std::vector<std::string>& CSimAlerts::AlertIds() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& ids = *new const std::vector<std::string>([] {
    std::vector<std::string> all;
    for (const SimAlertSource& source : kSimAlertSources) all.push_back(source.id);
    return all;
  }());
  return ids;
}

const std::vector<SimAlertTick>& CSimAlerts::Ticks(const std::string& alertId, int series) const {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& none = *new const std::vector<SimAlertTick>();
  Source* source = Update(alertId);
  if (source == nullptr) return none;
  auto it = source->ticks.find(series);
  return it != source->ticks.end() ? it->second : none;
}

int CSimAlerts::ExchangeOf(const std::string& alertId) {
  const SimAlertSource* source = SourceOf(alertId);
  return source != nullptr ? source->exchange : 0;
}

std::string CSimAlerts::NameOf(const std::string& alertId) {
  const SimAlertSource* source = SourceOf(alertId);
  return source != nullptr ? source->name : std::string();
}

int CSimAlerts::DirectionOf(const std::string& alertId) {
  const SimAlertSource* source = SourceOf(alertId);
  return source != nullptr ? source->direction : -1;
}

std::size_t CSimAlerts::Kept() const { return keptCount_; }

std::size_t CSimAlerts::TradesRead(const std::string& alertId) const {
  const auto it = sources_.find(alertId);
  return it != sources_.end() ? it->second.read : 0;
}

CSimAlerts::Source* CSimAlerts::Update(const std::string& alertId) const {
  const SimAlertSource* rule = SourceOf(alertId);
  if (rule == nullptr) return nullptr;
  Source& source = sources_[alertId];
  const auto trades = kept_.find(rule->exchange);
  if (trades == kept_.end()) return &source;
  for (; source.read < trades->second.size(); ++source.read) Read(alertId, source, trades->second[source.read]);
  return &source;
}

SimAlertTick CSimAlerts::Make(const KeptTrade& trade, std::int64_t value) const {
  const SimTick& tick = trade.tick;
  SimAlertTick alert{tick.timeMs, tick.date, tick.time, market_.Universe().Symbols()[static_cast<size_t>(trade.symbol)].id,
                     value};
  alert.refPrice = trade.prevClose;
  alert.price = tick.price;
  alert.volume = tick.volume;
  alert.dayVolume = trade.dayVolume;
  alert.averageTrade = trade.dayTrades > 0 ? trade.dayVolume * kAverageTradeScale / trade.dayTrades : 0;
  alert.side = tick.ask > 0 && tick.price >= tick.ask   ? kSideOuter
               : tick.bid > 0 && tick.price <= tick.bid ? kSideInner
                                                        : 0;
  return alert;
}

void CSimAlerts::Read(const std::string& alertId, Source& source, const KeptTrade& trade) const {
  const SimTick& tick = trade.tick;
  if (tick.volume <= 0) return;
  const SimSymbol& symbol = market_.Universe().Symbols()[static_cast<size_t>(trade.symbol)];
  std::vector<SimAlertTick>& out = source.ticks[trade.series];
  const SimAlertSource& rule = *SourceOf(alertId);
  switch (rule.rule) {
    case SimAlertRule::LargeTrade: {
      // Stock trades count lots: the alert speaks of shares.
      const std::int64_t shares = tick.volume * symbol.lot;
      if (shares >= kLargeTradeShares) out.push_back(Make(trade, shares / rule.sharesPerValue));
      break;
    }
    case SimAlertRule::AboveAverage: {
      if (trade.dayTrades < kAverageOfTrades) break;
      // Compared as a reader compares it: the trade's lots against field 13 (hundredths) times the threshold.
      const std::int64_t average = trade.dayVolume * kAverageTradeScale / trade.dayTrades;
      if (average <= 0 || tick.volume * kAverageTradeScale <= average * kAboveAverageTimes) break;
      out.push_back(Make(trade, tick.volume * kAverageTradeScale * kAboveAverageValueScale / average));
      break;
    }
    case SimAlertRule::NewHigh: {
      auto& [date, high] = source.dayHigh[trade.symbol];
      if (date != tick.date) {
        date = tick.date;
        high = 0;
      }
      // A new high of the day above the previous close, after the day's first trade set the mark.
      if (high > 0 && tick.price > high && tick.price > trade.prevClose) out.push_back(Make(trade, tick.price));
      if (tick.price > high) high = tick.price;
      break;
    }
  }
}

void CSimAlerts::OnTrade(const SimSymbol& symbol, const SimTick& tick) {
  if (Alerts(symbol)) {
    const SimQuote quote = market_.Quote(symbol);
    DayCount& day = dayCounts_[symbol.index];
    if (day.date != tick.date) day = DayCount{tick.date, 0};
    if (tick.volume > 0) ++day.trades;
    if (keptDates_[symbol.exchange] != tick.date) StartKeptDay(symbol.exchange, tick.date);
    kept_[symbol.exchange].push_back(
        KeptTrade{tick, symbol.index, SeriesOf(symbol), quote.prevClose, quote.volume, day.trades});
    ++keptCount_;
  }
  if (next_ != nullptr) next_->OnTrade(symbol, tick);
}

void CSimAlerts::StartKeptDay(int exchange, int date) {
  // The market's ids make their alerts of the day that ends before its trades go: what they hold stays the same
  // whenever they are asked, and the kept trades never pass one day of a market.
  for (const SimAlertSource& rule : kSimAlertSources) {
    if (rule.exchange != exchange) continue;
    Update(rule.id);
    sources_[rule.id].read = 0;
  }
  kept_[exchange].clear();
  keptDates_[exchange] = date;
}

void CSimAlerts::OnNews(const SimNews& news) {
  if (next_ != nullptr) next_->OnNews(news);
}

void CSimAlerts::OnMinute(std::int64_t utcMs) {
  if (next_ != nullptr) next_->OnMinute(utcMs);
}
