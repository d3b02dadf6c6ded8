#pragma once
// The member symbols of a sector (or a stock's peers): the key's data-base item names them in a group text, which
// the market-data service resolves into attribute records, one per symbol it knows.

#include <string>
#include <vector>

class CStockKey;

namespace sector {

// Data-base items: a sector's members, a stock's peers in its sector.
constexpr int kDBSectorMembers = 37;
constexpr int kDBMemberPeers = 38;

// The first text of the key's data-base item; empty without a key, an item or a text. With refresh the key asks the
// service for the item first.
std::string ReadMemberText(CStockKey* key, int item, bool refresh);
// The ids of the symbols a group text names, in its order; empty ids are left out.
std::vector<std::string> ResolveMembers(const std::string& groupText);
// The ids joined with ",", as quote lists and symbol lists take them.
std::string JoinIds(const std::vector<std::string>& ids);

}  // namespace sector
