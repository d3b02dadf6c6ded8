#include "sim/market/SimTickFields.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/BlackScholes.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimTermRates.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kSimFieldStatus = 5;
constexpr int kSimFieldLimitUp = 10;
constexpr int kSimFieldLimitDown = 11;
constexpr int kSimFieldNotice = 12;
constexpr int kSimFieldPrevDayVolume = 13;
constexpr int kSimFieldOuterVolume = 14;
constexpr int kSimFieldInnerVolume = 15;
constexpr int kSimFieldBidFirst = 17;
constexpr int kSimFieldBidVolumeFirst = 22;
constexpr int kSimFieldAskFirst = 27;
constexpr int kSimFieldAskVolumeFirst = 32;
constexpr int kSimFieldAveragePrice = 77;
constexpr int kSimFieldChange = 78;
constexpr int kSimFieldChangeRatio = 79;
constexpr int kSimFieldOuterShare = 80;
constexpr int kSimFieldRange = 81;
constexpr int kSimFieldAverage = 82;
constexpr int kSimFieldTurnover = 96;
constexpr int kSimFieldBidTotal = 106;
constexpr int kSimFieldAskTotal = 107;
constexpr int kSimFieldDaysToExpiry = 254;  // the chain's contracts and month futures
// An option target's volatilities: historical in 1/10000 (a fraction a year), implied in 1/100 of a per cent.
constexpr int kSimFieldHistVolatility = 219;
constexpr int kSimFieldImpliedVolatility = 185;
constexpr double kSimVolatilityUnit = 10000;
constexpr int kSimFieldDerivedBid = 193;
constexpr int kSimFieldDerivedBidQty = 194;
constexpr int kSimFieldDerivedAsk = 195;
constexpr int kSimFieldDerivedAskQty = 196;
constexpr int kSimFieldPriceToBook = 206;
constexpr int kSimFieldPriceEarnings = 225;
constexpr int kSimFieldExchAuth = 714;
constexpr int kSimFieldFirstTradeDate = 124;
constexpr int kSimFieldSecondTradeDate = 125;
constexpr int kSimTickFieldBasis = 66;
constexpr int kSimTickFieldTradingDate = 535;

// Whether a symbol trades over midnight, so that a trade's calendar date may differ from its trading date.
bool HasNightSession(const SimSymbol& symbol) {
  return std::any_of(symbol.sessions.begin(), symbol.sessions.end(),
                     [](const SimSession& s) { return s.end > kSimMinutesPerDay; });
}

// The weekday before a date (YYYYMMDD): the evening a night session opens the date's trading day.
int PreviousWeekday(int date) {
  std::int64_t day = CSimClock::DayNumber(date);
  for (;;) {
    const int weekday = CSimClock::WeekdayOf(CSimClock::FromLocal(CSimClock::DateOfDay(--day), 120000));
    if (weekday >= 1 && weekday <= 5) return CSimClock::DateOfDay(day);
  }
}
constexpr int kSimTickFieldBidOrders = 41;
constexpr int kSimTickFieldAskOrders = 43;
constexpr int kSimTickFieldTradedVolume = 97;
constexpr int kSimTickFieldTradeCount = 98;
constexpr int kSimTickFieldLimitUpBidVolume = 351;
constexpr int kSimTickFieldLimitUpBidOrders = 352;
constexpr int kSimTickFieldLimitDownAskVolume = 353;
constexpr int kSimTickFieldLimitDownAskOrders = 354;
// The average volume of a bid order and of an ask order so far, in hundredths.
constexpr int kSimTickFieldBidAverage = 117;
constexpr int kSimTickFieldAskAverage = 118;
constexpr std::int64_t kSimAverageScale = 100;
constexpr int kSimMinuteFieldOpen = 511;
constexpr int kSimMinuteFieldHigh = 512;
constexpr int kSimMinuteFieldLow = 513;
constexpr int kSimMinuteFieldClose = 514;
constexpr int kSimMinuteFieldVolume = 515;
constexpr int kSimMinuteFieldTrades = 516;
constexpr int kSimMinuteFieldTotal = 517;
constexpr int kSimMinuteFieldBasis = 518;
// Order-book totals: the side a trade hit brings this many times its volume and this many orders.
constexpr std::int64_t kSimHitSideVolumeShare = 3;
constexpr std::int64_t kSimOtherSideVolumeShare = 2;
constexpr std::int64_t kSimHitSideOrders = 2;
constexpr std::int64_t kSimOtherSideOrders = 1;
constexpr std::int64_t kSimStatusNormal = 48;
// An index's status in the half hour before its first session of a weekday: its opening values are being
// worked out ('1').
constexpr std::int64_t kSimStatusPreOpen = 49;
constexpr int kSimPreOpenMinutes = 30;
// Field 12's codes: the character of the side ('2' outer, '1' inner, '0' none).
constexpr std::int64_t kSimSideCodeBase = 48;
constexpr std::int64_t kSimRatioUnit = 10000;
// The turnover counts in ten thousands of the market's currency.
constexpr double kSimTurnoverUnit = 10000;
// A stock's price-earnings and price-to-book ratios at its first day's reference price, in hundredths: spread
// over the universe by the symbol's position (from 10 to 30 times earnings, from 1 to 3.9 times book).
// Neighbouring symbols land apart: each position moves a stock this many steps further round its scale.
constexpr std::int64_t kSimEarningsStride = 7;
constexpr std::int64_t kSimBookStride = 5;
constexpr std::int64_t kSimEarningsBase = 1000;
constexpr std::int64_t kSimEarningsSteps = 21;
constexpr std::int64_t kSimEarningsStep = 100;
constexpr std::int64_t kSimBookBase = 100;
constexpr std::int64_t kSimBookSteps = 30;
constexpr std::int64_t kSimBookStep = 10;

// Whether a symbol is a company whose earnings and book value give it valuation ratios (not a fund).
bool HasValuation(const SimSymbol& symbol) { return symbol.kind == SimKind::Stock && symbol.sector != "ETF"; }

// A ratio of the price fixed at the first day's reference price, following the price since, in hundredths.
std::int64_t Valuation(const SimSymbol& symbol, std::int64_t price, std::int64_t atBase) {
  return symbol.basePrice > 0 ? price * atBase / symbol.basePrice : kSimFieldMissing;
}

std::int64_t Ratio(std::int64_t part, std::int64_t whole) {
  return whole != 0 ? part * kSimRatioUnit / whole : kSimFieldMissing;
}

// The change's share to the nearest unit, halves away from zero: its per cent shows at two decimals, where a fall
// of 0.95 units cut towards zero would read 0.00%.
std::int64_t NearestRatio(std::int64_t part, std::int64_t whole) {
  if (whole == 0) return kSimFieldMissing;
  return std::llround(static_cast<double>(part) * kSimRatioUnit / static_cast<double>(whole));
}


// The underlying of a futures contract, whose value the basis fields compare with; null for other symbols.
const SimSymbol* BasisUnderlying(const CSimMarket& market, const SimSymbol& symbol) {
  if (symbol.kind != SimKind::Futures || symbol.underlying.empty()) return nullptr;
  return market.Universe().Find(symbol.underlying);
}

// The underlying's value at a time: its last trade at or before it, else (before its day's first trade) its
// previous close.
std::int64_t ValueAt(const CSimMarket& market, const SimSymbol& underlying, std::int64_t timeMs) {
  const CSimTickLog& ticks = market.Ticks(underlying);
  auto after = std::upper_bound(ticks.begin(), ticks.end(), timeMs,
                                [](std::int64_t t, const SimTick& tick) { return t < tick.timeMs; });
  return after == ticks.begin() ? market.Quote(underlying).prevClose : (*std::prev(after)).price;
}

// The calculator's fields of the option series and their scales (the quote library's, as its calculator gives
// them): sensitivities in 1/10000, prices and percentages in 1/100.
constexpr int kSimCalcDelta = 137;
constexpr int kSimCalcGamma = 138;
constexpr int kSimCalcVega = 139;
constexpr int kSimCalcTheta = 140;
constexpr int kSimCalcSpot = 141;
constexpr int kSimCalcImpliedVol = 142;
constexpr int kSimCalcValue = 143;
constexpr int kSimCalcRho = 144;
constexpr int kSimCalcSpotChange = 145;
constexpr int kSimCalcPremium = 147;
constexpr int kSimCalcBreakEven = 148;
constexpr int kSimCalcOptionImpliedVol = 151;
constexpr double kSimSensitivityScale = 10000.0;
constexpr double kSimHundredths = 100.0;
constexpr double kSimDaysPerYear = 365.0;
constexpr double kSimPoint = 100.0;  // a volatility or rate point: 1 %

std::int64_t Scaled(double value, double scale) { return std::llround(value * scale); }

// An option of the chain, trade by trade: the calculator's values at each trade (series 21) or the spot then
// (series 22).
std::vector<SimFieldValues> OptionSeries(const CSimMarket& market, const SimSymbol& symbol, int series, size_t from) {
  std::vector<SimFieldValues> out;
  const SimChainContract* contract = SimChainContractOf(symbol.id);
  if (contract == nullptr) return out;
  const SimOptionProduct& product = SimOptionProducts()[static_cast<size_t>(contract->product)];
  const SimSymbol* spot = market.Universe().Find(product.spot);
  if (spot == nullptr) return out;
  const int expiry = SimChainContractExpiry(*contract, market.StartDate());
  const double previous = SimPriceToDouble(market.Quote(*spot).prevClose);
  const bool call = contract->side == 'C';
  size_t index = 0;
  for (const SimTick& t : market.Ticks(symbol)) {
    if (index++ < from) continue;
    const double s = SimPriceToDouble(ValueAt(market, *spot, t.timeMs));
    SimFieldValues v{{kSimFieldLastTime, SimSecondsOfDay(t.time)}, {kSimCalcSpot, Scaled(s, kSimHundredths)}};
    if (series == kSimSeriesOptionSpot) {
      if (previous > 0) v[kSimCalcSpotChange] = Scaled((s - previous) / previous * kSimPoint, kSimHundredths);
      out.push_back(std::move(v));
      continue;
    }
    const double price = SimPriceToDouble(t.price);
    BSInputs in;
    in.spot = s;
    in.strike = contract->strike;
    in.years = SimChainYears(expiry, CSimUniverse::TradeDateOf(symbol, t.timeMs));
    in.rate = kSimChainRate;
    in.dividendYield = product.dividendYield;
    in.call = call;
    double implied = 0;
    BSResult r;
    if (CBlackScholes::ImpliedVolatility(in, price, implied)) {
      in.volatility = implied;
      if (CBlackScholes::Value(in, r)) {
        v[kSimCalcDelta] = Scaled(r.delta, kSimSensitivityScale);
        v[kSimCalcGamma] = Scaled(r.gamma, kSimSensitivityScale);
        v[kSimCalcVega] = Scaled(r.vega / kSimPoint, kSimSensitivityScale);
        v[kSimCalcTheta] = Scaled(r.theta / kSimDaysPerYear, kSimSensitivityScale);
        v[kSimCalcRho] = Scaled(r.rho / kSimPoint, kSimSensitivityScale);
        v[kSimCalcImpliedVol] = v[kSimCalcOptionImpliedVol] = Scaled(implied * kSimPoint, kSimHundredths);
      }
    }
    in.volatility = SimChainVolatility(market.Seed(), *contract);
    if (CBlackScholes::Value(in, r)) v[kSimCalcValue] = Scaled(r.price, kSimHundredths);
    const double strike = contract->strike;
    if (s > 0)
      v[kSimCalcPremium] =
          Scaled((call ? strike + price - s : s - strike + price) / s * kSimPoint, kSimHundredths);
    v[kSimCalcBreakEven] = Scaled(call ? strike + price : strike - price, kSimHundredths);
    out.push_back(std::move(v));
  }
  return out;
}

std::vector<SimFieldValues> MinuteSeries(const CSimMarket& market, const SimSymbol& symbol, size_t from) {
  std::vector<SimFieldValues> out;
  const std::vector<SimBar>& bars = market.OneMinuteBars(symbol);
  const std::vector<std::int64_t>& trades = market.OneMinuteTradeCounts(symbol);
  const CSimTickLog& ticks = market.Ticks(symbol);
  const SimSymbol* underlying = BasisUnderlying(market, symbol);
  std::int64_t total = 0;
  std::int64_t tradesSoFar = 0;
  for (size_t i = 0; i < bars.size() && i < trades.size(); ++i) {
    const SimBar& bar = bars[i];
    total += bar.volume;
    tradesSoFar += trades[i];
    if (i < from) continue;
    SimFieldValues v{{kSimFieldLastTime, SimSecondsOfDay(bar.time * 100)},
                     {kSimFieldLast, bar.close},
                     {kSimFieldLastVolume, bar.volume},
                     {kSimFieldDayVolume, total},
                     {kSimMinuteFieldOpen, bar.open},
                     {kSimMinuteFieldHigh, bar.high},
                     {kSimMinuteFieldLow, bar.low},
                     {kSimMinuteFieldClose, bar.close},
                     {kSimMinuteFieldVolume, bar.volume},
                     {kSimMinuteFieldTrades, trades[i]},
                     {kSimMinuteFieldTotal, total}};
    if (underlying != nullptr && tradesSoFar > 0 && static_cast<size_t>(tradesSoFar) <= ticks.size()) {
      const SimTick& last = ticks[static_cast<size_t>(tradesSoFar - 1)];
      v[kSimMinuteFieldBasis] = ValueAt(market, *underlying, last.timeMs) - last.price;
    }
    out.push_back(std::move(v));
  }
  return out;
}

std::vector<SimFieldValues> OrderTotalSeries(const CSimMarket& market, const SimSymbol& symbol, size_t from) {
  std::vector<SimFieldValues> out;
  std::int64_t bidVolume = 0;
  std::int64_t bidOrders = 0;
  std::int64_t askVolume = 0;
  std::int64_t askOrders = 0;
  std::int64_t traded = 0;
  std::int64_t trades = 0;
  // The orders a trade at the day's limit met on the side that holds it there: bids at the upper limit, asks at
  // the lower one.
  std::int64_t limitUp[2] = {0, 0};
  std::int64_t limitDown[2] = {0, 0};
  const std::int64_t upper = market.PriceLimit(symbol, true);
  const std::int64_t lower = market.PriceLimit(symbol, false);
  size_t index = 0;
  for (const SimTick& t : market.Ticks(symbol)) {
    const int side = SimTradeSide(t);
    const std::int64_t bidShare = side == kSimSideOuter ? kSimHitSideVolumeShare : kSimOtherSideVolumeShare;
    const std::int64_t bidCount = side == kSimSideOuter ? kSimHitSideOrders : kSimOtherSideOrders;
    const std::int64_t askShare = side == kSimSideInner ? kSimHitSideVolumeShare : kSimOtherSideVolumeShare;
    const std::int64_t askCount = side == kSimSideInner ? kSimHitSideOrders : kSimOtherSideOrders;
    bidVolume += t.volume * bidShare;
    bidOrders += bidCount;
    askVolume += t.volume * askShare;
    askOrders += askCount;
    traded += t.volume;
    ++trades;
    if (upper > 0 && t.price >= upper) {
      limitUp[0] += t.volume * bidShare;
      limitUp[1] += bidCount;
    }
    if (lower > 0 && t.price <= lower) {
      limitDown[0] += t.volume * askShare;
      limitDown[1] += askCount;
    }
    if (index++ < from) continue;
    out.push_back({{kSimFieldLastTime, SimSecondsOfDay(t.time)},
                   {kSimTickFieldBidOrderVolume, bidVolume},
                   {kSimTickFieldBidOrders, bidOrders},
                   {kSimTickFieldAskOrderVolume, askVolume},
                   {kSimTickFieldAskOrders, askOrders},
                   {kSimTickFieldTradedVolume, traded},
                   {kSimTickFieldTradeCount, trades},
                   {kSimTickFieldBidAverage, bidVolume * kSimAverageScale / bidOrders},
                   {kSimTickFieldAskAverage, askVolume * kSimAverageScale / askOrders},
                   {kSimTickFieldLimitUpBidVolume, limitUp[0]},
                   {kSimTickFieldLimitUpBidOrders, limitUp[1]},
                   {kSimTickFieldLimitDownAskVolume, limitDown[0]},
                   {kSimTickFieldLimitDownAskOrders, limitDown[1]}});
  }
  return out;
}

// Whether an index is in the half hour before its first session of a weekday.
bool IsPreOpen(const SimSymbol& symbol, std::int64_t nowMs) {
  if (symbol.kind != SimKind::Index || symbol.sessions.empty()) return false;
  const int weekday = CSimClock::WeekdayOf(nowMs);
  const int minute = CSimClock::MinuteOfDay(nowMs);
  const int begin = symbol.sessions.front().begin;
  return weekday >= 1 && weekday <= 5 && minute >= begin - kSimPreOpenMinutes && minute < begin;
}

}  // namespace

int SimSecondsOfDay(int hhmmss) { return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100; }

int SimTradeSide(const SimTick& tick) {
  if (tick.ask > 0 && tick.price >= tick.ask) return kSimSideOuter;
  if (tick.bid > 0 && tick.price <= tick.bid) return kSimSideInner;
  return kSimSideNone;
}

SimFieldValues SimQuoteFields(CSimMarket& market, const SimSymbol& symbol) {
  const SimQuote q = market.Quote(symbol);
  const CSimTickLog& ticks = market.Ticks(symbol);
  SimFieldValues f;
  f[kSimFieldStatus] = IsPreOpen(symbol, market.Clock().NowMs()) ? kSimStatusPreOpen : kSimStatusNormal;
  f[kSimFieldLimitUp] = market.PriceLimit(symbol, true);
  f[kSimFieldLimitDown] = market.PriceLimit(symbol, false);
  f[kSimFieldNotice] = kSimSideCodeBase + symbol.notice;
  f[kSimFieldPrevDayVolume] = market.PrevDayVolume(symbol);
  // The quote keeps the day's volume and the last trade; only the sides and the traded value need the trades.
  std::int64_t outer = 0;
  std::int64_t inner = 0;
  std::int64_t value = 0;
  for (const SimTick& t : ticks) {
    const int side = SimTradeSide(t);
    if (side == kSimSideOuter) outer += t.volume;
    if (side == kSimSideInner) inner += t.volume;
    value += t.price * t.volume;
  }
  // The side's character: '2' the last trade met the ask (outer), '1' the bid (inner), '0' neither.
  const int lastSide = ticks.empty() ? kSimSideNone : SimTradeSide(ticks.back());
  f[kSimFieldLastSide] = kSimSideCodeBase + (lastSide == kSimSideOuter ? 2 : lastSide == kSimSideInner ? 1 : 0);
  f[kSimFieldOuterVolume] = outer;
  f[kSimFieldInnerVolume] = inner;
  f[kSimFieldBidTotal] = 0;
  f[kSimFieldAskTotal] = 0;
  for (int i = 0; i < 5; ++i) {
    f[kSimFieldBidFirst + i] = q.best5.bid[i];
    f[kSimFieldBidVolumeFirst + i] = q.best5.bidVolume[i];
    f[kSimFieldAskFirst + i] = q.best5.ask[i];
    f[kSimFieldAskVolumeFirst + i] = q.best5.askVolume[i];
    f[kSimFieldBidTotal] += q.best5.bidVolume[i];
    f[kSimFieldAskTotal] += q.best5.askVolume[i];
  }
  f[kSimFieldBestBidVolume] = q.best5.bidVolume[0];
  f[kSimFieldBestAskVolume] = q.best5.askVolume[0];
  const bool traded = !ticks.empty();
  const std::int64_t change = traded ? q.last - q.prevClose : kSimFieldMissing;
  f[kSimFieldLastTime] = traded ? SimSecondsOfDay(q.time) : kSimFieldMissing;
  f[kSimFieldLastVolume] = traded ? q.lastVolume : kSimFieldMissing;
  f[kSimFieldDayVolume] = q.volume;
  f[kSimFieldChange] = change;
  f[kSimFieldChangeRatio] = traded ? NearestRatio(change, q.prevClose) : kSimFieldMissing;
  f[kSimFieldOuterShare] = Ratio(outer, outer + inner);
  f[kSimFieldRange] = traded ? Ratio(q.high - q.low, q.prevClose) : kSimFieldMissing;
  f[kSimFieldAverage] = q.volume > 0 ? value / q.volume : kSimFieldMissing;
  f[kSimFieldAveragePrice] = f[kSimFieldAverage];
  f[kSimFieldTurnover] = static_cast<std::int64_t>(q.amount / kSimTurnoverUnit);
  if (HasValuation(symbol)) {
    const std::int64_t price = traded ? q.last : q.prevClose;
    const std::int64_t position = symbol.index;
    f[kSimFieldPriceEarnings] =
        Valuation(symbol, price, kSimEarningsBase + position * kSimEarningsStride % kSimEarningsSteps * kSimEarningsStep);
    f[kSimFieldPriceToBook] = Valuation(symbol, price, kSimBookBase + position * kSimBookStride % kSimBookSteps * kSimBookStep);
  }
  f[kSimFieldExchAuth] = symbol.exchange;
  // The dates of the trading day the quote is of (the coming one before the symbol's first day traded).
  const int tradeDate = q.date > 0 ? q.date : market.TodayOf(symbol);
  f[kSimFieldFirstTradeDate] = HasNightSession(symbol) ? PreviousWeekday(tradeDate) : tradeDate;
  f[kSimFieldSecondTradeDate] = tradeDate;
  const int days =
      SimChainDaysToExpiry(symbol, CSimUniverse::TradeDateOf(symbol, market.Clock().NowMs()), market.StartDate());
  if (days >= 0) f[kSimFieldDaysToExpiry] = days;
  // An option target carries the volatility its near month is priced at about the centre strike, as both its
  // historical and its implied volatility, so the strategy calculator values the chain as the market prices it.
  if (const SimMonthFutures* target = SimMonthFuturesOf(symbol.id); target != nullptr && target->root == kSimTargetRoot) {
    SimChainContract centre;
    centre.product = target->product;
    centre.strike = SimOptionProducts()[static_cast<size_t>(target->product)].centre;
    const std::int64_t volatility = std::llround(SimChainVolatility(market.Seed(), centre) * kSimVolatilityUnit);
    f[kSimFieldHistVolatility] = volatility;
    f[kSimFieldImpliedVolatility] = volatility;
  }
  // Futures carry the derived orders of their spreads: a tick outside the best bid and ask, a third of their
  // volume (at least one).
  if (symbol.kind == SimKind::Futures && q.best5.bid[0] > 0 && q.best5.ask[0] > 0) {
    f[kSimFieldDerivedBid] = q.best5.bid[0] - CSimUniverse::TickSize(symbol.rule, q.best5.bid[0]);
    f[kSimFieldDerivedBidQty] = q.best5.bidVolume[0] / 3 + 1;
    f[kSimFieldDerivedAsk] = q.best5.ask[0] + CSimUniverse::TickSize(symbol.rule, q.best5.ask[0]);
    f[kSimFieldDerivedAskQty] = q.best5.askVolume[0] / 3 + 1;
  }
  return f;
}

std::vector<SimFieldValues> SimTickSeries(const CSimMarket& market, const SimSymbol& symbol, int series, size_t from) {
  std::vector<SimFieldValues> out;
  size_t index = 0;
  if (series == kSimSeriesMinutes) return MinuteSeries(market, symbol, from);
  if (series == kSimSeriesOrderTotals) return OrderTotalSeries(market, symbol, from);
  if (series == kSimSeriesOptionCalc || series == kSimSeriesOptionSpot) return OptionSeries(market, symbol, series, from);
  if (series != kSimSeriesTrades && series != kSimSeriesSidedTrades) return out;
  const SimSymbol* underlying = BasisUnderlying(market, symbol);
  const bool night = HasNightSession(symbol);
  std::int64_t total = 0;
  std::int64_t outer = 0;
  std::int64_t inner = 0;
  for (const SimTick& t : market.Ticks(symbol)) {
    total += t.volume;
    const int side = SimTradeSide(t);
    if (side == kSimSideOuter) outer += t.volume;
    if (side == kSimSideInner) inner += t.volume;
    if (index++ < from) continue;
    SimFieldValues v{{kSimFieldLastTime, SimSecondsOfDay(t.time)},
                     {kSimFieldLast, t.price},
                     {kSimFieldLastVolume, t.volume},
                     {kSimFieldDayVolume, total},
                     {kSimFieldLastSide, side}};
    // The best bid and ask the trade met (none before the book had a side).
    if (t.bid > 0) v[kSimFieldBid] = t.bid;
    if (t.ask > 0) v[kSimFieldAsk] = t.ask;
    if (underlying != nullptr) v[kSimTickFieldBasis] = ValueAt(market, *underlying, t.timeMs) - t.price;
    if (night) v[kSimTickFieldTradingDate] = CSimUniverse::TradeDateOf(symbol, t.timeMs);
    if (symbol.kind == SimKind::QuotedRate) v[kSimTickFieldRemark] = SimRateRemark(market.Seed(), symbol, t.timeMs);
    if (IsSimBillsSymbol(symbol))
      for (const auto& [field, value] : SimBillsDealFields(market.Seed(), static_cast<std::int64_t>(index - 1)))
        v[field] = value;
    if (series == kSimSeriesSidedTrades) {
      v[kSimFieldOuterVolume] = outer;
      v[kSimFieldInnerVolume] = inner;
    }
    out.push_back(std::move(v));
  }
  return out;
}
