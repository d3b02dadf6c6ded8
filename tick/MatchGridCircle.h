#pragma once
// CMatchGridCircle: the rows of the match grids as one circle read like newspaper columns (grid 0 top to bottom,
// then grid 1, ...). Every row names a position of the ring of shown trades through one slot table; a new trade
// takes the next row, the row after it stays empty as a separator while the grids show more than 3 rows, and the
// newest row is marked. Windows draw what it says; it draws nothing itself.

#include <memory>
#include <vector>

#include "controls/MatchGridShowBuffer.h"
#include "platform/core/WinTypes.h"

class CMatchGridNotifyBuffer;

class CMatchGridCircle {
 public:
  static constexpr int kInitialCapacity = 100;
  static constexpr int kCapacityStep = 100;
  // Trades shown per notification; the others wait for the next.
  static constexpr int kShownPerNotification = 10;
  // Grids of more rows than this keep an empty row after the newest.
  static constexpr int kRowsWithoutSeparator = 3;
  // Kinds of a rebuild: after the grids were resized, or after a relayout of the pane.
  static constexpr int kRebuildResized = 1;
  static constexpr int kRebuildRelayout = 2;

  struct Row {
    int grid = 0;
    int row = 0;
    bool operator==(const Row&) const = default;
  };
  // What a rebuild leaves to repaint besides the rows it unmarks and marks: grid 0 from this row down to its last
  // visible one, every other grid wholly, and the position's row. Grid 0's rows above it show what they showed.
  struct RebuildRepaint {
    int gridZeroFrom = 0;
    Row position;
  };

  CMatchGridCircle();

  CMatchGridShowBuffer& GetRing() { return m_ring; }
  const CMatchGridShowBuffer& GetRing() const { return m_ring; }
  int GetCapacity() const { return m_capacity; }
  const std::vector<int>& GetSlots() const { return m_slots; }
  int GetCursor() const { return m_cursor; }
  Row GetPosition() const { return m_position; }
  // FALSE while no row is marked.
  BOOL GetMarked(Row& row) const;
  int GetGridCount() const { return m_grids; }
  int GetRowsPerGrid() const { return m_rows; }
  // The ring position row r of grid g shows; -1 for an empty row or one beyond the table.
  int SlotOf(int grid, int row) const;

  // Empties the ring and the table (the display is bound afresh).
  void Reset();
  // The slot table for grids of this many visible rows each, the ring grown (or shrunk) to hold them; the
  // newest trades stay, the separator and the marked row follow. sizedRows is the visible row count grid 0 had
  // at its last resize: after a relayout its rows above that count are repainted only where the table changed.
  RebuildRepaint Rebuild(int grids, int rows, int kind, int sizedRows);
  // Shows a trade at the cursor; the rows to repaint (the new one, the separator after it, the row unmarked).
  std::vector<Row> Show(std::unique_ptr<MatchGridItem> record);
  // Up to ten waiting trades, none while frozen; the rows to repaint.
  std::vector<Row> ShowPending(CMatchGridNotifyBuffer& queue);
  // The previous state.
  BOOL SetFreeze(BOOL frozen);
  BOOL IsFrozen() const { return m_frozen; }

 private:
  bool HasSeparator() const { return m_rows > kRowsWithoutSeparator; }
  Row RowOfSlot(int slot) const;
  // The first of grid 0's rows below limit that shows another slot in this table than in the one before; the
  // limit when none does.
  int FirstChangedRow(const std::vector<int>& before, int limit) const;
  Row Next(Row row) const;

  CMatchGridShowBuffer m_ring;
  int m_capacity = kInitialCapacity;
  std::vector<int> m_slots;
  int m_cursor = 0;
  int m_grids = 1;
  int m_rows = 0;
  Row m_position;
  Row m_marked;
  bool m_hasMarked = false;
  BOOL m_frozen = FALSE;
};
