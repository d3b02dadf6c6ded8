#include "sim/market/SimMarketGroups.h"

#include <algorithm>
#include <tuple>

#include "platform/core/TextCompare.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr const char* kIndexOptionProduct = "TXO.TF";

// A sector alias and the listed contract it stands for.
struct SectorAlias {
  const char* id;
  const char* name;
  const char* contract;
};
constexpr SectorAlias kSectorAliases[] = {{"FITE*1.TF", "電子期近月", "EXF00.TF"}, {"FITF*1.TF", "金融期近月", "FXF00.TF"}};

constexpr const char* kNearFutures[] = {"FITXN*1.TF", "FIMTXN*1.TF", "FITE*1.TF", "FITF*1.TF"};

std::string Joined(const std::vector<std::string>& ids) {
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> SimMarketGroupRows(const CSimUniverse& universe) {
  std::vector<std::string> futures;
  for (const char* id : kNearFutures)
    if (universe.Find(id) != nullptr) futures.emplace_back(id);
  const int product = SimOptionProductOf(kIndexOptionProduct);
  std::vector<std::tuple<int, char, std::string>> options;
  for (const SimSymbol& s : universe.Symbols()) {
    const SimChainContract* c = SimChainContractOf(s.id);
    if (c != nullptr && c->product == product && c->month == 0 && c->week == 0) options.emplace_back(c->strike, c->side, s.id);
  }
  // 'C' sorts before 'P': the call before the put of each strike.
  std::sort(options.begin(), options.end());
  std::vector<std::string> optionIds;
  for (const auto& option : options) optionIds.push_back(std::get<2>(option));
  std::vector<std::string> hkIndexes;
  std::vector<std::string> hkStocks;
  for (const SimSymbol& s : universe.Symbols()) {
    if (s.exchange != kSimExchHK) continue;
    if (s.kind == SimKind::Index) hkIndexes.push_back(s.id);
    else if (s.kind == SimKind::Stock) hkStocks.push_back(s.id);
  }
  return {{kSimFuturesMarketGroup, "期貨市場", kSimNearFuturesGroup, "近月期貨", Joined(futures)},
          {kSimFuturesMarketGroup, "期貨市場", kSimIndexOptionGroup, "臺指選擇權近月", Joined(optionIds)},
          {kSimHKMarketGroup, "港股市場", kSimHKIndexGroup, "港股指數", Joined(hkIndexes)},
          {kSimHKMarketGroup, "港股市場", kSimHKStockGroup, "港股", Joined(hkStocks)}};
}

std::vector<SimSymbol> SimSectorAliasSymbols(const CSimUniverse& listed) {
  std::vector<SimSymbol> out;
  for (const SectorAlias& alias : kSectorAliases) {
    const SimSymbol* contract = listed.Find(alias.contract);
    if (contract == nullptr || listed.Find(alias.id) != nullptr) continue;
    SimSymbol s = *contract;
    s.id = alias.id;
    s.code = s.id.substr(0, s.id.find('.'));
    // Its own trade id, so that the contract's id stays the one a trade id names.
    s.tradeId = s.code;
    s.name = alias.name;
    // Quoted only, on a stream of its own, so that no older symbol's data changes; the contract itself trades.
    s.weight = 0;
    s.ownStream = true;
    out.push_back(std::move(s));
  }
  return out;
}

std::string SimSectorAliasReadID(const std::string& id) {
  for (const SectorAlias& alias : kSectorAliases)
    if (Upper(id) == Upper(alias.id)) return alias.contract;
  return std::string();
}
