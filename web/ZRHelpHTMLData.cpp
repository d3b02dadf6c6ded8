/*
 * Turns a page's menu XML into tree items and ties each item to an address through its code.
 * DoCommand stores a new menu and builds the tree at once; FillTree builds it again from the held
 * text when the tree is empty. Both go through ReadMenuEntries, which flattens the XML into a list
 * in menu order. Build fills two maps beside the tree: urls_ serves the user's choice in
 * OnSelChanged, items_ serves a code handed to SelectCode. A tree must be set before commands
 * arrive, since without one DoCommand stores nothing.
 */
#include "web/ZRHelpHTMLData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>

#include "config/Config.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Messages.h"
#include "web/ZRHelpTreeCtrl.h"

namespace {
constexpr UINT kHtmlTabText = 62914;
// The same id registers and removes the tip, so AddTabTip and RemoveTabTip must keep using one
// value.
constexpr UINT kHtmlTabTip = 62908;
constexpr int kHtmlTabImage = 4;

// Empty text, signs and blanks fail: "12" counts as a code number, "-1" and "12a" do not.
bool IsDecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.pop_back();
  return text;
}

// The menu as the panel parses it: the language's XML declaration in front.
bool ParseMenu(const std::string& text, pugi::xml_document& doc) {
  const std::string source = CConfig::GetXmlDeclaration() + text;
  return static_cast<bool>(doc.load_string(source.c_str(), pugi::parse_default | pugi::parse_declaration));
}
}  // namespace

BOOL CZRHelpHTMLData::AddTab(CTabCtrl* tabs, int position) {
  return InsertProviderTab(tabs, position, kHtmlTabText, kHtmlTabImage);
}

BOOL CZRHelpHTMLData::AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) {
  return RegisterTabTip(tabs, tips, position, kHtmlTabTip);
}

void CZRHelpHTMLData::RemoveTabTip(CTabCtrl*, CToolTipCtrl* tips) { UnregisterTabTip(tips, kHtmlTabTip); }

// urls_, items_ and the tree stay as they are until the next Build that has a menu text.
void CZRHelpHTMLData::Reset() {
  url_.clear();
  codeText_.clear();
  menuText_.clear();
}

std::string CZRHelpHTMLData::UrlOfCode(int code) const {
  const auto it = urls_.find(code);
  return it != urls_.end() ? it->second : std::string();
}

BOOL CZRHelpHTMLData::FillTree(CZRHelpTreeCtrl* tree) {
  if (tree_ == nullptr) tree_ = tree;
  if (tree_ == nullptr || tree_->GetCount() != 0) return TRUE;
  Build();
  SelectCode();
  return TRUE;
}

void CZRHelpHTMLData::ClearTree() {
  if (tree_ == nullptr) return;
  tree_->SelectItem(nullptr);
  tree_->DeleteAllItems();
}

BOOL CZRHelpHTMLData::Build() {
  if (tree_ == nullptr) return TRUE;
  if (menuText_.empty()) return FALSE;
  urls_.clear();
  items_.clear();
  tree_->DeleteAllItems();
  std::vector<HelpMenuEntry> entries;
  if (!ReadMenuEntries(menuText_, &entries)) return FALSE;
  // The folder each depth's entries go into: the last folder of the depth above.
  std::vector<HTREEITEM> parents{CTreeCtrl::TVI_ROOT};
  for (const HelpMenuEntry& entry : entries) {
    // Cuts the stack back to the entry's depth. After folder A at depth 0 it is {root, A}: an
    // entry at depth 1 keeps both and goes into A, a following one at depth 0 leaves {root}. It
    // never grows here, because the depth rises only right after a folder was pushed.
    parents.resize(static_cast<size_t>(entry.depth) + 1);
    HTREEITEM parent = parents.back();
    if (entry.folder) {
      HTREEITEM folder = tree_->InsertItem(entry.text, kHelpImageClosed, kHelpImageClosed, parent);
      tree_->SetItemData(folder, kHelpNoCode);
      parents.push_back(folder);
      continue;
    }
    HTREEITEM item = tree_->InsertItem(entry.text, kHelpImageLeaf, kHelpImageLeaf, parent);
    // An entry without a decimal code carries kHelpNoCode, so OnSelChanged does not open it, yet
    // items_ still finds it by its code text. When a code repeats, the later entry wins in both
    // maps.
    const DWORD_PTR data =
        IsDecimal(entry.code) ? static_cast<DWORD_PTR>(std::strtol(entry.code.c_str(), nullptr, 10)) : kHelpNoCode;
    tree_->SetItemData(item, data);
    urls_[static_cast<int>(data)] = entry.url;
    items_[entry.code] = item;
  }
  // A menu of nodes the tree shows none of still counts as handed over.
  return HeldMenuUsable();
}

namespace {

void ReadMenuNodes(const pugi::xml_node& node, int depth, std::vector<HelpMenuEntry>* entries) {
  for (const pugi::xml_node& child : node.children()) {
    const std::string name = child.name();
    const pugi::xml_attribute text = child.attribute("Text");
    if (name == "PopupMenu") {
      // With the limit of 16, a folder at depth 14 is still read and its entries get depth 15; a
      // folder at depth 15 is skipped, which bounds the recursion.
      if (!text || depth + 1 >= CZRHelpHTMLData::kMaxMenuDepth) continue;
      entries->push_back(HelpMenuEntry{depth, true, text.value(), std::string(), std::string()});
      ReadMenuNodes(child, depth + 1, entries);
    } else if (name == "MenuItem") {
      const pugi::xml_attribute url = child.attribute("Url");
      if (!text || !url) continue;
      entries->push_back(HelpMenuEntry{depth, false, text.value(), url.value(), child.attribute("Code").value()});
    }
  }
}

}  // namespace

BOOL CZRHelpHTMLData::ReadMenuEntries(const std::string& xml, std::vector<HelpMenuEntry>* entries) {
  entries->clear();
  pugi::xml_document doc;
  if (!ParseMenu(xml, doc)) return FALSE;
  const pugi::xml_node menu = doc.child("Menu");
  if (!menu) return FALSE;
  ReadMenuNodes(menu, 0, entries);
  return TRUE;
}

BOOL CZRHelpHTMLData::HeldMenuUsable() const {
  pugi::xml_document doc;
  if (menuText_.empty() || !ParseMenu(menuText_, doc)) return FALSE;
  const pugi::xml_node menu = doc.child("Menu");
  return menu && menu.first_child() ? TRUE : FALSE;
}

BOOL CZRHelpHTMLData::OnItemExpanding(HelpTreeEvent& event) {
  auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr) return FALSE;
  if (info->action == CTreeCtrl::TVE_EXPAND) event.tree->SetImage(info->itemNew.hItem, kHelpImageOpen);
  else if (info->action == CTreeCtrl::TVE_COLLAPSE) event.tree->SetImage(info->itemNew.hItem, kHelpImageClosed);
  return TRUE;
}

BOOL CZRHelpHTMLData::OnSelChanged(HelpTreeEvent& event) {
  auto* info = reinterpret_cast<CTreeCtrl::NMTREEVIEW*>(event.header);
  if (event.tree == nullptr || info == nullptr || info->itemNew.hItem == nullptr) return FALSE;
  const DWORD_PTR data = event.tree->GetItemData(info->itemNew.hItem);
  if (data == kHelpNoCode) return FALSE;
  // Set while SelectCode moves the selection, so that a code handed over does not open its page.
  if (selecting_) return TRUE;
  codeText_ = StrFormat("%d", static_cast<int>(data));
  const auto it = urls_.find(static_cast<int>(data));
  if (it == urls_.end()) return FALSE;
  url_ = it->second;
  if (event.owner != nullptr) event.owner->SendMessage(WM_OPEN_HELP_URL, reinterpret_cast<WPARAM>(&url_), 0);
  return TRUE;
}

BOOL CZRHelpHTMLData::SelectCode() {
  if (tree_ == nullptr) return TRUE;
  // The count check also keeps the handles in items_ from being used after ClearTree has deleted
  // their items.
  if (codeText_.empty() || tree_->GetCount() == 0) return FALSE;
  selecting_ = true;
  const auto it = items_.find(codeText_);
  if (it != items_.end()) {
    tree_->SelectItem(it->second);
    for (HTREEITEM up = tree_->GetParentItem(it->second); up != nullptr; up = tree_->GetParentItem(up)) {
      tree_->SetImage(up, kHelpImageOpen);
      tree_->Expand(up, CTreeCtrl::TVE_EXPAND);
    }
  }
  selecting_ = false;
  return TRUE;
}

BOOL CZRHelpHTMLData::DoCommand(int type, const std::string& text) {
  if (tree_ == nullptr) return TRUE;
  if (type == kHelpCommandNewMenu) {
    if (!EqualsNoCase(text, menuText_)) {
      // Stored before the build, with exactly one newline at its end, and kept even when the build
      // fails.
      menuText_ = TrimRight(text) + "\n";
      if (Build()) return TRUE;
    } else if (HeldMenuUsable()) {
      return TRUE;
    }
    ClearTree();
    return FALSE;
  }
  if (type == kHelpCommandSelectCode) {
    if (tree_->GetCount() != 0) {
      codeText_ = text;
      return SelectCode();
    }
    // With no items yet, the code waits here until FillTree has built the tree and selects it;
    // without a held menu it is dropped.
    codeText_ = menuText_.empty() ? std::string() : text;
    return FALSE;
  }
  if (type == kHelpCommandClear) return FALSE;
  return TRUE;
}
