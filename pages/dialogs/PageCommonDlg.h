#pragma once
// The common-pages dialog: the user's page files as a tree on the left, the frame's short list of common pages
// (at most 20 names with their page addresses) on the right. Pages are added from the tree (a name taken
// already gets a number in parentheses), entries are moved, renamed in place and removed; OK hands the names
// in list order and their paths back to the frame, which stores them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TreeCtrl.h"

class CPageCommonDlg : public CResizeDialog {
 public:
  // The frame's pairs; only pairs whose address is not empty are taken, in their order.
  CPageCommonDlg(const std::vector<std::string>& addresses, const std::vector<std::string>& names);
  ~CPageCommonDlg() override;

  // After IDOK: the names in list order, and the addresses whose first entries are the matching paths.
  const std::vector<std::string>& GetResultNames() const { return m_resultNames; }
  const std::vector<std::string>& GetAddresses() const { return m_addresses; }

  CTreeCtrl& GetPageTree() { return m_tree; }
  CTreeCtrl& GetCommonList() { return m_list; }
  CKVIconButton* GetButton(int id) const;
  // The page-tree item of a page or folder path (null when the tree does not hold it).
  HTREEITEM FindTreeItem(const std::string& path) const;
  // The list's items' texts in order.
  std::vector<std::string> GetListTexts() const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

 private:
  struct Node {
    std::string name;
    std::string path;
    std::vector<std::unique_ptr<Node>> children;
  };
  void FillTree(Node& node, const std::string& folder, const std::string& tail);
  void InsertNodes(const Node& node, HTREEITEM parent);
  void AddSelectedPage();
  void MoveSelected(bool up);
  void StartRename();
  BOOL EndRename(const std::string* text);
  void DeleteSelected();
  void UpdateButtons();
  std::string PathOfName(const std::string& name) const;
  void MapName(const std::string& name, const std::string& path);
  std::vector<HTREEITEM> ListItems() const;

  std::vector<std::string> m_addresses;
  std::vector<std::string> m_names;
  std::vector<std::pair<std::string, std::string>> m_map;
  std::vector<std::string> m_resultNames;
  Node m_root;
  CTreeCtrl m_tree;
  CTreeCtrl m_list;
  CImageList m_listImages;
  CImageList m_tools;
  CImageList m_listTools;
  std::unique_ptr<CKVIconButton> m_buttons[4];
  CToolTipCtrl m_tips;
  std::string m_editText;
};
