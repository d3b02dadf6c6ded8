// A Taiwan stock's whole book: the quote's best five first on each side, deeper levels a step apart within the
// day's limits, bids then asks; the same for the same moment, another after a trade; none before a trade or for
// other symbols.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/market/SimBookDetail.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"

namespace {

// Builds markets from a fixed seed and this start, lets them trade, and compares the book with the
// quote, the tick sizes and the price limits of the same moment. Each book is one flat list of
// levels with a side, a price in field 48 and a volume in field 51. The second test relies on
// equal seeds and equal advances giving equal books, then on one more trade giving another.
const std::int64_t kOpen = CSimClock::FromLocal(20261216, 90000);

TEST(SimBookDetailTest, TheBookExtendsTheBestFiveOnItsGridWithinTheLimits) {
  CSimMarket m(4, kOpen);
  const SimSymbol& s = *m.Universe().Find("2330.TW");
  // This has to be asked before the market advances, while the symbol has no trade.
  EXPECT_TRUE(SimBookDetail(m, s).empty()) << "no book before the first trade";
  m.Advance(20 * 60 * 1000, nullptr);
  ASSERT_FALSE(m.Ticks(s).empty());
  const std::vector<SimFieldValues> book = SimBookDetail(m, s);
  const SimQuote q = m.Quote(s);
  std::vector<std::int64_t> bids, asks;
  for (const SimFieldValues& level : book) {
    const int side = static_cast<int>(level.at(kSimTickFieldBookSide));
    ASSERT_TRUE(side == kSimBookSideBid || side == kSimBookSideAsk) << side;
    // Bids all come before the asks.
    if (side == kSimBookSideBid) { ASSERT_TRUE(asks.empty()); }
    (side == kSimBookSideBid ? bids : asks).push_back(level.at(48));
    EXPECT_GE(level.at(51), 1);
    EXPECT_LE(level.at(51), std::max<std::int64_t>(kSimBookMaxVolume, 300));
  }
  // The loop below indexes five levels on each side, so a shorter side must stop the test here.
  ASSERT_GE(bids.size(), 5u);
  ASSERT_GE(asks.size(), 5u);
  EXPECT_LE(bids.size(), static_cast<size_t>(kSimBookMaxLevels));
  EXPECT_LE(asks.size(), static_cast<size_t>(kSimBookMaxLevels));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(bids[k], q.best5.bid[k]) << k;
    EXPECT_EQ(asks[k], q.best5.ask[k]) << k;
    // Bids lead the list, so entry k of the whole book is also bid k.
    EXPECT_EQ(book[k].at(51), q.best5.bidVolume[k]) << k;
  }
  for (size_t k = 1; k < bids.size(); ++k) {
    // The step down is looked up just under the upper bid, which matters where two tick sizes
    // meet. If the step is 5 from 1000 up and 1 below it, the bid after 1000 is 999, not 995.
    EXPECT_EQ(bids[k - 1] - bids[k], CSimUniverse::TickSize(s.rule, bids[k - 1] - 1)) << k;
    EXPECT_GE(bids[k], m.PriceLimit(s, false));
  }
  for (size_t k = 1; k < asks.size(); ++k) {
    // Going up, the step belongs to the lower ask itself: under the same rule 1005 follows 1000.
    EXPECT_EQ(asks[k] - asks[k - 1], CSimUniverse::TickSize(s.rule, asks[k - 1])) << k;
    EXPECT_LE(asks[k], m.PriceLimit(s, true));
  }
}

TEST(SimBookDetailTest, TheSameMomentGivesTheSameBookAndOnlyTaiwanStocksHaveOne) {
  CSimMarket a(4, kOpen), b(4, kOpen);
  a.Advance(10 * 60 * 1000, nullptr);
  b.Advance(10 * 60 * 1000, nullptr);
  const SimSymbol& s = *a.Universe().Find("2317.TW");
  const std::vector<SimFieldValues> book = SimBookDetail(a, s);
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(SimBookDetail(a, s), book) << "asked again";
  EXPECT_EQ(SimBookDetail(b, s), book) << "another market of the seed";
  // The count is kept so that the loop can stop at the first second that adds a trade.
  const size_t trades = a.Ticks(s).size();
  while (a.Ticks(s).size() == trades) a.Advance(1000, nullptr);
  EXPECT_NE(SimBookDetail(a, s), book) << "a trade moves the book";
  const struct {
    const char* id;
    bool has;
  } rows[] = {{"2330.TW", true}, {"6488.TW", true}, {"031201.TW", true}, {"TSE.TW", false},
              {"TXF00.TF", false}, {"0700.HK", false}, {"600519.SH", false}, {"USDTWD.TW", false}};
  for (const auto& row : rows) EXPECT_EQ(HasSimBookDetail(*a.Universe().Find(row.id)), row.has) << row.id;
}

}  // namespace
