/*
 * Keeps each group's stored records apart from its count of valid ones: At grows the storage but
 * leaves the count alone, so a new record counts only after SetCount. Both tables get their group
 * slots on first use, and again after Reset.
 */
#include "market/breadth/AdvSampleCaches.h"

#include <algorithm>

#include "market/breadth/AdvViews.h"

CAdvSampleCaches& CAdvSampleCaches::Get() {
  static CAdvSampleCaches caches;
  return caches;
}

bool CAdvSampleCaches::IsGroup(int group) const { return group >= 0 && group < adv::kCacheGroups; }

AdvSample& CAdvSampleCaches::At(int group, int i) {
  if (!IsGroup(group) || i < 0) {
    // Cleared on each call, so a value written through an earlier out-of-range call is not read
    // back.
    m_none = AdvSample{};
    return m_none;
  }
  if (m_records.empty()) m_records.resize(adv::kCacheGroups);
  std::vector<AdvSample>& records = m_records[static_cast<size_t>(group)];
  // Growing may move the group's records, so a reference from an earlier At call can dangle.
  if (static_cast<size_t>(i) >= records.size()) records.resize(static_cast<size_t>(i) + 1);
  return records[static_cast<size_t>(i)];
}

int CAdvSampleCaches::GetCount(int group) const {
  return IsGroup(group) && !m_counts.empty() ? m_counts[static_cast<size_t>(group)] : 0;
}

void CAdvSampleCaches::SetCount(int group, int count) {
  if (!IsGroup(group)) return;
  if (m_counts.empty()) m_counts.assign(adv::kCacheGroups, 0);
  m_counts[static_cast<size_t>(group)] = std::max(count, 0);
}

void CAdvSampleCaches::Reserve(int n) {
  if (m_records.empty()) m_records.resize(adv::kCacheGroups);
  for (std::vector<AdvSample>& records : m_records) records.reserve(static_cast<size_t>(std::max(n, 0)));
}

void CAdvSampleCaches::Drop(int group, int n) {
  const int count = GetCount(group);
  if (!IsGroup(group) || n <= 0) return;
  // With count 5 and n 2, records 2 to 4 move to 0 to 2 and the count becomes 3; the old tail
  // stays stored. If n reaches the count, nothing moves and the count becomes 0.
  for (int i = n; i < count; ++i) At(group, i - n) = At(group, i);
  SetCount(group, std::max(count - n, 0));
}

bool CAdvSampleCaches::RaiseLatestDate(int date) {
  if (date <= m_latestDate) return false;
  m_latestDate = date;
  return true;
}

void CAdvSampleCaches::Reset() {
  m_records.clear();
  m_counts.clear();
  m_latestDate = 0;
}
