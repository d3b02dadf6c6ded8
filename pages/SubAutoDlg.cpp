/*
 * Runs the page chooser: a source box fills a tree of available pages, and buttons or a double
 * click move pages between the tree and the play list being made. The editor object holds the real
 * state, and the list box and tree are redrawn from it after a change. The tree leaves out the
 * pages the editor already holds, so the editor must change before the tree is filled. Button
 * states follow last, as they depend on both selections. OK ends in OnApply, which checks the
 * input and keeps the name and seconds for the caller.
 */
#include "pages/SubAutoDlg.h"

#include <utility>

#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/PageListConstants.h"
#include "pages/PlayList.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"

namespace {

const CRect kSubSourceRect(8, 8, 200, 34);
const CRect kSubTreeRect(8, 40, 200, 300);
const CRect kSubAddRect(208, 120, 262, 146);
const CRect kSubRemoveRect(208, 152, 262, 178);
const CRect kSubListRect(270, 40, 462, 300);
const CRect kSubUpRect(470, 120, 500, 146);
const CRect kSubDownRect(470, 152, 500, 178);
const CRect kSubSeparatorRect(8, 308, 500, 310);
const CRect kSubNameRect(8, 318, 200, 344);
const CRect kSubSecondsRect(270, 318, 340, 344);

// One source shared by all choosers. Until SetGroupListsSource is called it is empty, and
// symbol-group entries of a menu then give no leaves.
CPlayPageTree::GroupLists& GroupListsSource() {
  static CPlayPageTree::GroupLists source;
  return source;
}

}  // namespace

void CTreeBox::OnDoubleClicked(HTREEITEM item, UINT where, CPoint /*point*/) {
  // TVHT_ONITEM covers the icon, the label and the state icon, so a double click on the expand
  // button or beside the text adds nothing.
  if (item == nullptr || !(where & TVHT_ONITEM)) return;
  // Posted, not sent: adding a page deletes and rebuilds the tree's items, which must wait until
  // the tree has finished handling this click.
  if (CWnd* parent = GetParent()) ::PostMessage(parent->GetSafeHwnd(), WM_PLAY_TREE_DBLCLK, 0, 0);
}

void CSubAutoDlg::SetGroupListsSource(CPlayPageTree::GroupLists source) { GroupListsSource() = std::move(source); }

// The list and the set are borrowed and must outlive the page: OnInitDialog reads the list again
// and OnApply dereferences the set. The editor works on its own copy of the entries.
CSubAutoDlg::CSubAutoDlg(int mode, const CPlayList* list, const CPlayListSet* set)
    : CPropertyPage(IDD_AUTOPLAY_PAGES), m_mode(mode), m_list(list), m_set(set) {
  if (m_mode == CPlayListEditor::kModeChange && m_list != nullptr) m_editor = CPlayListEditor(*m_list);
}

// The tree, the page list and the seconds box are not in the template; OnInitDialog creates them.
void CSubAutoDlg::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(m_mode == CPlayListEditor::kModeNew ? IDS_PLAY_NEW_TITLE : IDS_PLAY_CHANGE_TITLE)).Size(508, 350);
  tpl.ComboBox(IDC_PLAY_SOURCE, kSubSourceRect);
  tpl.Button(IDC_PAGELIST_BUTTON1, ">>", kSubAddRect);
  tpl.Button(IDC_PAGELIST_BUTTON2, "<<", kSubRemoveRect);
  tpl.Button(IDC_PAGELIST_BUTTON3, "\xE2\x96\xB2", kSubUpRect);    // an up arrow
  tpl.Button(IDC_PAGELIST_BUTTON4, "\xE2\x96\xBC", kSubDownRect);  // a down arrow
  tpl.Static(IDC_PLAY_SEPARATOR, std::string(), kSubSeparatorRect);
  tpl.Edit(IDC_PLAY_NAME, kSubNameRect);
}

BOOL CSubAutoDlg::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_tree.Create(
      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | CTreeCtrl::TVS_HASBUTTONS | CTreeCtrl::TVS_SHOWSELALWAYS,
      kSubTreeRect, this, IDC_PLAY_TREE);
  m_pages.CreateListBox(this, IDC_PLAY_LIST, kSubListRect);
  m_secondsBox.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, kSubSecondsRect, this, IDC_PLAY_SECONDS);
  // The range is set before the position, so that SetPos below works with the right limits.
  m_secondsBox.SetRange(kPlaySecondsMin, kPlaySecondsMax);
  if (m_mode == CPlayListEditor::kModeChange && m_list != nullptr) {
    SetDlgItemText(IDC_PLAY_NAME, m_list->GetName());
    // The name of an existing list is fixed here, which fits CheckApply leaving out the taken-name
    // check in this mode.
    if (CWnd* name = GetDlgItem(IDC_PLAY_NAME)) name->EnableWindow(FALSE);
  }
  if (auto* sources = GetDlgItemAs<CComboBox>(IDC_PLAY_SOURCE)) {
    for (int i = 0; i < kPlaySourceCount; ++i) sources->AddString(LoadString(IDS_PLAY_SOURCE_FIRST + static_cast<UINT>(i)));
    sources->SetCurSel(0);
  }
  FillTree();
  FillPageList();
  CPlayItem selected;
  // The editor starts with its last entry selected, so for a list of three pages the box shows the
  // time of the third. A new or empty list starts with the default.
  const bool hasEntry = m_mode == CPlayListEditor::kModeChange && m_list != nullptr &&
                        m_list->GetItem(m_editor.GetSelection(), selected);
  m_secondsBox.SetPos(hasEntry ? selected.Time : kPlaySecondsDefault);
  UpdateButtons();
  return TRUE;
}

void CSubAutoDlg::ShowSource(int source) {
  m_source = source;
  if (auto* sources = GetDlgItemAs<CComboBox>(IDC_PLAY_SOURCE)) sources->SetCurSel(source);
  FillTree();
  UpdateButtons();
}

// Rebuilds both the node tree and the control from the current source and the editor's entries;
// earlier HTREEITEM values are invalid afterwards.
void CSubAutoDlg::FillTree() {
  m_pageTree.Clear();
  if (m_source == kPlaySourcePages) {
    m_pageTree.FillFromFolder(CConfig::GetPagePath());
  } else if (m_source == kPlaySourceFavorites) {
    // Values from kPlaySourceMenuFirst on stand for menus, that one being menu 0. If the menu does
    // not exist, the tree stays empty.
    m_pageTree.FillFromFolder(CConfig::GetFavoritePath());
  } else if (const CBaseXMLInfo* menu = ConfigXmlMgr().GetMenuInfo(m_source - kPlaySourceMenuFirst)) {
    m_pageTree.FillFromMenu(*menu, GroupListsSource());
  }
  // Done before the control is filled, so a page already in the list cannot be added twice from
  // the tree.
  m_pageTree.RemoveAddresses(m_editor.GetAddresses());
  m_tree.DeleteAllItems();
  // Cleared together with the items, whose data are positions in this vector.
  m_leafAddresses.clear();
  // A std::function because the lambda calls itself for the children, which an auto variable could
  // not do.
  std::function<void(const std::vector<PlayPageNode>&, HTREEITEM)> add = [&](const std::vector<PlayPageNode>& nodes,
                                                                              HTREEITEM parent) {
    for (const PlayPageNode& node : nodes) {
      HTREEITEM item = m_tree.InsertItem(node.name, parent);
      if (node.leaf) {
        m_leafAddresses.push_back(node.address);
        // The size after the push is the leaf's position plus one: the first leaf gets 1, the
        // second 2. Zero is left to branches, and IsLeaf relies on that.
        m_tree.SetItemData(item, m_leafAddresses.size());
      } else {
        add(node.children, item);
        // Comes after the children are inserted, because an item without children has nothing to
        // expand.
        m_tree.Expand(item, CTreeCtrl::TVE_EXPAND);  // the chooser shows every page at once
      }
    }
  };
  add(m_pageTree.GetRoots(), CTreeCtrl::TVI_ROOT);
  m_tree.SelectItem(m_tree.GetRootItem());
}

void CSubAutoDlg::FillPageList() {
  m_pages.ResetContent();
  for (int i = 0; i < m_editor.GetCount(); ++i) m_pages.AddString(m_editor.GetName(i));
  // Resetting the box loses its selection, so it is set again from the editor; -1 selects nothing.
  m_pages.SetCurSel(m_editor.GetSelection());
}

BOOL CSubAutoDlg::IsLeaf(HTREEITEM item) const { return item != nullptr && m_tree.GetItemData(item) != 0; }

void CSubAutoDlg::AddSelected() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (item == nullptr) return;
  if (!IsLeaf(item)) {
    // The focus leaves the add button before it is disabled, since a disabled control that holds
    // the focus would leave the keyboard without a target.
    GotoDlgCtrl(GetDlgItem(IDC_PAGELIST_BUTTON2));
    if (CWnd* add = GetDlgItem(IDC_PAGELIST_BUTTON1)) add->EnableWindow(FALSE);
    return;
  }
  // Takes back the one added in FillTree. The name and address must be read before FillTree below,
  // which deletes the item and clears the addresses.
  m_editor.Add(m_tree.GetItemText(item), m_leafAddresses[m_tree.GetItemData(item) - 1]);
  FillPageList();
  // The page leaves the tree, and the branches it leaves empty go too.
  FillTree();
  UpdateButtons();
}

void CSubAutoDlg::RemoveSelected() {
  if (!m_editor.CanRemove()) return;
  const std::string removed = m_editor.Remove();
  FillPageList();
  // Filled after the editor gave up the page, so the page shows up in the tree again if the
  // current source has it.
  FillTree();
  // Looks for the returned page by its text and selects the first match. If the source does not
  // hold it, the selection stays on the first root, where FillTree put it.
  for (HTREEITEM at = m_tree.GetRootItem(); at != nullptr; at = m_tree.GetNextItemInOrder(at)) {
    if (m_tree.GetItemText(at) == removed) {
      m_tree.SelectItem(at);
      break;
    }
  }
  UpdateButtons();
}

// Call this after any change of the tree, the editor or a selection; the editor's own Can methods
// decide about three of the buttons.
void CSubAutoDlg::UpdateButtons() {
  auto enable = [this](int id, BOOL on) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(on);
  };
  enable(IDC_PAGELIST_BUTTON1, IsLeaf(m_tree.GetSelectedItem()));
  enable(IDC_PAGELIST_BUTTON2, m_editor.CanRemove());
  enable(IDC_PAGELIST_BUTTON3, m_editor.CanMoveUp());
  enable(IDC_PAGELIST_BUTTON4, m_editor.CanMoveDown());
}

BOOL CSubAutoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  switch (id) {
    case IDC_PAGELIST_BUTTON1: AddSelected(); return TRUE;
    case IDC_PAGELIST_BUTTON2: RemoveSelected(); return TRUE;
    case IDC_PAGELIST_BUTTON3:
      // Moving changes only the order, not which pages are in the list, so the tree needs no
      // refill.
      m_editor.MoveUp();
      FillPageList();
      UpdateButtons();
      return TRUE;
    case IDC_PAGELIST_BUTTON4:
      m_editor.MoveDown();
      FillPageList();
      UpdateButtons();
      return TRUE;
    case IDC_PLAY_SOURCE:
      // Other notifications of the box, such as opening the list, are taken as handled without
      // doing anything.
      if (code == CBN_SELCHANGE) {
        if (auto* sources = GetDlgItemAs<CComboBox>(IDC_PLAY_SOURCE)) ShowSource(sources->GetCurSel());
      }
      return TRUE;
    case IDC_PLAY_LIST:
      if (code == LBN_SELCHANGE) {
        // The editor must learn of the user's choice, because adding, removing and moving work
        // from its selection. No selection arrives as a negative index and is stored as -1.
        m_editor.SetSelection(m_pages.GetCurSel());
        UpdateButtons();
      }
      return TRUE;
    default: return CPropertyPage::OnCommand(wParam, lParam);
  }
}

BOOL CSubAutoDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // This is how the add button follows the tree: it is enabled again when the user goes from a
  // branch to a page.
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_PLAY_TREE) &&
      header->code == CTreeCtrl::TVN_SELCHANGED) {
    UpdateButtons();
    return TRUE;
  }
  return CPropertyPage::OnNotify(wParam, lParam, result);
}

LRESULT CSubAutoDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PLAY_TREE_DBLCLK) {
    // Same path as the add button, so a double click on a branch adds nothing and only disables
    // that button.
    AddSelected();
    return 0;
  }
  return CPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CSubAutoDlg::OnSetActive() {
  // The sheet shows no Apply: Cancel takes its place and OK takes Cancel's, with the chooser's own texts.
  CPropertySheet* sheet = GetSheet();
  CWnd* apply = sheet != nullptr ? sheet->GetDlgItem(ID_APPLY_NOW) : nullptr;
  CWnd* ok = sheet != nullptr ? sheet->GetDlgItem(IDOK) : nullptr;
  CWnd* cancel = sheet != nullptr ? sheet->GetDlgItem(IDCANCEL) : nullptr;
  // Runs once, though the page can be activated more often: the second time Cancel would already
  // stand in Apply's place, and OK would be moved on top of it.
  if (apply != nullptr && ok != nullptr && cancel != nullptr && !m_buttonsArranged) {
    m_buttonsArranged = true;
    CRect applyRect;
    CRect cancelRect;
    // Both places are read before anything moves, since OK needs the place Cancel had at the
    // start.
    apply->GetWindowRect(&applyRect);
    cancel->GetWindowRect(&cancelRect);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child takes the client
    // coordinates of its parent, the sheet.
    ScreenToClient(sheet->GetSafeHwnd(), &applyRect);
    ScreenToClient(sheet->GetSafeHwnd(), &cancelRect);
    apply->ShowWindow(SW_HIDE);
    cancel->MoveWindow(applyRect);
    ok->MoveWindow(cancelRect);
  }
  if (sheet != nullptr) {
    sheet->SetDlgItemText(IDOK, LoadString(IDS_PLAY_OK));
    sheet->SetDlgItemText(IDCANCEL, LoadString(IDS_PLAY_CANCEL));
  }
  return CPropertyPage::OnSetActive();
}

BOOL CSubAutoDlg::OnApply() {
  const std::string name = GetDlgItemText(IDC_PLAY_NAME);
  if (UINT refused = m_editor.CheckApply(m_mode, name, *m_set)) {
    kvShowMessage(refused, MB_OK | MB_ICONEXCLAMATION);
    // FALSE keeps the sheet open so that the user can correct the input.
    return FALSE;
  }
  if (!m_secondsBox.CheckRange()) return FALSE;
  // Stored only after both checks have passed, so a refused attempt leaves the earlier values as
  // they were.
  m_name = name;
  m_seconds = m_secondsBox.GetPos();
  return TRUE;
}
