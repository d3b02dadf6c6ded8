/*
 * Works out a listed Taiwan stock's related futures in one function and derives both reports from
 * it, so the count in the attribute and the ids in the database row agree when both are asked with
 * the same startDate. Product months come first, sector futures after them, and an id enters the
 * list only when the universe can find it.
 */
#include "sim/market/SimRelatedFutures.h"

#include "sim/market/SimConstants.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimUniverse.h"

namespace {

// The sector futures and the industries of the listed stocks their indices hold.
struct SectorFutures {
  const char* id;
  std::vector<std::string> sectors;
};
const SectorFutures kSectorFutures[] = {
    {"EXF00.TF", {"半導體業", "其他電子業", "電子零組件業", "光電業", "電腦及週邊設備業", "通信網路業"}},
    {"FXF00.TF", {"金融保險業"}},
};
constexpr const char* kRelatedFuturesTitle = "相關期貨";
constexpr const char* kRelatedOptionsTitle = "相關選擇權";

bool IsListedStock(const SimSymbol& s) { return s.exchange == kSimExchTW && s.kind == SimKind::Stock && s.subExchange == "T"; }

}  // namespace

std::vector<std::string> SimRelatedFutures(const CSimUniverse& universe, const SimSymbol& symbol, int startDate) {
  std::vector<std::string> out;
  if (!IsListedStock(symbol)) return out;
  for (const SimOptionProduct& product : SimOptionProducts()) {
    if (product.spot != symbol.id || product.week != 0) continue;
    // A position whose alias is unknown, or whose contract the universe does not list, is skipped
    // without ending the loop, so the list can be shorter than product.months.
    for (int position = 1; position <= product.months; ++position) {
      const SimMonthFutures* alias = SimMonthFuturesOf(SimMonthAliasID(product, position));
      const std::string code = alias != nullptr ? SimMonthFuturesReadID(*alias, startDate) : std::string();
      if (!code.empty() && universe.Find(code) != nullptr) out.push_back(code);
    }
  }
  // Sector names are compared as exact text, and no name stands under both futures, so a stock
  // gains at most one sector future here.
  for (const SectorFutures& futures : kSectorFutures)
    for (const std::string& sector : futures.sectors)
      if (sector == symbol.sector && universe.Find(futures.id) != nullptr) out.push_back(futures.id);
  return out;
}

std::string SimRelatedFuturesAttr(const CSimUniverse& universe, const SimSymbol& symbol, int startDate) {
  const size_t count = SimRelatedFutures(universe, symbol, startDate).size();
  return count == 0 ? std::string() : "V1=" + std::to_string(count);
}

std::vector<std::vector<std::string>> SimRelatedDBRows(const CSimUniverse& universe, const SimSymbol& symbol,
                                                       int startDate) {
  const std::vector<std::string> futures = SimRelatedFutures(universe, symbol, startDate);
  // A stock without futures gets no option row either, even when an option product on it exists.
  if (futures.empty()) return {};
  // The query: the ids joined with ",".
  std::string query;
  for (const std::string& id : futures) query += (query.empty() ? "" : ",") + id;
  std::vector<std::vector<std::string>> rows{{kSimRelatedFuturesItem, kRelatedFuturesTitle, query}};
  for (const SimOptionProduct& product : SimOptionProducts())
    if (product.spot == symbol.id && !product.hidden && universe.Find(product.symbol) != nullptr)
      rows.push_back({kSimRelatedOptionsItem, kRelatedOptionsTitle, product.symbol});
  return rows;
}
