#pragma once
// CTecPointTreeData: the help panel's indicator tab: the indicator families (one open at a time) with their
// indicators; choosing one runs its menu command in the main frame (a posted WM_COMMAND).

#include "web/HelpTreeData.h"

using HTREEITEM = struct TreeItemNode*;

class CTecPointTreeData : public CZRHelpTreeDataBase {
 public:
  BOOL AddTab(CTabCtrl* tabs, int position) override;
  BOOL AddTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position) override;
  BOOL FillTree(CZRHelpTreeCtrl* tree) override;
  BOOL OnSelChanged(HelpTreeEvent& event) override;
  BOOL OnItemExpanding(HelpTreeEvent& event) override;
  void RemoveTabTip(CTabCtrl* tabs, CToolTipCtrl* tips) override;

 private:
  HTREEITEM expanded_ = nullptr;
};
