// The bid/ask pane's rows over a real stock key bound to the quote store: the series a DataType selects, the
// sampling per minute, five minutes and update, the summed and ratio columns with the orders at the limits, the
// per-trade stand-in for a series without ticks, and rows built update by update against a rebuild.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/bidask/BidAskRows.h"

namespace {

constexpr const char* kRowsSymbol = "TSE.TW";

int At(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// A statistics update: the time and the ten fields from a base value (the orders at the limits a tenth of their
// side's).
QuoteFields StatsTick(int seconds, int base) {
  QuoteFields tick;
  tick[47].number = seconds;
  const int fields[] = {40, 41, 42, 43, 97, 98};
  for (int i = 0; i < 6; ++i) tick[fields[i]].number = base * (i + 1);
  tick[351].number = tick[40].number / 10;
  tick[352].number = tick[41].number / 10;
  tick[353].number = tick[42].number / 10;
  tick[354].number = tick[43].number / 10;
  return tick;
}

class BidAskRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kRowsSymbol, "TSE", kRowsSymbol), CStockAttr(kRowsSymbol, 1, 2));
    ASSERT_TRUE(key_.Setup(kRowsSymbol, 0, nullptr, "", 0, 0));
  }
  void TearDown() override { CQuoteStore::Clear(); }
  void Add(int freq, int seconds, int base) {
    CQuoteStore::AddTick(kRowsSymbol, freq, StatsTick(seconds, base));
    ASSERT_TRUE(key_.UpdateTick(freq, 0, 0));
  }
  std::vector<int> Times() const {
    std::vector<int> times;
    for (int r = 0; r < rows_.GetRowCount(); ++r) times.push_back(rows_.GetRowValue(r, 0));
    return times;
  }
  CStockKey key_;
  CBidAskRows rows_;
};

TEST_F(BidAskRowsTest, TheDataTypesDigitsSelectTheSeries) {
  const struct {
    int dataType;
    std::vector<int> types;
  } cases[] = {{0, {0}}, {1, {4}}, {100, {2}}, {10000, {0}}, {10100, {2, 0}}, {11, {4, 3}}, {11111, {4, 3, 2, 1, 0}}};
  for (const auto& c : cases) EXPECT_EQ(CBidAskRows::SeriesFromDataType(c.dataType), c.types) << c.dataType;
  const int freqs[] = {33, 35, 36, 37, 34, 33};
  for (int type = 0; type <= 5; ++type) EXPECT_EQ(CBidAskRows::GetSeriesFreq(type), freqs[type]) << type;
  rows_.SetDataType(10100);
  EXPECT_TRUE(rows_.HasSeriesType(2));
  EXPECT_FALSE(rows_.HasSeriesType(4));
}

// Each case feeds the whole market's updates at these times one at a time and expects these row times.
TEST_F(BidAskRowsTest, RowsAreAppendedOrReplacedByTheSamplingFrequency) {
  const struct {
    const char* what;
    int freq;
    std::vector<int> ticks;
    std::vector<int> rows;
  } cases[] = {
      {"one minute: the minute's row closes at the whole minute, then a new row", 101,
       {At(9, 0, 30), At(9, 1, 0), At(9, 1, 5)}, {At(9, 1, 0), At(9, 1, 5)}},
      {"one minute: within the minute the row is replaced", 101, {At(9, 1, 0), At(9, 1, 5), At(9, 1, 10)},
       {At(9, 1, 0), At(9, 1, 10)}},
      {"five minutes: 09:03 is no boundary", 105, {At(9, 0, 0), At(9, 3, 0), At(9, 4, 0)},
       {At(9, 0, 0), At(9, 4, 0)}},
      {"five minutes: after 09:05:00 the next later update appends", 105,
       {At(9, 0, 0), At(9, 3, 0), At(9, 5, 0), At(9, 5, 20)}, {At(9, 0, 0), At(9, 5, 0), At(9, 5, 20)}},
      {"one minute: updates that skip the boundaries still give a row a minute", 101,
       {At(9, 0, 30), At(9, 1, 10), At(9, 1, 40), At(9, 2, 20)}, {At(9, 0, 30), At(9, 1, 40), At(9, 2, 20)}},
      {"five minutes: a row per five minutes though no update lands on 09:05 or 09:10", 105,
       {At(9, 3, 7), At(9, 6, 1), At(9, 9, 59), At(9, 10, 1)}, {At(9, 3, 7), At(9, 9, 59), At(9, 10, 1)}},
      {"every update appends each new time", 115, {At(9, 0, 1), At(9, 0, 2), At(9, 0, 2), At(9, 0, 3)},
       {At(9, 0, 1), At(9, 0, 2), At(9, 0, 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CQuoteStore::ClearTicks(kRowsSymbol, 33);
    CBidAskRows rows;
    rows.SetFreq(c.freq);
    int base = 1;
    for (int t : c.ticks) {
      Add(33, t, base++);
      rows.AppendLatestRow(&key_);
    }
    std::vector<int> times;
    for (int r = 0; r < rows.GetRowCount(); ++r) times.push_back(rows.GetRowValue(r, 0));
    EXPECT_EQ(times, c.rows);
    // Update by update gives what one rebuild over the same updates gives, and what updates that arrive together
    // give (a market just bound gets its day so far at once).
    CBidAskRows rebuilt, together;
    rebuilt.SetFreq(c.freq);
    rebuilt.RebuildRows(&key_);
    together.SetFreq(c.freq);
    together.AppendLatestRow(&key_);
    for (const CBidAskRows* other : {&rebuilt, &together}) {
      ASSERT_EQ(other->GetRowCount(), rows.GetRowCount());
      for (int r = 0; r < rows.GetRowCount(); ++r)
        for (int col = 0; col < 13; ++col) EXPECT_EQ(other->GetRowValue(r, col), rows.GetRowValue(r, col)) << r << col;
    }
  }
}

TEST_F(BidAskRowsTest, SummedColumnsLeaveTheLimitOrdersOutUnlessTheyCountAndRatiosDivideThePairs) {
  rows_.SetDataType(11);  // parts 3 and 4, series 37 and 34
  Add(37, At(9, 0, 5), 10);
  Add(34, At(9, 0, 5), 20);
  rows_.RebuildRows(&key_);
  ASSERT_EQ(rows_.GetRowCount(), 1);
  // With the limit orders: 40 is 10 + 20, 41 twice that.
  EXPECT_EQ(rows_.GetRowValue(0, 1), 30);
  EXPECT_EQ(rows_.GetRowValue(0, 5), 60);
  EXPECT_EQ(rows_.GetRowValue(0, 9), CBidAskRows::RatioCell(30, 60));
  EXPECT_EQ(rows_.GetRowValue(0, 9), 5000);
  for (int col : {4, 8, 12}) EXPECT_EQ(rows_.GetRowValue(0, col), INT_MIN) << col;
  rows_.SetUpDownLimit(0);
  rows_.RebuildRows(&key_);
  EXPECT_EQ(rows_.GetRowValue(0, 1), 30 - (1 + 2));
  EXPECT_EQ(rows_.GetRowValue(0, 3), 5 * 30) << "traded volume has no limit part";
  // The cell's edges are missing.
  EXPECT_EQ(rows_.GetRowValue(0, 13), INT_MIN);
  EXPECT_EQ(rows_.GetRowValue(-1, 0), INT_MIN);
  EXPECT_EQ(rows_.GetRowValue(1, 0), INT_MIN);

  const struct {
    int a, b, ratio;
  } ratios[] = {{150, 100, 15000},      {150, 0, 0},           {150, INT_MIN, 0},      {1, 3, 3333},
                {2, 3, 6667},           {300000, 1, INT_MAX},  {-300000, 1, INT_MIN + 1}, {-150, 100, -14999}};
  for (const auto& c : ratios) EXPECT_EQ(CBidAskRows::RatioCell(c.a, c.b), c.ratio) << c.a << "/" << c.b;
}

TEST_F(BidAskRowsTest, ASeriesWithoutTicksIsReadPerTradeUntilItsOwnArrive) {
  // Per-trade totals only: the whole market has no statistics yet.
  Add(2, At(9, 0, 1), 1);
  Add(2, At(9, 0, 2), 2);
  rows_.SetFreq(115);
  rows_.RebuildRows(&key_);
  EXPECT_TRUE(rows_.UsesFallbackSeries());
  EXPECT_EQ(rows_.ReadFreq(0), 2);
  EXPECT_EQ(Times(), (std::vector<int>{At(9, 0, 1), At(9, 0, 2)}));
  EXPECT_EQ(rows_.GetRowValue(1, 1), 2);
  // Nothing of its own yet: the stand-in stays.
  EXPECT_FALSE(rows_.TakeOwnSeries(&key_));
  Add(33, At(9, 0, 3), 7);
  EXPECT_TRUE(rows_.TakeOwnSeries(&key_));
  EXPECT_FALSE(rows_.UsesFallbackSeries());
  EXPECT_EQ(rows_.ReadFreq(0), 33);
  EXPECT_EQ(Times(), (std::vector<int>{At(9, 0, 3)}));
  EXPECT_EQ(rows_.GetRowValue(0, 1), 7);
  // Without a key nothing is built and nothing breaks.
  rows_.RebuildRows(nullptr);
  rows_.AppendLatestRow(nullptr);
  EXPECT_EQ(rows_.GetRowCount(), 1);
}

}  // namespace
