#include "web/ZRHelpTreeDataStockUser.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsRecords.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "web/ZRHelpTreeCtrl.h"

namespace {
constexpr UINT kUserListFolderText = 46001;
constexpr UINT kNamedListFolderText = 46004;
constexpr UINT kListsTabText = 62910;
constexpr UINT kGroupsTabText = 62911;
constexpr int kListsTabImage = 0;
constexpr int kGroupsTabImage = 1;
constexpr int kUserListType = 1;
constexpr int kNamedListType = 6;
// The list kinds of a group's list.
constexpr int kGroupListKindNormal = 2;
constexpr int kGroupListKindSpecial = 3;
constexpr int kGroupListKindSecond = 7;
// The profile notice that asks for the tree again.
constexpr int kNoticeProfileRefill = 2;

void AddPlaceholder(CZRHelpTreeCtrl* tree, HTREEITEM item) { tree->InsertItem(std::string(), item); }

CTreeCtrl::NMTREEVIEW* TreeInfo(HelpTreeEvent& event) {
  return reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
}
}  // namespace

CZRHelpTreeDataStockUserImpl::CZRHelpTreeDataStockUserImpl(int openImage, int closedImage, int leafImage,
                                                           bool listsTab)
    : openImage_(openImage), closedImage_(closedImage), leafImage_(leafImage), listsTab_(listsTab) {}

CKVSymbolListMgr* CZRHelpTreeDataStockUserImpl::ListMgr() {
  return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
}

bool CZRHelpTreeDataStockUserImpl::LoadLists(int type) {
  CKVSymbolListMgr* mgr = ListMgr();
  std::vector<SymbolListInfo>& lists = Lists(type);
  if (mgr == nullptr) return false;
  const int count = mgr->GetKVSymbolListCount(type);
  lists.assign(static_cast<std::size_t>(std::max(0, count)), SymbolListInfo{});
  for (int i = 0; i < count; ++i) mgr->GetKVSymbolListInfo(type, i, lists[static_cast<std::size_t>(i)]);
  return count > 0;
}

bool CZRHelpTreeDataStockUserImpl::LoadRootGroups(int type) {
  CKVSymbolListMgr* mgr = ListMgr();
  if (mgr == nullptr || mgr->GetGroupCount(type) < 1) return false;
  std::vector<Group>& groups = RootGroups(type);
  groups.clear();
  for (int i = 0; i < mgr->GetGroupCount(type); ++i) {
    Group group;
    group.type = type;
    if (!mgr->GetGroupInfo(type, i, group.key)) continue;
    // A person reads a group by its display name; its key stays what the lists are made of.
    group.name = mgr->GetGroupTitle(type, group.key);
    group.hasChildren = !mgr->GetSubGroups(type, group.key).empty();
    int handle = 0;
    // A group with nothing under it is not shown (a one-level group holds its symbols itself).
    const bool hasSymbols = mgr->GetGroupHandle(type, group.key, handle, 0) && mgr->GetGroupSymbolCount(handle) > 0;
    if (group.hasChildren || hasSymbols) groups.push_back(group);
  }
  return true;
}

HTREEITEM CZRHelpTreeDataStockUserImpl::FindRootByText(CZRHelpTreeCtrl* tree, const std::string& text) const {
  for (HTREEITEM item = tree->GetRootItem(); item != nullptr; item = tree->GetNextSiblingItem(item))
    if (tree->GetItemText(item) == text) return item;
  return nullptr;
}

void CZRHelpTreeDataStockUserImpl::InsertListsFolder(CZRHelpTreeCtrl* tree, HTREEITEM after) {
  if (!LoadLists(kUserListType)) return;
  HTREEITEM folder =
      tree->InsertItem(LoadString(kUserListFolderText), closedImage_, closedImage_, CTreeCtrl::TVI_ROOT, after);
  AddPlaceholder(tree, folder);
}

void CZRHelpTreeDataStockUserImpl::InsertNamedListsFolder(CZRHelpTreeCtrl* tree, HTREEITEM after) {
  if (!LoadLists(kNamedListType)) return;
  HTREEITEM folder =
      tree->InsertItem(LoadString(kNamedListFolderText), closedImage_, closedImage_, CTreeCtrl::TVI_ROOT, after);
  AddPlaceholder(tree, folder);
}

void CZRHelpTreeDataStockUserImpl::InsertRootGroups(CZRHelpTreeCtrl* tree, int type, HTREEITEM after) {
  if (!LoadRootGroups(type)) return;
  const std::vector<Group>& groups = RootGroups(type);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    HTREEITEM item = tree->InsertItem(groups[i].name, closedImage_, closedImage_, CTreeCtrl::TVI_ROOT, after);
    tree->SetItemData(item, static_cast<DWORD_PTR>(i) | (type == kGroupSpecial ? kHelpGroupSpecialMark : 0));
    AddPlaceholder(tree, item);
    after = item;
  }
}

void CZRHelpTreeDataStockUserImpl::FillRoot(CZRHelpTreeCtrl* tree) {
  InsertListsFolder(tree, CTreeCtrl::TVI_LAST);
  InsertNamedListsFolder(tree, CTreeCtrl::TVI_LAST);
  InsertRootGroups(tree, kGroupNormal, CTreeCtrl::TVI_LAST);
  if (!listsTab_) InsertRootGroups(tree, kGroupSpecial, CTreeCtrl::TVI_LAST);
}

HTREEITEM CZRHelpTreeDataStockUserImpl::RootOf(CZRHelpTreeCtrl* tree, HTREEITEM item) const {
  HTREEITEM root = item;
  while (tree->GetParentItem(root) != nullptr) root = tree->GetParentItem(root);
  return root;
}

int CZRHelpTreeDataStockUserImpl::FolderType(CZRHelpTreeCtrl* tree, HTREEITEM item) const {
  const std::string text = tree->GetItemText(RootOf(tree, item));
  if (text == LoadString(kUserListFolderText)) return kUserListType;
  if (text == LoadString(kNamedListFolderText)) return kNamedListType;
  return 0;
}

const CZRHelpTreeDataStockUserImpl::Group* CZRHelpTreeDataStockUserImpl::RootGroup(CZRHelpTreeCtrl* tree,
                                                                                    HTREEITEM item) {
  HTREEITEM root = RootOf(tree, item);
  if (FolderType(tree, root) != 0) return nullptr;
  const DWORD_PTR data = tree->GetItemData(root);
  const std::vector<Group>& groups = RootGroups((data & kHelpGroupSpecialMark) != 0 ? kGroupSpecial : kGroupNormal);
  const std::size_t index = static_cast<std::size_t>(data & ~kHelpGroupSpecialMark);
  return index < groups.size() ? &groups[index] : nullptr;
}

void CZRHelpTreeDataStockUserImpl::AddLists(CZRHelpTreeCtrl* tree, HTREEITEM parent, int type, int image) {
  LoadLists(type);
  for (const SymbolListInfo& list : Lists(type)) {
    HTREEITEM item = tree->InsertItem(list.GetName(), image, image, parent);
    bool placeholder = true;
    if (type == kNamedListType) {
      // A holdings list without symbols has nothing to open.
      CListID id(type, list.GetID());
      CStockList* symbols = nullptr;
      placeholder = g_pStockMgr != nullptr && g_pStockMgr->CreateStockList(&id, &symbols, 1) && symbols != nullptr &&
                    symbols->GetCount() > 0;
      if (symbols != nullptr) symbols->Release();
    }
    if (placeholder) AddPlaceholder(tree, item);
  }
}

CListID CZRHelpTreeDataStockUserImpl::MakeListID(int type, const std::string& displayName) {
  CListID id;
  for (const SymbolListInfo& list : Lists(type == kUserListType ? kUserListType : kNamedListType)) {
    if (list.GetName() != displayName) continue;
    id.SetData(type, list.GetID(), 1);
    id.SetName(list.GetName());
    return id;
  }
  return id;
}

BOOL CZRHelpTreeDataStockUserImpl::AddListSymbols(CZRHelpTreeCtrl* tree, HTREEITEM item, int type) {
  CListID id = MakeListID(type, tree->GetItemText(item));
  CStockList* list = nullptr;
  if (g_pStockMgr == nullptr || id.GetText().empty() || !g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr)
    return FALSE;
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  for (int i = 0; i < list->GetCount(); ++i) {
    std::string symbol;
    if (!list->GetSymbolID(i, symbol, FALSE)) continue;
    std::string name;
    if (table != nullptr) table->LookUpSymbolGetString(kSymLookUpName, symbol, "", name);
    HTREEITEM leaf = tree->InsertItem(name + "(" + symbol + ")", leafImage_, leafImage_, item);
    tree->SetItemData(leaf, static_cast<DWORD_PTR>(i));
  }
  list->Release();
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserImpl::AddGroupSymbols(CZRHelpTreeCtrl* tree, HTREEITEM item, const Group& group,
                                                    const std::string& sub) {
  CKVSymbolListMgr* mgr = ListMgr();
  int handle = 0;
  const std::string key = sub.empty() ? group.key : group.key + "," + sub;
  if (mgr == nullptr || !mgr->GetGroupHandle(group.type, key, handle, 0)) return FALSE;
  const int count = mgr->GetGroupSymbolCount(handle);
  for (int i = 0; i < count; ++i) {
    SymbolRecord record;
    if (!mgr->GetGroupSymbolInfo(handle, i, record)) continue;
    HTREEITEM leaf = tree->InsertItem(record.GetName() + "(" + record.GetID() + ")", leafImage_, leafImage_, item);
    tree->SetItemData(leaf, static_cast<DWORD_PTR>(i));
  }
  return count > 0 ? TRUE : FALSE;
}

void CZRHelpTreeDataStockUserImpl::FillChildren(CZRHelpTreeCtrl* tree, HTREEITEM item) {
  tree->SetImage(item, openImage_);
  const int folder = FolderType(tree, item);
  HTREEITEM parent = tree->GetParentItem(item);
  if (folder != 0) {
    if (parent == nullptr) {
      AddLists(tree, item, folder, listsTab_ ? closedImage_ : leafImage_);
    } else if (listsTab_ && tree->GetParentItem(parent) == nullptr) {
      AddListSymbols(tree, item, folder);
    }
    return;
  }
  CKVSymbolListMgr* mgr = ListMgr();
  const Group* group = RootGroup(tree, item);
  if (mgr == nullptr || group == nullptr) return;
  if (parent == nullptr) {
    const std::vector<std::string> subs = mgr->GetSubGroups(group->type, group->key);
    if (subs.empty()) {
      // A one-level group holds its symbols itself.
      if (listsTab_) AddGroupSymbols(tree, item, *group, std::string());
      return;
    }
    for (std::size_t i = 0; i < subs.size(); ++i) {
      HTREEITEM child = tree->InsertItem(mgr->GetSubGroupTitle(group->type, group->key, subs[i]),
                                         listsTab_ ? closedImage_ : leafImage_, listsTab_ ? closedImage_ : leafImage_,
                                         item);
      tree->SetItemData(child, static_cast<DWORD_PTR>(i));
      if (listsTab_) AddPlaceholder(tree, child);
    }
    return;
  }
  if (listsTab_ && tree->GetParentItem(parent) == nullptr) AddGroupSymbols(tree, item, *group, SubGroupKey(tree, item));
}

std::string CZRHelpTreeDataStockUserImpl::SubGroupKey(CZRHelpTreeCtrl* tree, HTREEITEM item) {
  CKVSymbolListMgr* mgr = ListMgr();
  const Group* group = RootGroup(tree, item);
  if (mgr == nullptr || group == nullptr || item == nullptr) return std::string();
  const std::vector<std::string> subs = mgr->GetSubGroups(group->type, group->key);
  const std::size_t index = static_cast<std::size_t>(tree->GetItemData(item));
  return index < subs.size() ? subs[index] : std::string();
}

BOOL CZRHelpTreeDataStockUserImpl::Expanding(HelpTreeEvent& event) {
  CTreeCtrl::NMTREEVIEW* info = TreeInfo(event);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr) return FALSE;
  CZRHelpTreeCtrl* tree = event.tree;
  HTREEITEM item = info->itemNew.hItem;
  if (info->action == CTreeCtrl::TVE_COLLAPSE) {
    tree->Expand(item, CTreeCtrl::TVE_COLLAPSE);
    return TRUE;
  }
  // One branch of a level is open at a time.
  HTREEITEM parent = tree->GetParentItem(item);
  for (HTREEITEM at = parent != nullptr ? tree->GetChildItem(parent) : tree->GetRootItem(); at != nullptr;
       at = tree->GetNextSiblingItem(at)) {
    if (at == item || !tree->ItemHasChildren(at)) continue;
    tree->SetImage(at, closedImage_);
    tree->CollapseReset(at);
    AddPlaceholder(tree, at);
  }
  tree->CollapseReset(item);
  FillChildren(tree, item);
  path_.clear();
  for (HTREEITEM at = item; at != nullptr; at = tree->GetParentItem(at)) path_.push_front(tree->GetItemText(at));
  return TRUE;
}

bool CZRHelpTreeDataStockUserImpl::IsListSymbol(CZRHelpTreeCtrl* tree, HTREEITEM item, int type) {
  HTREEITEM parent = tree->GetParentItem(item);
  if (parent == nullptr || tree->GetParentItem(parent) == nullptr) return false;
  const std::string text = tree->GetItemText(parent);
  for (const SymbolListInfo& list : Lists(type))
    if (list.GetName() == text) return true;
  return false;
}

std::string CZRHelpTreeDataStockUserImpl::ListSymbolID(CZRHelpTreeCtrl* tree, HTREEITEM item, int type) {
  CListID id = MakeListID(type, tree->GetItemText(tree->GetParentItem(item)));
  CStockList* list = nullptr;
  std::string symbol;
  if (g_pStockMgr == nullptr || id.GetText().empty() || !g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr)
    return symbol;
  list->GetSymbolID(static_cast<int>(tree->GetItemData(item)), symbol, FALSE);
  list->Release();
  return symbol;
}

std::string CZRHelpTreeDataStockUserImpl::GroupSymbolID(CZRHelpTreeCtrl* tree, HTREEITEM item) {
  CKVSymbolListMgr* mgr = ListMgr();
  const Group* group = RootGroup(tree, item);
  HTREEITEM parent = tree->GetParentItem(item);
  if (mgr == nullptr || group == nullptr || parent == nullptr) return std::string();
  const std::string key = tree->GetParentItem(parent) == nullptr ? group->key : group->key + "," + SubGroupKey(tree, parent);
  int handle = 0;
  SymbolRecord record;
  if (!mgr->GetGroupHandle(group->type, key, handle, 0) ||
      !mgr->GetGroupSymbolInfo(handle, static_cast<int>(tree->GetItemData(item)), record))
    return std::string();
  return record.GetID();
}

CListID CZRHelpTreeDataStockUserImpl::MakeGroupListID(const Group& group, const std::string& sub) {
  const int kind = group.type == kGroupNormal    ? kGroupListKindNormal
                   : group.type == kGroupSpecial ? kGroupListKindSpecial
                   : group.type == kGroupSecond  ? kGroupListKindSecond
                                                 : 0;
  CListID id;
  id.SetData(kind, sub.empty() ? group.key : group.key + "," + sub, 1);
  return id;
}

void CZRHelpTreeDataStockUserImpl::ReexpandPath(CZRHelpTreeCtrl* tree, HTREEITEM folder,
                                                const std::deque<std::string>& path) {
  // The path starts at the folder; each later text is a child of the item before it (a list may be named as
  // its folder is, so an item is never taken for its own child).
  if (path.empty() || tree->GetItemText(folder) != path.front()) return;
  HTREEITEM current = folder;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) {
      HTREEITEM match = nullptr;
      for (HTREEITEM child = tree->GetChildItem(current); child != nullptr && match == nullptr;
           child = tree->GetNextSiblingItem(child))
        if (tree->GetItemText(child) == path[i]) match = child;
      if (match == nullptr) return;
      current = match;
    }
    tree->SetImage(current, openImage_);
    tree->ExpandAsUser(current, CTreeCtrl::TVE_EXPAND);
  }
}

void CZRHelpTreeDataStockUserImpl::RefreshListsFolder(CZRHelpTreeCtrl* tree) {
  const std::deque<std::string> path = path_;
  HTREEITEM folder = FindRootByText(tree, LoadString(kUserListFolderText));
  CKVSymbolListMgr* mgr = ListMgr();
  const int count = mgr != nullptr ? mgr->GetKVSymbolListCount(kUserListType) : 0;
  if (folder == nullptr || count != static_cast<int>(userLists_.size())) {
    if (folder != nullptr) tree->DeleteItem(folder);
    folder = nullptr;
    if (LoadLists(kUserListType)) {
      folder = tree->InsertItem(LoadString(kUserListFolderText), closedImage_, closedImage_, CTreeCtrl::TVI_ROOT,
                                CTreeCtrl::TVI_FIRST);
      AddPlaceholder(tree, folder);
    }
  }
  if (folder == nullptr) return;
  tree->SetImage(folder, closedImage_);
  tree->CollapseReset(folder);
  AddPlaceholder(tree, folder);
  ReexpandPath(tree, folder, path);
}

void CZRHelpTreeDataStockUserImpl::RefreshNamedListsFolder(CZRHelpTreeCtrl* tree) {
  const std::deque<std::string> path = path_;
  HTREEITEM folder = FindRootByText(tree, LoadString(kNamedListFolderText));
  if (folder == nullptr) {
    HTREEITEM first = tree->GetRootItem();
    InsertNamedListsFolder(tree, first != nullptr && tree->GetItemText(first) == LoadString(kUserListFolderText)
                                     ? first
                                     : CTreeCtrl::TVI_FIRST);
    return;
  }
  tree->SetImage(folder, closedImage_);
  tree->CollapseReset(folder);
  AddPlaceholder(tree, folder);
  ReexpandPath(tree, folder, path);
}

BOOL CZRHelpTreeDataStockUserImpl::LoginNotify(HelpTreeEvent& event, int type, LPARAM record,
                                               CZRHelpTreeDataBase& provider) {
  if (event.tree == nullptr) return TRUE;
  const auto* bytes = reinterpret_cast<const char*>(record);
  if (type == kHelpNoticeConfig && bytes != nullptr) {
    const std::int32_t kind = KvsNoticeCommand(bytes);
    if (kind == kHelpNoticeListsReloaded) {
      RefreshListsFolder(event.tree);
    } else if (kind == kHelpNoticeProfile) {
      const std::string text = KvsNoticeText(bytes);
      int number = 0;
      if (text.empty() || std::sscanf(text.c_str(), "%d", &number) != 1) return FALSE;
      if (number == kNoticeProfileRefill) {
        event.tree->DeleteAllItems();
        provider.FillTree(event.tree);
      }
    }
  } else if (type == kHelpNoticeHoldingsA || type == kHelpNoticeHoldingsB) {
    RefreshNamedListsFolder(event.tree);
  }
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserImpl::DataNotify(HelpTreeEvent& event, int notifyType, LPARAM payload) {
  if (event.tree == nullptr || payload == 0) return TRUE;
  if (notifyType != kHelpNotifyGroupType && notifyType != kHelpNotifyGroup) return TRUE;
  const auto* bytes = reinterpret_cast<const char*>(payload);
  std::int16_t type = 0;
  std::memcpy(&type, bytes, sizeof(type));
  if (type != kGroupNormal && (listsTab_ || type != kGroupSpecial)) return TRUE;
  const DWORD_PTR mark = type == kGroupSpecial ? kHelpGroupSpecialMark : 0;
  // Both notices rebuild the type's top-level groups: the items of the others stay where they are.
  std::vector<Group> before = RootGroups(type);
  if (!LoadRootGroups(type)) {
    RootGroups(type) = before;
    return TRUE;
  }
  const std::string folderA = LoadString(kUserListFolderText);
  const std::string folderB = LoadString(kNamedListFolderText);
  HTREEITEM after = nullptr;
  for (HTREEITEM item = event.tree->GetRootItem(); item != nullptr;) {
    HTREEITEM next = event.tree->GetNextSiblingItem(item);
    const std::string text = event.tree->GetItemText(item);
    const bool isFolder = text == folderA || text == folderB;
    if (!isFolder && (event.tree->GetItemData(item) & kHelpGroupSpecialMark) == mark) {
      event.tree->DeleteItem(item);
    } else if (isFolder || mark == kHelpGroupSpecialMark) {
      after = item;
    }
    item = next;
  }
  InsertRootGroups(event.tree, type, after != nullptr ? after : CTreeCtrl::TVI_FIRST);
  return TRUE;
}

// ---- the lists tab ---------------------------------------------------------------------------------------------

CZRHelpTreeDataStockUserList::CZRHelpTreeDataStockUserList()
    : CZRHelpTreeDataStockUserImpl(kHelpImageListOpen, kHelpImageListClosed, kHelpImageListLeaf, true) {}

BOOL CZRHelpTreeDataStockUserList::AddTab(CTabCtrl* tabs, int position) {
  return InsertProviderTab(tabs, position, kListsTabText, kListsTabImage);
}
BOOL CZRHelpTreeDataStockUserList::AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) {
  return RegisterTabTip(tabs, tips, position, kListsTabText);
}
void CZRHelpTreeDataStockUserList::RemoveTabTip(CTabCtrl*, CToolTipCtrl* tips) { UnregisterTabTip(tips, kListsTabText); }

BOOL CZRHelpTreeDataStockUserList::FillTree(CZRHelpTreeCtrl* tree) {
  if (tree == nullptr) return FALSE;
  FillRoot(tree);
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserList::OnSelChanged(HelpTreeEvent& event) {
  CTreeCtrl::NMTREEVIEW* info = TreeInfo(event);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr) return TRUE;
  HTREEITEM item = info->itemNew.hItem;
  if (event.tree->GetParentItem(item) == nullptr || event.owner == nullptr) return TRUE;
  const int folder = FolderType(event.tree, item);
  std::string symbol;
  if (folder != 0) {
    if (IsListSymbol(event.tree, item, folder)) symbol = ListSymbolID(event.tree, item, folder);
  } else if (!event.tree->ItemHasChildren(item) && event.tree->GetImage(item) == leafImage_) {
    symbol = GroupSymbolID(event.tree, item);
  }
  if (!symbol.empty()) event.owner->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserList::OnRClick(HelpTreeEvent& event) {
  HTREEITEM item = event.tree != nullptr ? event.tree->GetSelectedItem() : nullptr;
  auto* frame = dynamic_cast<CMainFrame*>(event.owner);
  if (item == nullptr || event.tree->ItemHasChildren(item) || frame == nullptr || g_pStockMgr == nullptr) return FALSE;
  const int folder = FolderType(event.tree, item);
  std::string symbol;
  if (folder != 0) {
    if (IsListSymbol(event.tree, item, folder)) symbol = ListSymbolID(event.tree, item, folder);
  } else if (event.tree->GetImage(item) == leafImage_) {
    symbol = GroupSymbolID(event.tree, item);
  }
  if (symbol.empty()) return FALSE;
  // The menu's commands act on the symbol and the list it was chosen from.
  HTREEITEM parent = event.tree->GetParentItem(item);
  CListID list;
  if (folder != 0) {
    list = MakeListID(folder, event.tree->GetItemText(parent));
  } else if (const Group* group = RootGroup(event.tree, item)) {
    list = MakeGroupListID(*group, event.tree->GetParentItem(parent) != nullptr ? SubGroupKey(event.tree, parent)
                                                                               : std::string());
  }
  frame->SetLinkTarget(StrFormat("%s|%d,%s", symbol.c_str(), list.GetType(), list.GetText().c_str()));
  long type = 0;
  long subType = 0;
  if (!g_pStockMgr->LookUpSymbolGetValue(kSymbolFieldType, symbol, "", &type) ||
      !g_pStockMgr->LookUpSymbolGetValue(kSymbolFieldSubType, symbol, "", &subType))
    return FALSE;
  std::unique_ptr<CMenu> menu = frame->CreateSymbolMenu(static_cast<int>(type), static_cast<int>(subType), symbol);
  if (menu == nullptr) return FALSE;
  CPoint at;
  GetCursorPos(&at);
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, frame);
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserList::OnDataNotify(HelpTreeEvent& event, int notifyType, LPARAM payload) {
  return DataNotify(event, notifyType, payload);
}

BOOL CZRHelpTreeDataStockUserList::OnLoginNotify(HelpTreeEvent& event, int type, LPARAM record) {
  return LoginNotify(event, type, record, *this);
}

// ---- the groups tab --------------------------------------------------------------------------------------------

CZRHelpTreeDataStockUserGroup::CZRHelpTreeDataStockUserGroup()
    : CZRHelpTreeDataStockUserImpl(kHelpImageOpen, kHelpImageClosed, kHelpImageLeaf, false) {}

BOOL CZRHelpTreeDataStockUserGroup::AddTab(CTabCtrl* tabs, int position) {
  return InsertProviderTab(tabs, position, kGroupsTabText, kGroupsTabImage);
}
BOOL CZRHelpTreeDataStockUserGroup::AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) {
  return RegisterTabTip(tabs, tips, position, kGroupsTabText);
}
void CZRHelpTreeDataStockUserGroup::RemoveTabTip(CTabCtrl*, CToolTipCtrl* tips) {
  UnregisterTabTip(tips, kGroupsTabText);
}

BOOL CZRHelpTreeDataStockUserGroup::FillTree(CZRHelpTreeCtrl* tree) {
  if (tree == nullptr) return FALSE;
  FillRoot(tree);
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserGroup::OnSelChanged(HelpTreeEvent& event) {
  CTreeCtrl::NMTREEVIEW* info = TreeInfo(event);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr || event.owner == nullptr)
    return TRUE;
  HTREEITEM item = info->itemNew.hItem;
  HTREEITEM parent = event.tree->GetParentItem(item);
  const int folder = FolderType(event.tree, item);
  if (folder != 0) {
    if (parent == nullptr) return TRUE;
    CListID id = MakeListID(folder, event.tree->GetItemText(item));
    if (!id.GetText().empty()) event.owner->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&id), 0);
    return TRUE;
  }
  const Group* group = RootGroup(event.tree, item);
  if (group == nullptr) return TRUE;
  // A group of sub-groups sends a sub-group's list; a one-level group its own.
  if (parent == nullptr && group->hasChildren) return TRUE;
  CListID id = MakeGroupListID(*group, parent != nullptr ? SubGroupKey(event.tree, item) : std::string());
  event.owner->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&id), 0);
  return TRUE;
}

BOOL CZRHelpTreeDataStockUserGroup::OnDataNotify(HelpTreeEvent& event, int notifyType, LPARAM payload) {
  return DataNotify(event, notifyType, payload);
}

BOOL CZRHelpTreeDataStockUserGroup::OnLoginNotify(HelpTreeEvent& event, int type, LPARAM record) {
  return LoginNotify(event, type, record, *this);
}
