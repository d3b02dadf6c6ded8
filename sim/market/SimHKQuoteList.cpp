/*
 * Supplies the quote list's extra data for Hong Kong stocks: past closes taken from the day bars,
 * and company figures drawn from a seeded stream and scaled by the stock's prices. Both entry
 * points share one test of which symbols qualify and return empty for the rest.
 */
#include "sim/market/SimHKQuoteList.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"

namespace {

constexpr std::uint64_t kQuoteListStream = 0x484b51554f54454cull;
constexpr int kEarningsPermilleMin = 30;
constexpr int kEarningsPermilleMax = 90;
constexpr int kSharesHundredthsMin = 50;
constexpr int kSharesHundredthsMax = 25000;
constexpr std::array<int, 5> kBoardLots = {100, 200, 400, 500, 1000};
constexpr int kDividendDaysMin = 30;
constexpr int kDividendDaysMax = 120;
constexpr int kDividendPermilleMin = 10;
constexpr int kDividendPermilleMax = 40;
constexpr std::ptrdiff_t kYearTradingDays = 250;
// Divides a market price down to 1/100 of the currency.
constexpr std::int64_t kHundredthsPerPrice = kSimPriceScale / 100;

bool HasQuoteList(const SimSymbol& symbol) { return symbol.exchange == kSimExchHK && symbol.kind == SimKind::Stock; }

}  // namespace

std::vector<SimDailyClose> SimDailyCloses(CSimMarket& market, const SimSymbol& symbol) {
  std::vector<SimDailyClose> closes;
  if (!HasQuoteList(symbol)) return closes;
  const std::vector<SimBar> past = market.PastDayBars(symbol);
  // The day bars run oldest first, so walking them backwards gives newest first.
  for (auto bar = past.rbegin(); bar != past.rend(); ++bar)
    closes.push_back({bar->date, {SimPriceText(bar->close, symbol.decimals)}});
  return closes;
}

SimFieldValues SimHKQuoteListFields(CSimMarket& market, const SimSymbol& symbol) {
  SimFieldValues fields;
  if (!HasQuoteList(symbol)) return fields;
  // The symbol's own stream: the same figures all day and every day of a seed.
  CSimRandom r(CSimRandom::Derive(market.Seed() ^ kQuoteListStream, static_cast<std::uint64_t>(symbol.index)));
  const std::int64_t base = symbol.basePrice / kHundredthsPerPrice;
  // A base of 50.00 is 5000 here; a draw of 60 per mille gives 300, earnings of 3.00 a share.
  fields[kSimFieldEarnings] = base * r.Range(kEarningsPermilleMin, kEarningsPermilleMax) / 1000;
  fields[kSimFieldSharesInIssue] = r.Range(kSharesHundredthsMin, kSharesHundredthsMax);
  fields[kSimFieldBoardLot] = kBoardLots[static_cast<size_t>(r.Below(static_cast<std::int64_t>(kBoardLots.size())))];
  // Both dividend draws are made before the history is looked at, so the stream is used the same
  // way with or without past bars.
  const int dividendDays = static_cast<int>(r.Range(kDividendDaysMin, kDividendDaysMax));
  const std::int64_t dividendPermille = r.Range(kDividendPermilleMin, kDividendPermilleMax);
  const std::vector<SimBar> past = market.PastDayBars(symbol);
  if (!past.empty()) {
    // The year is its last trading days.
    const auto from = past.end() - std::min<std::ptrdiff_t>(kYearTradingDays, static_cast<std::ptrdiff_t>(past.size()));
    const auto high = std::max_element(from, past.end(), [](const SimBar& a, const SimBar& b) { return a.high < b.high; });
    const auto low = std::min_element(from, past.end(), [](const SimBar& a, const SimBar& b) { return a.low < b.low; });
    // High and low stay in the market's price scale, unlike the dividend below, which is in 1/100.
    fields[kSimInfoYearHigh] = high->high;
    fields[kSimInfoYearLow] = low->low;
    // A last close of 80.00 becomes 8000, and 25 per mille of it is 200, a dividend of 2.00.
    // Without past bars this field and the year's range are absent.
    fields[kSimInfoDividend] = past.back().close / kHundredthsPerPrice * dividendPermille / 1000;
  }
  // Adding to a day number carries the date correctly over month and year ends.
  fields[kSimInfoDividendDate] = CSimClock::DateOfDay(CSimClock::DayNumber(market.TodayOf(symbol)) + dividendDays);
  return fields;
}
