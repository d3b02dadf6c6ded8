#pragma once
// CSymbolGroupCombo: drives the two drop-down lists of a symbol-list tool bar. The group box offers the user's
// symbol lists, the lists of kind 6 and the symbol groups that have sub-groups; the list box offers the lists or
// the sub-groups of what the group box shows. From the two selections it builds the chosen list's CListID, and
// from a pane's CListID it sets the two selections back. What the group box offers depends on the pane mode.

#include <functional>
#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/DlgConstants.h"

class CComboBox;
class CKVSymbolListMgr;

class CSymbolGroupCombo {
 public:
  // Item data of the group box's first entries.
  static constexpr DWORD_PTR kItemUserLists = 1;
  static constexpr DWORD_PTR kItemKind6Lists = 6;
  // Captions of those entries.
  static constexpr UINT kStrUserLists = 46001;
  static constexpr UINT kStrKind6Lists = 46004;
  // Group types as the symbol library numbers them.
  static constexpr int kGroupType1 = 1;
  static constexpr int kGroupType3 = 3;
  static constexpr int kGroupType101 = 101;

  // symbolLists: the symbol library's list manager, asked each time (null: the boxes stay as they are).
  CSymbolGroupCombo(std::function<CKVSymbolListMgr*()> symbolLists, std::function<std::string(UINT)> loadString);
  CSymbolGroupCombo() = default;

  // Stores the boxes, loads the groups of types 1 and 3, the user lists and the kind-6 lists, and fills the
  // group box for mode 0 (which leaves it empty).
  BOOL Init(CComboBox* groupBox, CComboBox* listBox);
  // Fills the group box for a pane mode: 1, 4 and 10 offer the lists and every group with sub-groups; 5, 8, 11,
  // 12 and 16 the same without the groups of type 3; any other mode nothing.
  void FillGroups(int mode);
  int GetMode() const { return m_mode; }
  // Refills the list box after the group box changed (a call for another box does nothing).
  BOOL OnGroupSelChange(CComboBox* box, BOOL force);
  // Bring other tool bars in step; FALSE for an index at or beyond the box's count.
  BOOL SetGroupSel(int index);
  BOOL SetListSel(int index);
  int GetGroupSel() const;
  int GetListSel() const;
  int GetLastGroupIndex() const { return m_lastGroup; }
  // The chosen list's id (kind, text, keeping the name).
  void GetListID(CListID& id) const;
  // Fills the group box for the mode and selects the entries that show the id (null: nothing selected).
  void SelectListID(int mode, const CListID* id);

  BOOL LoadGroups(int groupType, BOOL reselect);
  BOOL LoadSubGroups(int groupType, const std::string& groupName, BOOL onlyIfCurrent);
  BOOL LoadUserLists(BOOL reselect);
  BOOL LoadKind6Lists(BOOL reselect);
  // Frees every group and sub-group table.
  void Clear();

  // Set while the boxes are filled from code, so their changes are not taken as the user's.
  BOOL IsFilling() const { return m_filling; }

 private:
  struct GroupInfo {
    int type = 0;
    std::string name;
    std::string caption;
  };
  struct ListInfo {
    std::string name;
    std::string caption;
  };
  struct GroupTable {
    int type = 0;
    std::vector<GroupInfo> groups;
    std::vector<GroupInfo> subGroups;
  };
  // What a group-box entry shows: one of the two list kinds, or a group.
  struct GroupEntry {
    DWORD_PTR data = 0;
    GroupInfo group;
  };

  GroupTable* FindTable(int groupType);
  const GroupTable* FindTable(int groupType) const;
  void DropTable(int groupType);
  std::vector<GroupInfo> ReadSubGroups(const CKVSymbolListMgr& mgr, int groupType, const std::string& name) const;
  BOOL ReadLists(int kind, std::vector<ListInfo>& out);
  const GroupEntry* EntryAt(int index) const;
  void AddGroupEntry(const std::string& caption, const GroupEntry& entry);
  void EmptyBox(CComboBox* box);
  void SelectIn(CComboBox* box, int index);
  int FindListByName(const std::vector<ListInfo>& lists, const std::string& name) const;
  int FirstGroupEntry() const;
  void ReselectList(DWORD_PTR data, const std::string& name, std::vector<ListInfo>& lists);
  BOOL ReloadListArray(int kind, DWORD_PTR data, std::vector<ListInfo>& lists, BOOL reselect);

  std::function<CKVSymbolListMgr*()> m_symbolLists;
  std::function<std::string(UINT)> m_loadString;
  CComboBox* m_groupBox = nullptr;
  CComboBox* m_listBox = nullptr;
  std::vector<GroupTable> m_tables;
  std::vector<ListInfo> m_userLists;
  std::vector<ListInfo> m_kind6Lists;
  std::vector<GroupEntry> m_entries;
  int m_lastGroup = -1;
  int m_mode = 0;
  BOOL m_filling = FALSE;
};
