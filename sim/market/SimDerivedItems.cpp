#include "sim/market/SimDerivedItems.h"

#include "sim/market/SimRelatedFutures.h"
#include "sim/market/SimSectors.h"
#include "sim/market/SimUniverse.h"

namespace {
constexpr const char* kRelatedTitle = "相關商品";
constexpr const char* kCompareTitle = "比較商品";
}  // namespace

std::vector<std::vector<std::string>> SimDerivedDBRows(const CSimUniverse& universe, const SimSymbol& symbol,
                                                       int startDate) {
  std::vector<std::vector<std::string>> rows;
  std::string related;
  for (const SimSymbol* warrant : universe.WarrantsOn(symbol.id)) related += (related.empty() ? "" : ",") + warrant->id;
  for (const std::string& future : SimRelatedFutures(universe, symbol, startDate))
    related += (related.empty() ? "" : ",") + future;
  if (!related.empty()) rows.push_back({kSimDerivedRelatedKind, kRelatedTitle, related});
  // The sector's other members, as the sector pane's peers give them.
  const std::vector<std::vector<std::string>> peers = SimSectorDBRows(universe, symbol.id, kSimDBMemberPeers);
  if (!peers.empty() && !peers.front().empty() && !peers.front().front().empty())
    rows.push_back({kSimDerivedCompareKind, kCompareTitle, peers.front().front()});
  return rows;
}
