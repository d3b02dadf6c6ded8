#pragma once
// CZRHelpTreeCtrl: the help panel's tree. A folder's open state is its image (0 open, 1 closed; 7 and 8 on the
// user-list tab), so the tree draws no expand boxes: a click on an item's icon or label opens or closes it, a
// click anywhere on its row selects it, and the arrow keys walk the items as their images show them. Opening and
// closing by the user tells the panel TVN_ITEMEXPANDING and TVN_ITEMEXPANDED, where the providers fill the
// branch; a selection tells TVN_SELCHANGING first.

#include "platform/ui/TreeCtrl.h"

class CZRPaneManager;

class CZRHelpTreeCtrl : public CTreeCtrl {
 public:
  using CTreeCtrl::Create;
  // The provider whose items the tree shows (-1: none).
  int GetProviderId() const { return providerId_; }
  void SetProviderId(int id) { providerId_ = id; }
  // The pane manager whose user-activation flag a click sets (null: none).
  void SetPaneManager(CZRPaneManager* panes) { panes_ = panes; }

  // Selects as the user does: TVN_SELCHANGING, then the selection (TVN_SELCHANGED when it changed).
  BOOL SelectItemAsUser(HTREEITEM item);
  // Closes a branch and deletes its children without telling the parent.
  void CollapseReset(HTREEITEM item);
  // The image of an item (-1 for none).
  int GetImage(HTREEITEM item) const;
  void SetImage(HTREEITEM item, int image) { SetItemImage(item, image, image); }

 protected:
  bool DrawsExpandButtons() const override { return false; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT ch, UINT repeat, UINT flags) override;

 private:
  // A press on an item: the icon or label toggles a folder by its image; anywhere on the row selects it.
  // FALSE when the point is over no item.
  BOOL PressItem(CPoint point);
  void ToggleByImage(HTREEITEM item);
  void OpenByImage(HTREEITEM item);
  void CloseByImage(HTREEITEM item);
  HTREEITEM ItemAbove(HTREEITEM item) const;
  HTREEITEM ItemBelow(HTREEITEM item) const;
  BOOL IsOpenFolder(HTREEITEM item) const;

  int providerId_ = 0;
  CZRPaneManager* panes_ = nullptr;
};
