#pragma once
// The organiser of the bookmark group the bar shows: on the left what can be bookmarked (the user's pages or a
// main-menu section), on the right the group's bookmarks and folders. The user adds leaves from the left, makes
// folders (three levels at most), renames, deletes and moves entries; OK writes the whole file anew, Cancel
// writes nothing.

#include <memory>
#include <string>

#include "pages/bookmarks/BookMarkSource.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TreeCtrl.h"

class CComboBox;

class CBookMarkSetCur : public CDialog {
 public:
  CBookMarkSetCur(CWnd* parent, int categoryIndex, const std::string& categoryName, BMSourceServices services);
  ~CBookMarkSetCur() override;

  CTreeCtrl& GetSourceTree() { return m_source; }
  CTreeCtrl& GetBookmarkTree() { return m_bookmarks; }
  CComboBox* GetSourceList();
  const BMCategories& GetCategories() const { return m_categories; }

  // Fills the choice list: the user's pages, then the first ten main-menu sections (a section whose name starts
  // with string 47601 only while the order-return class is 0).
  void FillSourceList();
  // Builds the source tree anew for the chosen entry of the list.
  void FillSourceTree();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnDestroy() override;

 private:
  // Where a new entry goes: the container's record, the tree item it goes under, the item it follows and its
  // index in the container (-1: appended).
  struct InsertPosition {
    TBBOOKMARKFOLDER* container = nullptr;
    HTREEITEM parentItem = CTreeCtrl::TVI_ROOT;
    HTREEITEM after = CTreeCtrl::TVI_LAST;
    int index = -1;
  };

  void CreateButtons();
  void FillBookmarkTree();
  void InsertChildren(const TBBOOKMARKFOLDER& folder, HTREEITEM parent);
  void UpdateButtons();
  // Selects a bookmark as the dialog's own choice (after an insertion, a deletion, a move or a click).
  void SelectBookmark(HTREEITEM item);
  TBBOOKMARKFOLDER* Category();
  TBBOOKMARKFOLDER* ContainerOf(HTREEITEM item);
  InsertPosition GetInsertPosition();
  // Shows the record in the tree at the position, selects it and keeps it in the container; FALSE when the tree
  // item cannot be made.
  BOOL InsertNode(std::shared_ptr<TBBOOKMARKNODE> record, const std::string& text, int image, int selectedImage,
                  const InsertPosition& at);
  void AddFromSource();
  void NewFolder();
  void Rename();
  // Opens the label edit of an item, at most 60 characters long.
  void StartLabelEdit(HTREEITEM item);
  BOOL EndRename(const CTreeCtrl::NMTVDISPINFO& info);
  void DeleteSelected();
  // Moves the selected entry one place (-1 up, +1 down) among its siblings, its subtree with it.
  void Move(int step);
  // The item and its subtree shown again after `after`; the old items deleted. The new item.
  HTREEITEM Reinsert(HTREEITEM item, HTREEITEM after);
  HTREEITEM CopySubtree(HTREEITEM item, HTREEITEM parent, HTREEITEM after);

  int m_categoryIndex;
  std::string m_categoryName;
  BMSourceServices m_services;
  BMCategories m_categories;
  TBPAGETREENODE m_sourceRoot;
  CTreeCtrl m_source;
  CTreeCtrl m_bookmarks;
  CImageList m_images;
  CImageList m_tools;
  CImageList m_listTools;
  std::unique_ptr<CKVIconButton> m_buttons[5];
  CToolTipCtrl m_tips;
  // The bookmark the user last clicked on its icon or label (null: none yet, or a click beside every item); only
  // ever compared with null.
  HTREEITEM m_clicked = nullptr;
  // Set while the dialog itself selects a bookmark, which is never refused.
  bool m_ownSelection = false;
};
