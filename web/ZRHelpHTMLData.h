#pragma once
// CZRHelpHTMLData: the help panel's page-menu tab. The HTML page on show hands over its side menu as XML
// (<Menu> with <PopupMenu Text> folders and <MenuItem Text Url Code> entries); the tab shows it as a tree, an
// entry chosen by the user opens its address in the page's view (WM_OPEN_HELP_URL to the main frame), and a
// code handed over selects its entry without opening it. The menu and the code are kept across tab switches.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/DlgConstants.h"
#include "web/HelpTreeData.h"

namespace pugi {
class xml_node;
}
using HTREEITEM = struct TreeItemNode*;

// Page-menu command types.
constexpr int kHelpCommandNewMenu = 0;
constexpr int kHelpCommandSelectCode = 1;
constexpr int kHelpCommandClear = 2;
// The item data of a folder and of an entry without a usable code.
constexpr DWORD_PTR kHelpNoCode = static_cast<DWORD_PTR>(-1);

// One entry of a page's side menu, in the menu's order: a folder (<PopupMenu Text>) or an entry (<MenuItem Text
// Url Code>), depth 0 at the top of the menu.
struct HelpMenuEntry {
  int depth = 0;
  bool folder = false;
  std::string text;
  std::string url;
  std::string code;
};

class CZRHelpHTMLData : public CZRHelpTreeDataBase {
 public:
  // How deep folders may nest; a deeper one is left out with what it holds (the menu comes from a page).
  static constexpr int kMaxMenuDepth = 16;
  // The entries of a page's menu XML: a folder without a text is left out with what it holds, an entry without
  // a text or an address is left out. FALSE when the text does not parse or has no <Menu>.
  static BOOL ReadMenuEntries(const std::string& xml, std::vector<HelpMenuEntry>* entries);

  void SetTreeCtrl(CZRHelpTreeCtrl* tree) override { tree_ = tree; }
  BOOL AddTab(CTabCtrl* tabs, int position) override;
  BOOL AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) override;
  BOOL FillTree(CZRHelpTreeCtrl* tree) override;
  BOOL OnSelChanged(HelpTreeEvent& event) override;
  BOOL OnItemExpanding(HelpTreeEvent& event) override;
  BOOL DoCommand(int type, const std::string& text) override;
  void RemoveTabTip(CTabCtrl* tabs, CToolTipCtrl* tips) override;
  void Reset() override;

  const std::string& GetMenuText() const { return menuText_; }
  const std::string& GetCodeText() const { return codeText_; }
  const std::string& GetUrl() const { return url_; }
  // The address of an entry's code; empty when none.
  std::string UrlOfCode(int code) const;

 private:
  // Builds the tree from the held menu: TRUE when the menu's <Menu> has child nodes.
  BOOL Build();
  // Whether the held menu parses and its <Menu> has child nodes.
  BOOL HeldMenuUsable() const;
  BOOL SelectCode();
  void ClearTree();

  std::string url_;
  std::string codeText_;
  std::string menuText_;
  std::map<int, std::string> urls_;
  std::map<std::string, HTREEITEM> items_;
  CZRHelpTreeCtrl* tree_ = nullptr;
  bool selecting_ = false;
};
