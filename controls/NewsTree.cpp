/*
 * Keeps two things in step for each tree item: the image that shows its mark and the control's
 * check state. A click or the space bar ends in one toggle routine, which writes the item, then
 * its children, then recounts the parent's children, and last tells the parent window. Marks are
 * written directly without any notice, so code that fills the tree must report changes itself.
 */
#include "controls/NewsTree.h"

#include "platform/ui/Messages.h"

namespace {

// The hit-test parts on which a click toggles an item: its image, its label and its state picture.
constexpr UINT kNewsTreeToggleHits = 0x46;

}  // namespace

BOOL CNewsTree::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CTreeCtrl::Create(style | kNewsTreeStyles, rect, parent, id);
}

BOOL CNewsTree::InitImageList() {
  // Detaches the old pictures first, because the next line destroys the list the control would
  // still be pointing to.
  SetImageList(nullptr);
  m_images = std::make_unique<CImageList>();
  if (!m_images->Create(GetResBitmapPath(IDB_NEWS_TREE_MARKS), kNewsTreeImageWidth, kNewsTreeImageMask)) {
    // After a failed load the tree stays without images rather than holding an empty list.
    m_images.reset();
    return FALSE;
  }
  SetImageList(m_images.get());
  return TRUE;
}

int CNewsTree::GetMark(HTREEITEM item) const {
  int image = kNewsMarkNone;
  int selected = kNewsMarkNone;
  return GetItemImage(item, image, selected) ? image : kNewsMarkNone;
}

void CNewsTree::SetMark(HTREEITEM item, int mark, BOOL check) {
  SetItemImage(item, mark, mark);
  SetCheck(item, check);
}

void CNewsTree::SetCheckAll(int image) {
  for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root)) {
    SetMark(root, image, FALSE);
    for (HTREEITEM child = GetChildItem(root); child != nullptr; child = GetNextSiblingItem(child))
      SetMark(child, image, FALSE);
  }
}

void CNewsTree::ToggleItem(HTREEITEM item) {
  // A marked or partly marked item becomes unmarked, an unmarked one marked.
  const int mark = GetMark(item) == kNewsMarkNone ? kNewsMarkChosen : kNewsMarkNone;
  SetMark(item, mark, mark != kNewsMarkNone);
  for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
    SetMark(child, mark, mark != kNewsMarkNone);
  // Runs after the children are written and before the message, so the parent window's handler,
  // which runs inside SendMessage, sees finished marks.
  UpdateParentMark(item);
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONDOWN, GetDlgCtrlID(), AnyChecked());
}

void CNewsTree::UpdateParentMark(HTREEITEM item) {
  HTREEITEM parent = GetParentItem(item);
  if (parent == nullptr) return;
  int children = 0;
  int checked = 0;
  for (HTREEITEM child = GetChildItem(parent); child != nullptr; child = GetNextSiblingItem(child)) {
    ++children;
    // Counts check states, not images: with 3 children and 1 checked, the parent becomes partly
    // marked yet checked.
    if (GetCheck(child)) ++checked;
  }
  if (checked == 0) SetMark(parent, kNewsMarkNone, FALSE);
  else SetMark(parent, checked == children ? kNewsMarkChosen : kNewsMarkPartly, TRUE);
}

BOOL CNewsTree::AnyChecked() const {
  for (HTREEITEM root = GetRootItem(); root != nullptr; root = GetNextSiblingItem(root))
    if (GetCheck(root)) return TRUE;
  return FALSE;
}

void CNewsTree::OnLButtonDown(UINT flags, CPoint point) {
  UINT where = 0;
  HTREEITEM item = HitTest(point, &where);
  if (item != nullptr && (where & kNewsTreeToggleHits) != 0) ToggleItem(item);
  CTreeCtrl::OnLButtonDown(flags, point);
}

void CNewsTree::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_SPACE) {
    if (HTREEITEM selected = GetSelectedItem()) ToggleItem(selected);
  }
  CTreeCtrl::OnKeyDown(ch, repeat, flags);
}
