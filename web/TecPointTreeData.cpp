/*
 * Fills a help tree tab with the technical indicators, grouped by family. FillTree adds only the
 * families; OnItemExpanding loads a family's indicators when it opens and closes the one opened
 * before, which expanded_ remembers. The item data links the steps: a family number on the top
 * level, a command id below it, which OnSelChanged posts to the owner.
 */
#include "web/TecPointTreeData.h"

#include "platform/ui/Messages.h"
#include "ta/IndicatorCatalog.h"
#include "web/ZRHelpTreeCtrl.h"

namespace {
// The tab's tip is registered and removed under this same id, so AddTabTip and RemoveTabTip have
// to agree on it.
constexpr UINT kTecPointTabText = 62912;
constexpr int kTecPointTabImage = 2;
// The indicator families in the order the tab shows them.
constexpr int kFamilyOrder[] = {1000, 2000, 0, 100, 200};
}  // namespace

BOOL CTecPointTreeData::AddTab(CTabCtrl* tabs, int position) {
  return InsertProviderTab(tabs, position, kTecPointTabText, kTecPointTabImage);
}

BOOL CTecPointTreeData::AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) {
  return RegisterTabTip(tabs, tips, position, kTecPointTabText);
}

void CTecPointTreeData::RemoveTabTip(CTabCtrl*, CToolTipCtrl* tips) { UnregisterTabTip(tips, kTecPointTabText); }

BOOL CTecPointTreeData::FillTree(CZRHelpTreeCtrl* tree) {
  if (tree == nullptr) return FALSE;
  // A new fill starts with every family closed.
  expanded_ = nullptr;
  for (int family : kFamilyOrder) {
    HTREEITEM item = tree->InsertItem(GetIndicatorFamilyInfo(family).second, kHelpImageClosed, kHelpImageOpen);
    tree->SetItemData(item, static_cast<DWORD_PTR>(family));
    // An empty child stands in for the indicators, so that the tree lets the user expand the
    // family.
    tree->InsertItem(std::string(), item);
  }
  return TRUE;
}

BOOL CTecPointTreeData::OnItemExpanding(HelpTreeEvent& event) {
  auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr) return FALSE;
  HTREEITEM item = info->itemNew.hItem;
  // Handles of a tree filled again are gone; the tree's calls refuse them.
  if (expanded_ != nullptr && expanded_ != item) {
    event.tree->SetItemImage(expanded_, kHelpImageClosed, kHelpImageClosed);
    event.tree->CollapseReset(expanded_);
  }
  expanded_ = item;
  // A collapse needs no loading and ends here.
  if (info->action != CTreeCtrl::TVE_EXPAND) return TRUE;
  while (HTREEITEM child = event.tree->GetChildItem(item)) event.tree->DeleteItem(child);
  // The placeholder and the entries of an earlier opening are gone by now, so reopening a family
  // does not list its indicators twice.
  const int family = static_cast<int>(event.tree->GetItemData(item));
  for (int i = 0; i < GetIndicatorFamilyInfo(family).first; ++i) {
    const TACatalogEntry entry = GetIndicatorCatalogEntry(family, i);
    HTREEITEM child = event.tree->InsertItem(entry.name, kHelpImageLeaf, kHelpImageLeaf, item);
    event.tree->SetItemData(child, static_cast<DWORD_PTR>(entry.commandId));
  }
  return TRUE;
}

BOOL CTecPointTreeData::OnSelChanged(HelpTreeEvent& event) {
  auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr || event.owner == nullptr)
    return FALSE;
  // A family carries its family number, which is no command: only an indicator runs one.
  if (event.tree->GetParentItem(info->itemNew.hItem) == nullptr) return FALSE;
  // Posted, so the command runs after the tree has finished its selection notice.
  event.owner->PostMessage(WM_COMMAND, static_cast<WPARAM>(event.tree->GetItemData(info->itemNew.hItem)), 0);
  return TRUE;
}
