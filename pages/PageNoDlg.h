#pragma once
// The dialog that gives the user's pages their numbers 500 to 999: a list of every user number with the name of
// its page, a button that assigns a page file to the selected number, one that clears the selected numbers,
// and OK, which saves the numbers when they changed and tells the login service.

#include <functional>
#include <string>

#include "pages/PageListConstants.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ResizeDialog.h"

class CPageNoDlg : public CResizeDialog {
 public:
  // The page-open question the assign button asks (the page dialogs' open dialog, handed down at start-up):
  // TRUE with the chosen path.
  using PageAsker = std::function<BOOL(CWnd* owner, std::string& path)>;
  static void SetPageAsker(PageAsker asker);

  explicit CPageNoDlg(CWnd* parent = nullptr);

  CListCtrl& GetList() { return m_list; }
  BOOL IsModified() const { return m_modified; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnOK() override;

 private:
  void Fill();
  void Assign();
  void Clear();
  void UpdateClearButton(int row);

  CListCtrl m_list;
  BOOL m_modified = FALSE;
};
