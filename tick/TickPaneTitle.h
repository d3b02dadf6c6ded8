#pragma once
// The tick pane's group line: the industry and concept groups of the shown symbol, ordered by its exchange's
// order list, split where the list names a single sub-group, numbered for the icon button's menu, and the group
// page address a chosen group opens.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

struct TickSubGroup {
  std::string code;
  std::string name;
};

struct TickGroupEntry {
  std::string code;  // "G04510", or "parent:child" for an entry split off by the order list
  std::string name;
  std::vector<TickSubGroup> subs;
  int menuLast = 0;  // the menu id of the entry's last sub-group (ids counted across all entries)
  CRect rect;
  bool hover = false;
};

class CTickGroupList {
 public:
  // The order list of an exchange's groups ("" for an exchange without one).
  static const char* GetOrderList(int exchange);

  // Empties the list for a symbol of the exchange.
  void Reset(int exchange);
  // Walks count records of HQ_GROUP_RECORD_SIZE bytes: a group record is added as a group, a sub-group record
  // under the code of the record right before it (one that comes first is skipped). Ends with Finish.
  void AddRecords(const char* block, int count);
  // A group when the exchange's order list is empty or names it, and it is not in the list yet.
  void AddGroupRecord(const std::string& code, const std::string& name);
  // A sub-group under a listed parent.
  void AddSubGroupRecord(const std::string& parent, const std::string& code, const std::string& name);
  // Orders the groups, sorts each one's sub-groups and numbers the menu.
  void Finish();
  void OrderGroups();
  void SortSubGroups();
  void NumberMenu();

  std::vector<TickGroupEntry>& Entries() { return m_entries; }
  const std::vector<TickGroupEntry>& Entries() const { return m_entries; }
  bool IsEmpty() const { return m_entries.empty(); }

  // The icon button's menu: one item per sub-group with a name, ids from 1 across all entries, '&' doubled; ids
  // past the menu's range are left out.
  struct MenuItem {
    UINT id = 0;
    std::string text;
  };
  std::vector<MenuItem> BuildMenu() const;
  // The group code (before ':') and sub-group code of a menu id; FALSE for an id no sub-group has.
  BOOL FindMenuCommand(UINT id, std::string& group, std::string& sub) const;

 private:
  int m_exchange = 0;
  std::vector<TickGroupEntry> m_entries;
  std::vector<std::string> m_mapped;  // the codes added as groups
};

// The part of a group entry's code before ':' (the whole code without one).
std::string TickGroupCode(const std::string& code);

