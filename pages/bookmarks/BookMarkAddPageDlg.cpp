/*
 * Lets the user name a page's bookmark and choose the category or folder that receives it, then
 * adds the item. Opening the dialog loads the document into m_doc, mirrors the category's folders
 * in m_root and hangs pointers to these records on the tree items. Selecting an item turns its
 * pointer back into m_target, the element AddItem hands on. The element handles point into m_doc,
 * and the records must be complete before the tree is filled.
 */
#include "pages/bookmarks/BookMarkAddPageDlg.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/bookmarks/BookMarkAdd.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "pages/bookmarks/BookMarkSource.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

namespace {

// Each record is allocated on its own, so its address stays the same while the vector grows; the
// tree's item data relies on that.
void LoadSubFolders(TBBOOKMARKXMLFOLDER& folder) {
  for (pugi::xml_node child = folder.node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || !BMIsTag(child, "FOLDER")) continue;
    const std::string name = child.attribute("Name").value();
    if (name.empty()) continue;  // a nameless folder is left out with its sub-folders
    auto sub = std::make_unique<TBBOOKMARKXMLFOLDER>();
    sub->name = name;
    sub->node = child;
    LoadSubFolders(*sub);
    folder.children.push_back(std::move(sub));
  }
}

// Counts direct children of every node type, but not what nested folders hold.
size_t CountChildren(const pugi::xml_node& node) {
  size_t count = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) ++count;
  return count;
}

}  // namespace

CBookMarkAddPageDlg::CBookMarkAddPageDlg(int categoryIndex, const std::string& name, const std::string& url,
                                         CWnd* parent)
    : CDialog(kBMAddPageDlgTemplate, parent), m_category(categoryIndex), m_name(name), m_url(url) {}

CBookMarkAddPageDlg::~CBookMarkAddPageDlg() = default;

void CBookMarkAddPageDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsBMAddPageTitle))
      .Size(340, 320)
      .Static(kBMNameLabel, LoadString(kIdsBMLabelBookmark), CRect(10, 10, 330, 28))
      .Edit(kBMNameEdit, CRect(10, 32, 330, 56))
      .Static(0, LoadString(kIdsBMAddPageFolders), CRect(10, 66, 330, 84))
      .Button(IDOK, LoadString(kIdsBMOk), CRect(160, 282, 240, 308))
      .Button(IDCANCEL, LoadString(kIdsBMCancel), CRect(250, 282, 330, 308));
}

BOOL CBookMarkAddPageDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CTreeCtrl::TVS_HASBUTTONS | CTreeCtrl::TVS_LINESATROOT |
                    CTreeCtrl::TVS_SHOWSELALWAYS,
                CRect(10, 88, 330, 272), this, kBMFolderTree);
  if (BMCreateTreeImages(m_images)) m_tree.SetImageList(&m_images);
  // The proposed name is unique in the category: "(1)", "(2)" ... after the title as long as it is taken.
  const std::string title = m_name;
  // Each try starts from the original title, so a taken "News" becomes "News(1)" and then
  // "News(2)", not "News(1)(2)".
  for (int counter = 1; BMHasItemText(m_name, m_category, this); ++counter)
    m_name = StrFormat("%s(%d)", title.c_str(), counter);
  if (auto* edit = GetDlgItemAs<CEdit>(kBMNameEdit)) {
    edit->SetWindowText(m_name);
    edit->SetSel(0, -1);
    GotoDlgCtrl(edit);
  }
  LoadFolderTree();
  FillFolderTree();
  if (HTREEITEM first = m_tree.GetRootItem()) m_tree.Expand(first, CTreeCtrl::TVE_EXPAND);
  return FALSE;
}

// After a failed load or for an unknown category m_root.node stays empty: the tree gets no items,
// m_target stays null and AddItem writes nothing.
void CBookMarkAddPageDlg::LoadFolderTree() {
  pugi::xml_node root;
  if (!BMLoadDocument(m_doc, root)) return;
  pugi::xml_node category = BMCategoryAt(root, m_category);
  if (!category) return;
  m_root.name = category.attribute("Name").value();
  m_root.node = category;
  LoadSubFolders(m_root);
}

void CBookMarkAddPageDlg::FillFolderTree() {
  m_tree.DeleteAllItems();
  if (!m_root.node) return;
  HTREEITEM top = m_tree.InsertItem(m_root.name, kBMImageFolderClosed, kBMImageFolderClosed);
  m_tree.SetItemData(top, reinterpret_cast<DWORD_PTR>(&m_root));
  // The category itself is the target until a folder is selected, so OK works without a choice in
  // the tree.
  m_target = m_root.node;
  InsertFolders(m_root, top);
}

void CBookMarkAddPageDlg::InsertFolders(const TBBOOKMARKXMLFOLDER& folder, HTREEITEM parent) {
  for (const auto& sub : folder.children) {
    HTREEITEM item = m_tree.InsertItem(sub->name, kBMImageFolderClosed, kBMImageFolderClosed, parent);
    m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(sub.get()));
    InsertFolders(*sub, item);
  }
}

BOOL CBookMarkAddPageDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(kBMFolderTree) &&
      header->code == CTreeCtrl::TVN_ITEMEXPANDED) {
    BMShowFolderState(m_tree, reinterpret_cast<const CTreeCtrl::NMTREEVIEW*>(lParam)->itemNew.hItem);
    return TRUE;
  }
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(kBMFolderTree) &&
      header->code == CTreeCtrl::TVN_SELCHANGED) {
    const auto* change = reinterpret_cast<const CTreeCtrl::NMTREEVIEW*>(lParam);
    // Zero item data leaves the previous target in place.
    if (const auto* folder = reinterpret_cast<const TBBOOKMARKXMLFOLDER*>(m_tree.GetItemData(change->itemNew.hItem)))
      m_target = folder->node;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void CBookMarkAddPageDlg::OnOK() {
  if (!CBookMarkAdd::CheckName(*this, kBMNameEdit, m_name)) return;
  // CheckName has already stored the trimmed name that AddItem reads. Nothing AddItem does
  // afterwards changes the IDOK set here.
  EndDialog(IDOK);
  AddItem();
}

void CBookMarkAddPageDlg::AddItem() {
  HWND owner = GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr;
  // A target with 29 children takes one more; one with 30 is refused.
  if (m_target && CountChildren(m_target) >= static_cast<size_t>(kBMMaxFolderEntries)) {
    kvShowMessageStr(owner, LoadString(kIdsBMFolderFull), MB_ICONEXCLAMATION);
    return;
  }
  // m_doc has to be tested before the next statement dereferences it.
  if (m_url.empty() || m_name.empty() || !m_target || !m_doc) return;
  // The user may have edited the unique proposal, so the name is looked up again, from the
  // category down and not from the target folder.
  if (BMFindItemText(BMCategoryAt(m_doc->select_node("/BOOKMARK").node(), m_category), m_name)) {
    kvShowMessageStr(owner, LoadString(kIdsBMNameTaken), MB_ICONEXCLAMATION);
    return;
  }
  if (!BMIsTag(m_target, "FOLDER") && !BMIsTag(m_target, "CATEGORY")) return;
  // Escaped once more than the markup needs: the opener undoes it ("&amp;" first, then "&lt;").
  std::string url = m_url;
  // The ampersand goes last so that it also covers the entities just made: "a<b&c" becomes
  // "a&lt;b&c" and then "a&amp;lt;b&amp;c".
  BMReplaceAll(url, "<", "&lt;");
  BMReplaceAll(url, ">", "&gt;");
  BMReplaceAll(url, "&", "&amp;");
  if (!BMAddItem(m_doc, m_target, url, m_name))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBookMarkAddPageDlg: %s not added", m_name.c_str());
}
