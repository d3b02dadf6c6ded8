// The markets' sector indices: the configuration table lists every group and classification the sector pane
// reads (a group without a national index, one without sub-groups), each sector a symbol that trades on its own
// stream with its members the stocks of its sector, and the sectors of one classification share its volume.
#include <gtest/gtest.h>

#include <algorithm>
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

// Reads the sector table of a seeded market and follows its ids into the universe, the member
// lists, the quote fields and the database rows, checking that they agree. In a table row, column
// 1 is the group, 2 its sub-group flag, 4 the sub-group, 5 the sector's symbol id and 6 its name.
// Tests of volumes and weights first set a trade rate and advance five minutes from this 10:00
// start; the others read the tables without advancing.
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
    // A group's rows overwrite one another here, so the flag kept is the one on the group's last
    // row.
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
      // Members of other groups just have to exist; the sector name and exchange checks below are
      // for group 1, Taiwan.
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
    // Keeps to one classification, Taiwan's listed one, because the shares add up to the whole
    // within a classification and not across several.
    if (row[1] != "1" || row[4] != "1") continue;
    const SimSymbol* sector = universe.Find(row[5]);
    const SimQuote quote = market.Quote(*sector);
    traded += quote.last > 0 && quote.volume > 0 ? 1 : 0;
    const SimFieldValues fields = SimSectorFields(market, *sector);
    ASSERT_EQ(fields.count(kSimFieldSectorShare), 1u);
    ASSERT_EQ(fields.count(kSimFieldSectorPrevShare), 1u);
    // Today's share may be zero, as a sector need not have traded five minutes into the run; the
    // previous day's share below must be positive.
    EXPECT_GE(fields.at(kSimFieldSectorShare), 0);
    EXPECT_GT(fields.at(kSimFieldSectorPrevShare), 0) << row[5] << ": the day before traded too";
    shares += fields.at(kSimFieldSectorShare);
  }
  EXPECT_GT(traded, 3) << "the listed sectors trade in the morning";
  // Shares are in ten-thousandths of the whole. Rounding moves each by at most half a unit, so a
  // tolerance of 20 covers up to 40 sectors.
  EXPECT_LE(std::llabs(shares - 10000), 20) << "the shares of one classification make the whole (rounded each)";
  EXPECT_TRUE(SimSectorFields(market, *universe.Find("TSE.TW")).empty()) << "the national index has none";
  // A member's yield and earnings: fixed for the stock, so the yield moves against the price and the earnings not.
  const SimSymbol& member = *universe.Find("2330.TW");
  const SimFieldValues ratios = SimSectorFields(market, member);
  ASSERT_EQ(ratios.count(kSimFieldDividendYield), 1u);
  ASSERT_EQ(ratios.count(kSimFieldEarningsPerShare), 1u);
  const SimQuote q = market.Quote(member);
  // The price relative to the previous close; before a first trade it falls back to 1, which
  // leaves the yield bounds at 50 and 700.
  const double move = static_cast<double>(q.last > 0 ? q.last : q.prevClose) / static_cast<double>(q.prevClose);
  // With a fixed dividend the yield falls as the price rises. At a move of 1.1 the bounds are 45 -
  // 1 = 44 and 636 + 1 = 637, the extra unit allowing for rounding.
  EXPECT_GE(ratios.at(kSimFieldDividendYield), std::llround(50 / move) - 1);
  EXPECT_LE(ratios.at(kSimFieldDividendYield), std::llround(700 / move) + 1);
  // The previous close in hundredths, the unit of the earnings field. A close of 1000 gives
  // 100000, so earnings must lie between a fortieth and an eighth of it: 2500 to 12500, give or
  // take one.
  const double close = static_cast<double>(q.prevClose) / kSimPriceScale * 100;
  EXPECT_GE(ratios.at(kSimFieldEarningsPerShare), std::llround(close / 40) - 1);
  EXPECT_LE(ratios.at(kSimFieldEarningsPerShare), std::llround(close / 8) + 1);
  EXPECT_EQ(SimSectorFields(market, member), ratios) << "the same quote gives the same ratios";
}

// A member carries its weight of the day before (its share of its first sector's volume that day; the weights of a
// sector's members make the whole) but not today's, which the terminal works out from its related attribute: the
// sectors listing it and the units issued that give that weight against those sectors' volume the day before.
TEST(SimSectorsTest, MembersCarryTheDayBeforesWeightAndTheSectorsAndUnitsThatMakeIt) {
  CSimMarket market(11, kSectorMorning);
  market.SetRate(400);
  market.Advance(5 * 60 * 1000, nullptr);
  const CSimUniverse& universe = market.Universe();
  // Cuts one value out of a "tag=value;tag=value" text: from "V1=A,B;SV=5" the tag V1 gives "A,B".
  // The last value needs no closing semicolon, and a missing tag gives an empty text, which atof
  // below reads as 0 and the units check rejects.
  const auto item = [](const std::string& attr, const std::string& tag) {
    const size_t at = attr.find(tag + "=");
    if (at == std::string::npos) return std::string();
    const size_t from = at + tag.size() + 1;
    return attr.substr(from, attr.find(';', from) == std::string::npos ? std::string::npos : attr.find(';', from) - from);
  };
  bool checked = false;
  for (const std::vector<std::string>& row : SimSectorConfigRows(universe)) {
    const std::vector<std::string> members = SimSectorMembers(universe, row[5]);
    // Stops at the first Taiwan sector with two or more members, since a lone member would hold
    // the whole weight and show nothing about the split. The flag is checked after the loop so
    // that the test cannot pass without finding one.
    if (row[1] != "1" || members.size() < 2 || checked) continue;
    checked = true;
    long long weights = 0;
    for (const std::string& id : members) {
      SCOPED_TRACE(id);
      const SimSymbol& member = *universe.Find(id);
      const SimFieldValues f = SimSectorFields(market, member);
      EXPECT_EQ(f.count(kSimFieldSectorShare), 0u) << "today's weight is the terminal's to work out";
      ASSERT_EQ(f.count(kSimFieldSectorPrevShare), 1u);
      EXPECT_GT(f.at(kSimFieldSectorPrevShare), 0) << "the day before traded";
      weights += f.at(kSimFieldSectorPrevShare);
      // The field counts in hundreds of the quote's volume, rounded: a volume of 1234 gives 12.
      EXPECT_EQ(f.at(kSimFieldMemberVolume), std::llround(static_cast<double>(market.Quote(member).volume) / 100));
      const double close = static_cast<double>(market.Quote(member).prevClose) / kSimPriceScale * 100;
      // Bounds the book value by a price of 0.8 to 6 times book, in hundredths like the close
      // above.
      EXPECT_GE(f.at(kSimFieldBookValue), std::llround(close / 6) - 1);
      EXPECT_LE(f.at(kSimFieldBookValue), std::llround(close / 0.8) + 1);
      // Its sectors, the first the one it is a member of here, and the units against their volume that day.
      const std::string attr = SimSectorMemberAttr(market, member);
      const std::string v1 = item(attr, "V1");
      // The previous day's weight is measured against the first sector listed, so it must be the
      // sector being summed here; otherwise the weights would have different denominators and not
      // make 10000.
      EXPECT_EQ(v1.substr(0, v1.find(',')), row[5]);
      // The volume of the listed sectors together, not of the first alone: the units are set
      // against this sum, so a stock in several sectors still comes out at its first sector's
      // weight.
      double volume = 0;
      size_t start = 0;
      // The bound includes v1.size() and a missing comma counts as the end, so the last id is read
      // too. For "A,B" the start goes 0, 2, 4 and the loop ends after B.
      while (start <= v1.size()) {
        const size_t comma = std::min(v1.find(',', start), v1.size());
        const std::string sector = v1.substr(start, comma - start);
        ASSERT_NE(universe.Find(sector), nullptr) << sector;
        EXPECT_FALSE(SimSectorMembers(universe, sector).empty()) << sector << " is a sector";
        volume += static_cast<double>(market.PrevDayVolume(*universe.Find(sector)));
        start = comma + 1;
      }
      const double units = std::atof(item(attr, "SV").c_str());
      ASSERT_GT(units, 0) << attr;
      // The weight is a whole number and the tolerance far below one, so the units must reproduce
      // the rounded weight itself.
      EXPECT_NEAR(units / (volume * kSimSectorVolumeUnits) * 10000, f.at(kSimFieldSectorPrevShare), 0.01) << attr;
    }
    // Rounding costs at most half a unit a member; one unit each is allowed.
    EXPECT_LE(std::llabs(weights - 10000), static_cast<long long>(members.size())) << row[5] << ": the members make the whole";
  }
  EXPECT_TRUE(checked) << "a listed sector of several members";
  // A stock in several sectors names them all; a symbol of no sector has no such attribute.
  const std::string tsmc = item(SimSectorMemberAttr(market, *universe.Find("2330.TW")), "V1");
  // Two commas mean three sector ids.
  EXPECT_EQ(std::count(tsmc.begin(), tsmc.end(), ','), 2) << "its industry, a theme and a weighted group: " << tsmc;
  EXPECT_TRUE(SimSectorMemberAttr(market, *universe.Find("TSE.TW")).empty());
}

// The exchange revises the listed classification's table on the market's first day: one sector's name from 11:05.
TEST(SimSectorsTest, TheTableNamesTheRevisedSectorFromTheRevisionOn) {
  CSimMarket market(11, kSectorMorning);
  const CSimUniverse& universe = market.Universe();
  EXPECT_EQ(SimSectorRevisionMs(20261216), CSimClock::FromLocal(20261216, kSimSectorRevisionTime));
  const std::vector<std::vector<std::string>> before = SimSectorConfigRows(universe);
  // The table call takes no time: the caller picks the revised names with this flag, so the market
  // need not advance to the revision moment.
  const std::vector<std::vector<std::string>> after = SimSectorConfigRows(universe, true);
  ASSERT_EQ(before.size(), after.size());
  int renamed = 0;
  // Rows are compared by position, so the revision must keep their order as well as their number.
  for (size_t r = 0; r < before.size(); ++r) {
    if (before[r] == after[r]) continue;
    ++renamed;
    EXPECT_EQ(before[r][6], kSimRevisedSectorName);
    EXPECT_EQ(after[r][6], kSimRevisedSectorNewName);
    EXPECT_EQ(after[r][1], "1");
    EXPECT_EQ(after[r][4], "1");
    EXPECT_EQ(std::vector<std::string>(after[r].begin(), after[r].begin() + 6),
              std::vector<std::string>(before[r].begin(), before[r].begin() + 6))
        << "only the name changes";
  }
  EXPECT_EQ(renamed, 1);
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
    // Stops before at() below, which throws for a group key the map lacks.
    ASSERT_EQ(firstOf.count(row[2]), 1u);
    EXPECT_EQ(row[4].substr(0, row[4].find(',')), firstOf.at(row[2]));
    for (const std::string& id : {row[4].substr(0, row[4].find(','))}) EXPECT_NE(universe.Find(id), nullptr);
  }
  // Relies on Taiwan's list group being the first row.
  EXPECT_NE(groups[0][4].find("IX0101.TW"), std::string::npos) << "the OTC sectors are Taiwan's too";
}

}  // namespace sim_sectors_test
