#include "platform/ui/TreeCtrl.h"

#include <algorithm>
#include <vector>

#include <QHeaderView>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WndInternal.h"

namespace {
constexpr int kTreeNodeRole = Qt::UserRole + 1;
}  // namespace

struct CTreeCtrl::Impl {
  struct Node {
    std::string text;
    DWORD_PTR data = 0;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    QTreeWidgetItem* face = nullptr;
  };
  Node root;
  Node* selected = nullptr;
  QPointer<QTreeWidget> tree;

  static Node* NodeOf(HTREEITEM item) { return reinterpret_cast<Node*>(item); }
  static HTREEITEM HandleOf(const Node* node) { return reinterpret_cast<HTREEITEM>(const_cast<Node*>(node)); }
  // Whether the node is one of this tree's (a handle of a deleted item finds nothing).
  bool Contains(const Node* node, const Node& under) const {
    for (const auto& child : under.children)
      if (child.get() == node || Contains(node, *child)) return true;
    return false;
  }
  Node* Find(HTREEITEM item) const {
    Node* node = NodeOf(item);
    return node != nullptr && Contains(node, root) ? node : nullptr;
  }
  bool Holds(const Node* node, const Node* inside) const {
    for (const Node* at = inside; at != nullptr; at = at->parent)
      if (at == node) return true;
    return false;
  }
  void ShowSelection() {
    if (!tree) return;
    const QSignalBlocker block(tree);
    tree->setCurrentItem(selected != nullptr ? selected->face : nullptr);
  }
};

CTreeCtrl::CTreeCtrl() : m_impl(std::make_unique<Impl>()) {}

CTreeCtrl::~CTreeCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("SysTreeView32", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tree = new QTreeWidget(frame);
  tree->header()->hide();
  tree->setColumnCount(1);
  layout->addWidget(tree);
  frame->setFocusProxy(tree);
  m_impl->tree = tree;
  auto nodeOf = [](QTreeWidgetItem* item) {
    return item != nullptr ? reinterpret_cast<HTREEITEM>(item->data(0, kTreeNodeRole).value<qulonglong>()) : nullptr;
  };
  QObject::connect(tree, &QTreeWidget::itemClicked, [this, nodeOf](QTreeWidgetItem* item) { SelectAsUser(nodeOf(item)); });
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked,
                   [this, nodeOf](QTreeWidgetItem* item) { DoubleClickAsUser(nodeOf(item)); });
  return TRUE;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
  Impl::Node* under = parent == TVI_ROOT ? &m_impl->root : m_impl->Find(parent);
  if (under == nullptr) return nullptr;
  auto node = std::make_unique<Impl::Node>();
  node->text = text;
  node->parent = under;
  size_t at = under->children.size();
  if (after != TVI_LAST) {
    for (size_t i = 0; i < under->children.size(); ++i)
      if (Impl::HandleOf(under->children[i].get()) == after) at = i + 1;
  }
  Impl::Node* made = node.get();
  under->children.insert(under->children.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
  if (QTreeWidget* tree = m_impl->tree) {
    auto* face = new QTreeWidgetItem(QStringList(Q(text)));
    face->setData(0, kTreeNodeRole, QVariant::fromValue<qulonglong>(reinterpret_cast<qulonglong>(made)));
    if (under == &m_impl->root)
      tree->insertTopLevelItem(static_cast<int>(at), face);
    else if (under->face != nullptr)
      under->face->insertChild(static_cast<int>(at), face);
    made->face = face;
    face->setExpanded(true);
  }
  return Impl::HandleOf(made);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  Impl::Node* node = m_impl->Find(item);
  if (node == nullptr) return FALSE;
  if (m_impl->Holds(node, m_impl->selected)) m_impl->selected = nullptr;
  delete node->face;  // Qt deletes the item's children with it
  auto& siblings = node->parent->children;
  siblings.erase(std::find_if(siblings.begin(), siblings.end(), [node](const auto& child) { return child.get() == node; }));
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  m_impl->root.children.clear();
  m_impl->selected = nullptr;
  if (m_impl->tree) m_impl->tree->clear();
  return TRUE;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
  Impl::Node* node = m_impl->Find(item);
  return node != nullptr ? node->text : std::string();
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  Impl::Node* node = m_impl->Find(item);
  if (node == nullptr) return FALSE;
  node->data = data;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  Impl::Node* node = m_impl->Find(item);
  return node != nullptr ? node->data : 0;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  Impl::Node* node = m_impl->Find(item);
  return node != nullptr && !node->children.empty();
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  return m_impl->root.children.empty() ? nullptr : Impl::HandleOf(m_impl->root.children.front().get());
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  Impl::Node* node = m_impl->Find(item);
  return node != nullptr && !node->children.empty() ? Impl::HandleOf(node->children.front().get()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  Impl::Node* node = m_impl->Find(item);
  if (node == nullptr) return nullptr;
  const auto& siblings = node->parent->children;
  for (size_t i = 0; i + 1 < siblings.size(); ++i)
    if (siblings[i].get() == node) return Impl::HandleOf(siblings[i + 1].get());
  return nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  Impl::Node* node = m_impl->Find(item);
  return node != nullptr && node->parent != &m_impl->root ? Impl::HandleOf(node->parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItemInOrder(HTREEITEM item) const {
  if (HTREEITEM child = GetChildItem(item)) return child;
  for (HTREEITEM at = item; at != nullptr; at = GetParentItem(at))
    if (HTREEITEM next = GetNextSiblingItem(at)) return next;
  return nullptr;
}

UINT CTreeCtrl::GetCount() const {
  UINT count = 0;
  for (HTREEITEM at = GetRootItem(); at != nullptr; at = GetNextItemInOrder(at)) ++count;
  return count;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return Impl::HandleOf(m_impl->selected); }

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  Impl::Node* node = m_impl->Find(item);
  if (item != nullptr && node == nullptr) return FALSE;
  m_impl->selected = node;
  m_impl->ShowSelection();
  return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item) {
  Impl::Node* node = m_impl->Find(item);
  if (node == nullptr) return FALSE;
  if (node->face != nullptr) node->face->setExpanded(true);
  return TRUE;
}

BOOL CTreeCtrl::SelectAsUser(HTREEITEM item) {
  if (m_impl->Find(item) == nullptr) return FALSE;
  SelectItem(item);
  Notify(TVN_SELCHANGED);
  return TRUE;
}

BOOL CTreeCtrl::DoubleClickAsUser(HTREEITEM item) {
  if (m_impl->Find(item) == nullptr) return FALSE;
  SelectItem(item);
  OnItemDoubleClicked(item);
  return TRUE;
}

void CTreeCtrl::OnItemDoubleClicked(HTREEITEM /*item*/) { Notify(NM_DBLCLK); }

void CTreeCtrl::Notify(UINT code) {
  NMHDR hdr;
  SendNotifyToParent(this, code, &hdr);
}
