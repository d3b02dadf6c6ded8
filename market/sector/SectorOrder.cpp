/*
 * Keeps the display order of a list as entries that each remember their list index, so positions
 * translate both ways. Reset sizes it and restores the list's own order; the sorts then load names
 * or keys into the entries and reorder them in place. Shares uses none of that state.
 */
#include "market/sector/SectorOrder.h"

#include <algorithm>

#include "ext/symbols/StockKey.h"
#include "market/sector/SectorConstants.h"


void CSectorOrder::Reset(int count) {
  m_entries.assign(static_cast<size_t>(std::max(count, 0)), SectorEntry());
  for (size_t i = 0; i < m_entries.size(); ++i) m_entries[i].listIndex = static_cast<int>(i);
}

int CSectorOrder::GetListIndex(int position) const {
  return position >= 0 && position < GetCount() ? m_entries[static_cast<size_t>(position)].listIndex : -1;
}

int CSectorOrder::FindDisplayPosition(int listIndex) const {
  if (listIndex < 0) return -1;
  for (size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].listIndex == listIndex) return static_cast<int>(i);
  return -1;
}

void CSectorOrder::SortByNames(const std::vector<std::string>& names, int direction) {
  // Names go to entries by present position, so names in list order fit only while the entries
  // stand as after Reset.
  for (size_t i = 0; i < m_entries.size() && i < names.size(); ++i) m_entries[i].name = names[i];
  SortEntries(direction, true);
}

void CSectorOrder::SortByKeys(const std::vector<std::optional<double>>& keys, int direction) {
  for (size_t i = 0; i < m_entries.size() && i < keys.size(); ++i)
    if (keys[i].has_value()) m_entries[i].sortKey = *keys[i];
  SortEntries(direction, false);
}

void CSectorOrder::SortEntries(int direction, bool byName) {
  const bool greaterFirst = direction == kDescending;
  // Entries that compare equal may end in any order, as std::sort is not stable.
  std::sort(m_entries.begin(), m_entries.end(), [&](const SectorEntry& a, const SectorEntry& b) {
    if (byName) return greaterFirst ? b.name < a.name : a.name < b.name;
    return greaterFirst ? b.sortKey < a.sortKey : a.sortKey < b.sortKey;
  });
}

std::vector<double> CSectorOrder::Shares(const std::vector<std::optional<int>>& values) {
  std::vector<double> out(values.size(), 0.0);
  double sum = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    // Skipped values keep share 0 and stay out of the sum.
    if (!values[i].has_value() || *values[i] == kMissingInt || *values[i] < kShareFloor) continue;
    out[i] = static_cast<double>(*values[i]);
    sum += out[i];
  }
  if (sum != 0)
    for (double& v : out) v = v / sum * sector::kSectorPercent;
  return out;
}
