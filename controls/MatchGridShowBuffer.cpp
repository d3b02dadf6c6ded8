/*
 * Keeps trade records in a ring that overwrites its oldest once full. m_write is the next position
 * to fill and m_wrapped records that the ring has filled up; together they give the age order
 * Resize and FillIndex work from. Put returns the position that slot tables hold and GetItem
 * resolves. The ring owns its records, so a pointer from GetItem lasts only until that record is
 * replaced or dropped.
 */
#include "controls/MatchGridShowBuffer.h"

#include <algorithm>

#include "controls/SymbolIdJoin.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

int CMatchGridShowBuffer::GetOldestSlot() const {
  if (GetCount() == 0) return -1;
  // Once wrapped, the next position to overwrite holds the oldest record.
  return m_wrapped ? m_write : 0;
}

std::vector<int> CMatchGridShowBuffer::AgeOrder() const {
  std::vector<int> order;
  const int count = GetCount();
  const int oldest = GetOldestSlot();
  order.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) order.push_back((oldest + k) % GetCapacity());
  return order;
}

int CMatchGridShowBuffer::Reset(int n) {
  const int old = GetCapacity();
  if (n < 0) return old;
  m_ring.clear();
  m_ring.resize(static_cast<size_t>(n));
  m_write = 0;
  m_wrapped = false;
  return old;
}

void CMatchGridShowBuffer::Resize(int n) {
  if (n < 0) return;
  const std::vector<int> order = AgeOrder();
  const size_t kept = std::min(order.size(), static_cast<size_t>(n));
  std::vector<std::unique_ptr<MatchGridItem>> ring(static_cast<size_t>(n));
  // Keeps the newest records, oldest first: shrinking five to three moves order[2] to order[4]
  // into positions 0 to 2.
  for (size_t k = 0; k < kept; ++k) ring[k] = std::move(m_ring[static_cast<size_t>(order[order.size() - kept + k])]);
  m_ring = std::move(ring);
  m_wrapped = kept == static_cast<size_t>(n) && n > 0;
  // A full ring writes next at 0, where its oldest record now stands.
  m_write = m_wrapped ? 0 : static_cast<int>(kept);
}

int CMatchGridShowBuffer::Put(std::unique_ptr<MatchGridItem> record) {
  if (m_ring.empty() || !record) return 0;
  const int position = m_write;
  m_ring[static_cast<size_t>(position)] = std::move(record);
  m_write = (m_write + 1) % GetCapacity();
  if (m_write == 0) m_wrapped = true;
  return position;
}

const MatchGridItem* CMatchGridShowBuffer::GetItem(int position) const {
  if (position < 0 || position >= GetCapacity()) return nullptr;
  return m_ring[static_cast<size_t>(position)].get();
}

int CMatchGridShowBuffer::NextSlot(int slot) const {
  if (GetCapacity() == 0 || slot < 0) return -1;
  return (slot + 1) % GetCapacity();
}

int CMatchGridShowBuffer::GetItemListIndex(int slot) const {
  const MatchGridItem* record = GetItem(slot);
  return record != nullptr ? record->listIndex : -1;
}

// Returns the slot for the next record. With five records, three slots and cursor 4, the start is
// 1: slots 1, 2, 0 take order[2], order[3], order[4]. When all records fit, the requested cursor
// is ignored.
int CMatchGridShowBuffer::FillIndex(std::vector<int>& slots, int requestedCursor) const {
  const int n = static_cast<int>(slots.size());
  if (n == 0) return 0;
  const std::vector<int> order = AgeOrder();
  const int count = static_cast<int>(order.size());
  if (count > n) {
    // The remainder of a negative number is negative in C++, so n is added: -1 of 3 gives 2.
    const int cursor = ((requestedCursor % n) + n) % n;
    for (int k = 0; k < n; ++k) slots[static_cast<size_t>((cursor + k) % n)] = order[static_cast<size_t>(count - n + k)];
    return cursor;
  }
  std::fill(slots.begin(), slots.end(), -1);
  for (int k = 0; k < count; ++k) slots[static_cast<size_t>(k)] = order[static_cast<size_t>(k)];
  return count % n;
}

void CMatchGridShowBuffer::Clear() {
  m_ring.clear();
  m_write = 0;
  m_wrapped = false;
}

int CMatchGridShowBuffer::GetItemText(int position, int field, std::string& text, int form) const {
  text.clear();
  const MatchGridItem* record = GetItem(position);
  if (record == nullptr) return kMissingInt;
  if (field == kFieldSymbolID) {
    text = record->symbolId;
    if (form == 0) NormalizeSymbolID(text, TRUE);
    return kMissingInt;
  }
  const MatchGridItem::Field* found = record->Find(field);
  if (found == nullptr) return kMissingInt;
  text = found->text;
  // Form 1 drops the minus from the text only; the returned value keeps its sign.
  if (form == 1 && found->value < 0 && found->value != kMissingInt && !text.empty() && text[0] == '-') text.erase(0, 1);
  return found->value;
}

int CMatchGridShowBuffer::GetSymbolList(std::string& text) const {
  CSymbolIdJoin joined;
  for (const auto& record : m_ring)
    if (record) joined.Add(record->symbolId);
  text = joined.GetText();
  return joined.GetCount();
}

int CMatchGridShowBuffer::GetItemSymbolType(int position) const {
  const MatchGridItem* record = GetItem(position);
  return record != nullptr ? record->symbolType : -1;
}
