/*
 * Lets the user copy leaves from a source tree into one bookmark group and edit that group in
 * memory. OnInitDialog makes the controls, loads the groups and fills both trees; later input
 * arrives through OnCommand and OnNotify, which call the editing methods. The children vectors own
 * the records and the tree items hold raw pointers to them, so an edit has to change both in step,
 * and an item must not be used once its record is gone. UpdateButtons follows changes of selection
 * or order. The edited groups are handed to BMSaveCategories in OnOK.
 */
#include "pages/bookmarks/BookMarkSetCur.h"

#include <algorithm>

#include "config/BaseXMLInfo.h"
#include "config/Config.h"
#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/bookmarks/BookMarkAdd.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/PdToolButtons.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

namespace {

// Side of the square tool buttons; OnInitDialog also subtracts it, with a gap of 8, to find the
// right edge of the bookmark tree.
constexpr int kIconButton = 24;
// A folder may be made inside folders of depth 1 and 2, not 3.
constexpr int kMaxFolderDepth = 3;
// Label edits take at most 60 characters; the name check then counts bytes.
constexpr int kLabelLimit = 60;
// NM_DBLCLK on the source tree adds only over an item's icon or label.
constexpr UINT kHitOnItem = CTreeCtrl::TVHT_ONITEMICON | CTreeCtrl::TVHT_ONITEMLABEL;
// The choice list: the user's own pages, then at most ten menu sections.
constexpr int kSourceOwnPages = -1;
// FillSourceList adds the menu index to kIdsMenuSection0, so the ten sections take their names
// from the string ids 5031 to 5040.
constexpr int kMaxMenuSources = 10;
constexpr UINT kIdsOwnPages = 62924;
constexpr UINT kIdsMenuSection0 = 5031;
constexpr UINT kIdsServiceSection = 47601;
constexpr UINT kIdsPageExtension = 36031;
constexpr UINT kIdsAddFromSource = 62999;

// Item data is an untyped number, so this cast holds only for trees whose items were given a
// record pointer; a null item gives a null record.
TBBOOKMARKNODE* RecordOf(const CTreeCtrl& tree, HTREEITEM item) {
  return item != nullptr ? reinterpret_cast<TBBOOKMARKNODE*>(tree.GetItemData(item)) : nullptr;
}

// Tells whether a record may be cast to TBBOOKMARKFOLDER, which ContainerOf does right after this
// test.
bool IsContainer(const TBBOOKMARKNODE* record) {
  return record != nullptr && (record->kind == kBMKindFolder || record->kind == kBMKindCategory);
}

// Whether another entry of the kind in the container carries the text (letter case ignored).
bool TextTaken(const TBBOOKMARKFOLDER& container, int kind, const std::string& text, const TBBOOKMARKNODE* except) {
  // Only entries of the same kind clash, so a folder and a bookmark may share a text. The except
  // entry is passed over, which lets a rename keep its own name or change just the letter case,
  // such as "news" to "News".
  for (const auto& child : container.children) {
    if (child.get() == except || child->kind != kind) continue;
    // The kind decides the cast: an item keeps its label in text, a folder in name.
    const std::string& other = kind == kBMKindItem ? static_cast<const TBBOOKMARKITEM&>(*child).text
                                                   : static_cast<const TBBOOKMARKFOLDER&>(*child).name;
    if (EqualsNoCase(other, text)) return true;
  }
  return false;
}

}  // namespace

// Only stores its arguments. The groups are loaded in OnInitDialog, so GetCategories is empty
// until the dialog is shown.
CBookMarkSetCur::CBookMarkSetCur(CWnd* parent, int categoryIndex, const std::string& categoryName,
                                 BMSourceServices services)
    : CDialog(kBMOrganiserDlgTemplate, parent),
      m_categoryIndex(categoryIndex),
      m_categoryName(categoryName),
      m_services(std::move(services)) {}

// After a normal run OnDestroy has already emptied m_categories and this loop finds nothing to do.
CBookMarkSetCur::~CBookMarkSetCur() {
  for (TBBOOKMARKFOLDER& category : m_categories) BMFreeChildren(category);
}

CComboBox* CBookMarkSetCur::GetSourceList() { return GetDlgItemAs<CComboBox>(kBMSourceList); }

// The two trees and the five icon buttons are not in the template; OnInitDialog creates them and
// places them around these controls.
void CBookMarkSetCur::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kBMOrganiserDlgTemplate))
      .Size(620, 400)
      .ComboBox(kBMSourceList, CRect(10, 10, 260, 34), CBS_DROPDOWNLIST)
      .Button(kBMAddButton, LoadString(kIdsAddFromSource), CRect(268, 170, 338, 196))
      .Button(IDOK, LoadString(kIdsBMOk), CRect(440, 362, 520, 388))
      .Button(IDCANCEL, LoadString(kIdsBMCancel), CRect(530, 362, 610, 388));
}

// The order matters: the trees must exist before they are filled, the groups must be loaded before
// FillBookmarkTree looks one up, and a source must be chosen before FillSourceTree reads the
// choice. UpdateButtons comes last because it asks both trees for their selection.
BOOL CBookMarkSetCur::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_categoryName.empty()) SetWindowText(LoadString(kBMOrganiserDlgTemplate) + " - " + m_categoryName);
  m_source.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CTreeCtrl::TVS_HASBUTTONS | CTreeCtrl::TVS_LINESATROOT |
                      CTreeCtrl::TVS_SHOWSELALWAYS,
                  CRect(10, 42, 260, 352), this, kBMFolderTree);
  m_bookmarks.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CTreeCtrl::TVS_HASBUTTONS | CTreeCtrl::TVS_LINESATROOT |
                         CTreeCtrl::TVS_EDITLABELS | CTreeCtrl::TVS_SHOWSELALWAYS,
                     CRect(346, 10, 610 - kIconButton - 8, 352), this, kBMBookmarkTree);
  CreateButtons();
  // The image list stays a member because the tree goes on drawing from it; if it cannot be made,
  // the tree simply has no images.
  if (BMCreateTreeImages(m_images)) m_bookmarks.SetImageList(&m_images);
  BMLoadCategories(m_categories);
  FillBookmarkTree();
  FillSourceList();
  // FillSourceList leaves nothing selected, and FillSourceTree shows nothing without a selection,
  // so the first entry, the user's own pages, is chosen here.
  if (CComboBox* list = GetSourceList(); list != nullptr && list->GetCount() > 0) list->SetCurSel(0);
  FillSourceTree();
  UpdateButtons();
  return TRUE;
}

// The image lists and the tooltip control are set up before the buttons that are given them. The
// table must not have more rows than m_buttons has places, which is five.
void CBookMarkSetCur::CreateButtons() {
  LoadPdToolImages(m_tools, m_listTools);
  const PdToolButton buttons[] = {{kBMEntryUpButton, &m_listTools, kPdListIconUp, kIdsBMTipUp},
                                  {kBMEntryDownButton, &m_listTools, kPdListIconDown, kIdsBMTipDown},
                                  {kBMRenameButton, &m_tools, kPdIconRename, kIdsBMTipRename},
                                  {kBMDeleteButton, &m_tools, kPdIconDelete, kIdsBMTipDelete},
                                  {kBMNewFolderButton, &m_tools, kPdIconNewFolder, kIdsBMTipNewFolder}};
  m_tips.Create(this);
  const int left = 610 - kIconButton;
  for (size_t i = 0; i < std::size(buttons); ++i) {
    // Each button starts 30 below the one before, its own 24 and a gap of 6, so the tops are 10,
    // 40, 70, 100 and 130.
    const int top = 10 + static_cast<int>(i) * (kIconButton + 6);
    m_buttons[i] =
        MakePdToolButton(this, m_tips, buttons[i], CRect(left, top, left + kIconButton, top + kIconButton));
    m_buttons[i]->SetXButtonStyle(kXButtonSemiFlat);
  }
}

// Looks the edited group up by its position in the loaded list. A position outside the list gives
// null; the bookmark tree is then empty and adding does nothing. The pointer leads into the
// vector, so it holds only while no group is added or removed.
TBBOOKMARKFOLDER* CBookMarkSetCur::Category() {
  if (m_categoryIndex < 0 || m_categoryIndex >= static_cast<int>(m_categories.size())) return nullptr;
  return &m_categories[static_cast<size_t>(m_categoryIndex)];
}

// Rebuilds the right tree from the records and leaves the records themselves alone. The group
// itself gets no item: its children stand at the top level, which is why ContainerOf answers with
// Category() for an item without a parent.
void CBookMarkSetCur::FillBookmarkTree() {
  m_bookmarks.DeleteAllItems();
  if (const TBBOOKMARKFOLDER* category = Category()) InsertChildren(*category, CTreeCtrl::TVI_ROOT);
  if (HTREEITEM first = m_bookmarks.GetRootItem()) m_bookmarks.EnsureVisible(first);
}

// Walks the records depth first and ties every inserted item to its record. A child of another
// kind gets no item but stays in the container, so a place in the tree need not equal an index in
// children; the editing methods therefore search by record pointer.
void CBookMarkSetCur::InsertChildren(const TBBOOKMARKFOLDER& folder, HTREEITEM parent) {
  for (const auto& child : folder.children) {
    if (child->kind == kBMKindItem) {
      const auto& item = static_cast<const TBBOOKMARKITEM&>(*child);
      HTREEITEM at = m_bookmarks.InsertItem(item.text, kBMImageItem, kBMImageItem, parent);
      m_bookmarks.SetItemData(at, reinterpret_cast<DWORD_PTR>(child.get()));
    } else if (child->kind == kBMKindFolder) {
      const auto& sub = static_cast<const TBBOOKMARKFOLDER&>(*child);
      HTREEITEM at = m_bookmarks.InsertItem(sub.name, kBMImageFolderClosed, kBMImageFolderClosed, parent);
      m_bookmarks.SetItemData(at, reinterpret_cast<DWORD_PTR>(child.get()));
      InsertChildren(sub, at);
      // Expanded after the recursion, when the folder's children are already in the tree.
      m_bookmarks.Expand(at, CTreeCtrl::TVE_EXPAND);
    }
  }
}

// Stores the source in the item data and not in the row number, because skipped sections shift the
// rows. With section 1 left out, section 3 stands in row 3 instead of 4 but still carries 3.
void CBookMarkSetCur::FillSourceList() {
  CComboBox* list = GetSourceList();
  if (list == nullptr) return;
  list->ResetContent();
  list->SetItemData(list->AddString(LoadString(kIdsOwnPages)), static_cast<DWORD_PTR>(kSourceOwnPages));
  const std::vector<const CBaseXMLInfo*> menus =
      m_services.mainMenus ? m_services.mainMenus() : std::vector<const CBaseXMLInfo*>();
  const std::string service = LoadString(kIdsServiceSection);
  const int orderReturn = m_services.orderReturnClass ? m_services.orderReturnClass() : 0;
  for (int i = 0; i < static_cast<int>(menus.size()) && i < kMaxMenuSources; ++i) {
    if (menus[static_cast<size_t>(i)] == nullptr) continue;
    std::string name = LoadString(kIdsMenuSection0 + static_cast<UINT>(i));
    // Keeps the part before a line break: "Quotes\nShow quotes" becomes "Quotes". Without a break
    // find gives npos and the whole string stays.
    name = name.substr(0, name.find('\n'));
    // rfind with start 0 can match only at the beginning, so this is a prefix test. An empty
    // service string is ruled out first, since it would match every name.
    if (orderReturn != 0 && !service.empty() && name.rfind(service, 0) == 0) continue;
    list->SetItemData(list->AddString(name), static_cast<DWORD_PTR>(i));
  }
}

void CBookMarkSetCur::FillSourceTree() {
  // The items go before the records they point to. Bookmarks made earlier from this tree are not
  // touched, as AddFromSource gives them records of their own.
  m_source.DeleteAllItems();
  m_sourceRoot.children.clear();
  CComboBox* list = GetSourceList();
  if (list == nullptr || list->GetCurSel() < 0) return;
  // The way back through the signed intptr_t turns the stored value into -1 again for the user's
  // own pages.
  const int choice = static_cast<int>(static_cast<intptr_t>(list->GetItemData(list->GetCurSel())));
  const std::vector<std::string> features =
      SplitAll(m_services.features ? m_services.features() : std::string(), ';');
  if (choice == kSourceOwnPages) {
    const std::string folder = CConfig::GetPagePath();
    const std::string extension = LoadString(kIdsPageExtension);
    if (!folder.empty() && !extension.empty())
      BMScanPageFolder(m_source, m_services, folder, extension, m_sourceRoot, CTreeCtrl::TVI_ROOT);
  } else if (m_services.mainMenus) {
    const std::vector<const CBaseXMLInfo*> menus = m_services.mainMenus();
    // The menus are fetched anew, so the stored index is checked against the present list before
    // it is used.
    if (choice >= 0 && choice < static_cast<int>(menus.size()) && menus[static_cast<size_t>(choice)] != nullptr)
      BMFillMenuTree(m_source, m_services, *menus[static_cast<size_t>(choice)], m_sourceRoot, CTreeCtrl::TVI_ROOT,
                     features);
  }
  if (HTREEITEM first = m_source.GetRootItem()) m_source.EnsureVisible(first);
}

// Takes every state from the current selections, so it can be called at any time. Up and Down need
// a sibling on that side; the folder button stays on, since a folder can also go to the top level.
void CBookMarkSetCur::UpdateButtons() {
  HTREEITEM selected = m_bookmarks.GetSelectedItem();
  auto enable = [this](int id, bool on) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(on ? TRUE : FALSE);
  };
  enable(kBMAddButton, m_source.GetSelectedItem() != nullptr);
  enable(kBMEntryUpButton, selected != nullptr && m_bookmarks.GetPrevSiblingItem(selected) != nullptr);
  enable(kBMEntryDownButton, selected != nullptr && m_bookmarks.GetNextSiblingItem(selected) != nullptr);
  enable(kBMRenameButton, selected != nullptr);
  enable(kBMDeleteButton, selected != nullptr);
  enable(kBMNewFolderButton, true);
}

// Finds the folder record whose children include the item's record. Null means there is no such
// group or the parent is no container, and callers give up on it.
TBBOOKMARKFOLDER* CBookMarkSetCur::ContainerOf(HTREEITEM item) {
  HTREEITEM parent = m_bookmarks.GetParentItem(item);
  if (parent == nullptr) return Category();
  TBBOOKMARKNODE* record = RecordOf(m_bookmarks, parent);
  return IsContainer(record) ? static_cast<TBBOOKMARKFOLDER*>(record) : nullptr;
}

// With nothing selected the new entry goes to the end of the group, with a folder selected to the
// end of that folder, and with a bookmark selected right behind it.
CBookMarkSetCur::InsertPosition CBookMarkSetCur::GetInsertPosition() {
  InsertPosition at;
  HTREEITEM selected = m_bookmarks.GetSelectedItem();
  TBBOOKMARKNODE* record = RecordOf(m_bookmarks, selected);
  if (record == nullptr) {
    at.container = Category();
  } else if (record->kind == kBMKindFolder) {
    at.container = static_cast<TBBOOKMARKFOLDER*>(record);
    at.parentItem = selected;
  } else {
    at.container = ContainerOf(selected);
    HTREEITEM parent = m_bookmarks.GetParentItem(selected);
    at.parentItem = parent != nullptr ? parent : CTreeCtrl::TVI_ROOT;
    at.after = selected;
    if (at.container != nullptr) {
      auto& children = at.container->children;
      const auto found = std::find_if(children.begin(), children.end(),
                                      [record](const auto& child) { return child.get() == record; });
      // One past the selected record: if it is at index 2, the new one goes to index 3. A record
      // that is not found gives -1, which appends.
      at.index = found != children.end() ? static_cast<int>(found - children.begin()) + 1 : -1;
    }
  }
  return at;
}

// The tree item is made first, so a failure leaves the container as it was. The caller must have
// checked that at.container is not null.
BOOL CBookMarkSetCur::InsertNode(std::shared_ptr<TBBOOKMARKNODE> record, const std::string& text, int image,
                                 int selectedImage, const InsertPosition& at) {
  HTREEITEM item = m_bookmarks.InsertItem(text, image, selectedImage, at.parentItem, at.after);
  if (item == nullptr) return FALSE;
  m_bookmarks.SetItemData(item, reinterpret_cast<DWORD_PTR>(record.get()));
  auto& children = at.container->children;
  // An index equal to the size means the selected bookmark was the last one; with 3 children and
  // index 3 the record is appended.
  if (at.index < 0 || at.index >= static_cast<int>(children.size())) children.push_back(std::move(record));
  else children.insert(children.begin() + at.index, std::move(record));
  SelectBookmark(item);
  return TRUE;
}

// Runs for the Add button and for a double-click in the source tree. Folders of the source tree,
// and leaves without a text or an address, are passed over silently.
void CBookMarkSetCur::AddFromSource() {
  const TBBOOKMARKNODE* source = RecordOf(m_source, m_source.GetSelectedItem());
  if (source == nullptr || source->kind != kBMKindItem) return;
  const auto& leaf = static_cast<const TBBOOKMARKITEM&>(*source);
  if (leaf.text.empty() || leaf.url.empty()) return;
  const InsertPosition at = GetInsertPosition();
  if (at.container == nullptr) return;
  // Checked before the record is made, so a full folder is reported and nothing changes.
  if (at.container->children.size() >= static_cast<size_t>(kBMMaxFolderEntries)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsBMFolderFull), MB_ICONEXCLAMATION);
    return;
  }
  auto item = std::make_shared<TBBOOKMARKITEM>(leaf.text, leaf.url);
  // The number is always put behind the original text, so with "News" and "News(1)" present the
  // result is "News(2)" and not "News(1)(1)". The loop ends because the container has a finite
  // number of entries.
  for (int counter = 1; TextTaken(*at.container, kBMKindItem, item->text, nullptr); ++counter)
    item->text = StrFormat("%s(%d)", leaf.text.c_str(), counter);
  // Copied beforehand because item is moved from in the same call that needs its text.
  const std::string text = item->text;
  InsertNode(std::move(item), text, kBMImageItem, kBMImageItem, at);
  UpdateButtons();
}

void CBookMarkSetCur::NewFolder() {
  // The position is settled before the name is asked for, and the checks for a full folder, depth
  // and a taken name follow the question.
  const InsertPosition at = GetInsertPosition();
  if (at.container == nullptr) return;
  CBookMarkAdd ask(this, std::string(), kBMNameModeNewFolder);
  if (kvDoModal(&ask) != IDOK) return;
  if (at.container->children.size() >= static_cast<size_t>(kBMMaxFolderEntries)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsBMFolderFull), MB_ICONEXCLAMATION);
    return;
  }
  // Counts the folders from the target up to the top level. A bookmark inside a second-level
  // folder gives 2, and the new folder becomes level 3; a selected third-level folder gives 3 and
  // is refused. TVI_ROOT is a marker and no item, so it is not walked.
  int depth = 0;
  if (at.parentItem != CTreeCtrl::TVI_ROOT)
    for (HTREEITEM up = at.parentItem; up != nullptr; up = m_bookmarks.GetParentItem(up)) ++depth;
  if (depth >= kMaxFolderDepth) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsBMFolderTooDeep), MB_ICONEXCLAMATION);
    return;
  }
  if (TextTaken(*at.container, kBMKindFolder, ask.GetName(), nullptr)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsBMNameTaken), MB_ICONEXCLAMATION);
    return;
  }
  InsertNode(std::make_shared<TBBOOKMARKFOLDER>(kBMKindFolder, ask.GetName()), ask.GetName(), kBMImageFolderClosed,
             kBMImageFolderOpen, at);
  UpdateButtons();
}

void CBookMarkSetCur::Rename() {
  HTREEITEM selected = m_bookmarks.GetSelectedItem();
  if (selected == nullptr) return;
  // An edit still open is cancelled first, so that the new one starts from the stored label.
  if (m_bookmarks.GetEditControl() != nullptr) m_bookmarks.EndEditLabelNow(TRUE);
  StartLabelEdit(selected);
}

void CBookMarkSetCur::StartLabelEdit(HTREEITEM item) {
  if (CEdit* edit = m_bookmarks.EditLabel(item)) edit->SetLimitText(kLabelLimit);
}

// The return value becomes the tree's answer: TRUE takes the new label, FALSE keeps the old one.
// The record is changed just before TRUE is returned, so label and record stay equal.
BOOL CBookMarkSetCur::EndRename(const CTreeCtrl::NMTVDISPINFO& info) {
  // A null text means that the edit was cancelled, so there is nothing to check or store.
  if (info.item.pszText == nullptr) return FALSE;
  HTREEITEM item = info.item.hItem;
  TBBOOKMARKNODE* record = RecordOf(m_bookmarks, item);
  const std::string typed = *info.item.pszText;
  const std::string name = TrimWhitespace(typed);
  // Reopens the edit on the same item, so the user can correct the name at once; the message 0
  // shows nothing here.
  auto refuse = [this, item](UINT message) {
    if (message != 0) kvShowMessageStr(GetSafeHwnd(), LoadString(message), MB_ICONEXCLAMATION);
    StartLabelEdit(item);
    return FALSE;
  };
  if (!CCheckFileName::IsValidName(this, name, TRUE)) return refuse(0);
  // The edit box limits characters, this limits bytes: in a double-byte code page 40 wide
  // characters already take 80.
  if (CodePageByteLength(name, BMCodePage()) > kBMMaxNameBytes) return refuse(kIdsBMNameTooLong);
  TBBOOKMARKFOLDER* container = ContainerOf(item);
  if (record == nullptr || container == nullptr) return FALSE;
  if (record->kind != kBMKindItem && record->kind != kBMKindFolder) return FALSE;
  if (TextTaken(*container, record->kind, typed, record)) return refuse(kIdsBMNameTaken);
  if (record->kind == kBMKindItem) static_cast<TBBOOKMARKITEM&>(*record).text = typed;
  else static_cast<TBBOOKMARKFOLDER&>(*record).name = typed;
  return TRUE;
}

// The next selection, the record pointer and its place in the container are all found while the
// item still exists, because its handle is useless after DeleteItem.
void CBookMarkSetCur::DeleteSelected() {
  HTREEITEM selected = m_bookmarks.GetSelectedItem();
  TBBOOKMARKFOLDER* container = selected != nullptr ? ContainerOf(selected) : nullptr;
  if (container == nullptr) return;
  // The neighbour shown next: the next visible item, else the previous one.
  HTREEITEM neighbour = m_bookmarks.GetNextSiblingItem(selected);
  // Climbs until an ancestor has a next sibling. If the last entry of folder F is deleted and G
  // follows F, G is chosen. Children of the deleted item are not considered, as they go with it.
  for (HTREEITEM up = selected; neighbour == nullptr && up != nullptr; up = m_bookmarks.GetParentItem(up))
    neighbour = m_bookmarks.GetNextSiblingItem(up);
  if (neighbour == nullptr) {
    neighbour = m_bookmarks.GetPrevSiblingItem(selected);
    // With nothing below, the row directly above is wanted: from the previous sibling down through
    // the last child of each expanded folder. An open folder holding A and B gives B.
    while (neighbour != nullptr && m_bookmarks.IsExpanded(neighbour) && m_bookmarks.GetChildItem(neighbour)) {
      HTREEITEM last = m_bookmarks.GetChildItem(neighbour);
      while (HTREEITEM next = m_bookmarks.GetNextSiblingItem(last)) last = next;
      neighbour = last;
    }
    // The item was the first child with nothing after it, so its folder is selected; at the top
    // level this is null and the tree ends up without a selection.
    if (neighbour == nullptr) neighbour = m_bookmarks.GetParentItem(selected);
  }
  const TBBOOKMARKNODE* record = RecordOf(m_bookmarks, selected);
  auto& children = container->children;
  const auto found =
      std::find_if(children.begin(), children.end(), [record](const auto& child) { return child.get() == record; });
  // The tree item and those below it go first, since they still point to the records released
  // next.
  m_bookmarks.DeleteItem(selected);
  if (found != children.end()) {
    // The cast gives null for a bookmark, so only a folder has its contents released before it is
    // erased.
    if (auto* folder = dynamic_cast<TBBOOKMARKFOLDER*>(found->get())) BMFreeChildren(*folder);
    children.erase(found);
  }
  SelectBookmark(neighbour);
  UpdateButtons();
}

// Makes new items that point to the same records, so no record is copied. Handles of the old items
// stay valid until Reinsert deletes them.
HTREEITEM CBookMarkSetCur::CopySubtree(HTREEITEM item, HTREEITEM parent, HTREEITEM after) {
  int image = 0;
  int selectedImage = 0;
  m_bookmarks.GetItemImage(item, image, selectedImage);
  HTREEITEM copy = m_bookmarks.InsertItem(m_bookmarks.GetItemText(item), image, selectedImage, parent, after);
  if (copy == nullptr) return nullptr;
  m_bookmarks.SetItemData(copy, m_bookmarks.GetItemData(item));
  for (HTREEITEM child = m_bookmarks.GetChildItem(item); child != nullptr;
       child = m_bookmarks.GetNextSiblingItem(child))
    CopySubtree(child, copy, CTreeCtrl::TVI_LAST);
  // Done after the children are copied, so that the copy has something to expand.
  if (m_bookmarks.IsExpanded(item)) m_bookmarks.Expand(copy, CTreeCtrl::TVE_EXPAND);
  return copy;
}

// Moves an item by copying it and then deleting the original, which is kept if the copy fails. The
// handle changes, so callers must go on with the returned one.
HTREEITEM CBookMarkSetCur::Reinsert(HTREEITEM item, HTREEITEM after) {
  HTREEITEM parent = m_bookmarks.GetParentItem(item);
  HTREEITEM copy = CopySubtree(item, parent != nullptr ? parent : CTreeCtrl::TVI_ROOT, after);
  if (copy != nullptr) m_bookmarks.DeleteItem(item);
  return copy;
}

// Changes the order twice, once in the records and once in the tree. With A, B, C and B selected,
// step -1 swaps the indexes 1 and 0 to give B, A, C, and the tree puts A behind B.
void CBookMarkSetCur::Move(int step) {
  HTREEITEM selected = m_bookmarks.GetSelectedItem();
  TBBOOKMARKFOLDER* container = selected != nullptr ? ContainerOf(selected) : nullptr;
  HTREEITEM neighbour = step < 0 ? m_bookmarks.GetPrevSiblingItem(selected) : m_bookmarks.GetNextSiblingItem(selected);
  if (container == nullptr || neighbour == nullptr) return;
  const TBBOOKMARKNODE* record = RecordOf(m_bookmarks, selected);
  auto& children = container->children;
  const auto found =
      std::find_if(children.begin(), children.end(), [record](const auto& child) { return child.get() == record; });
  if (found == children.end()) return;
  const auto at = static_cast<size_t>(found - children.begin());
  const size_t to = step < 0 ? at - 1 : at + 1;
  // At index 0 an upward step wraps the unsigned target round to a huge number, so that case is
  // turned away before the swap.
  if ((step < 0 && at == 0) || to >= children.size()) return;
  std::swap(children[at], children[to]);
  if (step < 0) {
    // The previous sibling goes after the selected item, which stays selected.
    Reinsert(neighbour, selected);
    SelectBookmark(selected);
  } else {
    // Moving down rebuilds the selected item itself, so the selection has to go to its new handle.
    HTREEITEM moved = Reinsert(selected, neighbour);
    SelectBookmark(moved);
  }
  m_bookmarks.EnsureVisible(m_bookmarks.GetSelectedItem());
  UpdateButtons();
}

BOOL CBookMarkSetCur::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kBMSourceList && code == CBN_SELCHANGE) {
    FillSourceTree();
    UpdateButtons();
    return TRUE;
  }
  // Codes other than a click go to the base class, as do clicks on OK and Cancel through the
  // default case below.
  if (code != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  switch (id) {
    case kBMEntryUpButton: Move(-1); return TRUE;
    case kBMEntryDownButton: Move(1); return TRUE;
    case kBMAddButton: AddFromSource(); return TRUE;
    case kBMRenameButton: Rename(); return TRUE;
    case kBMDeleteButton: DeleteSelected(); return TRUE;
    case kBMNewFolderButton: NewFolder(); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

// The tree asks through TVN_SELCHANGING while SelectItem is still running, so the flag has to be
// up during the call and down directly after it.
void CBookMarkSetCur::SelectBookmark(HTREEITEM item) {
  m_ownSelection = true;
  m_bookmarks.SelectItem(item);
  m_ownSelection = false;
}

BOOL CBookMarkSetCur::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr) return CDialog::OnNotify(wParam, lParam, result);
  const auto* tree = reinterpret_cast<const CTreeCtrl::NMTREEVIEW*>(lParam);
  if (header->idFrom == static_cast<UINT_PTR>(kBMFolderTree)) {
    if (header->code == NM_DBLCLK) {
      UINT where = 0;
      if (m_source.HitTest(tree->ptDrag, &where) != nullptr && (where & kHitOnItem) != 0) AddFromSource();
      return TRUE;
    }
    if (header->code == CTreeCtrl::TVN_SELCHANGED) {
      UpdateButtons();
      return TRUE;
    }
  }
  if (header->idFrom != static_cast<UINT_PTR>(kBMBookmarkTree)) return CDialog::OnNotify(wParam, lParam, result);
  switch (header->code) {
    case CTreeCtrl::TVN_BEGINLABELEDIT:
      // FALSE allows the edit to begin.
      if (result != nullptr) *result = FALSE;
      return TRUE;
    case CTreeCtrl::TVN_ENDLABELEDIT:
      if (result != nullptr) *result = EndRename(*reinterpret_cast<const CTreeCtrl::NMTVDISPINFO*>(lParam));
      return TRUE;
    case CTreeCtrl::TVN_SELCHANGED:
      UpdateButtons();
      return TRUE;
    // Going from one selected bookmark to another passes, since the old item is then not null.
    case CTreeCtrl::TVN_SELCHANGING:
      // A selection the tree would make by itself, before the user clicked a bookmark while none is selected,
      // is refused.
      if (result != nullptr)
        *result = !m_ownSelection && m_clicked == nullptr && tree->itemOld.hItem == nullptr ? TRUE : FALSE;
      return TRUE;
    case NM_CLICK: {
      // Only a click on an item's icon or label selects it.
      UINT where = 0;
      HTREEITEM hit = m_bookmarks.HitTest(tree->ptDrag, &where);
      // A click beside the items sets this back to null but leaves the present selection alone.
      m_clicked = hit != nullptr && (where & kHitOnItem) != 0 ? hit : nullptr;
      if (m_clicked != nullptr) SelectBookmark(m_clicked);
      return TRUE;
    }
    case CTreeCtrl::TVN_ITEMEXPANDED:
      BMShowFolderState(m_bookmarks, tree->itemNew.hItem);
      return TRUE;
    default:
      return CDialog::OnNotify(wParam, lParam, result);
  }
}

BOOL CBookMarkSetCur::PreTranslateMessage(MSG* msg) {
  // Enter and Esc end a label edit of the bookmarks, not the dialog.
  CEdit* edit = m_bookmarks.GetEditControl();
  if (msg != nullptr && edit != nullptr &&
      ((msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) || msg->wParam == VK_ESCAPE)) {
    edit->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

// The groups are written before the base class ends the dialog, because OnDestroy empties them.
void CBookMarkSetCur::OnOK() {
  // A failed write says so (62928) and the dialog still ends with OK.
  BMSaveCategories(m_categories, GetSafeHwnd());
  CDialog::OnOK();
}

void CBookMarkSetCur::OnDestroy() {
  for (TBBOOKMARKFOLDER& category : m_categories) BMFreeChildren(category);
  m_categories.clear();
  m_sourceRoot.children.clear();
  CDialog::OnDestroy();
}
