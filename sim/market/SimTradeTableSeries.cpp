/*
 * Shapes the market's trades and quotes into the rows of the tick table and the depth view,
 * holding no state of its own. SimTradeTableSeries chooses by series number: the trade table and
 * the order statistics are cut down from what SimTickSeries returns, the related trades are
 * derived from the symbol's own trade log, and the two whole series read the related symbols
 * themselves. All three related series take their symbols, and the order of them, from
 * SimTableRelatedSymbols. For the series with one entry per trade, `from` is a trade's index in
 * the day, and groups and markers are counted from that index so that partial requests join up.
 */
#include "sim/market/SimTradeTableSeries.h"

#include <algorithm>

#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kStatFields[] = {kSimFieldLastTime, 40, 41, 42, 43};
constexpr int kTradeFields[] = {kSimFieldLastTime, kSimFieldLast, kSimFieldBid, kSimFieldAsk, kSimFieldLastVolume,
                                kSimFieldDayVolume};
// The table's side codes.
constexpr std::int64_t kTableSideBid = 1;
constexpr std::int64_t kTableSideAsk = 2;
constexpr std::int64_t kTableSideNone = 0;
// The book's fields the depth levels copy: bid prices, bid volumes, ask prices, ask volumes, five each.
constexpr int kBookFirst[] = {17, 22, 27, 32};
// Paired with kBookFirst by position, so both lists must keep the same order and length.
constexpr int kDepthFirst[] = {kSimFieldDepthBidFirst, kSimFieldDepthBidVolumeFirst, kSimFieldDepthAskFirst,
                               kSimFieldDepthAskVolumeFirst};
constexpr int kLevels = 5;

// Only the listed fields of each entry.
std::vector<SimFieldValues> Keep(const std::vector<SimFieldValues>& entries, const int* fields, size_t count) {
  std::vector<SimFieldValues> out;
  out.reserve(entries.size());
  for (const SimFieldValues& entry : entries) {
    SimFieldValues kept;
    for (size_t i = 0; i < count; ++i)
      if (auto found = entry.find(fields[i]); found != entry.end()) kept[fields[i]] = found->second;
    // An entry is pushed even if none of the fields were found, which keeps the output in step
    // with the input; SimTradeTableSeries pairs the two by index.
    out.push_back(std::move(kept));
  }
  return out;
}

// The related symbols a table lists, and the trades a group of the related trades holds.
constexpr size_t kRelatedCount = 6;
constexpr size_t kTradesPerGroup = 3;
constexpr int kRelatedBookFlagBid = 0;
constexpr int kRelatedBookFlagAsk = 1;

// The trade's marker, on the trades that carry one.
void MarkTrade(SimFieldValues& entry, size_t trade) {
  // The index must be the trade's place in the day, not in the returned slice, or the markers
  // would shift with `from`.
  if (trade % kSimTableMarkerEvery == kSimTableMarkerAt) entry[kSimFieldTableMarker] = kSimTableMarkerMaker;
}

std::vector<SimFieldValues> RelatedTrades(const CSimMarket& market, const SimSymbol& symbol, size_t from) {
  std::vector<SimFieldValues> out;
  const std::vector<const SimSymbol*> related = SimTableRelatedSymbols(market, symbol);
  const std::int64_t reference = market.Quote(symbol).prevClose;
  // Both values are divisors in the loop: the list's size in the choice of symbol, the reference
  // in the moved price.
  if (related.empty() || reference <= 0) return out;
  const CSimTickLog& ticks = market.Ticks(symbol);
  for (size_t i = from; i < ticks.size(); ++i) {
    // Three trades in a row go to one related symbol, then the next takes over. With six of them,
    // trades 0 to 2 go to the first, 3 to 5 to the second, and trade 18 comes back to the first as
    // group 6.
    const SimSymbol& other = *related[i / kTradesPerGroup % related.size()];
    const std::int64_t otherReference = market.Quote(other).prevClose;
    // The related price moves by the symbol's own share from its reference, on the related symbol's grid.
    const std::int64_t moved = otherReference + (ticks[i].price - reference) * otherReference / reference;
    // The product above is divided last, since the share alone would be cut to 0 in integers. A
    // rise from 23000 to 23023 takes a related reference of 1148 to 11491480 in price units; with
    // a tick of 500 the entry below cuts that to 11491000, or 1149.10.
    const std::int64_t tick = CSimUniverse::TickSize(other.rule, moved);
    out.push_back({{kSimFieldLastTime, SimSecondsOfDay(ticks[i].time)},
                   {kSimFieldRelatedSymbol, other.index},
                   {kSimFieldLast, tick > 0 ? moved / tick * tick : moved},
                   {kSimFieldLastVolume, ticks[i].volume},
                   {kSimFieldRelatedGroup, static_cast<std::int64_t>(i / kTradesPerGroup)}});
    MarkTrade(out.back(), i);
  }
  return out;
}

// Gives one entry per related symbol for the quotes and two for the last trades, in the order of
// the related list.
std::vector<SimFieldValues> RelatedWhole(const CSimMarket& market, const SimSymbol& symbol, int series) {
  std::vector<SimFieldValues> out;
  const std::vector<const SimSymbol*> related = SimTableRelatedSymbols(market, symbol);
  for (size_t k = 0; k < related.size(); ++k) {
    const SimQuote q = market.Quote(*related[k]);
    if (series == kSimSeriesRelatedQuotes) {
      out.push_back({{kSimFieldRelatedSymbol, related[k]->index},
                     {kSimFieldBid, q.best5.bid[0]},
                     {kSimFieldAsk, q.best5.ask[0]},
                     {kSimFieldBestBidVolume, q.best5.bidVolume[0]},
                     {kSimFieldBestAskVolume, q.best5.askVolume[0]}});
      continue;
    }
    const CSimTickLog& ticks = market.Ticks(*related[k]);
    // The log may be empty, so the last trade is read only after that check. A symbol without
    // trades, or whose last trade met neither side, gets the bid flag below, as only the outer
    // side maps to the ask.
    const int side = ticks.empty() ? kSimSideNone : SimTradeSide(ticks[ticks.size() - 1]);
    // The two entries are identical and share one group number, so six related symbols make twelve
    // entries in groups 0 to 5.
    for (int copy = 0; copy < 2; ++copy)
      out.push_back({{kSimFieldRelatedSymbol, related[k]->index},
                     {kSimTickFieldBookSide, side == kSimSideOuter ? kRelatedBookFlagAsk : kRelatedBookFlagBid},
                     {kSimFieldLast, q.last},
                     {kSimFieldLastVolume, q.lastVolume},
                     {kSimFieldRelatedGroup, static_cast<std::int64_t>(k)}});
  }
  return out;
}

}  // namespace

const char* SimTableMarkerText(std::int64_t code) { return code == kSimTableMarkerMaker ? "M" : ""; }

// These series have one entry per trade and can be continued from an index; those of
// IsSimRelatedWholeSeries ignore it. SimTradeTableSeries answers both kinds.
bool IsSimTradeTableSeries(int series) {
  return series == kSimSeriesTradeTable || series == kSimSeriesOrderStats || series == kSimSeriesRelatedTrades;
}

bool IsSimRelatedWholeSeries(int series) {
  return series == kSimSeriesRelatedLast || series == kSimSeriesRelatedQuotes;
}

std::vector<const SimSymbol*> SimTableRelatedSymbols(const CSimMarket& market, const SimSymbol& symbol) {
  std::vector<const SimSymbol*> same;
  // Only the futures and options keep tables of related symbols: a stock's feed stays as it was.
  if (symbol.type != kSimTypeFutures && symbol.type != kSimTypeOption) return same;
  // OfExchange keeps the universe's order, which the neighbour search below depends on. The
  // pointers are to the universe's own symbols, not to copies.
  for (const SimSymbol* s : market.Universe().OfExchange(symbol.exchange))
    if (s->type == symbol.type) same.push_back(s);
  std::vector<const SimSymbol*> out;
  // By its position: the symbol may come from another copy of the universe than the market's.
  const auto at = std::find_if(same.begin(), same.end(), [&](const SimSymbol* s) { return s->index == symbol.index; });
  if (at == same.end()) return out;
  // Starting at 1 and stopping short of the full circle leaves out the symbol itself and any
  // repeat. At position 5 of 8 the result is 6, 7, 0, 1, 2, 3; in a list of 4, position 2 gets
  // just 3, 0, 1.
  for (size_t k = 1; k < same.size() && out.size() < kRelatedCount; ++k)
    out.push_back(same[(static_cast<size_t>(at - same.begin()) + k) % same.size()]);
  return out;
}

std::vector<SimFieldValues> SimTradeTableSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                size_t from) {
  if (series == kSimSeriesRelatedTrades) return RelatedTrades(market, symbol, from);
  if (IsSimRelatedWholeSeries(series)) return RelatedWhole(market, symbol, series);
  if (series == kSimSeriesOrderStats)
    return Keep(SimTickSeries(market, symbol, kSimSeriesOrderTotals, from), kStatFields, std::size(kStatFields));
  if (series != kSimSeriesTradeTable) return {};
  const std::vector<SimFieldValues> trades = SimTickSeries(market, symbol, kSimSeriesTrades, from);
  std::vector<SimFieldValues> out = Keep(trades, kTradeFields, std::size(kTradeFields));
  for (size_t i = 0; i < out.size(); ++i) {
    // The side is read from the uncut trade because kTradeFields leaves it out; it is then written
    // back in the table's own codes.
    const std::int64_t side = trades[i].at(kSimFieldLastSide);
    out[i][kSimFieldLastSide] = side == kSimSideInner ? kTableSideBid : side == kSimSideOuter ? kTableSideAsk
                                                                                               : kTableSideNone;
    out[i][kSimFieldRelatedSymbol] = symbol.index;
    // A quoted rate's entries name the dealer who posted the quote, as its trades do.
    if (const auto remark = trades[i].find(kSimTickFieldRemark); remark != trades[i].end())
      out[i][kSimTickFieldRemark] = remark->second;
    // The slice starts at `from`, so adding it restores the day's index: with `from` 20, entry 12
    // is trade 32 and gets the marker.
    MarkTrade(out[i], from + i);
  }
  return out;
}

// Copies level by level between the two numberings: the fourth bid volume is field 22 + 3 = 25 in
// the quote and 402 + 3 = 405 here. A level the quote lacks is left out, not set to 0.
SimFieldValues SimDepthLevelFields(const SimFieldValues& quote, const SimSymbol& symbol) {
  SimFieldValues out;
  if (symbol.type != kSimTypeFutures && symbol.type != kSimTypeOption) return out;
  for (size_t part = 0; part < std::size(kBookFirst); ++part)
    for (int level = 0; level < kLevels; ++level)
      if (auto found = quote.find(kBookFirst[part] + level); found != quote.end())
        out[kDepthFirst[part] + level] = found->second;
  return out;
}
