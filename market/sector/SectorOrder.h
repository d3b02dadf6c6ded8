#pragma once
// The sector pane's display order: one entry per sector of its list, in the order the user sorted them by a grid
// column, so that the grid, the chart and the scatter view show the sectors in the same order.

#include <optional>
#include <string>
#include <vector>

struct SectorEntry {
  int listIndex = 0;  // position in the sector list
  double sortKey = 0;
  std::string name;   // filled by a sort by name
};

class CSectorOrder {
 public:
  // Sort directions, as the mode data keeps them.
  static constexpr int kUnsorted = 0;
  static constexpr int kDescending = 1;
  static constexpr int kAscending = 2;
  // Field 52 values below this count as none in a share.
  static constexpr int kShareFloor = -10000;

  // One entry per list entry, entry i holding list index i.
  void Reset(int count);
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // -1 outside the order.
  int GetListIndex(int position) const;
  // -1 when no entry holds the list index.
  int FindDisplayPosition(int listIndex) const;
  const std::vector<SectorEntry>& GetEntries() const { return m_entries; }

  // Sorts by names given per display position (compared as text); direction 1 puts the greater first.
  void SortByNames(const std::vector<std::string>& names, int direction);
  // Sorts by keys given per display position; an absent key keeps the entry's previous key.
  void SortByKeys(const std::vector<std::optional<double>>& keys, int direction);

  // The next direction of a header click: unsorted, descending, ascending, unsorted.
  static int NextDirection(int direction) { return direction == kUnsorted ? kDescending : direction == kDescending ? kAscending : kUnsorted; }
  // Each value in percent of the sum of the values; an absent value, the missing value or one below kShareFloor
  // counts 0 and stays out of the sum. With a sum of 0 the values are left as they are (0 for those left out).
  static std::vector<double> Shares(const std::vector<std::optional<int>>& values);

 private:
  void SortEntries(int direction, bool byName);
  std::vector<SectorEntry> m_entries;
};
