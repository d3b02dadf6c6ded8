/*
 * Maps the rows of the match grids to ring positions and tells the caller which rows to repaint. A
 * trade goes from the queue through ShowPending and Show into the ring; its ring position is
 * stored in m_slots at m_cursor, while m_position and m_marked follow in grid and row terms.
 * Rebuild must run before the first trade, because without a slot table Show stores nothing and
 * ShowPending leaves the queue alone. Reset empties the contents but keeps the sizes.
 */
#include "tick/MatchGridCircle.h"

#include <algorithm>

#include "data/MatchGridNotifyBuffer.h"

CMatchGridCircle::CMatchGridCircle() { m_ring.Reset(m_capacity); }

BOOL CMatchGridCircle::GetMarked(Row& row) const {
  if (!m_hasMarked) return FALSE;
  row = m_marked;
  return TRUE;
}

int CMatchGridCircle::SlotOf(int grid, int row) const {
  if (grid < 0 || row < 0 || row >= m_rows) return -1;
  const size_t slot = static_cast<size_t>(grid) * static_cast<size_t>(m_rows) + static_cast<size_t>(row);
  return slot < m_slots.size() ? m_slots[slot] : -1;
}

void CMatchGridCircle::Reset() {
  m_ring.Reset(m_capacity);
  std::fill(m_slots.begin(), m_slots.end(), -1);
  m_cursor = 0;
  m_position = Row();
  m_hasMarked = false;
}

// The grid number wraps: with 2 grids of 20 rows, slot 25 is row 5 of grid 1 and slot 40 is row 0
// of grid 0.
CMatchGridCircle::Row CMatchGridCircle::RowOfSlot(int slot) const {
  if (m_rows <= 0) return Row();
  return Row{(slot / m_rows) % std::max(1, m_grids), slot % m_rows};
}

CMatchGridCircle::Row CMatchGridCircle::Next(Row row) const {
  if (++row.row >= m_rows) {
    row.row = 0;
    if (++row.grid >= m_grids) row.grid = 0;
  }
  if (m_rows * row.grid + row.row >= m_capacity) row = Row();
  return row;
}

int CMatchGridCircle::FirstChangedRow(const std::vector<int>& before, int limit) const {
  // A row beyond a table is drawn unlike any slot of one, even an empty slot.
  constexpr int kBeyond = -2;
  const auto at = [](const std::vector<int>& table, int row) {
    return static_cast<size_t>(row) < table.size() ? table[static_cast<size_t>(row)] : kBeyond;
  };
  for (int row = 0; row < std::min(limit, m_rows); ++row)
    if (at(before, row) != at(m_slots, row)) return row;
  return limit;
}

CMatchGridCircle::RebuildRepaint CMatchGridCircle::Rebuild(int grids, int rows, int kind, int sizedRows) {
  m_grids = std::max(1, grids);
  m_rows = std::max(0, rows);
  const int all = m_grids * std::max(1, m_rows);
  const std::vector<int> before = m_slots;
  // The ring holds at least every row, in steps of a hundred, and gives back what it no longer needs.
  const int fitted = all / kCapacityStep * kCapacityStep + kCapacityStep;
  // With 120 rows wanted the fitted size is 200: a ring of 500 shrinks to it, since 200 is below
  // 250. With 250 rows wanted it is 300, so a ring of 500 stays.
  const bool resized =
      m_capacity < all || (m_capacity > all && fitted < m_capacity / 2 && m_capacity > kInitialCapacity);
  if (resized) {
    m_capacity = fitted;
    m_ring.Resize(m_capacity);
  }
  const int n = std::min(m_capacity, all);
  int limit = 0;
  if (!resized && m_capacity == static_cast<int>(m_slots.size()) && n == m_capacity) {
    // Every row already names its slot: the table stays, only the position is taken from the cursor again.
    m_position = m_rows > 0 ? Row{m_cursor / m_rows, m_cursor % m_rows} : Row();
    limit = sizedRows;
  } else {
    // A ring of another size holds its trades at other positions: the table starts afresh from slot 0.
    int requested = resized ? 0 : m_cursor;
    // A cursor past the shorter table keeps its row in the last grid: cursor 57 with 2 grids of 20
    // rows gives 57 % 20 + 40 - 20 = 37.
    if (!resized && kind == kRebuildResized && requested > n) requested = m_rows > 0 ? requested % m_rows + n - m_rows : 0;
    if (!resized && kind == kRebuildRelayout)
      requested = requested == 0 ? std::min(n, static_cast<int>(m_slots.size())) : (requested > n ? 0 : requested);
    if (!resized) limit = kind == kRebuildResized ? m_rows : kind == kRebuildRelayout ? sizedRows : 0;
    m_slots.assign(static_cast<size_t>(n), -1);
    m_cursor = m_ring.FillIndex(m_slots, requested);
    const auto empty = std::find(m_slots.begin(), m_slots.end(), -1);
    const int emptySlot = empty == m_slots.end() ? -1 : static_cast<int>(empty - m_slots.begin());
    // The first empty slot gives the next trade's row; a full table, or one empty from slot 0,
    // uses the cursor.
    m_position = emptySlot > 0 ? RowOfSlot(emptySlot) : RowOfSlot(m_cursor);
  }
  // From here the cursor stands on the separator itself, which Show overwrites with the next
  // trade.
  if (!m_slots.empty() && HasSeparator()) m_slots[static_cast<size_t>(m_cursor)] = -1;
  // The row before the position shows the newest trade.
  m_hasMarked = false;
  if (m_ring.GetCount() > 0 && m_rows > 0) {
    Row before = m_position;
    if (--before.row < 0) {
      before.row = m_rows - 1;
      if (--before.grid < 0) before.grid = m_grids - 1;
    }
    m_marked = before;
    m_hasMarked = true;
  }
  return RebuildRepaint{FirstChangedRow(before, limit), m_position};
}

std::vector<CMatchGridCircle::Row> CMatchGridCircle::Show(std::unique_ptr<MatchGridItem> record) {
  std::vector<Row> repaint;
  if (m_slots.empty() || !record) return repaint;
  const int n = static_cast<int>(m_slots.size());
  const int stored = m_ring.Put(std::move(record));
  m_cursor %= n;
  const bool wasSeparator = m_slots[static_cast<size_t>(m_cursor)] == -1;
  m_slots[static_cast<size_t>(m_cursor)] = stored;
  // With 20 rows and the cursor on empty slot 5, the trade fills slot 5 and slot 6 becomes the new
  // separator. With 3 rows there is no separator, and the cursor just moves to 6.
  if (!(wasSeparator && HasSeparator())) m_cursor = (m_cursor + 1) % n;
  if (HasSeparator()) {
    m_cursor = (m_cursor + 1) % n;
    m_slots[static_cast<size_t>(m_cursor)] = -1;
  }
  // The old mark is listed before m_marked moves on, or its row would stay drawn as marked.
  if (m_hasMarked) repaint.push_back(m_marked);
  repaint.push_back(m_position);
  if (HasSeparator()) repaint.push_back(Next(m_position));
  m_marked = m_position;
  m_hasMarked = true;
  m_position = Next(m_position);
  return repaint;
}

std::vector<CMatchGridCircle::Row> CMatchGridCircle::ShowPending(CMatchGridNotifyBuffer& queue) {
  std::vector<Row> repaint;
  if (m_frozen) return repaint;
  // The table is tested before a trade is popped, since Show would drop the record it is given.
  for (int shown = 0; shown < kShownPerNotification && queue.GetPendingCount() > 0 && !m_slots.empty(); ++shown) {
    std::unique_ptr<MatchGridItem> record;
    queue.PopMatch(record);
    for (const Row& row : Show(std::move(record))) repaint.push_back(row);
  }
  return repaint;
}

BOOL CMatchGridCircle::SetFreeze(BOOL frozen) {
  const BOOL previous = m_frozen;
  m_frozen = frozen;
  return previous;
}
