/*
 * Builds spread symbols from a table of leg pairs and maps a spread's id back to its two legs.
 * Both directions derive the id through SpreadID, so the listing and the lookup cannot drift
 * apart.
 */
#include "sim/market/SimSpreads.h"

#include "platform/core/TextCompare.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimUniverse.h"

namespace {

struct SpreadRow {
  const char* nearLeg;
  const char* farLeg;
  const char* name;
};
constexpr SpreadRow kSpreads[] = {{"TXF00.TF", "TXF01.TF", "臺股期貨近次月價差"}};
// The spreads trade this many times less often than a symbol of weight 1 in the choice (its own stream's weight).
constexpr int kSpreadWeight = 1;

std::string CodeOf(const std::string& id) { return id.substr(0, id.find('.')); }
// The suffix keeps its dot. The id must contain one, since substr throws when find returns npos.
std::string MarketOf(const std::string& id) { return id.substr(id.find('.')); }
std::string SpreadID(const SpreadRow& row) {
  return CodeOf(row.nearLeg) + "/" + CodeOf(row.farLeg) + MarketOf(row.nearLeg);
}

}  // namespace

std::vector<SimSymbol> SimFuturesSpreadSymbols(const CSimUniverse& listed) {
  std::vector<SimSymbol> out;
  for (const SpreadRow& row : kSpreads) {
    const SimSymbol* nearLeg = listed.Find(row.nearLeg);
    const SimSymbol* farLeg = listed.Find(row.farLeg);
    const std::string id = SpreadID(row);
    // A spread needs both legs listed, as several of its fields are copied from them.
    if (nearLeg == nullptr || farLeg == nullptr || listed.Find(id) != nullptr) continue;
    SimSymbol s;
    s.id = id;
    s.code = CodeOf(id);
    s.name = row.name;
    s.kind = SimKind::Futures;
    s.exchange = nearLeg->exchange;
    s.type = nearLeg->type;
    s.subType = kSimSubFuturesSpread;
    s.decimals = 0;
    s.lot = nearLeg->lot;
    // Negative when the far month is the cheaper: 19960 less 20000 gives -40.
    s.basePrice = farLeg->basePrice - nearLeg->basePrice;
    s.rule = SimTickRule::TwSpread;
    s.weight = kSpreadWeight;
    s.ownStream = true;
    s.sessions = nearLeg->sessions;
    out.push_back(std::move(s));
  }
  return out;
}

bool SimSpreadLegsOf(const std::string& id, std::string* nearLeg, std::string* farLeg) {
  for (const SpreadRow& row : kSpreads) {
    // Case is ignored on both sides; without a match the two outputs stay untouched.
    if (Upper(id) != Upper(SpreadID(row))) continue;
    *nearLeg = row.nearLeg;
    *farLeg = row.farLeg;
    return true;
  }
  return false;
}
