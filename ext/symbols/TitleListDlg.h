#pragma once
// The column-title library's list chooser (CKVTitleMgr::DoTitleListUI): every title list of the manager with
// the columns of the selected one (their field captions), and a button that makes the selected list the
// default one quote tables start with. OK hands the chosen default to the manager; Cancel changes nothing.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CKVTitleMgr;

constexpr int kIdTitleListLists = 0x5330;
constexpr int kIdTitleListColumns = 0x5331;
constexpr int kIdTitleListDefault = 0x5332;
constexpr int kIdTitleListDefaultName = 0x5333;

class CTitleListDlg : public CDialog {
 public:
  CTitleListDlg(CWnd* owner, CKVTitleMgr& titles);

  CListBox& GetLists() { return m_lists; }
  CListBox& GetColumns() { return m_columns; }
  // The id the dialog would make the default (the manager's default until the user picks another).
  const std::string& GetDefaultId() const { return m_defaultId; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void ShowColumns();
  void ShowDefault();

  CKVTitleMgr& m_titles;
  std::string m_defaultId;
  CListBox m_lists;
  CListBox m_columns;
};
