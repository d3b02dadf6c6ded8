// The inner and outer volumes the tick windows collect for a symbol (the day's pair and the last 15 minutes'),
// on hand-made ticks, on the simulated market's day, and as the ratio bar draws them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

namespace tick_inout_test {

constexpr int kOpen = 9 * 3600;

struct HandTick {
  int time;    // seconds of the day; 0 for a tick without a time
  int volume;  // kMissingInt for none
  int side;    // field 53; 49 and 50 come as the characters "1" and "2" with their codes as numbers
};

QuoteFields TickOf(const HandTick& t) {
  QuoteFields f;
  f[kTickFieldTime].number = t.time;
  f[kTickFieldVolume].number = t.volume;
  f[kTickFieldSide].number = t.side;
  if (t.side == '1' || t.side == '2') {
    f[kTickFieldSide].text = std::string(1, static_cast<char>(t.side));
    f[kTickFieldSide].hasText = true;
  }
  return f;
}

CStockKey KeyOfType(int type) {
  CStockKey key;
  key.GetAttr() = CStockAttr("INOUT", 1, type);
  return key;
}

TEST(TickInOutVolumes, TheSymbolTypeChoosesWhetherAndWhereTheVolumesAreRead) {
  const struct {
    int type;
    bool has;
    int frequency;
  } rows[] = {{1, true, 1},  {2, true, 5},  {3, true, 5},   {4, true, 5},   {5, false, 0},  {6, true, 1},
              {9, true, 1},  {11, true, 5}, {12, true, 1},  {13, true, 1},  {14, false, 0}, {15, true, 5},
              {16, true, 1}, {17, false, 0}, {27, false, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    CStockKey key = KeyOfType(row.type);
    EXPECT_EQ(CTickChildWnd::HasInnerOuterVolume(&key) != FALSE, row.has);
    EXPECT_EQ(CTickChildWnd::GetInOutTickFreq(&key), row.frequency);
    std::vector<long> figures{7};
    EXPECT_EQ(CTickChildWnd::CollectInOutVolumes(&key, &figures) != FALSE, row.has);
    EXPECT_EQ(figures.size(), row.has ? 4u : 0u);
  }
  EXPECT_FALSE(CTickChildWnd::HasInnerOuterVolume(nullptr));
  EXPECT_EQ(CTickChildWnd::GetInOutTickFreq(nullptr), 0);
  std::vector<long> figures{1, 2};
  EXPECT_FALSE(CTickChildWnd::CollectInOutVolumes(nullptr, &figures));
  EXPECT_TRUE(figures.empty());
  CStockKey stock = KeyOfType(1);
  EXPECT_FALSE(CTickChildWnd::CollectInOutVolumes(&stock, nullptr));
}

// A trade-by-trade symbol sums the volumes of the last minutes by side; the period starts at the tick N ticks
// back when that one lies exactly N minutes back, else at the first tick at least N minutes back (walking back
// over the ticks with a time), else at the earliest tick with a time.
TEST(TickInOutVolumes, ATradedSymbolsRecentPairSumsItsTicksBySide) {
  std::vector<HandTick> minutely;
  for (int i = 0; i < 20; ++i) minutely.push_back({kOpen + 60 * i, 10 + i, i % 2 == 0 ? 1 : 2});
  const struct {
    const char* name;
    std::vector<HandTick> ticks;
    int minutes;
    long outer;
    long inner;
  } rows[] = {
      // 20 ticks a minute apart: ticks 4 to 19 (16 of them), even ones outer.
      {"a tick a minute", minutely, 15, 14 + 16 + 18 + 20 + 22 + 24 + 26 + 28, 15 + 17 + 19 + 21 + 23 + 25 + 27 + 29},
      {"one minute", minutely, 1, 28, 29},
      // Irregular: the walk back stops at 09:05:00, the first tick 15 minutes or more before 09:20:00.
      {"irregular",
       {{kOpen, 100, 1}, {kOpen + 300, 5, 1}, {kOpen + 301, 7, 2}, {kOpen + 1000, 3, 0}, {kOpen + 1200, 11, 2}},
       15, 5, 18},
      // Ticks without a time at the end are past the period's end; one without a volume adds nothing.
      {"untimed tail",
       {{kOpen, 4, 1}, {kOpen + 100, kMissingInt, 2}, {kOpen + 200, 6, 2}, {0, 50, 1}, {0, 60, 2}}, 15, 4, 6},
      // Nothing 15 minutes back: from the earliest tick with a time; sides other than 1 and 2 count nowhere.
      {"short day", {{0, 9, 1}, {kOpen + 10, 2, 1}, {kOpen + 20, 3, 2}, {kOpen + 30, 4, 3}}, 15, 2, 3},
      // The side read as its text: the characters count as the numbers do.
      {"sides as characters", {{kOpen, 5, '1'}, {kOpen + 10, 7, '2'}, {kOpen + 20, 1, 1}}, 15, 6, 7},
      {"no time at all", {{0, 9, 1}, {0, 3, 2}}, 15, 0, 0},
      {"no ticks", {}, 15, 0, 0},
      {"no minutes", minutely, 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CStockKey key = KeyOfType(1);
    for (const HandTick& t : row.ticks) key.AddTick(kTickFreqTrade, TickOf(t));
    const CTickChildWnd::InOutPair pair = CTickChildWnd::GetInOutLastMinutes(&key, row.minutes);
    EXPECT_EQ(pair.outer, row.outer);
    EXPECT_EQ(pair.inner, row.inner);
  }
}

// An index-like symbol reads its running totals from frequency 5: the day's pair is the last tick's, the recent
// pair the difference to the period's first tick; a missing total gives (0, 0).
TEST(TickInOutVolumes, AnIndexReadsItsPairsFromTheRunningTotals) {
  auto totals = [](int time, int outer, int inner) {
    QuoteFields f;
    f[kTickFieldTime].number = time;
    f[kBATableFieldOuterVolume].number = outer;
    f[kBATableFieldInnerVolume].number = inner;
    return f;
  };
  CStockKey index = KeyOfType(2);
  // The quote's own fields are not the index's pair.
  index.SetField(kBATableFieldOuterVolume, 999);
  index.SetField(kBATableFieldInnerVolume, 999);
  index.AddTick(kInOutTotalsFreq, totals(kOpen, 100, 50));
  index.AddTick(kInOutTotalsFreq, totals(kOpen + 600, 400, 250));
  index.AddTick(kInOutTotalsFreq, totals(kOpen + 1500, 900, 700));
  index.AddTick(kInOutTotalsFreq, totals(kOpen + 1800, 1000, 800));
  std::vector<long> figures;
  ASSERT_TRUE(CTickChildWnd::CollectInOutVolumes(&index, &figures));
  // 09:30's period starts at 09:10 (the first tick 15 minutes or more back).
  EXPECT_EQ(figures, (std::vector<long>{1000, 800, 600, 550}));

  CStockKey gap = KeyOfType(15);
  gap.AddTick(kInOutTotalsFreq, totals(kOpen, 100, kMissingInt));
  gap.AddTick(kInOutTotalsFreq, totals(kOpen + 1800, 300, 200));
  ASSERT_TRUE(CTickChildWnd::CollectInOutVolumes(&gap, &figures));
  EXPECT_EQ(figures, (std::vector<long>{300, 200, 0, 0}));
  CStockKey empty = KeyOfType(3);
  ASSERT_TRUE(CTickChildWnd::CollectInOutVolumes(&empty, &figures));
  EXPECT_EQ(figures, (std::vector<long>{0, 0, 0, 0}));

  // A stock's day pair is its quote's; one missing side gives none.
  CStockKey stock = KeyOfType(1);
  stock.SetField(kBATableFieldOuterVolume, 60);
  stock.SetField(kBATableFieldInnerVolume, 40);
  EXPECT_EQ(CTickChildWnd::GetInOutTotals(&stock).outer, 60);
  EXPECT_EQ(CTickChildWnd::GetInOutTotals(&stock).inner, 40);
  stock.SetField(kBATableFieldInnerVolume, kMissingInt);
  EXPECT_EQ(CTickChildWnd::GetInOutTotals(&stock).outer, 0);
}

// The simulated market's day: a stock's pairs agree with its sided-trade series (running totals the market keeps
// for the same trades), an index's with its frequency-5 totals.
class TickInOutSimTest : public testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(23);
    HQTestSetRate(6);
    CQuoteStore::Clear();
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(mgr));
    for (int minute = 0; minute < 40; ++minute) HQTestAdvance(60 * 1000);
  }
  void TearDown() override {
    mgr.Fini();
    ForgetMarketServices();
    CQuoteStore::Clear();
    HQTestReset(1);
  }
  // The symbol's key with its quote and its series 1 and 5 as the store holds them.
  void Load(CStockKey& key, const std::string& id) {
    ASSERT_TRUE(ApplyMarketQuote(id));
    ASSERT_TRUE(ApplyMarketTicks(id));
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    ASSERT_TRUE(key.UpdateQuote());
    key.UpdateTick(kTickFreqTrade, 0, 0);
    key.UpdateTick(kInOutTotalsFreq, 0, 0);
  }
  CStockMgr mgr;
};

TEST_F(TickInOutSimTest, AStocksPairsAgreeWithTheMarketsRunningTotals) {
  CStockKey key;
  Load(key, "2330.TW");
  const int count = key.GetTickCurrentIndex(kTickFreqTrade);
  ASSERT_GT(count, 50);
  ASSERT_EQ(key.GetTickCurrentIndex(kInOutTotalsFreq), count) << "the same trades";
  std::vector<long> figures;
  ASSERT_TRUE(CTickChildWnd::CollectInOutVolumes(&key, &figures));
  ASSERT_EQ(figures.size(), 4u);
  const int last = count - 1;
  EXPECT_EQ(figures[0], key.GetTickField(kInOutTotalsFreq, last, kBATableFieldOuterVolume));
  EXPECT_EQ(figures[1], key.GetTickField(kInOutTotalsFreq, last, kBATableFieldInnerVolume));
  EXPECT_GT(figures[0], 0);
  EXPECT_GT(figures[1], 0);
  // The period's trades: from the newest one at or before 15 minutes back; the running totals just before it.
  const int newest = key.GetTickField(kTickFreqTrade, last, kTickFieldTime);
  int start = last;
  while (start > 0 && key.GetTickField(kTickFreqTrade, start, kTickFieldTime) > newest - 15 * 60) --start;
  ASSERT_GT(start, 0) << "the day is longer than the period";
  auto before = [&](int field) { return key.GetTickField(kInOutTotalsFreq, start - 1, field); };
  EXPECT_EQ(figures[2], figures[0] - before(kBATableFieldOuterVolume));
  EXPECT_EQ(figures[3], figures[1] - before(kBATableFieldInnerVolume));
  EXPECT_GT(figures[2] + figures[3], 0);
  EXPECT_LT(figures[2] + figures[3], figures[0] + figures[1]);
}

TEST_F(TickInOutSimTest, AnIndexsPairsComeFromItsFrequencyFiveTotals) {
  CStockKey key;
  Load(key, "TSE.TW");
  ASSERT_EQ(key.GetAttr().GetSymbolType(), 2);
  const int count = key.GetTickCurrentIndex(kInOutTotalsFreq);
  ASSERT_GT(count, 0);
  std::vector<long> figures;
  ASSERT_TRUE(CTickChildWnd::CollectInOutVolumes(&key, &figures));
  const int last = count - 1;
  EXPECT_EQ(figures[0], key.GetTickField(kInOutTotalsFreq, last, kBATableFieldOuterVolume));
  EXPECT_EQ(figures[1], key.GetTickField(kInOutTotalsFreq, last, kBATableFieldInnerVolume));
  EXPECT_GE(figures[2], 0);
  EXPECT_LE(figures[2], figures[0]);
  EXPECT_GE(figures[3], 0);
  EXPECT_LE(figures[3], figures[1]);
}

// The bar: the day's shares below, the last 15 minutes' in a row a third as high above them (inset a pixel),
// inner from the left, a pixel of the frame, outer to the right; without recent trades the day takes the bar.
TEST(TickInOutVolumes, TheRatioBarDrawsTheDayBelowAndTheRecentPeriodAbove) {
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(141));
  CColorSet colours;
  ASSERT_TRUE(colours.LoadScheme(0));
  const COLORREF frame = colours.GetColor(kInOutBarFrameColor), empty = colours.GetColor(kInOutBarEmptyColor);
  const COLORREF inner = colours.GetColor(kInOutBarInnerColor), outer = colours.GetColor(kInOutBarOuterColor);
  ASSERT_TRUE(frame != inner && frame != outer && frame != empty && inner != outer);
  CStockKey key = KeyOfType(12);
  key.SetField(kFieldOuterShare, 3000);
  const CRect bar(0, 0, 102, 12);
  struct Probe {
    int x;
    int y;
    COLORREF colour;
  };
  const struct {
    const char* name;
    std::vector<long> figures;
    std::vector<Probe> probes;
    const char* innerText;
    const char* outerText;
  } rows[] = {
      // Rows of width 100: the recent split at 98 * 10 / 20 = 49, the day's at 98 * 70 / 100 = 68.
      {"both",
       {30, 70, 10, 10},
       {{0, 5, frame}, {101, 5, frame}, {5, 11, frame}, {5, 5, inner}, {68, 5, inner}, {69, 5, frame},
        {70, 5, outer}, {100, 5, outer}, {5, 0, frame}, {5, 1, inner}, {5, 2, inner}, {5, 3, frame},
        {49, 2, inner}, {50, 2, frame}, {51, 2, outer}},
       "70.00%", "30.00%"},
      {"day only",
       {30, 70, 0, 0},
       {{5, 0, frame}, {5, 1, inner}, {5, 10, inner}, {69, 5, frame}, {80, 1, outer}},
       "70.00%", "30.00%"},
      {"outer only", {30, 0, 0, 0}, {{1, 5, frame}, {2, 5, outer}, {100, 5, outer}}, "70.00%", "30.00%"},
      // No sided trade yet: the frame around the empty bar, and no shares.
      {"none", {0, 0, 0, 0}, {{0, 0, frame}, {101, 11, frame}, {1, 1, empty}, {100, 10, empty}}, "0.00%", "0.00%"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, bar.Width(), bar.Height()));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    std::string a, b;
    CTickChildWnd::DrawInOutRatio(&dc, &colours, bar, &key, a, b, row.figures);
    EXPECT_EQ(a, row.innerText);
    EXPECT_EQ(b, row.outerText);
    for (const Probe& p : row.probes) EXPECT_EQ(dc.GetPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

}  // namespace tick_inout_test
