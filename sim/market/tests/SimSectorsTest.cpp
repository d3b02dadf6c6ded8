// The markets' sector indices: the configuration table lists every group and classification the sector pane
// reads (a group without a national index, one without sub-groups), each sector a symbol that trades on its own
// stream with its members the stocks of its sector, and the sectors of one classification share its volume.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimSectors.h"

namespace sim_sectors_test {

const std::int64_t kSectorMorning = CSimClock::FromLocal(20261216, 100000);

TEST(SimSectorsTest, TheTableListsEachGroupsClassificationsWithSectorsTheUniverseQuotes) {
  CSimMarket market(11, kSectorMorning);
  const CSimUniverse& universe = market.Universe();
  const std::vector<std::vector<std::string>> rows = SimSectorConfigRows(universe);
  ASSERT_FALSE(rows.empty());
  std::map<std::string, std::set<std::string>> subGroups;  // group key -> sub-group keys
  std::map<std::string, std::string> flags;
  const SimSymbol* lastOlder = universe.Find("2330.TW");
  ASSERT_NE(lastOlder, nullptr);
  for (const std::vector<std::string>& row : rows) {
    ASSERT_EQ(row.size(), 7u);
    SCOPED_TRACE(row[5]);
    subGroups[row[1]].insert(row[4]);
    flags[row[1]] = row[2];
    const SimSymbol* sector = universe.Find(row[5]);
    ASSERT_NE(sector, nullptr) << "every sector is a symbol";
    EXPECT_EQ(sector->name, row[6]);
    EXPECT_EQ(sector->kind, SimKind::Index);
    EXPECT_TRUE(sector->ownStream);
    EXPECT_GT(sector->index, lastOlder->index) << "after every older symbol";
    const std::vector<std::string> members = SimSectorMembers(universe, row[5]);
    ASSERT_FALSE(members.empty());
    for (const std::string& id : members) {
      const SimSymbol* member = universe.Find(id);
      ASSERT_NE(member, nullptr) << id;
      if (row[1] != "1") continue;
      EXPECT_EQ(member->sector, row[6]) << "a Taiwan sector holds the stocks of its sector";
      EXPECT_EQ(member->subExchange, sector->subExchange) << id;
    }
  }
  EXPECT_EQ(subGroups["1"], (std::set<std::string>{"1", "2"})) << "Taiwan's listed and OTC classifications";
  EXPECT_EQ(universe.Find("IX0001.TW")->subExchange, "T");
  EXPECT_EQ(universe.Find("IX0101.TW")->subExchange, "O");
  EXPECT_TRUE(subGroups.count("2") && subGroups.count("3") && subGroups.count("4"));
  EXPECT_EQ(flags["5"], "0") << "one group has no sub-groups";
  for (const char* index : {"TSE.TW", "OTC.TW", "000001.SH", "399106.SZ", "HSI.HK"})
    EXPECT_NE(universe.Find(index), nullptr) << index;
  EXPECT_TRUE(SimSectorMembers(universe, "2330.TW").empty());
}

TEST(SimSectorsTest, SectorsTradeAndShareTheirClassificationsVolume) {
  CSimMarket market(11, kSectorMorning);
  market.SetRate(400);
  market.Advance(5 * 60 * 1000, nullptr);
  const CSimUniverse& universe = market.Universe();
  long long shares = 0;
  int traded = 0;
  for (const std::vector<std::string>& row : SimSectorConfigRows(universe)) {
    if (row[1] != "1" || row[4] != "1") continue;
    const SimSymbol* sector = universe.Find(row[5]);
    const SimQuote quote = market.Quote(*sector);
    traded += quote.last > 0 && quote.volume > 0 ? 1 : 0;
    const SimFieldValues fields = SimSectorFields(market, *sector);
    ASSERT_EQ(fields.count(kSimFieldSectorShare), 1u);
    ASSERT_EQ(fields.count(kSimFieldSectorPrevShare), 1u);
    EXPECT_GE(fields.at(kSimFieldSectorShare), 0);
    EXPECT_GT(fields.at(kSimFieldSectorPrevShare), 0) << row[5] << ": the day before traded too";
    shares += fields.at(kSimFieldSectorShare);
  }
  EXPECT_GT(traded, 3) << "the listed sectors trade in the morning";
  EXPECT_LE(std::llabs(shares - 10000), 20) << "the shares of one classification make the whole (rounded each)";
  EXPECT_TRUE(SimSectorFields(market, *universe.Find("TSE.TW")).empty()) << "the national index has none";
  // A member's yield and earnings: fixed for the stock, so the yield moves against the price and the earnings not.
  const SimSymbol& member = *universe.Find("2330.TW");
  const SimFieldValues ratios = SimSectorFields(market, member);
  ASSERT_EQ(ratios.count(kSimFieldDividendYield), 1u);
  ASSERT_EQ(ratios.count(kSimFieldEarningsPerShare), 1u);
  const SimQuote q = market.Quote(member);
  const double move = static_cast<double>(q.last > 0 ? q.last : q.prevClose) / static_cast<double>(q.prevClose);
  EXPECT_GE(ratios.at(kSimFieldDividendYield), std::llround(50 / move) - 1);
  EXPECT_LE(ratios.at(kSimFieldDividendYield), std::llround(700 / move) + 1);
  const double close = static_cast<double>(q.prevClose) / kSimPriceScale * 100;
  EXPECT_GE(ratios.at(kSimFieldEarningsPerShare), std::llround(close / 40) - 1);
  EXPECT_LE(ratios.at(kSimFieldEarningsPerShare), std::llround(close / 8) + 1);
  EXPECT_EQ(SimSectorFields(market, member), ratios) << "the same quote gives the same ratios";
}

TEST(SimSectorsTest, MembersShareTheirFirstSectorsVolumeAndCarryTheirVolumeAndBookValue) {
  CSimMarket market(11, kSectorMorning);
  market.SetRate(400);
  market.Advance(5 * 60 * 1000, nullptr);
  const CSimUniverse& universe = market.Universe();
  // The first listed sector with more than one member: each member's 38 names the rest, so the sector is its first.
  for (const std::vector<std::string>& row : SimSectorConfigRows(universe)) {
    const std::vector<std::string> members = SimSectorMembers(universe, row[5]);
    if (row[1] != "1" || members.size() < 2) continue;
    long long shares = 0;
    for (const std::string& id : members) {
      const SimSymbol& member = *universe.Find(id);
      const SimFieldValues f = SimSectorFields(market, member);
      ASSERT_EQ(f.count(kSimFieldSectorShare), 1u) << id;
      ASSERT_EQ(f.count(kSimFieldSectorPrevShare), 1u) << id;
      shares += f.at(kSimFieldSectorShare);
      EXPECT_GT(f.at(kSimFieldSectorPrevShare), 0) << id << ": the day before traded";
      EXPECT_EQ(f.at(kSimFieldMemberVolume), std::llround(static_cast<double>(market.Quote(member).volume) / 100)) << id;
      const double close = static_cast<double>(market.Quote(member).prevClose) / kSimPriceScale * 100;
      EXPECT_GE(f.at(kSimFieldBookValue), std::llround(close / 6) - 1) << id;
      EXPECT_LE(f.at(kSimFieldBookValue), std::llround(close / 0.8) + 1) << id;
    }
    if (shares == 0) continue;  // nothing traded in this sector yet
    EXPECT_LE(std::llabs(shares - 10000), static_cast<long long>(members.size())) << row[5] << ": the members make the whole";
    return;
  }
  FAIL() << "no listed sector of several traded members";
}

TEST(SimSectorsTest, DatabaseItemsNameASectorsMembersAndAStocksPeersAndTheListGroupsTheSectors) {
  CSimMarket market(11, kSectorMorning);
  const CSimUniverse& universe = market.Universe();
  const auto single = [&](const std::string& id, int kind) {
    const std::vector<std::vector<std::string>> rows = SimSectorDBRows(universe, id, kind);
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : std::string("<none>");
  };
  std::string joined;
  for (const std::string& m : SimSectorMembers(universe, "IX0001.TW")) joined += (joined.empty() ? "" : ",") + m;
  EXPECT_EQ(single("IX0001.TW", kSimDBSectorMembers), joined);
  const std::string first = joined.substr(0, joined.find(','));
  const std::string peers = single(first, kSimDBMemberPeers);
  EXPECT_EQ(peers.find(first), std::string::npos) << "a stock is not its own peer";
  EXPECT_NE(joined.find(peers.substr(0, peers.find(','))), std::string::npos) << "its peers are its sector's";
  EXPECT_TRUE(SimSectorDBRows(universe, "2330.TW", kSimDBSectorMembers).empty()) << "a stock has no members";
  EXPECT_TRUE(SimSectorDBRows(universe, "IX0001.TW", kSimDBMemberPeers).empty()) << "a sector is no member";

  // Each list group holds its market's sectors: Taiwan's listed and OTC ones, Hong Kong's, the mainland's.
  const std::map<std::string, std::string> firstOf = {
      {"G10010050", "IX0001.TW"}, {"G12M20050", "HSI01.HK"}, {"G12M10050", "BK0001.SH"}};
  const std::vector<std::vector<std::string>> groups = SimSectorListGroupRows(universe);
  ASSERT_EQ(groups.size(), 3u);
  for (const std::vector<std::string>& row : groups) {
    ASSERT_EQ(row.size(), 5u);
    SCOPED_TRACE(row[2]);
    ASSERT_EQ(firstOf.count(row[2]), 1u);
    EXPECT_EQ(row[4].substr(0, row[4].find(',')), firstOf.at(row[2]));
    for (const std::string& id : {row[4].substr(0, row[4].find(','))}) EXPECT_NE(universe.Find(id), nullptr);
  }
  EXPECT_NE(groups[0][4].find("IX0101.TW"), std::string::npos) << "the OTC sectors are Taiwan's too";
}

}  // namespace sim_sectors_test
