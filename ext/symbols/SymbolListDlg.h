#pragma once
// The symbol library's editor of the user's symbol lists (CKVSymbolListMgr::DoSymbolListUI): the lists on the
// left; the selected list's name and its rows (comma-separated symbol ids, ":" before a label row) in two
// edits; new, delete and apply buttons. The dialog edits a copy: OK writes every change to the manager and
// saves its list file, Cancel leaves the manager as it was.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CKVSymbolListMgr;

// Controls of the editor.
constexpr int kIdListEditLists = 0x5320;
constexpr int kIdListEditName = 0x5321;
constexpr int kIdListEditRows = 0x5322;
constexpr int kIdListEditNew = 0x5323;
constexpr int kIdListEditDelete = 0x5324;
constexpr int kIdListEditApply = 0x5325;

class CSymbolListDlg : public CDialog {
 public:
  struct Entry {
    std::string id;
    std::string name;
    std::string rows;  // the list file's form: "2330.TW,:Label,2317.TW"
  };

  CSymbolListDlg(CWnd* owner, CKVSymbolListMgr& lists);

  const std::vector<Entry>& GetEntries() const { return m_entries; }
  CListBox& GetListBox() { return m_list; }
  // After OK: whether the manager wrote its list file (FALSE also for a manager without one).
  BOOL IsSaved() const { return m_saved; }
  // The user lists of the manager in its order, as the editor shows them.
  static std::vector<Entry> ReadEntries(const CKVSymbolListMgr& lists);
  // An id no entry has: "ID_<n>" with the smallest free n from 1.
  static std::string NewListId(const std::vector<Entry>& entries);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Writes the copy to the manager (lists gone removed, the others added or replaced) and saves the file.
  void OnOK() override;

 private:
  void Refill(int select);
  void ShowSelected();

  CKVSymbolListMgr& m_lists;
  std::vector<Entry> m_entries;
  std::vector<std::string> m_removed;
  CListBox m_list;
  BOOL m_saved = FALSE;
};
