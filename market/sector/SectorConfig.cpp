/*
 * Turns the flat rows of the sector configuration into lookup tables of groups, their sub-groups
 * and their member symbols, and answers lookups by key. Load walks the rows once and gathers one
 * sub-group at a time in pending lists, which it stores when the key changes and once more at the
 * end. A sub-group's key is the group key, a comma and the sub-group part, and MigrateGroupID
 * writes keys of the same form.
 */
#include "market/sector/SectorConfig.h"

#include "pages/model/SectorModeData.h"
#include "platform/core/TextCompare.h"

namespace {

// The sub-group identifiers of older pages and the group and sub-group they stand for.
struct LegacyGroup {
  const char* groupId;
  const char* groupIdx;
  const char* groupSubIdx;
};
constexpr LegacyGroup kLegacyGroups[] = {
    {"G10010020", "1", "1,1"},
    {"G10010025", "1", "1,2"},
    {"G10010030", "1", "1,3"},
    {"G10010040", "1", "1,4"},
};
constexpr const char* kNoSubGroups = "0";

}  // namespace

void CSectorConfig::Clear() {
  m_groupKeys.clear();
  m_subGroups.clear();
  m_members.clear();
  m_groupNames.clear();
  m_subGroupNames.clear();
  m_memberNames.clear();
}

// Rows of one group must stand together, and so must the rows of one sub-group: a key that comes
// back later starts its lists afresh and replaces the stored ones. Group "1" with part "2" gives
// the key "1,2".
void CSectorConfig::Load(const std::vector<std::vector<std::string>>& rows) {
  Clear();
  std::string groupKey, flag, subPart, subKey;
  std::vector<std::string> pendingSubs, pendingMembers;
  // Files the lists under the current groupKey and subKey, so it must run before either of them
  // changes.
  const auto storePending = [&] {
    if (!pendingSubs.empty()) m_subGroups[groupKey] = pendingSubs;
    if (!pendingMembers.empty()) m_members[subKey] = pendingMembers;
    pendingSubs.clear();
    pendingMembers.clear();
  };
  for (const std::vector<std::string>& row : rows) {
    if (row.size() < kMinColumns) continue;
    const std::string& member = row[row.size() - 2];
    m_memberNames[member] = row[row.size() - 1];
    if (row[1] != groupKey) {
      storePending();
      groupKey = row[1];
      flag = row[2];
      const bool subGroups = flag != kNoSubGroups;
      subPart = subGroups ? row[4] : std::string();
      subKey = groupKey + "," + subPart;
      m_groupKeys.push_back(groupKey);
      m_groupNames[groupKey] = row[0];
      pendingSubs.push_back(subKey);
      m_subGroupNames[subKey] = subGroups ? row[3] : std::string();
      pendingMembers.push_back(member);
      continue;
    }
    if (row[4] == subPart || flag == kNoSubGroups) {
      pendingMembers.push_back(member);
      continue;
    }
    if (!pendingMembers.empty()) m_members[subKey] = pendingMembers;
    pendingMembers.clear();
    subPart = row[4];
    subKey = groupKey + "," + subPart;
    pendingSubs.push_back(subKey);
    m_subGroupNames[subKey] = row[3];
    pendingMembers.push_back(member);
  }
  storePending();
}

// An identifier outside the table leaves GroupIdx and GroupSubIdx as they were.
void CSectorConfig::MigrateGroupID(CSectorModeData& data) {
  const std::string id = data.GetGroupID();
  for (const LegacyGroup& legacy : kLegacyGroups) {
    if (!EqualsNoCase(id, legacy.groupId)) continue;
    data.SetGroupIdx(legacy.groupIdx);
    data.SetGroupSubIdx(legacy.groupSubIdx);
    break;
  }
  data.SetGroupID(std::string());
}

std::vector<std::string> CSectorConfig::GetSubGroupKeys(const std::string& groupKey) const {
  auto it = m_subGroups.find(groupKey);
  return it == m_subGroups.end() ? std::vector<std::string>() : it->second;
}

const std::vector<std::string>* CSectorConfig::GetMembers(const std::string& subGroupKey) const {
  auto it = m_members.find(subGroupKey);
  return it == m_members.end() ? nullptr : &it->second;
}

std::string CSectorConfig::Lookup(const std::map<std::string, std::string>& table, const std::string& key) {
  auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}
