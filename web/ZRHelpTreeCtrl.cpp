/*
 * Handles mouse and keys for the tree itself, taking an item's image as the mark of whether its
 * folder is open. Presses and the left and right keys go through OpenByImage and CloseByImage,
 * which switch the image and then expand or collapse; up and down find the next shown item by the
 * same images. Code that expands or fills a folder must therefore keep its image in step, or
 * clicks and keys act on the wrong state.
 */
#include "web/ZRHelpTreeCtrl.h"

#include "frame/ZRPaneManager.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "web/HelpTreeData.h"

int CZRHelpTreeCtrl::GetImage(HTREEITEM item) const {
  int image = -1;
  int selected = -1;
  return GetItemImage(item, image, selected) ? image : -1;
}

BOOL CZRHelpTreeCtrl::IsOpenFolder(HTREEITEM item) const {
  const int image = GetImage(item);
  return image == kHelpImageOpen || image == kHelpImageListOpen ? TRUE : FALSE;
}

BOOL CZRHelpTreeCtrl::SelectItemAsUser(HTREEITEM item) {
  if (item != GetSelectedItem()) NotifyItem(TVN_SELCHANGING, GetSelectedItem(), item, 0);
  return SelectItem(item);
}

// TVE_COLLAPSERESET deletes the children and takes effect only together with TVE_COLLAPSE.
void CZRHelpTreeCtrl::CollapseReset(HTREEITEM item) { Expand(item, TVE_COLLAPSE | TVE_COLLAPSERESET); }

void CZRHelpTreeCtrl::OpenByImage(HTREEITEM item) {
  const int image = GetImage(item);
  // Leaves and open folders stop here, so a press on a leaf only selects it.
  if (image != kHelpImageClosed && image != kHelpImageListClosed) return;
  SetImage(item, image == kHelpImageClosed ? kHelpImageOpen : kHelpImageListOpen);
  ExpandAsUser(item, TVE_EXPAND);
}

void CZRHelpTreeCtrl::CloseByImage(HTREEITEM item) {
  const int image = GetImage(item);
  if (image != kHelpImageOpen && image != kHelpImageListOpen) return;
  SetImage(item, image == kHelpImageOpen ? kHelpImageClosed : kHelpImageListClosed);
  // The page menu is built once per menu: its folders keep their entries.
  ExpandAsUser(item, providerId_ == kHelpProviderHtml ? TVE_COLLAPSE : TVE_COLLAPSE | TVE_COLLAPSERESET);
}

void CZRHelpTreeCtrl::ToggleByImage(HTREEITEM item) {
  if (IsOpenFolder(item)) CloseByImage(item);
  else OpenByImage(item);
}

BOOL CZRHelpTreeCtrl::PressItem(CPoint point) {
  UINT where = 0;
  HTREEITEM item = HitTest(point, &where);
  if (item == nullptr) return FALSE;
  if (where & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) ToggleByImage(item);
  if (panes_ != nullptr) panes_->SetUserActivated(TRUE);
  SelectItemAsUser(item);
  // Asked again because code run by the selection may have withdrawn the flag; the focus is then
  // not taken.
  if (panes_ != nullptr && panes_->GetUserActivated()) SetFocus();
  return TRUE;
}

void CZRHelpTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
  if (!PressItem(point)) CTreeCtrl::OnLButtonDown(flags, point);
}

// Windows sends this message in place of the second press, so a double click toggles a folder
// once.
void CZRHelpTreeCtrl::OnLButtonDblClk(UINT, CPoint) {}

void CZRHelpTreeCtrl::OnRButtonDown(UINT, CPoint point) {
  PressItem(point);
  // As the control does after a right press: the parent hears of the click.
  NotifyItem(NM_RCLICK, nullptr, GetSelectedItem(), 0, point);
}

// With A open over A1 and A2 and followed by B, the step up from B gives A2, and from A1 it gives
// A.
HTREEITEM CZRHelpTreeCtrl::ItemAbove(HTREEITEM item) const {
  HTREEITEM previous = GetPrevSiblingItem(item);
  if (previous == nullptr) return GetParentItem(item);
  if (!IsOpenFolder(previous)) return previous;
  // The last item shown inside the open sibling.
  HTREEITEM last = nullptr;
  for (HTREEITEM child = GetChildItem(previous); child != nullptr; child = GetNextSiblingItem(child)) last = child;
  if (last == nullptr) return previous;
  while (GetImage(last) == kHelpImageOpen) {
    HTREEITEM deeper = nullptr;
    for (HTREEITEM child = GetChildItem(last); child != nullptr; child = GetNextSiblingItem(child)) deeper = child;
    if (deeper == nullptr) break;
    last = deeper;
  }
  return last;
}

HTREEITEM CZRHelpTreeCtrl::ItemBelow(HTREEITEM item) const {
  if (IsOpenFolder(item) && GetChildItem(item) != nullptr) return GetChildItem(item);
  // Climbs until a level has a next sibling: from A2, the last child of A, it reaches B.
  for (HTREEITEM at = item; at != nullptr; at = GetParentItem(at))
    if (HTREEITEM next = GetNextSiblingItem(at)) return next;
  return nullptr;
}

void CZRHelpTreeCtrl::OnKeyDown(UINT ch, UINT, UINT) {
  HTREEITEM selected = GetSelectedItem();
  if (selected != nullptr) {
    if (ch == VK_LEFT) {
      CloseByImage(selected);
    } else if (ch == VK_RIGHT) {
      OpenByImage(selected);
    } else if (ch == VK_UP || ch == VK_DOWN) {
      HTREEITEM next = ch == VK_UP ? ItemAbove(selected) : ItemBelow(selected);
      if (next != nullptr) SelectItemAsUser(next);
    }
  }
  // Takes the focus after the selection's handlers have run, whatever key was pressed.
  SetFocus();
}

void CZRHelpTreeCtrl::OnKeyUp(UINT, UINT, UINT) {}
