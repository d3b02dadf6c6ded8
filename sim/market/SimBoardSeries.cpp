/*
 * Derives a symbol's board data from the market's trade log and current quote, computing it anew
 * on each call and keeping no state. SimBoardSeries tests the series in turn: opening, excluded,
 * second view, broker queue; a series that fits none gives no rows. IndexCounts is the tally
 * behind both the index's board fields and the second view, which is the difference of two such
 * tallies. Broker numbers drawn for the queue start from the same first number as the codes in
 * SimBrokerNames.
 */
#include "sim/market/SimBoardSeries.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "sim/market/SimBreadth.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimSeries.h"
#include "sim/market/SimUniverse.h"
#include "sim/market/SimTimeSalesSeries.h"

namespace {

constexpr int kSimBoardTradeSeconds = 47;
constexpr int kSimBoardTrialIndex = 198;
constexpr int kSimBoardTrialMark = 197;
constexpr int kSimBoardTaiwanStockExchange = 1;
constexpr int kSimBoardTaiwanIndexType = 2;
constexpr int kSimBoardHongKongExchange = 7;
constexpr int kSimBoardLevels = 5;
// Brokers are numbered from 1001; the queue draws among this many of them.
constexpr int kSimBrokerFirst = 1001;
constexpr int kSimBrokerCount = 40;
constexpr int kSimBoardTenths = 10;
// A count of the board in units of 1/10000.
constexpr std::int64_t kSimBoardCountUnit = 10000;

// Parts and tails combine into 8 x 5 = 40 names, exactly the broker count; a higher count would
// repeat names under new codes.
const char* const kSimBrokerNameParts[] = {"滙豐", "高盛", "摩根", "瑞銀", "中銀", "海通", "國泰", "花旗"};
const char* const kSimBrokerNameTails[] = {"證券", "亞洲", "國際", "香港", "經紀"};

bool IsTaiwanIndex(const SimSymbol& s) { return s.exchange == kSimBoardTaiwanStockExchange && s.type == kSimBoardTaiwanIndexType; }

// The index's counts after the first n of its trades (all of them for n past the end).
SimFieldValues IndexCounts(const CSimTickLog& ticks, size_t n) {
  std::int64_t outer = 0;
  std::int64_t inner = 0;
  std::int64_t traded = 0;
  std::int64_t trades = 0;
  for (size_t i = 0; i < std::min(n, ticks.size()); ++i) {
    // A trade on neither side still counts in the traded volume and the number of trades, so outer
    // plus inner may be less than the total.
    const int side = SimTradeSide(ticks[i]);
    if (side == kSimSideOuter) outer += ticks[i].volume;
    if (side == kSimSideInner) inner += ticks[i].volume;
    traded += ticks[i].volume;
    ++trades;
  }
  // The traded volume in the unit of the order volumes; the trade count in whole trades of 1/10000, as the board
  // shows counts with four decimals.
  return {{40, outer * 3}, {41, outer * 2}, {42, inner * 3}, {43, inner * 2}, {97, traded},
          {98, trades * kSimBoardCountUnit}, {14, outer}, {15, inner}, {56, outer}, {57, inner}, {58, trades},
          {59, outer / 2}, {60, inner / 2}};
}

// Both tallies must hold each listed field, since at() throws on a missing one.
SimFieldValues Difference(const SimFieldValues& now, const SimFieldValues& base, std::initializer_list<int> fields) {
  SimFieldValues out;
  for (int f : fields) out[f] = now.at(f) - base.at(f);
  return out;
}

}  // namespace

SimFieldValues SimIndexBoardFields(const CSimMarket& market, const SimSymbol& symbol) {
  if (!IsTaiwanIndex(symbol)) return {};
  const CSimTickLog& ticks = market.Ticks(symbol);
  SimFieldValues f = IndexCounts(ticks, ticks.size());
  // Fields 14 and 15 are tallied for the second view's difference and are not part of the board
  // fields.
  f.erase(14);
  f.erase(15);
  f[115] = 1;
  return f;
}

std::optional<SimSeriesRecord> SimOpeningToday(const CSimMarket& market, const SimSymbol& symbol,
                                               const std::string& marketText) {
  // Without a trade there is no date to ask for, so the result is empty until the day's first
  // trade.
  const CSimTickLog& ticks = market.Ticks(symbol);
  if (ticks.empty()) return std::nullopt;
  const int date = CSimUniverse::TradeDateOf(symbol, ticks[0].timeMs);
  const std::vector<SimSeriesRecord> today =
      CSimSeries::Records(market.Seed(), kSimOpeningDataType, symbol, marketText, {date}, SimPeriod::Day);
  if (today.empty()) return std::nullopt;
  return today[0];
}

bool HasSimOpeningSeries(const SimSymbol& symbol, int series) {
  // A symbol with a breadth series under this number is left to that series.
  return series == kSimSeriesOpening && !HasSimBreadthSeries(symbol, series) &&
         (symbol.type == kSimTypeStock || symbol.type == kSimTypeSectorIndex || symbol.type == kSimTypeHKSecurity);
}

std::vector<SimFieldValues> SimBoardSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                           size_t from) {
  std::vector<SimFieldValues> out;
  const CSimTickLog& ticks = market.Ticks(symbol);
  if (HasSimOpeningSeries(symbol, series)) {
    // The series has a single record a day, so a reader starting past the first gets nothing.
    if (from > 0) return out;
    // Today's record of the server's opening history, so that today continues the past days' values.
    const std::optional<SimSeriesRecord> today = SimOpeningToday(market, symbol, kSimOpeningWholeMarket);
    if (!today) return out;
    // ticks[0] exists here because SimOpeningToday returns a record only when there are trades.
    out.push_back({{kSimBoardTradeSeconds, SimSecondsOfDay(ticks[0].time)},
                   {kSimTickFieldBidOrderVolume, static_cast<std::int64_t>(today->value[0])},
                   {kSimTickFieldAskOrderVolume, static_cast<std::int64_t>(today->value[1])}});
    return out;
  }
  // Must come before the general case below, which returns for every symbol on this series.
  if (series == kSimSeriesExcluded && HasSimNotes(symbol)) return SimTimeSalesSeries(market, symbol, series);
  if (series == kSimSeriesExcluded) {
    if (symbol.exchange == kSimBoardTaiwanStockExchange && symbol.kind == SimKind::Stock && !ticks.empty())
      out.push_back({{kSimBoardTrialMark, kSimTrialMatchCode}, {kSimBoardTrialIndex, 0}});
    return out;
  }
  if (series == kSimSeriesSecondView || series == kSimSeriesSecondViewFlow) {
    // Leaving on an empty log also keeps ticks.back() below valid.
    if (!IsTaiwanIndex(symbol) || ticks.empty()) return out;
    // The base is the first two tenths of the trades, rounded down: 23 trades give 4, and fewer
    // than 5 give 0, so the difference then covers the whole day.
    const size_t second = ticks.size() * 2 / kSimBoardTenths;
    const SimFieldValues base2 = IndexCounts(ticks, second);
    const SimFieldValues all = IndexCounts(ticks, ticks.size());
    if (series == kSimSeriesSecondView) out.push_back(Difference(all, base2, {14, 15}));
    // Fields 59 and 60 are differences of halves already rounded down: outer volumes of 8 and 3
    // give 4 - 1 = 3, not 5 / 2 = 2.
    if (series == kSimSeriesSecondViewFlow) out.push_back(Difference(all, base2, {56, 57, 58, 59, 60}));
    const int t = ticks.back().time;
    for (SimFieldValues& v : out) v[kSimBoardTradeSeconds] = SimSecondsOfDay(t);
    return out;
  }
  if (series != kSimSeriesBrokerQueue || symbol.exchange != kSimBoardHongKongExchange) return out;
  const SimQuote q = market.Quote(symbol);
  // The queue changes with each trade: drawn from the market's seed, the symbol and the trades so far.
  CSimRandom random(market.Seed() * 1000003 + static_cast<std::uint64_t>(symbol.index) * 7919 + ticks.size());
  std::vector<std::int64_t> levels;
  std::vector<std::int64_t> numbers;
  std::vector<std::int64_t> counts;
  int bids = 0;
  int asks = 0;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < kSimBoardLevels; ++i) {
      const std::int64_t price = side == 0 ? q.best5.bid[i] : q.best5.ask[i];
      const std::int64_t volume = side == 0 ? q.best5.bidVolume[i] : q.best5.askVolume[i];
      // The first level without a price ends its side, so bids and asks count the unbroken levels
      // from the top.
      if (price <= 0) break;
      // The draws share one generator, so adding, dropping or reordering one changes all later
      // values of the queue for the same seed.
      const int brokers = static_cast<int>(random.Range(0, 4));
      levels.insert(levels.end(), {price, volume, brokers});
      for (int b = 0; b < brokers; ++b) numbers.push_back(kSimBrokerFirst + random.Below(kSimBrokerCount));
      // A level has at least as many orders as brokers listed.
      counts.push_back(brokers + random.Range(0, 3));
      (side == 0 ? bids : asks) += 1;
    }
  }
  // The order counts of the ask side follow only when five bid counts were given.
  if (bids < kSimBoardLevels) counts.resize(static_cast<size_t>(bids));
  // The order is the format: two level counts, then price, volume and broker number count per
  // level, then the broker numbers, then the order counts. A reader finds where the broker numbers
  // end by adding up the levels' broker counts.
  std::vector<std::int64_t> entries = {bids, asks};
  entries.insert(entries.end(), levels.begin(), levels.end());
  entries.insert(entries.end(), numbers.begin(), numbers.end());
  entries.insert(entries.end(), counts.begin(), counts.end());
  // Each entry becomes a row of its own, so even a quote without prices gives two rows, both 0.
  for (std::int64_t e : entries) out.push_back({{48, e}});
  return out;
}

std::vector<std::vector<std::string>> SimBrokerNames() {
  std::vector<std::vector<std::string>> names;
  // The part changes with every broker and the tail with every eighth: i = 9 gives code 1010 with
  // the second part and the second tail.
  for (int i = 0; i < kSimBrokerCount; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", kSimBrokerFirst + i);
    const std::string name = std::string(kSimBrokerNameParts[i % std::size(kSimBrokerNameParts)]) +
                             kSimBrokerNameTails[i / std::size(kSimBrokerNameParts) % std::size(kSimBrokerNameTails)] +
                             "有限公司";
    names.push_back({code, code, name});
  }
  return names;
}
