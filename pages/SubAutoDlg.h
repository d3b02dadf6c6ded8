#pragma once
// The page chooser of a play list: the pages of a chosen source (the user's page folder, the favourites, or one
// of the main menu's first three entries) as a tree, the list's pages in play order beside it, buttons that add,
// remove and move pages, the list's name and the seconds each page is shown. OK checks the name and the pages.

#include <functional>
#include <string>
#include <vector>

#include "pages/PlayListEditor.h"
#include "pages/PlayPageTree.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/TreeCtrl.h"

class CPlayList;
class CPlayListSet;

// The chooser's tree: a double click on an item posts WM_PLAY_TREE_DBLCLK to the parent, which adds the page
// once the tree's own handling of the click is over.
class CTreeBox : public CTreeCtrl {
 protected:
  void OnDoubleClicked(HTREEITEM item, UINT where, CPoint point) override;
};

// A property page, shown alone in a sheet titled as the page.
class CSubAutoDlg : public CPropertyPage {
 public:
  // The lists of a symbol-list group, for menu entries that list a group's lists (handed down at start-up).
  static void SetGroupListsSource(CPlayPageTree::GroupLists source);

  // Mode 0 makes a new list (set: for the name check); mode 1 changes `list`.
  CSubAutoDlg(int mode, const CPlayList* list, const CPlayListSet* set);

  // What the user chose, after OK.
  const CPlayListEditor& GetEditor() const { return m_editor; }
  const std::string& GetListName() const { return m_name; }
  int GetSeconds() const { return m_seconds; }

  CTreeBox& GetTree() { return m_tree; }
  CListBox& GetPageList() { return m_pages; }
  CKVSpinBox& GetSecondsBox() { return m_secondsBox; }
  // The source now shown (0 pages, 1 favourites, 2 to 4 the main menu's entries).
  void ShowSource(int source);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnSetActive() override;
  // The sheet's OK: the name, the pages and the seconds are checked (a refusal keeps the sheet open).
  BOOL OnApply() override;

 private:
  void FillTree();
  void FillPageList();
  void AddSelected();
  void RemoveSelected();
  void UpdateButtons();
  BOOL IsLeaf(HTREEITEM item) const;

  int m_mode;
  const CPlayList* m_list;
  const CPlayListSet* m_set;
  int m_source = 0;
  CPlayListEditor m_editor;
  CPlayPageTree m_pageTree;
  // The addresses of the tree's leaves, by the item data the leaves carry (index + 1; 0 for a branch).
  std::vector<std::string> m_leafAddresses;
  std::string m_name;
  int m_seconds = 0;
  CTreeBox m_tree;
  CListBox m_pages;
  CKVSpinBox m_secondsBox;
  // The sheet's buttons were moved into the chooser's places (once, at the first activation).
  bool m_buttonsArranged = false;
};
