#include "sim/market/SimTradeTableSeries.h"

#include "sim/market/SimConstants.h"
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
    out.push_back(std::move(kept));
  }
  return out;
}

}  // namespace

bool IsSimTradeTableSeries(int series) { return series == kSimSeriesTradeTable || series == kSimSeriesOrderStats; }

std::vector<SimFieldValues> SimTradeTableSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                size_t from) {
  if (series == kSimSeriesOrderStats)
    return Keep(SimTickSeries(market, symbol, kSimSeriesOrderTotals, from), kStatFields, std::size(kStatFields));
  if (series != kSimSeriesTradeTable) return {};
  const std::vector<SimFieldValues> trades = SimTickSeries(market, symbol, kSimSeriesTrades, from);
  std::vector<SimFieldValues> out = Keep(trades, kTradeFields, std::size(kTradeFields));
  for (size_t i = 0; i < out.size(); ++i) {
    const std::int64_t side = trades[i].at(kSimFieldLastSide);
    out[i][kSimFieldLastSide] = side == kSimSideInner ? kTableSideBid : side == kSimSideOuter ? kTableSideAsk
                                                                                               : kTableSideNone;
  }
  return out;
}

SimFieldValues SimDepthLevelFields(const SimFieldValues& quote, const SimSymbol& symbol) {
  SimFieldValues out;
  if (symbol.type != kSimTypeFutures && symbol.type != kSimTypeOption) return out;
  for (size_t part = 0; part < std::size(kBookFirst); ++part)
    for (int level = 0; level < kLevels; ++level)
      if (auto found = quote.find(kBookFirst[part] + level); found != quote.end())
        out[kDepthFirst[part] + level] = found->second;
  return out;
}
