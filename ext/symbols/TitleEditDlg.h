#pragma once
// The column-set editor of the symbol library: the sets on the left (system sets marked), the chosen set's
// name, field-row cycle and columns, the fields of the field table to add from; new user sets and deleting
// them. The dialog edits copies; the caller takes them back into the manager on OK.

#include <set>
#include <string>
#include <vector>

#include "ext/symbols/KVTitle.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CKVTitleMgr;

class CTitleEditDlg : public CDialog {
 public:
  CTitleEditDlg(CWnd* owner, const CKVTitleMgr& mgr, const std::string& startId);

  // The sets as edited, in the list's order; the IDs of the user sets deleted.
  const std::vector<CKVTitle>& GetTitles() const { return m_titles; }
  const std::set<std::string>& GetRemoved() const { return m_removed; }
  // The ID of the set chosen when the dialog ended.
  const std::string& GetChosenID() const { return m_chosenId; }

  CListBox& GetSetList() { return m_sets; }
  CListBox& GetFieldList() { return m_fields; }
  CListBox& GetColumnList() { return m_columns; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CKVTitle* Current();
  void FillSets();
  void ShowCurrent();
  void FillColumns(int select);
  void EditColumns(int command);
  void NewSet();
  void DeleteSet();

  const CKVTitleMgr& m_mgr;
  std::vector<CKVTitle> m_titles;
  std::set<std::string> m_removed;
  std::set<std::string> m_added;
  std::vector<int> m_fieldIds;
  std::string m_chosenId;
  int m_current = -1;
  bool m_filling = false;
  CListBox m_sets;
  CListBox m_fields;
  CListBox m_columns;
};
