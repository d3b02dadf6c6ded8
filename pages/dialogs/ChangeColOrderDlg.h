#pragma once
// CChangeColOrderDlg: reorders and renames a list of tabs (the pages of a page window, the tabs of a pane
// frame). It works on a copy of the opener's names and indexes; OK writes the copy back in the new order,
// Cancel leaves the opener's arrays as they were.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CChangeColOrderDlg : public CDialog {
 public:
  // opener: the window whose tabs are listed; it is the target of the rename dialog.
  CChangeColOrderDlg(std::vector<std::string>* names, std::vector<int>* indexes, CWnd* opener);
  ~CChangeColOrderDlg() override;

  // The row selected when the dialog opens (none by default).
  void SetInitialSelection(int row) { m_initialRow = row; }
  // The working order, as the list shows it.
  const std::vector<std::string>& GetWorkingNames() const { return m_names; }
  const std::vector<int>& GetWorkingIndexes() const { return m_indexes; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void FillList();
  void UpdateButtons();
  void MoveUp();
  void MoveDown();
  void Rename();

  std::vector<std::string>* m_pNames = nullptr;
  std::vector<int>* m_pIndexes = nullptr;
  std::vector<std::string> m_names;
  std::vector<int> m_indexes;
  CWnd* m_opener = nullptr;
  CListBox m_list;
  int m_initialRow = -1;
};
