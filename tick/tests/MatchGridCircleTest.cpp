// The circle of the match grids' rows: trades take the rows one after another across the grids with an empty
// row after the newest, small grids keep no such row, a frozen display keeps its trades waiting and shows ten per
// notification after, and a rebuild keeps the newest trades.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MatchGridNotifyBuffer.h"
#include "data/StockList.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/MatchGridCircle.h"

namespace {

// The number given here is the one Shown() reads back, so a test can tell by value which trade a
// row holds. The symbol is the same for each record.
std::unique_ptr<MatchGridItem> Trade(int n) {
  auto record = std::make_unique<MatchGridItem>();
  record->tradeIndex = n;
  record->symbolId = "2330.TW";
  return record;
}

// The trade number each slot shows, -1 for an empty one.
std::vector<int> Shown(CMatchGridCircle& circle) {
  // The result runs grid by grid and top to bottom within a grid: with 10 rows to a grid, index 11
  // is grid 1 row 1. A row counts as empty when its slot is negative or when the ring holds no
  // record there.
  std::vector<int> shown;
  for (int slot : circle.GetSlots()) {
    const MatchGridItem* record = circle.GetRing().GetItem(slot);
    shown.push_back(slot >= 0 && record != nullptr ? record->tradeIndex : -1);
  }
  return shown;
}

}  // namespace

TEST(MatchGridCircleTest, ThreeGridsOfTenRowsFillLikeNewspaperColumnsWithAnEmptyRowAfterTheNewest) {
  CMatchGridCircle circle;
  circle.Rebuild(3, 10, CMatchGridCircle::kRebuildRelayout, 10);
  ASSERT_EQ(circle.GetSlots().size(), 30u);
  EXPECT_EQ(circle.GetCapacity(), 100);
  // The loop ends at 29, the last trade whose separator still lies behind it in the table. For the
  // 30th, index n would be past the end, as the separator wraps to index 0.
  for (int n = 1; n <= 29; ++n) {
    SCOPED_TRACE(n);
    const std::vector<CMatchGridCircle::Row> repaint = circle.Show(Trade(n));
    const std::vector<int> shown = Shown(circle);
    EXPECT_EQ(shown[static_cast<size_t>(n - 1)], n) << "the trade's row";
    EXPECT_EQ(shown[static_cast<size_t>(n)], -1) << "the separator after it";
    CMatchGridCircle::Row marked;
    ASSERT_TRUE(circle.GetMarked(marked));
    // Trade 12 has index 11, which gives grid 11 / 10 = 1 and row 11 % 10 = 1.
    EXPECT_EQ(marked, (CMatchGridCircle::Row{(n - 1) / 10, (n - 1) % 10})) << "the newest row is marked";
    EXPECT_EQ(circle.SlotOf(marked.grid, marked.row), circle.GetSlots()[static_cast<size_t>(n - 1)]);
    EXPECT_LE(repaint.size(), 3u) << "only the new row, the separator and the row unmarked are repainted";
  }
  circle.Show(Trade(30));
  std::vector<int> shown = Shown(circle);
  EXPECT_EQ(shown[29], 30) << "the last row of grid 2";
  EXPECT_EQ(shown[0], -1) << "grid 0 row 0 becomes the separator";
  EXPECT_EQ(circle.SlotOf(2, 9), circle.GetSlots()[29]);
  // The 31st trade takes the separator's row, and the separator moves on to row 1, where trade 2
  // is given up.
  circle.Show(Trade(31));
  shown = Shown(circle);
  EXPECT_EQ(shown[0], 31) << "the 31st is shown at grid 0 row 0";
  EXPECT_EQ(shown[1], -1);
  CMatchGridCircle::Row marked;
  ASSERT_TRUE(circle.GetMarked(marked));
  EXPECT_EQ(marked, (CMatchGridCircle::Row{0, 0}));
}

TEST(MatchGridCircleTest, GridsOfThreeRowsOrFewerKeepNoSeparatorAndARebuildKeepsTheNewest) {
  struct Row {
    int grids, rows, trades;
    std::vector<int> shown;
  };
  // With no separator, a new trade replaces the oldest directly: in 2 x 3 rows the seventh goes
  // over the first, giving 7, 2, 3, 4, 5, 6. The -1 in the 3 x 1 case is a row not reached yet,
  // since two trades fill two of three rows.
  const Row kRows[] = {
      {2, 3, 7, {7, 2, 3, 4, 5, 6}},
      {1, 2, 3, {3, 2}},
      {3, 1, 2, {1, 2, -1}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::to_string(row.grids) + "x" + std::to_string(row.rows));
    CMatchGridCircle circle;
    circle.Rebuild(row.grids, row.rows, CMatchGridCircle::kRebuildRelayout, row.rows);
    for (int n = 1; n <= row.trades; ++n) circle.Show(Trade(n));
    EXPECT_EQ(Shown(circle), row.shown);
  }
  // Twelve trades in 3 x 10 rows, rebuilt as one grid of five: the newest four, oldest first, and the separator.
  CMatchGridCircle circle;
  circle.Rebuild(3, 10, CMatchGridCircle::kRebuildRelayout, 10);
  for (int n = 1; n <= 12; ++n) circle.Show(Trade(n));
  circle.Rebuild(1, 5, CMatchGridCircle::kRebuildResized, 5);
  ASSERT_EQ(circle.GetSlots().size(), 5u);
  std::vector<int> shown = Shown(circle);
  std::vector<int> kept;
  for (int value : shown)
    if (value >= 0) kept.push_back(value);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), -1), 1) << "one separator";
  ASSERT_FALSE(kept.empty());
  EXPECT_GE(kept.front(), 8) << "only the newest stay";
  CMatchGridCircle::Row marked;
  ASSERT_TRUE(circle.GetMarked(marked));
  // The mark is a grid and row, so the trade is found in two steps: SlotOf gives the ring slot the
  // row shows, and the ring gives the record. This proves that the mark follows the newest trade
  // through the rebuild.
  const MatchGridItem* newest = circle.GetRing().GetItem(circle.SlotOf(marked.grid, marked.row));
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->tradeIndex, 12) << "the row before the position shows the newest";
  // Rows for more trades than the ring holds grow it in hundreds.
  circle.Rebuild(5, 30, CMatchGridCircle::kRebuildResized, 30);
  // 5 x 30 = 150 rows do not fit the 100 records of a fresh ring, so it grows to the next hundred.
  EXPECT_EQ(circle.GetCapacity(), 200);
  EXPECT_EQ(circle.GetSlots().size(), 150u);
}

// A rebuild repaints grid 0 only from the first row whose slot changed (at most down from the repaint limit the
// kind of rebuild sets), every other grid wholly.
TEST(MatchGridCircleTest, ARebuildRepaintsGridZeroOnlyFromItsFirstChangedRow) {
  constexpr int kRelayout = CMatchGridCircle::kRebuildRelayout;
  constexpr int kResized = CMatchGridCircle::kRebuildResized;
  constexpr int kOtherKind = 0;
  // One case: grids x rows filled with a number of trades, then the arguments of the second
  // Rebuild and what it must answer. sizedRows is its last argument and serves as the repaint
  // limit.
  struct Row {
    const char* name;
    int grids, rows, trades;
    int newGrids, newRows, kind, sizedRows;
    int from;  // grid 0's first row repainted
    // The row the next trade goes to. Five trades fill rows 0 to 4, so it is {0, 5}; 25 trades in
    // 20 rows wrap and reach the same place.
    CMatchGridCircle::Row position;
  };
  // Where the table stays as it was, the limit itself is the answer: a limit of 4 repaints from
  // row 4 although the grid has 10 rows, and a limit of 10 there repaints none of grid 0. Where
  // row 0 already changes, or the kind is neither of the two named ones, the answer is 0 whatever
  // the limit.
  const Row kRows[] = {
      {"a relayout over the same rows", 2, 10, 5, 2, 10, kRelayout, 10, 10, {0, 5}},
      {"a relayout after a resize to four rows", 2, 10, 5, 2, 10, kRelayout, 4, 4, {0, 5}},
      {"a relayout over a table that wrapped", 2, 10, 25, 2, 10, kRelayout, 10, 10, {0, 5}},
      {"a resize of the same rows", 2, 10, 5, 2, 10, kResized, 10, 10, {0, 5}},
      {"another kind of rebuild", 2, 10, 5, 2, 10, kOtherKind, 10, 0, {0, 5}},
      {"fewer rows keeping the newest", 3, 10, 12, 1, 5, kResized, 5, 0, {0, 2}},
      {"a ring grown for more rows", 1, 10, 5, 5, 30, kRelayout, 30, 0, {0, 5}},
      {"rows as many as the ring: the table stays", 2, 50, 5, 2, 50, kResized, 20, 20, {0, 5}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CMatchGridCircle circle;
    circle.Rebuild(row.grids, row.rows, kRelayout, row.rows);
    for (int n = 1; n <= row.trades; ++n) circle.Show(Trade(n));
    const std::vector<int> before = Shown(circle);
    const CMatchGridCircle::RebuildRepaint repaint = circle.Rebuild(row.newGrids, row.newRows, row.kind, row.sizedRows);
    EXPECT_EQ(repaint.gridZeroFrom, row.from);
    EXPECT_EQ(repaint.position, row.position);
    EXPECT_EQ(circle.GetPosition(), row.position);
    // Grid 0's rows above the first repainted show the trades they showed.
    const std::vector<int> after = Shown(circle);
    // These rows are not repainted and keep their old picture on screen, so their trades must be
    // unchanged. The second bound keeps the index inside grid 0.
    for (int r = 0; r < repaint.gridZeroFrom && r < row.newRows; ++r)
      EXPECT_EQ(after[static_cast<size_t>(r)], before[static_cast<size_t>(r)]) << "row " << r;
  }
}

namespace {

// Gives the tests a user list of one symbol with trades already loaded, so that list position 0
// and trade 0 can be queued.
class MatchGridCircleMarketTest : public MarketFeedFixture<13> {
 protected:
  void SetUp() override {
    MarketFeedFixture::SetUp();
    ASSERT_TRUE(mgr.GetSymbolListMgr()->AddSymbolList("CIRCLE", kListUser, "Circle", "2330.TW", 1));
    CListID id(kListUser, "CIRCLE");
    ASSERT_TRUE(mgr.CreateStockList(&id, &list, 0));
    ASSERT_TRUE(list->RequestQuotes(nullptr, TRUE));
    for (int step = 0; step < 4; ++step) {
      HQTestAdvance(20000);
      ApplyMarketTicks("2330.TW");
    }
    // The key has to take in the fed trades before a test queues one by its index; the check after
    // it stops the test early if none arrived.
    list->GetStockKey(0)->UpdateTick(CMatchStockBuffer::kTradeTickFrequency, 0, 0);
    ASSERT_GT(list->GetStockKey(0)->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency), 0);
  }
  void TearDown() override {
    // TearDown also runs when an ASSERT in SetUp failed, possibly before the list was created,
    // hence the null check. The list came from mgr, so it is released before the base fixture is
    // torn down.
    if (list != nullptr) list->Release();
    MarketFeedFixture::TearDown();
  }
  CStockList* list = nullptr;
};

}  // namespace

TEST_F(MatchGridCircleMarketTest, AFrozenDisplayQueuesAtMost401AndShowsTenPerNotificationAfter) {
  CMatchGridNotifyBuffer queue;
  queue.SetStockList(list);
  queue.SetLimit(400);
  CMatchGridCircle circle;
  circle.Rebuild(2, 20, CMatchGridCircle::kRebuildRelayout, 20);
  EXPECT_FALSE(circle.SetFreeze(TRUE));
  // 450 is more than the limit of 400 lets wait, so the queue's cap is reached as well as the
  // freeze.
  for (int n = 0; n < 450; ++n) {
    queue.AddMatch(0, 0, 1);
    EXPECT_TRUE(circle.ShowPending(queue).empty()) << "nothing shown while frozen";
  }
  EXPECT_EQ(queue.GetPendingCount(), 401);
  // All 2 x 20 = 40 rows are still empty, so the waiting trades left no mark on the table.
  EXPECT_EQ(std::count(circle.GetSlots().begin(), circle.GetSlots().end(), -1), 40);
  EXPECT_TRUE(circle.SetFreeze(FALSE));
  // Each call takes ten off the 401 waiting; after three calls the ring holds 30 records.
  const int kWaiting[] = {391, 381, 371};
  for (int waiting : kWaiting) {
    circle.ShowPending(queue);
    EXPECT_EQ(queue.GetPendingCount(), waiting);
  }
  EXPECT_EQ(circle.GetRing().GetCount(), 30);
}

// 250 trades moved ten per notification, or all at once: the same ring, the same slot table, the same cursor.
TEST_F(MatchGridCircleMarketTest, TradesMovedTenPerNotificationEndAsTradesMovedAtOnce) {
  // More than both the 60 rows and the 100 records of the ring, so the table and the ring wrap on
  // either side. It is also a multiple of ten, which leaves nothing waiting after the last
  // notification.
  constexpr int kTrades = 250;
  auto key = std::make_unique<CStockKey>(CStockAttr("2330.TW", 1, 1));
  for (int n = 0; n < kTrades; ++n) {
    QuoteFields tick;
    // Time, price and volume all rise with n, so a record in the wrong slot shows up as a
    // different text.
    tick[kTickFieldTime].number = 32400 + n;
    tick[kFieldLast].number = 1000 + n;
    tick[kTickFieldVolume].number = n + 1;
    key->AddTick(CMatchStockBuffer::kTradeTickFrequency, tick);
  }
  // The pool takes over the key, and key is null from here on. The pool is declared before the two
  // sides because their queues keep its address and must be destroyed first.
  CStockkeyPoolMgr pool;
  pool.AddPoolStockKey("2330.TW", std::move(key));
  struct Side {
    CMatchGridNotifyBuffer queue;
    CMatchGridCircle circle;
  };
  Side chunked, batch;
  // Both sides are set up alike, so only the way the trades are moved can make a difference. The
  // limit of 400 lets the batch side hold all 250 at once.
  for (Side* side : {&chunked, &batch}) {
    side->queue.SetLimit(400);
    side->queue.SetStockList(list);
    side->queue.SetKeyPool(&pool);
    side->queue.SetDisplayKind(CMatchStockBuffer::kKindTrade);
    side->circle.Rebuild(3, 20, CMatchGridCircle::kRebuildRelayout, 20);
  }
  for (int n = 0; n < kTrades; ++n) {
    ASSERT_TRUE(chunked.queue.AddMatch(0, n, CMatchStockBuffer::kKindTrade));
    // Runs after trades 9, 19 and so on up to 249, which makes 25 notifications.
    if ((n + 1) % CMatchGridCircle::kShownPerNotification == 0) chunked.circle.ShowPending(chunked.queue);
  }
  for (int n = 0; n < kTrades; ++n) ASSERT_TRUE(batch.queue.AddMatch(0, n, CMatchStockBuffer::kKindTrade));
  // Popping one by one goes round the ten per notification of ShowPending. Show takes the record
  // over, and the next pop fills the emptied pointer again.
  std::unique_ptr<MatchGridItem> record;
  while (batch.queue.PopMatch(record)) batch.circle.Show(std::move(record));
  EXPECT_EQ(chunked.queue.GetPendingCount(), 0);
  EXPECT_EQ(chunked.circle.GetSlots(), batch.circle.GetSlots());
  EXPECT_EQ(chunked.circle.GetCursor(), batch.circle.GetCursor());
  EXPECT_EQ(Shown(chunked.circle), Shown(batch.circle));
  const CMatchGridShowBuffer& a = chunked.circle.GetRing();
  const CMatchGridShowBuffer& b = batch.circle.GetRing();
  ASSERT_EQ(a.GetCount(), b.GetCount());
  EXPECT_EQ(a.GetCount(), 100);
  // Compared slot by slot, so the records must lie at the same places and not merely be the same
  // set.
  for (int slot = 0; slot < a.GetCapacity(); ++slot) {
    std::string ta, tb;
    EXPECT_EQ(a.GetItemText(slot, kFieldLast, ta, -1), b.GetItemText(slot, kFieldLast, tb, -1)) << slot;
    EXPECT_EQ(ta, tb) << slot;
    EXPECT_EQ(a.GetItemText(slot, kTickFieldTime, ta, -1), b.GetItemText(slot, kTickFieldTime, tb, -1)) << slot;
  }
  // Trade numbers start at 0 here, so the ring ends with 150 to 249 and its oldest is 250 - 100 =
  // 150.
  EXPECT_EQ(a.GetItem(a.GetOldestSlot())->tradeIndex, kTrades - 100) << "the newest hundred";
}
