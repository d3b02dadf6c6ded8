// The price bins: one bin per price in price order, daily rows widening a bin's range, merging arrays, the cap on
// distinct prices, shrinking to a number of bands that keeps the volume, and the order by volume.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ext/pvh/SessionArray.h"

namespace {

std::vector<CSession> ByPrice(const CSessionArray& a) {
  std::vector<CSession> out;
  for (int i = 0; i < a.fnGetSize(); ++i) out.push_back(a.fnGetSession(i, CSessionArray::kOrderPrice));
  return out;
}

double TotalVolume(const CSessionArray& a) {
  double total = 0;
  for (const CSession& s : ByPrice(a)) total += s.dVolume;
  return total;
}

// n bins at prices 1000, 1001, ... with volume 1 + (i * 7) % 13.
CSessionArray Ladder(int n) {
  CSessionArray a;
  for (int i = 0; i < n; ++i) a.fnAddTickVerT(1000 + i, 1 + (i * 7) % 13);
  return a;
}

TEST(SessionArrayTest, TradesAndDailyRowsBinByPriceInPriceOrder) {
  CSessionArray a;
  EXPECT_EQ(a.fnAddTickVerT(1010, 5), 1);
  EXPECT_EQ(a.fnAddTick(1000, 2), 1);
  EXPECT_EQ(a.fnAddTickVerT(1010, 3), 1);
  // A daily row of four columns keeps its range as the bin's low and high; one of three columns (a = b = price)
  // is a single-price bin.
  EXPECT_EQ(a.fnAddRangeVerT(1020, 1015, 1025, 4), 1);
  EXPECT_EQ(a.fnAddRangeVerT(1005, 1005, 1005, 1.5), 1);
  // A later row at a binned price widens that bin.
  EXPECT_EQ(a.fnAddRangeVerT(1000, 998, 1001, 1), 1);
  EXPECT_EQ(ByPrice(a),
            (std::vector<CSession>{
                {1000, 1001, 998, 3}, {1005, 1005, 1005, 1.5}, {1010, 1010, 1010, 8}, {1020, 1025, 1015, 4}}));
  EXPECT_DOUBLE_EQ(a.fnGetMaxVolume(), 8);
  // Outside the bins: an empty bin.
  EXPECT_EQ(a.fnGetSession(4, CSessionArray::kOrderPrice), CSession{});
  EXPECT_EQ(a.fnGetSession(-1, CSessionArray::kOrderVolume), CSession{});
  a.fnRemoveAll();
  EXPECT_EQ(a.fnGetSize(), 0);
  EXPECT_DOUBLE_EQ(a.fnGetMaxVolume(), 0);
}

TEST(SessionArrayTest, ChunksAppendedGiveTheBinsOfOneBatch) {
  // A day of trades walking up and down, added in one array and in three arrays appended in turn.
  std::vector<std::pair<long, double>> trades;
  for (int i = 0; i < 600; ++i) trades.emplace_back(5000 + (i * 37) % 91 - (i % 5) * 3, 1 + i % 9);
  CSessionArray batch;
  for (const auto& [p, v] : trades) batch.fnAddTickVerT(p, v);
  CSessionArray joined;
  CSessionArray chunk;
  for (std::size_t i = 0; i < trades.size(); ++i) {
    chunk.fnAddTickVerT(trades[i].first, trades[i].second);
    if (i == 99 || i == 350 || i + 1 == trades.size()) {
      EXPECT_GT(joined.fnAppendArray(chunk), 0);
      chunk.fnRemoveAll();
    }
  }
  EXPECT_EQ(ByPrice(joined), ByPrice(batch));
}

TEST(SessionArrayTest, APriceBeyondTheCapIsRefusedAndBinnedPricesStillAdd) {
  CSessionArray a;
  for (int i = 0; i < CSessionArray::kMaxSessions; ++i) ASSERT_EQ(a.fnAddTickVerT(10 + i, 1), 1);
  EXPECT_EQ(a.fnAddTickVerT(5, 1), 0);
  EXPECT_EQ(a.fnAddRangeVerT(10 + CSessionArray::kMaxSessions, 1, 1, 1), 0);
  EXPECT_EQ(a.fnAddTickVerT(10, 2), 1);
  EXPECT_EQ(a.fnGetSize(), CSessionArray::kMaxSessions);
  EXPECT_DOUBLE_EQ(a.fnGetSession(0, CSessionArray::kOrderPrice).dVolume, 3);
  // Appending an array with new prices to a full one stops there.
  CSessionArray more;
  more.fnAddTickVerT(1, 1);
  EXPECT_EQ(a.fnAppendArray(more), 0);
}

TEST(SessionArrayTest, ShrinkMergesNeighboursIntoBandsKeepingTheVolume) {
  const struct {
    int bins;
    int n;
    int expected;
  } cases[] = {
      {500, 320, 320}, {500, 10, 10}, {25, 20, 20}, {7, 1, 1}, {25, 25, 25}, {25, 40, 25}, {25, 0, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bins << " bins to " << c.n);
    CSessionArray a = Ladder(c.bins);
    const double total = TotalVolume(a);
    const std::vector<CSession> before = ByPrice(a);
    EXPECT_EQ(a.fnShrink(c.n), c.expected);
    ASSERT_EQ(a.fnGetSize(), c.expected);
    EXPECT_DOUBLE_EQ(TotalVolume(a), total);
    // The bands cover the bins without gap or overlap, in price order, each priced at its busiest bin.
    const std::vector<CSession> bands = ByPrice(a);
    std::size_t next = 0;
    for (const CSession& band : bands) {
      ASSERT_LT(next, before.size());
      EXPECT_EQ(band.nLow, before[next].nLow);
      double busiest = -1;
      int price = 0;
      double volume = 0;
      while (next < before.size() && before[next].nHigh <= band.nHigh) {
        if (before[next].dVolume > busiest) {
          busiest = before[next].dVolume;
          price = before[next].nPrice;
        }
        volume += before[next].dVolume;
        ++next;
      }
      EXPECT_EQ(band.nPrice, price);
      EXPECT_DOUBLE_EQ(band.dVolume, volume);
    }
    EXPECT_EQ(next, before.size());
    // Band sizes differ by at most one bin.
    if (c.n > 0 && c.n < c.bins) {
      for (const CSession& band : bands) {
        const int width = band.nHigh - band.nLow + 1;
        EXPECT_GE(width, c.bins / c.n);
        EXPECT_LE(width, c.bins / c.n + 1);
      }
    }
  }
}

TEST(SessionArrayTest, VolumeOrderPutsTheLargestFirstAndEqualVolumesByPrice) {
  CSessionArray a;
  const std::pair<long, double> trades[] = {{100, 5}, {101, 9}, {102, 5}, {99, 9}, {103, 1}, {98, 5}};
  for (const auto& [p, v] : trades) a.fnAddTickVerT(p, v);
  EXPECT_EQ(a.fnSortByVolumeEx(), 6);
  std::vector<int> prices;
  for (int i = 0; i < a.fnGetSize(); ++i) prices.push_back(a.fnGetSession(i, CSessionArray::kOrderVolume).nPrice);
  EXPECT_EQ(prices, (std::vector<int>{99, 101, 98, 100, 102, 103}));
  // Price order is untouched by the sort.
  EXPECT_EQ(a.fnGetSession(0, CSessionArray::kOrderPrice).nPrice, 98);
  // A change since the sort reads in price order again, until the next sort.
  a.fnAddTickVerT(103, 20);
  EXPECT_EQ(a.fnGetSession(0, CSessionArray::kOrderVolume).nPrice, 98);
  a.fnSortByVolumeEx();
  EXPECT_EQ(a.fnGetSession(0, CSessionArray::kOrderVolume), (CSession{103, 103, 103, 21}));
}

}  // namespace
