/*
 * Turns a stock's ex-rights day into display rows, drawing a possible stock dividend from a stream
 * derived from the market seed and the symbol's index, so the result doesn't depend on what was
 * asked for before.
 */
#include "sim/market/SimExRightsItems.h"

#include <cstdio>

#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"

namespace {

constexpr std::uint64_t kExRightsItemStream = 0x4558524947485453ull;
// About one stock in this many with an ex-rights day also pays a stock dividend that day.
constexpr std::int64_t kStockDividendOneIn = 3;
// Shares given per thousand held, in steps of ten.
constexpr int kSharesPerThousandStep = 10;
// Two to ten steps of ten give 20 to 100 shares per thousand held.
constexpr int kSharesPerThousandStepsMin = 2;
constexpr int kSharesPerThousandStepsMax = 10;

std::string CashText(std::int64_t dividend, int decimals) {
  char text[64];
  // Prices are fixed-point integers: at a scale of 10000, 12500 with two decimals prints as 1.25.
  std::snprintf(text, sizeof text, "現金股利 每股 %.*f 元", decimals,
                static_cast<double>(dividend) / static_cast<double>(kSimPriceScale));
  return text;
}

}  // namespace

std::vector<SimExRightsItem> SimExRightsItems(CSimMarket& market, const SimSymbol& symbol) {
  std::vector<SimExRightsItem> items;
  const SimExRights ex = market.ExRightsOf(symbol);
  if (ex.date == 0) return items;
  const std::string date = std::to_string(ex.date);
  CSimRandom r(CSimRandom::Derive(market.Seed() ^ kExRightsItemStream, static_cast<std::uint64_t>(symbol.index)));
  // This draw comes first and the share count is drawn only when it hits; swapping them would
  // change the items of existing seeds.
  if (r.Below(kStockDividendOneIn) == 0) {
    const int shares =
        static_cast<int>(r.Range(kSharesPerThousandStepsMin, kSharesPerThousandStepsMax)) * kSharesPerThousandStep;
    items.push_back({ex.date, {date, "無償配股 每千股配 " + std::to_string(shares) + " 股",
                               std::to_string(kSimExRightsKindStock)}});
  }
  items.push_back({ex.date, {date, CashText(ex.dividend, symbol.decimals), std::to_string(kSimExRightsKindCash)}});
  return items;
}
