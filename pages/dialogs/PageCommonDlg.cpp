#include "pages/dialogs/PageCommonDlg.h"

#include <algorithm>

#include "config/Config.h"
#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/PdToolButtons.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr const char* kPcdInstallFolderMacro = "page://[VESKA.INSTALLFOLDER]";
constexpr int kPcdCommonDlgWidth = 560;
constexpr int kPcdCommonDlgHeight = 400;
constexpr int kPcdCommonIconButton = 24;

void PcdReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

CPageCommonDlg::CPageCommonDlg(const std::vector<std::string>& addresses, const std::vector<std::string>& names)
    : CResizeDialog(IDD_PAGE_COMMON, nullptr) {
  for (size_t i = 0; i < addresses.size(); ++i) {
    if (addresses[i].empty()) continue;
    m_addresses.push_back(addresses[i]);
    m_names.push_back(i < names.size() ? names[i] : std::string());
  }
}

CPageCommonDlg::~CPageCommonDlg() = default;

CKVIconButton* CPageCommonDlg::GetButton(int id) const {
  switch (id) {
    case IDC_PC_UP: return m_buttons[0].get();
    case IDC_PC_DOWN: return m_buttons[1].get();
    case IDC_PC_RENAME: return m_buttons[2].get();
    case IDC_PC_DELETE: return m_buttons[3].get();
    default: return nullptr;
  }
}

void CPageCommonDlg::BuildTemplate(CDialogTemplate& tpl) {
  const int w = kPcdCommonDlgWidth;
  const int h = kPcdCommonDlgHeight;
  tpl.Caption(LoadString(IDS_DLG_PAGE_COMMON)).Size(w, h).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Button(IDC_PC_ADD, LoadString(IDS_ADD) + " >>", CRect(w / 2 - 44, h / 2 - 40, w / 2 + 24, h / 2 - 14));
  tpl.Button(IDOK, "確定", CRect(w - 184, h - 36, w - 100, h - 10), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(w - 92, h - 36, w - 8, h - 10));
}

BOOL CPageCommonDlg::OnInitDialog() {
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  // Addresses of the installation's pages become plain paths; each name keeps its path.
  const std::string install = CConfig::GetBaseFolder();
  for (size_t i = 0; i < m_addresses.size(); ++i) {
    PcdReplaceAll(m_addresses[i], kPcdInstallFolderMacro, install);
    MapName(m_names[i], m_addresses[i]);
  }

  m_tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CTreeCtrl::TVS_HASBUTTONS | CTreeCtrl::TVS_SHOWSELALWAYS,
                CRect(8, 8, w / 2 - 52, h - 44), this, IDC_PC_TREE);
  m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CTreeCtrl::TVS_EDITLABELS | CTreeCtrl::TVS_SHOWSELALWAYS,
                CRect(w / 2 + 32, 8, w - 8 - kPcdCommonIconButton - 8, h - 44), this, IDC_PC_LIST);
  m_listImages.Create(GetResBitmapPath(IDB_PD_COMMON_LIST), kPdSmallIcon, kPdMaskColour);
  m_list.SetImageList(&m_listImages);
  LoadPdToolImages(m_tools, m_listTools);

  const PdToolButton buttons[4] = {{IDC_PC_UP, &m_listTools, kPdListIconUp, IDS_TIP_UP},
                                   {IDC_PC_DOWN, &m_listTools, kPdListIconDown, IDS_TIP_DOWN},
                                   {IDC_PC_RENAME, &m_tools, kPdIconRename, IDS_TIP_RENAME},
                                   {IDC_PC_DELETE, &m_tools, kPdIconDelete, IDS_TIP_DELETE}};
  m_tips.Create(this);
  for (int i = 0; i < 4; ++i) {
    const int top = 8 + i * (kPcdCommonIconButton + 6);
    m_buttons[i] = MakePdToolButton(this, m_tips, buttons[i],
                                    CRect(w - 8 - kPcdCommonIconButton, top, w - 8, top + kPcdCommonIconButton));
    m_buttons[i]->SetBtnStyle(kPdListBtnStyle, 1);
    SetResize(m_buttons[i].get(), SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  }
  SetResize(&m_tree, SZ_TOP_LEFT, SZ_BOTTOM_CENTER);
  SetResize(&m_list, SZ_TOP_CENTER, SZ_BOTTOM_RIGHT);
  SetResize(IDC_PC_ADD, SZ_MIDDLE_CENTER, SZ_MIDDLE_CENTER);
  SetResize(IDOK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDCANCEL, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);

  const std::string ext = LoadString(IDS_PAGE_EXT);
  FillTree(m_root, CConfig::GetPagePath(), "." + ext);
  InsertNodes(m_root, CTreeCtrl::TVI_ROOT);
  for (const std::string& name : m_names) {
    if (name.empty()) break;
    m_list.InsertItem(name, 0, 0);
  }
  UpdateButtons();
  return TRUE;
}

void CPageCommonDlg::FillTree(Node& node, const std::string& folder, const std::string& tail) {
  for (const FileFindData& entry : FindFiles(folder, "*")) {
    auto child = std::make_unique<Node>();
    child->path = folder + "/" + entry.name;
    if (entry.status.isFolder) {
      child->name = entry.name;
      FillTree(*child, child->path, tail);
      // A folder without a page, directly or below, is left out.
      if (child->children.empty()) continue;
    } else {
      if (entry.name.size() <= tail.size() || !EndsWithNoCase(entry.name, tail)) continue;
      child->name = entry.name.substr(0, entry.name.size() - tail.size());
    }
    node.children.push_back(std::move(child));
  }
}

void CPageCommonDlg::InsertNodes(const Node& node, HTREEITEM parent) {
  for (const auto& child : node.children) {
    HTREEITEM item = m_tree.InsertItem(child->name, parent);
    m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(child.get()));
    InsertNodes(*child, item);
  }
}

HTREEITEM CPageCommonDlg::FindTreeItem(const std::string& path) const {
  std::vector<HTREEITEM> stack;
  for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr; item = m_tree.GetNextSiblingItem(item))
    stack.push_back(item);
  while (!stack.empty()) {
    HTREEITEM item = stack.back();
    stack.pop_back();
    if (reinterpret_cast<const Node*>(m_tree.GetItemData(item))->path == path) return item;
    for (HTREEITEM c = m_tree.GetChildItem(item); c != nullptr; c = m_tree.GetNextSiblingItem(c)) stack.push_back(c);
  }
  return nullptr;
}

std::vector<HTREEITEM> CPageCommonDlg::ListItems() const {
  std::vector<HTREEITEM> items;
  for (HTREEITEM item = m_list.GetRootItem(); item != nullptr; item = m_list.GetNextSiblingItem(item))
    items.push_back(item);
  return items;
}

std::vector<std::string> CPageCommonDlg::GetListTexts() const {
  std::vector<std::string> texts;
  for (HTREEITEM item : ListItems()) texts.push_back(m_list.GetItemText(item));
  return texts;
}

std::string CPageCommonDlg::PathOfName(const std::string& name) const {
  for (const auto& [key, path] : m_map)
    if (EqualsNoCase(key, name)) return path;
  return std::string();
}

void CPageCommonDlg::MapName(const std::string& name, const std::string& path) {
  for (auto& entry : m_map)
    if (entry.first == name) {
      entry.second = path;
      return;
    }
  m_map.emplace_back(name, path);
}

void CPageCommonDlg::AddSelectedPage() {
  if (static_cast<int>(ListItems().size()) >= kPdMaxCommonPages) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_COMMON_FULL), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected == nullptr || m_tree.ItemHasChildren(selected)) return;
  const std::string path = reinterpret_cast<const Node*>(m_tree.GetItemData(selected))->path;
  m_addresses.push_back(path);
  const size_t slash = path.find_last_of("\\/");
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  if (dot != std::string::npos) base = base.substr(0, dot);
  auto taken = [this](const std::string& name) {
    return std::any_of(m_names.begin(), m_names.end(), [&](const std::string& n) { return EqualsNoCase(n, name); });
  };
  std::string name = base;
  for (int n = 1; taken(name); ++n) name = base + "(" + std::to_string(n) + ")";
  m_names.push_back(name);
  MapName(name, path);
  m_list.InsertItem(name, 0, 0);
  UpdateButtons();
}

void CPageCommonDlg::MoveSelected(bool up) {
  HTREEITEM selected = m_list.GetSelectedItem();
  if (selected == nullptr) return;
  HTREEITEM other = up ? m_list.GetPrevSiblingItem(selected) : m_list.GetNextSiblingItem(selected);
  if (other == nullptr) return;
  const std::string text = m_list.GetItemText(selected);
  m_list.SetItemText(selected, m_list.GetItemText(other));
  m_list.SetItemText(other, text);
  m_list.SelectItem(other);
  UpdateButtons();
}

void CPageCommonDlg::StartRename() {
  HTREEITEM selected = m_list.GetSelectedItem();
  if (selected == nullptr) return;
  m_editText = m_list.GetItemText(selected);
  m_list.EditLabel(selected);
}

BOOL CPageCommonDlg::EndRename(const std::string* text) {
  if (text == nullptr) return FALSE;  // a cancelled edit changes nothing
  HTREEITEM item = m_list.GetSelectedItem();
  const std::string name = TrimWhitespace(*text);
  auto restart = [&](const std::string& typed) {
    if (CEdit* edit = m_list.EditLabel(item)) edit->SetText(typed);
    return FALSE;
  };
  if (name.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_COMMON_EMPTY_NAME), MB_OK | MB_ICONEXCLAMATION);
    return restart(*text);
  }
  if (!CCheckFileName::IsValidName(this, name, TRUE)) return restart(*text);
  for (HTREEITEM other : ListItems()) {
    if (EqualsNoCase(m_list.GetItemText(other), name)) {
      kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_COMMON_DUPLICATE), MB_OK | MB_ICONEXCLAMATION);
      return restart(*text);
    }
  }
  MapName(name, PathOfName(m_editText));
  // The tree control takes the edited text as it was typed; the trimmed name is the entry's.
  if (name != *text) {
    m_list.SetItemText(item, name);
    return FALSE;
  }
  return TRUE;
}

void CPageCommonDlg::DeleteSelected() {
  HTREEITEM selected = m_list.GetSelectedItem();
  if (selected == nullptr) return;
  const std::string text = m_list.GetItemText(selected);
  m_list.DeleteItem(selected);
  const auto at =
      std::find_if(m_names.begin(), m_names.end(), [&](const std::string& n) { return EqualsNoCase(n, text); });
  if (at != m_names.end()) m_names.erase(at);
  UpdateButtons();
}

void CPageCommonDlg::UpdateButtons() {
  HTREEITEM selected = m_list.GetSelectedItem();
  if (CWnd* add = GetDlgItem(IDC_PC_ADD)) add->EnableWindow(m_tree.GetSelectedItem() != nullptr);
  m_buttons[0]->EnableWindow(selected != nullptr && m_list.GetPrevSiblingItem(selected) != nullptr);
  m_buttons[1]->EnableWindow(selected != nullptr && m_list.GetNextSiblingItem(selected) != nullptr);
  m_buttons[2]->EnableWindow(selected != nullptr);
  m_buttons[3]->EnableWindow(selected != nullptr);
}

BOOL CPageCommonDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    // Enter and Esc while an entry is renamed end or cancel the rename, not the dialog.
    if ((id == IDOK || id == IDCANCEL) && m_list.GetEditControl() != nullptr) {
      m_list.EndEditLabelNow(id == IDCANCEL);
      UpdateButtons();
      return TRUE;
    }
    switch (id) {
      case IDC_PC_ADD: AddSelectedPage(); return TRUE;
      case IDC_PC_UP: MoveSelected(true); return TRUE;
      case IDC_PC_DOWN: MoveSelected(false); return TRUE;
      case IDC_PC_RENAME: StartRename(); return TRUE;
      case IDC_PC_DELETE: DeleteSelected(); return TRUE;
      default: break;
    }
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

BOOL CPageCommonDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  const int id = static_cast<int>(wParam);
  if (id == IDC_PC_TREE) {
    if (hdr->code == NM_DBLCLK) {
      auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(lParam);
      UINT where = 0;
      if (m_tree.HitTest(info->ptDrag, &where) != nullptr && (where & CTreeCtrl::TVHT_ONITEM)) AddSelectedPage();
    }
    UpdateButtons();
    return TRUE;
  }
  if (id == IDC_PC_LIST) {
    if (hdr->code == NM_CLICK) {
      auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(lParam);
      UINT where = 0;
      HTREEITEM hit = m_list.HitTest(info->ptDrag, &where);
      if (hit == nullptr || !(where & CTreeCtrl::TVHT_ONITEM)) m_list.SelectItem(nullptr);
    } else if (hdr->code == CTreeCtrl::TVN_ENDLABELEDIT) {
      auto* info = reinterpret_cast<CTreeCtrl::NMTVDISPINFO*>(lParam);
      *result = EndRename(info->item.pszText);
    }
    UpdateButtons();
    return TRUE;
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}

void CPageCommonDlg::OnOK() {
  m_resultNames.clear();
  const std::vector<HTREEITEM> items = ListItems();
  for (size_t i = 0; i < items.size() && static_cast<int>(i) < kPdMaxCommonPages; ++i) {
    const std::string name = m_list.GetItemText(items[i]);
    m_resultNames.push_back(name);
    if (i < m_addresses.size()) m_addresses[i] = PathOfName(name);
    else m_addresses.push_back(PathOfName(name));
  }
  EndDialog(IDOK);
}
