/*
 * Keeps a tree of items under a hidden root node and draws it as a flat list of equal-height rows.
 * A handle is the address of its node, and public methods check it with IsLive before they read
 * through it. ShownItems flattens the expanded part of the tree, and an item's index there is its
 * row; scrolling, painting, hit testing and the arrow keys all build on that index. The "AsUser"
 * methods follow the path of real input, with the parent notified, while plain calls such as
 * Expand change the state silently. Label editing runs from EditLabel to EndEditLabelNow, one edit
 * at a time.
 */
#include "platform/ui/TreeCtrl.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/SysColor.h"


namespace {
// Sizes are in pixels. The wheel step is the number of rows moved for each full wheel delta.
constexpr int kKVTreeRowHeight = 18;
constexpr int kKVTreeIndent = 16;
constexpr int kKVTreeImageWidth = 16;
constexpr int kKVTreeLabelPadding = 3;
constexpr int kKVTreeWheelStep = 3;
constexpr int kKVTreeWheelDelta = 120;
constexpr UINT kKVTreeEditId = 1;
}  // namespace

// Each node owns its children, and parent is a plain back link. Nodes are held by pointer, so a
// handle stays valid when siblings are inserted or removed; it dies with its own node or with a
// deleted ancestor.
struct TreeItemNode {
  std::string text;
  DWORD_PTR data = 0;
  int image = -1;
  // When negative, the selected item keeps its normal image.
  int selectedImage = -1;
  bool expanded = false;
  bool checked = false;
  TreeItemNode* parent = nullptr;
  std::vector<std::unique_ptr<TreeItemNode>> children;
};

struct CTreeCtrl::Impl {
  // Never handed out as a handle: lookups that would reach it return null instead.
  TreeItemNode root;
  // Not owned, like the font below: the caller must keep both alive while the tree uses them.
  const CImageList* images = nullptr;
  HTREEITEM selected = nullptr;
  // Set together with edit while a label is being edited, and null otherwise.
  HTREEITEM editing = nullptr;
  std::unique_ptr<CEdit> edit;
  // Index into ShownItems of the row drawn at the top of the window, not a pixel offset.
  int topRow = 0;
  int rowHeight = kKVTreeRowHeight;
  const CFont* font = nullptr;  // null: the DC's own

  // The item must be live, since its parent link is followed unchecked.
  std::vector<std::unique_ptr<TreeItemNode>>& SiblingsOf(HTREEITEM item) { return item->parent->children; }
};

CTreeCtrl::CTreeCtrl() : m_d(std::make_unique<Impl>()) { m_d->root.expanded = true; }

CTreeCtrl::~CTreeCtrl() {
  if (m_d->edit && m_d->edit->GetSafeHwnd()) m_d->edit->DestroyWindow();
}

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

void CTreeCtrl::SetFont(const CFont* font) {
  m_d->font = font;
  Invalidate();
}

const CFont* CTreeCtrl::GetFont() const { return m_d->font; }

void CTreeCtrl::SetItemHeight(int height) {
  if (height <= 0) return;
  m_d->rowHeight = height;
  Invalidate();
}

int CTreeCtrl::GetItemHeight() const { return m_d->rowHeight; }

void CTreeCtrl::SetImageList(const CImageList* images) {
  m_d->images = images;
  Invalidate();
}

// Searches down from the root and only compares addresses, never reading through the given handle,
// so a handle to a deleted item can be refused without touching freed memory. The cost grows with
// the number of items.
bool CTreeCtrl::IsLive(HTREEITEM item) const {
  if (item == nullptr || item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST) return false;
  // Handles come from this tree only: walk up to make sure the item still hangs under our root.
  std::vector<const TreeItemNode*> stack{&m_d->root};
  while (!stack.empty()) {
    const TreeItemNode* node = stack.back();
    stack.pop_back();
    for (const auto& child : node->children) {
      if (child.get() == item) return true;
      stack.push_back(child.get());
    }
  }
  return false;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(text, -1, -1, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
  // Null and TVI_ROOT both mean the top level. An unknown parent makes the insertion fail instead
  // of falling back to the root.
  TreeItemNode* owner = parent == TVI_ROOT || parent == nullptr ? &m_d->root : (IsLive(parent) ? parent : nullptr);
  if (owner == nullptr) return nullptr;
  auto node = std::make_unique<TreeItemNode>();
  node->text = text;
  node->image = image;
  node->selectedImage = selectedImage;
  node->parent = owner;
  // Taken before the node is moved into the list, since the unique_ptr is empty afterwards.
  HTREEITEM handle = node.get();
  auto& list = owner->children;
  if (after == TVI_FIRST) {
    list.insert(list.begin(), std::move(node));
  } else {
    // Any other value that is not a child of this parent, TVI_LAST among them, finds nothing and
    // appends at the end.
    auto at = std::find_if(list.begin(), list.end(), [after](const auto& n) { return n.get() == after; });
    list.insert(at == list.end() ? list.end() : at + 1, std::move(node));
  }
  Invalidate();
  return handle;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (item == TVI_ROOT) return DeleteAllItems();
  if (!IsLive(item)) return FALSE;
  // Any running edit is cancelled first, whichever item it belongs to, because the edited item may
  // lie in the subtree about to be freed.
  if (m_d->editing != nullptr) EndEditLabelNow(TRUE);
  // A deleted selection (or an item over it) leaves the tree without one.
  for (HTREEITEM s = m_d->selected; s != nullptr && s != &m_d->root; s = s->parent)
    if (s == item) m_d->selected = nullptr;
  // Erasing the node frees its whole subtree, so every handle below it dies as well. The selection
  // is cleared above while the parent links can still be followed, and no selection notice is
  // sent.
  auto& list = m_d->SiblingsOf(item);
  list.erase(std::find_if(list.begin(), list.end(), [item](const auto& n) { return n.get() == item; }));
  Invalidate();
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  if (m_d->editing != nullptr) EndEditLabelNow(TRUE);
  m_d->root.children.clear();
  m_d->selected = nullptr;
  m_d->topRow = 0;
  Invalidate();
  return TRUE;
}

// Counts items under collapsed parents too. Only child counts are added up, so the hidden root is
// not included.
UINT CTreeCtrl::GetCount() const {
  UINT count = 0;
  std::vector<const TreeItemNode*> stack{&m_d->root};
  while (!stack.empty()) {
    const TreeItemNode* node = stack.back();
    stack.pop_back();
    count += static_cast<UINT>(node->children.size());
    for (const auto& child : node->children) stack.push_back(child.get());
  }
  return count;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const { return IsLive(item) ? item->text : std::string(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
  if (!IsLive(item)) return FALSE;
  item->text = text;
  Invalidate();
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const { return IsLive(item) ? item->data : 0; }

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (!IsLive(item)) return FALSE;
  item->data = data;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  if (!IsLive(item)) return FALSE;
  item->image = image;
  item->selectedImage = selectedImage;
  Invalidate();
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  if (!IsLive(item)) return FALSE;
  image = item->image;
  selectedImage = item->selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const { return IsLive(item) && item->checked ? TRUE : FALSE; }

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  if (!IsLive(item)) return FALSE;
  item->checked = check != FALSE;
  return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  return m_d->root.children.empty() ? nullptr : m_d->root.children.front().get();
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  const TreeItemNode* node = item == TVI_ROOT || item == nullptr ? &m_d->root : (IsLive(item) ? item : nullptr);
  return node == nullptr || node->children.empty() ? nullptr : node->children.front().get();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!IsLive(item)) return nullptr;
  const auto& list = item->parent->children;
  // Stops before the last entry, which has no next sibling; the condition is written as i + 1 so
  // that it needs no unsigned subtraction.
  for (size_t i = 0; i + 1 < list.size(); ++i)
    if (list[i].get() == item) return list[i + 1].get();
  return nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  if (!IsLive(item)) return nullptr;
  const auto& list = item->parent->children;
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i].get() == item) return list[i - 1].get();
  return nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  // A top-level item has the hidden root as its parent, which callers see as no parent.
  if (!IsLive(item) || item->parent == &m_d->root) return nullptr;
  return item->parent;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
  }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  return IsLive(item) && !item->children.empty() ? TRUE : FALSE;
}

// Depth-first order over the whole tree, whether expanded or not: first child, else next sibling,
// else the next sibling of the nearest ancestor that has one. With A holding B and C, and D after
// A, the item after C is D, found by climbing to A.
HTREEITEM CTreeCtrl::GetNextItemInOrder(HTREEITEM item) const {
  if (!IsLive(item)) return nullptr;
  if (!item->children.empty()) return item->children.front().get();
  for (HTREEITEM at = item; at != nullptr; at = GetParentItem(at))
    if (HTREEITEM next = GetNextSiblingItem(at)) return next;
  return nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return m_d->selected; }

// Null clears the selection. Selecting the current item again succeeds without any notice.
// Otherwise a non-zero answer to TVN_SELCHANGING stops the change before any state is touched, and
// TVN_SELCHANGED goes out last, when the new selection is already in place.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  if (item != nullptr && !IsLive(item)) return FALSE;
  if (item == m_d->selected) return TRUE;
  HTREEITEM old = m_d->selected;
  // The parent may refuse the change, as the control lets it.
  if (NotifyParent(TVN_SELCHANGING, old, item) != 0) return FALSE;
  m_d->selected = item;
  if (item != nullptr) EnsureVisible(item);
  Invalidate();
  NotifyParent(TVN_SELCHANGED, old, item);
  return TRUE;
}

// Changes the state without telling the parent; ExpandAsUser adds the notices. Codes are compared
// as whole values, so any combination other than collapse with reset is refused.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!IsLive(item)) return FALSE;
  if (code == (TVE_COLLAPSE | TVE_COLLAPSERESET)) {
    item->expanded = false;
    // The reset deletes the children, so a selection anywhere below the item is dropped first. A
    // selection on the item itself stays.
    for (HTREEITEM s = m_d->selected; s != nullptr && s != &m_d->root; s = s->parent)
      if (s->parent == item) m_d->selected = nullptr;
    item->children.clear();
  } else if (code == TVE_EXPAND) item->expanded = true;
  else if (code == TVE_COLLAPSE) item->expanded = false;
  else if (code == TVE_TOGGLE) item->expanded = !item->expanded;
  else return FALSE;
  Invalidate();
  return TRUE;
}

BOOL CTreeCtrl::ExpandAsUser(HTREEITEM item, UINT code) {
  if (!IsLive(item)) return FALSE;
  // The parent sees a plain collapse even when the children are also reset.
  const UINT action = code & ~TVE_COLLAPSERESET;
  // Sent before the change, so the parent can still fill in children. Expand then checks the item
  // again, in case the handler deleted it.
  NotifyItem(TVN_ITEMEXPANDING, nullptr, item, action);
  if (!Expand(item, code)) return FALSE;
  NotifyItem(TVN_ITEMEXPANDED, nullptr, item, action);
  return TRUE;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM item) const { return IsLive(item) && item->expanded ? TRUE : FALSE; }

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  if (!IsLive(item)) return FALSE;
  // Opens the ancestors before the rows are listed; an item under a collapsed parent has no row.
  // These expansions send no notices.
  for (TreeItemNode* p = item->parent; p != nullptr && p != &m_d->root; p = p->parent) p->expanded = true;
  const std::vector<HTREEITEM> shown = ShownItems();
  const int row = static_cast<int>(std::find(shown.begin(), shown.end(), item) - shown.begin());
  CRect client;
  GetClientRect(&client);
  // Counts whole rows only, and at least one, so a window lower than a row still scrolls sensibly.
  const int rows = std::max(1, client.Height() / m_d->rowHeight);
  // Scrolls by the least amount needed. With 5 rows fitting and topRow 0, item row 9 gives topRow
  // 9 - 5 + 1 = 5, which puts it on the last whole row.
  if (row < m_d->topRow) m_d->topRow = row;
  else if (row >= m_d->topRow + rows) m_d->topRow = row - rows + 1;
  Invalidate();
  return TRUE;
}

// Items in display order, without those under a collapsed parent. The list is rebuilt on each
// call, so any change to the tree makes an earlier result out of date.
std::vector<HTREEITEM> CTreeCtrl::ShownItems() const {
  std::vector<HTREEITEM> out;
  std::vector<TreeItemNode*> stack;
  // Pushed in reverse, because the stack hands back the last one first; children below are pushed
  // the same way.
  for (auto it = m_d->root.children.rbegin(); it != m_d->root.children.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    TreeItemNode* node = stack.back();
    stack.pop_back();
    out.push_back(node);
    if (node->expanded)
      for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

// 0 for a top-level item. The item must be live.
int CTreeCtrl::Depth(HTREEITEM item) const {
  int depth = 0;
  for (const TreeItemNode* p = item->parent; p != nullptr && p != &m_d->root; p = p->parent) ++depth;
  return depth;
}

// The rectangle is in client coordinates and exists for every item with a row, even one scrolled
// out of view: rows above the top get a negative top. It fails only for a null rect, a dead handle
// or an item under a collapsed parent.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const {
  if (rect == nullptr || !IsLive(item)) return FALSE;
  const std::vector<HTREEITEM> shown = ShownItems();
  const auto at = std::find(shown.begin(), shown.end(), item);
  if (at == shown.end()) return FALSE;
  CRect client;
  GetClientRect(&client);
  const int row = static_cast<int>(at - shown.begin()) - m_d->topRow;
  const int top = row * m_d->rowHeight;
  if (!textOnly) {
    *rect = CRect(client.left, top, client.right, top + m_d->rowHeight);
    return TRUE;
  }
  // One indent step beyond the item's own depth is the expand button's column. At depth 1 the
  // label starts at 2 * 16 = 32, or at 32 + 16 + 2 = 50 with images.
  int left = (Depth(item) + 1) * kKVTreeIndent;
  if (m_d->images != nullptr) left += kKVTreeImageWidth + 2;
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  // Must be the font OnPaint draws with, or the highlight and the clickable label would not match
  // the visible text.
  if (m_d->font != nullptr) measure.SelectObject(const_cast<CFont*>(m_d->font));
  const int width = measure.GetTextExtent(item->text).cx + 2 * kKVTreeLabelPadding;
  *rect = CRect(left, top, left + width, top + m_d->rowHeight);
  return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  if (flags != nullptr) *flags = TVHT_NOWHERE;
  // Needed before the division, which rounds toward zero: y = -5 would otherwise count as the top
  // row.
  if (point.y < 0) return nullptr;
  const std::vector<HTREEITEM> shown = ShownItems();
  const int row = point.y / m_d->rowHeight + m_d->topRow;
  if (row < 0 || row >= static_cast<int>(shown.size())) return nullptr;
  HTREEITEM item = shown[row];
  CRect label;
  GetItemRect(item, &label, TRUE);
  // Splits the row into columns. At depth 1 with images, x below 16 is indent, 16 to 31 the
  // button, 32 to 49 the icon, and the label starts at 50. The button column of an item without
  // children counts as indent, and anything past the label as the right side.
  const int indentEnd = (Depth(item) + 1) * kKVTreeIndent;
  UINT where = TVHT_ONITEMRIGHT;
  if (point.x >= label.left && point.x < label.right) where = TVHT_ONITEMLABEL;
  else if (m_d->images != nullptr && point.x >= indentEnd && point.x < label.left) where = TVHT_ONITEMICON;
  else if (point.x >= indentEnd - kKVTreeIndent && point.x < indentEnd && !item->children.empty())
    where = TVHT_ONITEMBUTTON;
  else if (point.x < indentEnd) where = TVHT_ONITEMINDENT;
  if (flags != nullptr) *flags = where;
  return item;
}

// Returns null when the item is dead, the tree has no window, the parent refuses with a non-zero
// answer, or the edit cannot be opened. An edit already running is cancelled first.
CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
  if (!IsLive(item) || GetSafeHwnd() == nullptr) return nullptr;
  if (m_d->editing != nullptr) EndEditLabelNow(TRUE);
  if (NotifyParent(TVN_BEGINLABELEDIT, nullptr, item) != 0) return nullptr;
  // Scrolling comes before the rectangle is taken, since it moves the row.
  EnsureVisible(item);
  CRect label;
  GetItemRect(item, &label, TRUE);
  CRect client;
  GetClientRect(&client);
  // Gives short labels room to type: at least 120 pixels, but not past the window's edge for that
  // reason. A label from 50 to 96 widens to 170, or to 140 in a window 140 wide.
  label.right = std::max(label.right, std::min(client.right, label.left + 120));
  std::unique_ptr<CInPlaceEdit> edit = CInPlaceEdit::Open(this, kKVTreeEditId, label, item->text);
  if (!edit) return nullptr;
  m_d->edit = std::move(edit);
  m_d->editing = item;
  return m_d->edit.get();
}

CEdit* CTreeCtrl::GetEditControl() const { return m_d->editing != nullptr ? m_d->edit.get() : nullptr; }

// Returns FALSE when no edit is running. Both members are cleared before the window is destroyed
// and the parent is called, so a nested call from either finds nothing to end.
BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel) {
  if (m_d->editing == nullptr || !m_d->edit) return FALSE;
  HTREEITEM item = m_d->editing;
  // Read while the edit window still exists.
  const std::string text = m_d->edit->GetText();
  // The edit goes before the parent hears of it, so a parent that restarts the edit gets a fresh one.
  m_d->editing = nullptr;
  std::unique_ptr<CEdit> edit = std::move(m_d->edit);
  edit->DestroyWindow();
  // A null text tells the parent that the edit was cancelled. Otherwise a non-zero answer accepts
  // the text; the handler may have deleted the item, so it is checked again before the text is
  // stored.
  const LRESULT take = NotifyParent(TVN_ENDLABELEDIT, nullptr, item, cancel ? nullptr : &text);
  if (!cancel && take != 0 && IsLive(item)) SetItemText(item, text);
  // If the handler has started a new edit, the focus is left with it.
  if (GetSafeHwnd() != nullptr && m_d->editing == nullptr) SetFocus();
  return TRUE;
}

// Label-edit codes carry the item's text and data in NMTVDISPINFO, and the others the old and new
// item in NMTREEVIEW. The text pointer refers to the caller's string, so a handler that wants to
// keep the text must copy it. For label-edit codes, newItem must be null or live, since its data
// is read unchecked.
LRESULT CTreeCtrl::NotifyParent(UINT code, HTREEITEM oldItem, HTREEITEM newItem, const std::string* text,
                                CPoint point) {
  if (code == TVN_BEGINLABELEDIT || code == TVN_ENDLABELEDIT) {
    NMTVDISPINFO info;
    info.item.hItem = newItem;
    info.item.pszText = text;
    info.item.lParam = newItem != nullptr ? static_cast<LPARAM>(newItem->data) : 0;
    return SendNotifyToParent(this, code, &info.hdr);
  }
  NMTREEVIEW info;
  info.itemOld.hItem = oldItem;
  info.itemNew.hItem = newItem;
  info.ptDrag = point;
  return SendNotifyToParent(this, code, &info.hdr);
}

// Used for the expand notices, which also need the action and the item's data.
LRESULT CTreeCtrl::NotifyItem(UINT code, HTREEITEM oldItem, HTREEITEM newItem, UINT action, CPoint point) {
  NMTREEVIEW info;
  info.action = action;
  info.itemOld.hItem = oldItem;
  info.itemNew.hItem = newItem;
  info.itemNew.lParam = IsLive(newItem) ? static_cast<LPARAM>(newItem->data) : 0;
  info.ptDrag = point;
  return SendNotifyToParent(this, code, &info.hdr);
}

void CTreeCtrl::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  dc.SetBkMode(TRANSPARENT);
  if (m_d->font != nullptr) dc.SelectObject(const_cast<CFont*>(m_d->font));
  const std::vector<HTREEITEM> shown = ShownItems();
  for (int row = m_d->topRow; row < static_cast<int>(shown.size()); ++row) {
    HTREEITEM item = shown[row];
    const int top = (row - m_d->topRow) * m_d->rowHeight;
    // Stops at the first row that starts below the window, so a row cut off by the bottom edge is
    // still drawn.
    if (top >= client.bottom) break;
    const int indent = Depth(item) * kKVTreeIndent;
    if (!item->children.empty() && DrawsExpandButtons()) {
      // The expand button: a small box with a minus, and a plus while collapsed.
      const int cx = indent + kKVTreeIndent / 2;
      const int cy = top + m_d->rowHeight / 2;
      const COLORREF edge = GetSysColor(COLOR_BTNSHADOW);
      dc.FillSolidRect(cx - 4, cy - 4, 9, 1, edge);
      dc.FillSolidRect(cx - 4, cy + 4, 9, 1, edge);
      dc.FillSolidRect(cx - 4, cy - 4, 1, 9, edge);
      dc.FillSolidRect(cx + 4, cy - 4, 1, 9, edge);
      dc.FillSolidRect(cx - 2, cy, 5, 1, GetSysColor(COLOR_WINDOWTEXT));
      if (!item->expanded) dc.FillSolidRect(cx, cy - 2, 1, 5, GetSysColor(COLOR_WINDOWTEXT));
    }
    int x = indent + kKVTreeIndent;
    if (m_d->images != nullptr) {
      const int image = item == m_d->selected && item->selectedImage >= 0 ? item->selectedImage : item->image;
      // Centres the image in the row: a 16-pixel image in an 18-pixel row starts 1 pixel down.
      m_d->images->Draw(&dc, image, CPoint(x, top + (m_d->rowHeight - m_d->images->GetImageSize().cy) / 2));
      x += kKVTreeImageWidth + 2;
    }
    CRect label;
    // The same rectangle that HitTest uses, so the highlight covers exactly the clickable label.
    GetItemRect(item, &label, TRUE);
    const bool selected = item == m_d->selected;
    if (selected) dc.FillSolidRect(label, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    CRect text(label.left + kKVTreeLabelPadding, label.top, label.right, label.bottom);
    dc.DrawText(item->text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
}

BOOL CTreeCtrl::ClickAsUser(CPoint point) {
  if (!IsWindowEnabled()) return FALSE;
  // A click elsewhere keeps the typed text. This comes before the hit test because the new text
  // can change the label's width, and the parent's handler can change the rows.
  if (m_d->editing != nullptr) EndEditLabelNow(FALSE);
  UINT where = 0;
  HTREEITEM item = HitTest(point, &where);
  // The button only expands or collapses: it neither selects the item nor sends NM_CLICK.
  if (item != nullptr && where == TVHT_ONITEMBUTTON) {
    ExpandAsUser(item, item->expanded ? TVE_COLLAPSE : TVE_EXPAND);
    return TRUE;
  }
  // A click in the indent or to the right of the label selects nothing, but the parent still gets
  // NM_CLICK, with a null item on empty space.
  if (item != nullptr && (where & TVHT_ONITEM)) SelectItem(item);
  NotifyParent(NM_CLICK, nullptr, item, nullptr, point);
  return TRUE;
}

BOOL CTreeCtrl::DoubleClickAsUser(CPoint point) {
  if (!IsWindowEnabled()) return FALSE;
  UINT where = 0;
  HTREEITEM item = HitTest(point, &where);
  if (item != nullptr && (where & TVHT_ONITEM)) {
    SelectItem(item);
    if (!item->children.empty()) ExpandAsUser(item, item->expanded ? TVE_COLLAPSE : TVE_EXPAND);
  }
  // Called for every double click, on empty space too, and after selection and expansion, so the
  // parent sees the finished state.
  OnDoubleClicked(item, where, point);
  return TRUE;
}

void CTreeCtrl::OnDoubleClicked(HTREEITEM item, UINT, CPoint point) {
  NotifyParent(NM_DBLCLK, nullptr, item, nullptr, point);
}

BOOL CTreeCtrl::ClickItemAsUser(HTREEITEM item) {
  CRect label;
  // EnsureVisible has to come first: an item under a collapsed parent has no rectangle, and one
  // scrolled above the top cannot be hit.
  if (!EnsureVisible(item) || !GetItemRect(item, &label, TRUE)) return FALSE;
  // One pixel inside the label's left edge and halfway down the row, so that HitTest answers the
  // label.
  return ClickAsUser(CPoint(label.left + 1, label.top + label.Height() / 2));
}

BOOL CTreeCtrl::DoubleClickItemAsUser(HTREEITEM item) {
  CRect label;
  if (!EnsureVisible(item) || !GetItemRect(item, &label, TRUE)) return FALSE;
  return DoubleClickAsUser(CPoint(label.left + 1, label.top + label.Height() / 2));
}

void CTreeCtrl::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  ClickAsUser(point);
}

void CTreeCtrl::OnLButtonDblClk(UINT, CPoint point) { DoubleClickAsUser(point); }

LRESULT CTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INPLACE_EDIT_END) {
    // A non-zero wParam keeps the typed text, and zero cancels the edit.
    EndEditLabelNow(wParam != 0 ? FALSE : TRUE);
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CTreeCtrl::OnKeyDown(UINT ch, UINT, UINT) {
  // While a label is edited, only Return (keep) and Escape (cancel) act; the arrow keys must not
  // move the selection.
  if (m_d->editing != nullptr) {
    if (ch == VK_RETURN) EndEditLabelNow(FALSE);
    else if (ch == VK_ESCAPE) EndEditLabelNow(TRUE);
    return;
  }
  const std::vector<HTREEITEM> shown = ShownItems();
  if (shown.empty()) return;
  const auto at = std::find(shown.begin(), shown.end(), m_d->selected);
  // -1 when nothing is selected or the selection has no row. Down then takes row 0, and Up does
  // nothing.
  const int row = at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
  if (ch == VK_DOWN && row + 1 < static_cast<int>(shown.size())) SelectItem(shown[row + 1]);
  else if (ch == VK_UP && row > 0) SelectItem(shown[row - 1]);
  else if (ch == VK_RIGHT && m_d->selected != nullptr && !m_d->selected->expanded)
    ExpandAsUser(m_d->selected, TVE_EXPAND);
  else if (ch == VK_LEFT && m_d->selected != nullptr && m_d->selected->expanded)
    ExpandAsUser(m_d->selected, TVE_COLLAPSE);
}

BOOL CTreeCtrl::OnMouseWheel(UINT, short delta, CPoint) {
  const int rows = static_cast<int>(ShownItems().size());
  // Multiplies before dividing, so that part of a notch can still move a row: topRow 10 with delta
  // 120 becomes 7, and a delta of 40 moves one row. The upper limit lets the last row reach the
  // top, and the inner max keeps the range valid for an empty tree.
  m_d->topRow = std::clamp(m_d->topRow - delta * kKVTreeWheelStep / kKVTreeWheelDelta, 0, std::max(0, rows - 1));
  Invalidate();
  return TRUE;
}
