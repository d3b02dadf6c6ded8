#pragma once
// The sector groups the sector pane's settings offer, read from the quote library's sector information table:
// each group once, in table order, with its name, whether it has sub-groups and the keys and names of its
// sub-groups (a key is the group id, a comma and the sub-group id; a group without sub-groups has the one key of
// its id and a comma, without a name).

#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"

class CSectorGroupTable {
 public:
  struct SubGroup {
    std::string key;
    std::string name;
  };
  struct Group {
    std::string id;
    std::string name;
    bool hasSubGroups = true;
    std::vector<SubGroup> subGroups;
  };

  // Rows of group name, group id, sub-group flag ("0": none), sub-group name, sub-group id; shorter rows are
  // skipped, further columns ignored.
  void Build(const CInfoArray& rows);
  // From the stock manager's copy of the table.
  void BuildFromLibrary();

  const std::vector<Group>& Groups() const { return m_groups; }
  // The index of the group with the id; -1 for none.
  int FindGroup(const std::string& id) const;
  // The sub-groups of a group that have a name, in order (a group without sub-groups has none); the index of the
  // key among them, -1 for none.
  static std::vector<const SubGroup*> NamedSubGroups(const Group& group);
  static int FindNamedSubGroup(const Group& group, const std::string& key);

 private:
  std::vector<Group> m_groups;
};
