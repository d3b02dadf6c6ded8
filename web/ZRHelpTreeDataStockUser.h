#pragma once
// The help panel's two tabs over the user's symbol lists and the feed's symbol groups:
// - CZRHelpTreeDataStockUserList (the lists tab): the user's lists and the holdings lists, and the groups, open
//   down to their symbols; choosing a symbol sends it to the active pane (WM_PANE_SYMBOL), a right click on one
//   opens the frame's symbol menu;
// - CZRHelpTreeDataStockUserGroup (the groups tab): choosing a list or a group sends that list to the active
//   pane (WM_PANE_LISTID).
// Both read the symbol-list library through the stock manager; CZRHelpTreeDataStockUserImpl holds what they
// share: the loaded lists and groups, the branch filling and the refresh after the lists changed.

#include <deque>
#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"
#include "web/HelpTreeData.h"

class CListID;
using HTREEITEM = struct TreeItemNode*;

// Item data of a top-level group of the special groups (clear for the ordinary groups).
constexpr DWORD_PTR kHelpGroupSpecialMark = 0x80000000u;
// Login notices the tabs follow: a kind-4 or kind-18 configuration notice (type 3), the holdings lists (8, 9).
constexpr int kHelpNoticeConfig = 3;
constexpr int kHelpNoticeListsReloaded = 4;
constexpr int kHelpNoticeProfile = 18;
constexpr int kHelpNoticeHoldingsA = 8;
constexpr int kHelpNoticeHoldingsB = 9;
// Data notices of the groups: a group type changed, one group changed.
constexpr int kHelpNotifyGroupType = 13;
constexpr int kHelpNotifyGroup = 14;

class CZRHelpTreeDataStockUserImpl {
 public:
  CZRHelpTreeDataStockUserImpl(int openImage, int closedImage, int leafImage, bool listsTab);
  virtual ~CZRHelpTreeDataStockUserImpl() = default;

  const std::deque<std::string>& GetExpandedPath() const { return path_; }

 protected:
  struct Group {
    int type = 0;
    std::string key;
    std::string name;
    bool hasChildren = false;
  };

  static CKVSymbolListMgr* ListMgr();
  bool LoadLists(int type);
  bool LoadRootGroups(int type);
  std::vector<SymbolListInfo>& Lists(int type) { return type == 1 ? userLists_ : namedLists_; }
  std::vector<Group>& RootGroups(int type) { return type == kGroupSpecial ? specialGroups_ : normalGroups_; }

  void FillRoot(CZRHelpTreeCtrl* tree);
  void InsertListsFolder(CZRHelpTreeCtrl* tree, HTREEITEM after);
  void InsertNamedListsFolder(CZRHelpTreeCtrl* tree, HTREEITEM after);
  void InsertRootGroups(CZRHelpTreeCtrl* tree, int type, HTREEITEM after);
  void FillChildren(CZRHelpTreeCtrl* tree, HTREEITEM item);
  void AddLists(CZRHelpTreeCtrl* tree, HTREEITEM parent, int type, int image);
  BOOL AddListSymbols(CZRHelpTreeCtrl* tree, HTREEITEM item, int type);
  BOOL AddGroupSymbols(CZRHelpTreeCtrl* tree, HTREEITEM item, const Group& group, const std::string& sub);

  BOOL Expanding(HelpTreeEvent& event);
  // Which folder an item lies under: 1 the lists folder, 6 the holdings lists, 0 neither.
  int FolderType(CZRHelpTreeCtrl* tree, HTREEITEM item) const;
  HTREEITEM RootOf(CZRHelpTreeCtrl* tree, HTREEITEM item) const;
  // The group of a root item (null for a folder or an item out of range).
  const Group* RootGroup(CZRHelpTreeCtrl* tree, HTREEITEM item);
  bool IsListSymbol(CZRHelpTreeCtrl* tree, HTREEITEM item, int type);
  CListID MakeListID(int type, const std::string& displayName);
  std::string ListSymbolID(CZRHelpTreeCtrl* tree, HTREEITEM item, int type);
  std::string GroupSymbolID(CZRHelpTreeCtrl* tree, HTREEITEM item);
  static CListID MakeGroupListID(const Group& group, const std::string& sub);
  // The key of the sub-group an item shows (by its index among its group's sub-groups); its text is the
  // sub-group's display name.
  std::string SubGroupKey(CZRHelpTreeCtrl* tree, HTREEITEM item);

  BOOL LoginNotify(HelpTreeEvent& event, int type, LPARAM record, CZRHelpTreeDataBase& provider);
  BOOL DataNotify(HelpTreeEvent& event, int notifyType, LPARAM payload);
  void RefreshListsFolder(CZRHelpTreeCtrl* tree);
  void RefreshNamedListsFolder(CZRHelpTreeCtrl* tree);
  void ReexpandPath(CZRHelpTreeCtrl* tree, HTREEITEM folder, const std::deque<std::string>& path);
  HTREEITEM FindRootByText(CZRHelpTreeCtrl* tree, const std::string& text) const;

  int openImage_;
  int closedImage_;
  int leafImage_;
  bool listsTab_;
  std::vector<SymbolListInfo> userLists_;
  std::vector<SymbolListInfo> namedLists_;
  std::vector<Group> normalGroups_;
  std::vector<Group> specialGroups_;
  std::deque<std::string> path_;
};

class CZRHelpTreeDataStockUserList : public CZRHelpTreeDataBase, public CZRHelpTreeDataStockUserImpl {
 public:
  CZRHelpTreeDataStockUserList();
  BOOL AddTab(CTabCtrl* tabs, int position) override;
  BOOL AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) override;
  void RemoveTabTip(CTabCtrl* tabs, CToolTipCtrl* tips) override;
  BOOL FillTree(CZRHelpTreeCtrl* tree) override;
  BOOL OnSelChanged(HelpTreeEvent& event) override;
  BOOL OnItemExpanding(HelpTreeEvent& event) override { return Expanding(event); }
  BOOL OnRClick(HelpTreeEvent& event) override;
  BOOL OnDataNotify(HelpTreeEvent& event, int notifyType, LPARAM payload) override;
  BOOL OnLoginNotify(HelpTreeEvent& event, int type, LPARAM record) override;
};

class CZRHelpTreeDataStockUserGroup : public CZRHelpTreeDataBase, public CZRHelpTreeDataStockUserImpl {
 public:
  CZRHelpTreeDataStockUserGroup();
  BOOL AddTab(CTabCtrl* tabs, int position) override;
  BOOL AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) override;
  void RemoveTabTip(CTabCtrl* tabs, CToolTipCtrl* tips) override;
  BOOL FillTree(CZRHelpTreeCtrl* tree) override;
  BOOL OnSelChanged(HelpTreeEvent& event) override;
  BOOL OnItemExpanding(HelpTreeEvent& event) override { return Expanding(event); }
  BOOL OnDataNotify(HelpTreeEvent& event, int notifyType, LPARAM payload) override;
  BOOL OnLoginNotify(HelpTreeEvent& event, int type, LPARAM record) override;
};
