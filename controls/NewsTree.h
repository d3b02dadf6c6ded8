#pragma once
// CNewsTree: the tree in which the news settings pick providers and two-level categories. Each item carries a
// three-state mark drawn as its image (0 unmarked, 1 marked, 2 partly marked: a root some of whose children are
// marked) beside the control's check state (TRUE for a marked item and for a root with a checked child). A click
// on an item or the space bar toggles it, carries the mark to its children and its parent, and tells the parent
// window WM_LBUTTONDOWN with the tree's id and 1 when any root is checked (else 0), so it can mirror that in its
// "all" check box.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"

// The mark pictures: three 11-pixel images on white.
constexpr UINT IDB_NEWS_TREE_MARKS = 30996;
constexpr int kNewsTreeImageWidth = 11;
constexpr COLORREF kNewsTreeImageMask = 0xFFFFFF;
constexpr int kNewsMarkNone = 0;
constexpr int kNewsMarkChosen = 1;
constexpr int kNewsMarkPartly = 2;
// TVS_HASLINES, TVS_LINESATROOT, TVS_SHOWSELALWAYS and TVS_CHECKBOXES, which the tree adds to its own window.
constexpr DWORD kNewsTreeStyles = 0x126;

class CNewsTree : public CTreeCtrl {
 public:
  using CTreeCtrl::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // Recreates the mark pictures and makes them the tree's images; FALSE when the bitmap cannot be read.
  BOOL InitImageList();
  // Every root and every direct child gets that image and an unchecked state; the parent is not told.
  void SetCheckAll(int image);
  // The item's mark (its image); kNewsMarkNone for a gone item.
  int GetMark(HTREEITEM item) const;
  // Marks an item as the users fill the tree: image and selected image, and its check state.
  void SetMark(HTREEITEM item, int mark, BOOL check);
  // 1 when any root is checked, else 0: what the tree tells its parent after a toggle.
  BOOL AnyChecked() const;
  // Calls f with each root and then its direct children, in display order: the two levels a news tree holds.
  template <class F>
  void ForEachItem(F&& f) const {
    for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root)) {
      f(root);
      for (HTREEITEM child = GetChildItem(root); child != nullptr; child = GetNextSiblingItem(child)) f(child);
    }
  }

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 private:
  void ToggleItem(HTREEITEM item);
  void UpdateParentMark(HTREEITEM item);

  std::unique_ptr<CImageList> m_images;
};
