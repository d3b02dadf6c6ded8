#include "ta/kchart/KServerAlign.h"

#include <algorithm>
#include <cstring>

#include "ta/kchart/KBarDates.h"

namespace {

// Entries looked at one by one from the cursor before the rest is bisected.
constexpr int kAlignLinearProbe = 5;

class CServerEntryCursor {
 public:
  CServerEntryCursor(const std::uint8_t* entries, int count, int size, int freq, const SameBarTest& sameBar)
      : m_entries(entries), m_count(count), m_size(size), m_freq(freq), m_sameBar(sameBar) {}

  bool HasMore() const { return m_cursor < m_count; }

  // The entry in the bar of barDate from the cursor on, the cursor moved just past it; -1 when there is none.
  int Find(int barDate) {
    // Undated entries at the cursor are stepped over before the search, so they never cost a bar its entry.
    while (m_cursor < m_count && DateAt(m_cursor) <= 0) ++m_cursor;
    if (m_cursor >= m_count) return -1;
    const int c = m_cursor;
    int found = -1;
    if (IsEntryNotAfterBar(m_freq, DateAt(c), barDate)) found = Probe(c, barDate);
    if (found >= 0) {
      m_cursor = found + 1;
      return found;
    }
    m_cursor = std::max(0, m_cursor - 1);
    return -1;
  }

  const std::uint8_t* EntryAt(int i) const { return m_entries + static_cast<size_t>(i) * m_size; }

 private:
  int DateAt(int i) const {
    std::int32_t date = 0;
    std::memcpy(&date, EntryAt(i), sizeof(date));
    return date;
  }

  // Up to five entries from c on, then a bisection of the rest; the cursor rests on the upper bound when the
  // bisection finds nothing.
  int Probe(int c, int barDate) {
    const int last = std::min(c + kAlignLinearProbe - 1, m_count - 1);
    for (int i = c; i <= last; ++i) {
      if (DateAt(i) > 0 && m_sameBar(DateAt(i), barDate)) return i;
    }
    int low = last + 1;
    int high = m_count - 1;
    if (low > high) return -1;
    while (low <= high) {
      const int middle = low + (high - low) / 2;
      int m = middle;
      while (m <= high && DateAt(m) <= 0) ++m;
      if (m > high) {
        high = middle - 1;
        continue;
      }
      if (m_sameBar(DateAt(m), barDate)) return m;
      if (IsEntryNotAfterBar(m_freq, DateAt(m), barDate)) {
        low = m + 1;
      } else {
        high = middle - 1;
      }
    }
    m_cursor = std::max(high, 0);
    return -1;
  }

  const std::uint8_t* m_entries;
  int m_count;
  int m_size;
  int m_freq;
  const SameBarTest& m_sameBar;
  int m_cursor = 0;
};

}  // namespace

std::vector<std::uint8_t> AlignServerRecords(const std::uint8_t* entries, int entryCount, int recordSize,
                                             const KBar* bars, int barCount, int freq, const SameBarTest& sameBar) {
  if (recordSize <= 0 || barCount <= 0 || bars == nullptr) return {};
  std::vector<std::uint8_t> aligned(static_cast<size_t>(barCount) * recordSize, 0);
  if (entries == nullptr || entryCount <= 0 || !sameBar) return aligned;
  CServerEntryCursor cursor(entries, entryCount, recordSize, freq, sameBar);
  for (int i = 0; i < barCount && cursor.HasMore(); ++i) {
    const int found = cursor.Find(bars[i].date);
    if (found >= 0) std::memcpy(aligned.data() + static_cast<size_t>(i) * recordSize, cursor.EntryAt(found), recordSize);
  }
  return aligned;
}
