#include "sim/market/SimTickFields.h"

#include "sim/market/SimMarket.h"

namespace {

constexpr int kSimFieldStatus = 5;
constexpr int kSimFieldLimitUp = 10;
constexpr int kSimFieldLimitDown = 11;
constexpr int kSimFieldLastSide = 12;
constexpr int kSimFieldOuterVolume = 14;
constexpr int kSimFieldInnerVolume = 15;
constexpr int kSimFieldBidFirst = 17;
constexpr int kSimFieldBidVolumeFirst = 22;
constexpr int kSimFieldAskFirst = 27;
constexpr int kSimFieldAskVolumeFirst = 32;
constexpr int kSimFieldChange = 78;
constexpr int kSimFieldChangeRatio = 79;
constexpr int kSimFieldOuterShare = 80;
constexpr int kSimFieldRange = 81;
constexpr int kSimFieldAverage = 82;
constexpr int kSimFieldExchAuth = 714;
constexpr int kSimTickFieldTime = 47;
constexpr int kSimTickFieldPrice = 48;
constexpr int kSimTickFieldVolume = 51;
constexpr int kSimTickFieldTotal = 52;
constexpr int kSimTickFieldSide = 53;
constexpr std::int64_t kSimStatusNormal = 48;
// Field 12's codes: the character of the side ('2' outer, '1' inner, '0' none).
constexpr std::int64_t kSimSideCodeBase = 48;
constexpr std::int64_t kSimRatioUnit = 10000;

std::int64_t Ratio(std::int64_t part, std::int64_t whole) {
  return whole != 0 ? part * kSimRatioUnit / whole : kSimFieldMissing;
}

int SecondsOfDay(int hhmmss) { return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100; }

}  // namespace

int SimTradeSide(const SimTick& tick) {
  if (tick.ask > 0 && tick.price >= tick.ask) return kSimSideOuter;
  if (tick.bid > 0 && tick.price <= tick.bid) return kSimSideInner;
  return kSimSideNone;
}

SimFieldValues SimQuoteFields(const CSimMarket& market, const SimSymbol& symbol) {
  const SimQuote q = market.Quote(symbol);
  const std::vector<SimTick>& ticks = market.Ticks(symbol);
  SimFieldValues f;
  f[kSimFieldStatus] = kSimStatusNormal;
  f[kSimFieldLimitUp] = market.PriceLimit(symbol, true);
  f[kSimFieldLimitDown] = market.PriceLimit(symbol, false);
  std::int64_t outer = 0;
  std::int64_t inner = 0;
  std::int64_t volume = 0;
  std::int64_t value = 0;
  for (const SimTick& t : ticks) {
    const int side = SimTradeSide(t);
    if (side == kSimSideOuter) outer += t.volume;
    if (side == kSimSideInner) inner += t.volume;
    volume += t.volume;
    value += t.price * t.volume;
  }
  f[kSimFieldLastSide] = kSimSideCodeBase + (ticks.empty() ? 0 : SimTradeSide(ticks.back()));
  f[kSimFieldOuterVolume] = outer;
  f[kSimFieldInnerVolume] = inner;
  for (int i = 0; i < 5; ++i) {
    f[kSimFieldBidFirst + i] = q.best5.bid[i];
    f[kSimFieldBidVolumeFirst + i] = q.best5.bidVolume[i];
    f[kSimFieldAskFirst + i] = q.best5.ask[i];
    f[kSimFieldAskVolumeFirst + i] = q.best5.askVolume[i];
  }
  const bool traded = !ticks.empty();
  const std::int64_t change = traded ? q.last - q.prevClose : kSimFieldMissing;
  f[kSimFieldChange] = change;
  f[kSimFieldChangeRatio] = traded ? Ratio(change, q.prevClose) : kSimFieldMissing;
  f[kSimFieldOuterShare] = Ratio(outer, outer + inner);
  f[kSimFieldRange] = traded ? Ratio(q.high - q.low, q.prevClose) : kSimFieldMissing;
  f[kSimFieldAverage] = volume > 0 ? value / volume : kSimFieldMissing;
  f[kSimFieldExchAuth] = symbol.exchange;
  return f;
}

std::vector<SimFieldValues> SimTickSeries(const CSimMarket& market, const SimSymbol& symbol, int series, size_t from) {
  std::vector<SimFieldValues> out;
  size_t index = 0;
  if (series == kSimSeriesMinutes) {
    std::int64_t total = 0;
    for (const SimBar& bar : market.MinuteBars(symbol, 1)) {
      total += bar.volume;
      if (index++ < from) continue;
      out.push_back({{kSimTickFieldTime, SecondsOfDay(bar.time * 100)},
                     {kSimTickFieldPrice, bar.close},
                     {kSimTickFieldVolume, bar.volume},
                     {kSimTickFieldTotal, total}});
    }
    return out;
  }
  if (series != kSimSeriesTrades && series != kSimSeriesSidedTrades) return out;
  std::int64_t total = 0;
  std::int64_t outer = 0;
  std::int64_t inner = 0;
  for (const SimTick& t : market.Ticks(symbol)) {
    total += t.volume;
    const int side = SimTradeSide(t);
    if (side == kSimSideOuter) outer += t.volume;
    if (side == kSimSideInner) inner += t.volume;
    if (index++ < from) continue;
    SimFieldValues v{{kSimTickFieldTime, SecondsOfDay(t.time)},
                     {kSimTickFieldPrice, t.price},
                     {kSimTickFieldVolume, t.volume},
                     {kSimTickFieldTotal, total},
                     {kSimTickFieldSide, side}};
    if (series == kSimSeriesSidedTrades) {
      v[kSimFieldOuterVolume] = outer;
      v[kSimFieldInnerVolume] = inner;
    }
    out.push_back(std::move(v));
  }
  return out;
}
