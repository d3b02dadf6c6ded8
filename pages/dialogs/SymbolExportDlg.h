#pragma once
// The symbol-list export dialog: the user checks the symbol lists to export and then chooses the symbol-list
// package (.ksl) to write them into; the main frame writes the package.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CKVSymbolListMgr;

class CSymbolExportDlg : public CDialog {
 public:
  // folder: the frame's remembered symbol-list folder (empty: the user's symbol-list folder). lists: the
  // manager whose user lists are offered (none: an empty list, OK disabled).
  CSymbolExportDlg(const std::string& folder, CWnd* parent, const CKVSymbolListMgr* lists);

  CListCtrl& GetList() { return m_list; }
  // After IDOK: the folder and the file name of the package chosen, and the checked lists' ids in list order.
  const std::string& GetExportFolder() const { return m_folder; }
  const std::string& GetFileName() const { return m_fileName; }
  const std::vector<std::string>& GetChosenLists() const { return m_chosen; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

 private:
  void FillLists();
  void CheckAll(BOOL check);
  void UpdateOK();

  const CKVSymbolListMgr* m_lists;
  CListCtrl m_list;
  std::vector<std::string> m_ids;
  std::string m_folder;
  std::string m_fileName;
  std::vector<std::string> m_chosen;
};
