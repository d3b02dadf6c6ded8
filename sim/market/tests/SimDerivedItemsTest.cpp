// The related instruments and comparison symbols of the stocks: the warrants on a stock and its related futures in
// row "1", the other members of its sector in row "2", nothing for a symbol with neither; the same for the same
// seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TextTrim.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimDerivedItems.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimRelatedFutures.h"
#include "sim/market/SimSectors.h"

namespace {

TEST(SimDerivedItemsTest, AStocksRowsNameItsWarrantsFuturesAndSectorPeers) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  const CSimUniverse& u = m.Universe();
  const SimSymbol* s = u.Find("2330.TW");
  ASSERT_NE(s, nullptr);
  const auto rows = SimDerivedDBRows(u, *s, m.StartDate());
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 3u);
  EXPECT_EQ(rows[0][0], kSimDerivedRelatedKind);
  std::vector<std::string> expected;
  for (const SimSymbol* w : u.WarrantsOn(s->id)) expected.push_back(w->id);
  ASSERT_FALSE(expected.empty()) << "the demo stock has warrants";
  for (const std::string& f : SimRelatedFutures(u, *s, m.StartDate())) expected.push_back(f);
  EXPECT_EQ(SplitSkipEmpty(rows[0][2], ','), expected);
  EXPECT_EQ(rows[1][0], kSimDerivedCompareKind);
  const std::vector<std::string> peers = SplitSkipEmpty(rows[1][2], ',');
  ASSERT_FALSE(peers.empty());
  for (const std::string& id : peers) {
    EXPECT_NE(id, s->id);
    EXPECT_NE(u.Find(id), nullptr) << id;
  }
  EXPECT_EQ(SplitSkipEmpty(SimSectorDBRows(u, s->id, kSimDBMemberPeers).front().front(), ','), peers);
  // An index has neither list.
  EXPECT_TRUE(SimDerivedDBRows(u, *u.Find("TSE.TW"), m.StartDate()).empty());
}

}  // namespace
