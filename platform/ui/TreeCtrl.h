#pragma once
// CTreeCtrl: the tree-view common control. Items with text and item data under a root, branches and leaves,
// one selected item; the user's selection reaches the parent as TVN_SELCHANGED and a double click as NM_DBLCLK
// (WM_NOTIFY), unless a derived tree handles the double click itself. The items are kept here as well, so a
// tree without a face behaves the same.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Wnd.h"

struct TreeItemTag;
using HTREEITEM = TreeItemTag*;
inline const HTREEITEM TVI_ROOT = nullptr;
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(-2));
constexpr UINT TVN_SELCHANGED = 0u - 402u;

class CTreeCtrl : public CWnd {
 public:
  CTreeCtrl();
  ~CTreeCtrl() override;

  using CWnd::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // A new item under parent (TVI_ROOT for the top level), after `after` (TVI_LAST: at the end).
  HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  // Deletes the item with everything under it; the selection goes when it was there.
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  std::string GetItemText(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL ItemHasChildren(HTREEITEM item) const;
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  // The item after this one in display order, every branch open (null after the last).
  HTREEITEM GetNextItemInOrder(HTREEITEM item) const;
  UINT GetCount() const;
  HTREEITEM GetSelectedItem() const;
  // Selects the item (null: none); no notification, as a call from code.
  BOOL SelectItem(HTREEITEM item);
  BOOL Expand(HTREEITEM item);

  // A user's click on an item (selection and TVN_SELCHANGED) and double click.
  BOOL SelectAsUser(HTREEITEM item);
  BOOL DoubleClickAsUser(HTREEITEM item);

 protected:
  // A double click on an item; the default tells the parent NM_DBLCLK.
  virtual void OnItemDoubleClicked(HTREEITEM item);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  void Notify(UINT code);
};
