/*
 * Works out three extra tick series from a symbol's quote and its log of the day's trades, and
 * stores nothing between calls. SimTimeSalesSeries is the way in: it pairs the series number with
 * a test of the symbol and hands over to one builder, or returns an empty list when the pair does
 * not fit. The pre-market builder walks randomly from the previous close, while the other two read
 * the trade log by position. Only the simulated matching honours the starting index.
 */
#include "sim/market/SimTimeSalesSeries.h"

#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimPreMarket.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kTsFieldNoteCode = kSimTickFieldMark;
constexpr int kTsFieldNoteTrade = 198;
// The pre-market simulation: its matches, the first one's time and the time between them.
constexpr int kPreMarketMatches = 12;
constexpr int kPreMarketFirstSecond = 8 * 3600 + 30 * 60;
constexpr int kPreMarketStep = 150;
// The simulated matching takes the trades five at a time.
constexpr size_t kSimulatedGroup = 5;
// The notes' spacing over the trades.
constexpr size_t kNotePEvery = 9, kNotePAt = 4;
constexpr size_t kMarkAEvery = 17, kMarkAAt = 7;
constexpr size_t kMarkBEvery = 23, kMarkBAt = 11;
// Mixed into the market's seed so that the pre-market walk is its own stream.
constexpr std::uint64_t kPreMarketStream = 0x70BE3A11ULL;

// Peels an hhmmss number apart by division: 93015 gives 9 * 3600 + 30 * 60 + 15 = 34215.
int SecondsOf(int hhmmss) { return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100; }

// Both tests are needed: a Taiwan warrant also has the stock type but another kind, and a Hong
// Kong stock has the stock kind but another type.
bool IsSimStock(const SimSymbol& s) { return s.kind == SimKind::Stock && s.type == kSimTypeStock; }

std::vector<SimFieldValues> PreMarket(const CSimMarket& market, const SimSymbol& s) {
  std::vector<SimFieldValues> out;
  const std::int64_t reference = market.Quote(s).prevClose;
  // Without a positive reference there is no price to walk from; a calendar spread's may be 0 or
  // below.
  if (reference <= 0) return out;
  // The seed depends only on the market, the symbol and the day, so each request of a day replays
  // the same walk instead of continuing an earlier one.
  CSimRandom random(market.Seed() ^ kPreMarketStream ^ (static_cast<std::uint64_t>(s.index) << 20) ^
                    static_cast<std::uint64_t>(market.TodayOf(s)));
  // The futures exchange matches more often, over both of its periods.
  const bool futures = HasSimPreMarketPeriods(s);
  const int matches = futures ? kSimPreMarketTFMatches : kPreMarketMatches;
  const int step = futures ? kSimPreMarketTFStep : kPreMarketStep;
  std::int64_t price = reference;
  for (int k = 0; k < matches; ++k) {
    // The tick is looked up again for every match because the walk can cross into another price
    // band.
    const std::int64_t tick = CSimUniverse::TickSize(s.rule, price);
    price += tick * random.Range(-2, 2);
    // At one tick or lower the bid below would be 0 or negative, so the walk starts over from the
    // reference.
    if (price <= tick) price = reference;
    // The twelfth stock match has k = 11: 30600 + 11 * 150 = 32250, or 08:57:30. Each match spends
    // one draw on the price and then one on the volume; another draw in between would change the
    // entries that follow.
    out.push_back({{kSimFieldLastTime, kPreMarketFirstSecond + k * step},
                   {kSimFieldLast, price},
                   {kSimFieldBid, price - tick},
                   {kSimFieldAsk, price + tick},
                   {kSimFieldLastVolume, random.Range(1, 40)}});
  }
  return out;
}

// Here `from` counts entries, not trades. With 17 trades and `from` 2, group 2 covers trades 10 to
// 14 and is returned, while group 3 would need 20 trades and waits.
std::vector<SimFieldValues> Simulated(const CSimMarket& market, const SimSymbol& s, size_t from) {
  std::vector<SimFieldValues> out;
  const CSimTickLog& ticks = market.Ticks(s);
  // Only whole groups: an entry never changes once it is given.
  for (size_t group = from; (group + 1) * kSimulatedGroup <= ticks.size(); ++group) {
    std::int64_t volume = 0;
    for (size_t i = group * kSimulatedGroup; i < (group + 1) * kSimulatedGroup; ++i) volume += ticks[i].volume;
    const SimTick last = ticks[(group + 1) * kSimulatedGroup - 1];
    out.push_back({{kSimFieldLastTime, SecondsOf(last.time)},
                   {kSimFieldLast, last.price},
                   {kSimFieldBid, last.bid},
                   {kSimFieldAsk, last.ask},
                   {kSimFieldLastVolume, volume}});
  }
  return out;
}

std::vector<SimFieldValues> Notes(const CSimMarket& market, const SimSymbol& s) {
  std::vector<SimFieldValues> out;
  const CSimTickLog& ticks = market.Ticks(s);
  for (size_t i = 0; i < ticks.size(); ++i) {
    const std::int64_t trade = static_cast<std::int64_t>(i);
    // The three tests are independent, so one trade can add several entries: trade 58 leaves 4 by
    // 9 and 7 by 17, and gets its "P" note first, then mark A.
    if (i % kNotePEvery == kNotePAt)
      out.push_back({{kTsFieldNoteCode, kSimNoteP},
                     {kTsFieldNoteTrade, trade},
                     {kSimFieldLastTime, SecondsOf(ticks[i].time)},
                     {kSimFieldLast, ticks[i].price},
                     {kSimFieldLastVolume, ticks[i].volume}});
    if (i % kMarkAEvery == kMarkAAt) out.push_back({{kTsFieldNoteCode, kSimNoteMarkA}, {kTsFieldNoteTrade, trade}});
    if (i % kMarkBEvery == kMarkBAt) out.push_back({{kTsFieldNoteCode, kSimNoteMarkB}, {kTsFieldNoteTrade, trade}});
  }
  return out;
}

}  // namespace

bool HasSimNotes(const SimSymbol& s) {
  return s.exchange == kSimExchHK && s.type == kSimTypeHKSecurity && s.subType == kSimSubHKStock;
}

// True for 48 and 49 only. Series 28 is answered by SimTimeSalesSeries too, but whether it applies
// is asked per symbol, through HasSimNotes.
bool IsSimTimeSalesSeries(int series) { return series == kSimSeriesPreMarket || series == kSimSeriesSimulated; }

std::vector<SimFieldValues> SimTimeSalesSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                               size_t from) {
  if (series == kSimSeriesPreMarket && (IsSimStock(symbol) || HasSimPreMarketPeriods(symbol)))
    return PreMarket(market, symbol);
  if (series == kSimSeriesSimulated && IsSimStock(symbol)) return Simulated(market, symbol, from);
  if (series == 28 && HasSimNotes(symbol)) return Notes(market, symbol);
  return {};
}
