#include "sim/market/SimPriceVolume.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimUniverse.h"

namespace {

// Parts of a past day's volume in fifths: the steps of its range take four, the range row one.
constexpr std::int64_t kRangeFifths = 1;
constexpr std::int64_t kFifths = 5;

using Rows = std::vector<SimPriceVolumeRow>;

// The market counts stocks in lots; the rows give shares, which the reader turns into lots by the symbol's unit.
std::string SharesText(const SimSymbol& symbol, std::int64_t lots) {
  return std::to_string(lots * std::max(symbol.lot, 1));
}

void AddDayRows(const SimSymbol& symbol, const SimBar& day, Rows& rows) {
  if (day.volume <= 0 || day.high <= 0) return;
  std::int64_t step = std::max<std::int64_t>(1, CSimUniverse::TickSize(symbol.rule, day.low));
  while ((day.high - day.low) / step + 1 > kSimPriceVolumeRowsPerDay) step *= 2;
  std::vector<std::int64_t> prices;
  for (std::int64_t p = day.low; p <= day.high; p += step) prices.push_back(p);
  // Weights fall by one for each step away from the close: the close's step weighs the most.
  const std::int64_t n = static_cast<std::int64_t>(prices.size());
  std::vector<std::int64_t> weights;
  std::int64_t total = 0;
  for (std::int64_t p : prices) {
    const std::int64_t away = (p > day.close ? p - day.close : day.close - p) / step;
    weights.push_back(std::max<std::int64_t>(1, n - away));
    total += weights.back();
  }
  const std::int64_t rangeVolume = day.volume * kRangeFifths / kFifths;
  const std::int64_t spread = day.volume - rangeVolume;
  std::int64_t given = 0;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    // The last step takes what the others' rounding left, so the day's rows add up to its volume.
    const std::int64_t v = i + 1 == prices.size() ? spread - given : spread * weights[i] / total;
    given += v;
    if (v > 0) rows.push_back({0, {SimPriceText(prices[i], symbol.decimals), SharesText(symbol, v)}});
  }
  if (rangeVolume > 0)
    rows.push_back({0,
                    {SimPriceText(day.close, symbol.decimals), SharesText(symbol, rangeVolume),
                     SimPriceText(day.low, symbol.decimals), SimPriceText(day.high, symbol.decimals)}});
}

// Whether today's trading of the symbol is over: it traded today and the clock has passed its last session.
bool IsDayOver(CSimMarket& market, const SimSymbol& symbol) {
  if (symbol.sessions.empty() || market.Ticks(symbol).empty()) return false;
  const std::int64_t now = market.Clock().NowMs();
  if (CSimClock::DateOf(now) != market.TodayOf(symbol)) return false;
  const int end = symbol.sessions.back().end;
  return end < kSimMinutesPerDay && CSimClock::MinuteOfDay(now) >= end;
}

}  // namespace

std::vector<SimPriceVolumeRow> SimPriceVolumeRows(CSimMarket& market, const SimSymbol& symbol, bool dated) {
  Rows rows;
  const std::vector<SimBar> past = market.PastDayBars(symbol);
  if (past.empty()) return rows;
  const std::size_t first = past.size() > kSimPriceVolumeDays ? past.size() - kSimPriceVolumeDays : 0;
  for (std::size_t i = first; i < past.size(); ++i) AddDayRows(symbol, past[i], rows);
  if (!dated) return rows;
  int date = past.back().date;
  if (IsDayOver(market, symbol)) {
    std::map<std::int64_t, std::int64_t> today;
    for (const SimTick& t : market.Ticks(symbol))
      if (t.price > 0 && t.volume > 0) today[t.price] += t.volume;
    for (const auto& [price, volume] : today)
      rows.push_back({0, {SimPriceText(price, symbol.decimals), SharesText(symbol, volume)}});
    date = market.TodayOf(symbol);
  }
  for (SimPriceVolumeRow& row : rows) row.date = date;
  return rows;
}
