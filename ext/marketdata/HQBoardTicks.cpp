#include "ext/marketdata/HQBoardTicks.h"

#include <algorithm>
#include <cmath>

#include "ext/marketdata/HQLibrary.h"
#include "ext/symbols/FieldNumbers.h"
#include "sim/market/SimBoardSeries.h"
#include "sim/market/SimBrokerQuotes.h"
#include "sim/market/SimBookDetail.h"
#include "sim/market/SimBreadth.h"
#include "sim/market/SimMarketStats.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimTickFields.h"
#include "sim/market/SimTimeSalesSeries.h"
#include "sim/market/SimTradeTableSeries.h"

namespace {

bool IsOptionSeries(int series) { return series == kSimSeriesOptionCalc || series == kSimSeriesOptionSpot; }

// The series made from the day's trades, read from an index on: trades, sided trades, order totals, minutes,
// and an option's calculator values and spot at each of its trades.
bool IsDaySeries(int series) {
  return series == kSimSeriesTrades || series == kSimSeriesSidedTrades || series == kSimSeriesOrderTotals ||
         series == kSimSeriesMinutes || IsOptionSeries(series) || IsSimTradeTableSeries(series);
}

// The fields of the day series that are prices (and price differences), given at the symbol's decimals.
bool IsDayPriceField(int series, int field) {
  if (series == kSimSeriesMinutes)
    return field == kFieldLast || (field >= kMinuteFieldOpen && field <= kMinuteFieldClose) ||
           field == kMinuteFieldBasis;
  return series != kSimSeriesOrderTotals && !IsOptionSeries(series) &&
         (field == kFieldLast || field == kFieldBid || field == kFieldAsk || field == kTickFieldBasis);
}

// The symbol a table's entry names by its position in the universe (the trade table's its own, a related-symbols
// table's another); null for other series.
const SimSymbol* RelatedSymbolOf(int series, const SimFieldValues& values) {
  if (series != kSimSeriesTradeTable && series != kSimSeriesRelatedTrades && !IsSimRelatedWholeSeries(series))
    return nullptr;
  const auto found = values.find(kSimFieldRelatedSymbol);
  const auto& symbols = hqlib::Lib().Universe().Symbols();
  if (found == values.end() || found->second < 0 || static_cast<size_t>(found->second) >= symbols.size()) return nullptr;
  return &symbols[static_cast<size_t>(found->second)];
}

}  // namespace

BOOL HQGetBoardTicks(const std::string& id, int series, int from, std::vector<HQTickEntry>* entries) {
  if (entries == nullptr) return FALSE;
  entries->clear();
  const SimSymbol* s = hqlib::Lib().Universe().Find(id);
  if (s == nullptr || hqlib::Fails(HQOp::GetTicks)) return FALSE;
  const bool trades = IsDaySeries(series);
  const bool stats = IsSimMarketStatsSeries(series);
  // The market's breadth: the index's series grow with its trades, the breadth symbol's one entry comes whole.
  const bool breadth = HasSimBreadthSeries(*s, series);
  // The simulated matching and a market's statistics grow with the trades and are read from an index on too; the
  // pre-market matches and the notes come whole.
  const bool opening = HasSimOpeningSeries(*s, series);
  const bool fromIndex = trades || stats || (breadth && IsSimBreadthIndexSeries(series)) ||
                         series == kSimSeriesSimulated || opening;
  // A stock with quoting brokers has their quotes under the broker queue's number.
  const bool brokerQuotes = series == kSimSeriesBrokerQuotes && IsSimBrokerQuoteSymbol(*s);
  const bool prices = trades || IsSimTimeSalesSeries(series) || IsSimRelatedWholeSeries(series) || series == kSimSeriesExcluded ||
                      series == kSimSeriesBookDetail || brokerQuotes;
  const size_t first = static_cast<size_t>(std::max(from, 0));
  // Trades are made from `first` on only: a notification's read costs its new trades, not the day's.
  const std::vector<SimFieldValues> values = hqlib::Lib().WithMarket([&](CSimMarket& m) {
    if (IsSimTimeSalesSeries(series)) return SimTimeSalesSeries(m, *s, series, first);
    if (IsSimTradeTableSeries(series)) return SimTradeTableSeries(m, *s, series, first);
    if (IsSimRelatedWholeSeries(series)) return SimTradeTableSeries(m, *s, series);
    if (stats) return SimMarketStatsSeries(m, *s, series, first);
    if (breadth) return SimBreadthSeries(m, *s, series, IsSimBreadthIndexSeries(series) ? first : 0);
    if (series == kSimSeriesBookDetail) return SimBookDetail(m, *s);
    if (brokerQuotes) return SimBrokerQuoteSeries(m, *s);
    if (opening) return SimBoardSeries(m, *s, series, first);
    return trades ? SimTickSeries(m, *s, series, first) : SimBoardSeries(m, *s, series);
  });
  const size_t offset = fromIndex ? first : 0;
  // In the broker queue the level prices are the first entry of each level's three.
  const bool queue = series == kSimSeriesBrokerQueue && !brokerQuotes;
  const std::int64_t bidLevels = queue && !values.empty() ? values[0].at(48) : 0;
  const std::int64_t askLevels = queue && values.size() > 1 ? values[1].at(48) : 0;
  entries->reserve(values.size());
  for (size_t i = fromIndex ? first : 0; i < offset + values.size(); ++i) {
    HQTickEntry entry;
    entry.reserve(values[i - offset].size());
    // An entry naming a related symbol gives its prices at that symbol's decimals.
    int decimals = s->decimals;
    const SimSymbol* named = RelatedSymbolOf(series, values[i - offset]);
    if (named != nullptr) decimals = named->decimals;
    for (const auto& [field, raw] : values[i - offset]) {
      bool price = prices && (brokerQuotes ? field == kFieldLast : IsDayPriceField(series, field));
      if (queue && i >= 2 && static_cast<std::int64_t>(i) < 2 + 3 * (bidLevels + askLevels))
        price = (i - 2) % 3 == 0;
      const bool remark = trades && field == kSimTickFieldRemark;
      std::string text = remark ? SimRateRemarkText(static_cast<int>(raw)) : std::string();
      if (named != nullptr && field == kSimFieldRelatedSymbol) text = named->id;
      if (named != nullptr && field == kSimFieldTableMarker) text = SimTableMarkerText(raw);
      entry.push_back({field, price ? hqlib::ScaledPrice(raw, decimals) : static_cast<int>(raw), text});
    }
    entries->push_back(std::move(entry));
  }
  return TRUE;
}

BOOL HQGetBoardTickCount(const std::string& id, int series, int* count) {
  if (count == nullptr) return FALSE;
  const SimSymbol* s = hqlib::Lib().Universe().Find(id);
  if (s == nullptr || hqlib::Fails(HQOp::GetTicks)) return FALSE;
  *count = hqlib::Lib().WithMarket([&](CSimMarket& m) {
    if (series == kSimSeriesMinutes) return static_cast<int>(m.OneMinuteBars(*s).size());
    // Only the chain's options have their trades' calculator values.
    if (IsOptionSeries(series)) return SimChainContractOf(s->id) != nullptr ? static_cast<int>(m.Ticks(*s).size()) : 0;
    if (IsDaySeries(series)) return static_cast<int>(m.Ticks(*s).size());
    if (IsSimMarketStatsSeries(series)) return IsSimMarketStatsSymbol(*s) ? static_cast<int>(m.Ticks(*s).size()) : 0;
    if (HasSimBreadthSeries(*s, series)) return SimBreadthSeriesCount(m, *s, series);
    if (IsSimTimeSalesSeries(series)) return static_cast<int>(SimTimeSalesSeries(m, *s, series).size());
    if (IsSimRelatedWholeSeries(series)) return static_cast<int>(SimTradeTableSeries(m, *s, series).size());
    if (series == kSimSeriesBookDetail) return static_cast<int>(SimBookDetail(m, *s).size());
    if (series == kSimSeriesBrokerQuotes && IsSimBrokerQuoteSymbol(*s))
      return static_cast<int>(SimBrokerQuoteSeries(m, *s).size());
    return static_cast<int>(SimBoardSeries(m, *s, series).size());
  });
  return TRUE;
}

BOOL HQGetBrokerNames(std::vector<std::vector<std::string>>* rows) {
  if (rows == nullptr) return FALSE;
  *rows = SimBrokerNames();
  return TRUE;
}
