#pragma once
// CZRHelpMyFavorite: the help panel's favourites tab: the folders and files of the user's favourites folder as a
// tree (folders first, opened on demand; page files are not listed); choosing a file opens its layout link
// (the file's title with ".kvl", WM_OPEN_PAGE_FILE to the main frame).

#include <string>

#include "web/HelpTreeData.h"

using HTREEITEM = struct TreeItemNode*;

class CZRHelpMyFavorite : public CZRHelpTreeDataBase {
 public:
  BOOL AddTab(CTabCtrl* tabs, int position) override;
  BOOL AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) override;
  BOOL FillTree(CZRHelpTreeCtrl* tree) override;
  BOOL OnSelChanged(HelpTreeEvent& event) override;
  BOOL OnItemExpanding(HelpTreeEvent& event) override;
  void RemoveTabTip(CTabCtrl* tabs, CToolTipCtrl* tips) override;

  // The real path of an item: the favourites folder followed by the item's texts from the root down; empty
  // without a tree, an item or a favourites folder.
  std::string GetItemPath(HTREEITEM item) const;

 private:
  void AddFolders(const std::string& path, HTREEITEM parent);
  void AddFiles(const std::string& path, HTREEITEM parent);

  CZRHelpTreeCtrl* tree_ = nullptr;
  // The path last opened, kept for the message's receiver.
  std::string openPath_;
};
