#include "sim/market/SimMarket.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/FrequencyTable.h"
#include "sim/market/KLineBuilder.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimSpreads.h"
#include "sim/market/SimWarrants.h"

namespace {

// The fair-value walk: its spread per root second of market time as a share of the previous close (about one
// and a half per cent an hour; indices calmer), the share of its distance to the previous close it recovers per
// second (a pull of about three hours), and the longest gap counted at once (a quiet night is not a day's move).
constexpr double kFairSpreadPerRootSecond = 0.00025;
constexpr double kIndexSpreadPerRootSecond = 0.00012;
constexpr double kFairPullPerSecond = 1.0 / (3 * 3600);
// An index's futures: their basis to the index's move walks with this spread and leans back to nothing within
// about twenty minutes, so the futures keep within a few tenths of a percent of the index.
constexpr double kBasisSpreadPerRootSecond = 0.00004;
constexpr double kBasisPullPerSecond = 1.0 / (20 * 60);
constexpr double kFairGapLimitSeconds = 600;

std::int64_t RoundToTick(std::int64_t price, std::int64_t tick) {
  if (tick <= 0) return price;
  std::int64_t r = (price + tick / 2) / tick * tick;
  return std::max(r, tick);
}

}  // namespace

CSimMarket::CSimMarket(std::uint64_t seed, std::int64_t startUtcMs)
    : seed_(seed),
      startDate_(CSimClock::DateOf(startUtcMs)),
      clock_(startUtcMs),
      random_(seed),
      rates_(seed, universe_, startUtcMs),
      newsDesk_(seed, universe_, startDate_) {
  states_.resize(universe_.Symbols().size());
  for (const SimSymbol& s : universe_.Symbols()) {
    State& st = states_[static_cast<size_t>(s.index)];
    const std::int64_t walkStart = s.walkPrice > 0 ? s.walkPrice : s.basePrice;
    st.quote.prevClose = walkStart;
    st.quote.last = walkStart;
    st.fair = static_cast<double>(walkStart);
    st.fairMs = startUtcMs;
    if (s.ownStream) {
      st.own.Seed(CSimRandom::Derive(seed_, CSimRandom::TextNumber(s.id)));
      ownStreamSymbols_.push_back(s.index);
    }
  }
  productTrades_.resize(universe_.Symbols().size());
  // The warrants open at their model's value at the underlying's reference (their reference price), and follow
  // the model from there on.
  for (const SimSymbol& s : universe_.Symbols()) {
    const SimSymbol* under = s.kind == SimKind::Warrant ? universe_.Find(s.underlying) : nullptr;
    if (under == nullptr) continue;
    State& st = states_[static_cast<size_t>(s.index)];
    st.chainSpot = under->index;
    st.walk = st.quote;
    st.chainReference = s.basePrice;
    st.quote.prevClose = s.basePrice;
    st.quote.last = s.basePrice;
  }
  // The futures spreads' limits follow their near legs.
  for (const SimSymbol& s : universe_.Symbols()) {
    std::string nearLeg, farLeg;
    if (!SimSpreadLegsOf(s.id, &nearLeg, &farLeg)) continue;
    if (const SimSymbol* nearSymbol = universe_.Find(nearLeg))
      states_[static_cast<size_t>(s.index)].spreadNear = nearSymbol->index;
  }
  // The chain's contracts and month futures open at their value at the spot's reference, on the grid.
  for (const SimSymbol& s : universe_.Symbols()) {
    const SimChainContract* contract = SimChainContractOf(s.id);
    const SimMonthFutures* futures = contract == nullptr ? SimMonthFuturesOf(s.id) : nullptr;
    if (contract == nullptr && futures == nullptr) continue;
    const SimOptionProduct& product =
        SimOptionProducts()[static_cast<size_t>(contract != nullptr ? contract->product : futures->product)];
    const SimSymbol* spot = universe_.Find(product.spot);
    if (spot == nullptr) continue;
    State& st = states_[static_cast<size_t>(s.index)];
    st.chainSpot = spot->index;
    // The listed near-month codes trade in the choice by weight only.
    const int trading = s.ownStream ? SimChainTradingProduct(s, startDate_) : -1;
    if (trading >= 0)
      if (const SimSymbol* product = universe_.Find(SimOptionProducts()[static_cast<size_t>(trading)].symbol))
        productTrades_[static_cast<size_t>(product->index)].push_back(s.index);
    const SimChainPrice price =
        SimChainPriceOf(seed_, s, spot->basePrice, CSimUniverse::TradeDateOf(s, startUtcMs), startDate_);
    const std::int64_t reference = RoundToTick(price.value, CSimUniverse::TickSize(s.rule, price.value));
    st.walk = st.quote;
    st.chainReference = reference;
    st.quote.prevClose = reference;
    st.quote.last = reference;
  }
  // An index's futures that no model prices follow their index.
  for (const SimSymbol& s : universe_.Symbols()) {
    State& st = states_[static_cast<size_t>(s.index)];
    if (s.kind != SimKind::Futures || st.chainSpot >= 0 || st.spreadNear >= 0) continue;
    const SimSymbol* under = universe_.Find(s.underlying);
    if (under != nullptr && under->kind == SimKind::Index) st.indexSpot = under->index;
  }
  nextNewsMs_ = (startUtcMs / kNewsPeriodMs + 1) * kNewsPeriodMs;
  nextMinuteMs_ = (startUtcMs / 60000 + 1) * 60000;
  SetRate(kDefaultRate);
}

std::int64_t CSimMarket::NextGapUs() {
  double gap = random_.Exponential() * 1e6 / rate_;
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(gap));
}

std::int64_t CSimMarket::NextOwnGapUs(const SimSymbol& symbol, State& state) {
  const double rate = rate_ * symbol.weight / kSimOwnStreamWeightBase;
  const double gap = state.own.Exponential() * 1e6 / rate;
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(gap));
}

void CSimMarket::SetRate(double tradesPerSecond) {
  rate_ = std::max(0.0, tradesPerSecond);
  pendingTradeUs_ = rate_ > 0 ? clock_.NowMs() * 1000 + NextGapUs() : std::numeric_limits<std::int64_t>::max();
  ScheduleOwnStreams();
}

void CSimMarket::ScheduleOwnStreams() {
  ownDue_.clear();
  for (int index : ownStreamSymbols_) {
    const SimSymbol& symbol = universe_.Symbols()[static_cast<size_t>(index)];
    State& st = states_[static_cast<size_t>(index)];
    st.ownPendingUs = std::numeric_limits<std::int64_t>::max();
    RescheduleOwnStream(index, rate_ > 0 && symbol.weight > 0 ? clock_.NowMs() * 1000 + NextOwnGapUs(symbol, st)
                                                              : std::numeric_limits<std::int64_t>::max());
  }
}

void CSimMarket::RescheduleOwnStream(int index, std::int64_t dueUs) {
  State& st = states_[static_cast<size_t>(index)];
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
  if (st.ownPendingUs != kNone) ownDue_.erase({st.ownPendingUs, index});
  st.ownPendingUs = dueUs;
  if (dueUs != kNone) ownDue_.insert({dueUs, index});
}

int CSimMarket::NextOwnStream() const { return ownDue_.empty() ? -1 : ownDue_.begin()->second; }

int CSimMarket::Advance(std::int64_t ms, ISimMarketListener* listener) {
  if (ms < 0) ms = 0;
  const std::int64_t end = clock_.NowMs() + ms;
  int trades = 0;
  for (;;) {
    // The next trade: the weighted choice's, or an own-stream symbol's when that is due first.
    const int own = NextOwnStream();
    const std::int64_t ownUs = own < 0 ? std::numeric_limits<std::int64_t>::max()
                                       : states_[static_cast<size_t>(own)].ownPendingUs;
    const bool ownFirst = ownUs < pendingTradeUs_;
    const std::int64_t dueUs = ownFirst ? ownUs : pendingTradeUs_;
    std::int64_t tradeMs = dueUs == std::numeric_limits<std::int64_t>::max() ? dueUs : dueUs / 1000;
    // A rate's quote comes between the events around it and moves nothing but its rate.
    const std::int64_t quoteMs = rates_.NextMs();
    if (nextMinuteMs_ <= tradeMs && nextMinuteMs_ <= nextNewsMs_ && nextMinuteMs_ <= quoteMs &&
        nextMinuteMs_ <= end) {
      clock_.SetMs(nextMinuteMs_);
      StartOpenDays();
      if (listener) listener->OnMinute(nextMinuteMs_);
      nextMinuteMs_ += 60000;
      continue;
    }
    if (nextNewsMs_ <= tradeMs && nextNewsMs_ <= quoteMs && nextNewsMs_ <= end) {
      clock_.SetMs(nextNewsMs_);
      MakeNews(listener);
      nextNewsMs_ += kNewsPeriodMs;
      continue;
    }
    if (quoteMs <= tradeMs && quoteMs <= end) {
      clock_.SetMs(quoteMs);
      QuoteRate(rates_.Take(), listener);
      continue;
    }
    if (tradeMs > end) break;
    clock_.SetMs(tradeMs);
    if (ownFirst) {
      const SimSymbol& symbol = universe_.Symbols()[static_cast<size_t>(own)];
      State& st = states_[static_cast<size_t>(own)];
      if (CSimUniverse::IsOpen(symbol, tradeMs) && Trade(symbol, st.own, listener)) ++trades;
      RescheduleOwnStream(own, st.ownPendingUs + NextOwnGapUs(symbol, st));
      continue;
    }
    RefreshOpenSet();
    if (!openSymbols_.empty()) {
      std::int64_t pick = random_.Below(openWeights_.back());
      size_t i = static_cast<size_t>(std::upper_bound(openWeights_.begin(), openWeights_.end(), pick) -
                                     openWeights_.begin());
      Trade(universe_.Symbols()[static_cast<size_t>(openSymbols_[i])], random_, listener);
      ++trades;
    }
    pendingTradeUs_ += NextGapUs();
  }
  clock_.SetMs(end);
  return trades;
}

void CSimMarket::StartOpenDays() {
  // Sessions open on whole minutes: a symbol that traded on an earlier day starts its new day at its open, so that
  // before its first trade it reports no trade and no change of its own rather than the day before's. The market's
  // first day starts with its first trade, as a symbol that never traded has no day before to leave.
  const std::int64_t now = clock_.NowMs();
  for (const SimSymbol& s : universe_.Symbols()) {
    State& st = states_[static_cast<size_t>(s.index)];
    if (st.quote.date == 0 || !CSimUniverse::IsOpen(s, now)) continue;
    const int date = CSimUniverse::TradeDateOf(s, now);
    if (st.quote.date != date) StartDay(st, date);
  }
}

void CSimMarket::RefreshOpenSet() {
  std::int64_t minute = clock_.NowMs() / 60000;
  if (minute == openMinute_) return;
  openMinute_ = minute;
  openSymbols_.clear();
  openWeights_.clear();
  std::int64_t total = 0;
  for (const SimSymbol& s : universe_.Symbols()) {
    if (s.ownStream || s.kind == SimKind::QuotedRate || !CSimUniverse::IsOpen(s, clock_.NowMs())) continue;
    total += s.weight;
    openSymbols_.push_back(s.index);
    openWeights_.push_back(total);
  }
}

std::int64_t CSimMarket::Limit(const SimSymbol& symbol, std::int64_t prevClose, bool up) const {
  // A spread moves at most a tenth of its near leg's previous close either way.
  if (const int nearLeg = states_[static_cast<size_t>(symbol.index)].spreadNear; nearLeg >= 0) {
    const std::int64_t reach = states_[static_cast<size_t>(nearLeg)].quote.prevClose / 10;
    return up ? prevClose + reach : prevClose - reach;
  }
  // Stocks of Taiwan and the mainland and the futures move at most 10% from the previous close; Hong Kong,
  // indices, options and warrants have no such limit here.
  const bool limited =
      symbol.kind == SimKind::Futures || (symbol.kind == SimKind::Stock && symbol.exchange != kSimExchHK);
  if (!limited) return up ? prevClose * 3 : CSimUniverse::TickSize(symbol.rule, 0);
  std::int64_t bound = up ? prevClose + prevClose / 10 : prevClose - prevClose / 10;
  std::int64_t tick = CSimUniverse::TickSize(symbol.rule, bound);
  // The limit price lies on the grid, inside the 10%.
  return up ? bound / tick * tick : (bound + tick - 1) / tick * tick;
}

bool CSimMarket::Trade(const SimSymbol& symbol, CSimRandom& random, ISimMarketListener* listener) {
  if (symbol.kind == SimKind::OptionProduct) {
    // A product's stream trades one of its contracts.
    const std::vector<int>& traded = productTrades_[static_cast<size_t>(symbol.index)];
    if (traded.empty()) return false;
    const SimSymbol& pick =
        universe_.Symbols()[static_cast<size_t>(traded[static_cast<size_t>(random.Below(static_cast<std::int64_t>(traded.size())))])];
    return CSimUniverse::IsOpen(pick, clock_.NowMs()) && Trade(pick, random, listener);
  }
  State& st = states_[static_cast<size_t>(symbol.index)];
  SimQuote& q = st.quote;
  const int date = CSimUniverse::TradeDateOf(symbol, clock_.NowMs());
  if (q.date != date) StartDay(st, date);
  SimTick t = st.chainSpot >= 0 ? ChainTrade(symbol, random, st, date) : WalkTrade(symbol, random, st, q);
  if (q.open == 0) q.open = q.high = q.low = t.price;
  q.high = std::max(q.high, t.price);
  q.low = std::min(q.low, t.price);
  q.last = t.price;
  q.lastVolume = t.volume;
  q.volume += t.volume;
  q.amount +=
      SimPriceToDouble(t.price) * static_cast<double>(t.volume) * (symbol.kind == SimKind::Stock ? symbol.lot : 1);
  q.time = clock_.Time();

  t.timeMs = clock_.NowMs();
  t.date = date;
  t.time = q.time;
  Record(st, t);
  ++tradeCount_;
  if (listener) listener->OnTrade(symbol, t);
  return true;
}

SimTick CSimMarket::WalkTrade(const SimSymbol& symbol, CSimRandom& random, State& st, SimQuote& q) {
  std::int64_t last = q.last;
  // The price follows the symbol's fair value, a walk in market time (not in trades) leaning back toward the
  // previous close: a busy symbol and a quiet one draw the same kind of day, and most trades meet the last
  // price or a tick beside it.
  const double gapSeconds =
      std::min(static_cast<double>(clock_.NowMs() - st.fairMs) / 1000.0, kFairGapLimitSeconds);
  const double spread = symbol.kind == SimKind::Index ? kIndexSpreadPerRootSecond : kFairSpreadPerRootSecond;
  const double reference = static_cast<double>(q.prevClose > 0 ? q.prevClose : symbol.basePrice);
  if (st.indexSpot >= 0) {
    // The futures move as their index moved since their day began, off by the basis.
    const State& index = states_[static_cast<size_t>(st.indexSpot)];
    const double indexNow = index.fair > 0 ? index.fair : static_cast<double>(index.quote.last);
    if (st.indexAnchorDate != q.date || st.indexAnchor <= 0) {
      st.indexAnchor = indexNow;
      st.indexAnchorDate = q.date;
      st.basis = st.fair - reference;
    }
    st.basis += -st.basis * std::min(kBasisPullPerSecond * gapSeconds, 1.0) +
                reference * kBasisSpreadPerRootSecond * std::sqrt(std::max(gapSeconds, 0.0)) * random.Normal();
    st.fair = (st.indexAnchor > 0 ? reference * indexNow / st.indexAnchor : reference) + st.basis;
  } else {
    st.fair += (reference - st.fair) * kFairPullPerSecond * gapSeconds +
               reference * spread * std::sqrt(std::max(gapSeconds, 0.0)) * random.Normal();
  }
  st.fairMs = clock_.NowMs();
  const std::int64_t lower = Limit(symbol, q.prevClose, false);
  const std::int64_t upper = Limit(symbol, q.prevClose, true);
  st.fair = std::clamp(st.fair, static_cast<double>(lower), static_cast<double>(upper));
  const std::int64_t fair = std::llround(st.fair);
  std::int64_t price = RoundToTick(fair, CSimUniverse::TickSize(symbol.rule, fair));
  price = std::clamp(price, lower, upper);
  const std::int64_t tick = CSimUniverse::TickSize(symbol.rule, price);

  std::int64_t volume = symbol.kind == SimKind::Index ? random.Range(1, 50) * symbol.indexVolumeUnit
                                                       : 1 + static_cast<std::int64_t>(random.Exponential() * 4);
  bool atAsk = price > last || (price == last && random.Below(2) == 0);
  SimBest5& b = q.best5;
  std::int64_t bid = atAsk ? price - tick : price;
  std::int64_t ask = atAsk ? price : price + tick;
  if (bid <= 0) bid = 0;
  for (int i = 0; i < 5; ++i) {
    b.bid[i] = bid > 0 ? std::max<std::int64_t>(0, bid - i * CSimUniverse::TickSize(symbol.rule, bid)) : 0;
    b.ask[i] = ask + i * CSimUniverse::TickSize(symbol.rule, ask);
    b.bidVolume[i] = b.bid[i] > 0 ? random.Range(1, 300) : 0;
    b.askVolume[i] = random.Range(1, 300);
  }
  SimTick t;
  t.price = price;
  t.volume = volume;
  t.bid = bid;
  t.ask = ask;
  return t;
}

SimTick CSimMarket::ChainTrade(const SimSymbol& symbol, CSimRandom& random, State& st, int date) {
  std::int64_t volume = 0;
  bool atAsk = false;
  if (!symbol.ownStream) {
    // Chosen by weight: the walk moves on as it always did and lends the trade its volume and side.
    SimQuote& w = st.walk;
    if (w.date != date) {
      if (w.open != 0) w.prevClose = w.last;
      w.date = date;
      w.open = w.high = w.low = 0;
    }
    const SimTick walked = WalkTrade(symbol, random, st, w);
    if (w.open == 0) w.open = w.high = w.low = walked.price;
    w.last = walked.price;
    volume = walked.volume;
    atAsk = walked.price == walked.ask;
  } else {
    volume = 1 + static_cast<std::int64_t>(random.Exponential() * 4);
    atAsk = random.Below(2) == 0;
  }
  const SimChainPrice price = ChainPrice(symbol);
  SimTick t;
  t.volume = volume;
  t.bid = price.bid;
  t.ask = price.ask;
  t.price = atAsk || price.bid <= 0 ? price.ask : price.bid;
  return t;
}

SimChainPrice CSimMarket::ChainPrice(const SimSymbol& symbol) const {
  const State& st = states_[static_cast<size_t>(symbol.index)];
  if (st.chainSpot < 0) return SimChainPrice{};
  const std::int64_t spot = states_[static_cast<size_t>(st.chainSpot)].quote.last;
  const int date = CSimUniverse::TradeDateOf(symbol, clock_.NowMs());
  if (symbol.kind == SimKind::Warrant) return SimWarrantPriceOf(symbol, spot, date, ExpiryDate(symbol));
  return SimChainPriceOf(seed_, symbol, spot, date, startDate_);
}

SimBest5 CSimMarket::ChainBook(const SimSymbol& symbol) const {
  const SimChainPrice price = ChainPrice(symbol);
  SimBest5 b;
  // The volumes shown at the levels change each minute, the same in every run.
  CSimRandom volumes(CSimRandom::Derive(seed_ ^ CSimRandom::TextNumber(symbol.id),
                                        static_cast<std::uint64_t>(clock_.NowMs() / 60000)));
  for (int i = 0; i < 5; ++i) {
    b.bid[i] =
        price.bid > 0 ? std::max<std::int64_t>(0, price.bid - i * CSimUniverse::TickSize(symbol.rule, price.bid)) : 0;
    b.ask[i] = price.ask + i * CSimUniverse::TickSize(symbol.rule, price.ask);
    b.bidVolume[i] = b.bid[i] > 0 ? volumes.Range(1, 300) : 0;
    b.askVolume[i] = volumes.Range(1, 300);
  }
  return b;
}

void CSimMarket::StartDay(State& st, int date) {
  SimQuote& q = st.quote;
  if (q.open != 0) {
    st.days.push_back(SimBar{q.date, 0, q.open, q.high, q.low, q.last, q.volume});
    q.prevClose = q.last;
  }
  q.date = date;
  q.open = q.high = q.low = 0;
  q.volume = q.lastVolume = 0;
  q.amount = 0;
  st.ticks.clear();
  st.minutes = CKLineBuilder(1);
  st.minuteTrades.clear();
}

void CSimMarket::Record(State& st, const SimTick& t) {
  st.ticks.push_back(t);
  st.minutes.Add(t);
  if (st.minuteTrades.size() < st.minutes.Bars().size())
    st.minuteTrades.push_back(1);
  else
    ++st.minuteTrades.back();
}

void CSimMarket::QuoteRate(const CSimQuotedRates::Quote& quote, ISimMarketListener* listener) {
  // A stopped market posts no quotes either; a quote outside the rate's session is left out.
  if (rate_ <= 0 || quote.symbol < 0) return;
  const SimSymbol& symbol = universe_.Symbols()[static_cast<size_t>(quote.symbol)];
  if (!CSimUniverse::IsOpen(symbol, clock_.NowMs())) return;
  State& st = states_[static_cast<size_t>(symbol.index)];
  SimQuote& q = st.quote;
  const int date = CSimUniverse::TradeDateOf(symbol, clock_.NowMs());
  if (q.date != date) StartDay(st, date);
  // A rate's last price is its bid.
  if (q.open == 0) q.open = q.high = q.low = quote.bid;
  q.high = std::max(q.high, quote.bid);
  q.low = std::min(q.low, quote.bid);
  q.last = quote.bid;
  q.lastVolume = 0;
  q.time = clock_.Time();
  q.best5 = SimBest5{};
  q.best5.bid[0] = quote.bid;
  q.best5.ask[0] = quote.ask;
  SimTick t;
  t.timeMs = clock_.NowMs();
  t.date = date;
  t.time = q.time;
  t.price = quote.bid;
  t.volume = 0;
  t.bid = quote.bid;
  t.ask = quote.ask;
  Record(st, t);
  if (listener) listener->OnTrade(symbol, t);
}

void CSimMarket::MakeNews(ISimMarketListener* listener) {
  int time = clock_.Time();
  int weekday = CSimClock::WeekdayOf(clock_.NowMs());
  if (time < 70000 || time >= 220000 || weekday == 0 || weekday == 6) return;
  // Headlines about stocks only.
  std::vector<const SimSymbol*> stocks;
  for (const SimSymbol& s : universe_.Symbols())
    if (s.kind == SimKind::Stock) stocks.push_back(&s);
  const SimSymbol* s = stocks[static_cast<size_t>(random_.Below(static_cast<std::int64_t>(stocks.size())))];
  const std::vector<const char*>& patterns = CSimNewsDesk::Templates();
  const char* pattern = patterns[static_cast<size_t>(random_.Below(static_cast<std::int64_t>(patterns.size())))];
  SimNews n;
  n.index = static_cast<int>(news_.size()) + 1;
  n.provider = CSimNewsDesk::ProviderAt(time);
  n.timeMs = clock_.NowMs();
  n.date = clock_.Date();
  n.time = time;
  std::string title(pattern);
  title.replace(title.find("%s"), 2, s->name);
  n.title = title;
  n.symbols = s->id;
  newsDesk_.Dress(n, *s);
  news_.push_back(n);
  if (listener) listener->OnNews(news_.back());
}

SimQuote CSimMarket::Quote(const SimSymbol& symbol) const {
  const State& st = states_[static_cast<size_t>(symbol.index)];
  SimQuote q = st.quote;
  // A chain symbol's book follows its spot at every moment, between its trades too.
  if (st.chainSpot >= 0) q.best5 = ChainBook(symbol);
  return q;
}

const CSimTickLog& CSimMarket::Ticks(const SimSymbol& symbol) const {
  return states_[static_cast<size_t>(symbol.index)].ticks;
}

void CSimMarket::BuildHistory(const SimSymbol& symbol, State& st) {
  st.historyBuilt = true;
  // Its own stream per symbol, so the history does not depend on when it is asked for.
  CSimRandom r(CSimRandom::Derive(seed_, static_cast<std::uint64_t>(symbol.index) + 1));
  const bool derivative = !symbol.underlying.empty() || st.spreadNear >= 0;
  const int wanted = derivative ? kDerivativeHistoryDays : historyYears_ * kTradingDaysPerYear;
  const bool rate = symbol.kind == SimKind::QuotedRate;
  const double vol = derivative ? 0.04 : (symbol.kind == SimKind::Index ? 0.009 : rate ? 0.003 : 0.016);
  std::vector<int> dates;
  std::int64_t day = CSimClock::DayNumber(startDate_) - 1;
  while (static_cast<int>(dates.size()) < wanted) {
    int weekday = static_cast<int>(((day % 7) + 7 + 4) % 7);
    if (weekday >= 1 && weekday <= 5) dates.push_back(CSimClock::DateOfDay(day));
    --day;
  }
  // Walk backward from the reference price: each day's close is the next day's previous close.
  std::vector<SimBar> bars(dates.size());
  double close = SimPriceToDouble(st.chainSpot >= 0 ? st.chainReference : symbol.basePrice);
  for (size_t i = 0; i < dates.size(); ++i) {
    double ret = std::clamp(r.Normal() * vol, -0.095, 0.095);
    double open = close / std::exp(ret * r.NextDouble());
    double high = std::max(open, close) * (1 + std::abs(r.Normal()) * vol * 0.4);
    double low = std::min(open, close) * (1 - std::abs(r.Normal()) * vol * 0.4);
    auto toPrice = [&](double v) {
      std::int64_t p = static_cast<std::int64_t>(v * kSimPriceScale);
      return RoundToTick(p, CSimUniverse::TickSize(symbol.rule, p));
    };
    SimBar& bar = bars[dates.size() - 1 - i];
    bar.date = dates[i];
    bar.open = toPrice(open);
    bar.close = toPrice(close);
    bar.high = std::max({toPrice(high), bar.open, bar.close});
    bar.low = std::min({toPrice(low), bar.open, bar.close});
    // Quotes carry no volume. A sector's days before are on the scale of its own ticks' volume, as a day of its
    // trading adds up, so that its members' weights today and the day before's compare.
    bar.volume = rate                                  ? 0
                 : symbol.type == kSimTypeSectorIndex ? r.Range(800, 4000) * symbol.indexVolumeUnit
                 : symbol.kind == SimKind::Index      ? r.Range(800, 4000) * 1000000
                                                      : r.Range(200, 60000);
    close = close / std::exp(ret);
  }
  st.history = std::move(bars);
}

std::vector<SimBar> CSimMarket::DayBars(const SimSymbol& symbol) {
  State& st = states_[static_cast<size_t>(symbol.index)];
  if (!st.historyBuilt) BuildHistory(symbol, st);
  std::vector<SimBar> out = st.history;
  out.insert(out.end(), st.days.begin(), st.days.end());
  const SimQuote& q = st.quote;
  if (q.open != 0) out.push_back(SimBar{q.date, 0, q.open, q.high, q.low, q.last, q.volume});
  return out;
}

std::vector<SimBar> CSimMarket::MinuteBars(const SimSymbol& symbol, int minutes) const {
  if (!IsFrequencyMinuteLength(minutes)) return {};
  if (minutes == 1) return OneMinuteBars(symbol);
  return CKLineBuilder::Build(Ticks(symbol), minutes);
}

const std::vector<SimBar>& CSimMarket::OneMinuteBars(const SimSymbol& symbol) const {
  return states_[static_cast<size_t>(symbol.index)].minutes.Bars();
}

const std::vector<std::int64_t>& CSimMarket::OneMinuteTradeCounts(const SimSymbol& symbol) const {
  return states_[static_cast<size_t>(symbol.index)].minuteTrades;
}

int CSimMarket::TodayOf(const SimSymbol& symbol) const { return CSimUniverse::TradeDateOf(symbol, clock_.NowMs()); }

std::int64_t CSimMarket::PrevDayVolume(const SimSymbol& symbol) {
  State& st = states_[static_cast<size_t>(symbol.index)];
  if (!st.historyBuilt) BuildHistory(symbol, st);
  // A day simulated since the start is finished once the next one opened; before it the history's last.
  if (!st.days.empty()) return st.days.back().volume;
  return st.history.empty() ? 0 : st.history.back().volume;
}

std::vector<SimBar> CSimMarket::PastDayBars(const SimSymbol& symbol) {
  std::vector<SimBar> days = DayBars(symbol);
  const int today = TodayOf(symbol);
  while (!days.empty() && days.back().date >= today) days.pop_back();
  return days;
}

SimExRights CSimMarket::ExRightsOf(const SimSymbol& symbol) {
  SimExRights out;
  if (symbol.kind != SimKind::Stock || symbol.index % 2 != 0) return out;
  State& st = states_[static_cast<size_t>(symbol.index)];
  if (!st.historyBuilt) BuildHistory(symbol, st);
  const std::vector<SimBar>& h = st.history;
  if (h.size() <= static_cast<size_t>(kExRightsDaysBack)) return out;
  const SimBar& before = h[h.size() - 1 - kExRightsDaysBack];
  out.date = h[h.size() - kExRightsDaysBack].date;
  out.prevClose = before.close;
  // A cash dividend of about four per cent, on the price grid and at least one tick.
  const std::int64_t tick = CSimUniverse::TickSize(symbol.rule, before.close);
  out.dividend = std::max<std::int64_t>(tick, before.close * 4 / 100 / std::max<std::int64_t>(tick, 1) * tick);
  return out;
}

std::vector<SimBar> CSimMarket::PastPeriodBars(const SimSymbol& symbol, SimPeriod period, bool adjusted) {
  std::vector<SimBar> days = PastDayBars(symbol);
  if (adjusted) days = CSimHistory::Adjust(days, ExRightsOf(symbol));
  return period == SimPeriod::Day ? days : CSimHistory::Aggregate(days, period);
}

std::vector<SimBar> CSimMarket::PastMinuteBars(const SimSymbol& symbol) {
  const std::vector<SimBar> days = PastDayBars(symbol);
  const size_t first = days.size() > static_cast<size_t>(kMinuteHistoryDays) ? days.size() - kMinuteHistoryDays : 0;
  std::vector<SimBar> out;
  for (size_t i = first; i < days.size(); ++i) {
    std::vector<SimBar> minutes = PastMinuteBarsOfDay(symbol, days[i]);
    out.insert(out.end(), minutes.begin(), minutes.end());
  }
  return out;
}

std::vector<SimBar> CSimMarket::PastMinuteBarsOfDay(const SimSymbol& symbol, const SimBar& day) const {
  // Each day has its own stream, so a day's minutes do not depend on which days were asked for before.
  const std::uint64_t stream = CSimRandom::Derive(
      seed_, (static_cast<std::uint64_t>(symbol.index) << 32) ^ static_cast<std::uint64_t>(day.date));
  return CSimHistory::MinuteBarsOfDay(day, symbol.sessions, symbol.rule, stream);
}

bool CSimMarket::HasKSignals(const SimSymbol& symbol) const {
  return symbol.kind == SimKind::Stock && symbol.index % 5 == 0;
}

std::vector<std::vector<std::string>> CSimMarket::KSignalRows(const SimSymbol& symbol) {
  std::vector<std::vector<std::string>> rows;
  if (!HasKSignals(symbol)) return rows;
  static const int kCodes[] = {1, -1, 999, -999};
  auto price = [&symbol](std::int64_t p) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", symbol.decimals, SimPriceToDouble(p));
    return std::string(text);
  };
  for (const SimBar& day : PastDayBars(symbol)) {
    CSimRandom r(CSimRandom::Derive(seed_ ^ 0x4B5349474E414Cull, (static_cast<std::uint64_t>(symbol.index) << 32) ^
                                                                     static_cast<std::uint64_t>(day.date)));
    if (r.Below(kKSignalOneIn) != 0) continue;
    rows.push_back({std::to_string(day.date), std::to_string(kCodes[r.Below(4)]), std::to_string(kCodes[r.Below(4)]),
                    price(day.close), price(day.low)});
  }
  return rows;
}
