#pragma once
// The symbol library's list editor: the rows of one user list (symbols and heading rows) with a text box to add
// a symbol (by id or code, looked up in the symbol table) or a heading after the selected row, and buttons to
// remove and move rows. The dialog edits a copy of the rows; the caller keeps them on OK.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CKVSymbolListMgr;

class CGroupListDlg : public CDialog {
 public:
  CGroupListDlg(CWnd* owner, const CKVSymbolListMgr& mgr, std::string name, std::vector<std::string> rows);

  // The rows as edited: symbol ids and headings (":" followed by the heading).
  const std::vector<std::string>& GetRows() const { return m_rows; }
  CListBox& GetRowList() { return m_list; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Refill(int select);
  void AddRow(bool heading);
  void MoveRow(int step);

  const CKVSymbolListMgr& m_mgr;
  std::string m_name;
  std::vector<std::string> m_rows;
  CListBox m_list;
};
