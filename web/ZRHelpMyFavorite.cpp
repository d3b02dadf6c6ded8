/*
 * Mirrors a folder on disk as a tree, reading one level at a time and storing no path per item.
 * FillTree lists the top level and sets tree_, which the handlers need; OnItemExpanding lists a
 * folder when it opens. GetItemPath puts a path together from the item texts, so those must stay
 * as AddFolders and AddFiles wrote them. Item data tells files from folders, and OnSelChanged
 * sends a path to the owner only for files.
 */
#include "web/ZRHelpMyFavorite.h"

#include "config/Config.h"
#include "frame/MainFrameIds.h"
#include "platform/core/FileSystem.h"
#include "web/ZRHelpTreeCtrl.h"

namespace {
constexpr UINT kFavoriteTabText = 62913;
constexpr int kFavoriteTabImage = 3;
// Item data of the favourites tree.
constexpr DWORD_PTR kFavoriteFolder = 1;
constexpr DWORD_PTR kFavoriteFile = 2;
// Page files are opened from the page list, not from the favourites.
constexpr char kPageFileExtension[] = "kvp";
constexpr char kLayoutLinkExtension[] = ".kvl";
constexpr char kFileScheme[] = "file://";

void RemoveAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}
}  // namespace

BOOL CZRHelpMyFavorite::AddTab(CTabCtrl* tabs, int position) {
  return InsertProviderTab(tabs, position, kFavoriteTabText, kFavoriteTabImage);
}

BOOL CZRHelpMyFavorite::AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) {
  return RegisterTabTip(tabs, tips, position, kFavoriteTabText);
}

void CZRHelpMyFavorite::RemoveTabTip(CTabCtrl*, CToolTipCtrl* tips) { UnregisterTabTip(tips, kFavoriteTabText); }

BOOL CZRHelpMyFavorite::FillTree(CZRHelpTreeCtrl* tree) {
  tree_ = tree;
  if (tree_ == nullptr) return FALSE;
  const std::string folder = CConfig::GetFavoritePath();
  AddFolders(folder, CTreeCtrl::TVI_ROOT);
  AddFiles(folder, CTreeCtrl::TVI_ROOT);
  return TRUE;
}

void CZRHelpMyFavorite::AddFolders(const std::string& path, HTREEITEM parent) {
  for (const FileFindData& entry : FindFiles(path, "*.*")) {
    if (!entry.status.isFolder) continue;
    if (parent != CTreeCtrl::TVI_ROOT) tree_->SetItemData(parent, kFavoriteFolder);
    HTREEITEM item = tree_->InsertItem(entry.name, kHelpImageClosed, kHelpImageClosed, parent);
    tree_->SetItemData(item, kFavoriteFolder);
    // The empty child makes the folder count as having children before its content is read.
    tree_->InsertItem(std::string(), item);  // opened on demand
  }
}

void CZRHelpMyFavorite::AddFiles(const std::string& path, HTREEITEM parent) {
  for (const FileFindData& entry : FindFiles(path, "*.*")) {
    if (entry.status.isFolder) continue;
    const std::size_t dot = entry.name.rfind('.');
    // Cut at the last dot: "a.b.kvl" gives the title "a.b" and the extension "kvl"; a name without
    // a dot is kept whole.
    const std::string title = dot == std::string::npos ? entry.name : entry.name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : entry.name.substr(dot + 1);
    if (extension == kPageFileExtension) continue;
    HTREEITEM item = tree_->InsertItem(title, kHelpImageLeaf, kHelpImageLeaf, parent);
    tree_->SetItemData(item, kFavoriteFile);
  }
}

std::string CZRHelpMyFavorite::GetItemPath(HTREEITEM item) const {
  if (tree_ == nullptr || item == nullptr) return std::string();
  std::string relative;
  // Walks upwards and puts each text in front: for "ma" inside "Tech" the result is first "\ma",
  // then "\Tech\ma".
  for (HTREEITEM at = item; at != nullptr; at = tree_->GetParentItem(at))
    relative = "\\" + tree_->GetItemText(at) + relative;
  const std::string folder = CConfig::GetFavoritePath();
  return folder.empty() ? std::string() : ResolveWinPath(folder, relative);
}

BOOL CZRHelpMyFavorite::OnItemExpanding(HelpTreeEvent& event) {
  auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
  if (info == nullptr || tree_ == nullptr || info->itemNew.hItem == nullptr) return FALSE;
  HTREEITEM item = info->itemNew.hItem;
  if (info->action == CTreeCtrl::TVE_COLLAPSE) {
    tree_->Expand(item, CTreeCtrl::TVE_COLLAPSE);
    tree_->SetImage(item, kHelpImageClosed);
    return TRUE;
  }
  // One folder of a level is open at a time.
  HTREEITEM parent = tree_->GetParentItem(item);
  // The opening item is itself part of this loop: if it has children it is emptied and given a
  // placeholder like its siblings, so the CollapseReset after the loop must clear it before the
  // real content is added.
  for (HTREEITEM at = parent != nullptr ? tree_->GetChildItem(parent) : tree_->GetRootItem(); at != nullptr;
       at = tree_->GetNextSiblingItem(at)) {
    if (!tree_->ItemHasChildren(at)) continue;
    tree_->SetImage(at, kHelpImageClosed);
    tree_->CollapseReset(at);
    tree_->InsertItem(std::string(), at);
  }
  tree_->CollapseReset(item);
  const std::string path = GetItemPath(item);
  AddFolders(path, item);
  AddFiles(path, item);
  tree_->SetImage(item, kHelpImageOpen);
  return TRUE;
}

BOOL CZRHelpMyFavorite::OnSelChanged(HelpTreeEvent& event) {
  auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
  if (info == nullptr || tree_ == nullptr || info->itemNew.hItem == nullptr) return FALSE;
  std::string path = GetItemPath(info->itemNew.hItem);
  if (path.empty() || tree_->GetItemData(info->itemNew.hItem) != kFavoriteFile) return FALSE;
  RemoveAll(path, kFileScheme);
  // Held in a member, so the pointer in the message stays valid until the next file is chosen.
  openPath_ = path + kLayoutLinkExtension;
  if (event.owner != nullptr)
    event.owner->SendMessage(WM_MAINFRAME_OPENLINK, reinterpret_cast<WPARAM>(openPath_.c_str()), 0);
  return TRUE;
}
