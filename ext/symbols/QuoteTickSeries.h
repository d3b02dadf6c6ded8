#pragma once
// One tick series of a symbol as the quote store and the stock keys hold it. A tick is a fixed record of 32-bit
// values, one column per field the series' ticks carry (a trade: time, price, volume, day volume, side), where a
// field map per tick took about a hundred bytes a field. The records lie in blocks that copies of a series share,
// and rows are only ever added behind what a copy reads: the series that made its last block goes on filling it in
// place while copies read it (the store's series while the keys hold theirs), so a key's copy costs a few shared
// pointers, not the block being filled. Only what would move or change rows a copy reads (a new column, storage
// grown, a cut) takes the block's rows into a new block first; a copy that adds ticks of its own does the same.

#include <cstdint>
#include <memory>
#include <vector>

#include "ext/symbols/QuoteFields.h"

class CQuoteTickSeries {
 public:
  // Ticks per block: what the next tick after a copy copies again, and the step in which a bounded series lets
  // its oldest ticks go.
  static constexpr int kBlockTicks = 1024;
  // Columns a block keeps in its records; a tick's further fields, and texts that are not the decimal form of
  // their number, are kept whole beside its record.
  static constexpr int kMaxColumns = 31;

  CQuoteTickSeries() = default;
  // A copy reads the blocks it shares and fills none of them in place: that stays with the series it came from.
  CQuoteTickSeries(const CQuoteTickSeries& other);
  CQuoteTickSeries& operator=(const CQuoteTickSeries& other);
  CQuoteTickSeries(CQuoteTickSeries&& other) noexcept;
  CQuoteTickSeries& operator=(CQuoteTickSeries&& other) noexcept;

  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear();
  void push_back(const QuoteFields& tick);
  // Keeps the first `count` ticks (all of them when the series holds fewer).
  void Truncate(int count);
  // The field of tick `index`; FALSE when there is no such tick or it lacks the field.
  bool Get(int index, int field, QuoteValue& value) const;
  // The field's number alone: the missing value when there is no such tick or it lacks the field.
  int Number(int index, int field) const;
  // All fields of tick `index` (none outside the series).
  QuoteFields Fields(int index) const;
  // Lets the oldest ticks go, a whole block at a time, until at most `limit` remain (at least the newest block's
  // worth stays); the number let go.
  int DropOldest(int limit);

 private:
  struct Block;
  // The block the next tick goes into: one the series may fill in place with `tick`.
  Block& WritableLast(const QuoteFields& tick);
  // The last block holding only this series' rows of it, in a block no copy reads; `spareRows` rows of room.
  Block& OwnLast(int spareRows);
  // The rows of the last block that belong to this series.
  int LastRows() const;
  // The block and row of tick `index`; null outside the series.
  const Block* Locate(int index, int& row) const;
  // Where a field of a tick lies: kept whole, in its record (with the mark of its text), or nowhere (both null).
  struct Place {
    const QuoteValue* whole = nullptr;
    const std::int32_t* value = nullptr;
    bool decimalText = false;
  };
  Place Find(int index, int field) const;

  std::vector<std::shared_ptr<Block>> blocks_;  // every block but the last holds kBlockTicks ticks
  int count_ = 0;
  // The series made its last block (or took it as its own): it may add rows there while copies read it.
  bool fillsLast_ = true;
};
