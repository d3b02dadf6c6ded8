#pragma once
// CMatchGridShowBuffer: the ring of trades the match grids show. Every grid row of all grids names a ring
// position through one shared slot table; a new trade overwrites the oldest once the ring is full.

#include <memory>
#include <string>
#include <vector>

#include "controls/MatchGridItem.h"

class CMatchGridShowBuffer {
 public:
  // The number of records held: the capacity once the ring wrapped, else the write position.
  int GetCount() const { return m_wrapped ? GetCapacity() : m_write; }
  int GetCapacity() const { return static_cast<int>(m_ring.size()); }
  // The oldest record's position: the write position once wrapped, else 0; -1 when empty.
  int GetOldestSlot() const;
  // Frees every record and gives the ring n empty positions; a negative n changes nothing. The old capacity.
  int Reset(int n);
  // Capacity n keeping the newest records in age order from position 0; a negative n changes nothing.
  void Resize(int n);
  // Stores the record at the write position (freeing the one there) and answers that position; 0 and nothing
  // stored without a capacity or a record.
  int Put(std::unique_ptr<MatchGridItem> record);
  // Null beyond the capacity or at an empty position.
  const MatchGridItem* GetItem(int position) const;
  // The slot after this one, round the ring; -1 without slots or for a negative slot.
  int NextSlot(int slot) const;
  // The list entry of the record at a slot; -1 without a record.
  int GetItemListIndex(int slot) const;
  // Fills the table with ring positions oldest to newest and answers the cursor: more records than slots put the
  // newest that fit with the oldest of them at the requested cursor (mod the slot count), which is the cursor;
  // fewer start at slot 0, leave the rest -1, and the cursor is the slot after the newest (0 when they fill the
  // table exactly). An empty table answers 0.
  int FillIndex(std::vector<int>& slots, int requestedCursor) const;
  // Frees every record and removes every position.
  void Clear();
  // The value of a field of the record at a position (the missing value without a record or for a text-only
  // field) and its display text: form 0 of the symbol id drops the exchange suffix, form 1 drops the "-" of a
  // negative value, form -1 (and any other) gives the stored text. The exchange part is dropped as the symbol
  // table splits the id, else at its last '.'.
  int GetItemText(int position, int field, std::string& text, int form) const;
  // -1 without a record.
  int GetItemSymbolType(int position) const;
  // The symbol ids of the held records in position order, each once (whole ids compared, so "101.TW" stays
  // after "1101.TW"), joined by ","; their number.
  int GetSymbolList(std::string& text) const;

 private:
  // The positions of the held records, oldest first.
  std::vector<int> AgeOrder() const;

  std::vector<std::unique_ptr<MatchGridItem>> m_ring;
  int m_write = 0;
  bool m_wrapped = false;
};
