#include "sim/market/SimBreadth.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"

namespace {

constexpr int kBreadthTime = 47;
// The sided volumes the index's series 5 carries.
constexpr int kBreadthOuterVolume = 14;
constexpr int kBreadthInnerVolume = 15;
// The index's series and the breadth symbol's series that carries the same fields.
struct BreadthSeriesRow {
  int indexSeries;
  int symbolSeries;
};
constexpr BreadthSeriesRow kBreadthSeries[] = {{4, 12}, {kSimSeriesSidedTrades, 13}, {6, 17}, {7, 18},
                                               {8, 14}, {19, 15}, {20, 16}, {26, 23}, {kSimSeriesTrades, 11}};
// The series whose entries this file makes for the index (its trades and sided trades are SimTickFields.h's).
constexpr int kOwnIndexSeries[] = {4, 6, 7, 8, 19, 20, 26};
constexpr int kSymbolSeriesFirst = 11;
constexpr int kSymbolSeriesLast = 18;
constexpr int kSymbolSeriesLimits = 23;

// The stocks of the whole market, of its electronics part and of its financial part.
constexpr std::array<std::int64_t, 3> kListedStocks = {960, 380, 40};
// Some stocks of each part stay unchanged: at least this share (percent), and up to kUnchangedSpread more.
constexpr std::int64_t kUnchangedShare = 8;
constexpr std::int64_t kUnchangedSpread = 6;
// The rising share (percent of the moving stocks) leans with the index's change: this many points per 1 % of
// change, from an even market, kept within [kRisingShareLow, kRisingShareHigh], with a draw of +/- kShareNoise.
constexpr double kRisingLean = 18.0;
constexpr double kEvenShare = 50.0;
constexpr double kRisingShareLow = 8.0;
constexpr double kRisingShareHigh = 92.0;
constexpr std::int64_t kShareNoise = 4;
// Each trade of the index brings orders: the side it leans to this many times its volume, the other side
// kOrderOther times; one order counts for kOrderSize of volume.
constexpr std::int64_t kOrderLean = 3;
constexpr std::int64_t kOrderOther = 2;
constexpr std::int64_t kOrderSize = 5;
// A stock at its limit: one in this many of the stocks that moved the way the market leans, and a few others.
constexpr std::int64_t kLimitOneIn = 60;
constexpr std::int64_t kLimitFew = 3;
constexpr std::int64_t kPercent = 100;
// The index value in 1/100 from a simulated price in 1/10000.
constexpr std::int64_t kHundredthsFromSim = kSimPriceScale / 100;

// The breadth after one index tick: counts as they stand, volumes and orders added up.
struct BreadthState {
  std::array<std::int64_t, 3> rising{};
  std::array<std::int64_t, 3> falling{};
  std::array<std::int64_t, 3> risingVolume{};
  std::array<std::int64_t, 3> fallingVolume{};
  std::int64_t sellVolume = 0, buyVolume = 0;
  std::int64_t buyOrders = 0, sellOrders = 0;
  std::int64_t upTrades = 0, downTrades = 0, flatTrades = 0, flatOrders = 0;
  std::int64_t limitUp = 0, limitDown = 0;
  std::int64_t outer = 0, inner = 0;
  std::int64_t dayVolume = 0;
  std::int64_t last = 0;
  int time = 0;
};

CSimRandom TickRandom(const CSimMarket& market, const SimSymbol& index, size_t tick) {
  return CSimRandom(market.Seed() * 1000037 + static_cast<std::uint64_t>(index.index) * 7919 + tick * 31 + 17);
}

void Step(BreadthState& s, const SimTick& tick, std::int64_t prevClose, std::int64_t previousPrice,
          CSimRandom& random) {
  const double change = prevClose > 0 ? static_cast<double>(tick.price - prevClose) / static_cast<double>(prevClose)
                                      : 0.0;
  for (size_t part = 0; part < kListedStocks.size(); ++part) {
    const double lean = kEvenShare + change * kPercent * kRisingLean +
                        static_cast<double>(random.Range(-kShareNoise, kShareNoise));
    const double share = std::clamp(lean, kRisingShareLow, kRisingShareHigh);
    const std::int64_t listed = kListedStocks[part];
    const std::int64_t unchanged = listed * (kUnchangedShare + random.Below(kUnchangedSpread)) / kPercent;
    const std::int64_t moving = listed - unchanged;
    s.rising[part] = static_cast<std::int64_t>(static_cast<double>(moving) * share / kPercent);
    s.falling[part] = moving - s.rising[part];
    const std::int64_t volume = part == 0 ? tick.volume : tick.volume * listed / kListedStocks[0];
    const std::int64_t up = static_cast<std::int64_t>(static_cast<double>(volume) * share / kPercent);
    s.risingVolume[part] += up;
    s.fallingVolume[part] += volume - up;
  }
  const int side = SimTradeSide(tick);
  const bool buying = side == kSimSideOuter || (side == kSimSideNone && tick.price >= prevClose);
  s.buyVolume += tick.volume * (buying ? kOrderLean : kOrderOther);
  s.sellVolume += tick.volume * (buying ? kOrderOther : kOrderLean);
  s.buyOrders += (tick.volume * (buying ? kOrderLean : kOrderOther)) / kOrderSize + 1;
  s.sellOrders += (tick.volume * (buying ? kOrderOther : kOrderLean)) / kOrderSize + 1;
  if (previousPrice > 0 && tick.price > previousPrice) ++s.upTrades;
  if (previousPrice > 0 && tick.price < previousPrice) ++s.downTrades;
  if (previousPrice > 0 && tick.price == previousPrice) {
    ++s.flatTrades;
    s.flatOrders += kOrderOther;
  }
  if (side == kSimSideOuter) s.outer += tick.volume;
  if (side == kSimSideInner) s.inner += tick.volume;
  s.limitUp = s.rising[0] / kLimitOneIn * (change >= 0 ? 1 : 0) + random.Below(kLimitFew);
  s.limitDown = s.falling[0] / kLimitOneIn * (change < 0 ? 1 : 0) + random.Below(kLimitFew);
  s.dayVolume += tick.volume;
  s.last = tick.price;
  s.time = SimSecondsOfDay(tick.time);
}

// The share of a side's orders or trades that the stocks at their limit stand for.
std::int64_t AtLimit(std::int64_t side, std::int64_t atLimit) { return side * atLimit / kListedStocks[0]; }

// The entry of an index series (or of the breadth symbol's series carrying the same fields).
SimFieldValues Entry(const BreadthState& s, int indexSeries) {
  SimFieldValues v{{kBreadthTime, s.time}};
  auto counts = [&](size_t part) {
    v[72] = s.rising[part];
    v[73] = s.risingVolume[part];
    v[74] = s.falling[part];
    v[75] = s.fallingVolume[part];
  };
  switch (indexSeries) {
    case 4: v[54] = s.sellVolume; v[55] = s.buyVolume; break;
    case kSimSeriesSidedTrades: v[kBreadthOuterVolume] = s.outer; v[kBreadthInnerVolume] = s.inner; break;
    case 6:
      v[56] = s.buyOrders;
      v[57] = s.sellOrders;
      v[58] = s.flatOrders;
      v[59] = AtLimit(s.buyOrders, s.limitUp);
      v[60] = AtLimit(s.sellOrders, s.limitDown);
      break;
    case 7:
      v[61] = s.upTrades;
      v[62] = s.downTrades;
      v[63] = AtLimit(s.upTrades, s.limitUp);
      v[64] = AtLimit(s.downTrades, s.limitDown);
      v[65] = s.flatTrades;
      break;
    case 8: counts(0); break;
    case 19: counts(1); break;
    case 20: counts(2); break;
    case 26: v[165] = s.limitUp; v[166] = s.limitDown; break;
    default:
      v[kSimFieldLast] = s.last / kHundredthsFromSim;
      v[kSimFieldLastVolume] = s.dayVolume;
      break;
  }
  return v;
}

bool IsOwnIndexSeries(int series) {
  return std::find(std::begin(kOwnIndexSeries), std::end(kOwnIndexSeries), series) != std::end(kOwnIndexSeries);
}

int IndexSeriesOf(int symbolSeries) {
  for (const BreadthSeriesRow& row : kBreadthSeries)
    if (row.symbolSeries == symbolSeries) return row.indexSeries;
  return 0;
}

// Runs the breadth over the index's ticks of the day, handing each state from index `from` on to `take`.
template <class Take>
void Walk(const CSimMarket& market, const SimSymbol& index, size_t from, Take take) {
  BreadthState state;
  const std::int64_t prevClose = market.Quote(index).prevClose;
  std::int64_t previous = 0;
  size_t i = 0;
  for (const SimTick& tick : market.Ticks(index)) {
    CSimRandom random = TickRandom(market, index, i);
    Step(state, tick, prevClose, previous, random);
    previous = tick.price;
    if (i++ >= from) take(state);
  }
}

}  // namespace

bool IsSimBreadthIndexSeries(int series) { return IsOwnIndexSeries(series); }

bool IsSimBreadthSymbolSeries(int series) {
  return (series >= kSymbolSeriesFirst && series <= kSymbolSeriesLast) || series == kSymbolSeriesLimits;
}

bool IsSimBreadthIndexSymbol(const SimSymbol& symbol) {
  return std::find(std::begin(kSimBreadthIndices), std::end(kSimBreadthIndices), symbol.id) != std::end(kSimBreadthIndices);
}

bool HasSimBreadthSeries(const SimSymbol& symbol, int series) {
  if (IsSimBreadthIndexSymbol(symbol)) return IsSimBreadthIndexSeries(series);
  return symbol.id == kSimBreadthSymbol && IsSimBreadthSymbolSeries(series);
}

std::vector<SimFieldValues> SimBreadthSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                             size_t from) {
  std::vector<SimFieldValues> out;
  if (!HasSimBreadthSeries(symbol, series)) return out;
  const bool ownIndex = IsSimBreadthIndexSymbol(symbol);
  const SimSymbol* index = ownIndex ? &symbol : market.Universe().Find(kSimBreadthIndex);
  if (index == nullptr) return out;
  if (ownIndex) {
    Walk(market, *index, from, [&](const BreadthState& s) { out.push_back(Entry(s, series)); });
    return out;
  }
  // The breadth symbol's one entry: the newest state, stamped when the breadth symbol last published it (its own
  // latest trade), which is later than the index's tick while the index does not trade.
  const size_t ticks = market.Ticks(*index).size();
  if (from > 0 || ticks == 0) return out;
  BreadthState newest;
  Walk(market, *index, ticks - 1, [&](const BreadthState& s) { newest = s; });
  SimFieldValues entry = Entry(newest, IndexSeriesOf(series));
  const CSimTickLog& published = market.Ticks(symbol);
  if (!published.empty())
    entry[kBreadthTime] = std::max<std::int64_t>(entry[kBreadthTime], SimSecondsOfDay(published.back().time));
  out.push_back(std::move(entry));
  return out;
}

int SimBreadthSeriesCount(const CSimMarket& market, const SimSymbol& symbol, int series) {
  if (!HasSimBreadthSeries(symbol, series)) return 0;
  const bool ownIndex = IsSimBreadthIndexSymbol(symbol);
  const SimSymbol* index = ownIndex ? &symbol : market.Universe().Find(kSimBreadthIndex);
  if (index == nullptr) return 0;
  const int ticks = static_cast<int>(market.Ticks(*index).size());
  return ownIndex ? ticks : std::min(ticks, 1);
}
