#pragma once
// CTreeCtrl: the tree-view common control: items with texts, item data and an image, under a root, shown with
// their children indented and expandable. A selection change, by the user or by code, asks the parent
// TVN_SELCHANGING (an answer other than 0 refuses it) and then tells TVN_SELCHANGED; clicks come as NM_CLICK and NM_DBLCLK (a derived tree may handle the double click itself); a
// branch the user opens or closes (its button, a double click, the arrow keys) tells TVN_ITEMEXPANDING and
// TVN_ITEMEXPANDED, one opened or closed by code tells nothing, as the control does; a
// label edit (EditLabel) asks TVN_BEGINLABELEDIT and ends with TVN_ENDLABELEDIT, whose answer TRUE accepts the
// new text (a null text means the edit was cancelled). Items are reached by HTREEITEM handles that stay valid
// until the item is deleted.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CEdit;
class CFont;
class CImageList;
struct TreeItemNode;
// An item of a CTreeCtrl: valid until the item is deleted.
using HTREEITEM = TreeItemNode*;

class CTreeCtrl : public CWnd {
  DECLARE_DYNCREATE(CTreeCtrl, CWnd)
  CTreeCtrl();
  ~CTreeCtrl() override;

  // The tree-view numbers, kept in the class so they never meet other controls' names.
  static inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000));
  static inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF));
  static inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE));
  static constexpr UINT TVN_SELCHANGING = 0u - 401u;
  static constexpr UINT TVN_SELCHANGED = 0u - 402u;
  // Told when the user opens or closes a branch (NMTREEVIEW.action the code).
  static constexpr UINT TVN_ITEMEXPANDING = 0u - 405u;
  static constexpr UINT TVN_ITEMEXPANDED = 0u - 406u;
  static constexpr UINT TVN_BEGINLABELEDIT = 0u - 410u;  // answer TRUE to refuse the edit
  static constexpr UINT TVN_ENDLABELEDIT = 0u - 411u;    // answer TRUE to take the new text
  static constexpr DWORD TVS_HASBUTTONS = 0x0001;
  static constexpr DWORD TVS_LINESATROOT = 0x0004;
  static constexpr DWORD TVS_EDITLABELS = 0x0008;
  static constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
  // HitTest flags.
  static constexpr UINT TVHT_NOWHERE = 0x0001;
  static constexpr UINT TVHT_ONITEMICON = 0x0002;
  static constexpr UINT TVHT_ONITEMLABEL = 0x0004;
  static constexpr UINT TVHT_ONITEMINDENT = 0x0008;
  static constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
  static constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
  static constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL;
  // GetNextItem codes.
  static constexpr UINT TVGN_ROOT = 0x0000;
  static constexpr UINT TVGN_NEXT = 0x0001;
  static constexpr UINT TVGN_PREVIOUS = 0x0002;
  static constexpr UINT TVGN_PARENT = 0x0003;
  static constexpr UINT TVGN_CHILD = 0x0004;
  static constexpr UINT TVGN_CARET = 0x0009;
  // Expand codes.
  static constexpr UINT TVE_COLLAPSE = 0x0001;
  static constexpr UINT TVE_EXPAND = 0x0002;
  static constexpr UINT TVE_TOGGLE = 0x0003;
  // With TVE_COLLAPSE: the item's children are deleted as well.
  static constexpr UINT TVE_COLLAPSERESET = 0x8000;

  // The item part of the tree's notifications.
  struct TVITEM {
    HTREEITEM hItem = nullptr;
    // TVN_ENDLABELEDIT: the edited text, null when the edit was cancelled.
    const std::string* pszText = nullptr;
    LPARAM lParam = 0;
  };
  struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    CPoint ptDrag;
  };
  struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
  };

  using CWnd::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // The items' text in the font (not owned; null: the default), each row height pixels high (18 unless set;
  // a height of 0 or less is ignored).
  void SetFont(const CFont* font);
  const CFont* GetFont() const;
  void SetItemHeight(int height);
  int GetItemHeight() const;
  // The images of the items (not owned; null: text only).
  void SetImageList(const CImageList* images);
  HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  UINT GetCount() const;

  std::string GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, const std::string& text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  // The item's check state (trees with check boxes); FALSE for a gone item.
  BOOL GetCheck(HTREEITEM item) const;
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);

  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
  BOOL ItemHasChildren(HTREEITEM item) const;
  // The item after this one in display order, every branch taken as open (null after the last).
  HTREEITEM GetNextItemInOrder(HTREEITEM item) const;

  HTREEITEM GetSelectedItem() const;
  // Selects the item (null clears the selection), expands its parents and tells TVN_SELCHANGED when it changed;
  // FALSE when the parent refused the change (TVN_SELCHANGING).
  BOOL SelectItem(HTREEITEM item);
  BOOL Expand(HTREEITEM item, UINT code);
  // Opens or closes a branch as the user does: the parent hears TVN_ITEMEXPANDING (where it may fill the
  // branch), the branch opens or closes (a closing with TVE_COLLAPSERESET deletes its children), then
  // TVN_ITEMEXPANDED.
  BOOL ExpandAsUser(HTREEITEM item, UINT code);
  BOOL IsExpanded(HTREEITEM item) const;
  BOOL EnsureVisible(HTREEITEM item);

  // The item under a point of the client area and where on it (TVHT_*); null when none.
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  // The item's row (whole row) or, with textOnly, its label; FALSE when the item is not shown.
  BOOL GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const;

  // Starts editing the item's label in place (TVN_BEGINLABELEDIT may refuse it); the edit box, or null.
  CEdit* EditLabel(HTREEITEM item);
  CEdit* GetEditControl() const;
  // Ends the edit: cancel FALSE hands the text to the parent (TVN_ENDLABELEDIT), which takes it with TRUE.
  BOOL EndEditLabelNow(BOOL cancel);

  // A user's actions by the same path as the mouse: a click or a double click at a point of the client area.
  BOOL ClickAsUser(CPoint point);
  BOOL DoubleClickAsUser(CPoint point);
  // The same on an item's label.
  BOOL ClickItemAsUser(HTREEITEM item);
  BOOL DoubleClickItemAsUser(HTREEITEM item);

 protected:
  // Whether items with children show the expand box (a tree that shows the open state otherwise says no).
  virtual bool DrawsExpandButtons() const { return true; }
  // Tells the parent of a selection change, of a branch that opens or closes, or of a click (NM_CLICK,
  // NM_RCLICK) at a point; the parent's answer.
  LRESULT NotifyItem(UINT code, HTREEITEM oldItem, HTREEITEM newItem, UINT action, CPoint point = CPoint());
  // A double click at a point of the client area, on `item` (null: none) at `where` (TVHT_*), after the
  // selection and the branch's opening have followed it; the default tells the parent NM_DBLCLK.
  virtual void OnDoubleClicked(HTREEITEM item, UINT where, CPoint point);
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_d;
  LRESULT NotifyParent(UINT code, HTREEITEM oldItem, HTREEITEM newItem, const std::string* text = nullptr,
                       CPoint point = CPoint());
  // The shown items in order (expanded branches only).
  std::vector<HTREEITEM> ShownItems() const;
  int Depth(HTREEITEM item) const;
  bool IsLive(HTREEITEM item) const;
};
