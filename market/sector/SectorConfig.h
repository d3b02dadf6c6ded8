#pragma once
// The sector pane's group tables: the markets (groups) of the sector configuration, each with its
// classifications (sub-groups) and their sector symbols, and the names of all three, read from the rows of the
// quote library's information table 26.

#include <map>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CSectorModeData;

class CSectorConfig {
 public:
  // A row's columns: group name, group key, sub-group flag, sub-group name, sub-group key, ... member symbol,
  // member name. Shorter rows are skipped.
  static constexpr size_t kMinColumns = 5;
  // The information table the configuration comes from.
  static constexpr int kInfoTable = 26;

  // Rebuilds the tables from the rows (empty rows: empty tables). A group flagged "0" has one sub-group, keyed
  // by the group key and a comma, holding every member of its rows.
  void Load(const std::vector<std::vector<std::string>>& rows);
  void Clear();

  // An old page's sub-group identifier as GroupIdx and GroupSubIdx; GroupID is emptied whatever it was.
  static void MigrateGroupID(CSectorModeData& data);

  const std::vector<std::string>& GetGroupKeys() const { return m_groupKeys; }
  // Empty when unknown.
  std::vector<std::string> GetSubGroupKeys(const std::string& groupKey) const;
  // Null when the sub-group has no member list.
  const std::vector<std::string>* GetMembers(const std::string& subGroupKey) const;
  std::string GetGroupName(const std::string& groupKey) const { return Lookup(m_groupNames, groupKey); }
  std::string GetSubGroupName(const std::string& subGroupKey) const { return Lookup(m_subGroupNames, subGroupKey); }
  std::string GetMemberName(const std::string& symbol) const { return Lookup(m_memberNames, symbol); }
  BOOL HasNames() const { return !m_groupNames.empty() || !m_subGroupNames.empty(); }

 private:
  static std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key);

  std::vector<std::string> m_groupKeys;
  std::map<std::string, std::vector<std::string>> m_subGroups;
  std::map<std::string, std::vector<std::string>> m_members;
  std::map<std::string, std::string> m_groupNames;
  std::map<std::string, std::string> m_subGroupNames;
  std::map<std::string, std::string> m_memberNames;
};
