// The intraday indicator values of the tick chart: the loaders and formulas per indicator, the minute grouping,
// the value range, and the incremental calculation giving exactly the series of one full run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTickFields.h"
#include "ta/IndValue.h"

namespace {

constexpr double kMiss = kIndValueMissing;
constexpr int kNo = kMissingInt;

QuoteFields Tick(std::initializer_list<std::pair<const int, int>> fields) {
  QuoteFields tick;
  for (const auto& [field, value] : fields)
    if (value != kNo) tick[field] = QuoteValue{value, std::string(), false};
  return tick;
}

CStockKey KeyOfType(int symbolType) { return CStockKey(CStockAttr("T", 1, symbolType)); }

// Doubles compared exactly, the missing value included.
template <typename Item>
void ExpectSameValues(const Item& a, const Item& b) {
  EXPECT_EQ(a.countA, b.countA);
  EXPECT_EQ(a.countB, b.countB);
  EXPECT_EQ(a.value1, b.value1);
  EXPECT_EQ(a.value2, b.value2);
  EXPECT_EQ(a.result, b.result);
  EXPECT_EQ(a.totalA, b.totalA);
  EXPECT_EQ(a.totalB, b.totalB);
}

void ExpectSameItem(const IndValueItem& a, const IndValueItem& b, int i) {
  SCOPED_TRACE(i);
  EXPECT_EQ(a.time, b.time);
  ExpectSameValues(a, b);
}

void ExpectSameMinute(const MinIndValueItem& a, const MinIndValueItem& b, int i) {
  SCOPED_TRACE(i);
  EXPECT_EQ(a.minuteStart, b.minuteStart);
  EXPECT_EQ(a.firstIndex, b.firstIndex);
  EXPECT_EQ(a.lastIndex, b.lastIndex);
  ExpectSameValues(a, b);
}

void ExpectSameSeries(CIndValue& a, CIndValue& b) {
  ASSERT_EQ(a.GetItemCount(), b.GetItemCount());
  for (int i = 0; i < a.GetItemCount(); ++i) ExpectSameItem(a.GetItemArray()[i], b.GetItemArray()[i], i);
  ASSERT_EQ(a.GetMinuteCount(), b.GetMinuteCount());
  for (int i = 0; i < a.GetMinuteCount(); ++i) ExpectSameMinute(a.GetMinuteArray()[i], b.GetMinuteArray()[i], i);
}

// ---- a synthetic day: every series the indicators read, in lockstep, with the faults a feed brings ----

class DayRandom {
 public:
  explicit DayRandom(uint32_t seed) : m_state(seed) {}
  uint32_t Next() {
    m_state = m_state * 1664525u + 1013904223u;
    return m_state >> 8;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t m_state;
};

struct SyntheticDay {
  std::map<int, std::vector<QuoteFields>> series;  // series id -> ticks
  std::vector<int> fundFlow;
  std::vector<QuoteFields> inner;
  int size = 0;
};

// n ticks from 09:00 at a few seconds apart; every 29th tick has no time, every 31st lacks a field.
SyntheticDay MakeDay(int n, uint32_t seed) {
  SyntheticDay day;
  day.size = n;
  DayRandom rnd(seed);
  int time = 32400, price = 50000, total = 0;
  int bidVol = 0, askVol = 0, bidCnt = 0, askCnt = 0;
  for (int i = 0; i < n; ++i) {
    time += rnd.Below(4);
    const int t = i % 29 == 7 ? 0 : time;
    const bool gap = i % 31 == 11;
    price = std::max(1, price + rnd.Below(5) - 2);
    const int volume = rnd.Below(50);
    total += volume;
    bidVol += rnd.Below(300), askVol += rnd.Below(300), bidCnt += 1 + rnd.Below(3), askCnt += 1 + rnd.Below(3);
    day.series[1].push_back(Tick({{47, t}, {48, gap ? kNo : price}, {51, volume}, {52, total},
                                  {53, rnd.Below(3)}, {66, gap ? kNo : rnd.Below(200) - 100},
                                  {229, rnd.Below(4)}}));
    day.series[2].push_back(Tick({{47, t}, {40, bidVol}, {41, bidCnt}, {42, gap ? kNo : askVol}, {43, askCnt},
                                  {97, bidVol / 3}, {98, bidCnt / 3}, {117, rnd.Below(90000)},
                                  {118, rnd.Below(90000)}, {119, rnd.Below(90000)}}));
    for (int s : {4, 5, 6, 7, 8, 19, 20, 44, 45, 46, 47})
      day.series[s].push_back(Tick({{47, t}, {14, rnd.Below(100)}, {15, rnd.Below(100)}, {54, rnd.Below(9)},
                                    {55, gap ? kNo : rnd.Below(9)}, {56, rnd.Below(500)}, {57, rnd.Below(500)},
                                    {59, rnd.Below(50)}, {60, rnd.Below(50)}, {61, rnd.Below(20)},
                                    {62, rnd.Below(20)}, {72, rnd.Below(1000)}, {73, rnd.Below(1000)},
                                    {74, rnd.Below(1000)}, {75, rnd.Below(1000)}}));
    for (int s : {33, 36, 37}) {
      const int scale = s == 33 ? 5 : 1;
      day.series[s].push_back(Tick({{47, t}, {40, scale * bidVol}, {41, scale * bidCnt},
                                    {42, gap && s == 37 ? kNo : scale * askVol}, {43, scale * askCnt},
                                    {97, scale * bidVol / 2}, {98, scale * bidCnt / 2}}));
    }
    for (int s : {21, 22}) {
      QuoteFields option = Tick({{47, t}});
      for (int f : {137, 138, 139, 140, 141, 142, 143, 144, 145, 147, 148, 151})
        option[f] = QuoteValue{rnd.Below(10000), std::string(), false};
      day.series[s].push_back(option);
    }
    day.series[38].push_back(Tick({{47, t}, {357, gap ? kNo : 1700000 + rnd.Below(5000)}}));
    day.fundFlow.push_back(rnd.Below(5) == 0 ? 0 : 1000 + rnd.Below(100000));
    if (i % 7 == 0) day.inner.push_back(Tick({{47, t}, {48, 1700000 + rnd.Below(5000)}}));
  }
  return day;
}

// Gives a key the day's ticks in steps, every series in lockstep.
class DayFeeder {
 public:
  explicit DayFeeder(const SyntheticDay& day) : m_day(day) {}
  void FeedTo(CStockKey& key, int upto) {
    for (const auto& [series, ticks] : m_day.series)
      for (int i = m_fed; i < upto; ++i) key.AddTick(series, ticks[static_cast<size_t>(i)]);
    for (int i = m_fed; i < upto; ++i) {
      key.AddFundFlowTick(m_day.fundFlow[static_cast<size_t>(i)]);
      // Inner tick j came with tick 7j.
      if (i % 7 == 0) key.AddInnerValueTick(m_day.inner[static_cast<size_t>(i / 7)]);
    }
    m_fed = std::max(m_fed, upto);
  }

 private:
  const SyntheticDay& m_day;
  int m_fed = 0;
};

CStockKey DayKey(int symbolType) {
  CStockKey key = KeyOfType(symbolType);
  key.SetTradeTime(0, 9001330);
  key.SetInnerValueByPreClose(1698000);
  return key;
}

// The display kind and percent flag the tick chart passes for an id.
struct ChartFlags {
  int kind;
  int percent;
};
ChartFlags FlagsOf(int id) {
  static const std::vector<int> ratios = {2, 4, 6, 8, 10, 12, 14, 18, 20, 21, 22, 24,
                                          26, 28, 30, 32, 35, 36, 39, 43, 46, 48, 50};
  static const std::vector<int> pairs = {1, 3, 5, 7, 9, 11, 17, 19, 23, 25, 27, 29, 31, 33, 34, 38, 41, 42, 47, 49};
  const int percent = std::find(ratios.begin(), ratios.end(), id) != ratios.end() ? 1 : 0;
  int kind = std::find(pairs.begin(), pairs.end(), id) != pairs.end() ? 2 : 1;
  if (id == 13 || id == 45) kind = 3;
  return {kind, percent};
}

}  // namespace

// ---- incremental runs ----

// Feeding a day in chunks of any size and calculating after each gives exactly the series of one run over the
// whole day, for every indicator, per tick and per minute, on a stock and on an index (its own loaders).
TEST(IndValueTest, ChunkedCalculationEqualsOneFullRun) {
  const SyntheticDay day = MakeDay(700, 20261218u);
  for (int symbolType : {1, 2}) {
    CStockKey whole = DayKey(symbolType);
    DayFeeder(day).FeedTo(whole, day.size);
    std::vector<CIndValue> fulls;
    for (int id = kIndValueFirstId; id <= kIndValueLastId; ++id) {
      fulls.emplace_back(id, FlagsOf(id).kind, FlagsOf(id).percent, false);
      ASSERT_TRUE(fulls.back().Calculate(&whole, id)) << id;
    }
    for (int chunk : {1, 2, 3, 7, 64, 699}) {
      CStockKey growing = DayKey(symbolType);
      DayFeeder feeder(day);
      std::vector<CIndValue> parts;
      for (int id = kIndValueFirstId; id <= kIndValueLastId; ++id)
        parts.emplace_back(id, FlagsOf(id).kind, FlagsOf(id).percent, false);
      for (int upto = chunk;; upto += chunk) {
        feeder.FeedTo(growing, std::min(upto, day.size));
        for (CIndValue& part : parts) {
          ASSERT_TRUE(part.Calculate(&growing, part.GetIndicatorID()));
          // A refresh with no new tick changes nothing.
          if (chunk == 3) {
            ASSERT_TRUE(part.Calculate(&growing, part.GetIndicatorID()));
          }
        }
        if (upto >= day.size) break;
      }
      for (size_t k = 0; k < parts.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "type " << symbolType << " id " << parts[k].GetIndicatorID()
                                        << " chunk " << chunk);
        ExpectSameSeries(parts[k], fulls[k]);
        if (HasFailure()) return;
      }
    }
  }
}

// The same on the simulated market: a stock's trades and order totals of a morning, taken tick by tick as the
// chart takes them, give the full run's series; the ranges of both agree too.
TEST(IndValueTest, SimulatedMorningTickByTickEqualsFullRun) {
  CSimMarket market(29, CSimClock::FromLocal(20261216, 90000));
  market.SetRate(20);
  market.Advance(40 * 60 * 1000, nullptr);
  const SimSymbol* s = market.Universe().Find("2330.TW");
  ASSERT_NE(s, nullptr);
  std::map<int, std::vector<QuoteFields>> series;
  for (int id : {kSimSeriesTrades, kSimSeriesOrderTotals})
    for (const SimFieldValues& values : SimTickSeries(market, *s, id)) {
      QuoteFields tick;
      for (const auto& [field, value] : values) tick[field] = QuoteValue{static_cast<int>(value), std::string(), false};
      series[id].push_back(tick);
    }
  const int n = static_cast<int>(series[kSimSeriesTrades].size());
  ASSERT_GT(n, 200);
  CStockKey whole = KeyOfType(1);
  for (const auto& [id, ticks] : series)
    for (const QuoteFields& tick : ticks) whole.AddTick(id, tick);
  for (int id : {1, 2, 3, 4, 7, 8, 13, 14, 15, 16, 38, 39, 40, 41, 46}) {
    SCOPED_TRACE(id);
    const ChartFlags flags = FlagsOf(id);
    for (bool perTick : {false, true}) {
      CIndValue full(id, flags.kind, flags.percent, perTick);
      CIndValue steps(id, flags.kind, flags.percent, perTick);
      ASSERT_TRUE(full.Calculate(&whole, id));
      CStockKey growing = KeyOfType(1);
      int changedFull = 0, changedSteps = 0;
      for (int i = 0; i < n; ++i) {
        for (const auto& [sid, ticks] : series) growing.AddTick(sid, ticks[static_cast<size_t>(i)]);
        ASSERT_TRUE(steps.Calculate(&growing, id));
        const int last = perTick ? steps.GetItemCount() - 1 : steps.GetMinuteCount() - 1;
        if (last >= 0) steps.CalcRange(0, last, changedSteps);
      }
      ExpectSameSeries(steps, full);
      const int last = perTick ? full.GetItemCount() - 1 : full.GetMinuteCount() - 1;
      ASSERT_TRUE(full.CalcRange(0, last, changedFull));
      double topA = 0, bottomA = 0, topB = 0, bottomB = 0;
      full.GetRange(topA, bottomA);
      steps.GetRange(topB, bottomB);
      if (perTick) {
        EXPECT_EQ(topA, topB);
        EXPECT_EQ(bottomA, bottomB);
      } else {
        // Per minute the range only widens, so it keeps values a minute showed before its last tick came.
        EXPECT_GE(topB, topA);
        EXPECT_LE(bottomB, bottomA);
      }
      EXPECT_LE(bottomA, topA);
    }
  }
}

// A series that comes back shorter (a new day, a reload) is taken again from its start, not kept half old.
TEST(IndValueTest, ReplacedSeriesStartsAgain) {
  CStockKey day1 = KeyOfType(1);
  for (int i = 0; i < 5; ++i) day1.AddTick(1, Tick({{47, 32400 + 60 * i}, {48, 100}, {51, 10}, {53, 2}}));
  CIndValue value(1, 2, 0, false);
  ASSERT_TRUE(value.Calculate(&day1, 1));
  ASSERT_EQ(value.GetMinuteCount(), 5);
  CStockKey day2 = KeyOfType(1);
  for (int i = 0; i < 2; ++i) day2.AddTick(1, Tick({{47, 33000 + i}, {48, 100}, {51, 7}, {53, 1}}));
  ASSERT_TRUE(value.Calculate(&day2, 1));
  ASSERT_EQ(value.GetItemCount(), 2);
  EXPECT_EQ(value.GetItemArray()[1].totalA, 0);
  EXPECT_EQ(value.GetItemArray()[1].totalB, 14);
  ASSERT_EQ(value.GetMinuteCount(), 1);
  EXPECT_EQ(value.GetMinuteArray()[0].minuteStart, 33000);
  EXPECT_EQ(value.GetMinuteArray()[0].lastIndex, 1);
}

// ---- loaders and formulas ----

// Sides 2, 1, 2 with volumes 10, 5, 3: totals A 10, 10, 13 and B 0, 5, 5; id 2's ratios 100, 66.67, 72.22; id 3's
// averages per side; a tick without a time carries the totals with time 0.
TEST(IndValueTest, SideTotalsRunOverTheTrades) {
  CStockKey key = KeyOfType(1);
  key.AddTick(1, Tick({{47, 32400}, {51, 10}, {53, 2}}));
  key.AddTick(1, Tick({{47, 32401}, {51, 5}, {53, 1}}));
  key.AddTick(1, Tick({{47, 0}, {51, 99}, {53, 2}}));
  key.AddTick(1, Tick({{47, 32402}, {51, 3}, {53, 2}}));
  key.AddTick(1, Tick({{47, 32403}, {51, -4}, {53, 1}}));  // a negative volume counts as 0
  struct Row {
    int index;
    int time;
    double totalA, totalB;
    int countA, countB;
    double ratio, averageA, averageB;
  };
  const Row rows[] = {
      {0, 32400, 10, 0, 1, 0, 100, 10, 0},
      {1, 32401, 10, 5, 1, 1, 10.0 / 15 * 100, 10, 5},
      {2, 0, 10, 5, 1, 1, 10.0 / 15 * 100, 10, 5},
      {3, 32402, 13, 5, 2, 1, 13.0 / 18 * 100, 6.5, 5},
      {4, 32403, 13, 5, 2, 2, 13.0 / 18 * 100, 6.5, 2.5},
  };
  CIndValue totals(2, 1, 1, true);
  CIndValue averages(3, 2, 0, true);
  ASSERT_TRUE(totals.Calculate(&key, 2));
  ASSERT_TRUE(averages.Calculate(&key, 3));
  ASSERT_EQ(totals.GetItemCount(), 5);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    const IndValueItem& t = totals.GetItemArray()[r.index];
    EXPECT_EQ(t.time, r.time);
    EXPECT_EQ(t.totalA, r.totalA);
    EXPECT_EQ(t.totalB, r.totalB);
    EXPECT_EQ(t.value1, r.totalA);
    EXPECT_EQ(t.value2, r.totalB);
    EXPECT_EQ(t.countA, r.countA);
    EXPECT_EQ(t.countB, r.countB);
    EXPECT_NEAR(t.result, r.ratio, 1e-9);
    const IndValueItem& a = averages.GetItemArray()[r.index];
    EXPECT_EQ(a.value1, r.averageA);
    EXPECT_EQ(a.value2, r.averageB);
  }
  EXPECT_NEAR(totals.GetItemArray()[1].result, 66.67, 0.005);
  EXPECT_NEAR(totals.GetItemArray()[3].result, 72.22, 0.005);
}

// The field-set formulas: one tick of series 2 (series 33 for ids 65 and 66) with the fields A, B, C of the id.
// A missing operand keeps the result missing; a ratio of nothing is missing, not 0 or 50.
TEST(IndValueTest, FieldSetFormulas) {
  struct Row {
    int id;
    int a, b, c;
    double value1, value2, result;
  };
  const Row rows[] = {
      {14, 0, 5, 1, 0, 5, 0},  // id 14 takes a ratio of 0
      {14, 0, 0, 1, 0, 0, kMiss},
      {14, kNo, 5, 1, kMiss, 5, kMiss},
      {14, 30, 10, 1, 30, 10, 75},
      {39, 0, 5, 1, 0, 5, kMiss},  // id 39 needs both sides
      {39, 5, 5, 1, 5, 5, 50},
      {15, 10, 4, 1, 10, 4, 6},
      {15, 10, 0, 1, 10, 0, kMiss},
      {15, kNo, 4, 1, kMiss, 4, kMiss},
      {16, 10, 4, 1, 10, 4, 6},
      {40, 10, 4, 1, 10, 4, 6},
      {40, 0, 4, 1, 0, 4, kMiss},
      {40, 10, kNo, 1, 10, kMiss, kMiss},
      {38, 10, 4, 9, 10, 4, 9},
      {17, 300, 100, 50, 3, 1, 0.5},
      {17, kNo, 100, kNo, kMiss, 1, kMiss},
      {42, 300, 100, 50, 3, 1, 0.5},
      {18, 300, 100, 50, 3, 1, 75},
      {18, 0, 0, 50, 0, 0, kMiss},
      {43, 300, 100, 50, 3, 1, 75},
      {43, 0, 100, 50, 0, 100, kMiss},
      {43, kNo, 100, 50, kMiss, 100, kMiss},
      {46, 3, 1, 1, 3, 1, 75},
      {46, 0, 1, 1, 0, 1, kMiss},
      {65, 10, 4, 0, 10, 4, 6},
      {65, 3, 5, 0, 3, 5, -2},
      {66, 5, kNo, 0, 5, kMiss, kMiss},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "id " << r.id << " a " << r.a << " b " << r.b);
    int fa = 0, fb = 0, fc = 0;
    CIndValue::GetFieldSet(r.id, fa, fb, fc);
    ASSERT_GT(fa, 0);
    const int series = r.id >= 65 ? 33 : 2;
    QuoteFields tick = Tick({{47, 36000}, {fa, r.a}, {fb, r.b}});
    if (fc > 0 && r.c != kNo) tick[fc] = QuoteValue{r.c, std::string(), false};
    CStockKey key = KeyOfType(1);
    key.AddTick(series, tick);
    CIndValue value(r.id, 2, 0, true);
    ASSERT_TRUE(value.Calculate(&key, r.id));
    ASSERT_EQ(value.GetItemCount(), 1);
    const IndValueItem& e = value.GetItemArray()[0];
    EXPECT_EQ(e.time, 36000);
    EXPECT_EQ(e.value1, r.value1);
    EXPECT_EQ(e.value2, r.value2);
    EXPECT_NEAR(e.result, r.result, 1e-9);
  }
}

// An index nets series 33 against 37 and 36; ids 17 and 18 average the net volumes per order.
TEST(IndValueTest, IndexNetsItsOrderTotals) {
  CStockKey key = KeyOfType(2);
  key.AddTick(33, Tick({{47, 36000}, {40, 900}, {41, 30}, {42, 500}, {43, 20}, {97, 100}, {98, 10}}));
  key.AddTick(37, Tick({{47, 36000}, {40, 100}, {41, 5}, {42, 50}, {43, 4}, {97, 20}, {98, 2}}));
  key.AddTick(36, Tick({{47, 36000}, {40, 200}, {41, 5}, {42, 50}, {43, 6}, {97, 30}, {98, 3}}));
  CIndValue net(13, 3, 0, true);
  ASSERT_TRUE(net.Calculate(&key, 13));
  EXPECT_EQ(net.GetItemArray()[0].value1, 600);
  EXPECT_EQ(net.GetItemArray()[0].value2, 400);
  EXPECT_EQ(net.GetItemArray()[0].result, 50);
  CIndValue averages(17, 2, 0, true);
  ASSERT_TRUE(averages.Calculate(&key, 17));
  // 600 in 20 orders, 400 in 10, 50 in 5; in hundredths, then divided by 100.
  EXPECT_DOUBLE_EQ(averages.GetItemArray()[0].value1, 30);
  EXPECT_DOUBLE_EQ(averages.GetItemArray()[0].value2, 40);
  EXPECT_DOUBLE_EQ(averages.GetItemArray()[0].result, 10);
  // One series lacking a field leaves that net value missing.
  CStockKey gap = KeyOfType(2);
  gap.AddTick(33, Tick({{47, 36000}, {40, 900}, {42, 500}, {97, 100}}));
  gap.AddTick(37, Tick({{47, 36000}, {40, 100}, {42, 50}, {97, 20}}));
  gap.AddTick(36, Tick({{47, 36000}, {40, 200}, {97, 30}}));
  CIndValue partial(14, 1, 1, true);
  ASSERT_TRUE(partial.Calculate(&gap, 14));
  EXPECT_EQ(partial.GetItemArray()[0].value1, 600);
  EXPECT_EQ(partial.GetItemArray()[0].value2, kMiss);
  EXPECT_EQ(partial.GetItemArray()[0].result, kMiss);
}

// Pairs, shares against the order book, the fund flow, the basis and the option fields.
TEST(IndValueTest, PairAndSingleFieldIndicators) {
  struct Row {
    int id;
    int symbolType;
    double value1, value2, result;
  };
  CStockKey stock = KeyOfType(1);
  CStockKey index = KeyOfType(2);
  for (CStockKey* key : {&stock, &index}) {
    key->AddTick(8, Tick({{47, 36000}, {72, 30}, {73, 0}, {74, 10}, {75, 0}}));
    key->AddTick(2, Tick({{47, 36000}, {40, 260}, {42, 70}, {97, 60}}));
    key->AddTick(1, Tick({{47, 36000}, {52, 500}, {66, 37}}));
    key->AddFundFlowTick(2000);
    key->AddTick(21, Tick({{47, 36000}, {137, 4321}}));
  }
  const Row rows[] = {
      {5, 1, 30, 10, 0},        {6, 1, 30, 10, 75},      {20, 1, 0, 0, kMiss},
      {21, 1, 0, 0, 0},         {22, 1, 0, 0, 0},        {21, 2, 30, 200, 15},
      {22, 2, 10, 10, 100},     {36, 1, 500, 2000, 25},  {37, 1, 0, 0, 37},
      {63, 1, 0, 0, -37},       {51, 1, 0, 0, 4321},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "id " << r.id << " type " << r.symbolType);
    CIndValue value(r.id, 2, 0, true);
    ASSERT_TRUE(value.Calculate(r.symbolType == 2 ? &index : &stock, r.id));
    ASSERT_EQ(value.GetItemCount(), 1);
    const IndValueItem& e = value.GetItemArray()[0];
    EXPECT_EQ(e.time, r.id == 21 || r.id == 22 ? (r.symbolType == 2 ? 36000 : 0) : 36000);
    EXPECT_EQ(e.value1, r.value1);
    EXPECT_EQ(e.value2, r.value2);
    EXPECT_NEAR(e.result, r.result, 1e-9);
  }
  // The basis of ticks without a time still counts for ids 37 and 63, and a missing basis stays missing.
  CStockKey futures = KeyOfType(3);
  futures.AddTick(1, Tick({{47, 0}, {66, 5}}));
  futures.AddTick(1, Tick({{47, 36001}}));
  CIndValue negated(63, 1, 0, true);
  ASSERT_TRUE(negated.Calculate(&futures, 63));
  EXPECT_EQ(negated.GetItemArray()[0].result, -5);
  EXPECT_EQ(negated.GetItemArray()[1].result, kMiss);
  EXPECT_EQ(negated.GetMinuteCount(), 1);
}

// Up and down volumes: a higher price adds to value 1, a lower to value 2; an equal price, a tick without a time
// or without a price carries both on.
TEST(IndValueTest, UpDownTotalsFollowThePrice) {
  CStockKey key = KeyOfType(1);
  const int prices[] = {100, 101, 101, 99, kNo, 100, 102};
  const int times[] = {32400, 32401, 32402, 0, 32404, 32405, 32406};
  for (int i = 0; i < 7; ++i) key.AddTick(1, Tick({{47, times[i]}, {48, prices[i]}, {51, 10 * (i + 1)}}));
  CIndValue value(8, 1, 1, true);
  ASSERT_TRUE(value.Calculate(&key, 8));
  const double up[] = {0, 20, 20, 20, 20, 20, 90};
  const double down[] = {0, 0, 0, 0, 0, 0, 0};
  const int countA[] = {0, 1, 1, 1, 1, 1, 2};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const IndValueItem& e = value.GetItemArray()[i];
    EXPECT_EQ(e.value1, up[i]);
    EXPECT_EQ(e.value2, down[i]);
    EXPECT_EQ(e.countA, countA[i]);
    EXPECT_EQ(e.time, times[i]);
  }
  // Tick 3 fell from 101 to 99 but has no time: it carries; the next priced tick compares with its own
  // predecessor only.
  EXPECT_EQ(value.GetItemArray()[6].result, 100);
  EXPECT_EQ(value.GetItemArray()[0].result, kMiss);

  // A type-12 symbol trades fractions: (field 229 + denominator x field 51) / denominator.
  CStockKey emerging = KeyOfType(12);
  emerging.SetField(176, 4);
  emerging.AddTick(1, Tick({{47, 32400}, {48, 100}, {51, 1}, {229, 0}}));
  emerging.AddTick(1, Tick({{47, 32401}, {48, 99}, {51, 2}, {229, 3}}));
  CIndValue fractions(7, 2, 0, true);
  ASSERT_TRUE(fractions.Calculate(&emerging, 7));
  EXPECT_EQ(fractions.GetItemArray()[1].value2, 2.75);
}

// Indicator 44: the session's open and the first inner tick at the value by the previous close, then the inner
// ticks; a late first inner tick moves element 1 and the minutes are grouped again.
TEST(IndValueTest, InnerValueSeries) {
  CStockKey key = KeyOfType(2);
  key.SetInnerValueByPreClose(1698000);
  CIndValue value(44, 1, 0, false);
  ASSERT_TRUE(value.Calculate(&key, 44));
  EXPECT_EQ(value.GetItemCount(), 2);
  EXPECT_EQ(value.GetItemArray()[0].time, 0) << "no trade time: nothing";
  key.SetTradeTime(0, 9001330);
  ASSERT_TRUE(value.Calculate(&key, 44));
  EXPECT_EQ(value.GetItemArray()[0].time, 32400);
  EXPECT_EQ(value.GetItemArray()[0].result, 1698000);
  EXPECT_EQ(value.GetItemArray()[1].time, 32400);
  EXPECT_EQ(value.GetMinuteCount(), 1);
  key.AddInnerValueTick(Tick({{47, 32460}, {48, 1699000}}));
  key.AddInnerValueTick(Tick({{47, 0}, {48, 1699500}}));
  key.AddInnerValueTick(Tick({{47, 32530}, {48, 1700000}}));
  ASSERT_TRUE(value.Calculate(&key, 44));
  ASSERT_EQ(value.GetItemCount(), 5);
  EXPECT_EQ(value.GetItemArray()[1].time, 32460);
  EXPECT_EQ(value.GetItemArray()[2].result, 1699000);
  EXPECT_EQ(value.GetItemArray()[3].result, kMiss);
  EXPECT_EQ(value.GetItemArray()[4].result, 1700000);
  ASSERT_EQ(value.GetMinuteCount(), 3);
  EXPECT_EQ(value.GetMinuteArray()[0].lastIndex, 0);
  EXPECT_EQ(value.GetMinuteArray()[1].firstIndex, 1);
  EXPECT_EQ(value.GetMinuteArray()[1].lastIndex, 2);
  EXPECT_EQ(value.GetMinuteArray()[2].minuteStart, 32520);
}

// Indicator 64 reads series 38 from the first key along the linked chain that has it, in its decimals.
TEST(IndValueTest, ScaledFieldFromTheLinkedChain) {
  CStockKey far = KeyOfType(1);
  far.GetAttr().SetDecimalPt(3);
  far.AddTick(38, Tick({{47, 36000}, {357, 17250}}));
  far.AddTick(38, Tick({{47, 36001}}));
  CStockKey near = KeyOfType(1);
  near.SetLinkedKey(&far);
  CStockKey own = KeyOfType(3);
  own.SetLinkedKey(&near);
  CIndValue value(64, 1, 0, true);
  ASSERT_TRUE(value.Calculate(&own, 64));
  ASSERT_EQ(value.GetItemCount(), 2);
  EXPECT_EQ(value.GetItemArray()[0].result, 17.25);
  EXPECT_EQ(value.GetItemArray()[1].result, kMiss);
  // A chain that loops without the series ends in a failed load.
  CStockKey a = KeyOfType(1), b = KeyOfType(1);
  a.SetLinkedKey(&b);
  b.SetLinkedKey(&a);
  EXPECT_FALSE(value.Calculate(&a, 64));
  EXPECT_EQ(value.GetItemCount(), 0);
}

// Without a key Calculate fails; ids outside 1..66 compute nothing; an empty series empties everything.
TEST(IndValueTest, CalculateFailures) {
  CIndValue value(1, 2, 0, false);
  EXPECT_FALSE(value.Calculate(nullptr, 1));
  CStockKey key = KeyOfType(1);
  key.AddTick(1, Tick({{47, 36000}, {51, 5}, {53, 2}}));
  EXPECT_TRUE(value.Calculate(&key, 67));
  EXPECT_TRUE(value.Calculate(&key, 0));
  EXPECT_EQ(value.GetItemCount(), 0);
  IndValueItem* items = nullptr;
  value.GetItems(items);
  EXPECT_EQ(items, nullptr);
  ASSERT_TRUE(value.Calculate(&key, 1));
  EXPECT_EQ(value.GetMinuteCount(), 1);
  value.GetItems(items);
  EXPECT_EQ(items, value.GetItemArray().data());
  CStockKey empty = KeyOfType(1);
  EXPECT_FALSE(value.Calculate(&empty, 1));
  EXPECT_EQ(value.GetItemCount(), 0);
  EXPECT_EQ(value.GetMinuteCount(), 0);
}

// ---- minutes and ranges ----

// Two ticks of one minute make one minute element with the later tick's values spanning both; ticks without a
// valid time stay out.
TEST(IndValueTest, MinuteGrouping) {
  CStockKey key = KeyOfType(1);
  key.AddTick(2, Tick({{47, 36005}, {40, 10}, {42, 5}}));
  key.AddTick(2, Tick({{47, 36059}, {40, 20}, {42, 6}}));
  key.AddTick(2, Tick({{47, 0}, {40, 90}, {42, 90}}));
  key.AddTick(2, Tick({{47, 36060}, {40, 30}, {42, 7}}));
  key.AddTick(2, Tick({{47, 86401}, {40, 40}, {42, 8}}));
  CIndValue value(38, 2, 0, false);
  ASSERT_TRUE(value.Calculate(&key, 38));
  ASSERT_EQ(value.GetMinuteCount(), 2);
  const MinIndValueItem& first = value.GetMinuteArray()[0];
  EXPECT_EQ(first.minuteStart, 36000);
  EXPECT_EQ(first.firstIndex, 0);
  EXPECT_EQ(first.lastIndex, 1);
  EXPECT_EQ(first.value1, 20);
  EXPECT_EQ(first.value2, 6);
  EXPECT_EQ(value.GetMinuteArray()[1].firstIndex, 3);
  EXPECT_EQ(value.GetItemArray()[2].value1, 0) << "a tick without a time keeps zeros";
  value.ResetMinutes();
  EXPECT_EQ(value.GetMinuteCount(), 0);
  EXPECT_EQ(value.GetMinuteArray()[0].minuteStart, 0);
  value.AggregateMinutes(0, value.GetItemCount() - 1);
  EXPECT_EQ(value.GetMinuteCount(), 2);
}

// Per tick the range follows the visible part exactly; per minute it only widens; a percent indicator of one
// value is 0..100; ticks without a time and missing values do not count.
TEST(IndValueTest, ValueRanges) {
  CStockKey key = KeyOfType(1);
  key.AddTick(1, Tick({{47, 36000}, {66, 5}}));
  key.AddTick(1, Tick({{47, 36060}, {66, -3}}));
  key.AddTick(1, Tick({{47, 0}, {66, 1000}}));
  key.AddTick(1, Tick({{47, 36120}}));
  key.AddTick(1, Tick({{47, 36180}, {66, 2}}));
  struct Row {
    bool perTick;
    int from, to;
    BOOL ok;
    int changed;
    double top, bottom;
  };
  // One table: each row runs on the object of its mode, in order, so the rows see the range the earlier left.
  const Row rows[] = {
      {true, 0, 4, TRUE, 1, 5, -3},   {true, 3, 4, TRUE, 1, 2, 2},    {true, 3, 4, TRUE, 0, 2, 2},
      {true, 3, 3, TRUE, 0, 2, 2},    {true, -1, 2, FALSE, 0, 2, 2},  {true, 2, 1, FALSE, 0, 2, 2},
      {true, 0, 5, FALSE, 0, 2, 2},   {false, 3, 3, TRUE, 1, 2, 2},   {false, 1, 1, TRUE, 1, 2, -3},
      {false, 3, 3, TRUE, 0, 2, -3},  {false, 0, 3, TRUE, 1, 5, -3},  {false, 0, 4, FALSE, 0, 5, -3},
  };
  CIndValue ticks(37, 1, 0, true);
  CIndValue minutes(37, 1, 0, false);
  ASSERT_TRUE(ticks.Calculate(&key, 37));
  ASSERT_TRUE(minutes.Calculate(&key, 37));
  ASSERT_EQ(minutes.GetMinuteCount(), 4);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.perTick ? "per tick " : "per minute ") << r.from << ".." << r.to);
    CIndValue& value = r.perTick ? ticks : minutes;
    int changed = -1;
    EXPECT_EQ(value.CalcRange(r.from, r.to, changed), r.ok);
    EXPECT_EQ(changed, r.changed);
    double top = 0, bottom = 0;
    value.GetRange(top, bottom);
    EXPECT_EQ(top, r.top);
    EXPECT_EQ(bottom, r.bottom);
  }
  // A percent indicator of one value always reports 0..100.
  CIndValue percent(37, 1, 1, true);
  ASSERT_TRUE(percent.Calculate(&key, 37));
  int changed = 0;
  ASSERT_TRUE(percent.CalcRange(0, 1, changed));
  double top = 0, bottom = 0;
  percent.GetRange(top, bottom);
  EXPECT_EQ(top, 100);
  EXPECT_EQ(bottom, 0);
  // A visible part without any value leaves the range as it was.
  ASSERT_TRUE(ticks.CalcRange(0, 4, changed));
  ASSERT_TRUE(ticks.CalcRange(2, 2, changed));
  EXPECT_EQ(changed, 0);
  ticks.GetRange(top, bottom);
  EXPECT_EQ(top, 5);
  EXPECT_EQ(bottom, -3);
  // Display kind 2 counts value 1 and value 2.
  CStockKey pairs = KeyOfType(1);
  pairs.AddTick(8, Tick({{47, 36000}, {72, 30}, {74, -10}}));
  pairs.AddTick(8, Tick({{47, 36001}, {72, 40}}));
  CIndValue two(5, 2, 0, true);
  ASSERT_TRUE(two.Calculate(&pairs, 5));
  ASSERT_TRUE(two.CalcRange(0, 1, changed));
  two.GetRange(top, bottom);
  EXPECT_EQ(top, 40);
  EXPECT_EQ(bottom, -10);
}
