// The point-and-figure calculation without a window: the column rules for bars and ticks, prices in four
// decimals, the box size of the settings, the periods that count as today, loading history in batches while the
// window scrolls, and today's quote on a daily chart.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/multichart/OXChartData.h"

// Allocations of this test program fail on demand: once armed, the allocation after the given number of them
// throws as an exhausted heap does.
namespace {
thread_local int t_allocationsBeforeFailure = -1;
}  // namespace

void* operator new(std::size_t size) {
  if (t_allocationsBeforeFailure == 0) {
    t_allocationsBeforeFailure = -1;
    throw std::bad_alloc();
  }
  if (t_allocationsBeforeFailure > 0) --t_allocationsBeforeFailure;
  if (void* p = std::malloc(size > 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Bar {
  int high, low, close;
};
struct Col {
  int direction, bottom, top, count;
  bool operator==(const Col&) const = default;
};

std::vector<Col> Columns(const COXChartData& data) {
  std::vector<Col> out;
  for (const COXColumn& c : data.GetColumns()) out.push_back({c.direction, c.bottom, c.top, c.recordCount});
  return out;
}

std::vector<Col> Build(const std::vector<Bar>& bars, int box = 1000, int reversal = 3) {
  COXChartData data;
  data.BeginBuild(box, reversal);
  int i = 0;
  for (const Bar& b : bars) {
    KBar k;
    k.date = 20260105;
    k.high = b.high;
    k.low = b.low;
    k.open = k.close = b.close;
    EXPECT_TRUE(data.AddBar(k, i++));
  }
  return Columns(data);
}

TEST(OXChartData, ColumnsFollowTheBoxesAndTheReversal) {
  const struct {
    const char* what;
    std::vector<Bar> bars;
    std::vector<Col> columns;
  } cases[] = {
      {"high 10.29 is box 10.2, a close at the midpoint makes X", {{102900, 97100, 100000}}, {{1, 98000, 102000, 1}}},
      {"low 10.01 is box 10.1, a low close makes O", {{104100, 100100, 101000}}, {{0, 101000, 104000, 1}}},
      {"too narrow a range waits for the next record", {{102900, 100100, 101000}}, {}},
      {"two records widen the first column together", {{102900, 100100, 101000}, {104500, 100200, 104000}},
       {{1, 101000, 104000, 2}}},
      {"an X column of top 10.0 keeps a low of 9.71",
       {{100500, 96500, 100000}, {99900, 97100, 98000}},
       {{1, 97000, 100000, 2}}},
      {"and reverses at 9.70, the O column running from 9.9",
       {{100500, 96500, 100000}, {99900, 97100, 98000}, {99800, 97000, 97500}},
       {{1, 97000, 100000, 2}, {0, 97000, 99000, 1}}},
      {"a new high with a deep low only extends X",
       {{100500, 96500, 100000}, {101200, 95000, 96000}},
       {{1, 97000, 101000, 2}}},
      {"an O column reverses up three boxes above its bottom",
       {{104100, 100100, 101000}, {103900, 100000, 100500}, {103000, 101500, 103000}},
       {{0, 100000, 104000, 2}, {1, 101000, 103000, 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Build(c.bars), c.columns) << c.what;
  // A box or reversal of 0 or less is taken as 1.
  EXPECT_EQ(Build({{100300, 100000, 100300}}, 0, 0), (std::vector<Col>{{1, 100000, 100300, 1}}));
}

TEST(OXChartData, TheFirstTickColumnOpensOnTheFirstTickLeavingItsBox) {
  const struct {
    std::vector<int> prices;
    std::vector<Col> columns;
  } cases[] = {
      {{100200, 100500, 100900, 101200}, {{1, 101000, 101000, 4}}},
      {{100200, 99800}, {{0, 100000, 101000, 2}}},
      {{100200, 100500}, {}},
      // From then on the reversal rules hold: three boxes down from 10.3.
      {{100200, 103000, 101000, 100000}, {{1, 101000, 103000, 3}, {0, 100000, 102000, 1}}},
  };
  for (const auto& c : cases) {
    COXChartData data;
    data.BeginBuild(1000, 3);
    int i = 0;
    for (int p : c.prices) {
      KVHistTick t;
      t.date = 20260105;
      t.time = 90000 + i;
      t.price = p;
      ASSERT_TRUE(data.AddTick(t, i++));
    }
    EXPECT_EQ(Columns(data), c.columns) << c.prices.size();
  }
}

TEST(OXChartData, PricesAreHeldInFourDecimals) {
  const struct {
    int price, decimals, normalised;
  } cases[] = {{1234, 2, 123400}, {12345, 4, 12345}, {123456, 5, 12345}, {7, 0, 70000}, {1234567, 6, 12345}};
  for (const auto& c : cases) EXPECT_EQ(COXChartData::NormalizePrice(c.price, c.decimals), c.normalised) << c.price;
}

std::string WeekNumber(int date) {
  std::tm tm{};
  tm.tm_year = date / 10000 - 1900;
  tm.tm_mon = date / 100 % 100 - 1;
  tm.tm_mday = date % 100;
  tm.tm_hour = 12;
  std::mktime(&tm);
  char text[8];
  std::strftime(text, sizeof text, "%U", &tm);
  return text;
}

TEST(OXChartData, TodayIsTheSameDayWeekOrMonthOfTheSameYear) {
  // A year-old week of the same week number and the two halves of a week across New Year.
  ASSERT_EQ(WeekNumber(20251210), WeekNumber(20261209));
  ASSERT_NE(WeekNumber(20261231), WeekNumber(20270102));
  const struct {
    int freq, record, today;
    bool same;
  } cases[] = {
      {9, 20251210, 20261209, false}, {9, 20261231, 20270102, true},  {12, 20261227, 20270102, true},
      {9, 20261226, 20261227, false}, {10, 20251203, 20261215, false}, {13, 20261201, 20261231, true},
      {16, 20261105, 20261231, false}, {8, 20261230, 20261231, false}, {8, 20261231, 20261231, true},
      {3, 20261231, 20261231, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(COXChartData::IsSameBarPeriod(c.freq, c.record, c.today), c.same) << c.freq << " " << c.record;
}

// ---- loading through a symbol's key ----

const std::string kId = "9941.TW";
constexpr int kToday = 20261231;

std::vector<KBar> Walk(int days, int seed, int decimals = 2) {
  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  std::uniform_int_distribution<int> step(-60, 60);
  std::vector<KBar> bars;
  int price = 5000;
  std::tm tm{};
  tm.tm_year = 2010 - 1900;
  tm.tm_mday = 1;
  tm.tm_hour = 12;
  for (int i = 0; i < days; ++i, ++tm.tm_mday) {
    std::mktime(&tm);
    KBar b;
    b.date = b.tradingDate = (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    const int next = std::max(100, price + step(rng));
    b.open = price;
    b.close = next;
    b.high = std::max(price, next) + step(rng) / 4 + 20;
    b.low = std::min(price, next) - 20;
    b.volume = i + 1;
    b.sequence = i;
    bars.push_back(b);
    price = next;
  }
  (void)decimals;
  return bars;
}

class OXChartLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CStockAttr attr(kId, 1, 1);
    attr.SetDecimalPt(2);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kId, "9941", kId), attr);
    HistDataService service;
    service.bars = [this](const std::string& id, int frequency, std::vector<KBar>& out) {
      if (id != kId || frequency != 8) return FALSE;
      out = bars;
      return TRUE;
    };
    service.tradingDate = [](const std::string&) { return kToday; };
    CHistStore::SetService(service);
    ASSERT_TRUE(key.Setup(kId, 0, nullptr, "", 0, 0));
    mode.SetSymbolID(kId, TRUE, 0);
    mode.SetFreq(8);
    SetBox(0, 1000, 3);
  }
  void TearDown() override {
    CHistStore::SetService({});
    CQuoteStore::Clear();
  }
  void SetBox(int method, int value, int reversal) {
    CKChartMainParam* p = mode.GetMainParam(8);
    p->SetOXParam(0, method);
    p->SetOXParam(1, value);
    p->SetOXParam(2, reversal);
  }
  void Quote(int high, int low, int last) {
    CQuoteStore::SetField(kId, kFieldQuoteTime, 1798675200);
    CQuoteStore::SetField(kId, kFieldOpen, low);
    CQuoteStore::SetField(kId, kFieldHigh, high);
    CQuoteStore::SetField(kId, kFieldLow, low);
    CQuoteStore::SetField(kId, kFieldLast, last);
    key.UpdateQuote();
  }
  // The columns one build of every bar gives (prices normalised from 2 decimals).
  std::vector<Col> OneBuild(const std::vector<KBar>& all, int box, int reversal) {
    COXChartData data;
    data.BeginBuild(box, reversal);
    for (size_t i = 0; i < all.size(); ++i) {
      KBar b = all[i];
      b.high *= 100;
      b.low *= 100;
      b.open *= 100;
      b.close *= 100;
      EXPECT_TRUE(data.AddBar(b, static_cast<int>(i)));
    }
    return Columns(data);
  }
  std::vector<KBar> bars;
  CTAStockKey key;
  CKChartModeData mode;
};

TEST_F(OXChartLoadTest, TheBoxSizeComesFromTheSettings) {
  bars = Walk(3, 1);
  bars.back().close = 2500;  // 25.00
  const struct {
    int method, value, reversal, box, reversalUsed;
  } cases[] = {{0, 1000, 3, 1000, 3}, {1, 100, 3, 2500, 3}, {1, 1, 2, 25, 2}, {0, 0, 0, 1, 1}, {0, -5, -1, 1, 1}};
  for (const auto& c : cases) {
    SetBox(c.method, c.value, c.reversal);
    COXChartData data;
    ASSERT_TRUE(data.Load(&mode, &key, 30));
    EXPECT_EQ(data.GetBoxSize(), c.box) << c.method << " " << c.value;
    EXPECT_EQ(data.GetReversal(), c.reversalUsed);
  }
  // Without a daily record the reference price is the quote's; one that truncates the box to 0 gives 1 unit.
  bars.clear();
  CHistStore::ReleaseBars(kId, 8);
  CQuoteStore::SetField(kId, kFieldReference, 99);
  key.UpdateQuote();
  SetBox(1, 100, 3);
  COXChartData data;
  data.Load(&mode, &key, 30);
  EXPECT_EQ(data.GetBoxSize(), 99);
  SetBox(1, 1, 3);
  CQuoteStore::SetField(kId, kFieldReference, 5);
  key.UpdateQuote();
  data.Load(&mode, &key, 30);
  EXPECT_EQ(data.GetBoxSize(), 1);
}

TEST_F(OXChartLoadTest, ScrollingIntoHistoryLoadsBatchesWithoutRepeatsAndEqualsOneBuild) {
  bars = Walk(900, 7);
  const std::vector<Col> whole = OneBuild(bars, 1000, 3);
  ASSERT_GT(whole.size(), 60u);
  COXChartData data;
  ASSERT_TRUE(data.Load(&mode, &key, 20));
  EXPECT_TRUE(data.IsValid());
  EXPECT_FALSE(data.IsOldestReached());
  EXPECT_LT(data.GetHistoryCount(), 900);
  EXPECT_EQ(data.GetHistoryCount() % 200, 1) << "batches of 201 overlapping by the held oldest record";
  EXPECT_EQ(data.GetVisibleCount(), 20);
  EXPECT_EQ(data.GetFirstVisible() + 20, data.GetColumnCount());
  // The newest columns are those of one build (the oldest may differ: the build began later).
  EXPECT_EQ(Columns(data).back(), whole.back());
  int guard = 0;
  while (!data.IsOldestReached() && guard++ < 100) ASSERT_TRUE(data.ScrollOlder(&mode, &key, 4, 20));
  ASSERT_TRUE(data.IsOldestReached());
  // Held more than 200 columns: the side away from the view was dropped.
  int sum = 0;
  for (const COXColumn& c : data.GetColumns()) sum += c.recordCount;
  EXPECT_LE(sum, data.GetHistoryCount());
  const std::vector<Col> held = Columns(data);
  ASSERT_LE(held.size(), whole.size());
  EXPECT_EQ(held, std::vector<Col>(whole.begin(), whole.begin() + static_cast<long>(held.size())));
  // Past the oldest column the window stops at it.
  ASSERT_TRUE(data.ScrollOlder(&mode, &key, 1000, 20));
  EXPECT_EQ(data.GetFirstVisible(), 0);
  EXPECT_EQ(data.GetVisibleCount(), 20);
  // Scrolling newer again reloads what was dropped, up to the live records.
  guard = 0;
  int n = -1;
  while (!data.GetNewerCount(n) && guard++ < 100) ASSERT_TRUE(data.ScrollNewer(&mode, &key, 4, 20));
  ASSERT_TRUE(data.IsNewestReached());
  EXPECT_EQ(Columns(data).back(), whole.back());
  EXPECT_LE(data.GetColumnCount(), 200 + 20 + 20);
}

TEST_F(OXChartLoadTest, AShortHistoryIsTheOldestAndTodaysQuoteAddsOneLiveBar) {
  bars = Walk(150, 3);
  const std::vector<Col> history = OneBuild(bars, 1000, 3);
  ASSERT_FALSE(history.empty());
  // Today's quote reverses the last column by four boxes (prices of 2 decimals: a box is 10).
  const Col last = history.back();
  const bool x = last.direction == 1;
  const int edge = (x ? last.top : last.bottom) / 100;
  if (x)
    Quote(edge - 10, edge - 40, edge - 40);
  else
    Quote(edge + 40, edge + 10, edge + 40);
  COXChartData data;
  ASSERT_TRUE(data.Load(&mode, &key, 20));
  EXPECT_TRUE(data.IsOldestReached());
  EXPECT_EQ(data.GetHistoryCount(), 150);
  auto sum = [&] {
    int n = 0;
    for (const COXColumn& c : data.GetColumns()) n += c.recordCount;
    return n;
  };
  EXPECT_EQ(sum(), 151) << "every bar and the live one";
  ASSERT_EQ(data.GetColumnCount(), static_cast<int>(history.size()) + 1);
  EXPECT_EQ(data.GetColumns().back().startDate, kToday);
  EXPECT_EQ(data.GetColumns().back().firstRecord, -1);
  EXPECT_EQ(data.GetColumns().back().direction, x ? 0 : 1);
  // History fed in batches and then the live bar give what one build of them all gives.
  std::vector<KBar> all = bars;
  KBar live;
  live.date = kToday;
  live.high = x ? edge - 10 : edge + 40;
  live.low = x ? edge - 40 : edge + 10;
  live.close = x ? edge - 40 : edge + 40;
  all.push_back(live);
  EXPECT_EQ(Columns(data), OneBuild(all, 1000, 3));
  // Updated again with a wider day, the live bar is fed once, not twice.
  if (x)
    Quote(edge - 10, edge - 60, edge - 60);
  else
    Quote(edge + 60, edge + 10, edge + 60);
  ASSERT_TRUE(data.UpdateLive(&mode, &key, 20));
  EXPECT_EQ(sum(), 151);
  ASSERT_EQ(data.GetColumnCount(), static_cast<int>(history.size()) + 1);
  EXPECT_EQ(x ? data.GetColumns().back().bottom : data.GetColumns().back().top, (x ? edge - 60 : edge + 60) * 100);
  EXPECT_EQ(data.GetFirstVisible() + data.GetVisibleCount(), data.GetColumnCount()) << "the window follows";
}

TEST_F(OXChartLoadTest, TodayInTheHistoryWidensItsNewestBar) {
  bars = Walk(150, 5);
  bars.back().date = kToday;
  const int high = bars.back().high + 500;
  Quote(high, bars.back().low, bars.back().close);
  COXChartData data;
  ASSERT_TRUE(data.Load(&mode, &key, 20));
  int sum = 0;
  for (const COXColumn& c : data.GetColumns()) sum += c.recordCount;
  EXPECT_EQ(sum, 150) << "no live bar beside today's";
  std::vector<KBar> widened = bars;
  widened.back().high = high;
  EXPECT_EQ(Columns(data), OneBuild(widened, 1000, 3));
}

// The key's tick history is the trading day's ticks themselves: the live block takes only the ticks after the
// newest one held, so a tick chart's columns count every tick once, as one build of the day's ticks does.
TEST_F(OXChartLoadTest, ATickChartFeedsEveryTickOfTheDayOnce) {
  mode.SetFreq(1);
  mode.GetMainParam(1)->SetOXParam(0, 0);
  mode.GetMainParam(1)->SetOXParam(1, 1000);
  mode.GetMainParam(1)->SetOXParam(2, 3);
  CQuoteStore::SetField(kId, kFieldQuoteTime, 1798675200);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> step(-8, 8);
  std::vector<int> prices = {5000, 5030};  // the second tick leaves the first one's box
  for (int i = 2; i < 350; ++i) prices.push_back(std::max(100, prices.back() + step(rng)));
  auto addTicks = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      QuoteFields tick;
      tick[kTickFieldTime].number = 9 * 3600 + i / 3;  // three ticks a second
      tick[kFieldLast].number = prices[static_cast<size_t>(i)];
      CQuoteStore::AddTick(kId, 1, tick);
    }
    key.UpdateQuote();
    key.UpdateTick(1, 0, 0);
  };
  auto oneBuild = [&](int count) {
    COXChartData whole;
    whole.BeginBuild(1000, 3);
    for (int i = 0; i < count; ++i) {
      KVHistTick t;
      t.date = kToday;
      t.time = 90000 + i / 3;
      t.price = prices[static_cast<size_t>(i)] * 100;
      whole.AddTick(t, i);
    }
    return Columns(whole);
  };
  auto counted = [](const COXChartData& d) {
    int n = 0;
    for (const COXColumn& c : d.GetColumns()) n += c.recordCount;
    return n;
  };
  addTicks(0, 300);
  COXChartData data;
  ASSERT_TRUE(data.Load(&mode, &key, 1000));
  EXPECT_EQ(data.GetHistoryCount(), 300) << "two batches, the second one short";
  EXPECT_TRUE(data.IsOldestReached());
  EXPECT_EQ(counted(data), 300);
  EXPECT_EQ(Columns(data), oneBuild(300));
  addTicks(300, 350);
  ASSERT_TRUE(data.UpdateLive(&mode, &key, 1000));
  EXPECT_EQ(counted(data), 350) << "the new ticks once each";
  EXPECT_EQ(Columns(data), oneBuild(350));
}

TEST_F(OXChartLoadTest, AnExcludedSymbolOrMissingKeyGetsNoChart) {
  bars = Walk(50, 2);
  COXChartData data;
  EXPECT_FALSE(data.Load(&mode, nullptr, 20));
  EXPECT_FALSE(data.Load(nullptr, &key, 20));
  CTAStockKey excluded(CStockAttr("X.TW", 1, 6, 1));
  EXPECT_FALSE(data.Load(&mode, &excluded, 20));
  EXPECT_FALSE(data.IsValid());
  EXPECT_EQ(data.GetColumnCount(), 0);
}

TEST_F(OXChartLoadTest, AnAllocationThatFailsWhileBuildingLeavesNoColumnsAndTheNextBuildWorks) {
  bars = Walk(300, 5);
  COXChartData reference;
  ASSERT_TRUE(reference.Load(&mode, &key, 40));
  const std::vector<Col> whole = Columns(reference);
  ASSERT_GT(whole.size(), 3u);
  // The allocation that fails is each one of the load in turn, the history's batch merged and the columns'
  // growth among them: the load reports the failure and holds neither half a history nor half the columns.
  int failedAt = 0;
  for (;; ++failedAt) {
    COXChartData data;
    t_allocationsBeforeFailure = failedAt;
    const bool loaded = data.Load(&mode, &key, 40);
    const bool failed = t_allocationsBeforeFailure == -1;
    t_allocationsBeforeFailure = -1;
    if (!failed) {
      EXPECT_TRUE(loaded);
      EXPECT_EQ(Columns(data), whole);
      break;
    }
    SCOPED_TRACE(failedAt);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(data.IsValid());
    EXPECT_EQ(data.GetColumnCount(), 0);
    EXPECT_EQ(data.GetVisibleCount(), 0);
    // The same object loads whole once the heap has room again.
    ASSERT_TRUE(data.Load(&mode, &key, 40));
    EXPECT_EQ(Columns(data), whole);
  }
  EXPECT_GT(failedAt, 2) << "the load allocates its history and its columns";
}

}  // namespace
