#pragma once
// Adds the page a main frame shows to a bookmark category: the user names the bookmark (the page title, made
// unique in the category with "(1)", "(2)" ...) and picks the category or one of its folders. The item is
// written on OK; a full folder (30 entries) or a name already in the category is refused with its message, and
// the dialog still ends with OK.

#include <memory>
#include <string>
#include <vector>

#include "pages/bookmarks/BookMarkStore.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TreeCtrl.h"

// A category or folder of the tree, with its element.
struct TBBOOKMARKXMLFOLDER {
  std::string name;
  pugi::xml_node node;
  std::vector<std::unique_ptr<TBBOOKMARKXMLFOLDER>> children;
};

class CBookMarkAddPageDlg : public CDialog {
 public:
  CBookMarkAddPageDlg(int categoryIndex, const std::string& name, const std::string& url, CWnd* parent);
  ~CBookMarkAddPageDlg() override;

  // The name the dialog proposes (after OnInitDialog) or took (after OK).
  const std::string& GetName() const { return m_name; }
  CTreeCtrl& GetTree() { return m_tree; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

 private:
  void LoadFolderTree();
  void FillFolderTree();
  void InsertFolders(const TBBOOKMARKXMLFOLDER& folder, HTREEITEM parent);
  void AddItem();

  int m_category;
  std::string m_name;
  std::string m_url;
  CTreeCtrl m_tree;
  CImageList m_images;
  BMDocument m_doc;
  pugi::xml_node m_target;
  TBBOOKMARKXMLFOLDER m_root;
};
