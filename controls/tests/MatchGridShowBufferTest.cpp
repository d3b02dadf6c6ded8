// The ring of shown trades: positions as trades come and wrap, the shared slot table filled oldest to newest
// around a requested cursor, resizes that keep the newest, and the texts a grid cell asks for.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/MatchGridShowBuffer.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

// Trade n of a symbol: its price n (as text "n.00") and its change -n.
std::unique_ptr<MatchGridItem> Trade(int n, const std::string& symbol = "2330.TW") {
  auto record = std::make_unique<MatchGridItem>();
  record->listIndex = n % 3;
  record->tradeIndex = n;
  record->symbolId = symbol;
  record->symbolType = 1;
  record->fields.push_back({kFieldLast, n, std::to_string(n) + ".00"});
  // Value and text both carry the minus sign, so a test can see when only the text loses it: trade
  // 7 has -7 and "-7.00".
  record->fields.push_back({kFieldChange, -n, "-" + std::to_string(n) + ".00"});
  return record;
}

// The trade numbers the slots show (-1 for an empty slot).
std::vector<int> Shown(const CMatchGridShowBuffer& ring, const std::vector<int>& slots) {
  std::vector<int> shown;
  for (int slot : slots) {
    // GetItem gives null where no record lies. Trade numbers start at 0, so -1 cannot be mistaken
    // for one.
    const MatchGridItem* record = ring.GetItem(slot);
    shown.push_back(record != nullptr ? record->tradeIndex : -1);
  }
  return shown;
}

}  // namespace

TEST(MatchGridShowBufferTest, TradesTakeTheNextPositionAndOverwriteTheOldestOnceWrapped) {
  CMatchGridShowBuffer ring;
  // Put also returns 0 for a trade stored at position 0, so only the count tells the two cases
  // apart.
  EXPECT_EQ(ring.Put(Trade(0)), 0) << "no capacity: nothing stored";
  EXPECT_EQ(ring.GetCount(), 0);
  // Reset returns the capacity it found: 0 here, 3 in the two later calls.
  EXPECT_EQ(ring.Reset(3), 0);
  EXPECT_EQ(ring.GetOldestSlot(), -1);
  const int kPositions[] = {0, 1, 2, 0, 1};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(ring.Put(Trade(n)), kPositions[n]) << n;
  EXPECT_EQ(ring.GetCount(), 3);
  // Trades 3 and 4 replaced 0 and 1, so slot 2 still holds trade 2, the next to be overwritten.
  EXPECT_EQ(ring.GetOldestSlot(), 2);
  EXPECT_EQ(ring.GetItem(0)->tradeIndex, 3);
  EXPECT_EQ(ring.GetItem(3), nullptr) << "beyond the capacity";
  EXPECT_EQ(ring.Put(nullptr), 0);
  EXPECT_EQ(ring.GetItem(2)->tradeIndex, 2) << "a missing record stores nothing";
  EXPECT_EQ(ring.Reset(-1), 3) << "a negative capacity changes nothing";
  EXPECT_EQ(ring.GetCount(), 3);
  EXPECT_EQ(ring.Reset(4), 3);
  EXPECT_EQ(ring.GetCount(), 0) << "a new capacity frees every record";
  ring.Put(Trade(9));
  ring.Clear();
  EXPECT_EQ(ring.GetCapacity(), 0);
  EXPECT_EQ(ring.GetItem(0), nullptr);
}

TEST(MatchGridShowBufferTest, TheSlotTableTakesTheNewestAroundTheRequestedCursor) {
  struct Row {
    const char* name;
    int capacity, stored, slots, requested;
    std::vector<int> shown;
    int cursor;
  };
  // The requested cursor counts only when the ring holds more trades than the table has slots.
  // With 8 trades, 3 slots and 7 requested, 7 % 3 = 1: trade 5 goes to slot 1, 6 to slot 2 and 7
  // to slot 0. Otherwise filling starts at slot 0, and the returned cursor is the next free slot,
  // or 0 once the table is full.
  const Row kRows[] = {
      {"fewer trades than slots start at slot 0", 10, 3, 5, 3, {0, 1, 2, -1, -1}, 3},
      {"as many trades as slots: the cursor wraps to 0", 10, 5, 5, 2, {0, 1, 2, 3, 4}, 0},
      {"more trades: the newest with the oldest of them at the cursor", 10, 7, 5, 2, {5, 6, 2, 3, 4}, 2},
      {"a wrapped ring keeps its age order", 4, 6, 3, 0, {3, 4, 5}, 0},
      {"a requested cursor beyond the table counts mod its size", 10, 8, 3, 7, {7, 5, 6}, 1},
      {"an empty ring leaves every slot empty", 10, 0, 3, 2, {-1, -1, -1}, 0},
      {"an empty table", 10, 4, 0, 1, {}, 0},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CMatchGridShowBuffer ring;
    ring.Reset(row.capacity);
    for (int n = 0; n < row.stored; ++n) ring.Put(Trade(n));
    std::vector<int> slots(static_cast<size_t>(row.slots), 99);
    EXPECT_EQ(ring.FillIndex(slots, row.requested), row.cursor);
    // Slots hold ring positions, not trade numbers: in the wrapped ring of 4, trades 3, 4 and 5
    // lie at positions 3, 0 and 1.
    EXPECT_EQ(Shown(ring, slots), row.shown);
  }
}

TEST(MatchGridShowBufferTest, AResizeKeepsTheNewestInAgeOrderFromPositionZero) {
  struct Row {
    const char* name;
    int capacity, stored, size;
    std::vector<int> kept;  // oldest first
    int count, oldest, nextPosition;
  };
  // Six trades in a ring of 4 leave 2 to 5. Shrunk to 2, trades 4 and 5 take positions 0 and 1,
  // and the next position wraps to 0. Grown to 8, the four take positions 0 to 3 and the next is
  // 4.
  const Row kRows[] = {
      {"larger: every trade, not wrapped", 4, 6, 8, {2, 3, 4, 5}, 4, 0, 4},
      {"smaller: the newest that fit, wrapped", 4, 6, 2, {4, 5}, 2, 0, 0},
      {"smaller than a ring not yet full", 8, 3, 2, {1, 2}, 2, 0, 0},
      {"larger than what a ring holds", 8, 3, 5, {0, 1, 2}, 3, 0, 3},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CMatchGridShowBuffer ring;
    ring.Reset(row.capacity);
    for (int n = 0; n < row.stored; ++n) ring.Put(Trade(n));
    ring.Resize(row.size);
    EXPECT_EQ(ring.GetCapacity(), row.size);
    EXPECT_EQ(ring.GetCount(), row.count);
    EXPECT_EQ(ring.GetOldestSlot(), row.oldest);
    std::vector<int> slots(row.kept.size());
    ring.FillIndex(slots, 0);
    EXPECT_EQ(Shown(ring, slots), row.kept);
    // This check comes last because a Put into a full ring overwrites its oldest trade.
    EXPECT_EQ(ring.Put(Trade(100)), row.nextPosition) << "the next trade's position";
  }
}

TEST(MatchGridShowBufferTest, CellTextsByFieldAndForm) {
  CMatchGridShowBuffer ring;
  // One trade in two positions leaves position 1 empty, while position 5 lies beyond the ring;
  // both must read as missing.
  ring.Reset(2);
  ring.Put(Trade(7, "2330.TW"));
  struct Row {
    int position, field, form;
    int value;
    const char* text;
  };
  // The form changes the text, not the value: 0 cuts the exchange from the id, 1 drops the sign of
  // a change (still -7), and -1 gives the stored text.
  const Row kRows[] = {
      {0, kFieldSymbolID, 0, kMissingInt, "2330"},   {0, kFieldSymbolID, -1, kMissingInt, "2330.TW"},
      {0, kFieldLast, -1, 7, "7.00"},                {0, kFieldChange, -1, -7, "-7.00"},
      {0, kFieldChange, 1, -7, "7.00"},              {0, kFieldLast, 1, 7, "7.00"},
      {0, kFieldBid, -1, kMissingInt, ""},           {1, kFieldLast, -1, kMissingInt, ""},
      {5, kFieldLast, -1, kMissingInt, ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::to_string(row.position) + "/" + std::to_string(row.field) + "/" + std::to_string(row.form));
    std::string text = "old";
    EXPECT_EQ(ring.GetItemText(row.position, row.field, text, row.form), row.value);
    EXPECT_EQ(text, row.text);
  }
  EXPECT_EQ(ring.GetItemSymbolType(0), 1);
  EXPECT_EQ(ring.GetItemSymbolType(1), -1);
}

TEST(MatchGridShowBufferTest, TheSymbolListComparesWholeIds) {
  struct Row {
    const char* name;
    std::vector<std::string> symbols;  // stored in this order
    const char* listed;
    int count;
  };
  // "101.TW" is part of "1101.TW", so a plain substring search in the joined list would leave it
  // out. Ids keep the order of their first appearance.
  const Row kRows[] = {
      {"an id inside another stays", {"1101.TW", "101.TW", "1101.TW"}, "1101.TW,101.TW", 2},
      {"an id that holds another stays", {"101.TW", "1101.TW"}, "101.TW,1101.TW", 2},
      {"repeats appear once", {"2330.TW", "2330.TW", "2317.TW", "2330.TW"}, "2330.TW,2317.TW", 2},
      {"an empty ring", {}, "", 0},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CMatchGridShowBuffer ring;
    ring.Reset(8);
    int n = 0;
    for (const std::string& symbol : row.symbols) ring.Put(Trade(n++, symbol));
    std::string listed = "old";
    EXPECT_EQ(ring.GetSymbolList(listed), row.count);
    EXPECT_EQ(listed, row.listed);
  }
}

TEST(MatchGridShowBufferTest, ARingOfAHundredAfter250TradesAndItsShrinkAndRegrowth) {
  std::vector<int> numbers(30);
  CMatchGridShowBuffer ring;
  ring.Reset(100);
  // Trade n lands at position (n - 1) % 100, so 151 to 250 remain and the oldest lies at position
  // 50.
  for (int n = 1; n <= 250; ++n) ring.Put(Trade(n));
  EXPECT_EQ(ring.GetCount(), 100);
  EXPECT_EQ(ring.GetItem(ring.GetOldestSlot())->tradeIndex, 151);
  std::vector<int> rows(30, 99);
  EXPECT_EQ(ring.FillIndex(rows, 0), 0);
  for (int i = 0; i < 30; ++i) numbers[static_cast<size_t>(i)] = 221 + i;
  EXPECT_EQ(Shown(ring, rows), numbers);
  EXPECT_EQ(ring.NextSlot(ring.GetOldestSlot()), (ring.GetOldestSlot() + 1) % 100);
  EXPECT_EQ(ring.NextSlot(99), 0);
  // GetOldestSlot returns -1 for an empty ring, and NextSlot passes that on instead of turning it
  // into slot 0.
  EXPECT_EQ(ring.NextSlot(-1), -1);
  EXPECT_EQ(ring.GetItemListIndex(ring.GetOldestSlot()), 151 % 3);

  ring.Resize(60);
  EXPECT_EQ(ring.GetCount(), 60);
  std::vector<int> newest(60);
  for (int i = 0; i < 60; ++i) newest[static_cast<size_t>(i)] = 191 + i;
  std::vector<int> all(60);
  ring.FillIndex(all, 0);
  EXPECT_EQ(Shown(ring, all), newest) << "the 60 newest, oldest first";
  ring.Resize(100);
  EXPECT_EQ(ring.GetCount(), 60);
  // The shrink dropped trades 151 to 190 for good; growing back only adds the empty positions 60
  // to 99.
  for (int slot = 0; slot < 100; ++slot)
    EXPECT_EQ(ring.GetItem(slot) != nullptr ? ring.GetItem(slot)->tradeIndex : -1, slot < 60 ? 191 + slot : -1) << slot;
  EXPECT_EQ(ring.GetItemListIndex(60), -1);
  CMatchGridShowBuffer none;
  EXPECT_EQ(none.NextSlot(0), -1) << "no slots";
}
