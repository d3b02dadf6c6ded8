#pragma once
// One tick series of a symbol as the quote store and the stock keys hold it. A tick is a fixed record of 32-bit
// values, one column per field the series' ticks carry (a trade: time, price, volume, day volume, side), where a
// field map per tick took about a hundred bytes a field. The records lie in blocks that copies of a series share:
// a key's copy of the store's series costs the block being filled, not the day, and a full block never changes.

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
  // The block the next tick goes into, the series' own (a block shared with a copy is copied first).
  Block& WritableLast();
  // The last block as the series' own.
  Block& OwnLast();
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
};
