/*
 * Folds the flat sector table, one row for each sub-group, into groups that own their sub-groups.
 * Build replaces the whole content, and the lookups then work on the result by index or by pointer
 * into it. Such pointers and indexes are valid only until the next Build.
 */
#include "modes/SectorGroupTable.h"

#include "market/sector/SectorConfig.h"

namespace {

// The columns of a row of the sector table.
enum SectorColumn : size_t {
  kColGroupName = 0,
  kColGroupId,
  kColSubFlag,
  kColSubName,
  kColSubId,
  kSectorColumns,
};

constexpr const char* kNoSubGroups = "0";

}  // namespace

void CSectorGroupTable::Build(const CInfoArray& rows) {
  m_groups.clear();
  std::string previousGroup;
  std::string previousSub;
  bool first = true;
  for (const CInfoEntry& row : rows) {
    // Guards the fixed column reads below.
    if (row.size() < kSectorColumns) continue;
    const std::string& groupId = row[kColGroupId];
    // Only neighbouring rows are merged, so a group's rows must be adjacent. Rows 10/a, 10/a, 10/b
    // give group 10 with keys "10,a" and "10,b". `first` matters when the first id is empty and so
    // equals the initial previousGroup: without it, back() would run on an empty vector.
    if (first || groupId != previousGroup) {
      Group group;
      group.id = groupId;
      group.name = row[kColGroupName];
      group.hasSubGroups = row[kColSubFlag] != kNoSubGroups;
      if (!group.hasSubGroups) group.subGroups.push_back({groupId + ",", std::string()});
      m_groups.push_back(std::move(group));
      previousSub.clear();
      first = false;
    } else if (row[kColSubId] == previousSub) {
      continue;
    }
    previousGroup = groupId;
    Group& group = m_groups.back();
    if (group.hasSubGroups)
      group.subGroups.push_back({groupId + "," + row[kColSubId], row[kColSubName]});
    previousSub = row[kColSubId];
  }
}

void CSectorGroupTable::BuildFromLibrary() { Build(CStockKey().GetInfoArray(CSectorConfig::kInfoTable)); }

int CSectorGroupTable::FindGroup(const std::string& id) const {
  for (size_t i = 0; i < m_groups.size(); ++i)
    if (m_groups[i].id == id) return static_cast<int>(i);
  return -1;
}

std::vector<const CSectorGroupTable::SubGroup*> CSectorGroupTable::NamedSubGroups(const Group& group) {
  std::vector<const SubGroup*> named;
  for (const SubGroup& sub : group.subGroups)
    if (!sub.name.empty()) named.push_back(&sub);
  return named;
}

// The index counts named sub-groups only: if the first is unnamed, the second has index 0 here but
// 1 in subGroups.
int CSectorGroupTable::FindNamedSubGroup(const Group& group, const std::string& key) {
  const std::vector<const SubGroup*> named = NamedSubGroups(group);
  for (size_t i = 0; i < named.size(); ++i)
    if (named[i]->key == key) return static_cast<int>(i);
  return -1;
}
